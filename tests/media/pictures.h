// SPDX-License-Identifier: MIT
#pragma once

#include "media/tools.h"
#include "theme/gim.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

#include <cstdint>

// Pictures for the media tests. They go through a real PNG encode and decode, so that
// whether a picture has alpha is what a decoder says, as it is for a picked file.

enum class alphaKind { none, opaque, varied };

// pcmSamples that differ from pixel to pixel and row to row, so that a shifted, flipped or
// reordered row shows. With alphaKind::varied the alpha runs through 0 to 255 under
// colours that premultiplying would change.
inline QImage patternPicture(int width, int height, alphaKind alpha, int seed = 0) {
    QImage image(width, height, QImage::Format_RGBA8888);
    for (int y = 0; y < height; ++y) {
        std::uint8_t *row = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            row[4 * x + 0] = std::uint8_t(x * 7 + y + seed);
            row[4 * x + 1] = std::uint8_t(y * 3 + x * x + 2 * seed);
            row[4 * x + 2] = std::uint8_t(((x ^ y) * 5) + 200);
            row[4 * x + 3] = alpha == alphaKind::varied ? std::uint8_t(x * 31 + y * 17) : 255;
        }
    }
    if (alpha == alphaKind::none)
        return image.convertToFormat(QImage::Format_RGB888);
    return image;
}

inline QByteArray encodePNG(const QImage &image) {
    QByteArray png;
    QBuffer device(&png);
    device.open(QIODevice::WriteOnly);
    image.save(&device, "PNG");
    return png;
}

// `image` as a file of `format` ("jpeg", "webp", ...); empty when Qt cannot write it.
inline QByteArray encodeImage(const QImage &image, const char *format, int quality = -1) {
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    QImageWriter writer(&device, format);
    writer.setQuality(quality);
    return writer.write(image) ? bytes : QByteArray();
}

inline QImage decodedPicture(int width, int height, alphaKind alpha, int seed = 0) {
    return QImage::fromData(encodePNG(patternPicture(width, height, alpha, seed)), "PNG");
}

// The GIM's pixel rows without their padding, as one block of width * 4 bytes a row.
inline QByteArray gimPixels(const p3tGIM &gim) {
    const QSizeF size = getGIMSize(gim);
    const int width = int(size.width());
    const int height = int(size.height());
    const std::uint64_t stride = gimStride(width);
    QByteArray rows;
    for (int r = 0; r < height; ++r)
        rows.append(reinterpret_cast<const char *>(gim.bytes()) + gimHeaderSize + r * stride, width * 4);
    return rows;
}

inline QByteArray imagePixels(const QImage &image) {
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    QByteArray rows;
    for (int r = 0; r < rgba.height(); ++r)
        rows.append(reinterpret_cast<const char *>(rgba.constScanLine(r)), rgba.width() * 4);
    return rows;
}
