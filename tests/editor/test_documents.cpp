// SPDX-License-Identifier: MIT
#include "editor/RenderView.h"
#include "editor/editHistory.h"
#include "editor/recoveryStore.h"
#include "editor/session.h"
#include "editor/themeEdit.h"
#include "media/tools.h"
#include "panels/iconView.h"
#include "panels/infoWindow.h"
#include "panels/pointerView.h"
#include "preview/render.h"
#include "tests/editor/viewHost.h"
#include "tests/panels/windowSupport.h"
#include "tests/support/support.h"
#include "theme/container.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <unistd.h>

namespace {
// First line of the message that a failed Open shows; the tests append a line break, the file's
// path and the reader's reason.
const QString load_message = "Could not load theme";
const QString save_message = "Could not save theme correctly.";
// 480 pixels of 4 bytes make a row of 1920, there are 270 rows, and the pixels start at byte 128:
// 518528 bytes in all.
constexpr std::uint32_t preview_bytes = 128 + 270 * 1920;

// Size and MD5 stand in for the payload, so a failed comparison prints a short line instead of
// half a megabyte. An empty payload begins with "0:" and so differs from one that has bytes.
QString digest(const p3tBuffer &payload) {
    const QByteArray bytes(reinterpret_cast<const char *>(payload.bytes()), qsizetype(payload.size));
    return QString::number(payload.size) + ":" + QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

QString text(const std::string &s) { return QString::fromStdString(s); }

// Everything a theme holds, one line per element, payloads by size and digest. The
// preview comes first so that a comparison can leave it out.
QStringList describe(const p3tTheme &t) {
    const p3tInfoElement &i = t.infotable.info;
    // This is index 0, which the save tests drop with mid(1), because saving replaces the preview
    // with a new capture.
    QStringList lines{QStringLiteral("preview %1 %2").arg(i.previewsize).arg(digest(i.preview))};
    lines << QStringList{text(i.comment), text(i.name),  text(i.author), text(i.url),
                         text(i.version), text(i.mtime), text(i.genre)}
                 .join('|');
    // The stored size fields are printed beside the digests, which carry the payload's own size. A
    // field that no longer agrees with its payload therefore shows up as a difference.
    lines << QStringLiteral("author icon %1 %2, icon %3 %4")
                 .arg(i.authoriconsize)
                 .arg(digest(i.authoricon))
                 .arg(i.iconsize)
                 .arg(digest(i.icon));
    // The lists are written in the order the theme holds them and are not sorted, so a change of
    // order counts as a change of the theme.
    for (const auto &r : t.infotable.localized_infos)
        lines << QStringList{text(r.locale), text(r.comment), text(r.name), text(r.author),
                             text(r.url),    text(r.version), text(r.genre)}
                     .join('|');
    for (const auto &s : t.setable.sound_effects)
        lines << QStringLiteral("se %1 %2 %3").arg(text(s.id), digest(s.left), digest(s.right));
    // Ids may repeat, as icon_user does in the fixture; each element gets a line of its own, so
    // losing one of the two is noticed.
    for (const auto &c : t.icontable.icons)
        lines << QStringLiteral("icon %1 %2 %3").arg(text(c.id)).arg(c.size).arg(digest(c.src));
    for (const auto &p : t.pointertable.pointers)
        lines << QStringLiteral("pointer %1 %2 %3 (%4, %5)")
                     .arg(text(p.id))
                     .arg(p.size)
                     .arg(digest(p.src))
                     .arg(p.base_x)
                     .arg(p.base_y);
    lines << QStringLiteral("notification %1 %2").arg(t.notification_size).arg(digest(t.notification));
    for (const auto &b : t.bgimagetable.bgimages)
        lines << QStringLiteral("bgimage %1 %2").arg(digest(b.hd), digest(b.sd));
    lines << QStringLiteral("font %1 color %2").arg(t.font_selection).arg(t.color_selection);
    return lines;
}

// A braced list at the call gives no type to deduce, so Element comes from the list argument
// alone. The element is built from the braces and then moved in, which spares a second copy of its
// payloads.
template <class Element>
void add(std::list<Element> &list, Element element) {
    list.push_back(std::move(element));
}

// A theme with something in every slot that the editor shows, and some it does not.
void fill(p3tTheme &t) {
    fillFixtureTexts(t);
    p3tInfoElement &info = t.infotable.info;
    // The English record says what the theme-wide one says, as the editor keeps them.
    t.infotable.localized_infos.clear();
    add(t.infotable.localized_infos, {"en", info.comment, info.name, info.author, info.url, info.version, info.genre});
    add(t.infotable.localized_infos, {"fr", "Bleu", "Ciel", "Anne", "", "1.0", "Art"});
    info.authoricon = makeGIM(64, 64, QColor(1, 2, 3, 255));
    info.authoriconsize = info.authoricon.size;
    info.icon = makeGIM(64, 64, QColor(4, 5, 6, 255));
    // Byte 120 lies ahead of the pixels, which start at 128. Code that rebuilt this icon from its
    // picture instead of keeping its bytes would change the digest.
    info.icon.bytes()[120] = 0x33;  // not a template's header
    info.iconsize = info.icon.size;
    add(t.setable.sound_effects, {"se_cursor", patternPayload(300, 1), patternPayload(301, 2)});
    // The right channel is left empty on purpose: a sound with one payload has to come through
    // reading and saving as well.
    add(t.setable.sound_effects, {"se_decide", patternPayload(302, 3), {}});
    // The size is 128 bytes and then 64 rows of 64 pixels at 4 bytes, 128 + 256 * 64 = 16512.
    add(t.icontable.icons, {makeGIM(64, 64, Qt::red), "icon_user", 128 + 256 * 64});
    add(t.icontable.icons, {makeGIM(128, 64, Qt::blue), "icon_tv", 128 + 512 * 64});
    // A second icon_user, in green. The slot has to be bound to the first one, the red, while this
    // one must still survive in the file.
    add(t.icontable.icons, {makeGIM(64, 64, Qt::green), "icon_user", 128 + 256 * 64});
    add(t.icontable.icons, {makeGIM(8, 8, Qt::white), "icon_custom", 128 + 32 * 8});
    // The first number is base_x and the last is base_y: (3, 4) for the arrow and (0, 20) for the
    // pen. The 20 is read back from the panel in the Open test.
    add(t.pointertable.pointers, {3, makeGIM(32, 32, Qt::black), 128 + 128 * 32, "pointer_arrow", 4});
    add(t.pointertable.pointers, {0, makeGIM(16, 24, Qt::gray), 128 + 64 * 24, "pointer_pen", 20});
    t.notification = makeGIM(300, 40, QColor(9, 9, 9, 128));
    t.notification_size = t.notification.size;
    // The large picture of a pair is HD and the small one SD. All four have different colours, so
    // a test can tell from one pixel which picture is being shown.
    add(t.bgimagetable.bgimages, {makeJPEG(1920, 1080, Qt::red), makeJPEG(640, 480, Qt::green)});
    add(t.bgimagetable.bgimages, {makeJPEG(1920, 1080, Qt::blue), makeJPEG(640, 480, Qt::yellow)});
    t.font_selection = 2;
    t.color_selection = 5;
}

// True when no slot points into the theme. The slot tables hold pointers to members of
// global_iterators, so a slot added to a table is covered here without a change.
bool allCursorsUnset() {
    for (const auto &slot : icon_slots)
        if (global_iterators.*slot.member)
            return false;
    for (const auto &slot : pointer_slots)
        if (global_iterators.*slot.member)
            return false;
    for (const auto &slot : sound_effect_slots)
        if (global_iterators.*slot.member)
            return false;
    // These two cursors are not reached through the three tables and need a test of their own.
    return !global_iterators.bgimage_iterator && !global_iterators.localized_info_iterator;
}

// Gathers the panel's picture wells in one list so that a test can check them alike. The pointers
// still belong to the panel and must not be used after it is gone.
QList<iconView *> wells(infoWindow *panel) {
    QList<iconView *> all{panel->theme_author_icon, panel->theme_icon, panel->theme_notification};
    for (pointerView *well : panel->pointerWells())
        all << well;
    return all;
}

// What the process's descriptors stand for; a file removed while open ends in "(deleted)".
QStringList openFiles() {
    QStringList targets;
    // An open file that was deleted appears here as a link whose target does not exist. QDir
    // leaves such links out unless QDir::System is given, and they are the ones the tests look
    // for.
    for (const QString &fd : QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        // readlink writes no terminating zero, so the length it returns is used. An entry can also
        // vanish between listing and reading, as the descriptor used for the listing does; that
        // gives -1 and is skipped.
        const ssize_t length = ::readlink(("/proc/self/fd/" + fd).toLocal8Bit().constData(), target, sizeof target);
        if (length > 0)
            targets << QString::fromLocal8Bit(target, length);
    }
    return targets;
}

// Counts how often a widget was shown.
class showCounter : public QObject {
public:
    int shown = 0;
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Show)
            ++shown;
        // False lets the event go on to the widget, which would otherwise not be shown properly.
        return false;
    }
};
}  // namespace

