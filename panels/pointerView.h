// SPDX-License-Identifier: MIT
#pragma once

#include "panels/iconView.h"

#include <QPointF>

// A pointer's image well with its hot spot: a single press moves the hot spot and a red
// mark shows it. The hot spot counts picture units from the picture's top-left corner;
// the picture is shown enlarged by a whole factor when the well has room for it.
class pointerView : public iconView {
    Q_OBJECT

public:
    explicit pointerView(QWidget *parent = nullptr);

    // Sets the hot spot, then shows the picture of `gim` as the theme's own.
    void setIconData(const p3tGIM &gim, QPointF hot_spot);
    using iconView::setIconData;
    QPointF getPoint() const { return point; }

    QPointF point;

    // The largest whole factor at which the picture fits the well, so that a hot spot
    // can be placed on any one of its pixels.
    int pictureScale() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};
