// SPDX-License-Identifier: MIT
#include "app/mainWindow.h"

#include "ui_mainWindow.h"

#include "app/language.h"
#include "editor/RenderView.h"
#include "editor/busyState.h"
#include "editor/editHistory.h"
#include "editor/recentFiles.h"
#include "editor/session.h"
#include "editor/slotBoard.h"
#include "editor/themeEditor.h"
#include "preview/render.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>

#include <algorithm>

namespace {
const QString program = QStringLiteral("P3T Theme Studio");
// restoreWindowState reads these three keys and saveWindowState writes them. After a respelling,
// the value stored under the old name is no longer found and the defaults apply.
const QString geometry_key = QStringLiteral("window/geometry");
const QString state_key = QStringLiteral("window/state");
const QString zoom_key = QStringLiteral("window/zoom");
// The highest fixed factor. setZoom indexes its array of four actions with a mode clamped to this,
// so raising it needs one more action there and one more entry in the constructor's zoom list.
constexpr int largest_step = 3;
// How long a passing word stays in the status bar, in milliseconds.
constexpr int status_message_time = 8000;

// The size is tested first, so first() is never called on an empty list. Two themes dropped
// together are refused.
bool isThemeFile(const QStringList &paths) { return paths.size() == 1 && isThemeFileName(paths.first()); }

// A dropped folder is imported, as Import Folder would.
bool isFolder(const QStringList &paths) { return paths.size() == 1 && QFileInfo(paths.first()).isDir(); }

// Keys that only open the locale box's list; every other key would change the locale
// without the user choosing one.
bool opensList(const QKeyEvent *key) {
    // Tab, Backtab and Escape pass as well, so that the keyboard can leave the box. Up and Down
    // pass only with Alt, because on their own they would step to the next locale.
    switch (key->key()) {
    case Qt::Key_Space:
    case Qt::Key_F4:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        return key->modifiers().testFlag(Qt::AltModifier);
    default:
        return false;
    }
}
}  // namespace

