#include "panels/pointerView.h"

#include <QMouseEvent>
#include <QPainter>

pointerView::pointerView(QWidget *parent) : iconView(parent) { slot = pictureSlot::pointer; }

void pointerView::setIconData(const p3tGIM &gim, QPointF hot_spot) {
    point = hot_spot;
    iconView::setIconData(gim);
}

// Capped at the picture's far edges only: a press left of or above the picture gives a
// negative coordinate, which the theme later stores as 0.
void pointerView::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QSizeF picture = pictureSize();
    const float iw = static_cast<float>(picture.width());
    const float ih = static_cast<float>(picture.height());
    const float x = static_cast<float>(event->position().x()) - (width() - iw) * 0.5f;
    const float y = static_cast<float>(event->position().y()) - (height() - ih) * 0.5f;
    point = QPointF(x <= iw ? x : iw, y <= ih ? y : ih);
    update();
}

void pointerView::paintEvent(QPaintEvent *event) {
    iconView::paintEvent(event);
    const QPointF origin = pictureOrigin();
    // The mark's lower-left corner stands 1 unit left of the hot spot and, counted upward
    // as the well's coordinates are, 1 unit above it: on the painter's rows its top is 4 up.
    QPainter painter(this);
    painter.fillRect(QRectF(origin.x() + point.x() - 1, origin.y() + point.y() - 4, 3, 3), Qt::red);
}
