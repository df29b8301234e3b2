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

using pointerSetter = void (infoWindow::*)(const p3tGIM &, QPointF);
using pointerImage = QImage (infoWindow::*)() const;
using pointerPoint = QPointF (infoWindow::*)() const;
// Lets the data table carry pointers to members, so that one test body can serve all six pointers.
Q_DECLARE_METATYPE(pointerSetter)
Q_DECLARE_METATYPE(pointerImage)
Q_DECLARE_METATYPE(pointerPoint)

class TestInfoWindow : public QObject {
    Q_OBJECT

private slots:
    void typingSendsTheFieldsTag() {
        infoWindow panel;
        QSignalSpy edits(&panel, &infoWindow::localizationInfoChanged);
        // The order is the rule under test: the place in this array must equal the field's tag,
        // from 0 for the name to 5 for the comment.
        QLineEdit *fields[] = {panel.theme_name,  panel.theme_author, panel.theme_version,
                               panel.theme_genre, panel.theme_url,    panel.theme_comment};
        for (int tag = 0; tag < 6; ++tag) {
            QCOMPARE(fields[tag]->property("tag").toInt(), tag);
            QTest::keyClicks(fields[tag], "ab");
        }
        QCOMPARE(edits.size(), 12);
        // Two letters per field give two signals per tag: signals 0 and 1 carry 0, and 10 and 11
        // carry 5.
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
        // Still the 12 from typing: filling the fields from a theme must not be reported as a
        // change by the user.
        QCOMPARE(edits.size(), 12);
        // A different letter for each field shows any setter or getter that is wired to the wrong
        // one, which the equal texts above could not.
        QCOMPARE(panel.getThemeName() + panel.getThemeAuthor() + panel.getThemeVersion() + panel.getThemeGenre() +
                     panel.getThemeURL() + panel.getThemeComment(),
                 QString("navguc"));
    }

    void eachPointerHasItsWell_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<pointerSetter>("set");
        QTest::addColumn<pointerImage>("image");
        QTest::addColumn<pointerPoint>("point");
        // The row's name is used as well as its data: it completes the object name of the well,
        // here theme_pointer_arrow. The index is the well's place in pointerWells().
        QTest::newRow("arrow") << 0 << &infoWindow::setPointerArrow << &infoWindow::getPointerArrowImage << &infoWindow::getPointerArrowPoint;
        QTest::newRow("click") << 1 << &infoWindow::setPointerClick << &infoWindow::getPointerClickImage << &infoWindow::getPointerClickPoint;
        QTest::newRow("hand") << 2 << &infoWindow::setPointerHand << &infoWindow::getPointerHandImage << &infoWindow::getPointerHandPoint;
        QTest::newRow("grab") << 3 << &infoWindow::setPointerGrab << &infoWindow::getPointerGrabImage << &infoWindow::getPointerGrabPoint;
        QTest::newRow("finger") << 4 << &infoWindow::setPointerFinger << &infoWindow::getPointerFingerImage << &infoWindow::getPointerFingerPoint;
        QTest::newRow("pen") << 5 << &infoWindow::setPointerPen << &infoWindow::getPointerPenImage << &infoWindow::getPointerPenPoint;
    }

    void eachPointerHasItsWell() {
        QFETCH(int, index);
        QFETCH(pointerSetter, set);
        QFETCH(pointerImage, image);
        QFETCH(pointerPoint, point);
        infoWindow panel;
        (panel.*set)(makeGIM(12, 10, Qt::red), QPointF(2.5, 3));
        // Taken in the order of the table's index. Looking at all six wells shows that the setter
        // filled its own and left the other five empty.
        const auto wells = panel.pointerWells();
        for (int i = 0; i < 6; ++i)
            QCOMPARE(wells[i]->image().isNull(), i != index);
        QCOMPARE(wells[index]->objectName(), QString("theme_pointer_") + QTest::currentDataTag());
        QCOMPARE((panel.*image)().size(), QSize(12, 10));
        // The point has a fraction in x, so a point rounded to whole pixels would fail here.
        QCOMPARE((panel.*point)(), QPointF(2.5, 3));
        // A picture given by a setter counts as the theme's own, unlike one the user loads.
        QVERIFY(wells[index]->isThemePicture());
        (panel.*set)(p3tGIM(), QPointF(0, 0));
        // An empty GIM empties the well instead of leaving the previous picture.
        QVERIFY((panel.*image)().isNull());
    }

    void iconWellsShowTheirGIM() {
        infoWindow panel;
        panel.setAuthorIcon(makeGIM(64, 64, Qt::red));
        panel.setThemeIcon(makeGIM(32, 32, Qt::green));
        panel.setNotification(makeGIM(300, 40, Qt::blue));
        QCOMPARE(panel.getAuthorIconImage().pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(panel.getThemeIconImage().size(), QSize(32, 32));
        QCOMPARE(panel.getNotificationImage().size(), QSize(300, 40));
        // The well held a picture just before, so this shows that an empty GIM removes it.
        panel.setThemeIcon(p3tGIM());
        QVERIFY(panel.getThemeIconImage().isNull());
    }

    // Right-click offers Load and Clear on every well; Load asks for one PNG.
    void wellsCanBeLoadedAndCleared() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString png = writePNG(folder.path(), "p", solidImage(20, 20, Qt::green));
        infoWindow panel;
        // Three icon wells, and the six pointer wells are added below, since a pointerView is also
        // an iconView. One loop can then check all nine.
        QList<iconView *> wells{panel.theme_author_icon, panel.theme_icon, panel.theme_notification};
        for (pointerView *well : panel.pointerWells())
            wells << well;
        scriptedPlatform dialogs;
        for (iconView *well : wells) {
            // With this policy Qt builds the context menu from the widget's own actions, so the
            // test can trigger them without opening a menu.
            QCOMPARE(well->contextMenuPolicy(), Qt::ActionsContextMenu);
            QAction *load = well->findChild<QAction *>("load_picture");
            QAction *clear = well->findChild<QAction *>("clear_picture");
            QVERIFY(load && clear);
            // One answer for each load, queued just before it is needed; clearing asks for
            // nothing.
            dialogs.answers.push_back({png});
            load->trigger();
            QCOMPARE(well->image().size(), QSize(20, 20));
            // From here on the picture is the user's, and clearing it below must not turn the well
            // back into the theme's.
            QVERIFY(!well->isThemePicture());
            clear->trigger();
            QVERIFY(well->image().isNull());
            QVERIFY(!well->isThemePicture());
        }
        // One file dialog for each of the 3 + 6 wells.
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
        // Must exist before runModal is called, because platform() returns it only while it lives.
        scriptedPlatform dialogs;
        // Clicks the real button while the panel is up, so the wiring from button to dialog is
        // what gets tested.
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
        // Only 0 and 1 exist. An index beyond the list leaves nothing selected rather than keeping
        // the previous entry, so the chooser never names a locale that is not shown.
        panel.showLocale(7);
        QCOMPARE(panel.locale_box->currentIndex(), -1);
    }
};

QTEST_MAIN(TestInfoWindow)
#include "test_infoWindow.moc"