// The order matters. The editor must exist before connectActions, connectControls, the slot board
// and the disk bar, which all use editor_; the zoom label and the dock must exist before
// restoreWindowState.
mainWindow::mainWindow(QWidget *parent) : QMainWindow(parent), ui(new Ui::mainWindow) {
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/app/icon.png")));
    setAcceptDrops(true);
    RenderView *view = ui->render_view;
    // An entry's index in this list is what localizationChanged receives and what localeShown
    // sets, so the order of localeNames() has to be kept.
    ui->localization_box->addItems(themeEditor::localeNames());
    editor_ = new themeEditor(view);
    connectActions();
    connectControls();

    // The menu is built anew at each opening, so files deleted or moved since the last time show
    // up as missing.
    connect(ui->menu_recent, &QMenu::aboutToShow, this, &mainWindow::fillRecentMenu);
    fillLanguageMenu();

    // An action group is exclusive by default: when setZoom checks one entry, the one before loses
    // its mark.
    auto *zooms = new QActionGroup(this);
    const std::pair<QAction *, int> zoom_entries[] = {
        {ui->action_zoomFit, zoom_fit}, {ui->action_zoom1, 1}, {ui->action_zoom2, 2}, {ui->action_zoom3, 3}};
    for (const auto &[action, mode] : zoom_entries) {
        zooms->addAction(action);
        // The handler hangs on triggered, which setChecked does not emit, so setZoom can check the
        // entry without being called again. The copy "mode = mode" is there because a structured
        // binding cannot be captured directly before C++20.
        connect(action, &QAction::triggered, this, [this, mode = mode] { setZoom(mode); });
    }
    // Ctrl+= is added for keyboards on which the plus sign needs Shift.
    ui->action_zoomIn->setShortcuts({QKeySequence(QKeySequence::ZoomIn), QKeySequence(QStringLiteral("Ctrl+="))});
    ui->action_zoomOut->setShortcuts(QKeySequence::ZoomOut);
    connect(ui->action_zoomIn, &QAction::triggered, this, [this] { zoomBy(1); });
    connect(ui->action_zoomOut, &QAction::triggered, this, [this] { zoomBy(-1); });
    // In fit mode the factor depends on the room in the scroll area, and it is the viewport that
    // gets the resize events; eventFilter picks them up.
    ui->preview_area->viewport()->installEventFilter(this);
    ui->preview_area->setBackgroundRole(QPalette::Dark);
    ui->localization_box->installEventFilter(this);

    // A permanent widget stays visible while showMessage puts hints and messages beside it. It
    // must be made before the first setZoom, which writes into it.
    zoom_label_ = new QLabel(this);
    zoom_label_->setObjectName(QStringLiteral("zoom_label"));
    ui->status_bar->addPermanentWidget(zoom_label_);
    // A hover text has no time limit and stays until something replaces it. An empty one means the
    // pointer has left, and showHint then puts the hint back or clears the bar.
    connect(editor_, &themeEditor::hoverTextChanged, this, [this](const QString &text) {
        if (text.isEmpty())
            showHint();
        else
            ui->status_bar->showMessage(text);
    });

    // The slot board stands beside the preview, shown from View > Slots.
    auto *slots_dock = new QDockWidget(tr("Slots"), this);
    // saveState and restoreState recognise a dock by its object name, and the destructor looks it
    // up by the same name. A new name loses the stored place and breaks that lookup.
    slots_dock->setObjectName(QStringLiteral("slots_dock"));
    slots_dock->setWidget(new slotBoard(editor_, slots_dock));
    addDockWidget(Qt::RightDockWidgetArea, slots_dock);
    // Hidden by default; restoreState may show it again further down.
    slots_dock->hide();
    // The menu entry and the dock drive each other, so closing the dock by its own button also
    // unchecks the entry. The circle ends because toggled is emitted only when the checked state
    // really changes.
    connect(ui->action_showSlots, &QAction::toggled, slots_dock, &QDockWidget::setVisible);
    connect(slots_dock, &QDockWidget::visibilityChanged, this,
            [this, slots_dock] { ui->action_showSlots->setChecked(slots_dock->isVisible()); });
    connect(ui->action_slotNames, &QAction::toggled, view, &RenderView::setSlotNames);
    connect(editor_, &themeEditor::statusMessage, this,
            [this](const QString &text) { ui->status_bar->showMessage(text, status_message_time); });

    createDiskBar();
    showTitle();
    // Room for the preview at twice its size, unless the last run left another.
    resize(2 * preview_width + 48, 2 * preview_height + 120);
    // This comes after resize, so that a stored geometry wins over the default size, and after the
    // dock and the zoom label, which it changes.
    restoreWindowState();
    showHint();
}

// The bar starts hidden, and the editor's signals alone show and hide it. The buttons only pass
// the choice to the editor; the bar goes when the editor answers with fileChangeSettled.
void mainWindow::createDiskBar() {
    disk_bar_ = new QFrame(this);
    disk_bar_->setObjectName(QStringLiteral("disk_bar"));
    disk_bar_->setFrameShape(QFrame::StyledPanel);
    // Without this a child widget does not paint its background role, and the tooltip text colour
    // set below would stand on the window's own colour.
    disk_bar_->setAutoFillBackground(true);
    disk_bar_->setBackgroundRole(QPalette::ToolTipBase);
    auto *row = new QHBoxLayout(disk_bar_);
    disk_text_ = new QLabel(disk_bar_);
    disk_text_->setObjectName(QStringLiteral("disk_text"));
    disk_text_->setForegroundRole(QPalette::ToolTipText);
    disk_text_->setWordWrap(true);
    // The stretch of 1 gives the text all the spare width; the buttons, with none, keep their
    // natural size.
    row->addWidget(disk_text_, 1);
    auto *reload = new QPushButton(tr("&Reload"), disk_bar_);
    reload->setObjectName(QStringLiteral("reload_button"));
    auto *keep = new QPushButton(tr("&Keep Mine"), disk_bar_);
    keep->setObjectName(QStringLiteral("keep_button"));
    row->addWidget(reload);
    row->addWidget(keep);
    ui->central_layout->insertWidget(0, disk_bar_);
    disk_bar_->hide();
    connect(reload, &QPushButton::clicked, editor_, &themeEditor::reloadFromDisk);
    connect(keep, &QPushButton::clicked, editor_, &themeEditor::keepMine);
    connect(editor_, &themeEditor::fileChangedOnDisk, this, [this, reload](bool gone) {
        const QString name = editor_->documentTitle();
        disk_text_->setText(gone ? tr("%1 was removed or renamed by another program. Keep your theme and save it "
                                      "again, or save it elsewhere with Save As.")
                                       .arg(name)
                                 : tr("%1 was changed by another program. Reload it to see those changes (yours "
                                      "are let go), or keep yours.")
                                       .arg(name));
        // A file that is gone cannot be read again, so only Keep Mine is left. The state is set on
        // every signal, so Reload comes back if the file is later reported as changed rather than
        // gone.
        reload->setEnabled(!gone);
        disk_bar_->show();
    });
    connect(editor_, &themeEditor::fileChangeSettled, disk_bar_, &QWidget::hide);
}

