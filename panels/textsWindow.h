// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QComboBox;
class QTableWidget;

namespace Ui {
class textsWindow;
}

// Every locale's texts in one table: a row per locale, a column per text field (in the
// order of the model's localizedTexts). A locale without texts of its own shows the
// first row's (English) in grey; the first text typed in its row makes the row its own.
// The theme-wide texts follow one chosen locale. It only shows what it is given and hands
// back what the user left in it.
class textsWindow : public QDialog {
    Q_OBJECT

public:
    explicit textsWindow(QWidget *parent = nullptr);
    ~textsWindow() override;

    struct localeRow {
        QString locale;     // as the locale boxes name it
        QStringList texts;  // one per column
        bool own = false;   // the locale has texts of its own
    };
    // Shows `rows` (the first being English) with the theme-wide texts following row `follows`.
    void setContent(const std::vector<localeRow> &rows, int follows);
    // The rows as the user left them, and the row that the theme-wide texts follow.
    std::vector<localeRow> rows() const;
    int follows() const;

    QTableWidget *texts_table;
    QComboBox *follow_box;

protected:
    void done(int result) override;
    // The language changed: the panel speaks the new one.
    void changeEvent(QEvent *event) override;

private:
    // A cell of a row without texts of its own was typed into: the row becomes its own.
    void cellTyped(int row);
    // Shows the English texts in the rows that have none of their own.
    void showEnglishInBorrowedRows();

    std::unique_ptr<Ui::textsWindow> ui;
    std::vector<bool> own_;
    bool filling_ = false;
};
