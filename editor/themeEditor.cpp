// SPDX-License-Identifier: MIT
// The editor's making and its commands on the slots of the menu: selecting, opening and
// clearing a slot's icon, from the view's clicks and keys, and following undo and redo.

#include "editor/themeEditor.h"

#include "editor/busyState.h"
#include "editor/editHistory.h"
#include "editor/helpPages.h"
#include "editor/menuSounds.h"
#include "editor/panelPlaces.h"
#include "editor/recoveryStore.h"
#include "editor/session.h"
#include "editor/themeDocument.h"
#include "editor/themeEdit.h"
#include "media/advice.h"
#include "media/tools.h"
#include "panels/aboutBox.h"
#include "panels/cropWindow.h"
#include "panels/errorWindow.h"
#include "panels/iconView.h"
#include "panels/iconWindow.h"
#include "panels/importSummary.h"
#include "panels/infoWindow.h"
#include "panels/platform.h"
#include "panels/soundWindow.h"
#include "preview/menuOrder.h"
#include "preview/render.h"

#include <QMenu>

#include <algorithm>

namespace {
// Translated as themeEditor texts where they are shown.
const char about_text[] = QT_TRANSLATE_NOOP("themeEditor", R"(
<h2>P3T Theme Studio</h2>
<p>An editor for the menu themes of the game console, stored as P3T files.</p>
<p>The window shows a 480&times;270 preview of the console's cross-shaped menu: the row of
ten categories and, under the selected one, the column of its items, drawn with the theme's own
icons over its background picture.</p>
<p>Besides the icons, a theme holds its texts in sixteen locales, an author icon, a theme icon,
a notification template, six pointers with their hot spots, background pairs of one HD
(1920&times;1080) and one SD (640&times;480) JPEG picture, and five sound effects of one left and
one right VAG sound each. The editor opens and saves P3T files and exports every picture and
sound of a theme into a folder.</p>
)");

// Only showPages reads this, and it adds the folder help page after it. The keys and menu names
// are plain prose here, tied to no action, so a command whose shortcut changes needs its line here
// changed too.
const char help_text[] = QT_TRANSLATE_NOOP("themeEditor", R"(
<h2>Using P3T Theme Studio</h2>
<h3>The preview</h3>
<ul>
<li><b>Click</b> a category in the row to select it; its items appear in the column below.
Each category remembers the item that was selected in it.</li>
<li><b>Click</b> an item of the column to select it: it moves to just under the row.</li>
<li><b>Right-click</b>, or <b>Ctrl+click</b>, a category or an item to open its icon. The
selection does not change.</li>
<li><b>Drop</b> a picture on a category or an item to replace its icon, two JPEG files for a
background pair, or a theme file to open it.</li>
</ul>
<h3>The icon panel</h3>
<ul>
<li><b>Load Picture&hellip;</b> (or a double-click on the picture) replaces the picture with a
picture file of any format (PNG, JPEG, WebP, TIFF, SVG, ...); the title shows its size.
<b>Clear</b> empties the well.</li>
<li>A picture without transparency is offered as an opaque one. A picture of a size the theme
cannot hold, or larger than the console shows, is offered scaled to fit (an SVG drawing is drawn
at that size), keeping its shape on transparent padding. Cancel keeps what was there; a file
that cannot be read is refused at once and the old picture stays.</li>
<li>Closing the panel stores the picture in the theme. An empty well removes the icon.</li>
<li>Closing the panel without loading or clearing keeps the icon exactly as it was.</li>
</ul>
<h3>Commands</h3>
<ul>
<li><b>File</b>: New (Ctrl+N), Open (Ctrl+O), Open Recent, Save (Ctrl+S, to the theme's own
file), Save As (Ctrl+Shift+S), Export the theme into a folder that <code>p3t build</code> makes
back into it (Ctrl+E), Quit (Ctrl+Q).
New, Open and Quit ask first when there are unsaved changes (a <b>*</b> in the title).</li>
<li><b>Edit</b>: Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z or Ctrl+Y) of every change; a panel's changes are
one step.</li>
<li><b>View</b>: Fit to Window (Ctrl+0), 1x, 2x, 3x (Ctrl+1 to Ctrl+3), Zoom In and Out
(Ctrl+plus, Ctrl+minus); Try Theme (F11) shows the theme full screen as the console plays it
(the arrow keys move, Enter, Backspace and Tab or the Menu key play the theme's sounds, Page Up
and Page Down change the background pair, Escape leaves); Theme Pointer shows the theme's arrow
pointer over the preview; Menu Sounds plays the theme's cursor sound as the arrow keys move the
preview's selection.</li>
<li><b>Theme</b>: Theme Information (texts per locale, author and theme icons, notification,
pointers), Sounds, and the background pictures: Add (choose one HD and one SD JPEG together),
Add from Picture (one picture of any size, cut with a 16:9 and a 4:3 frame), Remove, Next and
Previous. The label beside the preview names the pair shown and whether its HD or its SD
picture is shown.</li>
<li><b>Help</b>: this page (F1) and About.</li>
</ul>
)");
}  // namespace

