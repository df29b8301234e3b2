// SPDX-License-Identifier: MIT
#include "editor/slotBoard.h"

#include "editor/editHistory.h"
#include "editor/session.h"
#include "editor/themeDocument.h"
#include "editor/themeEditor.h"
#include "media/folderImport.h"
#include "media/picture.h"
#include "media/tools.h"
#include "panels/iconView.h"
#include "preview/slotThumbnail.h"
#include "preview/xmb.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>
#include <iterator>

namespace {
constexpr int thumbnail_side = 32;
// What an entry stands for: its slot's name, and for an icon its place in the menu.
constexpr int slot_role = Qt::UserRole;
// Set on icon entries only. Whether this role holds a valid value is how `followSelection`,
// `openEntry` and the drop handling tell an icon from any other entry.
constexpr int category_role = Qt::UserRole + 1;
// -1 is the category's own icon; 0 and up index its `vertical_icons`.
constexpr int item_role = Qt::UserRole + 2;

// A missing element and an empty picture both give an empty text, so callers may pass null.
QString pictureSize(const p3tGIM *gim) {
    return gim && !gim->empty() ? sizeText(getGIMSize(*gim).toSize()) : QString();
}
}  // namespace

slotBoard::slotBoard(themeEditor *editor, QWidget *parent) : QWidget(parent), editor_(editor) {
    setObjectName(QStringLiteral("slot_board"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    head = new QLabel(this);
    head->setObjectName(QStringLiteral("slot_counts"));
    head->setWordWrap(true);
    layout->addWidget(head);
    auto *filters = new QHBoxLayout;
    search = new QLineEdit(this);
    search->setObjectName(QStringLiteral("slot_search"));
    search->setClearButtonEnabled(true);
    empty_only = new QCheckBox(this);
    empty_only->setObjectName(QStringLiteral("slot_empty_only"));
    filters->addWidget(search, 1);
    filters->addWidget(empty_only);
    layout->addLayout(filters);
    entries = new QTreeWidget(this);
    entries->setAccessibleName(tr("Slots"));
    entries->setObjectName(QStringLiteral("slot_entries"));
    entries->setColumnCount(3);
    // Needs the search field, the check box and the tree to exist already, as it sets texts on all
    // three.
    showTexts();
    entries->setIconSize(QSize(thumbnail_side, thumbnail_side));
    entries->setSelectionMode(QAbstractItemView::ExtendedSelection);
    entries->setAcceptDrops(true);
    entries->viewport()->setAcceptDrops(true);
    // Drag and drop events reach the viewport while key presses reach the tree itself, so
    // `eventFilter` has to be installed on both.
    entries->viewport()->installEventFilter(this);
    entries->installEventFilter(this);
    entries->header()->setStretchLastSection(false);
    entries->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    entries->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    entries->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    // Room for the longest slot name beside its thumbnail, size and state.
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("icon_powersave_setting 1920x1080 kept as read")) +
                    thumbnail_side + 80);
    layout->addWidget(entries, 1);

    connect(search, &QLineEdit::textChanged, this, &slotBoard::applyFilter);
    connect(empty_only, &QCheckBox::toggled, this, &slotBoard::applyFilter);
    connect(entries, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) { openEntry(item); });
    connect(entries, &QTreeWidget::currentItemChanged, this, &slotBoard::followSelection);
    // Entries point at nothing in the theme; they are copies of its state. Rebuilding on both
    // history signals is what keeps them current after an edit, an undo or a restored theme.
    connect(editor_->history(), &editHistory::stateChanged, this, &slotBoard::refresh);
    connect(editor_->history(), &editHistory::themeRestored, this, &slotBoard::refresh);
    // Comes last because it reads the filters and writes the head. The board is normally not
    // visible yet, so this pass makes no thumbnails and `showEvent` runs another.
    refresh();
}

