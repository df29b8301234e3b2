#pragma once

#include "theme/p3t.h"

#include <QDialog>
#include <QImage>

#include <memory>

class iconView;

namespace Ui {
class iconWindow;
}

// The icon element that the icon panel edits, or none.
extern p3tIconPosition changed_icon_iterator;

// The icon panel: shows one icon element's picture, lets the user load or clear it, and
// writes the result into the element when it is closed.
class iconWindow : public QDialog {
    Q_OBJECT

public:
    explicit iconWindow(QWidget *parent = nullptr);
    ~iconWindow() override;

    // Binds the panel to the element at `position` and shows its picture.
    void setIconIterator(p3tIconPosition position);
    // The picture in the well, null when it is empty.
    QImage getIconAsImage() const;
    // After the panel stored a picture into its element: moves out the picture and size
    // that the element held before, for undo, and returns true. False when the last close
    // left the element as it was.
    bool takeReplaced(p3tGIM &src, std::uint32_t &size);
    // True when the last close could not convert the well's picture, so that the element
    // kept the picture it had.
    bool refusedPicture() const { return refused_; }

    iconView *image;

    // How the last run ended: 0 closed, +1 or -1 to go on to the next or previous slot of
    // the menu (the picture is stored first, as on closing).
    int requestedStep() const { return step_; }

public slots:
    void loadIcon();
    void clearIcon();
    // Stores the well into the element; the panel may always close.
    bool windowShouldClose();

protected:
    void done(int result) override;

private:
    void showSizeInTitle();
    void showUnknownSizeInTitle();
    QString elementId() const;

    bool refused_ = false;
    int step_ = 0;

    std::unique_ptr<Ui::iconWindow> ui;
    bool replaced_ = false;
    p3tGIM replaced_src_;
    std::uint32_t replaced_size_ = 0;
};
