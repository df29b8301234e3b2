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

QRect largestCentredFrame(QSize picture, QSize shape) {
    if (picture.isEmpty() || shape.isEmpty())
        return {};
    // Compared in 64 bits: which side limits the frame is decided without rounding.
    const std::int64_t pw = picture.width(), ph = picture.height();
    const std::int64_t sw = shape.width(), sh = shape.height();
    std::int64_t w, h;
    if (pw * sh <= ph * sw) {
        w = pw;
        h = std::max<std::int64_t>(1, (pw * sh + sw / 2) / sw);
    } else {
        h = ph;
        w = std::max<std::int64_t>(1, (ph * sw + sh / 2) / sh);
    }
    w = std::min(w, pw);
    h = std::min(h, ph);
    return QRect(int((pw - w) / 2), int((ph - h) / 2), int(w), int(h));
}

backgroundCrops defaultCrops(QSize picture) {
    backgroundCrops crops;
    crops.hd = largestCentredFrame(picture, background_hd_size);
    crops.sd = largestCentredFrame(picture, background_sd_size);
    return crops;
}

QString cropRefusal(const backgroundCrops &crops, QSize picture) {
    const QRect whole(QPoint(0, 0), picture);
    const auto frame = [&whole, &picture](const QRect &crop, const char *side) -> QString {
        if (crop.isEmpty() || !whole.contains(crop))
            return QStringLiteral("the %1 crop %2 does not lie inside the picture (%3)")
                .arg(QString::fromLatin1(side), rectText(crop), sizeText(picture));
        return {};
    };
    if (QString why = frame(crops.hd, "HD"); !why.isEmpty())
        return why;
    if (QString why = frame(crops.sd, "SD"); !why.isEmpty())
        return why;
    if (crops.quality < 1 || crops.quality > 100)
        return QStringLiteral("the JPEG quality %1 is not from 1 to 100").arg(crops.quality);
    return {};
}

QImage backgroundPicture(const pictureSource &picture, const QRect &crop, QSize target) {
    QImage side = picture.rendered(crop, target);
    if (side.isNull() || !side.hasAlphaChannel())
        return side;
    QImage opaque(side.size(), QImage::Format_RGB32);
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
    return encodePicture(std::move(bare), "jpeg", jpeg_dots_per_meter, quality);
}

backgroundJPEGs makeBackgroundPair(const pictureSource &picture, const backgroundCrops &crops) {
    backgroundJPEGs pair;
    if (picture.isNull()) {
        pair.error = picture.error().isEmpty() ? QStringLiteral("there is no picture") : picture.error();
        return pair;
    }
    pair.error = cropRefusal(crops, picture.size());
    if (!pair.error.isEmpty())
        return pair;
    pair.hd = encodeJPEG(backgroundPicture(picture, crops.hd, background_hd_size), crops.quality);
    pair.sd = encodeJPEG(backgroundPicture(picture, crops.sd, background_sd_size), crops.quality);
    if (pair.hd.isEmpty() || pair.sd.isEmpty()) {
        pair = {};
        pair.error = QStringLiteral("the JPEG pictures could not be made (out of memory?)");
    }
    return pair;
}