// Looks a thumbnail up by the payload's address and size, so finding one costs no decoding and no
// comparison of bytes. `refresh` decides what stays cached: it keeps the thumbnails its latest
// pass used.
QImage slotBoard::thumbnailOf(const p3tBuffer &payload, bool jpeg) {
    const auto key = std::make_pair(static_cast<const void *>(payload.bytes()), payload.size);
    if (const auto at = thumbnails_.find(key); at != thumbnails_.end())
        return at->second;
    const QImage thumbnail = slotThumbnail(payload, jpeg, QSize(thumbnail_side, thumbnail_side));
    thumbnails_[key] = thumbnail;
    return thumbnail;
}

// Searches the theme by id instead of going through the session's cursors, so the counts do not
// depend on those being bound. An element that exists but holds no data counts as unfilled.
QString slotBoard::counts() const {
    int icons = 0, pointers = 0, sounds = 0, locales_with_texts = 0;
    for (const auto &slot : icon_slots)
        if (const auto at = theme.findIcon(std::string(slot.id)); at && !(*at)->src.empty())
            ++icons;
    for (const auto &slot : pointer_slots)
        if (const auto at = theme.findPointerIcon(std::string(slot.id)); at && !(*at)->src.empty())
            ++pointers;
    // Each side counts by itself, so an effect adds 0, 1 or 2. That is why the total shown is
    // twice the number of effects: 5 effects give "of 10".
    for (const auto &slot : sound_effect_slots)
        if (const auto at = theme.findSoundEffect(std::string(slot.id)))
            sounds += !(*at)->left.empty() + !(*at)->right.empty();
    // Uses the codes that `buildXMBLayout` puts into `locales`.
    for (const std::string &code : locales)
        if (const auto at = theme.findLocalizedInfo(code))
            for (const auto &[name, field] : localizedTexts)
                if (!((**at).*field).empty()) {
                    ++locales_with_texts;
                    // Leaves the loop over the text fields only: a locale with one text or with
                    // ten counts once, and the next locale is still looked at.
                    break;
                }
    return tr("%1 of %2 icons, %3 of %4 pointers, %5 of %6 sounds, %7 of %8 locales")
        .arg(icons)
        .arg(icon_slots.size())
        .arg(pointers)
        .arg(pointer_slots.size())
        .arg(sounds)
        .arg(sound_effect_slots.size() * 2)
        .arg(locales_with_texts)
        .arg(theme_locale_count);
}

