// SPDX-License-Identifier: MIT
#include "media/tools.h"

#include "theme/bytes.h"
#include "theme/diagnostics.h"
#include "theme/files.h"
#include "theme/gim.h"

#include <QBuffer>
#include <QImageWriter>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

// A row of ARGB32 pixels (0xAARRGGBB words) as the bytes R, G, B, A of each: exactly what
// converting to RGBA8888 gives, without the copy.
void argbToRGBA(const std::uint32_t *pixels, int count, std::uint8_t *out) {
    for (int i = 0; i < count; ++i) {
        const std::uint32_t pixel = pixels[i];
        // The shifts work on the word's value, so the result is the same on any byte order:
        // 0x80112233 becomes 11 22 33 80.
        out[4 * i] = std::uint8_t(pixel >> 16);
        out[4 * i + 1] = std::uint8_t(pixel >> 8);
        out[4 * i + 2] = std::uint8_t(pixel);
        out[4 * i + 3] = std::uint8_t(pixel >> 24);
    }
}

}  // namespace

std::optional<QByteArray> gimHeaderTemplate(int width, int height) {
    // A side equal to either limit passes. gimHeaderFor checks nothing itself, so a size that is
    // not yet known to be in range has to come through here.
    if (width < gim_smallest_side || height < gim_smallest_side || width > gim_largest_side ||
        height > gim_largest_side)
        return std::nullopt;
    return gimHeaderFor(width, height);
}

QByteArray gimHeaderFor(int width, int height) {
    // A length in bytes, not a count of pixels: all rows with their padding. It has to fit in 32
    // bits, as the size fields below do.
    const auto pixels = static_cast<std::uint32_t>(gimStride(width) * height);

    // The bytes that are the same for every picture; the size-dependent fields are written over a
    // copy.
    static const unsigned char fixed[gimHeaderSize] = {
        0x2E, 0x47, 0x49, 0x4D, 0x31, 0x2E, 0x30, 0x30, 0x00, 0x50, 0x53, 0x50, 0,    0,    0,    0,
        0x00, 0x02, 0x00, 0x00, 0,    0,    0,    0,    0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x10,
        0x00, 0x03, 0x00, 0x00, 0,    0,    0,    0,    0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x10,
        0x00, 0x04, 0x00, 0x00, 0,    0,    0,    0,    0,    0,    0,    0,    0x00, 0x00, 0x00, 0x10,
        0x00, 0x30, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0,    0,    0,    0,    0x00, 0x20, 0x00, 0x10,
        0x00, 0x01, 0x00, 0x02, 0,    0,    0,    0,    0x00, 0x00, 0x00, 0x30, 0x00, 0x00, 0x00, 0x40,
        0,    0,    0,    0,    0,    0,    0,    0,    0x00, 0x01, 0x00, 0x01, 0x00, 0x03, 0x00, 0x01,
        0x00, 0x00, 0x00, 0x40, 0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    };
    // This constructor copies the table, so the writes below change this header alone.
    QByteArray header(reinterpret_cast<const char *>(fixed), gimHeaderSize);
    auto *at = reinterpret_cast<std::uint8_t *>(header.data());
    // Each block's size covers its own header and everything after it up to the last row.
    writeBE32(at + 20, 0x70 + pixels);
    // The blocks begin 16 bytes apart and end at the same place, so each size is 0x10 less than
    // the one before: 16 + 0x70, 32 + 0x60 and 48 + 0x50 all give 128, the first byte of the rows.
    writeBE32(at + 36, 0x60 + pixels);
    writeBE32(at + 52, 0x50 + pixels);
    writeBE32(at + 56, 0x50 + pixels);
    // Both sides are cut to 16 bits here, which loses nothing only while they are below 65536.
    writeBE16(at + gimWidthOffset, static_cast<std::uint16_t>(width));
    writeBE16(at + gimHeightOffset, static_cast<std::uint16_t>(height));
    // Counted from byte 64, this reaches the same end: 64 + 0x40 is 128.
    writeBE32(at + 96, 0x40 + pixels);
    return header;
}

