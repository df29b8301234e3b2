// SPDX-License-Identifier: MIT
#include "editor/tryThemeWindow.h"

#include "editor/controllerKeys.h"
#include "editor/menuSounds.h"
#include "editor/session.h"
#include "editor/themePointer.h"
#include "preview/backgroundCache.h"
#include "preview/render.h"
#include "preview/xmb.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {
// The pair's HD picture, or its SD one when it has none.
const p3tJPEG &shownPicture(const p3tBGImageElement &pair) { return pair.hd.empty() ? pair.sd : pair.hd; }

// The status line's band at the bottom of the screen.
constexpr int status_height = 28;
}  // namespace

tryThemeWindow::tryThemeWindow(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("try_theme_window"));
    setWindowTitle(tr("Try Theme"));
    setMouseTracking(true);
    // Everything is painted here: the surround is black, not the style's window colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

tryThemeWindow::~tryThemeWindow() = default;

void tryThemeWindow::setThemePointer(bool on) {
    theme_pointer_ = on;
    showPointer();
}

// Call this before each run: the first key of an earlier run took the hint away, and the editor
// may have moved to another pair since. A null screen leaves the window's place as it was.
void tryThemeWindow::prepare(QScreen *screen) {
    if (screen) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
    setWindowState(windowState() | Qt::WindowFullScreen);
    status_ = sounds_ ? menuSounds::soundsOff(sounds_->unavailable()) : QString();
    // Until the first key, the line says how to drive the menu and how to leave.
    hinting_ = status_.isEmpty();
    if (hinting_)
        status_ =
            tr("Arrow keys move; Enter, Backspace and Tab play the theme's sounds; Page Up and Page Down "
               "change the background; Escape leaves");
    // Both measure the window, so they come after the geometry is set; resizeEvent makes them
    // again if the size changes later.
    showPair();
    showPointer();
}

// Whole division drops what does not fit and the tighter side decides: room for 4.2 previews
// across and 3.9 down gives 3. A window smaller than the preview still gets 1, and previewRect
// then starts at a negative offset.
int tryThemeWindow::zoom() const { return std::max(1, std::min(width() / preview_width, height() / preview_height)); }

QRect tryThemeWindow::previewRect() const {
    const QSize size(preview_width * zoom(), preview_height * zoom());
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void tryThemeWindow::showPair() {
    // Reset before the early return, so that without a current pair the preview stands on black
    // and showsHD() is false.
    background_ = QImage();
    shows_hd_ = false;
    const p3tBGImagePosition &cursor = global_iterators.bgimage_iterator;
    if (!cursor)
        return;
    const p3tJPEG &picture = shownPicture(**cursor);
    // Tells whether the pair holds HD data, not whether that data decodes.
    shows_hd_ = !(*cursor)->hd.empty();
    // Stretched to the screen's own pixels, so that the painter draws it unscaled.
    const QSize pixels = previewRect().size() * devicePixelRatioF();
    if (!picture.empty())
        background_ = preparedBackgroundOf(picture, pixels).stretched;
    // The pictures that Page Up and Page Down show next are made while this one is shown.
    auto &pairs = theme.bgimagetable.bgimages;
    // Both directions wrap round, so with a single pair next and previous are that pair itself.
    const auto next = std::next(*cursor) == pairs.end() ? pairs.begin() : std::next(*cursor);
    const auto previous = *cursor == pairs.begin() ? std::prev(pairs.end()) : std::prev(*cursor);
    prepareBackgrounds({&picture, &shownPicture(*next), &shownPicture(*previous)}, pixels);
}

// Moves the session's own iterator through a reference, so the editor stands on the same pair when
// the window closes. Only the sign of `step` counts: the move is by one pair.
void tryThemeWindow::stepPair(int step) {
    p3tBGImagePosition &cursor = global_iterators.bgimage_iterator;
    auto &pairs = theme.bgimagetable.bgimages;
    if (!cursor || pairs.empty())
        return;
    if (step > 0)
        cursor = std::next(*cursor) == pairs.end() ? pairs.begin() : std::next(*cursor);
    else
        cursor = *cursor == pairs.begin() ? std::prev(pairs.end()) : std::prev(*cursor);
    showPair();
}

// The cursor's picture is made for one zoom, so this has to run again whenever the zoom can have
// changed.
void tryThemeWindow::showPointer() {
    const std::optional<QCursor> pointer = theme_pointer_ ? themePointerCursor(zoom()) : std::nullopt;
    if (pointer)
        setCursor(*pointer);
    else
        unsetCursor();
}

void tryThemeWindow::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    showPair();
    showPointer();
}

