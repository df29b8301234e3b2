// SPDX-License-Identifier: MIT
#include "media/background.h"

#include "media/tools.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {
// 72 dots per inch, the JFIF default: the file says nothing of the source's resolution.
constexpr int jpeg_dots_per_meter = 2835;

QString rectText(const QRect &rect) {
    return QStringLiteral("[%1, %2, %3, %4]").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}
}  // namespace

// The limiting side keeps its full length and the other follows from the shape's ratio. For a
// 1000x1000 picture and a 1920x1080 shape the width limits: the height is (1000 * 1080 + 960) /
// 1920 = 563, and the frame starts at (0, 218).
QRect largestCentredFrame(QSize picture, QSize shape) {
    if (picture.isEmpty() || shape.isEmpty())
        return {};
    // Compared in 64 bits: which side limits the frame is decided without rounding.
    const std::int64_t pw = picture.width(), ph = picture.height();
    const std::int64_t sw = shape.width(), sh = shape.height();
    std::int64_t w, h;
    // Cross-multiplied form of pw / sw <= ph / sh, so no fraction is lost in the comparison.
    if (pw * sh <= ph * sw) {
        w = pw;
        // Adding half the divisor rounds to the nearest pixel; the lower bound of 1 keeps a very
        // thin picture from giving an empty frame.
        h = std::max<std::int64_t>(1, (pw * sh + sw / 2) / sw);
    } else {
        h = ph;
        w = std::max<std::int64_t>(1, (ph * sw + sh / 2) / sh);
    }
    w = std::min(w, pw);
    h = std::min(h, ph);
    // When the spare pixels are odd in number, the extra one falls to the right or the bottom.
    return QRect(int((pw - w) / 2), int((ph - h) / 2), int(w), int(h));
}

backgroundCrops defaultCrops(QSize picture) {
    backgroundCrops crops;
    crops.hd = largestCentredFrame(picture, background_hd_size);
    crops.sd = largestCentredFrame(picture, background_sd_size);
    return crops;
}

// Checks HD, then SD, then the quality, and reports just the first failure.
p3tStatus cropRefusal(const backgroundCrops &crops, QSize picture) {
    const QRect whole(QPoint(0, 0), picture);
    const auto frame = [&whole, &picture](const QRect &crop, const char *side) -> p3tStatus {
        // Emptiness is tested on its own because QRect::contains normalises a rectangle of
        // negative width or height and could accept it.
        if (crop.isEmpty() || !whole.contains(crop))
            return p3tError{
                p3tErrorKind::invalid,
                {},
                {p3tReason::cropOutside, {side, rectText(crop).toStdString(), sizeText(picture).toStdString()}}};
        return {};
    };
    if (p3tStatus fits = frame(crops.hd, "HD"); !fits)
        return fits;
    if (p3tStatus fits = frame(crops.sd, "SD"); !fits)
        return fits;
    if (crops.quality < 1 || crops.quality > 100)
        return p3tError{p3tErrorKind::invalid, {}, {p3tReason::jpegQuality, {std::to_string(crops.quality)}}};
    return {};
}

QImage backgroundPicture(const pictureSource &picture, const QRect &crop, QSize target) {
    QImage side = picture.rendered(crop, target);
    // A null picture passes through here, becomes an empty JPEG in encodeJPEG and ends as
    // outOfMemory in makeBackgroundPair.
    if (side.isNull() || !side.hasAlphaChannel())
        return side;
    QImage opaque(side.size(), QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the black must be laid down before the picture
    // is blended over it.
    opaque.fill(Qt::black);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, side);
    painter.end();
    return opaque;
}

QByteArray encodeJPEG(const QImage &image, int quality) {
    if (image.isNull())
        return {};
    const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    // A view of the same rows carries none of the picture's texts, colour space or
    // resolution, which the writer would otherwise put into the file.
    QImage bare(rgb.constBits(), rgb.width(), rgb.height(), rgb.bytesPerLine(), QImage::Format_RGB32);
    // The view doesn't own its pixels: `rgb` has to stay alive until the encoding returns.
    return encodePicture(std::move(bare), "jpeg", jpeg_dots_per_meter, quality);
}

p3tResult<backgroundJPEGs> makeBackgroundPair(const pictureSource &picture, const backgroundCrops &crops) {
    if (picture.isNull()) {
        // A null picture that carries no reason of its own is reported as noPicture.
        if (picture.error().reason == p3tMessage())
            return p3tError{p3tErrorKind::invalid, {}, p3tReason::noPicture};
        return picture.error();
    }
    if (p3tStatus fits = cropRefusal(crops, picture.size()); !fits)
        return fits.error();
    backgroundJPEGs pair;
    pair.hd = encodeJPEG(backgroundPicture(picture, crops.hd, background_hd_size), crops.quality);
    pair.sd = encodeJPEG(backgroundPicture(picture, crops.sd, background_sd_size), crops.quality);
    // One missing side fails the whole pair, so a caller never gets half of it.
    if (pair.hd.isEmpty() || pair.sd.isEmpty())
        return p3tError{p3tErrorKind::outOfMemory, {}, p3tReason::jpegsNotMade};
    return pair;
}
