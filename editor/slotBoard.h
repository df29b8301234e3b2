// SPDX-License-Identifier: MIT
#pragma once

#include "theme/p3t.h"

#include <QImage>
#include <QWidget>

#include <map>
#include <utility>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class themeEditor;

// Every slot of the theme at once, grouped as the menu is (each category with its items in
// menu order), then the pointers, the sound effects, the information pictures and the
// background pairs: a thumbnail, the slot's name, its size and its state. Selecting an icon
// brings it into view in the preview; Enter or a double-click opens its editor; a picture
// dropped on an icon fills it; Delete clears the selected slots as one undo step.
class slotBoard : public QWidget {
    Q_OBJECT

public:
    explicit slotBoard(themeEditor *editor, QWidget *parent = nullptr);

    // Builds the entries anew from the theme.
    void refresh();
    // The head's counts: "52 of 67 icons, 4 of 6 pointers, 8 of 10 sounds, 3 of 16 locales".
    QString counts() const;

    QTreeWidget *entries;
    QLineEdit *search;
    QCheckBox *empty_only;
    QLabel *head;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The board's own words, in the window's language.
    void showTexts();
    void openEntry(QTreeWidgetItem *item);
    void clearSelected();
    void applyFilter();
    void followSelection();
    QImage thumbnailOf(const p3tBuffer &payload, bool jpeg);

    themeEditor *editor_;
    // Thumbnails by the payload they show, so that a refresh decodes only what changed.
    std::map<std::pair<const void *, std::uint32_t>, QImage> thumbnails_;
    // Entries built while the board was hidden, without the thumbnails of their pictures
    // and the groups' layout.
    bool built_hidden_ = false;
};