namespace {
// Makes a group of the board under its title.
using groupMaker = std::function<QTreeWidgetItem *(const QString &title)>;
// Adds the entry of a slot to a group: its name, payload (a JPEG or not) and size.
using entryMaker = std::function<QTreeWidgetItem *(QTreeWidgetItem *group, const std::string &name,
                                                   const p3tBuffer *payload, bool jpeg, const QString &size)>;

// Every category of the menu with its items, in menu order.
void addMenuEntries(const groupMaker &groupOf, const entryMaker &add) {
    // The index is needed as well as the row, because it is stored in the entry and later passed
    // to the editor as the category.
    for (int c = 0; c < int(horizontal_icons.size()); ++c) {
        const horizontalIcon &row = horizontal_icons[std::size_t(c)];
        QTreeWidgetItem *group = groupOf(slotBoard::tr("Category %1").arg(QString::fromStdString(row.id)));
        // Starts at -1 so that the category's own icon heads its group: a row with 3 items gives j
        // = -1, 0, 1, 2 and four entries. The size is cast to int because -1 compared with an
        // unsigned size would end the loop at once.
        for (int j = -1; j < int(row.vertical_icons.size()); ++j) {
            const std::string &id = j < 0 ? row.id : row.vertical_icons[std::size_t(j)].id;
            const auto at = theme.findIcon(id);
            // Null when the theme has no such element; the slot still gets an entry, shown as
            // empty.
            const p3tGIM *gim = at ? &(*at)->src : nullptr;
            QTreeWidgetItem *item = add(group, id, gim, false, pictureSize(gim));
            item->setData(0, category_role, c);
            item->setData(0, item_role, j);
        }
    }
}

// The pointers, the sound effects' sides, the information pictures and the background pairs.
void addOtherEntries(const groupMaker &groupOf, const entryMaker &add) {
    QTreeWidgetItem *pointers = groupOf(slotBoard::tr("Pointers"));
    for (const auto &slot : pointer_slots) {
        const auto at = theme.findPointerIcon(std::string(slot.id));
        const p3tGIM *gim = at ? &(*at)->src : nullptr;
        add(pointers, std::string(slot.id), gim, false, pictureSize(gim));
    }
    QTreeWidgetItem *sounds = groupOf(slotBoard::tr("Sound effects"));
    for (const auto &slot : sound_effect_slots) {
        const auto at = theme.findSoundEffect(std::string(slot.id));
        for (int side = 0; side < 2; ++side) {
            const p3tVAG *vag = at ? (side ? &(*at)->right : &(*at)->left) : nullptr;
            // `folderSlot` makes the entry's name because `openEntry` and `clearSelected` pass
            // that name to `slotNamed` to get the slot back. A name put together by hand here
            // could break both.
            const folderSlot named{folderSlot::slotKind::sound, std::string(slot.id), side};
            // A sound has no picture, so it goes in with a null payload and `add` marks it empty.
            // The state is therefore written again from the sound's own data.
            add(sounds, named.name(), nullptr, false,
                vag && !vag->empty() ? QLocale().formattedDataSize(vag->size) : QString())
                ->setText(2, vag && !vag->empty() ? slotBoard::tr("filled") : slotBoard::tr("empty"));
        }
    }
    QTreeWidgetItem *pictures = groupOf(slotBoard::tr("Information pictures"));
    p3tInfoElement &info = theme.infotable.info;
    add(pictures, "authoricon", &info.authoricon, false, pictureSize(&info.authoricon));
    add(pictures, "icon", &info.icon, false, pictureSize(&info.icon));
    add(pictures, "notification", &theme.notification, false, pictureSize(&theme.notification));
    QTreeWidgetItem *backgrounds = groupOf(slotBoard::tr("Backgrounds"));
    // Pairs are numbered from 1 in table order, the HD picture before the SD one: the first
    // element gives pair 1 HD, then pair 1 SD.
    int pair = 0;
    for (const p3tBGImageElement &element : theme.bgimagetable.bgimages) {
        ++pair;
        for (const bool hd : {true, false}) {
            const folderSlot named{folderSlot::slotKind::background, {}, -1, pair, hd};
            const p3tJPEG &jpeg = hd ? element.hd : element.sd;
            // The payload is passed for its thumbnail, but the state text is then replaced, so a
            // background shows as filled or empty and never as kept as read.
            add(backgrounds, named.name(), &jpeg, true,
                jpeg.empty() ? QString() : QLocale().formattedDataSize(jpeg.size))
                ->setText(2, jpeg.empty() ? slotBoard::tr("empty") : slotBoard::tr("filled"));
        }
    }
}
}  // namespace

void slotBoard::showTexts() {
    search->setPlaceholderText(tr("Search slots by name"));
    empty_only->setText(tr("&Empty only"));
    entries->setHeaderLabels({tr("Slot"), tr("Size"), tr("State")});
}

void slotBoard::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        showTexts();
        // The state column holds translated text that `applyFilter` compares with `tr("empty")`.
        // Entries left in the old language would no longer match, so they are rebuilt.
        refresh();
    }
    QWidget::changeEvent(event);
}