themeEditor::themeEditor(RenderView *view) : QObject(view), view_(view) {
    buildXMBLayout();
    // Must come before the next line: history() goes through document_, which holds nothing until
    // now.
    document_ = new themeDocument(this);
    connect(history(), &editHistory::themeRestored, this, &themeEditor::followTheme);
    createPanels();
    createSoundWindow();
    createTryTheme();
    connectView();
    startRecovery();
    // Every panel listed below has to exist by now, so this stays after createPanels and
    // createSoundWindow, which make them.
    auto *places = new panelPlaces(this);
    for (QWidget *panel :
         std::initializer_list<QWidget *>{info_window, icon_window, sound_window, crop_window, about_box, help_box})
        places->follow(panel);
    view_->setScene(sessionScene);
    // followZoom compares against this value, so a later signal that carries the same factor does
    // not make the background again.
    made_for_zoom_ = view_->zoom();
}

themeEditor::~themeEditor() {
    // A normal end leaves no copy behind: only a crash does.
    dropRecoveryCopy();
}

void themeEditor::createPanels() {
    createInfoWindow();
    icon_window = new iconWindow(view_);
    about_box = new aboutBox(view_);
    about_box->setObjectName(QStringLiteral("about_box"));
    help_box = new aboutBox(view_);
    help_box->setObjectName(QStringLiteral("help_box"));
    // Fills both boxes, so it can only run once the two are made. retranslate calls it again for a
    // new language.
    showPages();
    error_window = new errorWindow(view_);
    crop_window = new cropWindow(view_);
    crop_window->setObjectName(QStringLiteral("crop_window"));
}

void themeEditor::connectView() {
    // A negative item means that the category itself was clicked: the item remembered for its
    // column is left as it was.
    connect(view_, &RenderView::slotClicked, this, [this](int c, int item) {
        selected_horizontal_icon = c;
        if (item >= 0)
            horizontal_icons[std::size_t(c)].selected_vertical_icon = item;
        view_->update();
    });
    // The view names a slot by one number, -1 being the category, while alterIcon wants a flag and
    // an index that is not negative: item -1 becomes (true, c, 0) and item 3 becomes (false, c,
    // 3).
    connect(view_, &RenderView::slotActivated, this,
            [this](int c, int item) { alterIcon(item < 0, c, std::max(0, item)); });
    connect(view_, &RenderView::focusedSlotActivated, this, [this] {
        const int item = focusedItem();
        alterIcon(item < 0, focusedCategory(), std::max(0, item));
    });
    connect(view_, &RenderView::focusedSlotCleared, this, [this] { clearIcon(focusedCategory(), focusedItem()); });
    connect(view_, &RenderView::slotMenuRequested, this, &themeEditor::showSlotMenu);
    // The answer goes back to the view through the reference. That works because the view and its
    // child, the editor, live in one thread, so the lambda runs inside the emit; a queued
    // connection could not return it.
    connect(view_, &RenderView::moveRequested, this,
            [this](controllerKey key, bool &moved) { moved = moveFocus(key); });
    connect(view_, &RenderView::hovered, this,
            [this](int c, int item) { emit hoverTextChanged(c < 0 ? QString() : describeSlot(c, item)); });
    connect(view_, &RenderView::filesDropped, this, &themeEditor::dropFiles);
    connect(view_, &RenderView::zoomChanged, this, &themeEditor::followZoom);
}

editHistory *themeEditor::history() const { return document_->history(); }

const QString &themeEditor::documentPath() const { return document_->path(); }

QStringList themeEditor::localeNames() {
    QStringList names;
    // The lengths are passed along with the data, so the names in the table need no terminating
    // null.
    for (std::size_t i = 0; i < theme_locale_count; ++i)
        names << QStringLiteral("%1 (%2)").arg(
            QString::fromUtf8(theme_locales[i].native_name.data(), qsizetype(theme_locales[i].native_name.size())),
            QString::fromUtf8(theme_locales[i].code.data(), qsizetype(theme_locales[i].code.size())));
    return names;
}

