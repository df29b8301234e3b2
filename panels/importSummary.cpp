// SPDX-License-Identifier: MIT
#include "panels/importSummary.h"

#include "ui_importSummary.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDrag>
#include <QEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

// Builds the tree in which the user checks an import before accepting it, and collects the
// answers. setContent has to run first: it empties the tree and makes the groups that setFill,
// setUnassigned and showSkipped then change or add to. Each file to assign has a combo box in its
// row, and choosers_ pairs file name with box; assignInOrder and assignDropped set those boxes,
// and assignments reads them back. A row marked as cut reports its index through cropRequested,
// the index by which setFill refreshes it.
importSummary::importSummary(QWidget *parent) : QDialog(parent), ui(new Ui::importSummary) {
    ui->setupUi(this);
    entries = ui->entries;
    opaque_box = ui->opaque_box;
    fit_box = ui->fit_box;
    connect(ui->assign_button, &QPushButton::clicked, this, &importSummary::assignInOrder);
    // An item view gets its mouse events on the viewport, so a filter on the tree itself would
    // miss the drags.
    entries->viewport()->installEventFilter(this);
    // The cut mark is read from the item on each activation, so a row that setFill has changed
    // since answers by its new state.
    connect(entries, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        if (item->parent() == filled_ && item->data(0, Qt::UserRole).toBool())
            emit cropRequested(filled_->indexOfChild(item));
    });
}

importSummary::~importSummary() = default;

// Appends its group after those already in the tree. A setContent that follows removes it again,
// hence the order of the two calls.
void importSummary::showSkipped(const QStringList &skipped) {
    if (skipped.isEmpty())
        return;
    auto *parent = new QTreeWidgetItem(entries, {tr("Skipped, not plain files (%1)").arg(skipped.size())});
    QFont bold = parent->font(0);
    bold.setBold(true);
    parent->setFont(0, bold);
    parent->setFirstColumnSpanned(true);
    for (const QString &line : skipped)
        new QTreeWidgetItem(parent, {line});
    parent->setExpanded(true);
}

void importSummary::setContent(const QString &folder, const std::vector<fill> &fills, const QStringList &unmatched,
                               const std::vector<unreadableFile> &unreadable, const QStringList &empty, int opaque,
                               int fit) {
    entries->clear();
    // Clearing the tree deletes the combo boxes set into its rows, so the raw pointers to them
    // have to go at the same time.
    choosers_.clear();
    folder_ = QDir::fromNativeSeparators(folder);
    // The controls for assigning in order stay hidden unless setUnassigned, called afterwards,
    // finds files and categories to show them for.
    ui->assign_label->hide();
    ui->assign_category->hide();
    ui->assign_button->hide();
    ui->heading->setText(
        tr("From %1: %n slots to fill. Nothing changes before OK.", nullptr, int(fills.size())).arg(folder));
    // The item joins the tree before it is spanned and expanded, because both settings belong to
    // the view and do nothing for an item outside one.
    const auto group = [this](const QString &title, int count) {
        auto *item = new QTreeWidgetItem(entries, {title.arg(count)});
        QFont bold = item->font(0);
        bold.setBold(true);
        item->setFont(0, bold);
        item->setFirstColumnSpanned(true);
        item->setExpanded(count > 0);
        return item;
    };
    QTreeWidgetItem *filled = filled_ = group(tr("Slots to fill (%1)"), int(fills.size()));
    // A sound has no thumbnail; it keeps the room of one, so that every slot name lines up.
    QPixmap empty_room(entries->iconSize());
    empty_room.fill(Qt::transparent);
    blank_ = QIcon(empty_room);
    for (const fill &entry : fills) {
        // The row is added empty and filled by setFill, so first filling and later refresh share
        // one path. Rows are made in the order of `fills`, which makes a child's index the index
        // of its entry.
        new QTreeWidgetItem(filled);
        setFill(filled->childCount() - 1, entry);
    }
    // A group opens with 1 to 12 lines and stays closed with none or with 13 and more. Advice
    // becomes a child row of its line, and also the line's accessible description, so that a
    // screen reader gives both together.
    const auto listed = [&](const QString &title, const std::vector<unreadableFile> &lines) {
        QTreeWidgetItem *parent = group(title, int(lines.size()));
        for (const unreadableFile &line : lines) {
            auto *item = new QTreeWidgetItem(parent, {line.line});
            item->setFirstColumnSpanned(true);
            if (line.advice.isEmpty())
                continue;
            item->setData(0, Qt::AccessibleDescriptionRole, line.advice);
            auto *advice = new QTreeWidgetItem(item, {line.advice});
            advice->setFirstColumnSpanned(true);
            QFont slanted = advice->font(0);
            slanted.setItalic(true);
            advice->setFont(0, slanted);
            item->setExpanded(true);
        }
        // A long list of empty slots would push the rest out of sight.
        parent->setExpanded(!lines.empty() && lines.size() <= 12);
    };
    const auto plain = [](const QStringList &lines) {
        std::vector<unreadableFile> made;
        for (const QString &line : lines)
            made.push_back({line, {}});
        return made;
    };
    listed(tr("Files that match no slot (%1)"), plain(unmatched));
    listed(tr("Files that cannot be read (%1)"), unreadable);
    listed(tr("Slots left empty (%1)"), plain(empty));
    for (int column = 0; column < entries->columnCount(); ++column)
        entries->resizeColumnToContents(column);

    // Both boxes are checked again for each import, even when hidden, so takeOpaque and takeFitted
    // return true for a question that concerned no picture.
    opaque_box->setText(tr("Pictures without transparency (%1): take them as &opaque pictures").arg(opaque));
    opaque_box->setVisible(opaque > 0);
    opaque_box->setChecked(true);
    fit_box->setText(tr("Pictures that do not fit their slot (%1): take them &scaled to fit").arg(fit));
    fit_box->setVisible(fit > 0);
    fit_box->setChecked(true);
    ui->buttons->button(QDialogButtonBox::Ok)->setEnabled(!fills.empty());
    ui->buttons->button(QDialogButtonBox::Ok)->setDefault(true);
}

