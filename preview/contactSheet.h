// SPDX-License-Identifier: MIT
#pragma once

#include "theme/p3t.h"

#include <QImage>
#include <QRect>

#include <string>
#include <vector>

// Every slot of a theme on one picture, each with its name beneath, grouped as the slot
// board groups them: each category with its items in menu order, then the pointers, the
// information pictures and the background pictures. Empty slots keep their place.
struct contactSheetCell {
    std::string name;     // the slot's name: "icon_user", "pointer_arrow", "bg_hd01"
    QRect picture;        // where its picture is drawn, centred in the cell's square
    bool filled = false;  // whether the theme has a picture for it
};

struct contactSheet {
    QImage image;  // opaque, Format_RGBA8888
    std::vector<contactSheetCell> cells;
};

// The side of a cell's square: a larger picture is scaled down into it, a smaller one drawn
// at its own size.
inline constexpr int contact_sheet_side = 128;

// The tallest sheet drawn: about 900 background pairs.
inline constexpr int contact_sheet_tallest = 32000;

// The sheet of `theme`; a null image (and no cells) when it would be taller than
// contact_sheet_tallest or cannot be held. Needs a QGuiApplication for the names' font.
contactSheet drawContactSheet(p3tTheme &theme);
