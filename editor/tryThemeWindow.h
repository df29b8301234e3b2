// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

class QScreen;
class menuSounds;

// The theme as the console plays it: the preview over the whole of a screen at the largest
// whole zoom that fits, on black, with the current pair's HD picture (its SD one when it
// has none), the theme's pointer as the mouse cursor and the keyboard as the controller.
// Its selection is the editing preview's own; Escape leaves.
class tryThemeWindow : public QDialog {
    Q_OBJECT

public:
    explicit tryThemeWindow(QWidget *parent = nullptr);
    ~tryThemeWindow() override;

    // Where the keys' sounds play (not owned); null plays none.
    void setSounds(menuSounds *sounds) { sounds_ = sounds; }
    // Whether the mouse shows the theme's own pointer, where the theme has one.
    void setThemePointer(bool on);
    // Readies the next run for the whole of `screen` (full screen there), showing the
    // current pair; the status line says when sounds are off and why, else which keys do
    // what until the first is pressed.
    void prepare(QScreen *screen);

    // The whole factor of the preview, from 1, and where it stands in the window.
    int zoom() const;
    QRect previewRect() const;
    // What the status line says; empty when it says nothing.
    QString statusText() const { return status_; }
    // Whether the picture shown is the pair's HD one.
    bool showsHD() const { return shows_hd_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Tab is a key of the menu here, never a move between controls.
    bool focusNextPrevChild(bool next) override;

private:
    // Takes the current pair's picture and the theme's pointer for the preview's size.
    void showPair();
    void stepPair(int step);
    void showPointer();
    // Shows in the status line why a sound could not be heard; nothing when it could.
    void noteSound(const QString &why_not);

    menuSounds *sounds_ = nullptr;
    bool theme_pointer_ = true;
    bool shows_hd_ = false;
    QImage background_;
    QString status_;
    // The status line shows the keys' hint, which the first key takes away.
    bool hinting_ = false;
};