bool importSummary::takeOpaque() const { return opaque_box->isChecked(); }

bool importSummary::takeFitted() const { return fit_box->isChecked(); }

// Overwrites everything a row shows, including the cut mark and the tooltip, so nothing of the
// former entry remains. An index without a row, or a call before setContent, does nothing.
void importSummary::setFill(int index, const fill &entry) {
    QTreeWidgetItem *item = filled_ ? filled_->child(index) : nullptr;
    if (!item)
        return;
    // The order is that of the tree's columns: column 3, which gets the tooltip, is what the slot
    // will hold next.
    const QStringList texts{entry.slot, entry.file, entry.now, entry.next};
    for (int column = 0; column < texts.size(); ++column)
        item->setText(column, texts[column]);
    item->setIcon(0, entry.thumbnail.isNull() ? blank_ : QIcon(QPixmap::fromImage(entry.thumbnail)));
    item->setData(0, Qt::UserRole, entry.cut);
    item->setToolTip(3, entry.cut ? tr("Cut centred; double-click to change the cut") : QString());
}

// With no files it returns at once and leaves the controls as setContent hid them. The group goes
// in at position 1, right beneath the slots to fill.
void importSummary::setUnassigned(const std::vector<unassigned> &files, const std::vector<category> &categories) {
    if (files.empty())
        return;
    auto *group = new QTreeWidgetItem({tr("Files to assign (%1)").arg(files.size())});
    entries->insertTopLevelItem(1, group);
    QFont bold = group->font(0);
    bold.setBold(true);
    group->setFont(0, bold);
    group->setFirstColumnSpanned(true);
    group->setExpanded(true);
    for (const unassigned &file : files) {
        auto *item = new QTreeWidgetItem(group, {file.file, {}, file.reason});
        item->setFirstColumnSpanned(false);
        auto *chooser = new QComboBox;
        chooser->setAccessibleName(tr("Slot for %1").arg(file.file));
        // This entry carries no data, so its slot name reads as empty; that is how assignments and
        // assignInOrder recognise a file without a slot.
        chooser->addItem(tr("(no slot)"));
        for (int i = 0; i < file.choices.size(); ++i) {
            // The suggestions stand apart from the rest of the slots.
            if (i == file.suggested && i > 0)
                chooser->insertSeparator(chooser->count());
            // The name is stored as data as well, because positions shift: with choices A, B, C
            // and two suggested, the box holds (no slot), A, B, a separator, C, so C is at 4.
            // findData finds it whatever the position.
            chooser->addItem(file.choices[i], file.choices[i]);
        }
        if (const int at = chooser->findData(file.chosen); !file.chosen.isEmpty() && at >= 0)
            chooser->setCurrentIndex(at);
        entries->setItemWidget(item, 1, chooser);
        choosers_.emplace_back(file.file, chooser);
    }
    categories_ = categories;
    ui->assign_category->clear();
    for (const category &entry : categories_)
        ui->assign_category->addItem(tr("%1 (%n empty)", nullptr, int(entry.empty.size())).arg(entry.title));
    // The casts give the three different widget classes one common type, which the braced list
    // needs.
    for (QWidget *shown : {static_cast<QWidget *>(ui->assign_label), static_cast<QWidget *>(ui->assign_category),
                           static_cast<QWidget *>(ui->assign_button)})
        shown->setVisible(!categories_.empty());
    // The widths measured in setContent did not include these rows.
    for (int column = 0; column < entries->columnCount(); ++column)
        entries->resizeColumnToContents(column);
}

