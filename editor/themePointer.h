// SPDX-License-Identifier: MIT
#pragma once

#include "theme/p3t.h"

#include <QCursor>

#include <optional>

// The largest side of a pointer cursor in pixels: a bigger picture or zoom is drawn at the
// largest whole factor that stays within it, which desktops still show.
constexpr int pointer_cursor_largest = 512;

// `pointer`'s picture as a mouse cursor, enlarged by the whole factor `zoom` without
// smoothing, with its hot spot at the stored (base_x, base_y) times that factor (kept
// inside the picture). None when the pointer has no picture that decodes.
std::optional<QCursor> pointerCursor(const p3tPointerElement &pointer, int zoom);

// The theme's own arrow pointer as the cursor over a preview at `zoom`; none when the
// theme has none.
std::optional<QCursor> themePointerCursor(int zoom);
