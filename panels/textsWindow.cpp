// SPDX-License-Identifier: MIT
#include "panels/textsWindow.h"

#include "ui_textsWindow.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QShortcut>
#include <QTableWidget>

// Keeps a table in which each row without texts of its own mirrors row 0 until something is typed
// into it. setContent fills the cells and own_, the flag per row that decides which rows mirror;
// later edits arrive through itemChanged in cellTyped, which either refreshes the mirroring rows
// or turns the typed row into an own one. Writes made by the code raise the same signal, so
// filling_ is set around them to keep them from counting as typing. rows() reads the result back
// from the cells that setContent created.
textsWindow::textsWindow(QWidget *parent) : QDialog(parent), ui(new Ui::textsWindow) {
    ui->setupUi(this);
    texts_table = ui->texts_table;
    follow_box = ui->follow_box;
    // The comment, the longest text, takes the room that the others leave.
    texts_table->horizontalHeader()->setDefaultSectionSize(140);
    texts_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Enter belongs to the cells; Ctrl+Enter takes the table from any of them.
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QDialog::accept);
    connect(texts_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!filling_)
            cellTyped(item->row());
    });
}

textsWindow::~textsWindow() = default;

void textsWindow::setContent(const std::vector<localeRow> &rows, int follows) {
    filling_ = true;
    texts_table->clearContents();
    texts_table->setRowCount(int(rows.size()));
    follow_box->clear();
    own_.assign(rows.size(), false);
    QStringList names;
    for (int row = 0; row < int(rows.size()); ++row) {
        const localeRow &entry = rows[std::size_t(row)];
        names << entry.locale;
        // Row 0 is the source of the borrowed texts, so it counts as own whatever the caller
        // passed, and rows() reports it as own too.
        own_[std::size_t(row)] = entry.own || row == 0;
        // A list shorter than the table is wide gives empty cells, so each cell gets an item and
        // the other methods can use item() without a null check.
        for (int column = 0; column < texts_table->columnCount(); ++column)
            texts_table->setItem(row, column, new QTableWidgetItem(entry.texts.value(column)));
    }
    texts_table->setVerticalHeaderLabels(names);
    follow_box->addItems(names);
    follow_box->setCurrentIndex(follows);
    filling_ = false;
    showEnglishInBorrowedRows();
    texts_table->setCurrentCell(0, 0);
}

void textsWindow::showEnglishInBorrowedRows() {
    filling_ = true;
    for (int row = 1; row < texts_table->rowCount(); ++row) {
        if (own_[std::size_t(row)])
            continue;
        for (int column = 0; column < texts_table->columnCount(); ++column) {
            QTableWidgetItem *cell = texts_table->item(row, column);
            cell->setText(texts_table->item(0, column)->text());
            cell->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
        }
    }
    filling_ = false;
}

void textsWindow::cellTyped(int row) {
    if (row == 0) {
        // The rows still borrowing English follow it.
        showEnglishInBorrowedRows();
        return;
    }
    if (own_[std::size_t(row)])
        return;
    // The row's other cells keep the English they were showing, which from here on is the row's
    // own text and no longer follows row 0.
    own_[std::size_t(row)] = true;
    filling_ = true;
    for (int column = 0; column < texts_table->columnCount(); ++column)
        texts_table->item(row, column)->setForeground(palette().brush(QPalette::Text));
    filling_ = false;
}

std::vector<textsWindow::localeRow> textsWindow::rows() const {
    std::vector<localeRow> rows;
    for (int row = 0; row < texts_table->rowCount(); ++row) {
        // A borrowed row comes back with copies of the English texts and own false, so the flag,
        // not the texts, tells the two kinds apart.
        localeRow entry{texts_table->verticalHeaderItem(row)->text(), {}, own_[std::size_t(row)]};
        for (int column = 0; column < texts_table->columnCount(); ++column)
            entry.texts << texts_table->item(row, column)->text();
        rows.push_back(std::move(entry));
    }
    return rows;
}

int textsWindow::follows() const { return follow_box->currentIndex(); }

void textsWindow::done(int result) {
    // A cell still being typed in gives its text to the table before the panel closes.
    texts_table->setCurrentIndex(QModelIndex());
    QDialog::done(result);
}

void textsWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
