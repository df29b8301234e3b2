// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <array>

// Shows a picture with the two frames of a background pair over it: frame 0 of the HD
// picture's shape (16:9), frame 1 of the SD picture's (4:3). The chosen frame moves when dragged from inside, grows
// or shrinks from a corner keeping its shape, and steps by a pixel with the arrow keys
// (ten with Shift); a press inside the other frame only chooses it. Frames are kept
// inside the picture and measured in the picture's own pixels, whatever size it is
// shown at.
class cropView : public QWidget {
    Q_OBJECT

public:
    explicit cropView(QWidget *parent = nullptr);

    // Shows `display` (the picture, possibly reduced) for a picture of `size` pixels;
    // each frame becomes the largest centred one of its shape.
    void setPicture(const QImage &display, QSize size);

    QRect frame(int index) const { return frames_[index]; }
    // Puts frame `index` at `rect`, moved and cut back to lie inside the picture.
    void setFrame(int index, const QRect &rect);
    // Makes each frame the largest centred one of its shape.
    void centreFrames();

    int chosenFrame() const { return chosen_; }
    void chooseFrame(int index);

    // Where a point of the picture (in its pixels) stands in the widget, and back.
    QPointF toWidget(QPointF picture) const;
    QPointF toPicture(QPointF widget) const;

    QSize sizeHint() const override;

signals:
    void framesChanged();
    void chosenFrameChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class drag { none, move, resize };
    // The picture's rectangle in the widget: as large as fits, centred.
    QRectF shownRect() const;
    QRectF frameInWidget(int index) const;
    // The corner of the chosen frame within reach of `point` (0 top-left, 1 top-right,
    // 2 bottom-right, 3 bottom-left), or -1.
    int cornerAt(QPointF point) const;
    // The largest frame of `index`'s shape spanned from `anchor` toward `towards`.
    QRect spanned(int index, QPointF anchor, QPointF towards) const;

    QImage display_;
    QSize size_;
    std::array<QSize, 2> shapes_;  // frame 0 is the HD frame, 1 the SD frame
    std::array<QRect, 2> frames_;
    int chosen_ = 0;

    drag dragging_ = drag::none;
    QPointF press_;  // in picture pixels
    QRect frame_at_press_;
    QPointF anchor_;  // the corner that stays while resizing
};
