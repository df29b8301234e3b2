// SPDX-License-Identifier: MIT
#include "media/picture.h"

#include "media/filePath.h"
#include "media/reasons.h"
#include "media/svg.h"
#include "media/tools.h"
#include "theme/plainFile.h"

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace {

// An SVG is told by its first bytes: an XML document with an <svg> element near its
// start, or a gzip stream (an .svgz). Anything else is not handed to the SVG parser, which
// would otherwise warn about every photograph that fails to decode.
bool looksLikeSVG(const QByteArray &head) { return head.startsWith("\x1f\x8b") || head.contains("<svg"); }

// How far into a file the <svg> element is looked for.
constexpr qint64 svg_sniff_bytes = 4096;

// The image readers' formats that draw a document: those go through confineSVG first.
bool isDrawingFormat(const QByteArray &format) { return format == "svg" || format == "svgz"; }

// A picture that says it is in another colour space needs converting; one that says
// nothing is taken to be sRGB already.
bool needsConversion(const QColorSpace &space) { return space.isValid() && space != QColorSpace(QColorSpace::SRgb); }

// `image`'s pixels, which are in `space`, converted to sRGB.
QImage inSRGB(QImage image, const QColorSpace &space) {
    if (!needsConversion(space))
        return image;
    image.setColorSpace(space);
    image.convertToColorSpace(QColorSpace::SRgb);
    return image;
}

QSize svgSize(const QSvgRenderer &svg) {
    const QSize size = svg.defaultSize();
    return size.isValid() && !size.isEmpty() ? size : QSize();
}

// The largest rectangle of `source`'s shape inside `target`, centred.
QRectF fittedRect(QSizeF source, QSizeF target) {
    const QSizeF scaled = source.scaled(target, Qt::KeepAspectRatio);
    return QRectF((target.width() - scaled.width()) / 2, (target.height() - scaled.height()) / 2, scaled.width(),
                  scaled.height());
}

}  // namespace

pictureSource::pictureSource() = default;
pictureSource::~pictureSource() = default;
pictureSource::pictureSource(const pictureSource &) = default;
pictureSource &pictureSource::operator=(const pictureSource &) = default;

pictureSource pictureSource::fromFile(const QString &path) {
    // Read as bytes first: a pipe, a device or a folder is refused before any decoder
    // could wait on it, and the size is bounded before anything is held.
    std::vector<std::uint8_t> bytes;
    if (const p3tStatus read = readPlainFile(filePathBytes(path), largest_picture_file, true, bytes); !read) {
        pictureSource failed;
        failed.error_ = read.error();
        failed.error_.file = filePathBytes(path);
        if (failed.error_.kind == p3tErrorKind::tooLarge)
            failed.error_.reason = {p3tReason::pictureTooLarge, {std::to_string(largest_picture_file >> 20)}};
        return failed;
    }
    pictureSource source =
        fromData(QByteArray::fromRawData(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())));
    if (source.isNull())
        source.error_.file = filePathBytes(path);
    return source;
}

pictureSource pictureSource::fromData(const QByteArray &bytes) {
    if (bytes.isEmpty()) {
        pictureSource empty;
        empty.error_ = {p3tErrorKind::unsupported, {}, p3tReason::emptyPicture};
        return empty;
    }
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device);
    if (!looksLikeSVG(bytes.left(svg_sniff_bytes)) && !isDrawingFormat(reader.format()))
        return fromReader(reader);
    const confinedSVG confined = confineSVG(bytes);
    pictureSource source;
    if (!confined.refusal) {
        source.error_ = confined.refusal.error();
        return source;
    }
    auto svg = std::make_shared<QSvgRenderer>(confined.document);
    if (!svg->isValid() || !svgSize(*svg).isValid()) {
        source.error_ = {p3tErrorKind::unsupported, {}, p3tReason::notAPicture};
        return source;
    }
    source.svg_ = std::move(svg);
    return source;
}

