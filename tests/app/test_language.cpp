// SPDX-License-Identifier: MIT
#include "app/language.h"
#include "app/mainWindow.h"
#include "tests/support/support.h"

#include <QAction>
#include <QComboBox>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

// The window in another language: its own texts and Qt's come from the translations
// compiled into the program.
class TestLanguage : public QObject {
    Q_OBJECT

    // Every entry of the window's menus, filled as they are when opened, by object name
    // (or by menu and position for entries that have none).
    static QMap<QString, QString> menuTexts(mainWindow &window) {
        QMap<QString, QString> texts;
        const std::function<void(QMenu *)> walk = [&](QMenu *menu) {
            emit menu->aboutToShow();
            texts.insert(menu->objectName(), menu->title());
            int position = 0;
            for (QAction *entry : menu->actions()) {
                ++position;
                if (entry->isSeparator())
                    continue;
                if (entry->menu()) {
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
    void initTestCase() { usePrivateSettings(); }
    void cleanup() { removeTranslations(); }

    void windowSpeaksTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file_menu");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("German") << "de" << "&Datei" << "Abbrechen";
        QTest::newRow("Japanese") << "ja" << "ファイル(&F)" << "キャンセル";
    }
    void windowSpeaksTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, file_menu);
        QFETCH(QString, cancel);

        QMap<QString, QString> english;
        {
            mainWindow window;
            english = menuTexts(window);
        }
        QCOMPARE(installTranslations(QLocale(language)), language);
        mainWindow window;
        QCOMPARE(window.findChild<QMenu *>("menu_file")->title(), file_menu);

        QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Save | QMessageBox::Cancel);
        QVERIFY(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')).contains(cancel));

        const QMap<QString, QString> translated = menuTexts(window);
        QCOMPARE(translated.keys(), english.keys());
        for (auto entry = english.cbegin(); entry != english.cend(); ++entry) {
            // The languages are named in their own words, the same in every language.
            if (entry.key().startsWith("action_language_") && entry.key() != "action_language_system")
                continue;
            if (translated.value(entry.key()) == entry.value())
                QFAIL(qPrintable(QString("%1 is still \"%2\"").arg(entry.key(), entry.value())));
        }
    }

    // The desktop's language is taken when none is chosen, under each of the names a desktop
    // may give it; one without a translation gets the English window and Qt's English texts.
    void desktopLanguageIsFollowed_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("found");
        QTest::newRow("German") << "de_DE" << "de";
        QTest::newRow("Swiss German") << "de_CH" << "de";
        QTest::newRow("Japanese") << "ja_JP" << "ja";
        QTest::newRow("Chinese of Taiwan") << "zh_TW" << "zh_TW";
        QTest::newRow("Chinese of Hong Kong") << "zh_HK" << "zh_TW";
        QTest::newRow("Chinese of China") << "zh_CN" << "zh_CN";
        QTest::newRow("Norwegian") << "no_NO" << "nb";
        QTest::newRow("Norwegian Bokmål") << "nb_NO" << "nb";
        QTest::newRow("Brazilian Portuguese") << "pt_BR" << "pt";
        QTest::newRow("American English") << "en_US" << "en";
        QTest::newRow("no translation") << "pl_PL" << "en";
    }
    void desktopLanguageIsFollowed() {
        QFETCH(QString, locale);
        QFETCH(QString, found);
        QCOMPARE(installTranslations(QLocale(locale)), found);
        if (found == "en") {
            QCOMPARE(QCoreApplication::translate("mainWindow", "&File"), QString("&File"));
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
        }
    }

    void languageMenuKeepsTheChoice() {
        setChosenLanguage({});
        mainWindow window;
        QAction *system = window.findChild<QAction *>("action_language_system");
        QAction *japanese = window.findChild<QAction *>("action_language_ja");
        QVERIFY(system && japanese);
        QVERIFY(system->isChecked());
        QCOMPARE(japanese->text(), QString("日本語"));
        QCOMPARE(window.findChildren<QAction *>(QRegularExpression("^action_language_")).size(), 17);

        japanese->trigger();
        QCOMPARE(chosenLanguage(), QString("ja"));
        QCOMPARE(interfaceLocale(chosenLanguage()).language(), QLocale::Japanese);
        {
            mainWindow next;
            QVERIFY(next.findChild<QAction *>("action_language_ja")->isChecked());
        }
        system->trigger();
        QVERIFY(!QSettings().contains("language"));
        QCOMPARE(interfaceLocale(chosenLanguage()), QLocale::system());
    }
};

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
