// SPDX-License-Identifier: MIT
#include "editor/themePointer.h"

#include "editor/session.h"
#include "media/tools.h"

#include <QPixmap>

#include <algorithm>

// Turns a theme pointer's picture into a mouse cursor at a whole-number enlargement, with
// themePointerCursor picking the session's current arrow pointer and handing it to pointerCursor.
std::optional<QCursor> pointerCursor(const p3tPointerElement &pointer, int zoom) {
    const QImage picture = createImageFromGIM(pointer.src);
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return std::nullopt;
    const int side = std::max(picture.width(), picture.height());
    // A 48-pixel side at zoom 12 gives min(12, 512 / 48 = 10), so 10. A 600-pixel side gives 0,
    // which the clamp lifts to 1: the picture keeps its own size. The inner max keeps the upper
    // bound from falling below 1.
    const int factor = std::clamp(std::min(zoom, pointer_cursor_largest / side), 1, std::max(1, zoom));
    const QImage shown =
        factor == 1 ? picture : picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // A stored place outside the picture would put the hot spot off the cursor.
    const int x = int(std::min<std::uint32_t>(pointer.base_x, std::uint32_t(picture.width() - 1)));
    const int y = int(std::min<std::uint32_t>(pointer.base_y, std::uint32_t(picture.height() - 1)));
    return QCursor(QPixmap::fromImage(shown), x * factor, y * factor);
}

std::optional<QCursor> themePointerCursor(int zoom) {
    const p3tPointerPosition &cursor = global_iterators.pointer_arrow_iterator;
    if (!cursor)
        return std::nullopt;
    return pointerCursor(**cursor, zoom);
}