pictureSource pictureSource::fromReader(QImageReader &reader) {
    pictureSource source;
    // A photograph taken sideways is stored sideways with a note saying so.
    reader.setAutoTransform(true);
    // Qt's readers refuse a picture whose pixels would take more than their allocation
    // limit (at four bytes a pixel): said with the sizes, before anything is decoded.
    const QSize declared = reader.size();
    const qint64 limit = qint64(QImageReader::allocationLimit()) << 20;
    if (limit > 0 && declared.isValid() && qint64(declared.width()) * declared.height() * 4 > limit) {
        const int side = int(std::sqrt(double(limit / 4)));
        source.error_ = {p3tErrorKind::tooLarge,
                         {},
                         {p3tReason::overReaderLimit,
                          {std::to_string(declared.width()), std::to_string(declared.height()), std::to_string(side)}}};
        return source;
    }
    QImage image = reader.read();
    if (image.isNull()) {
        source.error_ = {p3tErrorKind::unsupported, {}, p3tReason::notAPicture};
        // A decoder that knew the format may say what is wrong with the file.
        const QString reason = reader.errorString();
        if (reader.error() != QImageReader::UnsupportedFormatError && reader.error() != QImageReader::UnknownError &&
            !reason.isEmpty()) {
            source.error_.kind = p3tErrorKind::damaged;
            source.error_.reason = {p3tReason::notAPictureBecause, {reason.toStdString()}};
        }
        return source;
    }
    source.space_ = image.colorSpace();
    source.bitmap_ = std::move(image);
    return source;
}

pictureSource pictureSource::fromImage(const QImage &image) {
    pictureSource source;
    if (image.isNull())
        source.error_ = {p3tErrorKind::invalid, {}, p3tReason::noPicture};
    else {
        source.bitmap_ = image;
        source.space_ = image.colorSpace();
    }
    return source;
}

bool pictureSource::isNull() const { return !svg_ && bitmap_.isNull(); }

bool pictureSource::isVector() const { return svg_ != nullptr; }

QSize pictureSource::size() const {
    if (svg_)
        return svgSize(*svg_);
    return bitmap_.size();
}

bool pictureSource::hasAlphaChannel() const { return svg_ || bitmap_.hasAlphaChannel(); }

QImage pictureSource::image() const {
    if (!svg_)
        return inSRGB(bitmap_, space_);
    // A drawing may declare any size; it is drawn no larger than a GIM can be.
    const QSize whole = size();
    const QSize largest(gim_largest_side, gim_largest_side);
    const QSize drawn = whole.boundedTo(largest) == whole ? whole : whole.scaled(largest, Qt::KeepAspectRatio);
    return rendered(QRect(QPoint(0, 0), whole), drawn.expandedTo(QSize(1, 1)));
}

QImage pictureSource::rendered(const QRect &crop, QSize target) const {
    if (isNull() || crop.isEmpty() || target.isEmpty())
        return {};
    const bool alpha = hasAlphaChannel();
    if (svg_) {
        QImage canvas(target, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The whole drawing is laid out so that `crop` lands on the canvas exactly.
        const double sx = double(target.width()) / crop.width();
        const double sy = double(target.height()) / crop.height();
        const QSize whole = size();
        svg_->render(&painter, QRectF(-crop.x() * sx, -crop.y() * sy, whole.width() * sx, whole.height() * sy));
        return canvas;
    }

    // A view of the crop's rows without copying them.
    const QRect inside = crop.intersected(bitmap_.rect());
    if (inside != crop)
        return {};
    QImage source = bitmap_;
    const QImage::Format working = alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (source.format() != working)
        source = source.convertToFormat(working);
    const QImage view(source.constScanLine(crop.y()) + std::size_t(crop.x()) * 4, crop.width(), crop.height(),
                      source.bytesPerLine(), working);
    // Colours are converted after scaling: the same result within rounding, on far fewer
    // pixels than a photograph has.
    if (crop.size() == target)
        return inSRGB(view.copy(), space_);
    return inSRGB(view.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), space_);
}

