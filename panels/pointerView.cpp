// SPDX-License-Identifier: MIT
#include "panels/pointerView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

pointerView::pointerView(QWidget *parent) : iconView(parent) { slot = pictureSlot::pointer; }

void pointerView::setIconData(const p3tGIM &gim, QPointF hot_spot) {
    point = hot_spot;
    iconView::setIconData(gim);
}

int pointerView::pictureScale() const {
    const QSizeF picture = pictureSize();
    if (picture.isEmpty())
        return 1;
    return std::max(1, int(std::min(width() / picture.width(), height() / picture.height())));
}

// Capped at the picture's far edges only: a press left of or above the picture gives a
// negative coordinate, which the theme later stores as 0.
void pointerView::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QSizeF picture = pictureSize();
    const float iw = static_cast<float>(picture.width());
    const float ih = static_cast<float>(picture.height());
    const float scale = static_cast<float>(pictureScale());
    const float x = (static_cast<float>(event->position().x()) - (width() - iw * scale) * 0.5f) / scale;
    const float y = (static_cast<float>(event->position().y()) - (height() - ih * scale) * 0.5f) / scale;
    point = QPointF(x <= iw ? x : iw, y <= ih ? y : ih);
    update();
}

void pointerView::paintEvent(QPaintEvent *event) {
    iconView::paintEvent(event);
    const QPointF origin = pictureOrigin();
    QPainter painter(this);
    const int scale = pictureScale();
    if (scale == 1) {
        // The mark's lower-left corner stands 1 unit left of the hot spot and, counted upward
        // as the well's coordinates are, 1 unit above it: on the painter's rows its top is 4 up.
        painter.fillRect(QRectF(origin.x() + point.x() - 1, origin.y() + point.y() - 4, 3, 3), Qt::red);
        return;
    }
    // Enlarged, the mark frames the very pixel of the hot spot.
    const QPointF pixel(std::floor(point.x()), std::floor(point.y()));
    const QRectF cell(origin + pixel * scale, QSizeF(scale, scale));
    painter.setPen(QPen(Qt::red, 1));
    painter.drawRect(cell.adjusted(-0.5, -0.5, 0.5, 0.5));
}
