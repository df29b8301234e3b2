// SPDX-License-Identifier: MIT
#include "panels/iconView.h"

#include "media/advice.h"
#include "media/reasons.h"
#include "media/tools.h"
#include "panels/errorWindow.h"
#include "panels/platform.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QUrl>

#include <algorithm>
#include <cmath>

// Shows one picture in a well and takes a new one by double-click, Space, paste or drop. These
// ways meet in takePicture, which checks the picture, asks the user where needed and ends in
// setImage, or explains a refusal in an error window. setIconData shows a stored GIM instead and
// does not emit imageChanged. Both setters renew the accessible description and repaint.
iconView::iconView(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(32, 32);
    setAcceptDrops(true);
    describe();
}

void iconView::setSlotName(const QString &name) {
    slot_name_ = name;
    describe();
}

// Has to run after each change of slot_name_ or picture_, because the accessible texts are built
// from both and do not follow them by themselves.
void iconView::describe() {
    const QString name = slot_name_.isEmpty() ? tr("Picture well") : slot_name_;
    setAccessibleName(name);
    setAccessibleDescription(picture_.isNull() ? tr("%1: empty").arg(name)
                                               : tr("%1: a picture of %2").arg(name, sizeText(picture_.size())));
}

void iconView::setIconData(const p3tGIM &gim) {
    picture_ = createImageFromGIM(gim);
    from_theme_ = true;
    describe();
    update();
}

void iconView::setImage(const QImage &picture) {
    picture_ = picture;
    from_theme_ = false;
    describe();
    update();
    emit imageChanged();
}

// Emptying the well counts as a change, so imageChanged is emitted with a null picture in place.
void iconView::clear() { setImage(QImage()); }

bool iconView::loadFile(const QString &path) {
    return takePicture(pictureSource::fromFile(path), QFileInfo(path).fileName());
}

// Returns false both for a refused picture and for a question the user declines. The present
// picture then stays, since setImage is the last step.
bool iconView::takePicture(const pictureSource &picture, const QString &name) {
    QWidget *host = parent_window ? parent_window : window();
    const auto refuse = [host, &name](const p3tError &why) {
        errorWindow message(host);
        // setText also runs the window and returns once it is closed, so a local object is enough.
        message.setText(tr("Could not load %1: %2.").arg(name, windowReason(why.reason)),
                        windowAdvice(windowTask::picture, why));
        return false;
    };
    if (picture.isNull())
        return refuse(picture.error());

    const pictureIntake plan = planIntake(picture, slot, picture_.isNull() ? QSize() : picture_.size());
    if (plan.opaque && !platform().ask(host, tr("Picture Without Transparency"),
                                       tr("No part of this picture is transparent, so it will cover everything "
                                          "behind it. Use it as it is?")))
        return false;
    // Stays without a value when no resizing is planned; a cancelled size question leaves quietly,
    // with no error shown.
    std::optional<QSize> fit;
    if (plan.fit) {
        fit = platform().askSize(host, plan.title, plan.question, plan.proposed, gim_largest_side);
        if (!fit)
            return false;
    }
    const p3tResult<QImage> taken = intakePicture(picture, fit);
    if (!taken)
        return refuse(taken.error());
    // The test is made on the picture after any resizing, and before it replaces the one shown.
    if (const p3tStatus takes = gimRefusal(*taken); !takes)
        return refuse(takes.error());
    setImage(*taken);
    return true;
}

bool iconView::choosePicture() {
    const QString path = platform().openFile(parent_window ? parent_window : window(), picture_type, chooser_title);
    if (path.isEmpty())
        return false;
    // The result is dropped on purpose of the return value: true means that a file was chosen,
    // even if loading it was then refused.
    loadFile(path);
    return true;
}

bool iconView::paste(const QMimeData *mime) {
    if (!mime)
        return false;
    // Image data is preferred to a file address when the clipboard holds both.
    if (mime->hasImage())
        return takePicture(pictureSource::fromImage(qvariant_cast<QImage>(mime->imageData())),
                           tr("the pasted picture"));
    if (mime->urls().size() == 1 && mime->urls().first().isLocalFile())
        return loadFile(mime->urls().first().toLocalFile());
    return false;
}

bool iconView::copy() const {
    if (picture_.isNull())
        return false;
    QGuiApplication::clipboard()->setImage(picture_);
    return true;
}

QSize iconView::sizeHint() const { return QSize(128, 128); }