QImage pictureSource::fitted(QSize target) const {
    if (isNull() || target.isEmpty())
        return {};
    const QSize own = size();
    const QRectF place = fittedRect(QSizeF(own), QSizeF(target));
    QImage canvas(target, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    // Whole pixels on the canvas, so that a picture that already fits is copied as it is.
    const QRect pixels(int(std::lround(place.x())), int(std::lround(place.y())),
                       std::max(1, int(std::lround(place.width()))), std::max(1, int(std::lround(place.height()))));
    const QImage drawn = rendered(QRect(QPoint(0, 0), own), pixels.size());
    {
        QPainter painter(&canvas);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(pixels.topLeft(), drawn);
    }
    return canvas.convertToFormat(QImage::Format_RGBA8888);
}

bool isPictureFile(const QString &path) {
    return checkPlainFile(filePathBytes(path)).ok() && !QImageReader::imageFormat(path).isEmpty();
}

pictureSlotSizes slotSizes(pictureSlot slot) {
    switch (slot) {
    case pictureSlot::icon:
        return {QSize(128, 128), QSize(256, 256), QT_TRANSLATE_NOOP("pictureIntake", "an icon")};
    case pictureSlot::authorIcon:
        return {QSize(128, 128), QSize(256, 256), QT_TRANSLATE_NOOP("pictureIntake", "an author icon")};
    case pictureSlot::themeIcon:
        // The console lists themes by icons of this size.
        return {QSize(320, 176), QSize(320, 176), QT_TRANSLATE_NOOP("pictureIntake", "a theme icon")};
    case pictureSlot::notification:
        return {QSize(64, 64), QSize(256, 256), QT_TRANSLATE_NOOP("pictureIntake", "a notification template")};
    case pictureSlot::pointer:
        return {QSize(64, 64), QSize(128, 128), QT_TRANSLATE_NOOP("pictureIntake", "a pointer")};
    }
    return {QSize(128, 128), QSize(256, 256), QT_TRANSLATE_NOOP("pictureIntake", "a picture")};
}

QString sizeText(QSize size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

pictureIntake planIntake(const pictureSource &picture, pictureSlot slot, QSize replaced) {
    pictureIntake plan;
    if (picture.isNull())
        return plan;
    const pictureSlotSizes sizes = slotSizes(slot);
    const QSize size = picture.size();
    plan.opaque = !picture.hasAlphaChannel();
    plan.proposed = replaced.isValid() && !replaced.isEmpty() ? replaced : sizes.usual;
    if (picture.isVector()) {
        // A drawing has no size of its own worth keeping: it is drawn at the one chosen.
        plan.fit = true;
        plan.title = QCoreApplication::translate("pictureIntake", "Drawing Size");
        plan.question = QCoreApplication::translate("pictureIntake",
                                                    "This picture is a drawing (SVG), which can be drawn at any size. "
                                                    "Draw it at this size, keeping its shape, and fill the rest with "
                                                    "transparent space?");
    } else if (!gimHeaderTemplate(size.width(), size.height())) {
        plan.fit = true;
        plan.title = QCoreApplication::translate("pictureIntake", "Picture Size");
        plan.question = QCoreApplication::translate("pictureIntake",
                                                    "This picture is %1 pixels, but each side of a picture in a theme "
                                                    "must be from %2 to %3 pixels. Scale it to fit this size, keeping "
                                                    "its shape, and fill the rest with transparent space?")
                            .arg(sizeText(size))
                            .arg(gim_smallest_side)
                            .arg(gim_largest_side);
    } else if (size.width() > sizes.largest.width() || size.height() > sizes.largest.height()) {
        plan.fit = true;
        plan.title = QCoreApplication::translate("pictureIntake", "Picture Size");
        plan.question =
            QCoreApplication::translate("pictureIntake",
                                        "This picture is %1 pixels, larger than %2 shows (%3). Scale it to "
                                        "fit this size, keeping its shape, and fill the rest with "
                                        "transparent space?")
                .arg(sizeText(size), QCoreApplication::translate("pictureIntake", sizes.name), sizeText(sizes.largest));
    }
    return plan;
}

namespace {
// A picture of `size` cannot become a GIM.
p3tError noGIMHeader(QSize size) {
    return {p3tErrorKind::unsupported,
            {},
            {p3tReason::noGIMHeader,
             {sizeText(size).toStdString(), std::to_string(gim_smallest_side), std::to_string(gim_largest_side)}}};
}
}  // namespace

p3tResult<QImage> intakePicture(const pictureSource &picture, std::optional<QSize> fit) {
    if (picture.isNull())
        return picture.error();
    if (fit && fit->isEmpty())
        return p3tError{p3tErrorKind::invalid, {}, {p3tReason::cannotDrawAt, {sizeText(*fit).toStdString()}}};
    // Nothing is drawn at a size that no GIM can hold: a drawing's declared size may be
    // anything at all.
    const QSize size = fit.value_or(picture.size());
    if (!gimHeaderTemplate(size.width(), size.height()))
        return noGIMHeader(size);
    QImage image = fit && *fit != picture.size() ? picture.fitted(*fit) : picture.image();
    if (image.isNull())
        return p3tError{p3tErrorKind::outOfMemory, {}, {p3tReason::noMemoryToDraw, {sizeText(size).toStdString()}}};
    if (image.hasAlphaChannel() && !picture.isVector())
        return image;
    // RGBA8888 keeps the samples as they are and adds alpha 255 to an opaque picture.
    image = image.convertToFormat(QImage::Format_RGBA8888);
    image.setColorSpace(QColorSpace());
    return image;
}

p3tStatus gimRefusal(const QImage &image) {
    if (image.isNull())
        return p3tError{p3tErrorKind::invalid, {}, p3tReason::noPicture};
    if (!gimHeaderTemplate(image.width(), image.height()))
        return noGIMHeader(image.size());
    if (!image.hasAlphaChannel())
        return p3tError{p3tErrorKind::unsupported, {}, p3tReason::noAlpha};
    return {};
}
