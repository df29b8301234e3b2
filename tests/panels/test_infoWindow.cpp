// SPDX-License-Identifier: MIT
#include "panels/iconView.h"
#include "panels/infoWindow.h"
#include "panels/pointerView.h"
#include "tests/panels/windowSupport.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Builds a real infoWindow in each test, drives it through its fields, setters, actions and
// buttons, and checks the signals, pictures and results that come back. No panel is shared, so a
// test depends on nothing an earlier one left behind. Tests that open a dialog also create a
// scriptedPlatform, which has to exist before the action or run that needs it, because it answers
// only while it is the current platform.
class TestInfoWindow : public QObject {
    Q_OBJECT

private slots:
    void typingSendsTheFieldsTag() {
        infoWindow panel;
        QSignalSpy edits(&panel, &infoWindow::localizationInfoChanged);
        QLineEdit *fields[] = {panel.theme_name,  panel.theme_author, panel.theme_version,
                               panel.theme_genre, panel.theme_url,    panel.theme_comment};
        const int tags[] = {nameTag, authorTag, versionTag, genreTag, urlTag, commentTag};
        for (int tag = 0; tag < 6; ++tag) {
            QCOMPARE(fields[tag]->property("tag").toInt(), tags[tag]);
            QTest::keyClicks(fields[tag], "ab");
        }
        // Two keys in each of six fields give one signal per character, so signal i belongs to
        // field i / 2: signals 4 and 5 must both carry 2, the tag of theme_version.
        QCOMPARE(edits.size(), 12);
        for (int i = 0; i < 12; ++i)
            QCOMPARE(edits[i].at(0).toInt(), i / 2);
        QCOMPARE(panel.getThemeName() + panel.getThemeAuthor() + panel.getThemeVersion() + panel.getThemeGenre() +
                     panel.getThemeURL() + panel.getThemeComment(),
                 QString("abababababab"));

        // Texts the panel is given are not edits.
        panel.setThemeName("n");
        panel.setThemeAuthor("a");
        panel.setThemeVersion("v");
        panel.setThemeGenre("g");
        panel.setThemeURL("u");
        panel.setThemeComment("c");
        QCOMPARE(edits.size(), 12);
        // Six different letters, joined in field order, show a setter or getter wired to the wrong
        // field, which equal texts would hide.
        QCOMPARE(panel.getThemeName() + panel.getThemeAuthor() + panel.getThemeVersion() + panel.getThemeGenre() +
                     panel.getThemeURL() + panel.getThemeComment(),
                 QString("navguc"));
    }

    // A row's name completes the object name of the well, and its index is the place expected in
    // pointerWells(): "hand" looks up theme_pointer_hand and expects it at 2. Reordering this list
    // breaks the match.
    void eachPointerHasItsWell_data() {
        QTest::addColumn<int>("index");
        int index = 0;
        for (const char *pointer : {"arrow", "click", "hand", "grab", "finger", "pen"})
            QTest::newRow(pointer) << index++;
    }

    void eachPointerHasItsWell() {
        QFETCH(int, index);
        infoWindow panel;
        auto *well = panel.findChild<pointerView *>(QString("theme_pointer_") + QTest::currentDataTag());
        QVERIFY(well);
        well->setIconData(makeGIM(12, 10, Qt::red), QPointF(2.5, 3));
        const auto wells = panel.pointerWells();
        // Exactly one well may hold a picture: for index 2 the image is null at 0, 1, 3, 4 and 5.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(wells[i]->image().isNull(), i != index);
        QCOMPARE(wells[index], well);
        QCOMPARE(well->image().size(), QSize(12, 10));
        QCOMPARE(well->getPoint(), QPointF(2.5, 3));
        QVERIFY(well->isThemePicture());
        // An empty GIM removes the picture set before it instead of leaving it on show.
        well->setIconData(p3tGIM(), QPointF(0, 0));
        QVERIFY(well->image().isNull());
    }