void tryThemeWindow::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // An opaque widget gets no cleared background from Qt, so this fill must cover the whole
    // window.
    painter.fillRect(rect(), Qt::black);
    const QRect shown = previewRect();
    painter.setClipRect(shown);
    // Drawn before the painter is scaled, because the picture already has the preview's size on
    // the screen.
    if (!background_.isNull())
        painter.drawImage(QRectF(shown), background_);
    // The translation comes first so that the offset counts in window pixels; after the scaling,
    // an offset of 40 at zoom 3 would become 120.
    painter.translate(shown.topLeft());
    painter.scale(zoom(), zoom());
    // The preview's own background is the editor's picture; this window shows its own.
    static const previewBackground no_background;
    drawPreview(painter, preview_width, preview_height, {horizontal_icons, selected_horizontal_icon, no_background},
                previewOptions{false});

    if (status_.isEmpty())
        return;
    // The status band is laid out in window coordinates and can lie outside the preview, so both
    // the transform and the clip must go.
    painter.resetTransform();
    painter.setClipping(false);
    const QRect band(0, height() - status_height, width(), status_height);
    painter.fillRect(band, QColor(0, 0, 0, 170));
    painter.setPen(QColor(230, 230, 230));
    painter.drawText(band.adjusted(12, 0, -12, 0), Qt::AlignVCenter | Qt::AlignLeft, status_);
}

// An empty reason leaves the line alone, so an earlier message about sounds stays after a sound
// that plays.
void tryThemeWindow::noteSound(const QString &why_not) {
    if (!why_not.isEmpty())
        status_ = menuSounds::soundsOff(why_not);
}

void tryThemeWindow::keyPressEvent(QKeyEvent *event) {
    const controllerKey key = controllerKeyOf(event->key(), event->modifiers());
    if (key == controllerKey::none) {
        // A key without a meaning here leaves the hint up and the playing sound alone, and
        // QDialog's own key handling is not called.
        event->ignore();
        return;
    }
    event->accept();
    // True for the first mapped key only; later keys must not wipe a message about sounds.
    if (std::exchange(hinting_, false))
        status_.clear();
    if (key == controllerKey::leave) {
        if (sounds_)
            sounds_->stop();
        accept();
        return;
    }
    // Background keys go on to moveSelection and the sound choice below like the other keys.
    if (key == controllerKey::next_background || key == controllerKey::previous_background)
        stepPair(key == controllerKey::next_background ? 1 : -1);
    const bool moved = moveSelection(key);
    if (sounds_) {
        // A press cuts the sound that plays, as the console's menu does.
        if (const std::optional<menuSound> sound = soundOf(key, moved))
            noteSound(sounds_->play(*sound));
        else
            sounds_->stop();
    }
    update();
}

void tryThemeWindow::mousePressEvent(QMouseEvent *event) {
    const QRect shown = previewRect();
    // Undoes the offset and the zoom: at zoom 3, a click 90 pixels right of the preview's corner
    // and 60 below it becomes (30, 20).
    const QPointF at = (event->position() - shown.topLeft()) / zoom();
    // The hit test takes y counted from the bottom, so 20 from the top is passed as preview_height
    // - 20.
    const xmbHit hit =
        hitTestPreview(QPointF(at.x(), preview_height - at.y()), QSizeF(preview_width, preview_height), sessionScene());
    bool moved = false;
    if (event->button() == Qt::LeftButton && hit.kind == xmbHit::hitKind::category) {
        // Compared before the assignment, so that a click on what is already selected plays no
        // sound.
        moved = hit.category != selected_horizontal_icon;
        selected_horizontal_icon = hit.category;
    } else if (event->button() == Qt::LeftButton && hit.kind == xmbHit::hitKind::item) {
        // A reference into the hit category's own entry: the click changes which item that
        // category selects and leaves the selected category as it is.
        std::int32_t &item = horizontal_icons[std::size_t(hit.category)].selected_vertical_icon;
        moved = hit.item != item;
        item = hit.item;
    }
    if (moved && sounds_)
        noteSound(sounds_->play(menuSound::cursor));
    update();
}

// With false returned, Qt passes Tab on to keyPressEvent instead of using it up as a focus change.
bool tryThemeWindow::focusNextPrevChild(bool) { return false; }
