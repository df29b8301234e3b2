// SPDX-License-Identifier: MIT
#include "editor/RenderView.h"
#include "editor/editHistory.h"
#include "editor/session.h"
#include "media/tools.h"
#include "panels/iconView.h"
#include "panels/infoWindow.h"
#include "panels/pointerView.h"
#include "tests/editor/viewHost.h"
#include "tests/panels/windowSupport.h"
#include "tests/support/support.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

namespace {
// These three texts are compared whole with the messages shown when the panel closes, so any
// change of wording in the program must be made here too.
const QString author_message = "Could not load AUTHOR ICON. Make sure the dimensions are correct and it's RGBA";
const QString icon_message = "Could not load THEME ICON. Make sure the dimensions are correct and it's RGBA";
const QString notification_message =
    "Could not load NOTIFICATION TEMPLATE. Make sure the dimensions are correct and it's RGBA";

// The first dereference gives the position found, the second the record itself. The locale must
// already have a record, since for one without it there is no position to follow.
p3tLocalizedInfoElement &record(const std::string &locale) { return **theme.findLocalizedInfo(locale); }

// Goes by the object name of the action, not its visible text. When no action has that name
// nothing happens, so callers have to check the effect.
void triggerWellAction(iconView *well, const QString &name) {
    for (QAction *action : well->actions())
        if (action->objectName() == name)
            action->trigger();
}

// Types `text` key by key, as a keyboard with any letters would.
void typeText(QWidget *field, const QString &text) {
    // The key code stays unknown and the character travels as the text of the event, which is what
    // a line edit inserts. That way letters such as テ, which have no key code to click, can be
    // typed as well.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Presses at `point` of the well (in its own coordinates), through its window.
void pressWell(QWidget *well, QPointF point) {
    // The event goes to the native window, so Qt itself finds the widget under the point, as for a
    // real press. The window must therefore be shown already, and the point is rounded to whole
    // pixels.
    const QPoint at = well->mapTo(well->window(), point.toPoint());
    QTest::mousePress(well->window()->windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(well->window()->windowHandle(), Qt::LeftButton, {}, at);
}

// Where the well shows the point `at` of its picture (picture pixels from its top-left
// corner), at whatever scale the well shows it.
QPointF pictureCorner(const iconView *well, QPointF at = QPointF()) {
    // The picture is centred in the well, so half of the space left over lies before it. For
    // example, a 16x16 picture at scale 2 in a 100x80 well covers 32x32 and starts at (34, 24);
    // its pixel (5, 6) is then shown at (44, 36).
    const QSize picture = well->image().size() * well->pictureScale();
    return QPointF((well->width() - picture.width()) * 0.5, (well->height() - picture.height()) * 0.5) +
           at * well->pictureScale();
}
}  // namespace

// What each well of the information panel stands for in the theme.
enum class infoWell { authorIcon, themeIcon, notification };
// Lets the test tables carry the enum: addColumn and QFETCH keep their values in the Qt meta-type
// system.
Q_DECLARE_METATYPE(infoWell)

// The information commands of the main view, driven through the panel that editInfo runs.
class TestInformation : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // Path of a 16x16 picture in a half-transparent blue, written once and loaded by the pointer
    // test. The alpha of 200 lets that test see that transparency survives the conversion.
    QString png16;
    // Paths of the files that the image well rows load. They are filled in initTestCase, which
    // runs before the data functions that read them.
    pictureFiles pictures;

    // The well in the panel for a row of the table; gimOf and sizeOf give the theme's side of the
    // same well. A new infoWell value needs a case in all three.
    static iconView *wellOf(infoWindow *panel, infoWell well) {
        switch (well) {
        case infoWell::authorIcon:
            return panel->theme_author_icon;
        case infoWell::themeIcon:
            return panel->theme_icon;
        case infoWell::notification:
            return panel->theme_notification;
        }
        // Reached only by a value outside the enum.
        return nullptr;
    }
    // Returns a reference, so that a test can put a picture into the theme before the panel opens
    // and read the outcome from the same place afterwards.
    static p3tGIM &gimOf(infoWell well) {
        switch (well) {
        case infoWell::authorIcon:
            return theme.infotable.info.authoricon;
        case infoWell::themeIcon:
            return theme.infotable.info.icon;
        case infoWell::notification:
            return theme.notification;
        }
        return theme.notification;
    }
    // The size that the theme stores beside the picture. It is separate from the size member of
    // the GIM, so the two can disagree, and imageWellsOnClosing uses that.
    static std::uint32_t &sizeOf(infoWell well) {
        switch (well) {
        case infoWell::authorIcon:
            return theme.infotable.info.authoriconsize;
        case infoWell::themeIcon:
            return theme.infotable.info.iconsize;
        case infoWell::notification:
            return theme.notification_size;
        }
        return theme.notification_size;
    }

private slots:
    // Qt runs this once before the tests and runs none of them if it fails, so they can rely on
    // the files being there.
    void initTestCase() {
        QVERIFY(folder.isValid());
        png16 = writePNG(folder.path(), "p16", solidImage(16, 16, QColor(0, 0, 255, 200)));
        pictures = writePictureFiles(folder.path());
        QVERIFY(pictures.written() && !png16.isEmpty());
        // The tests use 2000x2 as the size that cannot be turned into a GIM. Should a template for
        // it ever be added, their refusal cases would lose their meaning, and this check says so
        // first.
        QVERIFY(!gimHeaderTemplate(2000, 2));
    }

    // Copy Texts From fills the shown locale from a chosen one that has texts, as one step,
    // and the locale boxes show the locales with texts in bold.
    void copyTextsFromAnotherLocale() {
        viewHost host;
        // The members stand in the order locale, comment, name, author, url, version, genre.
        // English has a record here but no texts, so it must be neither bold nor offered as a
        // source.
        theme.infotable.localized_infos.push_back({"en", "", "", "", "", "", ""});
        theme.infotable.localized_infos.push_back({"fr", "Un thème", "Essai", "Zoë", "u", "1.2", "essai"});
        // A single text, here the name, is enough for a locale to count as having texts.
        theme.infotable.localized_infos.push_back({"de", "", "Thema", "", "", "", ""});
        host.editor->localizationChanged(13);  // sv, without a record
        const auto bold = [&host](int i) { return host.locale->itemData(i, Qt::FontRole).value<QFont>().bold(); };
        // The indices are those of the locale box: 0 is en, 2 is fr, 4 is de and 13 is sv.
        QVERIFY(!bold(0) && bold(2) && bold(4) && !bold(13));

        scriptedPlatform dialogs;
        dialogs.choices.push_back(0);  // the first locale offered: French
        host.editor->copyTextsFrom();
        QCOMPARE(dialogs.questions, QStringList{"Fill the texts of Svenska (sv) from those of:"});
        const auto sv = theme.findLocalizedInfo("sv");
        QVERIFY(sv);
        // The four texts differ from each other, so a text copied into the wrong field would
        // change the joined string.
        QCOMPARE((*sv)->name + "|" + (*sv)->author + "|" + (*sv)->comment + "|" + (*sv)->genre,
                 std::string("Essai|Zoë|Un thème|essai"));
        QCOMPARE(host.panel()->getThemeName(), QStringLiteral("Essai"));
        // The bold mark has to follow the copy at once, without the box being filled by the test
        // again.
        QVERIFY(bold(13));
        host.editor->history()->undo();
        // The copy had to create the record for sv, so undoing it removes the whole record and
        // does not leave an empty one.
        QVERIFY(!theme.findLocalizedInfo("sv"));

        // Cancel copies nothing; a locale alone with texts has nothing to copy from.
        dialogs.choices.push_back(2);
        // Two locales are offered, fr as 0 and de as 1, so the answer 2 is the Cancel that follows
        // them.
        host.editor->copyTextsFrom();
        QVERIFY(!theme.findLocalizedInfo("sv"));
        theme.infotable.localized_infos.clear();
        host.editor->copyTextsFrom();
        QCOMPARE(dialogs.errors, QStringList{"No other locale has texts to copy."});
    }

    // The panel opens with the name field to type into, never the locale box, whose list
    // a typed letter would open; also when the box had the focus the last time.
    void firstFocusIsTheName() {
        viewHost host;
        scriptedPlatform dialogs;
        QStringList focused;
        // Notes which widget has the focus as the panel opens, or an empty string if none has it.
        // It then moves the focus to the locale box before closing, so that the second opening
        // starts from the case that could go wrong.
        const auto note = [&focused](QDialog *panel) {
            focused << (panel->focusWidget() ? panel->focusWidget()->objectName() : QString());
            qobject_cast<infoWindow *>(panel)->locale_box->setFocus();
            panel->accept();
        };
        dialogs.panels.push_back(note);
        dialogs.panels.push_back(note);
        host.editor->editInfo();
        host.editor->editInfo();
        QCOMPARE(focused, (QStringList{"theme_name", "theme_name"}));
    }

    // French comes first in the list of records, so showing "Name" proves that English is chosen
    // by its locale and not by its position. Closing then takes the theme-wide texts from that
    // record and adds none.
    void openingWithoutSelectionShowsEnglish() {
        viewHost host;
        theme.infotable.localized_infos.push_back({"fr", "", "Nom", "", "", "", ""});
        theme.infotable.localized_infos.push_back({"en", "c", "Name", "a", "u", "v", "g"});
        host.locale->setCurrentIndex(-1);
        scriptedPlatform dialogs;
        QStringList shown;
        dialogs.panels.push_back([&shown](QDialog *panel) {
            infoWindow *info = asInfoWindow(panel);
            shown << info->getThemeName() << info->locale_box->currentText();
        });
        host.editor->editInfo();
        QCOMPARE(dialogs.modal_runs, QStringList{"info_window"});
        QCOMPARE(shown, (QStringList{"Name", "English (en)"}));
        QCOMPARE(host.locale->currentIndex(), 0);
        QCOMPARE(theme.infotable.localized_infos.size(), std::size_t(2));
        const p3tInfoElement &info = theme.infotable.info;
        // Each field got a text of its own, so two fields swapped on the way would give another
        // string than "cNameauvg".
        QCOMPARE(info.comment + info.name + info.author + info.url + info.version + info.genre,
                 std::string("cNameauvg"));
    }

    // Choosing a locale adds no record (an empty one would only be left out of the file);
    // the first text typed for it does, once.
    void choosingALocaleAddsNoRecord() {
        viewHost host;
        host.editor->setupThemeData();
        host.editor->localizationChanged(2);
        // The one record is that of English, there since setupThemeData; choosing French has added
        // nothing.
        QCOMPARE(theme.infotable.localized_infos.size(), std::size_t(1));
        // An empty iterator stands for a shown locale that has no record yet.
        QVERIFY(!global_iterators.localized_info_iterator);
        QCOMPARE(host.panel()->locale_box->currentIndex(), 2);
        QCOMPARE(host.panel()->getThemeName(), QString());

        QTest::keyClicks(host.panel()->theme_name, "Nom");
        // Three keys were typed but only one record was added: the first letter creates it and the
        // next two must find it again.
        QCOMPARE(theme.infotable.localized_infos.size(), std::size_t(2));
        const p3tLocalizedInfoElement &fr = theme.infotable.localized_infos.back();
        QCOMPARE(fr.locale, std::string("fr"));
        QCOMPARE(fr.name, std::string("Nom"));
        // Compares addresses, not contents: the iterator must point at the very record in the
        // theme, or later typing would go elsewhere.
        QCOMPARE(&**global_iterators.localized_info_iterator, &fr);

        // Going to English and back must find the French record again and not add a second one.
        host.editor->localizationChanged(0);
        host.editor->localizationChanged(2);
        QCOMPARE(theme.infotable.localized_infos.size(), std::size_t(2));
        QCOMPARE(&**global_iterators.localized_info_iterator, &fr);
        QCOMPARE(host.panel()->getThemeName(), QString("Nom"));
    }

    // Texts go into the shown locale's record at every keystroke; the theme-wide texts
    // are those of the locale shown when the panel closes.
    void textsGoToTheShownLocaleAsTyped() {
        viewHost host;
        // Differs from the name in the English record, so the test can tell which of the two a
        // keystroke changes.
        theme.infotable.info.name = "Theme-wide";
        theme.infotable.localized_infos.push_back({"en", "", "Old", "", "", "", ""});
        host.editor->setupThemeData();

        scriptedPlatform dialogs;
        QStringList seen;
        dialogs.panels.push_back([&seen](QDialog *panel) {
            infoWindow *info = asInfoWindow(panel);
            // Typing then replaces "Old" and is not added to it.
            info->theme_name->selectAll();
            QTest::keyClicks(info->theme_name, "English");
            // Read while the panel is still open: the record already has the new name, and the
            // theme-wide name must still be the old one.
            seen << QString::fromStdString(record("en").name) << QString::fromStdString(theme.infotable.info.name);

            info->locale_box->setCurrentIndex(1);
            // QComboBox sends activated only for a choice made by the user, not for
            // setCurrentIndex, so the test sends it itself.
            emit info->locale_box->activated(1);
            // Japanese has no record yet, so the field must be empty and not go on showing the
            // English name.
            seen << info->getThemeName();
            typeText(info->theme_name, QString::fromUtf8("テーマ"));
            QTest::keyClicks(info->theme_author, "JP author");
            QTest::keyClicks(info->theme_comment, "Kommentar");
        });
        host.editor->editInfo();
        QCOMPARE(dialogs.stuck, 0);
        QCOMPARE(seen, (QStringList{"English", "Theme-wide", ""}));

        QCOMPARE(theme.infotable.localized_infos.size(), std::size_t(2));
        QCOMPARE(record("en").name, std::string("English"));
        const p3tLocalizedInfoElement &jp = record("jp");
        QCOMPARE(jp.name, std::string("テーマ"));
        QCOMPARE(jp.author, std::string("JP author"));
        QCOMPARE(jp.comment, std::string("Kommentar"));
        QCOMPARE(host.locale->currentIndex(), 1);
        const p3tInfoElement &info = theme.infotable.info;
        QCOMPARE(info.name, std::string("テーマ"));
        QCOMPARE(info.author, std::string("JP author"));
        QCOMPARE(info.comment, std::string("Kommentar"));
        QCOMPARE(info.version + info.genre + info.url, std::string());

        // Opened again with "jp" chosen, the panel shows the Japanese texts.
        dialogs.panels.push_back([&seen](QDialog *panel) { seen << asInfoWindow(panel)->getThemeAuthor(); });
        host.editor->editInfo();
        QCOMPARE(seen.last(), QString("JP author"));
        QCOMPARE(theme.infotable.localized_infos.size(), std::size_t(2));
    }

    // Only looking at another locale and closing takes the theme-wide texts from it: one
    // step that undo takes back to the very bytes, and the theme is marked modified. Closing
    // again with nothing different records nothing.
    void closingOnAnotherLocaleIsOneStep() {
        viewHost host;
        p3tInfoElement &info = theme.infotable.info;
        // The name is given as UTF-8 bytes beyond ASCII, so a conversion that changes them on the
        // way there or back would show in the comparison after undo.
        info.name = "Wide \xc3\xa9";
        info.author = "Author";
        info.version = "1.0";
        info.genre = "Genre";
        info.url = "https://example.org";
        info.comment = "Comment";
        // This record repeats the theme-wide texts, so whatever changes at closing comes from the
        // switch to the other locale.
        theme.infotable.localized_infos.push_back(
            {"en", "Comment", "Wide \xc3\xa9", "Author", "https://example.org", "1.0", "Genre"});
        theme.infotable.localized_infos.push_back({"jp", "", "\xe3\x83\x86", "", "", "", ""});
        // The separators keep the fields apart: a text that slipped into the neighbouring field
        // would otherwise give the same joined string.
        const std::string before =
            info.name + '|' + info.author + '|' + info.version + '|' + info.genre + '|' + info.url + '|' + info.comment;
        host.editor->setupThemeData();
        // Leaves the stack empty and clean, so that the counts below concern only what closing the
        // panel records.
        host.editor->history()->clear();

        scriptedPlatform dialogs;
        dialogs.panels.push_back([](QDialog *panel) {
            infoWindow *shown = asInfoWindow(panel);
            shown->locale_box->setCurrentIndex(1);
            emit shown->locale_box->activated(1);
        });
        host.editor->editInfo();
        QCOMPARE(dialogs.stuck, 0);
        QCOMPARE(info.name, std::string("\xe3\x83\x86"));
        // The Japanese record has only a name. Its empty texts are taken over too, so the other
        // theme-wide texts are emptied and not kept.
        QCOMPARE(info.author + info.version + info.genre + info.url + info.comment, std::string());
        const QUndoStack &stack = host.editor->history()->stack();
        QCOMPARE(stack.count(), 1);
        QCOMPARE(stack.undoText(), QString("Edit Theme Information"));
        QVERIFY(!host.editor->history()->isClean());

        // Japanese is still the chosen locale and the theme-wide texts already equal its own, so
        // this closing has nothing to record.
        dialogs.panels.push_back([](QDialog *) {});
        host.editor->editInfo();
        QCOMPARE(stack.count(), 1);

        host.editor->history()->undo();
        QCOMPARE(
            info.name + '|' + info.author + '|' + info.version + '|' + info.genre + '|' + info.url + '|' + info.comment,
            before);
        // Undo brings the stack back to its clean state, so the theme no longer counts as
        // modified.
        QVERIFY(host.editor->history()->isClean());
    }

    void eachFieldWritesItsTag_data() {
        QTest::addColumn<int>("tag");
        QTest::newRow("0 name") << 0;
        QTest::newRow("1 author") << 1;
        QTest::newRow("2 version") << 2;
        QTest::newRow("3 genre") << 3;
        QTest::newRow("4 url") << 4;
        QTest::newRow("5 comment") << 5;
    }

    void eachFieldWritesItsTag() {
        QFETCH(int, tag);
        viewHost host;
        host.editor->setupThemeData();
        infoWindow *info = host.panel();
        // The order of this array and of the texts below is the order of the tags, so one number
        // picks the field, its tag and the text expected to change.
        QLineEdit *fields[] = {info->theme_name,  info->theme_author, info->theme_version,
                               info->theme_genre, info->theme_url,    info->theme_comment};
        QCOMPARE(fields[tag]->property("tag").toInt(), tag);
        QTest::keyClicks(fields[tag], "x");
        const p3tLocalizedInfoElement &en = record("en");
        const std::string texts[] = {en.name, en.author, en.version, en.genre, en.url, en.comment};
        // Looks at all six texts, since a field that wrote its own tag and another one besides
        // must fail as well.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(texts[i], std::string(i == tag ? "x" : ""));
    }

    // The valid tags are 0 to 5, so 6 and -1 lie just outside either end. The name field is filled
    // first, so that a wrong tag treated as the name would leave "typed" in the record.
    void textEditWithUnknownTagChangesNothing() {
        viewHost host;
        scriptedPlatform dialogs;
        host.editor->setupThemeData();
        host.panel()->setThemeName("typed");
        host.editor->localizationInfoChanged(6);
        host.editor->localizationInfoChanged(-1);
        QCOMPARE(record("en").name, std::string());
        QVERIFY(dialogs.errors.isEmpty());
        QVERIFY(host.editor->history()->isClean());
    }

    void imageWellsOnClosing_data() {
        QTest::addColumn<infoWell>("well");
        QTest::addColumn<QSize>("theme_size");  // the theme's picture, none when empty
        QTest::addColumn<QString>("chosen");    // the file loaded into the well; "clear" empties it
        QTest::addColumn<QString>("result");    // "kept", "empty" or the new GIM's size "64x64"
        QTest::addColumn<QString>("error");     // the one message shown, if any

        // Eight cases for each of the three wells give 24 rows, so every well is held to the same
        // rules.
        const struct {
            infoWell well;
            const char *name;
        } wells[] = {{infoWell::authorIcon, "author icon"},
                     {infoWell::themeIcon, "theme icon"},
                     {infoWell::notification, "notification"}};
        for (const auto &w : wells) {
            QTest::addRow("%s: untouched 64x64 with its own header", w.name)
                << w.well << QSize(64, 64) << QString() << "kept" << QString();
            // Converting this picture again would fail for want of a template, so "kept" without a
            // message shows that an untouched well is not converted at all.
            QTest::addRow("%s: untouched 2000x2 without template", w.name)
                << w.well << QSize(2000, 2) << QString() << "kept" << QString();
            QTest::addRow("%s: untouched empty", w.name) << w.well << QSize() << QString() << "kept" << QString();
            // The theme starts with a picture of another size, so the 64x64 expected afterwards
            // can only come from the file.
            QTest::addRow("%s: 64x64 chosen", w.name)
                << w.well << QSize(2000, 2) << pictures.rgba64 << "64x64" << QString();
            QTest::addRow("%s: cleared", w.name) << w.well << QSize(64, 64) << "clear"
                                                 << "empty" << QString();
            // The offers are cancelled: the well, and so the theme, keep what they had.
            QTest::addRow("%s: 2000x2 chosen, fit cancelled", w.name)
                << w.well << QSize(64, 64) << pictures.untemplated << "kept" << QString();
            // The theme has no picture here, so "kept" means that the well stays empty after the
            // offer is declined.
            QTest::addRow("%s: chosen without alpha, declined", w.name)
                << w.well << QSize() << pictures.opaque << "kept" << QString();
            QTest::addRow("%s: undecodable file", w.name)
                << w.well << QSize(64, 64) << pictures.undecodable << "kept"
                << "Could not load broken.png: it is not a picture that can be read.";
        }
    }

    void imageWellsOnClosing() {
        QFETCH(infoWell, well);
        QFETCH(QSize, theme_size);
        QFETCH(QString, chosen);
        QFETCH(QString, result);
        QFETCH(QString, error);

        // A default QSize is invalid, which makes the rows without a picture start from an empty
        // GIM.
        viewHost host;
        p3tGIM original =
            theme_size.isValid() ? makeGIM(theme_size.width(), theme_size.height(), QColor(1, 2, 3, 4)) : p3tGIM();
        // A GIM built anew from a template would not have this byte in its header, so equal bytes
        // at the end prove that the original itself was kept.
        if (!original.empty())
            original.bytes()[100] = 0x5A;  // a header unlike any template's
        // Has to be copied before the move below takes the picture away.
        const byteVector before = toBytes(original);
        gimOf(well) = std::move(original);
        sizeOf(well) = 12345;  // a size field is kept as it stands, even when it disagrees
        host.editor->setupThemeData();

        scriptedPlatform dialogs;
        // An answer for the file dialog is queued only in the rows that load a file; the others
        // must not open one.
        if (!chosen.isEmpty() && chosen != "clear")
            dialogs.answers.push_back({chosen});
        // With no file chosen the panel is opened and closed without touching the well.
        dialogs.panels.push_back([well, chosen](QDialog *panel) {
            iconView *shown = wellOf(asInfoWindow(panel), well);
            if (chosen == "clear")
                triggerWellAction(shown, "clear_picture");
            else if (!chosen.isEmpty())
                triggerWellAction(shown, "load_picture");
        });
        host.editor->editInfo();
        QCOMPARE(dialogs.stuck, 0);

        QCOMPARE(dialogs.errors, error.isEmpty() ? QStringList() : QStringList{error});
        const p3tGIM &gim = gimOf(well);
        if (result == "kept") {
            QCOMPARE(toBytes(gim), before);
            QCOMPARE(sizeOf(well), 12345u);
        } else if (result == "empty") {
            QVERIFY(gim.empty());
            QCOMPARE(sizeOf(well), 0u);
        } else {
            // A new picture must bring its size field along, which replaces the 12345 put there
            // before.
            QCOMPARE(getGIMSize(gim), QSizeF(64, 64));
            QCOMPARE(sizeOf(well), gim.size);
            QCOMPARE(createImageFromGIM(gim).pixelColor(1, 1), QColor(10, 200, 30));
        }
        // The other two wells were not touched and keep what the theme had (nothing).
        for (infoWell other : {infoWell::authorIcon, infoWell::themeIcon, infoWell::notification})
            if (other != well)
                QVERIFY(gimOf(other).empty() && sizeOf(other) == 0);
    }

    // Pictures that still fail when the panel closes (put in by the program, not through
    // the intake) are reported one after another, and the theme keeps its own.
    void threeFailuresAreReportedInTurn() {
        viewHost host;
        theme.notification = makeGIM(16, 16, Qt::blue);
        theme.notification_size = theme.notification.size;
        // A copy of the bytes, since the picture in the theme is what the failed closing might
        // change.
        const byteVector notification = toBytes(theme.notification);
        host.editor->setupThemeData();
        scriptedPlatform dialogs;
        dialogs.panels.push_back([](QDialog *panel) {
            infoWindow *info = asInfoWindow(panel);
            // The wells are filled in the reverse of the order in which the messages are expected,
            // so the order of the reports does not come from the order of the changes. setImage
            // puts in the 2000x2 picture without the checks made on loading a file.
            for (iconView *well : {info->theme_notification, info->theme_icon, info->theme_author_icon})
                well->setImage(solidImage(2000, 2, Qt::red));
        });
        host.editor->editInfo();
        QCOMPARE(dialogs.errors, (QStringList{author_message, icon_message, notification_message}));
        // The errors come after the panel and one at a time, each as a modal window of its own.
        QCOMPARE(dialogs.modal_runs, (QStringList{"info_window", "errorWindow", "errorWindow", "errorWindow"}));
        QCOMPARE(toBytes(theme.notification), notification);
        QCOMPARE(theme.notification_size, std::uint32_t(notification.size()));
    }

    void pointerAddedMovedAndRemovedThroughItsWell() {
        viewHost host;
        host.editor->setupThemeData();
        scriptedPlatform dialogs;
        // A reference, so it follows each change that the closing panel makes to the position: set
        // after adding, empty after removing.
        const p3tPointerPosition &cursor = global_iterators.pointer_hand_iterator;

        // Double-clicked in, then the hot spot set with a press.
        dialogs.answers.push_back({png16});
        dialogs.panels.push_back([](QDialog *panel) {
            pointerView *well = asInfoWindow(panel)->theme_pointer_hand;
            const QPoint centre(well->width() / 2, well->height() / 2);
            // The double click opens the file dialog, which gets the queued path as its answer.
            QTest::mouseDClick(panel->windowHandle(), Qt::LeftButton, {}, well->mapTo(panel, centre));
            // The picture must be in the well before the press, because pictureCorner works from
            // its size and scale.
            QCOMPARE(well->image().size(), QSize(16, 16));
            pressWell(well, pictureCorner(well, QPointF(5, 6)));
        });
        host.editor->editInfo();
        QCOMPARE(dialogs.asked, QStringList{"openFile picture"});
        QCOMPARE(theme.pointertable.pointers.size(), std::size_t(1));
        QVERIFY(cursor);
        const p3tPointerElement &hand = **cursor;
        QCOMPARE(hand.id, std::string("pointer_hand"));
        QCOMPARE(getGIMSize(hand.src), QSizeF(16, 16));
        QCOMPARE(hand.size, hand.src.size);
        QCOMPARE(createImageFromGIM(hand.src).pixelColor(0, 0), QColor(0, 0, 255, 200));
        // The hot spot is kept in pixels of the picture, whatever the scale of the well: the press
        // on pixel (5, 6) gives 5 and 6.
        QCOMPARE(hand.base_x, 5u);
        QCOMPARE(hand.base_y, 6u);
        const byteVector bytes = toBytes(hand.src);

        // Moved: the hot spot changes, the picture is the theme's and stays as it is.
        host.editor->setupThemeData();
        dialogs.panels.push_back([](QDialog *panel) {
            pointerView *well = asInfoWindow(panel)->theme_pointer_hand;
            // The well opens with the stored hot spot, so the press that follows is a move and not
            // a first setting.
            QCOMPARE(well->getPoint(), QPointF(5, 6));
            pressWell(well, pictureCorner(well, QPointF(9, 2)));
        });
        host.editor->editInfo();
        QVERIFY(cursor);
        QCOMPARE((*cursor)->base_x, 9u);
        QCOMPARE((*cursor)->base_y, 2u);
        QCOMPARE(toBytes((*cursor)->src), bytes);

        // Removed through the well's Clear.
        dialogs.panels.push_back(
            [](QDialog *panel) { triggerWellAction(asInfoWindow(panel)->theme_pointer_hand, "clear_picture"); });
        host.editor->editInfo();
        // The position must be emptied together with the element, or it would go on pointing at a
        // pointer that is gone.
        QVERIFY(!cursor);
        QVERIFY(theme.pointertable.pointers.empty());
        QVERIFY(dialogs.errors.isEmpty());
        QCOMPARE(dialogs.stuck, 0);
        // Goes through all the pointer slots by their member pointers, to see that handling one
        // pointer has not set another.
        for (const auto &slot : pointer_slots)
            QVERIFY(!(global_iterators.*slot.member));
    }

    void pointerTakesWhatTheWellHolds_data() {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QPointF>("hot_spot");
        QTest::addColumn<QSize>("stored");  // invalid when the conversion fails
        QTest::addColumn<QPoint>("base");
        const QImage rgba = solidImage(30, 20, Qt::yellow);
        // The fractions are cut off, not rounded: 12.7 becomes 12, where rounding would give 13.
        QTest::newRow("fractions truncated") << rgba << QPointF(12.7, 3.2) << QSize(30, 20) << QPoint(12, 3);
        // The stored coordinates are unsigned, so a negative one has to become 0; converted as it
        // is, it would wrap round to a huge number.
        QTest::newRow("negative x as 0") << rgba << QPointF(-4, 5) << QSize(30, 20) << QPoint(0, 5);
        QTest::newRow("just below 0 as 0") << rgba << QPointF(-0.5, 0.99) << QSize(30, 20) << QPoint(0, 0);
        // The base is given for refused pictures too, because the pointer already in the theme
        // still takes the new hot spot.
        QTest::newRow("without alpha: refused")
            << solidImage(30, 20, Qt::yellow, QImage::Format_RGB32) << QPointF(7, 8) << QSize() << QPoint(7, 8);
        QTest::newRow("without template: refused")
            << solidImage(2000, 2, Qt::yellow) << QPointF(1, 1) << QSize() << QPoint(1, 1);
    }

    // Runs both ways of an update with the same picture: the grab pointer is not in the theme and
    // has to be added, the pen is there and has to be changed.
    void pointerTakesWhatTheWellHolds() {
        QFETCH(QImage, picture);
        QFETCH(QPointF, hot_spot);
        QFETCH(QSize, stored);
        QFETCH(QPoint, base);
        viewHost host;
        // The size of 0 does not fit the picture, so the comparison of sizes below shows that it
        // is written anew with the picture.
        theme.pointertable.pointers.push_back({1, makeGIM(8, 8, Qt::red), 0, "pointer_pen", 1});
        p3tPointerPosition &pen = global_iterators.pointer_pen_iterator;
        // The theme is not set up through the view here, so the position of the pen has to be
        // looked up by hand.
        pen = theme.findPointerIcon("pointer_pen");
        p3tPointerPosition &grab = global_iterators.pointer_grab_iterator;

        const byteVector old_pen = toBytes((*pen)->src);
        scriptedPlatform dialogs;
        host.editor->updatePointerIterator("pointer_grab", grab, picture, hot_spot);
        host.editor->updatePointerIterator("pointer_pen", pen, picture, hot_spot);
        if (!stored.isValid()) {
            // Said at once, and nothing vanishes: the pen keeps its picture (its hot spot
            // moves), the grab pointer is not added without one.
            const QString reason = "Make sure the dimensions are correct and it's RGBA";
            QCOMPARE(dialogs.errors, (QStringList{"Could not load POINTER pointer_grab. " + reason,
                                                  "Could not load POINTER pointer_pen. " + reason}));
            QVERIFY(!grab);
            QCOMPARE(theme.pointertable.pointers.size(), std::size_t(1));
            QCOMPARE(toBytes((*pen)->src), old_pen);
            QCOMPARE(int((*pen)->base_x), base.x());
            QCOMPARE(int((*pen)->base_y), base.y());
            return;
        }
        QVERIFY(dialogs.modal_runs.isEmpty());
        QCOMPARE(theme.pointertable.pointers.size(), std::size_t(2));
        // The pen is changed in place and stays first, with its position still valid after the
        // grab pointer was added behind it.
        QCOMPARE(&**pen, &theme.pointertable.pointers.front());
        QCOMPARE(&**grab, &theme.pointertable.pointers.back());
        for (const p3tPointerElement *pointer : {&**pen, &**grab}) {
            QCOMPARE(int(pointer->base_x), base.x());
            QCOMPARE(int(pointer->base_y), base.y());
            QCOMPARE(pointer->size, pointer->src.size);
            QCOMPARE(getGIMSize(pointer->src), QSizeF(stored));
        }
        QCOMPARE(grab.value()->id, std::string("pointer_grab"));

        // A null picture stands for a cleared well: the pointer leaves the theme and its position
        // is emptied.
        host.editor->updatePointerIterator("pointer_grab", grab, QImage(), hot_spot);
        QVERIFY(!grab);
        QCOMPARE(theme.pointertable.pointers.size(), std::size_t(1));
        // Clearing once more, now with an empty position, must do nothing and above all leave the
        // pen alone.
        host.editor->updatePointerIterator("pointer_grab", grab, QImage(), hot_spot);
        QCOMPARE(theme.pointertable.pointers.size(), std::size_t(1));
    }
};

// Supplies a main function with a QApplication, which the widgets need. The class is declared in a
// source file, so the moc output has to be included after it.
QTEST_MAIN(TestInformation)
#include "test_information.moc"