// On a first run the stored values are missing: empty byte arrays make restoreGeometry and
// restoreState change nothing, which leaves the size set by the constructor.
void mainWindow::restoreWindowState() {
    const QSettings settings;
    // Qt brings a window whose screen is gone back onto the screen it opens on.
    restoreGeometry(settings.value(geometry_key).toByteArray());
    restoreState(settings.value(state_key).toByteArray());
    bool number = false;
    // The flag tells a missing or unreadable value, which falls back to fit, from a stored number.
    // A number out of range is left to setZoom: a stored 7 becomes 3.
    const int zoom = settings.value(zoom_key).toInt(&number);
    setZoom(number ? zoom : zoom_fit);
}

void mainWindow::saveWindowState() const {
    QSettings settings;
    settings.setValue(geometry_key, saveGeometry());
    settings.setValue(state_key, saveState());
    // The mode is stored, not the factor on show. A window fitted at 2x stores 0 and is fitted
    // afresh in the next run.
    settings.setValue(zoom_key, zoom_mode_);
}

mainWindow::~mainWindow() {
    // The view, its editor and the history go with the child widgets, after this part of
    // the window: what they say while they are emptied must not reach the window's slots.
    disconnect(editor_->history(), nullptr, this, nullptr);
    // The member ui is destroyed before QMainWindow deletes the child widgets. A signal sent by
    // the editor in between would run a handler that reaches through ui. The destructor also has
    // to stand in this file, where Ui::mainWindow is a complete type, for the unique_ptr to delete
    // it.
    disconnect(editor_, nullptr, this, nullptr);
    // A slot board left shown says that it hides as it goes, after the menu's actions.
    disconnect(findChild<QDockWidget *>(QStringLiteral("slots_dock")), nullptr, this, nullptr);
}

