// SPDX-License-Identifier: MIT
#pragma once

#include "theme/p3t.h"

#include <QSize>

#include <cstddef>
#include <cstdint>
#include <optional>

// A plain PNG picture made straight into a GIM: most icons are PNG files of 8-bit RGB or
// RGBA samples that a slot takes as they are, so libpng decodes their rows in one pass into
// the GIM's own rows, with no picture in between and no converted copy.
struct plainPNG {
    p3tGIM gim;
    QSize size;
    bool opaque = false;  // the file has no alpha channel: every pixel's alpha is 255
};

// The PNG file of `count` bytes at `bytes` as its GIM, when it is plain: 8 bits a sample, RGB
// or RGBA, no transparent colour, no gamma, chromaticities or colour profile to convert from,
// a size that has a GIM header and is at most `largest`. Nothing for any other file, a PNG
// that libpng refuses among them: the general reading of pictures takes those, with its own
// words for what is wrong. The GIM's pixels are what Qt's reader and the slot's intake give.
std::optional<plainPNG> decodePlainPNG(const std::uint8_t *bytes, std::size_t count, QSize largest);
