// SPDX-License-Identifier: MIT
#include "panels/importSummary.h"

#include "ui_importSummary.h"

#include <QPixmap>
#include <QPushButton>

importSummary::importSummary(QWidget *parent) : QDialog(parent), ui(new Ui::importSummary) {
    ui->setupUi(this);
    entries = ui->entries;
    opaque_box = ui->opaque_box;
    fit_box = ui->fit_box;
}

importSummary::~importSummary() = default;

void importSummary::setContent(const QString &folder, const std::vector<fill> &fills, const QStringList &unmatched,
                               const QStringList &unreadable, const QStringList &empty, int opaque, int fit) {
    entries->clear();
    ui->heading->setText(tr("From %1: %n slots to fill. Nothing changes before OK.", nullptr, int(fills.size())).arg(folder));
    const auto group = [this](const QString &title, int count) {
        auto *item = new QTreeWidgetItem(entries, {title.arg(count)});
        QFont bold = item->font(0);
        bold.setBold(true);
        item->setFont(0, bold);
        item->setFirstColumnSpanned(true);
        item->setExpanded(count > 0);
        return item;
    };
    QTreeWidgetItem *filled = group(tr("Slots to fill (%1)"), int(fills.size()));
    // A sound has no thumbnail; it keeps the room of one, so that every slot name lines up.
    QPixmap empty_room(entries->iconSize());
    empty_room.fill(Qt::transparent);
    const QIcon blank(empty_room);
    for (const fill &entry : fills) {
        auto *item = new QTreeWidgetItem(filled, {entry.slot, entry.file, entry.now, entry.next});
        item->setIcon(0, entry.thumbnail.isNull() ? blank : QIcon(QPixmap::fromImage(entry.thumbnail)));
    }
    const auto listed = [&](const QString &title, const QStringList &lines) {
        QTreeWidgetItem *parent = group(title, int(lines.size()));
        for (const QString &line : lines) {
            auto *item = new QTreeWidgetItem(parent, {line});
            item->setFirstColumnSpanned(true);
        }
        // A long list of empty slots would push the rest out of sight.
        parent->setExpanded(!lines.isEmpty() && lines.size() <= 12);
    };
    listed(tr("Files that match no slot (%1)"), unmatched);
    listed(tr("Files that cannot be read (%1)"), unreadable);
    listed(tr("Slots left empty (%1)"), empty);
    for (int column = 0; column < entries->columnCount(); ++column)
        entries->resizeColumnToContents(column);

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