// Checkable entries are connected through toggled, which hands their new state to the editor;
// plain commands use triggered.
void mainWindow::connectActions() {
    themeEditor *editor = editor_;
    // Each menu entry is named action_<command> after the editor's command it runs.
    connect(ui->action_newFile, &QAction::triggered, editor, &themeEditor::newFile);
    connect(ui->action_openFile, &QAction::triggered, editor, &themeEditor::openFile);
    connect(ui->action_saveFile, &QAction::triggered, editor, &themeEditor::saveFile);
    connect(ui->action_saveFileAs, &QAction::triggered, editor, &themeEditor::saveFileAs);
    connect(ui->action_editInfo, &QAction::triggered, editor, &themeEditor::editInfo);
    connect(ui->action_showAboutBox, &QAction::triggered, editor, &themeEditor::showAboutBox);
    connect(ui->action_showHelptBox, &QAction::triggered, editor, &themeEditor::showHelptBox);
    connect(ui->action_addBGImage, &QAction::triggered, editor, &themeEditor::addBGImage);
    connect(ui->action_addBGImageFromPicture, &QAction::triggered, editor, &themeEditor::addBGImageFromPicture);
    connect(ui->action_removeBGImage, &QAction::triggered, editor, &themeEditor::removeBGImage);
    connect(ui->action_nextBGImage, &QAction::triggered, editor, &themeEditor::nextBGImage);
    connect(ui->action_previousBGImage, &QAction::triggered, editor, &themeEditor::previousBGImage);
    connect(ui->action_editSound, &QAction::triggered, editor, &themeEditor::editSound);
    connect(ui->action_ripTheme, &QAction::triggered, editor, &themeEditor::ripTheme);
    connect(ui->action_importFolder, &QAction::triggered, editor, &themeEditor::importFolder);
    connect(ui->action_openThemeFolder, &QAction::triggered, editor, &themeEditor::openThemeFolder);
    connect(ui->action_watchFolder, &QAction::toggled, editor, &themeEditor::setWatchFolder);
    connect(ui->action_editTexts, &QAction::triggered, editor, &themeEditor::editTexts);
    // The editor decides through the signal's argument whether the watch entry can be used.
    connect(editor, &themeEditor::folderLinked, ui->action_watchFolder, &QAction::setEnabled);
    // Quit closes the window instead of ending the program directly, so it passes through
    // closeEvent and the editor's maybeSave.
    connect(ui->action_quit, &QAction::triggered, this, &QMainWindow::close);
    connect(ui->action_closeFile, &QAction::triggered, editor, &themeEditor::closeFile);
    connect(ui->action_tryTheme, &QAction::triggered, editor, &themeEditor::tryTheme);
    connect(ui->action_themePointer, &QAction::toggled, editor, &themeEditor::setThemePointer);
    connect(ui->action_menuSounds, &QAction::toggled, editor, &themeEditor::setMenuSounds);
    connect(editor, &themeEditor::documentNameChanged, this, &mainWindow::showTitle);

    // Undo and redo are made by the history, not by the form, so they are put into the menu here.
    // The order of the addAction calls is the order of the entries.
    QAction *undo = editor->history()->createUndoAction(this);
    undo->setObjectName(QStringLiteral("action_undo"));
    QAction *redo = editor->history()->createRedoAction(this);
    redo->setObjectName(QStringLiteral("action_redo"));
    ui->menu_edit->addAction(undo);
    ui->menu_edit->addAction(redo);
    ui->menu_edit->addSeparator();
    ui->menu_edit->addAction(ui->action_copySlot);
    ui->menu_edit->addAction(ui->action_pasteSlot);
    // Within a panel, its focused well copies and pastes on the same keys.
    connect(ui->action_copySlot, &QAction::triggered, editor, &themeEditor::copySlot);
    connect(ui->action_pasteSlot, &QAction::triggered, editor, &themeEditor::pasteSlot);
    // The title's mark and the hint follow the history.
    connect(editor->history(), &editHistory::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
    // The first icon or background takes the hint away, and undoing back to an empty theme brings
    // it back.
    connect(editor->history(), &editHistory::stateChanged, this, &mainWindow::showHint);
}

void mainWindow::connectControls() {
    connect(editor_, &themeEditor::backgroundNamed, ui->definition_text, &QLabel::setText);
    connect(editor_, &themeEditor::busyChanged, this, [this](bool busy) { showBusy(ui->progress_indicator, busy); });
    QComboBox *box = ui->localization_box;
    // activated is emitted only when the user picks an entry. The setCurrentIndex connected below
    // does not emit it, so a locale shown by the editor is not sent back as a choice.
    connect(box, &QComboBox::activated, editor_, &themeEditor::localizationChanged);
    connect(editor_, &themeEditor::localeShown, box, &QComboBox::setCurrentIndex);
    // The locales that hold texts are in bold.
    connect(editor_, &themeEditor::localesMarked, box, [box](const std::vector<bool> &has_texts) {
        // The loop stops at the shorter of the two lists, so a vector of another length is never
        // read past its end. Each font starts from the box's own, so a locale that has lost its
        // texts returns to normal weight.
        for (int i = 0; i < box->count() && i < int(has_texts.size()); ++i) {
            QFont font = box->font();
            font.setBold(has_texts[std::size_t(i)]);
            box->setItemData(i, font, Qt::FontRole);
        }
    });
}

RenderView *mainWindow::renderView() const { return ui->render_view; }

void mainWindow::showTitle() {
    // Qt puts the modified mark where "[*]" stands; the program's name ends the title, so
    // the desktop does not add it again.
    setWindowTitle(editor_->documentTitle() + QStringLiteral("[*] — ") + program);
    // cleanChanged reports only later changes, so the mark is read from the history each time the
    // title is made.
    setWindowModified(!editor_->history()->isClean());
}

// Only icons and background images count here; a theme with neither still gets the hint.
// clearMessage ends whatever the bar shows, timed messages too. As each stateChanged of the
// history leads here, a message meant to outlast an edit has to be sent after it.
void mainWindow::showHint() {
    if (theme.icontable.icons.empty() && theme.bgimagetable.bgimages.empty())
        ui->status_bar->showMessage(
            tr("Open a theme (Ctrl+O), fill it from a folder of files named after the slots (Ctrl+I; F1 lists "
               "the names), or right-click a slot of the menu to add an icon"));
    else
        ui->status_bar->clearMessage();
}

void mainWindow::fillRecentMenu() {
    QMenu *menu = ui->menu_recent;
    // Clearing deletes the entries that the menu owns, and their connections with them, so
    // refilling does not leave old handlers behind.
    menu->clear();
    const QStringList files = recentFiles::list();
    int number = 0;
    for (const QString &file : files) {
        const QFileInfo info(file);
        ++number;
        // The digit is the entry's access key: 1 to 9, then 0 for the tenth, and 1 again for the
        // eleventh. Name and folder go in through one arg call, which replaces both places in a
        // single pass, so a file name that contains "%3" stays as it is.
        const QString text = QStringLiteral("&%1 %2  (%3)")
                                 .arg(number % 10)
                                 .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()));
        QAction *entry = menu->addAction(text);
        entry->setStatusTip(QDir::toNativeSeparators(file));
        // A file that is gone stays listed, greyed out, until it is removed.
        entry->setEnabled(info.isFile());
        // The path is captured by value, because the list it comes from ends with this method.
        connect(entry, &QAction::triggered, this, [this, file] { editor_->openPath(file); });
    }
    if (files.isEmpty())
        menu->addAction(tr("No Recent Files"))->setEnabled(false);
    menu->addSeparator();
    QAction *prune = menu->addAction(tr("Remove &Missing Files"));
    prune->setObjectName(QStringLiteral("action_removeMissingRecent"));
    prune->setEnabled(
        std::any_of(files.begin(), files.end(), [](const QString &file) { return !QFileInfo(file).isFile(); }));
    // Neither this entry nor Clear List touches the menu itself; the next opening reads the list
    // again.
    connect(prune, &QAction::triggered, this, [] { recentFiles::removeMissing(); });
    QAction *clear = menu->addAction(tr("&Clear List"));
    clear->setObjectName(QStringLiteral("action_clearRecent"));
    clear->setEnabled(!files.isEmpty());
    connect(clear, &QAction::triggered, this, [] { recentFiles::clear(); });
}