void slotBoard::refresh() {
    // The selection is kept by slot name across the rebuild.
    QStringList selected;
    // Names are copied out because `clear()` below deletes the items. Group titles cannot be
    // selected, so each name here belongs to a slot.
    for (const QTreeWidgetItem *item : entries->selectedItems())
        selected << item->data(0, slot_role).toString();
    const QString current = entries->currentItem() ? entries->currentItem()->data(0, slot_role).toString() : QString();
    // Lasts to the end of the function. Without it, clearing the tree and restoring the current
    // item would emit `currentItemChanged`, and `followSelection` would move the editor's
    // selection during a mere rebuild.
    const QSignalBlocker quiet(entries);
    entries->clear();
    std::map<std::pair<const void *, std::uint32_t>, QImage> used;
    QPixmap empty_room(thumbnail_side, thumbnail_side);
    empty_room.fill(Qt::transparent);
    const QIcon blank(empty_room);
    // Built while hidden, the board is built again when it is shown.
    const bool hidden = !isVisible();
    // Tells `showEvent` whether this pass left out the thumbnails and the layout.
    built_hidden_ = hidden;
    QList<QTreeWidgetItem *> reselected;
    QTreeWidgetItem *current_item = nullptr;

    const auto add = [&](QTreeWidgetItem *group, const std::string &name, const p3tBuffer *payload, bool jpeg,
                         const QString &size) {
        auto *item = new QTreeWidgetItem(group, {QString::fromStdString(name), size});
        item->setData(0, slot_role, QString::fromStdString(name));
        const bool filled = payload && !payload->empty();
        // Tested in this order because the document can only be asked about a payload that exists;
        // only a filled slot can be kept as read.
        item->setText(2, !filled                                           ? tr("empty")
                         : editor_->document().keepsStoredStream(*payload) ? tr("kept as read")
                                                                           : tr("filled"));
        QImage thumbnail;
        // A hidden board decodes nothing: Open would otherwise decode every background to
        // make thumbnails that no one sees. Shown, it makes them then.
        if (filled && payload->size && !hidden) {
            thumbnail = thumbnailOf(*payload, jpeg);
            used[{payload->bytes(), payload->size}] = thumbnail;
        }
        // An entry without a picture keeps the room of one, so that every name lines up.
        item->setIcon(0, thumbnail.isNull() ? blank : QIcon(QPixmap::fromImage(thumbnail)));
        // Only noted here: the item's group is not in the tree yet, and selecting an item outside
        // a tree has no effect.
        if (selected.contains(QString::fromStdString(name)))
            reselected << item;
        if (current == QString::fromStdString(name))
            current_item = item;
        return item;
    };
    // The groups are filled before they join the tree: an item added to a tree that shows
    // lays the whole tree out again, sizing every column to its contents.
    QList<QTreeWidgetItem *> groups;
    const auto groupOf = [&groups](const QString &title) {
        auto *group = new QTreeWidgetItem(QStringList{title});
        // Enabled but not selectable, which keeps titles out of `selectedItems()` and so out of
        // what Delete clears.
        group->setFlags(Qt::ItemIsEnabled);
        groups << group;
        return group;
    };

    addMenuEntries(groupOf, add);
    addOtherEntries(groupOf, add);
    entries->addTopLevelItems(groups);
    // Each of these lays the tree out, which a hidden board leaves for its showing.
    if (!hidden) {
        for (QTreeWidgetItem *group : groups)
            group->setFirstColumnSpanned(true);
        entries->expandAll();
    }
    for (QTreeWidgetItem *item : reselected)
        item->setSelected(true);
    // `NoUpdate` moves the current item without touching the selection just restored; the default
    // would replace a multiple selection with this one item.
    if (current_item)
        entries->setCurrentItem(current_item, 0, QItemSelectionModel::NoUpdate);
    // Thumbnails that this pass did not use are dropped, so the cache cannot grow with each edit.
    // A hidden pass uses none and empties it.
    thumbnails_ = std::move(used);
    head->setText(counts());
    // New items start out visible, so the filters must be applied again, and only once the groups
    // are in the tree, where `applyFilter` looks for them.
    applyFilter();
}