// Files left at (no slot) are skipped. Nothing is merged: two files set to the same slot come back
// as two pairs.
std::vector<std::pair<QString, QString>> importSummary::assignments() const {
    std::vector<std::pair<QString, QString>> chosen;
    for (const auto &[file, chooser] : choosers_)
        if (const QString slot = chooser->currentData().toString(); !slot.isEmpty())
            chosen.emplace_back(file, slot);
    return chosen;
}

// Slots chosen for files outside the selection are passed over, while those of the selected files
// are free to be dealt out anew. With empty slots a, b, c and b held by an unselected file, two
// selected files get a and c.
void importSummary::assignInOrder() {
    const int index = ui->assign_category->currentIndex();
    if (index < 0 || index >= int(categories_.size()))
        return;
    std::vector<std::pair<QString, QComboBox *>> selected;
    QStringList taken;
    const QList<QTreeWidgetItem *> rows = entries->selectedItems();
    for (const auto &[file, chooser] : choosers_) {
        // A row is recognised by its combo box, so selected rows of other groups match nothing.
        // The capture copies `chooser` because a structured binding cannot be captured by name in
        // C++17.
        const bool is_selected = std::any_of(rows.begin(), rows.end(), [&, chooser = chooser](QTreeWidgetItem *item) {
            return entries->itemWidget(item, 1) == chooser;
        });
        if (is_selected)
            selected.emplace_back(file, chooser);
        else if (const QString slot = chooser->currentData().toString(); !slot.isEmpty())
            taken << slot;
    }
    // Names that differ only in case are ordered by the exact comparison, so the result does not
    // depend on the order in which files were listed.
    std::sort(selected.begin(), selected.end(), [](const auto &a, const auto &b) {
        const int order = a.first.compare(b.first, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.first < b.first;
    });
    auto slot = categories_[std::size_t(index)].empty.cbegin();
    const auto end = categories_[std::size_t(index)].empty.cend();
    for (const auto &[file, chooser] : selected) {
        while (slot != end && taken.contains(*slot))
            ++slot;
        // With more files than slots, the remaining files keep what they had.
        if (slot == end)
            break;
        // A file whose kind the slot is not keeps its choice.
        if (const int at = chooser->findData(*slot); at >= 0) {
            chooser->setCurrentIndex(at);
            ++slot;
        }
    }
}

void importSummary::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

// Matches by folder and file name, since choosers_ holds bare names. Comparing as QDir lets two
// spellings of one directory agree, such as with and without a trailing slash.
bool importSummary::assignDropped(const QString &path, const QString &slot) {
    const QFileInfo file(path);
    if (!isVisible() || QDir(file.absolutePath()) != QDir(folder_))
        return false;
    for (const auto &[name, chooser] : choosers_)
        if (name == file.fileName()) {
            const int at = chooser->findData(slot);
            if (at >= 0)
                chooser->setCurrentIndex(at);
            return at >= 0;
        }
    return false;
}

// Returning false passes the event on to the tree, so clicks still select rows; only the move that
// started a drag is consumed.
bool importSummary::eventFilter(QObject *watched, QEvent *event) {
    if (watched != entries->viewport())
        return QDialog::eventFilter(watched, event);
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
        press_ = mouse->position().toPoint();
    // The distance is the sum of both axes: with a start distance of 10, a move by 6 and 3 is
    // still a click, one by 6 and 4 starts the drag.
    if (event->type() != QEvent::MouseMove || !(mouse->buttons() & Qt::LeftButton) ||
        (mouse->position().toPoint() - press_).manhattanLength() < QApplication::startDragDistance())
        return false;
    // The row is looked up where the button went down, as the pointer may have reached another row
    // by the time the drag starts.
    const QTreeWidgetItem *row = entries->itemAt(press_);
    const auto chosen = std::find_if(choosers_.begin(), choosers_.end(), [&](const auto &entry) {
        return row && entries->itemWidget(const_cast<QTreeWidgetItem *>(row), 1) == entry.second;
    });
    if (chosen == choosers_.end())
        return false;
    auto *mime = new QMimeData;
    // The path is rebuilt from folder_, so a drop target that passes it to assignDropped meets the
    // same folder and name.
    mime->setUrls({QUrl::fromLocalFile(QDir(folder_).filePath(chosen->first))});
    auto *drag = new QDrag(this);
    // The drag takes ownership of the mime data, and exec runs until the drop or its cancellation.
    drag->setMimeData(mime);
    if (!row->icon(0).isNull())
        drag->setPixmap(row->icon(0).pixmap(48, 48));
    drag->exec(Qt::CopyAction);
    return true;
}