// Only the outermost step owns an edit. One opened while another is open borrows that edit, and
// its own `text` is dropped: the history shows the text of the outer command.
themeEditor::editStep::editStep(themeEditor &editor, const QString &text) : editor_(editor), edit_(editor.open_edit_) {
    if (edit_)
        return;
    own_ = std::make_unique<themeEdit>(text);
    edit_ = own_.get();
    editor_.open_edit_ = edit_;
}

themeEditor::editStep::~editStep() {
    if (!own_)
        return;
    // Cleared before the push, so that a command started by whatever the push sets off opens a
    // step of its own instead of adding to one that is already finished. The push itself changes
    // nothing in the theme, because a themeEdit starts out as done.
    editor_.open_edit_ = nullptr;
    editor_.history()->push(std::move(own_));
}

busyState themeEditor::busy() {
    // The callback holds `this`, so the returned value must not outlive the editor.
    return busyState([this](bool on) { emit busyChanged(on); });
}

void themeEditor::followZoom(int factor) {
    // The background is kept at the view's size only: a new size makes it again.
    if (factor != made_for_zoom_ && global_iterators.bgimage_iterator)
        selectBGImage();
    // The pointer below is brought in line on every call, the background only when the factor
    // differs: going from 1 to 2 makes both again, while 2 after 2 touches just the pointer.
    made_for_zoom_ = factor;
    showThemePointer();
}

void themeEditor::showAboutBox() { platform().runModal(about_box); }

void themeEditor::showHelptBox() { platform().runModal(help_box); }

void themeEditor::showPages() {
    // The version is a paragraph of its own with its own short translation, so a new version
    // number leaves the translations of the long text valid.
    about_box->setContent(
        tr("About P3T Theme Studio"),
        tr(about_text) + QStringLiteral("<p>%1</p>").arg(tr("Version %1").arg(QStringLiteral(P3T_VERSION))));
    help_box->setContent(tr("P3T Theme Studio Help"), tr(help_text) + folderHelpPage());
}

// Texts already put through tr() do not change by themselves. The pages, the locale's fields and
// the name of the background are therefore produced again, although the locale and the pair shown
// stay the same.
void themeEditor::retranslate() {
    showPages();
    localizationChanged(shown_locale_);
    selectBGImage();
    view_->update();
}

QString themeEditor::describeSlot(int c, int item) const {
    if (c < 0 || c >= int(horizontal_icons.size()))
        return {};
    const horizontalIcon &row = horizontal_icons[std::size_t(c)];
    const bool category = item < 0;
    if (!category && item >= int(row.vertical_icons.size()))
        return {};
    // There are two levels to check: the pointer is null when the slot has no cursor at all, and
    // the cursor it points to is unset when the theme has no icon for the slot.
    const p3tIconPosition *cursor = category ? row.icon_iterator : row.vertical_icons[std::size_t(item)].icon_iterator;
    const std::string &id = category ? row.id : row.vertical_icons[std::size_t(item)].id;
    // An icon whose picture is empty also reads "no icon", yet the hint below goes by the cursor
    // alone and so offers to change it rather than to add one.
    QString size = tr("no icon");
    if (cursor && *cursor && !(**cursor)->src.empty()) {
        const QSizeF pixels = getGIMSize((**cursor)->src);
        size = tr("%1x%2").arg(int(pixels.width())).arg(int(pixels.height()));
    }
    const QString action = cursor && *cursor ? tr("right-click to change the icon, or drop a picture on it")
                                             : tr("right-click to add an icon, or drop a picture on it");
    // All three values go in with one arg() call, which replaces the places in a single pass, so a
    // percent sign and digit inside an id are not taken for a place.
    return tr("%1 (%2): %3").arg(QString::fromStdString(id), size, action);
}

int themeEditor::focusedCategory() const { return selected_horizontal_icon; }

// -1 stands for the category itself, and is also the answer when the selected category lies
// outside the table, so callers must still check the category.
int themeEditor::focusedItem() const {
    if (category_focused_ || selected_horizontal_icon < 0 || selected_horizontal_icon >= int(horizontal_icons.size()))
        return -1;
    return horizontal_icons[std::size_t(selected_horizontal_icon)].selected_vertical_icon;
}

void themeEditor::selectSlot(int c, int item) {
    if (c < 0 || c >= int(horizontal_icons.size()))
        return;
    selected_horizontal_icon = c;
    // Set from the same argument as the selection, so that focusedItem() answers with the slot
    // just selected. For a category, the item remembered in its column is kept.
    category_focused_ = item < 0;
    if (item >= 0)
        horizontal_icons[std::size_t(c)].selected_vertical_icon = item;
    view_->update();
    emit hoverTextChanged(describeSlot(c, item));
}

