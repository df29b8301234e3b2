// SPDX-License-Identifier: MIT
#include "panels/cropView.h"

#include "media/background.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
// How near a corner (in the widget's pixels) a press grabs it.
constexpr double corner_reach = 10.0;
// Indexed by frame: amber for HD, light blue for SD.
const QColor frame_colours[2] = {QColor(255, 170, 0), QColor(0, 200, 255)};
}  // namespace

cropView::cropView(QWidget *parent) : QWidget(parent), shapes_{background_hd_size, background_sd_size} {
    // Strong focus lets both Tab and a click give the view the arrow keys handled in
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    // Moves must be reported with no button held too, because mouseMoveEvent picks the hover
    // cursor from them.
    setMouseTracking(true);
    setMinimumSize(320, 200);
    setAccessibleName(tr("Crop frames"));
    // What a screen reader says follows the frames as they move.
    connect(this, &cropView::framesChanged, this, [this] {
        const auto place = [this](int index) {
            const QRect &frame = frames_[index];
            return tr("%1x%2 at %3, %4").arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y());
        };
        setAccessibleDescription(
            tr("The HD frame is %1, the SD frame %2; the arrow keys move the chosen frame.").arg(place(0), place(1)));
    });
}

QSize cropView::sizeHint() const { return QSize(800, 520); }

void cropView::setPicture(const QImage &display, QSize size) {
    display_ = display;
    size_ = size;
    // This reads size_, so the size is stored first. It emits framesChanged even when the frames
    // come out the same, so a new picture always reaches the listeners.
    centreFrames();
}

void cropView::centreFrames() {
    for (int i = 0; i < 2; ++i)
        frames_[i] = largestCentredFrame(size_, shapes_[i]);
    update();
    emit framesChanged();
}

void cropView::setFrame(int index, const QRect &rect) {
    // With an empty picture the upper bounds given to std::clamp below would fall under the lower
    // ones, which it does not allow.
    if (index < 0 || index > 1 || size_.isEmpty())
        return;
    QRect frame = rect;
    // The size is cut before the position because the room to move depends on it: in a 1000x500
    // picture a 400x300 rectangle at (800, 400) keeps its size and moves to (600, 200). Width and
    // height are cut separately, so the shape is the caller's concern.
    frame.setWidth(std::clamp(frame.width(), 1, size_.width()));
    frame.setHeight(std::clamp(frame.height(), 1, size_.height()));
    frame.moveLeft(std::clamp(frame.x(), 0, size_.width() - frame.width()));
    frame.moveTop(std::clamp(frame.y(), 0, size_.height() - frame.height()));
    // A drag pushed against the picture's edge yields the same frame again and again; stopping
    // here spares the listeners needless work.
    if (frame == frames_[index])
        return;
    frames_[index] = frame;
    update();
    emit framesChanged();
}

void cropView::chooseFrame(int index) {
    // Leaving when the frame is already chosen also ends the exchange with listeners that answer
    // chosenFrameChanged by calling this again.
    if (index < 0 || index > 1 || index == chosen_)
        return;
    chosen_ = index;
    update();
    emit chosenFrameChanged(index);
}

QRectF cropView::shownRect() const {
    if (size_.isEmpty())
        return {};
    // Taking 8 pixels off each side length leaves a margin of at least 4 around the picture,
    // enough for the outer half of a corner handle on its edge.
    const QSizeF shown = QSizeF(size_).scaled(QSizeF(size()) - QSizeF(8, 8), Qt::KeepAspectRatio);
    return QRectF((width() - shown.width()) / 2, (height() - shown.height()) / 2, shown.width(), shown.height());
}

QPointF cropView::toWidget(QPointF picture) const {
    const QRectF shown = shownRect();
    if (shown.isEmpty())
        return {};
    // A 4000x2000 picture in an 808x408 widget is shown at 800x400 from (4, 4), so its point
    // (1000, 500) lands at (204, 104).
    return QPointF(shown.x() + picture.x() * shown.width() / size_.width(),
                   shown.y() + picture.y() * shown.height() / size_.height());
}

QPointF cropView::toPicture(QPointF widget) const {
    const QRectF shown = shownRect();
    if (shown.isEmpty())
        return {};
    // The result is not limited to the picture: a pointer outside it gives negative or too large
    // coordinates, which spanned and setFrame deal with.
    return QPointF((widget.x() - shown.x()) * size_.width() / shown.width(),
                   (widget.y() - shown.y()) * size_.height() / shown.height());
}

QRectF cropView::frameInWidget(int index) const {
    const QRect &frame = frames_[index];
    // The far corner is computed from width and height because QRect::bottomRight() lies one pixel
    // short of it.
    return QRectF(toWidget(frame.topLeft()), toWidget(QPointF(frame.x() + frame.width(), frame.y() + frame.height())));
}

int cropView::cornerAt(QPointF point) const {
    const QRectF frame = frameInWidget(chosen_);
    const QPointF corners[4] = {frame.topLeft(), frame.topRight(), frame.bottomRight(), frame.bottomLeft()};
    // When a small frame has several corners within reach, the lowest index wins. mousePressEvent
    // lists its opposite corners in this same order.
    for (int c = 0; c < 4; ++c)
        if (std::abs(point.x() - corners[c].x()) <= corner_reach &&
            std::abs(point.y() - corners[c].y()) <= corner_reach)
            return c;
    return -1;
}

