// SPDX-License-Identifier: MIT
#include "panels/pointerView.h"

#include <QKeyEvent>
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

QString pointerView::caption() const {
    const QString size = iconView::caption();
    if (size.isEmpty())
        return size;
    return tr("%1, hot spot %2,%3").arg(size).arg(int(std::floor(point.x()))).arg(int(std::floor(point.y())));
}

void pointerView::keyPressEvent(QKeyEvent *event) {
    QPointF step;
    switch (event->key()) {
    case Qt::Key_Left:
        step = QPointF(-1, 0);
        break;
    case Qt::Key_Right:
        step = QPointF(1, 0);
        break;
    case Qt::Key_Up:
        step = QPointF(0, -1);
        break;
    case Qt::Key_Down:
        step = QPointF(0, 1);
        break;
    default:
        iconView::keyPressEvent(event);
        return;
    }
    if (image().isNull())
        return;
    // Whole pixels inside the picture, whatever fraction a press left.
    const QSizeF picture = pictureSize();
    const QPointF moved = QPointF(std::floor(point.x()), std::floor(point.y())) + step;
    point = QPointF(std::clamp<qreal>(moved.x(), 0, picture.width() - 1),
                    std::clamp<qreal>(moved.y(), 0, picture.height() - 1));
    update();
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
    const QPointF origin = pictureOrigin();
    const float x = (static_cast<float>(event->position().x()) - float(origin.x())) / scale;
    const float y = (static_cast<float>(event->position().y()) - float(origin.y())) / scale;
    point = QPointF(x <= iw ? x : iw, y <= ih ? y : ih);
    update();
}

void pointerView::paintEvent(QPaintEvent *event) {
    iconView::paintEvent(event);
    const QPointF origin = pictureOrigin();
    QPainter painter(this);
    const qreal scale = pictureScale();
    if (scale < 2) {
        // The mark's lower-left corner stands 1 unit left of the hot spot and, counted upward
        // as the well's coordinates are, 1 unit above it: on the painter's rows its top is 4 up.
        painter.fillRect(QRectF(origin.x() + point.x() * scale - 1, origin.y() + point.y() * scale - 4, 3, 3), Qt::red);
        return;
    }
    // Enlarged, the mark frames the very pixel of the hot spot.
    const QPointF pixel(std::floor(point.x()), std::floor(point.y()));
    const QRectF cell(origin + pixel * scale, QSizeF(scale, scale));
    painter.setPen(QPen(Qt::red, 1));
    painter.drawRect(cell.adjusted(-0.5, -0.5, 0.5, 0.5));
}