bool themeEditor::moveFocus(controllerKey key) {
    // Read before anything moves. From item 1, Up goes through moveSelection to item 0, a second
    // Up sets category_focused_, and Down clears it and is back on item 0. On the category this is
    // -1, so a further Up is left to moveSelection.
    const int item = focusedItem();
    // Up from the first item stands on the category itself, whose icon the keys can then
    // open or clear; Down comes back to the item.
    bool moved;
    if (key == controllerKey::up && item == 0) {
        category_focused_ = true;
        moved = true;
    } else if (key == controllerKey::down && category_focused_) {
        category_focused_ = false;
        moved = true;
    } else {
        moved = moveSelection(key);
    }
    // A key that led nowhere makes no sound and redraws nothing, and the view is told so.
    if (!moved)
        return false;
    if (menu_sounds_on_)
        playMenuSound(menuSound::cursor);
    view_->update();
    emit hoverTextChanged(describeSlot(focusedCategory(), focusedItem()));
    return true;
}

void themeEditor::showSlotMenu(QPoint at) {
    // Taken once, before the menu opens, so that the choice applies to the slot the menu was
    // opened for.
    const int c = focusedCategory(), item = focusedItem();
    QMenu menu(view_);
    menu.setObjectName(QStringLiteral("slot_menu"));
    QAction *change = menu.addAction(tr("&Change Icon…"));
    change->setShortcut(QKeySequence(Qt::Key_Return));
    QAction *clear = menu.addAction(tr("C&lear Icon"));
    clear->setShortcut(QKeySequence(Qt::Key_Delete));
    const QAction *chosen = platform().popup(&menu, at);
    if (chosen == change)
        alterIcon(item < 0, c, std::max(0, item));
    else if (chosen == clear)
        clearIcon(c, item);
}

// The actions on a single file or folder take the first path, so `paths` must not be empty for
// them.
void themeEditor::dropFiles(const QStringList &paths, dropAction action, int category, int item) {
    switch (action) {
    case dropAction::openTheme:
        openPath(paths.first());
        break;
    case dropAction::importFolder:
        importFolderPath(paths.first());
        break;
    case dropAction::addBackground:
        addBGImageFiles(paths);
        break;
    case dropAction::changeIcon:
        alterIcon(item < 0, category, std::max(0, item), paths.first());
        break;
    case dropAction::none:
        break;
    }
}

void themeEditor::clearIcon(int c, int item) {
    if (c < 0 || c >= int(horizontal_icons.size()))
        return;
    horizontalIcon &row = horizontal_icons[std::size_t(c)];
    // The cast to int matters: -1, the category, has to compare as smaller than the size. Against
    // an unsigned size it would turn into a huge number and the category's icon could never be
    // cleared.
    if (item >= int(row.vertical_icons.size()))
        return;
    p3tIconPosition *cursor = item < 0 ? row.icon_iterator : row.vertical_icons[std::size_t(item)].icon_iterator;
    if (!cursor || !*cursor)
        return;
    const std::string &id = item < 0 ? row.id : row.vertical_icons[std::size_t(item)].id;
    {
        // The block ends the step before the view is told, so a step of its own is already on the
        // history by then.
        editStep edit(*this, tr("Clear Icon %1").arg(QString::fromStdString(id)));
        edit->erase(theme.icontable.icons, cursor->value());
        // The erased node now lies in the change's list, where the cursor would still point. Undo
        // puts the node back and followTheme binds the cursors anew.
        cursor->reset();
    }
    view_->update();
    emit hoverTextChanged(describeSlot(c, item));
}

void themeEditor::alterIcon(bool category, int c, int j, const QString &picture) {
    // A file of the import summary dropped on a slot is given that slot in the summary.
    if (!picture.isEmpty() && import_summary && c >= 0 && c < int(horizontal_icons.size()) &&
        (category || j < int(horizontal_icons[std::size_t(c)].vertical_icons.size()))) {
        const horizontalIcon &row = horizontal_icons[std::size_t(c)];
        const std::string &id = category ? row.id : row.vertical_icons[std::size_t(j)].id;
        if (import_summary->assignDropped(picture, QString::fromStdString(id)))
            return;
    }
    if (picture.isEmpty())
        alterOneIcon(category, c, j, {});
    else
        alterOneIcon(category, c, j, [&picture](iconView &well) { well.loadFile(picture); });
    // Next and Previous Slot store the icon (its own undo step) and go on in menu order,
    // category before its items, bringing each slot into view.
    for (int step = picture.isEmpty() ? icon_window->requestedStep() : 0; step != 0;
         step = icon_window->requestedStep()) {
        // The slot is passed as menuSlot has it, with -1 for a category, and the answer is turned
        // back the same way: an item of -1 gives category true and j 0.
        const menuSlot next = stepMenuSlot(horizontal_icons, {c, category ? -1 : j}, step);
        c = next.category;
        category = next.item < 0;
        j = category ? 0 : next.item;
        selectSlot(next.category, next.item);
        alterOneIcon(category, c, j, {});
    }
}