void slotBoard::applyFilter() {
    const QString wanted = search->text().trimmed();
    for (int g = 0; g < entries->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = entries->topLevelItem(g);
        int shown = 0;
        for (int i = 0; i < group->childCount(); ++i) {
            QTreeWidgetItem *item = group->child(i);
            const bool matches = wanted.isEmpty() || item->text(0).contains(wanted, Qt::CaseInsensitive);
            const bool empty = item->text(2) == tr("empty");
            // An entry must pass both filters: with "pointer" typed and the box ticked, a filled
            // pointer is hidden by the box and an empty icon by its name.
            item->setHidden(!matches || (empty_only->isChecked() && !empty));
            // Reads the item's own flag, not its group's, so a group hidden by an earlier search
            // comes back as soon as one of its entries matches.
            shown += !item->isHidden();
        }
        group->setHidden(shown == 0);
    }
}

void slotBoard::followSelection() {
    const QTreeWidgetItem *item = entries->currentItem();
    // Other entries have no place in the menu, so choosing one leaves the editor's selection as it
    // is.
    if (item && item->data(0, category_role).isValid())
        editor_->selectSlot(item->data(0, category_role).toInt(), item->data(0, item_role).toInt());
}

void slotBoard::openEntry(QTreeWidgetItem *item) {
    // Group titles carry no slot name and stop here.
    if (!item || item->data(0, slot_role).isNull())
        return;
    if (item->data(0, category_role).isValid()) {
        const int j = item->data(0, item_role).toInt();
        // The first argument says whether the category's own icon is meant. Item -1 becomes (true,
        // c, 0), item 2 becomes (false, c, 2), so a negative index is never passed on.
        editor_->alterIcon(j < 0, item->data(0, category_role).toInt(), std::max(0, j));
        return;
    }
    const std::optional<folderSlot> slot = slotNamed(item->data(0, slot_role).toString().toStdString());
    if (!slot)
        return;
    // Icons have returned above. Sounds open the sound editor, backgrounds open nothing, and the
    // remaining kinds go to the information editor.
    if (slot->kind == folderSlot::slotKind::sound)
        editor_->editSound();
    else if (slot->kind != folderSlot::slotKind::background)
        editor_->editInfo();
}

void slotBoard::clearSelected() {
    std::vector<folderSlot> chosen;
    // Slots are gathered by value before the editor is called: clearing them can change the
    // history's state, which runs `refresh` and deletes these items.
    for (const QTreeWidgetItem *item : entries->selectedItems())
        if (const auto slot = slotNamed(item->data(0, slot_role).toString().toStdString()))
            chosen.push_back(*slot);
    if (!chosen.empty())
        editor_->clearSlots(chosen);
}

void slotBoard::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // The widget already counts as visible here, so this pass makes the thumbnails and resets
    // `built_hidden_`; showing the board again costs nothing more.
    if (built_hidden_)
        refresh();
}

bool slotBoard::eventFilter(QObject *watched, QEvent *event) {
    if (watched == entries && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete) {
            clearSelected();
            return true;
        }
        return false;
    }
    if (watched != entries->viewport())
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        // Drag enter and drag move events derive from `QDropEvent`, so one cast serves all three
        // cases.
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = droppedPicture(drop->mimeData());
        // The event was sent to the viewport, so its position is already in the coordinates
        // `itemAt` expects.
        QTreeWidgetItem *item = entries->itemAt(drop->position().toPoint());
        if (path.isEmpty() || !item || !item->data(0, category_role).isValid()) {
            drop->ignore();
            // Returning true even for a refused drop keeps the event from the tree's own drag
            // handling, which could answer it differently.
            return true;
        }
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop) {
            // Plain values are taken now because the queued call may run after a refresh has
            // deleted the item.
            const int c = item->data(0, category_role).toInt(), j = item->data(0, item_role).toInt();
            // The intake may ask questions: it runs once the drop is over.
            QMetaObject::invokeMethod(
                this, [this, c, j, path] { editor_->alterIcon(j < 0, c, std::max(0, j), path); }, Qt::QueuedConnection);
        }
        return true;
    }
    default:
        return false;
    }
}
