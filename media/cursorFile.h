// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <optional>

// Pointer files that carry their hot spot: Windows cursors (.cur), animated ones (.ani, of
// which the first frame is taken) and X cursor files. The bytes are untrusted: every
// offset and size is checked against the bytes there are before it is used.

// Cursor files are small; this bounds what is read of one.
constexpr std::uint64_t largestCursorFile = 16u << 20;

struct cursorPicture {
    QImage picture;
    QPoint hot_spot;  // inside the picture
};

// Whether the file name `file` is of a pointer file that this reads (by its extension).
bool isCursorFileName(const QString &file);

// The first picture of the cursor file `bytes` with its hot spot; none for bytes that are
// no cursor file of these kinds, or a hot spot outside its picture.
std::optional<cursorPicture> readCursorFile(const QByteArray &bytes);
