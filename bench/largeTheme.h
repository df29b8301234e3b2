// SPDX-License-Identifier: MIT
#pragma once

#include "theme/p3t.h"

#include <QByteArray>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Themes for measuring, made from pictures that Debian ships: the PNG icons of an icon
// theme (P3T_BENCH_ICONS, by default /usr/share/icons/Adwaita) and the photographs of the
// desktop backgrounds (P3T_BENCH_PHOTOS, by default /usr/share/backgrounds/gnome).
// Each function throws std::runtime_error when the pictures are not installed.

// `count` distinct icons of `side` x `side` with their alpha (Format_RGBA8888); past the
// pictures found, they repeat mirrored and turned so that no two are the same.
std::vector<QImage> benchIconPictures(std::size_t count, int side);

// `count` background JPEGs of `width` x `height`: the photographs scaled to cover the size
// and cut to it, encoded at quality 90, with mirrored variants past the photographs found.
std::vector<QByteArray> benchBackgrounds(std::size_t count, int width, int height);

// `count` opaque icons of `side` x `side` (Format_RGBA8888) cut from the photographs:
// pictures whose GIMs compress about ten times worse than drawn icons do.
std::vector<QImage> benchPhotoIcons(std::size_t count, int side);

// The large theme: 67 icons of 256x256 under the console's ids, 6 pointers, the
// notification, author and theme icons, a 480x270 preview, 5 sound effects of 200 KB a
// side, 20 background pairs of 1920x1080 and 640x480, and texts in 16 locales. Its
// icons are the icon theme's drawings, or with `photo_icons` details of photographs.
void makeLargeTheme(p3tTheme &theme, bool photo_icons = false);

// A theme of `icons` icons of `side` x `side` and nothing else, for the scale series: they
// repeat 616 pictures, or with `distinct` each is a picture of its own.
void makeIconTheme(p3tTheme &theme, std::size_t icons, int side, bool distinct = false);
// A theme of `records` localized records and nothing else, each with texts of its own: a
// string table that grows with every record.
void makeLocalizedTheme(p3tTheme &theme, std::size_t records);