// Returns 1 when the GIM is made and also for a null image, which leaves `gim` empty; 0 is a
// failure. A caller that needs a picture must therefore look at `gim` as well as the result. The
// old contents are gone in every case.
int getImageAsGIM(const QImage &image, p3tGIM &gim) {
    gim.release();
    if (image.isNull())
        return 1;

    const int width = image.width();
    const int height = image.height();
    // Only asked whether the size is allowed; blankGIM writes the header itself.
    const std::optional<QByteArray> header = gimHeaderTemplate(width, height);
    if (!header)
        return 0;

    const std::int64_t stride = gimStride(width);
    const std::int64_t row_bytes = std::int64_t{width} * 4;

    // Only a picture with alpha becomes a bitmap of 4 bytes a pixel; one without alpha
    // is a bitmap of 3, which the rows below cannot take.
    // What a PNG decodes to (ARGB32, not premultiplied) is only its bytes in another order:
    // those are put into the GIM's rows directly rather than through a converted copy.
    const bool reorder = image.format() == QImage::Format_ARGB32;
    QImage bitmap;
    std::int64_t bytes_per_row = std::int64_t{width} * 3;
    if (image.hasAlphaChannel()) {
        bitmap = reorder ? image : image.convertToFormat(QImage::Format_RGBA8888);
        if (bitmap.isNull())
            return 0;
        bytes_per_row = bitmap.bytesPerLine();
    }
    p3tDetail("%d\n", static_cast<int>(bytes_per_row));
    // An opaque picture 100 pixels wide counts 300 bytes against 400 and is turned away here, as
    // is a bitmap whose rows carry padding of their own.
    if (bytes_per_row != row_bytes) {
        p3tDiagnostic("not compatible bytePerRow need:%d is:%d\n", static_cast<int>(stride),
                      static_cast<int>(bytes_per_row));
        return 0;
    }

    p3tGIM made = blankGIM(width, height);
    if (made.empty())
        return 0;
    // Only the pixels of each row are written; the padding up to `stride` stays zero from
    // blankGIM.
    for (int r = 0; r < height; ++r) {
        std::uint8_t *row = made.bytes() + gimHeaderSize + stride * r;
        if (reorder)
            argbToRGBA(reinterpret_cast<const std::uint32_t *>(bitmap.constScanLine(r)), width, row);
        else
            std::memcpy(row, bitmap.constScanLine(r), static_cast<std::size_t>(row_bytes));
    }
    gim = std::move(made);
    return 1;
}

// Writes the header and the padding but leaves the pixels unset: the caller has to fill width * 4
// bytes in each row. A size without a header gives an empty GIM.
p3tGIM blankGIM(int width, int height) {
    const std::optional<QByteArray> header = gimHeaderTemplate(width, height);
    if (!header || header->size() < qsizetype{gimHeaderSize})
        return {};
    const std::uint64_t total = gimLength(std::uint64_t(width), std::uint64_t(height));
    // The buffer's size is 32 bits: a larger total would wrap to a small allocation, and the rows
    // would run past its end.
    if (total > UINT32_MAX)
        return {};
    p3tGIM made = p3tBuffer::allocate(static_cast<std::uint32_t>(total));
    std::uint8_t *out = made.bytes();
    std::memcpy(out, header->constData(), gimHeaderSize);
    // The padding is zeroed so that one picture always gives the same bytes.
    const std::uint64_t stride = gimStride(std::uint64_t(width));
    const std::size_t row_bytes = std::size_t(width) * 4;
    for (int r = 0; r < height; ++r)
        std::memset(out + gimHeaderSize + stride * std::uint64_t(r) + row_bytes, 0, std::size_t(stride - row_bytes));
    return made;
}

QSizeF getGIMSize(const p3tGIM &gim) {
    const gimDimensions size = gimDimensionsOf(gim.bytes(), gim.size);
    return QSizeF(size.width, size.height);
}