QRect cropView::spanned(int index, QPointF anchor, QPointF towards) const {
    const double sw = shapes_[index].width();
    const double sh = shapes_[index].height();
    const double dx = towards.x() - anchor.x();
    const double dy = towards.y() - anchor.y();
    // The frame follows whichever side the pointer pulls farther, within the room left
    // toward the pointer, so that it never leaves the picture.
    const double room_x = dx >= 0 ? size_.width() - anchor.x() : anchor.x();
    const double room_y = dy >= 0 ? size_.height() - anchor.y() : anchor.y();
    // Both pulls are compared as widths, then cut to the room. For a 16:9 frame anchored at (0, 0)
    // in a 1920x1080 picture with the pointer at (800, 900), the height asks for 1600, the room
    // allows 1920, and the frame becomes 1600x900.
    const double w = std::min({std::max(std::abs(dx), std::abs(dy) * sw / sh), room_x, room_y * sw / sh});
    const int iw = std::max(1, int(std::lround(w)));
    const int ih = std::max(1, int(std::lround(w * sh / sw)));
    const int ax = int(std::lround(anchor.x()));
    const int ay = int(std::lround(anchor.y()));
    // Pulled left or up, the frame ends at the anchor instead of starting there, so dragging a
    // corner past the anchor flips the frame over.
    return QRect(dx >= 0 ? ax : ax - iw, dy >= 0 ? ay : ay - ih, iw, ih);
}

void cropView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window).darker(140));
    const QRectF shown = shownRect();
    if (shown.isEmpty() || display_.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(shown, display_);

    // What the chosen frame leaves out is dimmed.
    QPainterPath outside;
    outside.addRect(shown);
    QPainterPath inside;
    inside.addRect(frameInWidget(chosen_));
    painter.fillPath(outside.subtracted(inside), QColor(0, 0, 0, 110));

    for (int pass = 0; pass < 2; ++pass) {
        // The chosen frame is drawn last, on top.
        const int i = pass == 0 ? 1 - chosen_ : chosen_;
        const QRectF frame = frameInWidget(i);
        QPen pen(frame_colours[i], i == chosen_ ? 2.0 : 1.0, i == chosen_ ? Qt::SolidLine : Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame);
        painter.drawText(frame.adjusted(6, 4, -6, -4), Qt::AlignLeft | Qt::AlignTop, i == 0 ? tr("HD") : tr("SD"));
        if (i == chosen_) {
            painter.setBrush(frame_colours[i]);
            for (QPointF corner : {frame.topLeft(), frame.topRight(), frame.bottomRight(), frame.bottomLeft()})
                painter.drawRect(QRectF(corner - QPointF(4, 4), QSizeF(8, 8)));
        }
    }
}

void cropView::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || size_.isEmpty())
        return;
    const QPointF at = event->position();
    const int corner = cornerAt(at);
    // Corners are tested before the inside, since their reach extends into the frame and a move
    // would otherwise win there.
    if (corner >= 0) {
        const QRect &frame = frames_[chosen_];
        // The corner across from the one grabbed stays where it is.
        const QPointF opposite[4] = {QPointF(frame.x() + frame.width(), frame.y() + frame.height()),
                                     QPointF(frame.x(), frame.y() + frame.height()), QPointF(frame.x(), frame.y()),
                                     QPointF(frame.x() + frame.width(), frame.y())};
        anchor_ = opposite[corner];
        dragging_ = drag::resize;
        return;
    }
    // Where the frames overlap the chosen one keeps the press. Elsewhere a press in the other
    // frame chooses it and goes on below, so the same press can also drag it.
    if (!frameInWidget(chosen_).contains(at)) {
        const int other = 1 - chosen_;
        if (!frameInWidget(other).contains(at))
            return;
        chooseFrame(other);
    }
    dragging_ = drag::move;
    press_ = toPicture(at);
    // Moves are measured from the frame as it was at the press, so rounding does not add up from
    // one event to the next.
    frame_at_press_ = frames_[chosen_];
}

void cropView::mouseMoveEvent(QMouseEvent *event) {
    const QPointF at = event->position();
    if (dragging_ == drag::none) {
        setCursor(cornerAt(at) >= 0                     ? Qt::SizeFDiagCursor
                  : frameInWidget(chosen_).contains(at) ? Qt::SizeAllCursor
                                                        : Qt::ArrowCursor);
        return;
    }
    const QPointF point = toPicture(at);
    if (dragging_ == drag::move) {
        const QPointF by = point - press_;
        setFrame(chosen_, frame_at_press_.translated(int(std::lround(by.x())), int(std::lround(by.y()))));
    } else {
        setFrame(chosen_, spanned(chosen_, anchor_, point));
    }
}

void cropView::mouseReleaseEvent(QMouseEvent *) { dragging_ = drag::none; }

void cropView::keyPressEvent(QKeyEvent *event) {
    const int step = event->modifiers().testFlag(Qt::ShiftModifier) ? 10 : 1;
    QPoint by;
    switch (event->key()) {
    case Qt::Key_Left:
        by = QPoint(-step, 0);
        break;
    case Qt::Key_Right:
        by = QPoint(step, 0);
        break;
    case Qt::Key_Up:
        by = QPoint(0, -step);
        break;
    case Qt::Key_Down:
        by = QPoint(0, step);
        break;
    default:
        // The base class ignores the event, which lets keys such as Escape travel on to the
        // dialog.
        QWidget::keyPressEvent(event);
        return;
    }
    // setFrame shortens a step that would cross the edge: with Shift, a frame 3 pixels from the
    // left edge moves by 3.
    setFrame(chosen_, frames_[chosen_].translated(by));
}