qreal iconView::pictureScale() const {
    const QSizeF picture = pictureSize();
    // An empty well has no size to divide by, so it gets a neutral scale.
    if (picture.isEmpty())
        return 1;
    const qreal fits = std::min(width() / picture.width(), height() / picture.height());
    // In a 128x128 well a 48x48 picture would fit 2.67 times and is shown at 2, while a 320x176
    // one is shown at exactly 0.4.
    return fits < 1 ? fits : std::floor(fits);
}

QPointF iconView::pictureOrigin() const {
    const QSizeF picture = shownSize();
    return QPointF((width() - picture.width()) * 0.5, (height() - picture.height()) * 0.5);
}

QString iconView::caption() const { return picture_.isNull() ? QString() : sizeText(picture_.size()); }

// A caption longer than the well (a pointer's size and hot spot in some languages) wraps
// onto a second line rather than being cut at both edges.
QRect iconView::captionRect() const {
    const int inner = std::max(0, width() - 2);
    const int lines = fontMetrics()
                          .boundingRect(QRect(0, 0, inner, height()), Qt::AlignCenter | Qt::TextWordWrap, caption())
                          .height();
    // The band is as tall as the wrapped caption needs, but at most half the well: 16 pixels in a
    // well 32 high.
    const int band = std::min(std::max(lines, fontMetrics().height()) + 2, height() / 2);
    return QRect(1, height() - band - 1, inner, band);
}

QSizeF iconView::pictureSize() const { return picture_.isNull() ? QSizeF(0, 0) : QSizeF(picture_.size()); }

void iconView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRect well = rect();
    painter.fillRect(well, palette().color(QPalette::Base).darker(104));
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline reaches one pixel past the given width and height, so the rectangle is
    // reduced to keep its right and bottom edges visible.
    painter.drawRect(well.adjusted(0, 0, -1, -1));
    if (!picture_.isNull()) {
        // Scaled down smoothly; enlarged by a whole factor, each pixel stays a sharp square.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, pictureScale() < 1);
        painter.drawImage(QRectF(pictureOrigin(), shownSize()), picture_);
    }
    const QString line = caption();
    if (!line.isEmpty()) {
        // On a band of its own at the well's foot, readable over any picture.
        const QRect strip = captionRect();
        QColor ground = palette().color(QPalette::Base);
        ground.setAlpha(200);
        painter.fillRect(strip, ground);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(strip, Qt::AlignCenter | Qt::TextWordWrap, line);
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        // Moved in by one pixel, the two-pixel pen lies wholly inside the widget.
        painter.drawRect(QRectF(well).adjusted(1, 1, -1, -1));
    }
}

void iconView::keyPressEvent(QKeyEvent *event) {
    // Enter stays the panel's: it presses the default button.
    switch (event->key()) {
    case Qt::Key_Space:
        choosePicture();
        return;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        // An already empty well swallows the key without emitting imageChanged.
        if (!picture_.isNull())
            clear();
        return;
    default:
        // With nothing to copy, the key goes on to the base class; a paste key is used up here
        // whether or not it brought a picture.
        if (event->matches(QKeySequence::Copy) && copy())
            return;
        if (event->matches(QKeySequence::Paste)) {
            paste(QGuiApplication::clipboard()->mimeData());
            return;
        }
        QWidget::keyPressEvent(event);
    }
}

// Qt reports the second press of a double-click here; a single press does nothing.
void iconView::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        choosePicture();
}

QString droppedPicture(const QMimeData *mime) {
    // The count is tested before first(), which must not be called on an empty list. Several files
    // at once give an empty path, as a remote one does.
    if (!mime || mime->urls().size() != 1 || !mime->urls().first().isLocalFile())
        return {};
    const QString path = mime->urls().first().toLocalFile();
    return isPictureFile(path) ? path : QString();
}

// Qt sends the later move and drop events only if entering was accepted, so entering gets the same
// test as moving.
void iconView::dragEnterEvent(QDragEnterEvent *event) { dragMoveEvent(event); }

void iconView::dragMoveEvent(QDragMoveEvent *event) {
    if (!droppedPicture(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

// A dropped picture goes where a chosen one goes, with the same checks.
void iconView::dropEvent(QDropEvent *event) {
    const QString path = droppedPicture(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    // The drop is accepted for its file type alone; loadFile may still refuse the picture or the
    // user may cancel.
    event->acceptProposedAction();
    loadFile(path);
}
