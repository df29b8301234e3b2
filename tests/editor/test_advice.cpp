// SPDX-License-Identifier: MIT
#include "app/language.h"
#include "media/picture.h"
#include "media/tools.h"
#include "panels/errorWindow.h"
#include "panels/iconView.h"
#include "panels/infoWindow.h"
#include "tests/editor/viewHost.h"
#include "tests/panels/windowSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

// The error panel under every main failure of the editor's commands: the message as the
// program has always worded it, and beneath it what the user can do next.
class TestAdvice : public QObject {
    Q_OBJECT
    QTemporaryDir folder;
    // initTestCase fills these once for the whole run, one path for each kind of input the
    // commands are to fail on. huge_sound may stay empty, which marks the file as one that could
    // not be made here.
    QString not_theme, missing, under_file, broken_picture, huge_picture, hd_picture, no_sound, huge_sound,
        broken_manifest;
    // The advice each row met, and what it asks of the user.
    QMap<QString, QString> advice_of;
    // Both maps are keyed by the row's title and filled at the end of a row that passed its
    // checks, so a skipped or failed row leaves no entry for the comparison that follows.
    QMap<QString, QString> asks_of;

    QString path(const QString &name) const { return folder.filePath(name); }

    // True only when the file opened and took the full length of `bytes`. The QFile closes as it
    // goes out of scope, so the content is on disk before the caller hands the path to a command.
    static bool writeFile(const QString &at, const QByteArray &bytes) {
        QFile file(at);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // Runs the command `command` names into its failure; the panels it showed are in `dialogs`.
    void fail(const QString &command, viewHost &host, scriptedPlatform &dialogs) {
        // Answers and panel scripts are queued before the command starts, because the command asks
        // for them while it runs. A failed QVERIFY or QFAIL in here leaves just this helper: the
        // caller goes on, and its own count of error panels has to notice.
        themeEditor *editor = host.editor;
        if (command == "open non-theme" || command == "open missing") {
            dialogs.answers.push_back({command == "open missing" ? missing : not_theme});
            editor->openFile();
        } else if (command == "save") {
            // The chosen path lies beneath a plain file, so it can be neither opened nor created,
            // whatever rights the user running the tests has.
            dialogs.answers.push_back({under_file + "/theme.p3t"});
            editor->saveFileAs();
        } else if (command == "export") {
            dialogs.answers.push_back({under_file + "/export"});
            editor->ripTheme();
        } else if (command == "cut unreadable" || command == "cut too large") {
            dialogs.answers.push_back({command == "cut too large" ? huge_picture : broken_picture});
            editor->addBGImageFromPicture();
        } else if (command == "well unreadable") {
            // The panel's own refusal, while the information panel is open.
            dialogs.answers.push_back({broken_picture});
            // The script runs on the open panel and finds the action by its object name, not its
            // text, so a change of wording or language does not matter. The broken picture queued
            // above is what the chooser behind that action returns.
            dialogs.panels.push_back([](QDialog *panel) {
                for (QAction *action : asInfoWindow(panel)->theme_author_icon->actions())
                    if (action->objectName() == "load_picture")
                        action->trigger();
            });
            editor->editInfo();
        } else if (command == "well too wide") {
            // A picture put into the well past its intake still fails when the panel closes.
            dialogs.panels.push_back(
                [](QDialog *panel) { asInfoWindow(panel)->theme_author_icon->setImage(solidImage(2000, 2, Qt::red)); });
            editor->editInfo();
        } else if (command == "two HD") {
            // The same file twice is enough here, as the refusal is about two pictures of HD size
            // and not about which files they are.
            editor->addBGImageFiles({hd_picture, hd_picture});
        } else if (command == "not a sound" || command == "sound too large") {
            // The path goes straight to the editor, so no chooser is involved and no answer needs
            // queueing.
            editor->loadSoundEffectFile(4, command == "not a sound" ? no_sound : huge_sound);
        } else if (command == "theme folder") {
            QVERIFY(!editor->openThemeFolderPath(broken_manifest));
        } else {
            // A row whose command is misspelt fails by name here, instead of later as an error
            // panel that did not appear.
            QFAIL(qPrintable("no such command: " + command));
        }
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        // A picture given the name of a theme: long enough for a header, but no theme's.
        not_theme = path("picture.p3t");
        // The format is named because QImage would otherwise take it from the suffix, and .p3t
        // stands for no picture format.
        QVERIFY(solidImage(64, 64, Qt::red).save(not_theme, "PNG"));
        QVERIFY(QFileInfo(not_theme).size() > 64);
        missing = path("gone.p3t");
        // A folder cannot be made inside a plain file, not even by root.
        under_file = path("plain-file");
        QVERIFY(writeFile(under_file, "x"));
        broken_picture = path("broken.png");
        QVERIFY(writeFile(broken_picture, "not a picture at all"));
        huge_picture = path("huge.png");
        QFile huge(huge_picture);
        // The file is one byte over the limit, the smallest size that must be refused. resize()
        // sets the length without the test writing that many bytes, and the cast comes before the
        // addition so that the sum is made in 64 bits.
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(largest_picture_file) + 1));
        huge.close();
        hd_picture = path("hd.jpg");
        QVERIFY(solidImage(1920, 1080, Qt::darkBlue, QImage::Format_RGB32).save(hd_picture, "JPEG"));
        no_sound = path("notes.wav");
        // Two hundred letters x under a .wav name: the suffix fits, but the content lacks the RIFF
        // header a WAV file starts with.
        QVERIFY(writeFile(no_sound, QByteArray(200, 'x')));
        huge_sound = path("huge.vag");
        QFile sound(huge_sound);
        // 1 << 32 is 4294967296, one more than an unsigned 32-bit size can hold. The cast is
        // needed because shifting a plain int that far is undefined. A file system that refuses
        // such a length costs the one row that uses the file, not the whole run.
        if (!sound.open(QIODevice::WriteOnly) || !sound.resize(qint64(1) << 32))
            huge_sound.clear();
        sound.close();
        broken_manifest = path("theme-folder");
        QVERIFY(QDir().mkpath(broken_manifest));
        // The text stops after a comma with its brace still open, so the file is found and read
        // but cannot be parsed.
        QVERIFY(writeFile(broken_manifest + "/theme.json", "{ \"version\": 1,"));
    }
    // Runs after each test function and each data row, also after a failed check, so German texts
    // installed by one test cannot reach the English messages expected by another.
    void cleanup() { removeTranslations(); }

    void panelSaysWhatToDoNext_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("message");  // how the message begins, as the program words it
        QTest::addColumn<QString>("asks");     // the step the advice asks for: the same step, the same advice

        // The row titles serve as keys of advice_of and asks_of, so they must stay unique: a
        // second row of the same title would replace the first one's entry.
        QTest::newRow("open of a file that is no theme") << "open non-theme"
                                                         << "Could not load theme\n"
                                                         << "a theme file";
        QTest::newRow("open of a missing file") << "open missing"
                                                << "Could not load theme\n"
                                                << "the file's name";
        QTest::newRow("save into a folder that cannot be written") << "save"
                                                                   << "Could not save theme correctly. "
                                                                   << "save as";
        QTest::newRow("export into a folder that cannot be made") << "export"
                                                                  << "Could not export the theme into "
                                                                  << "a writable folder";
        QTest::newRow("picture that cannot be read") << "cut unreadable"
                                                     << "Could not load broken.png: "
                                                     << "a picture format";
        // Shares its step with the row before, so the two ways of loading a picture, the crop
        // command and the well, must end in identical advice.
        QTest::newRow("picture refused by the well") << "well unreadable"
                                                     << "Could not load broken.png: "
                                                     << "a picture format";
        QTest::newRow("picture without a GIM size")
            << "well too wide"
            << "Could not load AUTHOR ICON. Make sure the dimensions are correct and it's RGBA"
            << "a GIM size";
        QTest::newRow("too large picture") << "cut too large"
                                           << "Could not load huge.png: "
                                           << "a smaller picture";
        QTest::newRow("two HD pictures") << "two HD"
                                         << "You cannot select 2 HD pictures"
                                         << "one HD and one SD";
        QTest::newRow("file that is no sound") << "not a sound"
                                               << "Could not make a sound of notes.wav: "
                                               << "a sound format";
        QTest::newRow("sound larger than a theme holds") << "sound too large"
                                                         << "Not enough memory to load VAG into theme"
                                                         << "a shorter sound";
        QTest::newRow("theme folder with a broken theme.json") << "theme folder"
                                                               << "Could not open the theme folder "
                                                               << "a corrected theme.json";
    }
    void panelSaysWhatToDoNext() {
        QFETCH(QString, command);
        QFETCH(QString, message);
        QFETCH(QString, asks);
        // Decided before an editor is built, and in the row itself, since the other rows do not
        // need the file.
        if (command == "sound too large" && huge_sound.isEmpty())
            QSKIP("no room for a sparse 4 GB file here");
        viewHost host;
        host.editor->setupThemeData();
        scriptedPlatform dialogs;
        fail(command, host, dialogs);
        QCOMPARE(dialogs.stuck, 0);
        // Exactly one panel: a failure reported twice is caught, and the index 0 used below is
        // known to exist.
        QCOMPARE(dialogs.errors.size(), 1);
        QVERIFY2(dialogs.errors[0].startsWith(message), qPrintable(dialogs.errors[0]));
        // value(0) yields an empty string when no advice was recorded, so the next check fails
        // with its own text rather than on an index out of range.
        const QString advice = dialogs.advice.value(0);
        QVERIFY2(!advice.isEmpty(), "no advice beneath the message");
        // Beside the message, never within it, and with the values of its reason filled in.
        QVERIFY(!dialogs.errors[0].contains(advice));
        // A placeholder such as %1 that was never given its argument would still show its percent
        // sign.
        QVERIFY2(!advice.contains('%'), qPrintable(advice));
        if (asks == "a GIM size")
            QVERIFY2(advice.contains(QString::number(gim_largest_side)), qPrintable(advice));
        // Reached only when the checks above passed, as a failed one returns from the function.
        advice_of[QTest::currentDataTag()] = advice;
        asks_of[QTest::currentDataTag()] = asks;
    }

    // Failures that ask for one step share its advice; any other step has its own words.
    void eachStepHasItsOwnAdvice() {
        // Qt Test runs the slots in the order they are declared, so the rows come first. When this
        // function is picked alone on the command line the maps are empty and there is nothing to
        // compare.
        if (advice_of.size() < 2)
            QSKIP("panelSaysWhatToDoNext did not run");
        // Comparing the two equalities tests both directions at once. The two rows asking for "a
        // picture format" must give true == true, while the save and export rows must give false
        // == false. A row paired with itself holds trivially.
        for (const QString &one : advice_of.keys())
            for (const QString &other : advice_of.keys())
                QVERIFY2((asks_of[one] == asks_of[other]) == (advice_of[one] == advice_of[other]),
                         qPrintable(one + ": " + advice_of[one] + "\n" + other + ": " + advice_of[other]));
    }

    // The advice speaks the window's language, and goes when the next message has none.
    void adviceIsTranslatedAndGoesWithItsMessage() {
        // The English text has to be taken before the translation is installed. The lambda also
        // ends the first editor and its scripted dialogs before the second pair is made.
        const QString english = [&] {
            viewHost host;
            scriptedPlatform dialogs;
            fail("open non-theme", host, dialogs);
            return dialogs.advice.value(0);
        }();
        QCOMPARE(installTranslations(QLocale("de")), QString("de"));
        viewHost host;
        host.editor->setupThemeData();
        scriptedPlatform dialogs;
        fail("open non-theme", host, dialogs);
        QCOMPARE(dialogs.errors.size(), 1);
        QVERIFY2(dialogs.errors[0].startsWith("Das Design konnte nicht geladen werden"), qPrintable(dialogs.errors[0]));
        const QString german = dialogs.advice.value(0);
        QVERIFY(!german.isEmpty());
        // A text without a translation falls back to its source, which would pass the check for
        // being non-empty; this comparison catches it.
        QVERIFY2(german != english, qPrintable(german));
        QVERIFY2(german.contains("Datei > Design-Ordner öffnen"), qPrintable(german));

        // The panel is looked up in the view, because the checks from here on are about the widget
        // the user meets and not the record kept by the scripted dialogs.
        auto *panel = host.view->findChild<errorWindow *>();
        QVERIFY(panel);
        QCOMPARE(panel->advice_field->accessibleDescription(), german);
        QVERIFY(!panel->advice_field->accessibleName().isEmpty());
        QVERIFY(panel->advice_field->textInteractionFlags() & Qt::TextSelectableByMouse);
        // "No other locale has texts to copy." leaves nothing to advise.
        host.editor->copyTextsFrom();
        // The count comes first: value(1) is also empty when nothing was recorded, so without a
        // second error the next line would prove nothing.
        QCOMPARE(dialogs.errors.size(), 2);
        QCOMPARE(dialogs.advice.value(1), QString());
        QVERIFY(panel->advice_field->accessibleDescription().isEmpty());
    }
};

// Supplies main() with an application object. The moc include after it is needed because the class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestAdvice)
#include "test_advice.moc"
