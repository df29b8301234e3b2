// SPDX-License-Identifier: MIT
#include "media/cursorFile.h"

#include <QBuffer>
#include <QImageReader>

#include <cstring>

namespace {
constexpr std::uint32_t xcursor_image_type = 0xfffd0002u;
// X cursors are drawn at 16 to 256 pixels; a larger side is no cursor.
constexpr std::uint32_t largest_xcursor_side = 1024;
constexpr std::uint32_t most_xcursor_entries = 1024;

std::uint32_t word16(const QByteArray &bytes, qsizetype at) {
    return std::uint32_t(std::uint8_t(bytes[at])) | std::uint32_t(std::uint8_t(bytes[at + 1])) << 8;
}

std::uint32_t word32(const QByteArray &bytes, qsizetype at) { return word16(bytes, at) | word16(bytes, at + 2) << 16; }

// Whether `count` bytes from `at` lie inside `bytes`, computed without overflow.
bool inside(const QByteArray &bytes, std::uint64_t at, std::uint64_t count) {
    return at <= std::uint64_t(bytes.size()) && count <= std::uint64_t(bytes.size()) - at;
}

std::optional<cursorPicture> withHotSpot(QImage picture, QPoint hot_spot) {
    if (picture.isNull() || !picture.rect().contains(hot_spot))
        return std::nullopt;
    return cursorPicture{std::move(picture), hot_spot};
}

// A .cur file: an icon directory of type 2, whose entries hold the hot spot where an icon's
// hold its planes and depth. The first picture is the one Qt's reader decodes.
std::optional<cursorPicture> readWindowsCursor(const QByteArray &bytes) {
    if (!inside(bytes, 0, 6 + 16) || word16(bytes, 0) != 0 || word16(bytes, 2) != 2 || word16(bytes, 4) == 0)
        return std::nullopt;
    const QPoint hot_spot(int(word16(bytes, 10)), int(word16(bytes, 12)));
    QByteArray copy = bytes;
    QBuffer device(&copy);
    QImageReader reader(&device, "cur");
    // The largest cursor there is (256x256, 32 bits) is far below this.
    reader.setAllocationLimit(64);
    return withHotSpot(reader.read(), hot_spot);
}

// An .ani file: a RIFF "ACON" whose "LIST" "fram" holds one .cur file per "icon" chunk.
std::optional<cursorPicture> readAnimatedCursor(const QByteArray &bytes) {
    if (!inside(bytes, 0, 12) || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "ACON")
        return std::nullopt;
    std::uint64_t at = 12;
    std::uint64_t end = std::uint64_t(bytes.size());
    // Chunks follow each other, each at least 8 bytes; a list is entered once it is "fram".
    while (inside(bytes, at, 8) && at + 8 <= end) {
        const QByteArray id = bytes.mid(qsizetype(at), 4);
        const std::uint64_t size = word32(bytes, qsizetype(at + 4));
        if (!inside(bytes, at + 8, size) || at + 8 + size > end)
            return std::nullopt;
        if (id == "LIST" && size >= 4 && bytes.mid(qsizetype(at + 8), 4) == "fram") {
            end = at + 8 + size;
            at += 12;
            continue;
        }
        if (id == "icon")
            return readWindowsCursor(bytes.mid(qsizetype(at + 8), qsizetype(size)));
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

// An X cursor file: a table of chunks, of which the image nearest to 64 pixels is taken.
std::optional<cursorPicture> readXCursor(const QByteArray &bytes) {
    if (!inside(bytes, 0, 16) || !bytes.startsWith("Xcur"))
        return std::nullopt;
    const std::uint64_t header = word32(bytes, 4);
    const std::uint32_t entries = word32(bytes, 12);
    if (entries == 0 || entries > most_xcursor_entries || !inside(bytes, header, std::uint64_t(entries) * 12))
        return std::nullopt;
    std::optional<std::uint64_t> best;
    std::uint32_t best_size = 0;
    const auto nearer = [](std::uint32_t a, std::uint32_t b) {
        const auto off = [](std::uint32_t size) { return size > 64 ? size - 64 : 64 - size; };
        return off(a) < off(b);
    };
    for (std::uint32_t i = 0; i < entries; ++i) {
        const qsizetype entry = qsizetype(header + 12 * std::uint64_t(i));
        if (word32(bytes, entry) != xcursor_image_type)
            continue;
        const std::uint32_t size = word32(bytes, entry + 4);
        if (!best || nearer(size, best_size)) {
            best = word32(bytes, entry + 8);
            best_size = size;
        }
    }
    if (!best || !inside(bytes, *best, 36) || word32(bytes, qsizetype(*best + 4)) != xcursor_image_type)
        return std::nullopt;
    const qsizetype at = qsizetype(*best);
    const std::uint32_t width = word32(bytes, at + 16), height = word32(bytes, at + 20);
    const QPoint hot_spot(int(word32(bytes, at + 24) & 0xffff), int(word32(bytes, at + 28) & 0xffff));
    const std::uint64_t pixels_at = *best + word32(bytes, at);
    if (width == 0 || height == 0 || width > largest_xcursor_side || height > largest_xcursor_side ||
        !inside(bytes, pixels_at, std::uint64_t(width) * height * 4))
        return std::nullopt;
    QImage picture(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return std::nullopt;
    for (std::uint32_t y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(int(y)));
        for (std::uint32_t x = 0; x < width; ++x)
            row[x] = word32(bytes, qsizetype(pixels_at + 4 * (std::uint64_t(y) * width + x)));
    }
    return withHotSpot(std::move(picture), hot_spot);
}
}  // namespace

bool isCursorFileName(const QString &file) {
    for (const char *extension : {".cur", ".ani", ".xcur"})
        if (file.endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return true;
    return false;
}

std::optional<cursorPicture> readCursorFile(const QByteArray &bytes) {
    if (bytes.startsWith("Xcur"))
        return readXCursor(bytes);
    if (bytes.startsWith("RIFF"))
        return readAnimatedCursor(bytes);
    return readWindowsCursor(bytes);
}