// New, Open and Save through the view's commands, with scripted dialogs and panels.
class TestDocuments : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // Built once in initTestCase and shared by the tests. Whatever a test saves or damages must go
    // to another path, or good_theme no longer describes this file.
    QString good;
    QStringList good_theme;

    QString path(const QString &name) const { return folder.path() + "/" + name; }

    // Opens `file` through the view's command; the information panel is closed untouched.
    QStringList open(themeEditor *editor, const QString &file) {
        // The one scripted answer is the chosen file. An empty result means that Open reported no
        // error, which is what callers check first.
        scriptedPlatform dialogs;
        dialogs.answers.push_back({file});
        editor->openFile();
        return dialogs.errors;
    }

    // The same for Save As: `file` answers the dialog, and the errors shown come back as a list
    // that is empty on success.
    QStringList save(themeEditor *editor, const QString &file) {
        scriptedPlatform dialogs;
        dialogs.answers.push_back({file});
        editor->saveFileAs();
        return dialogs.errors;
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        // The recovery copies go under the home folder: this test's own, which a child
        // process of it shares.
        if (!qEnvironmentVariableIsSet("P3T_RECOVERY_CHILD"))
            qputenv("HOME", folder.path().toLocal8Bit());
        p3tTheme fixture;
        fill(fixture);
        good = path("good.p3t");
        QCOMPARE(p3tBuild(good.toStdString(), fixture), 0);
        // Taken from the theme in memory and not from the file read back, so each comparison after
        // an Open also checks the writing and the reading.
        good_theme = describe(fixture);
    }

    void openBindsShowsAndOpensThePanel() {
        viewHost host;
        scriptedPlatform dialogs;
        dialogs.answers.push_back({good});
        QStringList shown;
        // Collects the values while the panel is up and compares them later: QCOMPARE leaves the
        // function it stands in, so inside this lambda a failure would not end the test.
        dialogs.panels.push_back([&shown](QDialog *panel) {
            infoWindow *info = asInfoWindow(panel);
            shown << info->getThemeName() << info->getThemeComment()
                  << QString::number(info->theme_pointer_arrow->image().width())
                  << QString::number(info->theme_pointer_pen->getPoint().y())
                  << QString::number(info->theme_notification->image().width())
                  << (info->theme_pointer_hand->image().isNull() ? "no hand" : "hand");
        });
        host.editor->openFile();
        QCOMPARE(dialogs.asked, QStringList{"openFile p3t"});
        // One modal run, the panel: a readable theme must not bring up an error window before it.
        QCOMPARE(dialogs.modal_runs, QStringList{"info_window"});
        QVERIFY(dialogs.errors.isEmpty());
        // In order: the name, the comment, the arrow's width, the pen's base_y, the notification's
        // width, and no picture for the hand, which the fixture lacks.
        QCOMPARE(shown, (QStringList{"Fixture", "A theme for tests", "32", "20", "300", "no hand"}));

        QVERIFY(cursorsFollowTheme());
        QVERIFY(global_iterators.icon_user_iterator && global_iterators.icon_tv_iterator);
        QVERIFY(!global_iterators.icon_game_iterator);
        // Byte 128 is the red value of the first pixel: 255 in the red icon and 0 in the green
        // one, so this tells the two icon_user elements apart.
        QCOMPARE((*global_iterators.icon_user_iterator)->src.bytes()[128], std::uint8_t(255));  // the red one
        QVERIFY(global_iterators.se_decide_iterator && !global_iterators.se_cancel_iterator);
        QCOMPARE(global_iterators.localized_info_iterator, theme.findLocalizedInfo("en"));

        // The first pair is bound and its SD picture chosen, although the pair has an HD picture
        // too.
        QCOMPARE(global_iterators.bgimage_iterator, std::optional(theme.bgimagetable.bgimages.begin()));
        QVERIFY(!use_hd_for_background);
        QCOMPARE(background_image.sourceSize(), QSize(640, 480));
        const QColor sd = background_image.picture().pixelColor(background_image.picture().width() / 2,
                                                                background_image.picture().height() / 2);
        // JPEG does not keep colours exactly, so the green is tested within bounds and not for
        // equality.
        QVERIFY2(sd.green() > 200 && sd.red() < 60 && sd.blue() < 60, qPrintable(sd.name()));
        QCOMPARE(host.definition->text(), QString("Background 1 of 2 · SD"));

        // Opening and closing the panel leaves the theme exactly as read.
        QCOMPARE(describe(theme), good_theme);
    }

    void unreadablePayloadsAreNamedAfterOpen() {
        // The first icon's stream is damaged: it is dropped while the rest of the theme is
        // read, and the user hears of it before anything is saved.
        p3tTheme fixture;
        // The order matters: the first icon's stream is the one found at position 0 of the file
        // table, and the expected message names icon_user.
        fixture.icontable.icons.push_back({makeGIM(64, 64, Qt::red), "icon_user", 128 + 256 * 64});
        fixture.icontable.icons.push_back({makeGIM(64, 64, Qt::blue), "icon_game", 128 + 256 * 64});
        const QString file = path("dropped.p3t");
        QCOMPARE(p3tBuild(file.toStdString(), fixture), 0);
        byteVector bytes = readBytes(file.toStdString());
        p3tHeader header;
        p3tStringTable strings, ids;
        p3tElementTable elements;
        // The tables are read back to learn where the stream lies in the file that was just
        // written.
        QCOMPARE(
            p3tReadTables(file.toStdString(), header, strings, ids, elements, {.payloads = p3tPayloadRead::stored}), 0);
        // Looks for the icon whose file attribute has the value 0 and flips every bit of the first
        // byte of its stream. XOR with 0xFF changes the byte whatever it was, so the damage is
        // certain.
        for (const auto &[offset, element] : elements)
            for (const p3tAttribute &attribute : element.attributes)
                if (attribute.type == p3tFileType && strings[element.name] == "icon" && attribute.value == 0)
                    bytes[header.file_table_offset + attribute.value] ^= 0xFF;
        QVERIFY(writeBytes(file.toStdString(), bytes));

        viewHost host;
        scriptedPlatform dialogs;
        dialogs.answers.push_back({file});
        host.editor->openFile();
        // The order is part of the check: the loss is reported first, and the panel opens after
        // it.
        QCOMPARE(dialogs.modal_runs, (QStringList{"errorWindow", "info_window"}));
        QCOMPARE(dialogs.errors,
                 QStringList{"Some pictures or sounds of this theme could not be read (damaged, cut short or "
                             "too large) and were left out: icon_user (src). Saving the theme will leave them out."});
        // The damaged icon stays in the theme as an element without a payload; its undamaged
        // neighbour keeps its own.
        QVERIFY(theme.findIcon("icon_user") && (*theme.findIcon("icon_user"))->src.empty());
        QVERIFY(!(*theme.findIcon("icon_game"))->src.empty());
    }

    // A failed Open names the file and says why, in the words of the reader.
    void failedOpenNamesFileAndReason_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("cut in the string table") << "cut.p3t"
                                                 << "its string table is cut short";
        QTest::newRow("shorter than a header") << "short.p3t"
                                               << "is shorter than the 64-byte header of a theme";
        QTest::newRow("missing") << "missing.p3t"
                                 << "cannot be opened for reading: no such file";
    }
    void failedOpenNamesFileAndReason() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        const byteVector bytes = readBytes(good.toStdString());
        const p3tHeader header = p3tHeaderFromBytes(bytes.data());
        const QString file = path(name);
        // The first file ends 3 bytes into the string table, past a whole header; the second has
        // 20 of the 64 header bytes. For the "missing" row nothing is written, so the path leads
        // nowhere.
        if (name == "cut.p3t")
            QVERIFY(writeBytes(file.toStdString(),
                               byteVector(bytes.begin(), bytes.begin() + header.string_table_offset + 3)));
        else if (name == "short.p3t")
            QVERIFY(writeBytes(file.toStdString(), byteVector(bytes.begin(), bytes.begin() + 20)));
        viewHost host;
        QCOMPARE(open(host.editor, file),
                 QStringList{load_message + "\n" + QDir::toNativeSeparators(file) + ": " + reason});
    }

    // Regression: Open emptied the theme before reading, so a file that could not be
    // read took the unsaved work with it.
    void failedOpenKeepsTheTheme() {
        viewHost host;
        QVERIFY(open(host.editor, good).isEmpty());
        host.editor->removeBGImage();  // an unsaved change
        const QStringList before = describe(theme);
        // Kept to compare positions later: an equal iterator shows that the list still holds the
        // same element, where equal contents could also come from a copy.
        const auto user = global_iterators.icon_user_iterator;
        byteVector damaged = readBytes(good.toStdString());
        // Spoils the first byte of the "P3TF" mark, so the file is refused at its very start.
        damaged[0] = 'X';
        const QString bad = path("bad-magic.p3t");
        QVERIFY(writeBytes(bad.toStdString(), damaged));

        scriptedPlatform dialogs;
        dialogs.choices.push_back(1);  // discard the changes: the file is still not read
        dialogs.answers.push_back({bad});
        host.editor->openFile();
        QCOMPARE(dialogs.errors, QStringList{load_message + "\n" + QDir::toNativeSeparators(bad) +
                                             ": is not a theme file (it does not begin with \"P3TF\")"});
        // The information panel must not follow a failed Open.
        QCOMPARE(dialogs.modal_runs, QStringList{"errorWindow"});
        QCOMPARE(describe(theme), before);
        QCOMPARE(global_iterators.icon_user_iterator, user);
        QCOMPARE(host.editor->documentPath(), QFileInfo(good).absoluteFilePath());
        // Discard was chosen, yet the change is still there and still unsaved: the history may be
        // dropped once the new file has been read, not before.
        QVERIFY(!host.editor->history()->isClean());
        QVERIFY(host.editor->history()->canUndo());
    }

    // New and Open ask before they drop unsaved changes: Save writes them first (Save As
    // for a theme without a file), Discard drops them, Cancel keeps everything.
    void newAndOpenAskAboutUnsavedChanges_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("choice");  // 0 Save, 1 Discard, 2 Cancel
        // Three commands with three choices give nine rows, named like "open, cancel".
        for (const char *command : {"new", "open", "close"}) {
            QTest::addRow("%s, save", command) << command << 0;
            QTest::addRow("%s, discard", command) << command << 1;
            QTest::addRow("%s, cancel", command) << command << 2;
        }
    }

    void newAndOpenAskAboutUnsavedChanges() {
        QFETCH(QString, command);
        QFETCH(int, choice);
        viewHost host;
        QVERIFY(open(host.editor, good).isEmpty());
        // Each row has a file of its own, such as prompt-new0.p3t, so what one row saves cannot
        // decide another row's result.
        const QString copy = path("prompt-" + command + QString::number(choice) + ".p3t");
        QVERIFY(save(host.editor, copy).isEmpty());
        // Saving to the copy made it the document's file and left the history clean. This is then
        // the one unsaved change, and it takes the background pairs from 2 to 1.
        host.editor->removeBGImage();
        const QStringList changed = describe(theme);

        scriptedPlatform dialogs;
        dialogs.choices.push_back(choice);
        // Used by Open alone. New and Close have no file to ask for, and after Cancel no file
        // dialog may come up, which the empty `asked` list confirms.
        dialogs.answers.push_back({good});  // the file to open
        if (command == "new")
            host.editor->newFile();
        else if (command == "close")
            host.editor->closeFile();
        else
            host.editor->openFile();
        QCOMPARE(dialogs.questions,
                 QStringList{QFileInfo(copy).fileName() + " has changes that are not saved. Save them?"});
        // Cancel ends here: no dialog followed, the change is still in the theme and still counts
        // as unsaved.
        if (choice == 2) {
            QVERIFY(dialogs.asked.isEmpty() && dialogs.modal_runs.isEmpty());
            QCOMPARE(describe(theme), changed);
            QVERIFY(!host.editor->history()->isClean());
            return;
        }
        // Close leaves the empty theme without opening the panel.
        QCOMPARE(dialogs.modal_runs, command == "close" ? QStringList() : QStringList{"info_window"});
        QVERIFY(host.editor->history()->isClean());
        // A change to the old theme must not be undone into the new one.
        QVERIFY(!host.editor->history()->canUndo());
        // Saved to the theme's own file without a dialog, or left as it was.
        p3tTheme stored;
        QCOMPARE(p3tRip(copy.toStdString(), stored), 0);
        // One pair in the file means that the change was written (Save); two mean that it was
        // dropped (Discard).
        QCOMPARE(stored.bgimagetable.bgimages.size(), std::size_t(choice == 0 ? 1 : 2));
        // New and Close must both leave a theme with one empty English record, built here in place
        // for the comparison. Open must leave the fixture.
        QCOMPARE(describe(theme), command != "open" ? describe([] {
                     p3tTheme fresh;
                     fresh.infotable.localized_infos.push_back({"en", "", "", "", "", "", ""});
                     return fresh;
                 }())
                                                    : good_theme);
    }

    void cancelledOpenChangesNothing() {
        viewHost host;
        QVERIFY(open(host.editor, good).isEmpty());
        const auto user = global_iterators.icon_user_iterator;
        scriptedPlatform dialogs;
        // No answer was queued for the file dialog, which stands for the user cancelling it. The
        // theme has no unsaved changes, so no question comes first.
        host.editor->openFile();
        QCOMPARE(dialogs.asked, QStringList{"openFile p3t"});
        QVERIFY(dialogs.modal_runs.isEmpty());
        QCOMPARE(describe(theme), good_theme);
        QCOMPARE(global_iterators.icon_user_iterator, user);
    }

    void newGivesOneEmptyEnglishRecord() {
        viewHost host;
        // A full theme is opened first, so that empty wells and cursors afterwards show that New
        // cleared them and did not just find them empty.
        QVERIFY(open(host.editor, good).isEmpty());
        scriptedPlatform dialogs;
        host.editor->newFile();
        QCOMPARE(dialogs.modal_runs, QStringList{"info_window"});
        p3tTheme expected;
        expected.infotable.localized_infos.push_back({"en", "", "", "", "", "", ""});
        QCOMPARE(describe(theme), describe(expected));
        QCOMPARE(global_iterators.localized_info_iterator, theme.findLocalizedInfo("en"));
        // This cursor is rightly set, as the line above checks. It is reset by hand so that
        // allCursorsUnset can answer for the others.
        global_iterators.localized_info_iterator.reset();
        QVERIFY(allCursorsUnset());
        QVERIFY(background_image.isNull());
        for (iconView *well : wells(host.panel()))
            QVERIFY(well->image().isNull());
        QCOMPARE(host.panel()->getThemeName(), QString());
        // The user icon's slot is empty again: inside its frame nothing is drawn.
        QCOMPARE(renderPreview(sessionScene()).pixelColor(140 + 32, 270 - 138 - 32), QColor(Qt::transparent));
    }

    void saveThenOpenGivesTheSameTheme() {
        viewHost host;
        QVERIFY(open(host.editor, good).isEmpty());
        // Qt sends no show event to a child of a hidden window, so the window has to be on screen
        // for the counter to see the progress display.
        host.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.window.get()));
        showCounter busy;
        host.progress->installEventFilter(&busy);
        scriptedPlatform dialogs;
        // The name is given without a suffix; the theme is opened below as saved.p3t, so Save As
        // has to add it.
        dialogs.answers.push_back({path("saved")});
        host.editor->saveFileAs();
        QCOMPARE(dialogs.asked, QStringList{"saveFile p3t"});
        QCOMPARE(dialogs.dialog_titles, QStringList{"Save Theme As"});
        // The dialog starts from the open document's file.
        QCOMPARE(dialogs.save_starts, QStringList{QFileInfo(good).absoluteFilePath()});
        QVERIFY(dialogs.errors.isEmpty());
        // Shown once during the save, and hidden again when it is over.
        QCOMPARE(busy.shown, 1);
        QVERIFY(host.progress->isHidden());

        const p3tInfoElement &info = theme.infotable.info;
        // The fixture has no preview, so these bytes come from the save's own capture, and the
        // size field must agree with them.
        QCOMPARE(info.preview.size, preview_bytes);
        QCOMPARE(info.previewsize, preview_bytes);
        QCOMPARE(getGIMSize(info.preview), QSizeF(480, 270));
        // The capture shows what the preview draws: the first pair's SD picture behind the menu.
        const QColor corner = createImageFromGIM(info.preview).pixelColor(5, 5);
        // Green is the SD picture of the first pair and red its HD picture, so the corner also
        // tells which of them was captured.
        QVERIFY2(corner.green() > 200 && corner.red() < 60 && corner.alpha() == 255, qPrintable(corner.name()));
        const QStringList saved = describe(theme);
        // Apart from the preview on the first line, saving changes nothing in the theme held in
        // memory.
        QCOMPARE(saved.mid(1), good_theme.mid(1));

        QVERIFY(open(host.editor, path("saved.p3t")).isEmpty());
        QCOMPARE(describe(theme), saved);

        // Saving again replaces the preview with a new capture of the same size.
        QVERIFY(save(host.editor, path("again.p3t")).isEmpty());
        QCOMPARE(theme.infotable.info.previewsize, preview_bytes);
        // Equal bytes mean that neither the capture nor the writing depends on the moment, the
        // file's name or how often the theme was saved.
        QCOMPARE(readBytes(path("again.p3t").toStdString()), readBytes(path("saved.p3t").toStdString()));
    }

    void failedSaveKeepsWhatWasThere_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("parent is a regular file") << "file";
        QTest::newRow("folder in the target's place") << "folder";
        QTest::newRow("read-only folder") << "read-only";
    }

    void failedSaveKeepsWhatWasThere() {
        QFETCH(QString, where);
        QTemporaryDir place;
        QVERIFY(place.isValid());
        const byteVector old_bytes = readBytes(good.toStdString());
        QString target;
        QString kept;  // the file whose bytes must stay old_bytes
        // In each case the write fails for another reason, and old_bytes lie where a careless save
        // could harm them: in the file taken for a folder, in the folder standing at the target,
        // or in the target itself.
        if (where == "file") {
            kept = place.path() + "/not-a-folder";
            target = kept + "/theme.p3t";
        } else if (where == "folder") {
            target = place.path() + "/theme.p3t";
            QVERIFY(QDir().mkdir(target));
            kept = target + "/inside.p3t";
        } else {
            kept = target = place.path() + "/theme.p3t";
        }
        QVERIFY(writeBytes(kept.toStdString(), old_bytes));
        if (where == "read-only") {
            // Without write permission on the folder no file can be created or renamed in it, even
            // though the target itself is writable.
            QVERIFY(QFile::setPermissions(place.path(), QFile::ReadOwner | QFile::ExeOwner));
            // Root is not held back by permissions, so the save would succeed. Trying to create a
            // file finds this out directly.
            QFile probe(place.path() + "/probe");
            const bool writable = probe.open(QIODevice::WriteOnly);
            if (writable) {
                probe.remove();
                // The permission is given back before skipping, or the temporary folder could not
                // be cleared away.
                QFile::setPermissions(place.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                QSKIP("this user writes into read-only folders (root)");
            }
        }

        viewHost host;
        QVERIFY(open(host.editor, good).isEmpty());
        const QStringList errors = save(host.editor, target);
        // Done before the first check, because a failing check leaves the function and the folder
        // could then not be removed.
        QFile::setPermissions(place.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(errors.size(), 1);
        // The message names the file and the system's reason, and says what became of the old file.
        QVERIFY2(errors.first().startsWith(save_message + " The theme could not be written to " + target + ": "),
                 qPrintable(errors.first()));
        // Only the read-only case has an earlier theme file at the target; in the other two there
        // is none to call unchanged.
        const QString ending = where == "read-only" ? ". The earlier file is unchanged." : ". No file was written.";
        QVERIFY2(errors.first().endsWith(ending), qPrintable(errors.first()));
        QCOMPARE(host.editor->documentPath(), QFileInfo(good).absoluteFilePath());  // not the failed target
        QCOMPARE(readBytes(kept.toStdString()), old_bytes);
        // Nothing half-written is left beside the target.
        QCOMPARE(QDir(place.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
        QVERIFY(host.progress->isHidden());
        // The theme stays in memory for further editing, with its new preview.
        QCOMPARE(describe(theme).mid(1), good_theme.mid(1));
        // The capture was taken before the write failed and stays in the theme.
        QCOMPARE(theme.infotable.info.previewsize, preview_bytes);
        QVERIFY(global_iterators.icon_user_iterator);
    }

    // Regression: the information panel rebuilt every image from its well when it closed,
    // so opening a theme lost each picture whose size has no header template.
    void imagesWithoutTemplatesSurviveOpenAndSave() {
        p3tTheme fixture;
        fixture.notification = makeGIM(2000, 2, QColor(200, 100, 50, 25));
        // Another header byte changed by hand, so that a rebuilt header would not match by chance.
        fixture.notification.bytes()[116] = 0x77;
        fixture.notification_size = fixture.notification.size;
        fixture.pointertable.pointers.push_back({7, makeGIM(3, 2000, Qt::cyan), 0, "pointer_finger", 1});
        // The size is known once the picture exists, so the 0 given above is replaced here, after
        // the element is in the list.
        fixture.pointertable.pointers.back().size = fixture.pointertable.pointers.back().src.size;
        // Checks the premise: if templates for these sizes were ever added, the test would no
        // longer cover what it is for.
        QVERIFY(!gimHeaderTemplate(2000, 2) && !gimHeaderTemplate(3, 2000));
        // Copied out now, as the fixture's bytes are the measure for the theme after two Opens and
        // a Save.
        const byteVector notification = toBytes(fixture.notification);
        const byteVector finger = toBytes(fixture.pointertable.pointers.back().src);
        const QString first = path("untemplated.p3t");
        QCOMPARE(p3tBuild(first.toStdString(), fixture), 0);

        viewHost host;
        QVERIFY(open(host.editor, first).isEmpty());
        QVERIFY(save(host.editor, path("untemplated-saved.p3t")).isEmpty());
        QVERIFY(open(host.editor, path("untemplated-saved.p3t")).isEmpty());

        QCOMPARE(toBytes(theme.notification), notification);
        // The size fields are checked apart from the bytes, since they are stored separately and
        // could go wrong alone.
        QCOMPARE(theme.notification_size, std::uint32_t(notification.size()));
        QVERIFY(global_iterators.pointer_finger_iterator);
        const p3tPointerElement &pointer = **global_iterators.pointer_finger_iterator;
        QCOMPARE(toBytes(pointer.src), finger);
        QCOMPARE(pointer.size, std::uint32_t(finger.size()));
        QCOMPARE(pointer.base_x, 7u);
        QCOMPARE(pointer.base_y, 1u);
    }

    // Run as a child by recoveryCopyOutlivesAKill: edits the theme until a recovery copy
    // is written, notes what the theme then holds and dies without any clean-up.
    void editUntilKilled() {
        // The variable is both the sign that this is the child and the path of the file for its
        // result. In an ordinary run it is unset and the test is skipped.
        if (!qEnvironmentVariableIsSet("P3T_RECOVERY_CHILD"))
            QSKIP("the child of recoveryCopyOutlivesAKill");
        viewHost host;
        QVERIFY(open(host.editor, qEnvironmentVariable("P3T_RECOVERY_THEME")).isEmpty());
        // Set up before the edits, so that a copy finished early is not missed.
        QSignalSpy written(host.editor, &themeEditor::recoveryWritten);
        // Steps 1 and 2 of the 20; the loop below starts at 3 for that reason.
        host.editor->removeBGImage();
        host.editor->clearIcon(0, -1);
        // The 20th step writes the copy.
        for (int step = 3; step <= 20; ++step) {
            // The step lives for one turn of the loop, so each rename is a step of its own: 18
            // here and 20 in all.
            themeEditor::editStep edit(*host.editor, "Rename");
            edit->assign(theme.infotable.info.name, "step " + std::to_string(step));
        }
        // The copy is written in the background and its end is signalled. The signal's argument,
        // checked next, says whether it succeeded.
        QVERIFY(written.wait(30000));
        QCOMPARE(written.first().first().toBool(), true);
        QFile expected(qEnvironmentVariable("P3T_RECOVERY_CHILD"));
        QVERIFY(expected.open(QIODevice::WriteOnly));
        expected.write(describe(theme).join('\n').toUtf8());
        // SIGKILL leaves no time for destructors, so the buffered text has to be on its way to the
        // file before it.
        expected.close();
        ::kill(::getpid(), SIGKILL);
    }

    void recoveryCopyOutlivesAKill() {
        QProcess child;
        // Taken after initTestCase has set HOME, so the child inherits this test's folder and
        // leaves its recovery copy where this process looks.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString expected = path("expected.txt");
        environment.insert("P3T_RECOVERY_CHILD", expected);
        environment.insert("P3T_RECOVERY_THEME", good);
        child.setProcessEnvironment(environment);
        // Runs this same program with the name of one test function, so that the child executes
        // editUntilKilled and no other test.
        child.start(QCoreApplication::applicationFilePath(), {"editUntilKilled"});
        QVERIFY(child.waitForFinished(60000));
        // A process ended by a signal reports CrashExit. Had a check failed in the child, it would
        // have exited normally and been caught here.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QFile noted(expected);
        QVERIFY(noted.open(QIODevice::ReadOnly));
        const QStringList edited = QString::fromUtf8(noted.readAll()).split('\n');
        // Guards against an empty or cut note, with which the comparison below would say little.
        QVERIFY(edited.size() > 3);

        viewHost host;
        scriptedPlatform dialogs;
        dialogs.choices.push_back(0);  // Restore
        // True means that a theme was opened, here the restored copy.
        QVERIFY(host.editor->offerRecovery());
        QCOMPARE(dialogs.questions.size(), 1);
        QVERIFY(dialogs.questions.first().contains("good.p3t"));
        QVERIFY(dialogs.modal_runs.isEmpty());
        // Payload for payload what the killed editor had, under its file's name, modified.
        QCOMPARE(describe(theme).mid(1), edited.mid(1));
        QCOMPARE(host.editor->documentTitle(), QString("good.p3t"));
        QCOMPARE(host.editor->documentPath(), QFileInfo(good).absoluteFilePath());
        // Restored work is not in the user's file yet, so it has to count as unsaved.
        QVERIFY(!host.editor->history()->isClean());
        QVERIFY(cursorsFollowTheme());
        // The copy stays until the theme is saved; then it is gone.
        QVERIFY(findRecovery());
        const QString saved = path("restored.p3t");
        QVERIFY(save(host.editor, saved).isEmpty());
        // Saving under any name ends the need for the copy, even though this is not the file it
        // was made from.
        QVERIFY(!findRecovery());
        QVERIFY(!QFileInfo::exists(recoveryThemePath()));
    }

    void recoveryChoices_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("kept");
        // Choice 0, Restore, has its own test above. Closing the question without an answer
        // decides nothing, so the copy is kept for the next time.
        QTest::newRow("open original") << 1 << true << false;
        QTest::newRow("discard") << 2 << false << false;
        QTest::newRow("closed") << 3 << false << true;
    }

    void recoveryChoices() {
        QFETCH(int, choice);
        QFETCH(bool, opened);
        QFETCH(bool, kept);
        {
            p3tTheme edited;
            edited.infotable.info.name = "the copy";
            // The copy differs from the original in its name, so the comparison with good_theme
            // shows which of the two was opened.
            QVERIFY(
                writeRecovery(edited, {QFileInfo(good).absoluteFilePath(), "good.p3t", QDateTime::currentDateTime()}));
        }
        viewHost host;
        scriptedPlatform dialogs;
        dialogs.choices.push_back(choice);
        // The result says whether a theme was opened, which of these three choices is true for the
        // original alone.
        QCOMPARE(host.editor->offerRecovery(), opened);
        QCOMPARE(dialogs.questions.size(), 1);
        if (opened)
            QCOMPARE(describe(theme), good_theme);
        QCOMPARE(bool(findRecovery()), kept);
        // The "closed" row leaves its copy behind; without this, later tests would find it. With
        // no copy left, no question is asked and the result is false.
        removeRecovery();
        QVERIFY(!host.editor->offerRecovery());
    }

    // Editors side by side keep a copy each: one that still runs (here the first process)
    // is never offered another's, and this one's own comes back as written.
    void copyOfARunningEditorIsNotOffered() {
        p3tTheme edited;
        edited.infotable.info.name = "mine";
        QVERIFY(writeRecovery(edited, {"", "Untitled", QDateTime::currentDateTime()}));
        const QDir recovery_folder = QFileInfo(recoveryThemePath()).dir();
        // The number in the name is the process the copy belongs to. Renamed to 1, this editor's
        // copy becomes that of a process that is still running.
        QVERIFY(QFile::copy(recoveryThemePath(), recovery_folder.filePath("theme-1.p3t")));
        QVERIFY(QFile::copy(recoveryNotePath(), recovery_folder.filePath("theme-1.json")));
        // With its own copy gone, the one under number 1 is all that is left, and it must not be
        // found.
        removeRecovery();
        QVERIFY(!findRecovery());
        QVERIFY(writeRecovery(edited, {"", "Untitled", QDateTime::currentDateTime()}));
        const std::optional<recoveryNote> found = findRecovery();
        QVERIFY(found);
        QCOMPARE(found->copy, recoveryThemePath());
        removeRecovery();
        // The folder is shared with the other tests, so the files made by hand are removed by
        // hand; removeRecovery took this process's own.
        QFile::remove(recovery_folder.filePath("theme-1.p3t"));
        QFile::remove(recovery_folder.filePath("theme-1.json"));
    }

    void recoveryNotesThatAreNoNotes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not json") << QByteArray("theme.p3t\n2027-01-01");
        QTest::newRow("an array") << QByteArray("[1, 2]");
        QTest::newRow("no time") << QByteArray(R"({"original": "/a.p3t", "title": "a.p3t"})");
        // Proper JSON with every key present, but with the wrong type for one of them.
        QTest::newRow("a number for the path")
            << QByteArray(R"({"original": 5, "title": "", "saved": "2027-01-01T00:00:00Z"})");
        // This note is well formed and has the right keys and types, so its length is the one
        // thing that can get it refused.
        QTest::newRow("too long") << QByteArray(R"({"original": ")") + QByteArray(70000, 'a') +
                                         QByteArray(R"(", "title": "", "saved": "2027-01-01T00:00:00Z"})");
    }

    void recoveryNotesThatAreNoNotes() {
        QFETCH(QByteArray, bytes);
        QVERIFY(!parseRecoveryNote(bytes));
        // A parser that refused everything would pass the check above, so a proper note has to
        // come back whole. The space and the accented letter test the encoding of the path.
        const recoveryNote note{"/home/a/b é.p3t", "b é.p3t", QDateTime(QDate(2027, 1, 5), QTime(3, 0), Qt::UTC)};
        const std::optional<recoveryNote> back = parseRecoveryNote(recoveryNoteBytes(note));
        QVERIFY(back);
        QCOMPARE(back->original, note.original);
        QCOMPARE(back->saved, note.saved);
    }

    void noRecoveryCopyWhenTurnedOff() {
        viewHost host;
        QVERIFY(open(host.editor, good).isEmpty());
        setRecoveryInterval(0);
        // 25 steps are more than the 20 after which editUntilKilled gets its copy, so the step
        // count would have set one off.
        for (int step = 1; step <= 25; ++step) {
            themeEditor::editStep edit(*host.editor, "Rename");
            edit->assign(theme.infotable.info.name, "step " + std::to_string(step));
        }
        // A direct request must not write a copy either while the interval is 0.
        host.editor->writeRecoveryCopy();
        QVERIFY(!host.editor->recoveryWriting());
        // The interval outlasts this test's editor, so it is set back for the tests that follow.
        setRecoveryInterval(60);
        QVERIFY(!findRecovery());
    }

    void fileChangedOnDiskIsNoticed() {
        const QString file = path("watched.p3t");
        // QFile::copy does not overwrite, so a file left under this name would make the next line
        // fail.
        QFile::remove(file);
        QVERIFY(QFile::copy(good, file));
        viewHost host;
        QVERIFY(open(host.editor, file).isEmpty());
        QSignalSpy changed(host.editor, &themeEditor::fileChangedOnDisk);
        QSignalSpy settled(host.editor, &themeEditor::fileChangeSettled);
        // After Open the file is still held open. That is why its replacement matters: the theme's
        // payloads may still have to be read from it.
        QVERIFY(openFiles().contains(QFileInfo(file).absoluteFilePath()));

        // Another program writes a theme of its own over the file, beside it and renamed.
        p3tTheme other;
        other.infotable.info.name = "Other";
        other.icontable.icons.push_back({makeGIM(64, 64, Qt::magenta), "icon_game", 0});
        QCOMPARE(p3tBuild(file.toStdString(), other), 0);
        QVERIFY(changed.wait(10000));
        // The argument says whether the file is gone: false here, where it was replaced, and true
        // in vanishedFileIsSavedFromMemory.
        QCOMPARE(changed.last().first().toBool(), false);
        // The streams of the file that was replaced are in memory: nothing holds it open.
        QVERIFY2(openFiles().filter("(deleted)").isEmpty(), qPrintable(openFiles().join(", ")));

        // The theme has no unsaved changes at this point, so the reload goes through without a
        // scripted answer.
        host.editor->reloadFromDisk();
        QVERIFY(settled.count() > 0);
        QVERIFY(global_iterators.icon_game_iterator);
        QCOMPARE(theme.infotable.info.name, std::string("Other"));

        // Changed again; the user keeps the theme, edits it, and Save asks first.
        QCOMPARE(p3tBuild(file.toStdString(), other), 0);
        QVERIFY(changed.wait(10000));
        // Keeping the theme settles the notice but does not make the file the user's own: the Save
        // below still has to ask.
        host.editor->keepMine();
        {
            themeEditor::editStep edit(*host.editor, "Rename");
            edit->assign(theme.infotable.info.name, std::string("Mine"));
        }
        // The other program's bytes, against which Cancel and Save Anyway are both measured.
        const byteVector outside = readBytes(file.toStdString());
        {
            scriptedPlatform dialogs;
            // Cancel must neither touch the file nor mark the theme as saved.
            dialogs.choices.push_back(1);  // Cancel
            host.editor->saveFile();
            QCOMPARE(dialogs.questions.size(), 1);
            QVERIFY(dialogs.questions.first().contains("was changed by another program"));
            QCOMPARE(readBytes(file.toStdString()), outside);
            QVERIFY(!host.editor->history()->isClean());
        }
        {
            scriptedPlatform dialogs;
            dialogs.choices.push_back(0);  // Save Anyway
            host.editor->saveFile();
            QVERIFY(host.editor->history()->isClean());
            QVERIFY(readBytes(file.toStdString()) != outside);
        }
        // Its own save is no change from outside, and the next Save does not ask.
        QTest::qWait(200);
        // A new script starts with an empty list of questions, so a question asked by the next
        // Save cannot be mistaken for an earlier one.
        scriptedPlatform dialogs;
        {
            themeEditor::editStep edit(*host.editor, "Rename");
            edit->assign(theme.infotable.info.name, std::string("Mine again"));
        }
        host.editor->saveFile();
        QVERIFY(dialogs.questions.isEmpty());
        QVERIFY(host.editor->history()->isClean());
    }

    void vanishedFileIsSavedFromMemory() {
        const QString file = path("vanishing.p3t");
        QFile::remove(file);
        QVERIFY(QFile::copy(good, file));
        viewHost host;
        QVERIFY(open(host.editor, file).isEmpty());
        QSignalSpy changed(host.editor, &themeEditor::fileChangedOnDisk);
        // Removed while the theme is open, before anything has been changed or saved.
        QVERIFY(QFile::remove(file));
        QVERIFY(changed.wait(10000));
        QCOMPARE(changed.last().first().toBool(), true);
        scriptedPlatform dialogs;
        // The first choice goes on with the save, although the file is no longer there.
        dialogs.choices.push_back(0);
        host.editor->saveFile();
        QCOMPARE(dialogs.questions.size(), 1);
        // The new file is read back and compared in full, so every payload must have been
        // available after the original was deleted. The preview is left out, because the save made
        // a new one.
        p3tTheme stored;
        QCOMPARE(p3tRip(file.toStdString(), stored), 0);
        QCOMPARE(describe(stored).mid(1), good_theme.mid(1));
    }
};

QTEST_MAIN(TestDocuments)
#include "test_documents.moc"
