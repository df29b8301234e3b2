#include "fuzz/checks.h"
#include "media/tools.h"

#include <QImage>

#include <cstring>

namespace {

// A private folder for the PNG files that the export check writes.
const std::string &pngFolder() {
    static const std::string folder = makePrivateFolder("p3t-fuzz-png");
    return folder;
}

}  // namespace

std::string checkGIMBytes(const std::uint8_t *data, std::size_t size) {
    if (size > UINT32_MAX)
        return {};
    p3tGIM gim = p3tBuffer::copyOf(data, size);

    const QSizeF gim_size = getGIMSize(gim);
    const int width = size >= 76 ? data[72] * 256 + data[73] : 0;
    const int height = size >= 76 ? data[74] * 256 + data[75] : 0;
    if (gim_size != QSizeF(width, height))
        return "getGIMSize does not read bytes 72 to 75";

    const std::uint64_t stride = 16u * ((std::uint64_t(width) + 3) / 4);
    const bool whole = width > 0 && height > 0 && 128 + stride * std::uint64_t(height) <= size;
    const QImage image = createImageFromGIM(gim);
    if (image.isNull() != !whole)
        return whole ? "createImageFromGIM refused a whole GIM" : "createImageFromGIM read a short GIM";
    if (!whole)
        return {};
    if (image.width() != width || image.height() != height ||
        image.format() != QImage::Format_RGBA8888)
        return "createImageFromGIM made a picture of the wrong size or format";
    const std::size_t row_bytes = std::size_t(width) * 4;
    for (int r = 0; r < height; ++r)
        if (std::memcmp(image.constScanLine(r), data + 128 + stride * r, row_bytes) != 0)
            return "createImageFromGIM changed the pixels of row " + std::to_string(r);

    // The picture converts back to the same rows wherever a header exists for its size.
    p3tGIM back = p3tBuffer::copyOf("old", 3);
    const int converted = getImageAsGIM(image, back);
    const std::optional<QByteArray> header = gimHeaderTemplate(width, height);
    if (converted != (header ? 1 : 0))
        return "getImageAsGIM gave " + std::to_string(converted) + " for a picture with alpha";
    if (!header)
        return back.empty() ? std::string() : "a failed getImageAsGIM kept the old image";
    if (back.size != 128 + stride * height ||
        std::memcmp(back.bytes(), header->constData(), 128) != 0)
        return "getImageAsGIM made a GIM of the wrong size or header";
    for (int r = 0; r < height; ++r)
        if (std::memcmp(back.bytes() + 128 + stride * r, data + 128 + stride * r, row_bytes) != 0)
            return "getImageAsGIM changed the pixels of row " + std::to_string(r);

    // The exported PNG decodes to the same pixels.
    if (!exportGIMFileAsPNG(pngFolder(), "gim", gim))
        return "exportGIMFileAsPNG failed for a whole GIM";
    QImage png(QString::fromStdString(pngFolder() + "/gim.png"));
    if (png.isNull() || png.size() != image.size())
        return "the exported PNG does not decode to the picture's size";
    if (png.convertToFormat(QImage::Format_RGBA8888) != image)
        return "the exported PNG holds other pixels";
    return {};
}