void themeEditor::alterOneIcon(bool category, int c, int j, const std::function<void(iconView &)> &load) {
    if (c < 0 || c >= static_cast<int>(horizontal_icons.size()))
        return;
    horizontalIcon &row = horizontal_icons[c];
    if (!category && (j < 0 || j >= static_cast<int>(row.vertical_icons.size())))
        return;
    p3tIconPosition *cursor = category ? row.icon_iterator : row.vertical_icons[j].icon_iterator;
    const std::string &id = category ? row.id : row.vertical_icons[j].id;
    if (!cursor)
        return;

    editStep edit(*this, tr("Change Icon %1").arg(QString::fromStdString(id)));
    // Static and an lvalue like the icon's own picture, so the choice below yields a reference and
    // copies no picture.
    static const p3tGIM no_picture;
    icon_window->showIcon(QString::fromStdString(id), *cursor ? (**cursor)->src : no_picture);
    if (!load)
        platform().runModal(icon_window);
    else
        load(*icon_window->image);
    // `cursor` and `id` refer into horizontal_icons and are used after the panel has run, so its
    // rows must not be rebuilt while the panel is open.
    takeIcon(*edit, *cursor, id);
    view_->update();
}

void themeEditor::takeIcon(themeEdit &edit, p3tIconPosition &cursor, const std::string &id) {
    // What the panel handed back, converted beside the old picture, which stays when the
    // new one cannot be converted. An emptied well converts into no picture.
    p3tGIM made;
    // An untouched panel stops at the first test, so its picture is never converted again.
    // Otherwise a failed conversion leaves `replace` false, which brings the message below and
    // changes nothing.
    const bool replace = !icon_window->keepsThemePicture() && getImageAsGIM(icon_window->getIconAsImage(), made);
    if (!icon_window->keepsThemePicture() && !replace)
        error_window->setText(tr("Could not load ICON. Make sure it has the correct dimensions and it's RGBA"),
                              pictureAdvice(icon_window->getIconAsImage()));

    auto &icons = theme.icontable.icons;
    if (cursor) {
        p3tIconElement &icon = **cursor;
        if (replace) {
            edit.assign(icon.src, std::move(made));
            edit.assign(icon.size, icon.src.size);
        }
        // An icon left without a picture is no icon.
        if (icon.src.empty()) {
            edit.erase(icons, cursor.value());
            cursor.reset();
        }
    } else if (replace && !made.empty()) {
        // Read before `made` is moved into the new element, as it could not be relied on
        // afterwards.
        const std::uint32_t size = made.size;
        cursor = edit.append(icons, p3tIconElement{std::move(made), id, size});
    }
}

void themeEditor::followTheme() {
    // Comes first: everything below reads the theme through the cursors.
    bindIterators(theme);
    // A list cursor whose element undo took out of the theme goes back to the list's start.
    const auto inList = [](auto &list, auto &cursor) {
        if (!cursor)
            return;
        // Compared by address, since iterators of different lists may not be compared. An element
        // that undo took out lives on in its change's list, so the cursor can still be followed.
        for (auto &element : list)
            if (&element == &**cursor)
                return;
        if (list.empty())
            cursor.reset();
        else
            cursor = list.begin();
    };
    inList(theme.bgimagetable.bgimages, global_iterators.bgimage_iterator);
    // Covers a pair coming back to a theme that had none: the cursor was unset, inList left it so,
    // and the first pair is shown.
    if (!global_iterators.bgimage_iterator && !theme.bgimagetable.bgimages.empty())
        global_iterators.bgimage_iterator = theme.bgimagetable.bgimages.begin();
    // Looked up again because undo or redo may have added or removed the locale's record.
    global_iterators.localized_info_iterator = theme.findLocalizedInfo(locales[std::size_t(shown_locale_)]);
    selectBGImage();
    updateSoundEffectDetails();
    showThemeImagesInPanel();
    showThemePointer();
    view_->update();
}