    void iconWellsShowTheirGIM() {
        infoWindow panel;
        panel.setAuthorIcon(makeGIM(64, 64, Qt::red));
        panel.setThemeIcon(makeGIM(32, 32, Qt::green));
        // The three pictures differ in size and colour, so one that lands in the wrong well fails
        // the checks below.
        panel.setNotification(makeGIM(300, 40, Qt::blue));
        const auto well = [&panel](const char *name) { return panel.findChild<iconView *>(name)->image(); };
        QCOMPARE(well("theme_author_icon").pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(well("theme_icon").size(), QSize(32, 32));
        QCOMPARE(well("theme_notification").size(), QSize(300, 40));
        panel.setThemeIcon(p3tGIM());
        QVERIFY(well("theme_icon").isNull());
    }

    // Right-click offers Load and Clear on every well; Load asks for one PNG.
    void wellsCanBeLoadedAndCleared() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString png = writePNG(folder.path(), "p", solidImage(20, 20, Qt::green));
        infoWindow panel;
        // Three icon wells and six pointer wells share one loop, nine in all, since a pointerView
        // is also an iconView.
        QList<iconView *> wells{panel.theme_author_icon, panel.theme_icon, panel.theme_notification};
        for (pointerView *well : panel.pointerWells())
            wells << well;
        scriptedPlatform dialogs;
        for (iconView *well : wells) {
            QCOMPARE(well->contextMenuPolicy(), Qt::ActionsContextMenu);
            QAction *load = well->findChild<QAction *>("load_picture");
            QAction *clear = well->findChild<QAction *>("clear_picture");
            QVERIFY(load && clear);
            // Queued just before the trigger, the answer is used up by this well's chooser, and
            // the next well starts with an empty queue.
            dialogs.answers.push_back({png});
            load->trigger();
            QCOMPARE(well->image().size(), QSize(20, 20));
            // A picture loaded from a file does not count as the theme's own, unlike one given
            // through setIconData.
            QVERIFY(!well->isThemePicture());
            clear->trigger();
            QVERIFY(well->image().isNull());
            QVERIFY(!well->isThemePicture());
        }
        // One chooser for each of the nine wells; a Clear that opened a chooser, or a Load that
        // asked twice, would raise the count.
        QCOMPARE(dialogs.asked.size(), 9);
        // Each well proposes and names its own slot's sizes.
        QCOMPARE(panel.theme_author_icon->slot, pictureSlot::authorIcon);
        QCOMPARE(panel.theme_icon->slot, pictureSlot::themeIcon);
        QCOMPARE(panel.theme_notification->slot, pictureSlot::notification);
        for (pointerView *well : panel.pointerWells())
            QCOMPARE(well->slot, pictureSlot::pointer);
        QCOMPARE(dialogs.asked.first(), QString("openFile picture"));
    }

    void closeButtonEndsTheModalRun() {
        infoWindow panel;
        scriptedPlatform dialogs;
        // The script has to be queued before runModal, which takes it from the queue before the
        // panel starts to run.
        dialogs.panels.push_back([](QDialog *shown) { shown->findChild<QPushButton *>("close_button")->click(); });
        platform().runModal(&panel);
        QCOMPARE(dialogs.stuck, 0);
        // Closed by its button, not by the scripted run's own close.
        QCOMPARE(panel.result(), int(QDialog::Accepted));
    }

    void localeChooserMirrorsTheView() {
        infoWindow panel;
        panel.setLocales({"English (en)", "Japanese (jp)"});
        panel.showLocale(1);
        QCOMPARE(panel.locale_box->currentText(), QString("Japanese (jp)"));
        // Only rows 0 and 1 exist, so 7 leaves the box with no selection rather than on the
        // earlier row.
        panel.showLocale(7);
        QCOMPARE(panel.locale_box->currentIndex(), -1);
    }
};

// Widgets need the QApplication that this macro creates. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestInfoWindow)
#include "test_infoWindow.moc"
