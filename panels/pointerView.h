// SPDX-License-Identifier: MIT
#pragma once

#include "panels/iconView.h"

#include <QPointF>

// A pointer's image well with its hot spot: a single press moves the hot spot and a red
// mark shows it, and the arrow keys nudge it by one pixel. The hot spot counts picture
// units from the picture's top-left corner and is written beneath the picture as x,y.
class pointerView : public iconView {
    Q_OBJECT

public:
    explicit pointerView(QWidget *parent = nullptr);

    // Sets the hot spot, then shows the picture of `gim` as the theme's own.
    void setIconData(const p3tGIM &gim, QPointF hot_spot);
    using iconView::setIconData;
    QPointF getPoint() const { return point; }

    QPointF point;

    QString caption() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};
