// SPDX-License-Identifier: MIT
#include "app/language.h"
#include "app/mainWindow.h"
#include "editor/session.h"
#include "editor/themeEditor.h"
#include "folder/manifest.h"
#include "media/picture.h"
#include "media/reasons.h"
#include "sound/audio.h"
#include "sound/vag.h"
#include "tests/panels/windowSupport.h"
#include "tests/support/support.h"
#include "theme/plainFile.h"
#include "theme/storedStreams.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

// The window in another language: its own texts and Qt's come from the translations
// compiled into the program.
class TestLanguage : public QObject {
    Q_OBJECT

    // Every entry of the window's menus, filled as they are when opened, by object name
    // (or by menu and position for entries that have none).
    static QMap<QString, QString> menuTexts(mainWindow &window) {
        // Keyed by name rather than by text, so that the maps of two windows in different
        // languages can be compared entry by entry.
        QMap<QString, QString> texts;
        // A std::function rather than a plain auto lambda, because the walk calls itself for
        // submenus and so needs a name it can capture.
        const std::function<void(QMenu *)> walk = [&](QMenu *menu) {
            // No menu is opened here, so the signal is sent by hand; entries that are filled in on
            // opening would otherwise be missing from the map.
            emit menu->aboutToShow();
            texts.insert(menu->objectName(), menu->title());
            int position = 0;
            for (QAction *entry : menu->actions()) {
                // Counted before separators are skipped, so they take up a number too: an unnamed
                // entry after one entry and one separator gets the key "menu/3". The key stays the
                // same across languages as long as the menus have the same layout.
                ++position;
                if (entry->isSeparator())
                    continue;
                if (entry->menu()) {
                    // The submenu's title is recorded by its own walk, under the menu's object
                    // name, so the entry that opens it is not stored a second time.
                    walk(entry->menu());
                    continue;
                }
                const QString name = entry->objectName().isEmpty()
                                         ? menu->objectName() + QLatin1Char('/') + QString::number(position)
                                         : entry->objectName();
                texts.insert(name, entry->text());
            }
        };
        for (QAction *top : window.menuBar()->actions())
            walk(top->menu());
        return texts;
    }

private slots:
    // Qt Test runs this once, before the first test; the language menu tests below change stored
    // settings.
    void initTestCase() { usePrivateSettings(); }
    // Runs after each test and after each data row, also when one fails, so that a row starts
    // without the previous row's language. The tests that first read English texts, or install
    // nothing for an English row, depend on it.
    void cleanup() { removeTranslations(); }

