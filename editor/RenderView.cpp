// SPDX-License-Identifier: MIT
#include "editor/RenderView.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

QAccessibleInterface *previewAccessibleFactory(const QString &class_name, QObject *object);

RenderView::RenderView(QWidget *parent) : QWidget(parent) {
    // Once, before a screen reader asks for the first view.
    static const bool factory = (QAccessible::installFactory(previewAccessibleFactory), true);
    Q_UNUSED(factory);
    setAccessibleName(tr("Menu preview"));
    setAccessibleDescription(
        tr("The theme's menu as the console shows it: its slots are the categories of the row "
           "and the items of the selected one. The arrow keys move the selection; Enter "
           "changes the icon of the selected slot, Delete clears it."));
    setFixedSize(preview_width, preview_height);
    setObjectName(QStringLiteral("render_view"));
    setMouseTracking(true);
    setAcceptDrops(true);
    // The arrows walk the menu as a controller would, once the view is clicked or tabbed to.
    setFocusPolicy(Qt::StrongFocus);
}

RenderView::~RenderView() = default;

void RenderView::setScene(std::function<previewScene()> scene) {
    scene_ = std::move(scene);
    update();
}

void RenderView::setZoom(int factor) {
    zoom_ = std::max(1, factor);
    setFixedSize(preview_width * zoom_, preview_height * zoom_);
    update();
    emit zoomChanged(zoom_);
}

void RenderView::setSlotNames(bool shown) {
    slot_names_ = shown;
    update();
}

void RenderView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (!scene_) {
        painter.fillRect(rect(), QColor(92, 108, 146));
        return;
    }
    const previewScene scene = scene_();
    // Without a background the frames stand on a neutral backdrop that shows both colours.
    if (scene.background.isNull())
        painter.fillRect(rect(), QColor(92, 108, 146));
    // The menu is drawn in its own units; the painter maps them onto the screen's pixels.
    painter.scale(zoom_, zoom_);
    previewOptions options;
    options.slot_names = slot_names_;
    drawPreview(painter, preview_width, preview_height, scene, options);
    if (hasFocus()) {
        painter.resetTransform();
        painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
        painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}

xmbHit RenderView::hitAt(QPointF at) const {
    if (!scene_)
        return {};
    // The menu's units, y upward from the bottom edge.
    const QPointF point(at.x() / zoom_, preview_height - at.y() / zoom_);
    return hitTestPreview(point, QSizeF(preview_width, preview_height), scene_());
}

void RenderView::mouseMoveEvent(QMouseEvent *event) {
    const xmbHit hit = hitAt(event->position());
    if (hit.kind == xmbHit::hitKind::nothing)
        emit hovered(-1, -1);
    else
        emit hovered(hit.category, hit.kind == xmbHit::hitKind::category ? -1 : hit.item);
    QWidget::mouseMoveEvent(event);
}

void RenderView::leaveEvent(QEvent *event) {
    emit hovered(-1, -1);
    QWidget::leaveEvent(event);
}

void RenderView::contextMenuEvent(QContextMenuEvent *event) {
    // A right-click opens the icon panel itself; the menu is the keyboard's.
    if (event->reason() == QContextMenuEvent::Keyboard)
        emit slotMenuRequested(mapToGlobal(event->pos()));
}

void RenderView::mousePressEvent(QMouseEvent *event) {
    const bool left = event->button() == Qt::LeftButton;
    if (!left && event->button() != Qt::RightButton)
        return;
    const bool alter = !left || event->modifiers().testFlag(Qt::ControlModifier);
    const xmbHit hit = hitAt(event->position());
    if (hit.kind == xmbHit::hitKind::nothing)
        return;
    const int item = hit.kind == xmbHit::hitKind::category ? -1 : hit.item;
    if (alter)
        emit slotActivated(hit.category, item);
    else
        emit slotClicked(hit.category, item);
}

void RenderView::keyPressEvent(QKeyEvent *event) {
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    // Beside the controller's keys, the editor's own: F2 opens the slot's icon as Enter
    // does, Delete clears it, and the Menu key or Shift+F10 offers both.
    if (event->key() == Qt::Key_F2 && plain) {
        emit focusedSlotActivated();
        return;
    }
    if (event->key() == Qt::Key_Delete && plain) {
        emit focusedSlotCleared();
        return;
    }
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        emit slotMenuRequested(mapToGlobal(QPoint(width() / 2, height() / 2)));
        return;
    }
    const controllerKey key = controllerKeyOf(event->key(), event->modifiers());
    if (key == controllerKey::decide) {
        emit focusedSlotActivated();
        return;
    }
    bool moved = false;
    emit moveRequested(key, moved);
    if (!moved)
        QWidget::keyPressEvent(event);
}