// The image borrows the GIM's bytes without copying them, so the GIM must outlive it and every
// copy that still shares its pixels.
QImage wrapGIMPixels(const p3tGIM &gim) {
    const QSizeF size = getGIMSize(gim);
    const int width = static_cast<int>(size.width());
    const int height = static_cast<int>(size.height());
    if (width <= 0 || height <= 0)
        return {};
    const std::int64_t stride = gimStride(width);
    // QImage cannot check the length of memory it is handed, so the header and all rows must fit
    // first. Extra bytes after the last row are accepted here.
    if (static_cast<std::int64_t>(gim.size) < gimHeaderSize + stride * height)
        return {};
    return QImage(gim.bytes() + gimHeaderSize, width, height, static_cast<qsizetype>(stride), QImage::Format_RGBA8888);
}

// Unlike wrapGIMPixels, gives an image with its own pixels, which may outlive the GIM.
QImage createImageFromGIM(const p3tGIM &gim) {
    const QImage pixels = wrapGIMPixels(gim);
    if (pixels.isNull())
        return {};
    QImage image(pixels.width(), pixels.height(), QImage::Format_RGBA8888);
    if (image.isNull())
        return {};
    // Copied row by row because the two strides can differ: the GIM's padding is left behind.
    const std::size_t row_bytes = static_cast<std::size_t>(pixels.width()) * 4;
    for (int r = 0; r < pixels.height(); ++r)
        std::memcpy(image.scanLine(r), pixels.constScanLine(r), row_bytes);
    return image;
}

// The image is taken by value, so the caller's keeps its own resolution. An empty result means
// that writing failed.
QByteArray encodePicture(QImage image, const char *format, int dots_per_meter, int quality) {
    // The file records a resolution, which Qt would otherwise take from the screen: a
    // fixed one gives the same bytes for the same picture everywhere.
    image.setDotsPerMeterX(dots_per_meter);
    image.setDotsPerMeterY(dots_per_meter);
    QByteArray encoded;
    QBuffer device(&encoded);
    device.open(QIODevice::WriteOnly);
    QImageWriter writer(&device, format);
    writer.setQuality(quality);
    if (!writer.write(image))
        return {};
    return encoded;
}

// True when a picture made from this GIM would hold all that is needed to rebuild the same bytes.
// A picture keeps only size and pixels, so the header, the length and the padding must be just
// what blankGIM would produce.
bool gimRoundTripsAsPicture(const p3tGIM &gim) {
    const QImage pixels = wrapGIMPixels(gim);
    if (pixels.isNull())
        return false;
    const std::optional<QByteArray> header = gimHeaderTemplate(pixels.width(), pixels.height());
    const std::int64_t stride = gimStride(pixels.width());
    // The length must match exactly, where wrapGIMPixels allows more: bytes after the last row
    // would be lost in a picture.
    if (!header || std::int64_t(gim.size) != gimHeaderSize + stride * pixels.height() ||
        std::memcmp(gim.bytes(), header->constData(), gimHeaderSize) != 0)
        return false;
    const std::size_t row_bytes = std::size_t(pixels.width()) * 4;
    const std::size_t padding = std::size_t(stride) - row_bytes;
    if (padding == 0)
        return true;
    for (int r = 0; r < pixels.height(); ++r) {
        const std::uint8_t *pad = gim.bytes() + gimHeaderSize + stride * r + row_bytes;
        // One nonzero padding byte is enough to fail, since rebuilding writes zeroes there.
        if (std::any_of(pad, pad + padding, [](std::uint8_t b) { return b != 0; }))
            return false;
    }
    return true;
}

QByteArray encodeGIMAsPNG(const p3tGIM &gim) {
    QImage pixels = wrapGIMPixels(gim);
    if (pixels.isNull())
        return {};
    return encodePicture(std::move(pixels), "png", png_dots_per_meter);
}

p3tStatus exportGIMFileAsPNG(const std::string &folder, const std::string &name, const p3tGIM &gim) {
    const std::string path = joinPath(folder, name + ".png");
    // Encoded in full before anything is written, so a GIM that gives no picture leaves a file
    // already at `path` untouched.
    const QByteArray png = encodeGIMAsPNG(gim);
    if (png.isEmpty())
        return p3tError{p3tErrorKind::damaged, path, p3tReason::damagedGIM};
    return writeFileAtomically(path, png.constData(), png.size());
}
