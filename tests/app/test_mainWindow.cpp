// SPDX-License-Identifier: MIT
#include "app/mainWindow.h"
#include "app/startup.h"
#include "editor/RenderView.h"
#include "editor/editHistory.h"
#include "editor/recentFiles.h"
#include "editor/session.h"
#include "editor/themeEditor.h"
#include "panels/aboutBox.h"
#include "preview/xmb.h"
#include "tests/panels/windowSupport.h"
#include "tests/support/support.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUrl>
#include <QWheelEvent>
#include <QtTest>

// Drives a real mainWindow through its named actions, widgets and events, and checks the window,
// the files on disk and the global theme. A scriptedPlatform stands in for the dialogs: a test
// queues file answers, button choices and panel callbacks before the command that uses them, then
// compares the recorded runs and questions. Since theme and the settings outlive a window, cleanup
// resets them between tests.
class TestMainWindow : public QObject {
    Q_OBJECT

    QAction *action(mainWindow &window, const QString &command) {
        // The object name is "action_" plus the command, so "undo" finds action_undo. An unknown
        // name gives null, and many tests trigger the result without checking it.
        return window.findChild<QAction *>("action_" + command);
    }

    // A sound file to load: its bytes are stored as they are.
    static QString writeVAG(const QString &folder) {
        QFile file(folder + "/sound.vag");
        // An empty string reports failure to the caller. On success the file is closed, and so
        // flushed, when the local QFile goes out of scope, before the path is used.
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(100, 'v')) != 100)
            return {};
        return file.fileName();
    }