// Qt sends LanguageChange when translators are installed or removed. installTranslations does
// both, so this code may run more than once for one choice and must bear repeating.
void mainWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        // The form's texts come first, then those made in code, so that a title from the form
        // cannot stay in place of the document's.
        ui->retranslateUi(this);
        fillLanguageMenu();
        showTitle();
        showHint();
        editor_->retranslate();
    }
    // The base class gets every change event, LanguageChange included, for its own handling.
    QMainWindow::changeEvent(event);
}

void mainWindow::fillLanguageMenu() {
    QMenu *menu = ui->menu_language;
    menu->clear();
    auto *choices = new QActionGroup(menu);
    const QString chosen = chosenLanguage();
    // This lambda may capture by reference because it is used only within this method. The inner
    // one outlives the call, so it copies the code.
    const auto add = [&](const QString &text, const QString &code) {
        QAction *entry = menu->addAction(text);
        entry->setObjectName(QStringLiteral("action_language_") + (code.isEmpty() ? QStringLiteral("system") : code));
        entry->setCheckable(true);
        // An empty code equals an empty stored choice, so System is checked when no language has
        // been chosen.
        entry->setChecked(code == chosen);
        choices->addAction(entry);
        connect(entry, &QAction::triggered, this, [code] {
            setChosenLanguage(code);
            // Every window hears of the new translations and speaks them at once.
            installTranslations(interfaceLocale(code));
        });
    };
    add(tr("&System"), QString());
    menu->addSeparator();
    // These names are not passed through tr: each language reads the same whatever the interface
    // speaks at the moment.
    for (const interfaceLanguage &language : interfaceLanguages())
        add(language.native_name, language.code);
}

