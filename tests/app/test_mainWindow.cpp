#include "app/mainWindow.h"
#include "editor/RenderView.h"
#include "panels/aboutBox.h"
#include "preview/xmb.h"
#include "tests/panels/windowSupport.h"
#include "theme/iterators.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestMainWindow : public QObject {
    Q_OBJECT

    QAction *action(mainWindow &window, const QString &command) {
        return window.findChild<QAction *>("action_" + command);
    }

private slots:
    void initTestCase() {
        Q_INIT_RESOURCE(app);
        QStandardPaths::setTestModeEnabled(true);
    }
    void cleanup() {
        clearIterators();
        theme.clear();
    }

    void windowHoldsThePreviewAndItsControls() {
        mainWindow window;
        QCOMPARE(window.windowTitle(), QString("P3T Theme Studio"));
        QVERIFY(!window.windowIcon().isNull());
        RenderView *view = window.renderView();
        QVERIFY(view);
        QCOMPARE(view->size(), QSize(480, 270));
        QCOMPARE(view->definition_text, window.findChild<QLabel *>("definition_text"));
        QCOMPARE(view->progress_indicator, window.findChild<QProgressBar *>("progress_indicator"));
        QCOMPARE(view->localization_box, window.findChild<QComboBox *>("localization_box"));
        QVERIFY(view->definition_text && view->progress_indicator && view->localization_box);

        QVERIFY(view->progress_indicator->isHidden());
        QCOMPARE(view->progress_indicator->maximum(), 0);  // busy, not a percentage
        QCOMPARE(view->localization_box->count(), 16);
        for (int i = 0; i < 16; ++i)
            QVERIFY(view->localization_box->itemText(i).contains("(" + QString::fromStdString(locales[i]) + ")"));
        QCOMPARE(view->localization_box->currentIndex(), 0);
    }

    // Every command has its menu entry; those of later work are there but disabled.
    void menuHoldsEveryCommand_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("New") << "newFile" << true << "Ctrl+N";
        QTest::newRow("Open") << "openFile" << true << "Ctrl+O";
        QTest::newRow("Save") << "saveFile" << true << "Ctrl+S";
        QTest::newRow("Export") << "ripTheme" << true << "Ctrl+E";
        QTest::newRow("Quit") << "quit" << true << "Ctrl+Q";
        QTest::newRow("Theme Information") << "editInfo" << true << "";
        QTest::newRow("Sounds") << "editSound" << true << "";
        QTest::newRow("Add background") << "addBGImage" << true << "";
        QTest::newRow("Remove background") << "removeBGImage" << true << "";
        QTest::newRow("Next background") << "nextBGImage" << true << "Ctrl+Right";
        QTest::newRow("Previous background") << "previousBGImage" << true << "Ctrl+Left";
        QTest::newRow("Help") << "showHelptBox" << true << "F1";
        QTest::newRow("About") << "showAboutBox" << true << "";
    }

    void menuHoldsEveryCommand() {
        QFETCH(QString, command);
        QFETCH(bool, enabled);
        QFETCH(QString, shortcut);
        mainWindow window;
        QAction *entry = action(window, command);
        QVERIFY(entry);
        QCOMPARE(entry->isEnabled(), enabled);
        QCOMPARE(entry->shortcut(), QKeySequence(shortcut));
        QVERIFY(!entry->text().isEmpty());
        bool in_menu = false;
        for (QMenu *menu : window.menuBar()->findChildren<QMenu *>())
            in_menu = in_menu || menu->actions().contains(entry);
        QVERIFY(in_menu);
    }

    void helpAndAboutRunTheirPanels() {
        scriptedPlatform dialogs;
        QStringList texts;
        const auto read = [&texts](QDialog *panel) { texts << static_cast<aboutBox *>(panel)->content(); };
        dialogs.panels.push_back(read);
        dialogs.panels.push_back(read);
        mainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F1);
        action(window, "showAboutBox")->trigger();
        QCOMPARE(dialogs.modal_runs, (QStringList{"help_box", "about_box"}));
        QCOMPARE(dialogs.stuck, 0);
        QCOMPARE(texts.size(), 2);
        QVERIFY(texts[0].contains("Right-click"));
        QVERIFY(texts[1].contains("P3T"));
        QVERIFY(!window.renderView()->help_box->isVisible());
    }

    void soundsAndExportRunTheirCommands() {
        scriptedPlatform dialogs;
        mainWindow window;
        action(window, "editSound")->trigger();
        action(window, "ripTheme")->trigger();  // the folder chooser is cancelled
        QCOMPARE(dialogs.modal_runs, QStringList{"sound_window"});
        QCOMPARE(dialogs.asked, QStringList{"openFolder"});
        QVERIFY(window.renderView()->progress_indicator->isHidden());
    }

    // The title names the file the theme came from or went to, once it has one.
    void titleShowsTheFileName() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        mainWindow window;
        scriptedPlatform dialogs;
        dialogs.answers.push_back({folder.path() + "/first"});
        action(window, "saveFile")->trigger();
        QVERIFY(dialogs.errors.isEmpty());
        QCOMPARE(window.windowTitle(), QString("first.p3t — P3T Theme Studio"));

        dialogs.answers.push_back({folder.path() + "/first.p3t"});
        action(window, "openFile")->trigger();
        QCOMPARE(window.windowTitle(), QString("first.p3t — P3T Theme Studio"));
        QVERIFY(QFile::copy(folder.path() + "/first.p3t", folder.path() + "/second.p3t"));
        dialogs.answers.push_back({folder.path() + "/second.p3t"});
        action(window, "openFile")->trigger();
        QCOMPARE(window.windowTitle(), QString("second.p3t — P3T Theme Studio"));

        action(window, "newFile")->trigger();
        QCOMPARE(window.windowTitle(), QString("P3T Theme Studio"));
        QVERIFY(dialogs.errors.isEmpty());
        QCOMPARE(dialogs.modal_runs, (QStringList{"info_window", "info_window", "info_window"}));
        QCOMPARE(dialogs.stuck, 0);
    }

    // The window's locale box chooses the record that the information panel edits.
    void localeBoxChoosesTheRecord() {
        mainWindow window;
        scriptedPlatform dialogs;
        action(window, "newFile")->trigger();
        QComboBox *box = window.renderView()->localization_box;
        box->setCurrentIndex(2);
        emit box->activated(2);
        QVERIFY(!theme.findLocalizedInfo("fr"));  // until a text is typed for it
        dialogs.panels.push_back([](QDialog *panel) {
            QCOMPARE(panel->findChild<QComboBox *>("locale_box")->currentIndex(), 2);
            QTest::keyClicks(panel->findChild<QLineEdit *>("theme_name"), "Nom");
        });
        action(window, "editInfo")->trigger();
        QCOMPARE(dialogs.modal_runs, (QStringList{"info_window", "info_window"}));
        QVERIFY(theme.findLocalizedInfo("fr"));
        QCOMPARE(global_iterators.localized_info_iterator, theme.findLocalizedInfo("fr"));
        QCOMPARE((*theme.findLocalizedInfo("fr"))->name, std::string("Nom"));
    }

    void quitClosesTheWindow() {
        mainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        action(window, "quit")->trigger();
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainWindow.moc"
