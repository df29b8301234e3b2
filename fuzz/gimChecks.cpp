// SPDX-License-Identifier: MIT
#include "fuzz/checks.h"
#include "media/tools.h"
#include "theme/gim.h"

#include <QImage>

#include <cstring>

namespace {

// A private folder for the PNG files that the export check writes.
const std::string &pngFolder() {
    // Made on the first export and kept for the process; each input then writes gim.png under the
    // same name.
    static const std::string folder = makePrivateFolder("p3t-fuzz-png");
    return folder;
}

}  // namespace

std::string checkGIMBytes(const std::uint8_t *data, std::size_t size) {
    if (size > UINT32_MAX)
        return {};
    p3tGIM gim = p3tBuffer::copyOf(data, size);

    const QSizeF gim_size = getGIMSize(gim);
    const gimDimensions fields = gimDimensionsOf(data, size);
    const int width = int(fields.width);
    const int height = int(fields.height);
    if (gim_size != QSizeF(width, height))
        return "getGIMSize does not read the size fields";

    const std::uint64_t stride = gimStride(width);
    // Worked out from the header alone, apart from the reader under test. Bytes after the last row
    // are allowed, hence `<=`.
    const bool whole = width > 0 && height > 0 && gimLength(width, height) <= size;
    const QImage image = createImageFromGIM(gim);
    // Fails both ways: a whole GIM that gives no picture, and a short or zero-sized one that gives
    // some.
    if (image.isNull() != !whole)
        return whole ? "createImageFromGIM refused a whole GIM" : "createImageFromGIM read a short GIM";
    // The row comparisons below read `data` up to the last row, which only a whole GIM is sure to
    // hold.
    if (!whole)
        return {};
    if (image.width() != width || image.height() != height || image.format() != QImage::Format_RGBA8888)
        return "createImageFromGIM made a picture of the wrong size or format";
    // Only the pixels of a row are compared, 30 * 4 = 120 bytes for a width of 30; whatever
    // padding fills the rest of the stride may differ.
    const std::size_t row_bytes = std::size_t(width) * 4;
    for (int r = 0; r < height; ++r)
        if (std::memcmp(image.constScanLine(r), data + gimHeaderSize + stride * r, row_bytes) != 0)
            return "createImageFromGIM changed the pixels of row " + std::to_string(r);

    // The picture converts back to the same rows wherever a header exists for its size.
    p3tGIM back = p3tBuffer::copyOf("old", 3);
    // `back` starts with old bytes so that a failed conversion has something to clear, and a
    // successful one must replace it entirely.
    const int converted = getImageAsGIM(image, back);
    const std::optional<QByteArray> header = gimHeaderTemplate(width, height);
    if (converted != (header ? 1 : 0))
        return "getImageAsGIM gave " + std::to_string(converted) + " for a picture with alpha";
    if (!header)
        return back.empty() ? std::string() : "a failed getImageAsGIM kept the old image";
    // The size is tested first, which keeps this memcmp and the row loop inside `back`. It must be
    // exact, so extra bytes at the end of the input are not carried over.
    if (back.size != gimLength(width, height) || std::memcmp(back.bytes(), header->constData(), gimHeaderSize) != 0)
        return "getImageAsGIM made a GIM of the wrong size or header";
    for (int r = 0; r < height; ++r)
        if (std::memcmp(back.bytes() + gimHeaderSize + stride * r, data + gimHeaderSize + stride * r, row_bytes) != 0)
            return "getImageAsGIM changed the pixels of row " + std::to_string(r);

    // The exported PNG decodes to the same pixels.
    if (!exportGIMFileAsPNG(pngFolder(), "gim", gim))
        return "exportGIMFileAsPNG failed for a whole GIM";
    QImage png(QString::fromStdString(pngFolder() + "/gim.png"));
    if (png.isNull() || png.size() != image.size())
        return "the exported PNG does not decode to the picture's size";
    // The PNG reader may choose another pixel format, and QImage's comparison counts a different
    // format as a difference, hence the conversion.
    if (png.convertToFormat(QImage::Format_RGBA8888) != image)
        return "the exported PNG holds other pixels";
    return {};
}