void mainWindow::setZoom(int mode) {
    // The clamped mode is also the index into entries, so zoom_fit has to stay 0 and the array in
    // the order fit, 1, 2, 3. A mode of 7 becomes 3, and -1 becomes fit.
    zoom_mode_ = std::clamp(mode, zoom_fit, largest_step);
    QAction *const entries[] = {ui->action_zoomFit, ui->action_zoom1, ui->action_zoom2, ui->action_zoom3};
    entries[zoom_mode_]->setChecked(true);
    applyZoom();
}

void mainWindow::zoomBy(int step) {
    RenderView *view = ui->render_view;
    // The step starts from the factor on show, not from the mode. From a fit at 2x, zooming in
    // gives a fixed 3 and zooming out a fixed 1. The lower bound of 1 keeps a step down from
    // landing on 0, which would mean fit.
    setZoom(std::clamp(view->zoom() + step, 1, largest_step));
}

void mainWindow::applyZoom() {
    RenderView *view = ui->render_view;
    int factor = zoom_mode_;
    if (zoom_mode_ == zoom_fit) {
        // maximumViewportSize is the room without scroll bars. The bars' coming and going
        // therefore does not alter the result, and the factor cannot flip back and forth.
        const QSize room = ui->preview_area->maximumViewportSize();
        // Integer division drops the part of a step that does not fit: room for 3.5 widths and 2.2
        // heights gives min(3, 2) = 2. An area smaller than the preview still gets 1. largest_step
        // does not limit this factor.
        factor = std::max(1, std::min(room.width() / preview_width, room.height() / preview_height));
    }
    // A window being resized calls this many times, mostly with the same factor, so the view is
    // told only of a change. The label is written regardless, because going from a fit at 2x to a
    // fixed 2 changes only its text.
    if (factor != view->zoom())
        view->setZoom(factor);
    zoom_label_->setText(zoom_mode_ == zoom_fit ? tr("%1x (fit)").arg(factor) : tr("%1x").arg(factor));
}

// Returning true swallows an event. The viewport's resize is only listened to and goes on to the
// base class, so the scroll area still handles it.
bool mainWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ui->preview_area->viewport() && event->type() == QEvent::Resize && zoom_mode_ == zoom_fit)
        applyZoom();
    if (watched == ui->localization_box) {
        // A turn of the wheel over the box would otherwise switch the locale.
        if (event->type() == QEvent::Wheel)
            return true;
        // The type is tested before the cast, which holds only for key events. Letters are
        // swallowed too, since a combo box jumps to an entry by its first letters.
        if (event->type() == QEvent::KeyPress && !opensList(static_cast<QKeyEvent *>(event)))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// When maybeSave returns false, the window stays open and nothing is written to the settings.
void mainWindow::closeEvent(QCloseEvent *event) {
    if (editor_->maybeSave()) {
        saveWindowState();
        event->accept();
    } else {
        event->ignore();
    }
}

void mainWindow::dragEnterEvent(QDragEnterEvent *event) {
    // This only decides whether the drop is welcome; dropEvent tests the paths again before it
    // acts on them.
    const QStringList paths = droppedFiles(event->mimeData());
    if (isThemeFile(paths) || isFolder(paths))
        event->acceptProposedAction();
    else
        event->ignore();
}

void mainWindow::dropEvent(QDropEvent *event) {
    const QStringList paths = droppedFiles(event->mimeData());
    if (!isThemeFile(paths) && !isFolder(paths)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const QString path = paths.first();
    // The folder test comes first, so a directory whose name also passes the theme test is
    // imported, not opened as a file.
    if (isFolder(paths)) {
        // The queued call runs once the event loop is reached again, so the drop is finished for
        // the program it came from before any dialog opens. The path is copied because the list is
        // gone by then.
        QMetaObject::invokeMethod(
            this, [this, path] { editor_->importFolderPath(path); }, Qt::QueuedConnection);
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, path] { editor_->openPath(path); }, Qt::QueuedConnection);
}