    void windowSpeaksTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file_menu");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("German") << "de"
                                << "&Datei"
                                << "Abbrechen";
        QTest::newRow("Japanese") << "ja"
                                  << "ファイル(&F)"
                                  << "キャンセル";
    }
    // Takes the menu texts twice, before and after the translations are installed, and demands
    // that they differ entry by entry. A new menu entry is thus covered without being listed here.
    void windowSpeaksTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, file_menu);
        QFETCH(QString, cancel);

        // Must be read before installTranslations; afterwards there would be no English left to
        // compare with. The inner scope destroys that window before the language changes.
        QMap<QString, QString> english;
        {
            mainWindow window;
            english = menuTexts(window);
        }
        // The return value is the code of the language that was found, so a fallback to another
        // language fails here and not later with a puzzling text.
        QCOMPARE(installTranslations(QLocale(language)), language);
        mainWindow window;
        QCOMPARE(window.findChild<QMenu *>("menu_file")->title(), file_menu);

        // The box is never shown: its standard buttons exist as soon as it is constructed, and
        // their texts come from Qt's own translations, not the window's. The ampersand of the
        // keyboard shortcut is taken out before comparing.
        QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Save | QMessageBox::Cancel);
        QVERIFY(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')).contains(cancel));

        const QMap<QString, QString> translated = menuTexts(window);
        // The keys must agree first: QMap::value gives an empty string for a missing key, which
        // differs from the English text and would pass as translated below.
        QCOMPARE(translated.keys(), english.keys());
        for (auto entry = english.cbegin(); entry != english.cend(); ++entry) {
            // The languages are named in their own words, the same in every language.
            if (entry.key().startsWith("action_language_") && entry.key() != "action_language_system")
                continue;
            // Equality counts as untranslated, so a translation that happens to be spelled exactly
            // as in English fails as well.
            if (translated.value(entry.key()) == entry.value())
                QFAIL(qPrintable(QString("%1 is still \"%2\"").arg(entry.key(), entry.value())));
        }
    }

    // Lengths and sizes are written as the chosen language writes numbers.
    void numbersFollowTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("size");
        // The 22400 samples fill 22400 / 28 = 800 frames, and the priming frame makes 801. The
        // size is 48 + 801 * 16 = 12864 bytes, and 12864 / 1024 = 12.5625, shown as 12.56 KiB. The
        // length is 801 * 28 / 28000 = 0.801 s, shown as 0.80 s. The rows differ only in the
        // decimal separator.
        QTest::newRow("German") << "de"
                                << "0,80 s"
                                << "12,56 KiB";
        QTest::newRow("English") << "en"
                                 << "0.80 s"
                                 << "12.56 KiB";
    }
    void numbersFollowTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, length);
        QFETCH(QString, size);
        QCOMPARE(installTranslations(QLocale(language)), language);
        // 0.80 s at 28000 Hz: 800 frames of 28 samples and the header and end frames.
        const std::vector<std::uint8_t> vag = encodeVAG(std::vector<std::int16_t>(22400, 100), 28000);
        // The theme is not local to this test, so the effect added here has to be taken out again
        // at the end. The iterators are bound after the list has changed.
        theme.setable.sound_effects.push_back({"se_cursor", p3tVAG::copyOf(vag.data(), vag.size()), {}});
        bindIterators(theme);
        {
            // The window lives in a scope of its own, so it is gone before the iterators and the
            // theme it shows are cleared.
            mainWindow window;
            window.editor()->updateSoundEffectDetails();
            QStringList lengths, sizes;
            for (const QLabel *label : window.findChildren<QLabel *>()) {
                // Labels that show only a dash are passed over, so the list holds just the lengths
                // that were written out.
                if (label->objectName().startsWith("duration_") && label->text() != "-")
                    lengths << label->text();
                // The zero size is formatted with the current default locale, because its text
                // depends on the language too; a fixed English text would not filter it out in
                // every row.
                if (label->objectName().startsWith("se_") && label->text() != QLocale().formattedDataSize(0))
                    sizes << label->text();
            }
            // Comparing with a list of one also proves that no second label shows a length or,
            // below, a size.
            QCOMPARE(lengths, QStringList{length});
            QCOMPARE(sizes, QStringList{size});
        }
        // The iterators are let go before the theme is cleared, since clearing would leave them
        // pointing at removed elements.
        clearIterators();
        theme.clear();
    }

    // Qt's own dialogs speak the window's language: the file dialog's buttons, labels and tool
    // buttons and a question's standard buttons carry none of Qt's English words, and a
    // Portuguese window takes no Brazilian words.
    void qtDialogsSpeakTheLanguage_data() {
        QTest::addColumn<QString>("language");
        // The rows come from the program's own list, so a language added there is tested without a
        // change here. English is left out because its dialogs rightly carry the English words.
        for (const interfaceLanguage &language : interfaceLanguages())
            if (language.code != u"en")
                QTest::newRow(qPrintable(language.code)) << language.code;
    }
    void qtDialogsSpeakTheLanguage() {
        QFETCH(QString, language);
        QCOMPARE(installTranslations(QLocale(language)), language);
        // Words that some of the languages spell as English does ("No", "Name", "Type") are left out.
        const QStringList english = {
            "Open",           "Save",         "Cancel",  "Look in:",         "File name:",
            "Files of type:", "Back",         "Forward", "Parent Directory", "Create New Folder",
            "List View",      "Detail View",  "Yes",     "Discard",          "Close",
            "Size",           "Date Modified"};
        QStringList found;
        // Collects what a dialog can show: button texts and tool tips, labels and column headings.
        // It only adds to the list of finds, so one run reports the leftovers of all three dialogs
        // together.
        const auto look = [&](QWidget *dialog) {
            QStringList texts;
            for (const auto *button : dialog->findChildren<QAbstractButton *>())
                texts << button->text() << button->toolTip();
            for (const auto *label : dialog->findChildren<QLabel *>())
                texts << label->text();
            // A header may have no model, hence the check in the loop condition before the columns
            // are counted.
            for (const auto *header : dialog->findChildren<QHeaderView *>())
                for (int column = 0; header->model() && column < header->model()->columnCount(); ++column)
                    texts << header->model()->headerData(column, Qt::Horizontal).toString();
            for (QString text : texts) {
                // "&Open" has to match "Open", so shortcut marks are removed first. The whole text
                // is then compared, not a part of it: a longer text that merely contains an
                // English word is not reported.
                text.remove(QLatin1Char('&'));
                if (english.contains(text))
                    found << dialog->metaObject()->className() + QStringLiteral(": ") + text;
            }
        };
        // Both modes are needed, because the accept button reads Open in one and Save in the
        // other.
        for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
            QFileDialog dialog;
            // A native dialog belongs to the platform and has no Qt child widgets to search; with
            // this option Qt builds the dialog from its own.
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setAcceptMode(mode);
            // The detail view is the one with column headings such as Size and Date Modified.
            dialog.setViewMode(QFileDialog::Detail);
            dialog.show();
            // Lets the dialog handle the events that showing it has queued before its texts are
            // read.
            QCoreApplication::processEvents();
            look(&dialog);
        }
        QMessageBox box(QMessageBox::Question, "", "",
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel | QMessageBox::Yes |
                            QMessageBox::No | QMessageBox::Close | QMessageBox::Open);
        look(&box);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(", ")));
        // Portugal's word for Save is "Guardar", while Brazil's is "Salvar"; the search for
        // English words would let either through.
        if (language == u"pt")
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Save"), QString("Guardar"));
    }

    // The desktop's language is taken when none is chosen, under each of the names a desktop
    // may give it; one without a translation gets the English window and Qt's English texts.
    void desktopLanguageIsFollowed_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("found");
        QTest::newRow("German") << "de_DE"
                                << "de";
        // A region without a translation of its own falls back to that of its language.
        QTest::newRow("Swiss German") << "de_CH"
                                      << "de";
        QTest::newRow("Japanese") << "ja_JP"
                                  << "ja";
        QTest::newRow("Chinese of Taiwan") << "zh_TW"
                                           << "zh_TW";
        // Hong Kong writes traditional characters, so it must end at the zh_TW texts and not at
        // the simplified zh_CN ones.
        QTest::newRow("Chinese of Hong Kong") << "zh_HK"
                                              << "zh_TW";
        QTest::newRow("Chinese of China") << "zh_CN"
                                          << "zh_CN";
        // Desktops may use the general code "no" or the more exact "nb"; both must lead to the
        // single Norwegian translation.
        QTest::newRow("Norwegian") << "no_NO"
                                   << "nb";
        QTest::newRow("Norwegian Bokmål") << "nb_NO"
                                          << "nb";
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "pt";
        QTest::newRow("American English") << "en_US"
                                          << "en";
        // Polish stands for the languages without a translation, which must be answered with "en"
        // rather than an empty code.
        QTest::newRow("no translation") << "pl_PL"
                                        << "en";
    }
    void desktopLanguageIsFollowed() {
        QFETCH(QString, locale);
        QFETCH(QString, found);
        QCOMPARE(installTranslations(QLocale(locale)), found);
        // QCoreApplication::translate gives back the source text when no translator knows it.
        // Asking in a context of the window and in one of Qt's catches a half fallback, such as an
        // English window with Polish buttons.
        if (found == "en") {
            QCOMPARE(QCoreApplication::translate("mainWindow", "&File"), QString("&File"));
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
        }
    }

    // The locale box names each language in its own words, whatever the window speaks.
    void localeBoxNamesLanguagesInTheirOwnWords_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English window") << "en";
        QTest::newRow("German window") << "de";
    }
    // The expected names are the same for both rows; only the window's language changes, so a name
    // that went through the translations would differ in one of them.
    void localeBoxNamesLanguagesInTheirOwnWords() {
        QFETCH(QString, language);
        QCOMPARE(installTranslations(QLocale(language)), language);
        mainWindow window;
        const auto *box = window.findChild<QComboBox *>("localization_box");
        // Checked before the positions, since itemText gives an empty string for an index beyond
        // the end.
        QCOMPARE(box->count(), 16);
        // A sample of positions, the first and the last among them, so a changed order shows up as
        // well. The codes in brackets are not those of the window's languages: here it is "jp" and
        // "zh_t", there "ja" and "zh_TW".
        const std::pair<int, QString> expected[] = {
            {0, "English (en)"},     {1, "日本語 (jp)"},      {4, "Deutsch (de)"}, {8, "Русский (ru)"},
            {10, "繁體中文 (zh_t)"}, {11, "简体中文 (zh_s)"}, {15, "Norsk (no)"}};
        for (const auto &[index, text] : expected)
            QCOMPARE(box->itemText(index), text);
    }

    // The reasons of the picture and sound intake that the window shows are in its language;
    // without a translation (as in the command-line tool) they stay English.
    void intakeReasonsSpeakTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("intake");  // what is taken in, or a reason in English
        QTest::addColumn<QString>("reason");
        // An empty language means that nothing is installed, which tests the English templates
        // themselves.
        QTest::newRow("SVG naming a file, English") << ""
                                                    << "svg"
                                                    << "it refers to \"/etc/x.png\" outside the drawing; only pictures "
                                                       "held inside the file (data:) are drawn";
        QTest::newRow("SVG naming a file, German")
            << "de"
            << "svg"
            << "es verweist auf „/etc/x.png“ außerhalb der Zeichnung; gezeichnet werden nur Bilder, die in der "
               "Datei selbst enthalten sind (data:)";
        QTest::newRow("folder as a picture, Japanese") << "ja"
                                                       << "folder"
                                                       << "フォルダーです";
        // The same 64 bytes serve this row and the audio row. With a rate of 1 the rate is
        // refused, although the bytes are no audio either, so the rate must be judged first; with
        // 0 the reader goes on to the contents.
        QTest::newRow("rate, French") << "fr"
                                      << "rate"
                                      << "une fréquence de 1 Hz ne peut pas être utilisée ; choisissez-en une de "
                                         "4000 à 96000 Hz";
        // Stops after "libsndfile: " because the library's own words follow, and they are not
        // translated. The test compares only the beginning for this reason.
        QTest::newRow("no audio, Russian") << "ru"
                                           << "audio"
                                           << "это не аудиофайл, который можно прочитать (libsndfile: ";
        // A count and a value that is a reason of its own.
        QTest::newRow("too long, German")
            << "de"
            << "long"
            << "es dauert 700 Sekunden, länger als die 10 Minuten, die ein Ton dauern darf";
        // Russian picks the form of the noun by the count: 5 needs "каналов", where 2 would need
        // "канала". The row fails if the count does not reach the plural rules.
        QTest::newRow("channels, Russian") << "ru"
                                           << "channels"
                                           << "в нём 5 каналов; звук состоит из одного (моно) или двух (стерео)";
        // 700 seconds fill %n, and the limit fills %1 as a reason with its own count of 10, giving
        // "10 minutes". Each of the two counts is put into words separately.
        QTest::newRow("too long, English") << ""
                                           << "long"
                                           << "it lasts 700 seconds, longer than the 10 minutes a sound may last";
        // The system's words stay as the system gives them, inside the translated ones.
        QTest::newRow("removal, German") << "de"
                                         << "removal"
                                         << "kann nicht entfernt werden: %1";
        QTest::newRow("manifest, German") << "de"
                                          << "manifest"
                                          << "\"theme\" muss ein Objekt sein";
    }
    void intakeReasonsSpeakTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, intake);
        QFETCH(QString, reason);
        if (!language.isEmpty())
            QCOMPARE(installTranslations(QLocale(language)), language);
        const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                               R"(width="8" height="8"><image xlink:href="/etc/x.png" width="8" height="8"/></svg>)";
        const QByteArray noise(64, 'x');
        QTemporaryDir folder;
        QString said;
        if (intake == "svg")
            said = pictureSource::fromData(svg).errorText();
        else if (intake == "folder")
            said = pictureSource::fromFile(folder.path()).errorText();
        else if (intake == "rate" || intake == "audio")
            said = windowReason(readAudioBytes(reinterpret_cast<const std::uint8_t *>(noise.constData()),
                                               std::size_t(noise.size()), intake == "rate" ? 1 : 0)
                                    .error()
                                    .reason);
        else if (intake == "long")
            said = windowReason({p3tReason::lasts, {p3tMessage(p3tReason::minutes, {}, 10)}, 700});
        else if (intake == "manifest") {
            // An array is valid JSON but not the object a manifest needs, so the reader gets past
            // the parsing and complains about the structure.
            QFile manifest(folder.filePath("theme.json"));
            QVERIFY(manifest.open(QIODevice::WriteOnly) && manifest.write("[]") == 2);
            // Closed before the folder is read, so that the two bytes are in the file and not
            // still in the buffer.
            manifest.close();
            p3tTheme read;
            p3tStoredStreams streams;
            const folderReport report = readThemeFolder(folder.path().toStdString(), read, streams);
            // Has to come before front(), which must not be called on an empty list; QCOMPARE
            // leaves the test when it fails.
            QCOMPARE(report.failures.size(), std::size_t(1));
            said = windowReason(report.failures.front().reason);
        } else if (intake == "channels")
            said = windowReason({p3tReason::channels, {}, 5});
        else {
            said = windowReason({p3tReason::cannotBeRemoved, {p3tValue::system(EACCES)}});
            // The words for EACCES depend on the system the test runs on, so they are put in place
            // of %1 here instead of being written in the row.
            reason = reason.arg(QString::fromStdString(systemReason(EACCES)));
        }
        QVERIFY2(said.startsWith(reason), qPrintable(said));
    }

    // A failed Open says why in the window's language: the reader's status, and the
    // plain-file reason within it.
    void failedOpenSpeaksTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        // The English form of the same reason, which must not appear anywhere in the message.
        QTest::addColumn<QString>("english");
        // The file is 20 bytes long, less than the 64 of the header, so it fails on its length
        // whatever the bytes are.
        QTest::newRow("damaged, German") << "de"
                                         << "short.p3t"
                                         << "ist kürzer als der 64 Byte lange Kopf eines Designs"
                                         << "is shorter than the 64-byte header of a theme";
        QTest::newRow("missing, German") << "de"
                                         << "missing.p3t"
                                         << "kann nicht zum Lesen geöffnet werden: keine solche Datei"
                                         << "cannot be opened for reading: no such file";
        QTest::newRow("folder, Japanese") << "ja"
                                          << "folder.p3t"
                                          << "読み取り用に開けません: フォルダーです"
                                          << "cannot be opened for reading: it is a folder";
    }
    void failedOpenSpeaksTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QFETCH(QString, english);
        QCOMPARE(installTranslations(QLocale(language)), language);
        QTemporaryDir folder;
        const QString file = folder.filePath(name);
        // "missing.p3t" matches neither branch, so nothing is created and the path leads nowhere.
        if (name == "short.p3t")
            QVERIFY(writeBytes(file.toStdString(), byteVector(20, std::uint8_t(0x50))));
        else if (name == "folder.p3t")
            QVERIFY(QDir(folder.path()).mkdir(name));
        // Answers the window's dialogs and keeps its error messages, so no real dialog waits for a
        // user. Declared before the window, it also outlives it.
        scriptedPlatform dialogs;
        mainWindow window;
        // The answer has to be queued before the action is triggered, because the file is asked
        // for while the action runs.
        dialogs.answers.push_back({file});
        QAction *open = window.findChild<QAction *>("action_openFile");
        QVERIFY(open);
        open->trigger();
        // Exactly one message is expected: the reasons of the reader and of the file belong in one
        // text, not in two dialogs.
        QCOMPARE(dialogs.errors.size(), 1);
        const QString shown = dialogs.errors.front();
        // Only the end is compared, so the words before the path are free to differ. The path is
        // expected with the platform's own separators.
        QVERIFY2(shown.endsWith(QDir::toNativeSeparators(file) + QStringLiteral(": ") + reason), qPrintable(shown));
        // The ending alone would not reveal an English reason standing earlier in the message.
        QVERIFY2(!shown.contains(english), qPrintable(shown));
    }

    // A language chosen in the menu is spoken at once: the menus, the panels and the help.
    void languageChangesAtOnce() {
        // Clears any choice that an earlier test has stored; the next line then fixes English,
        // whatever the desktop speaks, as the state to compare with.
        setChosenLanguage({});
        QCOMPARE(installTranslations(QLocale(QLocale::English)), QString("en"));
        mainWindow window;
        // Both titles are kept as strings, since the same dialogs stay alive and change their
        // titles in place.
        const QString help = window.findChild<QDialog *>("help_box")->windowTitle();
        const QString information = window.findChild<QDialog *>("info_window")->windowTitle();
        window.findChild<QAction *>("action_language_de")->trigger();
        // The change reaches the windows as a posted event.
        QTRY_COMPARE(window.findChild<QMenu *>("menu_file")->title(), QString("&Datei"));
        // Read without waiting again, so these dialogs must have been retranslated by the time the
        // menu's title has changed.
        QVERIFY(window.findChild<QDialog *>("help_box")->windowTitle() != help);
        QVERIFY(window.findChild<QDialog *>("info_window")->windowTitle() != information);
        QVERIFY(window.findChild<QAction *>("action_language_de")->isChecked());
        // Going back to the system's language must restore the title read above, so this step
        // expects a desktop whose language ends at the English window.
        window.findChild<QAction *>("action_language_system")->trigger();
        QTRY_COMPARE(window.findChild<QDialog *>("help_box")->windowTitle(), help);
    }

    void languageMenuKeepsTheChoice() {
        // Without this, a choice left by another test would be ticked in place of the system
        // entry.
        setChosenLanguage({});
        mainWindow window;
        QAction *system = window.findChild<QAction *>("action_language_system");
        QAction *japanese = window.findChild<QAction *>("action_language_ja");
        QVERIFY(system && japanese);
        QVERIFY(system->isChecked());
        QCOMPARE(japanese->text(), QString("日本語"));
        // The pattern also matches the entry for the system's language, so 17 entries mean 16
        // languages.
        QCOMPARE(window.findChildren<QAction *>(QRegularExpression("^action_language_")).size(), 17);

        japanese->trigger();
        QCOMPARE(chosenLanguage(), QString("ja"));
        // The stored code has to turn back into the right locale, and not merely be kept as text.
        QCOMPARE(interfaceLocale(chosenLanguage()).language(), QLocale::Japanese);
        {
            // A second window, made after the choice, shows that the tick comes from the stored
            // setting and not from the state of the first window's menu.
            mainWindow next;
            QVERIFY(next.findChild<QAction *>("action_language_ja")->isChecked());
        }
        system->trigger();
        // Following the system is stored as no entry at all, so the key must be gone and not just
        // empty.
        QVERIFY(!QSettings().contains("language"));
        QCOMPARE(interfaceLocale(chosenLanguage()), QLocale::system());
    }
};

// Starts the application object that widgets need and runs the private slots as tests. The class
// is declared in a .cpp file, so moc's output has to be included after it.
QTEST_MAIN(TestLanguage)
#include "test_language.moc"