private slots:
    void initTestCase() {
        // Resources linked in from a static library are registered only when something refers to
        // them, which this macro does.
        Q_INIT_RESOURCE(app);
        usePrivateSettings();
    }
    void cleanup() {
        // The global iterators point into the theme's containers, so they are reset before clear()
        // destroys the elements under them.
        clearIterators();
        theme.clear();
        // Each window starts as the first one does.
        QSettings().remove("window");
    }

    void windowHoldsThePreviewAndItsControls() {
        mainWindow window;
        // windowTitle() returns the raw text with its [*] placeholder. Qt replaces that on screen
        // with the modified mark, so the comparisons here expect it whether or not the window is
        // modified.
        QCOMPARE(window.windowTitle(), QString("Untitled[*] — P3T Theme Studio"));
        QVERIFY(!window.isWindowModified());
        QVERIFY(!window.windowIcon().isNull());
        RenderView *view = window.renderView();
        QVERIFY(view);
        // The preview's size follows its zoom, so the factor is fixed before 480x270 is checked.
        window.setZoom(1);
        QCOMPARE(view->size(), QSize(480, 270));
        const auto *progress = window.findChild<QProgressBar *>("progress_indicator");
        const auto *localization = window.findChild<QComboBox *>("localization_box");
        QVERIFY(window.findChild<QLabel *>("definition_text") && progress && localization);

        // The window is not shown in this test, so isVisible() would be false for every child.
        // isHidden() tells whether the bar itself was hidden.
        QVERIFY(progress->isHidden());
        QCOMPARE(progress->maximum(), 0);  // busy, not a percentage
        // The count is checked before the loop, which reads the same 16 entries of locales; the
        // box must keep the order of that array.
        QCOMPARE(localization->count(), 16);
        for (int i = 0; i < 16; ++i)
            QVERIFY(localization->itemText(i).contains("(" + QString::fromStdString(locales[i]) + ")"));
        QCOMPARE(localization->currentIndex(), 0);
    }

    // Every command has its menu entry; those of later work are there but disabled.
    void menuHoldsEveryCommand_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("New") << "newFile" << true << "Ctrl+N";
        QTest::newRow("Open") << "openFile" << true << "Ctrl+O";
        QTest::newRow("Save") << "saveFile" << true << "Ctrl+S";
        QTest::newRow("Save As") << "saveFileAs" << true << "Ctrl+Shift+S";
        // A new window has no history, so undo and redo start disabled. Their keys come from the
        // platform's standard bindings, and writing them out here would fail on desktops that use
        // others.
        QTest::newRow("Undo") << "undo" << false << QKeySequence(QKeySequence::Undo).toString();
        QTest::newRow("Redo") << "redo" << false << QKeySequence(QKeySequence::Redo).toString();
        QTest::newRow("Zoom in") << "zoomIn" << true << "Ctrl++";
        QTest::newRow("Zoom out") << "zoomOut" << true << "Ctrl+-";
        QTest::newRow("Fit") << "zoomFit" << true << "Ctrl+0";
        QTest::newRow("1x") << "zoom1" << true << "Ctrl+1";
        QTest::newRow("2x") << "zoom2" << true << "Ctrl+2";
        QTest::newRow("3x") << "zoom3" << true << "Ctrl+3";
        QTest::newRow("Export") << "ripTheme" << true << "Ctrl+E";
        QTest::newRow("Close") << "closeFile" << true << "Ctrl+W";
        QTest::newRow("Quit") << "quit" << true << "Ctrl+Q";
        QTest::newRow("Copy") << "copySlot" << true << QKeySequence(QKeySequence::Copy).toString();
        QTest::newRow("Paste") << "pasteSlot" << true << QKeySequence(QKeySequence::Paste).toString();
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
        // An empty string makes an empty key sequence, so rows with "" check that the command has
        // no shortcut.
        QCOMPARE(entry->shortcut(), QKeySequence(shortcut));
        QVERIFY(!entry->text().isEmpty());
        bool in_menu = false;
        // findChildren searches recursively, so an entry in a submenu counts as well.
        for (QMenu *menu : window.menuBar()->findChildren<QMenu *>())
            in_menu = in_menu || menu->actions().contains(entry);
        QVERIFY(in_menu);
    }

    void helpAndAboutRunTheirPanels() {
        scriptedPlatform dialogs;
        QStringList texts;
        // The callback reads the text while the panel is open. It is queued twice, once for the
        // help and once for the about panel, and both must be aboutBox objects for the static_cast
        // to be valid.
        const auto read = [&texts](QDialog *panel) { texts << static_cast<aboutBox *>(panel)->content(); };
        dialogs.panels.push_back(read);
        dialogs.panels.push_back(read);
        mainWindow window;
        window.show();
        // Qt matches shortcuts against the active window, so F1 would have no effect before
        // activation. The about panel is opened through its action and needs no focus.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F1);
        action(window, "showAboutBox")->trigger();
        QCOMPARE(dialogs.modal_runs, (QStringList{"help_box", "about_box"}));
        QCOMPARE(dialogs.stuck, 0);
        QCOMPARE(texts.size(), 2);
        QVERIFY(texts[0].contains("Right-click"));
        QVERIFY(texts[1].contains("P3T"));
        QVERIFY2(texts[1].contains("Version " + programVersion()), qPrintable(texts[1]));
        // The preview must have a child named help_box, since the result is used unchecked, and it
        // must not be visible once the modal run has ended.
        QVERIFY(!window.renderView()->findChild<QWidget *>("help_box")->isVisible());
    }

    void soundsAndExportRunTheirCommands() {
        scriptedPlatform dialogs;
        mainWindow window;
        action(window, "editSound")->trigger();
        // No answer is queued for the folder chooser, which counts as cancelling it. The export
        // must then leave the progress bar hidden.
        action(window, "ripTheme")->trigger();  // the folder chooser is cancelled
        QCOMPARE(dialogs.modal_runs, QStringList{"sound_window"});
        QCOMPARE(dialogs.asked, QStringList{"openFolder"});
        QCOMPARE(dialogs.dialog_titles, QStringList{"Choose Export Folder"});
        QVERIFY(window.findChild<QProgressBar *>("progress_indicator")->isHidden());
    }

    // The title names the file the theme came from or went to, once it has one, and
    // carries the modified mark while the history is not at its saved state.
    void titleShowsTheFileName() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        mainWindow window;
        scriptedPlatform dialogs;
        // The answer has no extension; the title checked below shows that saving added .p3t.
        dialogs.answers.push_back({folder.path() + "/first"});
        action(window, "saveFile")->trigger();  // no file yet: Save asks like Save As
        QVERIFY(dialogs.errors.isEmpty());
        QCOMPARE(dialogs.dialog_titles, QStringList{"Save Theme As"});
        QCOMPARE(window.windowTitle(), QString("first.p3t[*] — P3T Theme Studio"));

        dialogs.answers.push_back({folder.path() + "/first.p3t"});
        action(window, "openFile")->trigger();
        QCOMPARE(window.windowTitle(), QString("first.p3t[*] — P3T Theme Studio"));
        // A copy under another name holds the same theme, so the title can change only because of
        // the path.
        QVERIFY(QFile::copy(folder.path() + "/first.p3t", folder.path() + "/second.p3t"));
        dialogs.answers.push_back({folder.path() + "/second.p3t"});
        action(window, "openFile")->trigger();
        QCOMPARE(window.windowTitle(), QString("second.p3t[*] — P3T Theme Studio"));
        QVERIFY(!window.isWindowModified());

        // An edit sets the mark, its undo takes it away again.
        QAction *undo = action(window, "undo");
        QVERIFY(!undo->isEnabled());
        // The empty list produces the "Please select 2 JPG files to load" error checked at the
        // end, and must not add a step to the history.
        window.editor()->addBGImageFiles({});  // a message, no change
        QVERIFY(!window.isWindowModified());
        dialogs.answers.push_back({writeVAG(folder.path())});
        window.editor()->loadSoundEffect(3);
        QVERIFY(window.isWindowModified());
        QVERIFY(undo->isEnabled());
        undo->trigger();
        QVERIFY(!window.isWindowModified());
        // Redo leaves the saved state again, so the save that follows has a mark to clear.
        action(window, "redo")->trigger();
        QVERIFY(window.isWindowModified());
        action(window, "saveFile")->trigger();  // to the file it came from, without a dialog
        QVERIFY(!window.isWindowModified());
        // Four dialogs for two saves, two opens and one sound: "saveFile p3t" appears once, which
        // proves that the second save did not ask.
        QCOMPARE(dialogs.asked, (QStringList{"saveFile p3t", "openFile p3t", "openFile p3t", "openFile sound"}));
        QCOMPARE(dialogs.dialog_titles, (QStringList{"Save Theme As", "Open Theme", "Open Theme", "Choose Sound"}));

        action(window, "newFile")->trigger();
        QCOMPARE(window.windowTitle(), QString("Untitled[*] — P3T Theme Studio"));
        QCOMPARE(dialogs.errors, QStringList{"Please select 2 JPG files to load"});
        // The two opens and the final newFile each run info_window; errorWindow between them comes
        // from the empty background list. Saving runs no panel.
        QCOMPARE(dialogs.modal_runs, (QStringList{"info_window", "info_window", "errorWindow", "info_window"}));
        QCOMPARE(dialogs.stuck, 0);
    }

    // Ctrl+Y redoes beside the desktop's own key, whatever the desktop binds to Redo.
    void ctrlYRedoes() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        scriptedPlatform dialogs;
        mainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // shortcuts() is searched because shortcut() returns just the first key, and Ctrl+Y may
        // stand behind the desktop's own binding.
        QVERIFY(action(window, "redo")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
        dialogs.answers.push_back({writeVAG(folder.path())});
        window.editor()->loadSoundEffect(3);
        // Undoing the one edit leaves exactly one step to redo. The key press must bring back the
        // modified mark and use up that step.
        action(window, "undo")->trigger();
        QVERIFY(!window.isWindowModified());
        QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(window.isWindowModified());
        QVERIFY(!window.editor()->history()->canRedo());
    }

    // Quit and closing the window ask first when there are unsaved changes.
    void quitAsksAboutUnsavedChanges_data() {
        QTest::addColumn<int>("choice");  // 0 Save, 1 Discard, 2 Cancel
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("save") << 0 << true << true;
        QTest::newRow("discard") << 1 << true << false;
        QTest::newRow("cancel") << 2 << false << false;
    }

    void quitAsksAboutUnsavedChanges() {
        QFETCH(int, choice);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        mainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        scriptedPlatform dialogs;
        // Answers are taken in order: the sound file serves loadSoundEffect, and the quit.p3t path
        // queued later is used only in the row that saves.
        dialogs.answers.push_back({writeVAG(folder.path())});
        window.editor()->loadSoundEffect(0);
        dialogs.choices.push_back(choice);
        dialogs.answers.push_back({folder.path() + "/quit.p3t"});
        action(window, "quit")->trigger();
        QCOMPARE(dialogs.questions, QStringList{"The new theme has changes that are not saved. Save them?"});
        QCOMPARE(window.isVisible(), !closed);
        QCOMPARE(QFile::exists(folder.path() + "/quit.p3t"), saved);

        // Without changes there is nothing to ask.
        if (!closed) {
            // After Cancel the window is still open with its change. Undo returns the history to
            // its saved state, so the second quit must close the window with the question count
            // still at 1.
            action(window, "undo")->trigger();
            action(window, "quit")->trigger();
            QCOMPARE(dialogs.questions.size(), 1);
            QVERIFY(!window.isVisible());
        }
    }

    // The locale box changes the locale only when one is chosen from its list: keys and
    // the wheel that would step through it are ignored.
    void localeBoxIgnoresStrayInput() {
        mainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QComboBox *box = window.findChild<QComboBox *>("localization_box");
        box->setFocus();
        // Down, End and Page Down would normally move the selection of a closed combo box, and a
        // letter would jump to an entry that starts with it.
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_F, Qt::Key_PageDown})
            QTest::keyClick(box, key);
        // An angle delta of -120 is one wheel notch towards the user, which would normally select
        // the next entry. sendEvent delivers it at once, so no waiting is needed before the
        // checks.
        QWheelEvent wheel(QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(box, &wheel);
        QCOMPARE(box->currentIndex(), 0);
        // Ignored input must not create a localized record either, not just leave the index alone.
        QCOMPARE(theme.infotable.localized_infos.size(), std::size_t(0));
    }

    void zoomScalesThePreviewByWholeFactors() {
        mainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        RenderView *view = window.renderView();
        action(window, "zoom3")->trigger();
        // The preview is 480x270 at 1x, so 3x gives 1440x810 and, after one step out, 2x gives
        // 960x540.
        QCOMPARE(view->size(), QSize(1440, 810));
        QCOMPARE(view->zoom(), 3);
        action(window, "zoomOut")->trigger();
        QCOMPARE(view->size(), QSize(960, 540));
        action(window, "zoomOut")->trigger();
        action(window, "zoomOut")->trigger();  // no smaller than 1x
        QCOMPARE(view->zoom(), 1);
        // The checked menu entry must follow the zoom even when zoomOut changed it and not zoom1
        // itself.
        QVERIFY(action(window, "zoom1")->isChecked());
        action(window, "zoomIn")->trigger();
        QCOMPARE(view->zoom(), 2);

        // Fit takes the largest whole factor that the window has room for.
        action(window, "zoomFit")->trigger();
        // 2x needs 960x540 and 3x needs 1440x810, so a width of 1100 allows 2 and 1600 allows 3,
        // while 700 leaves 1. The resize may take effect only after events are handled, hence the
        // QTRY checks.
        window.resize(1100, 800);
        QTRY_COMPARE(view->zoom(), 2);
        window.resize(1600, 1000);
        QTRY_COMPARE(view->zoom(), 3);
        window.resize(700, 500);
        QTRY_COMPARE(view->zoom(), 1);
        QCOMPARE(window.findChild<QLabel *>("zoom_label")->text(), QString("1x (fit)"));
    }

    // The status bar tells what a slot is and what a right-click does there; an empty
    // theme gets a hint of where to start.
    void statusBarDescribesTheSlotUnderThePointer() {
        mainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStatusBar *status = window.statusBar();
        QVERIFY(
            status->currentMessage().startsWith("Open a theme (Ctrl+O), fill it from a folder of files named after "
                                                "the slots (Ctrl+I"));
        RenderView *view = window.renderView();
        // The pointer positions below are worked out for 2x, so the zoom must be fixed first.
        action(window, "zoom2")->trigger();
        theme.icontable.icons.push_back({makeGIM(128, 64, Qt::red), "icon_setting", 0});
        // Taken after push_back, so that it refers to the stored icon and not to an end position
        // from before the insertion.
        global_iterators.icon_setting_iterator = theme.icontable.icons.begin();
        // Category 1 (icon_setting) is selected, at menu point (208, 137).
        QTest::mouseMove(view, QPoint(240 * 2, (270 - 170) * 2));
        QCOMPARE(status->currentMessage(),
                 QString("icon_setting (128x64): right-click to change the icon, or drop a picture on it"));
        QTest::mouseMove(view, QPoint(240 * 2, (270 - 100) * 2));  // its first item, without icon
        QCOMPARE(status->currentMessage(),
                 QString("icon_update (no icon): right-click to add an icon, or drop a picture on it"));
        QTest::mouseMove(view, QPoint(10, 10));
        QVERIFY(status->currentMessage().isEmpty());  // the theme is not empty any more
    }

    // A theme file dropped anywhere on the window opens; other files are not taken there.
    void themeFileDroppedOnTheWindowOpens() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.path() + "/dropped.p3t";
        p3tTheme empty;
        QCOMPARE(p3tBuild(file.toStdString(), empty), 0);
        mainWindow window;
        scriptedPlatform dialogs;
        // Drag and drop events keep a pointer to the mime data and do not copy it, so it must
        // outlive them. Changing its URLs between events also changes what the next one offers.
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(folder.path() + "/notes.txt")});
        QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &refused);
        QVERIFY(!refused.isAccepted());
        mime.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &drop);
        // Polls because the file may be opened after the drop handler has returned.
        QTRY_COMPARE(window.editor()->documentPath(), file);
        QCOMPARE(dialogs.modal_runs, QStringList{"info_window"});
    }

    // Open Recent lists the last files, most recent first; one that is gone is greyed
    // out and can be removed.
    void openRecentListsTheLastFiles() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The list is kept in the settings, which other tests in this program also fill by opening
        // and saving, so it is emptied before and after.
        recentFiles::clear();
        p3tTheme empty;
        const QString a = folder.path() + "/a.p3t", b = folder.path() + "/b.p3t";
        QCOMPARE(p3tBuild(a.toStdString(), empty), 0);
        QCOMPARE(p3tBuild(b.toStdString(), empty), 0);
        mainWindow window;
        scriptedPlatform dialogs;
        dialogs.answers.push_back({a});
        action(window, "openFile")->trigger();
        dialogs.answers.push_back({b});
        action(window, "openFile")->trigger();
        QVERIFY(QFile::remove(b));

        QMenu *recent = window.findChild<QMenu *>("menu_recent");
        QVERIFY(recent);
        // The menu brings its entries up to date when it is about to show. Emitting the signal
        // does this without opening a popup, and here it also notices that b.p3t is gone.
        emit recent->aboutToShow();
        QList<QAction *> entries = recent->actions();
        // At least two, since the menu may hold other entries after the files.
        QVERIFY(entries.size() >= 2);
        QVERIFY(entries[0]->text().contains("b.p3t"));
        QVERIFY(!entries[0]->isEnabled());
        QVERIFY(entries[1]->text().contains("a.p3t"));
        QVERIFY(entries[1]->isEnabled());
        entries[1]->trigger();
        QCOMPARE(window.editor()->documentPath(), QFileInfo(a).absoluteFilePath());
        // Opening a.p3t again moves it to the front and does not add a second entry. The missing
        // b.p3t stays listed until it is pruned.
        QCOMPARE(recentFiles::list(), (QStringList{QFileInfo(a).absoluteFilePath(), QFileInfo(b).absoluteFilePath()}));

        emit recent->aboutToShow();
        QAction *prune = window.findChild<QAction *>("action_removeMissingRecent");
        QVERIFY(prune && prune->isEnabled());
        prune->trigger();
        QCOMPARE(recentFiles::list(), QStringList{QFileInfo(a).absoluteFilePath()});
        recentFiles::clear();
    }

    // The window's locale box chooses the record that the information panel edits.
    void localeBoxChoosesTheRecord() {
        mainWindow window;
        scriptedPlatform dialogs;
        action(window, "newFile")->trigger();
        QComboBox *box = window.findChild<QComboBox *>("localization_box");
        box->setCurrentIndex(2);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the test emits it as if index 2 had been picked.
        emit box->activated(2);
        QVERIFY(!theme.findLocalizedInfo("fr"));  // until a text is typed for it
        // Runs while the information panel is open, and the typed name is what creates the "fr"
        // record. A failing QCOMPARE here leaves only the callback, but still marks the test as
        // failed.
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
        // With nothing changed, quit has no question to ask, so no scripted answers are prepared.
        action(window, "quit")->trigger();
        QVERIFY(!window.isVisible());
    }

    // Size, place, the slot board and the zoom come back at the next start.
    void windowRemembersItself() {
        QRect placed;
        {
            // The inner scope destroys this window before the next is built, so the second can
            // learn the state only from what was stored.
            mainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // The board and the 2x preview both affect the minimum size, so they are set before
            // minimumSizeHint() is read. A smaller rectangle would be enlarged and would not match
            // later.
            action(window, "showSlots")->trigger();
            window.setZoom(2);
            // A little larger than the least that the preview and the board need.
            placed = QRect(QPoint(30, 20), window.minimumSizeHint() + QSize(16, 12));
            window.setGeometry(placed);
            // The window system may apply the geometry late; closing before it has settled could
            // store another one.
            QTRY_COMPARE(window.geometry(), placed);
            QVERIFY(window.close());
        }
        mainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.geometry(), placed);
        QVERIFY(window.findChild<QDockWidget *>("slots_dock")->isVisible());
        QVERIFY(action(window, "showSlots")->isChecked());
        QVERIFY(action(window, "zoom2")->isChecked());
        QCOMPARE(window.renderView()->zoom(), 2);
    }

    // A theme file rewritten by another program: the bar says so; Reload shows what the
    // file holds now, and after Keep Mine a Save asks first.
    void barTellsOfChangesOnDisk() {
        QTemporaryDir folder;
        const QString file = folder.filePath("theme.p3t");
        QVERIFY(writeFixtureTheme(file.toStdString()));
        mainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        scriptedPlatform dialogs;
        // Opens by path, so no file answer has to be queued.
        QVERIFY(window.editor()->openPath(file));
        auto *bar = window.findChild<QWidget *>("disk_bar");
        QVERIFY(bar && bar->isHidden());

        p3tTheme other;
        other.infotable.info.name = "Rewritten";
        QCOMPARE(p3tBuild(file.toStdString(), other), 0);
        // The change is noticed through the event loop some time after the write, so the check
        // polls until the bar appears.
        QTRY_VERIFY(bar->isVisible());
        QVERIFY(window.findChild<QLabel *>("disk_text")->text().contains("was changed by another program"));
        QTest::mouseClick(window.findChild<QPushButton *>("reload_button"), Qt::LeftButton);
        QVERIFY(bar->isHidden());
        QCOMPARE(theme.infotable.info.name, std::string("Rewritten"));
        // Reload replaces the whole theme and not just the name: the rewritten file has no icons,
        // so none may remain.
        QVERIFY(theme.icontable.icons.empty());

        // A second rewrite shows that the file is still watched after a reload.
        other.infotable.info.name = "Again";
        QCOMPARE(p3tBuild(file.toStdString(), other), 0);
        QTRY_VERIFY(bar->isVisible());
        QTest::mouseClick(window.findChild<QPushButton *>("keep_button"), Qt::LeftButton);
        QVERIFY(bar->isHidden());
        dialogs.answers.push_back({writeVAG(folder.path())});
        window.editor()->loadSoundEffect(0);
        QVERIFY(window.isWindowModified());
        // The number is the position of a button within its own question: 1 is Cancel here, but
        // Discard in the question asked on quitting.
        dialogs.choices.push_back(1);  // Cancel
        action(window, "saveFile")->trigger();
        QCOMPARE(dialogs.questions.size(), 1);
        p3tTheme stored;
        QCOMPARE(p3tRip(file.toStdString(), stored), 0);
        // The open theme is still named "Rewritten", so finding "Again" in the file proves that
        // the cancelled save wrote nothing.
        QCOMPARE(stored.infotable.info.name, std::string("Again"));
    }
};

// Supplies main() with the QApplication that widgets need. The .moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "test_mainWindow.moc"
