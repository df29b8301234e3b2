// SPDX-License-Identifier: MIT
#pragma once

#include "media/reasons.h"
#include "theme/result.h"

#include <QByteArray>
#include <QColorSpace>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class QImageReader;
class QSvgRenderer;

// The largest picture file read: far beyond any photograph, and no larger than the most
// that Qt's image readers allocate for one picture.
constexpr std::uint64_t largest_picture_file = std::uint64_t(256) << 20;

// A picture that the user brings, read from any format Qt decodes (PNG, JPEG, WebP, TIFF,
// GIF, BMP, ...; turned upright as its EXIF orientation says) or an SVG document, which is
// drawn afresh at whatever size is asked, never scaled from a small bitmap. Colours come
// out in sRGB whatever profile the file carries. Copies share the decoded picture.
class pictureSource {
public:
    pictureSource();
    ~pictureSource();
    pictureSource(const pictureSource &);
    pictureSource &operator=(const pictureSource &);

    // Reads the file at `path` as a plain file of at most largest_picture_file bytes, then
    // decodes it as fromData does; on failure the source is null and error() says why
    // (kind missing, folder, notPlainFile or unreadable for a file that cannot be read,
    // tooLarge beyond the limit, unsupported for bytes that are no picture or a drawing
    // that reaches outside itself, damaged for a picture that its decoder refuses).
    static pictureSource fromFile(const QString &path);
    // Decodes a picture held in memory. An SVG is drawn only as confineSVG (media/svg.h)
    // leaves it: one that reaches outside itself is refused.
    static pictureSource fromData(const QByteArray &bytes);
    // A picture already in memory (its colour space is taken into account as a file's).
    static pictureSource fromImage(const QImage &image);

    bool isNull() const;
    // Why the picture could not be read ("it is not a picture that can be read", or the
    // decoder's own reason); only for a null source.
    const p3tError &error() const { return error_; }
    // The error's reason as text for a message.
    QString errorText() const { return windowReason(error_.reason); }
    bool isVector() const;
    // The picture's own size in pixels; an SVG's default size.
    QSize size() const;
    // False for a bitmap without an alpha channel, such as a JPEG; an SVG always has one.
    bool hasAlphaChannel() const;

    // The picture at its own size in sRGB, exactly as decoded otherwise (a bitmap's pixels
    // are not touched); an SVG drawn at its default size on a transparent ground, scaled
    // down to fit 1024x1024 when it declares a larger one.
    QImage image() const;
    // The part `crop` of the picture (in its own pixels, inside size()) drawn into exactly
    // `target` pixels, stretched when their shapes differ: area averaging when shrinking,
    // on premultiplied samples so that transparent pixels do not bleed their colour. Format
    // ARGB32_Premultiplied for a picture with alpha, RGB32 otherwise; null for an empty
    // crop or target.
    QImage rendered(const QRect &crop, QSize target) const;
    // The whole picture scaled to fit `target` with its aspect ratio kept, centred on
    // transparent padding; Format_RGBA8888. Null for an empty target.
    QImage fitted(QSize target) const;

private:
    static pictureSource fromReader(QImageReader &reader);

    QImage bitmap_;
    QColorSpace space_;  // the bitmap's own, converted from on the way out
    std::shared_ptr<QSvgRenderer> svg_;
    p3tError error_;
};

// True when `path` is a plain file in a format Qt reads pictures of; a pipe or a device is
// never opened to find out.
bool isPictureFile(const QString &path);

// The picture slots of a theme that take a user's picture, each becoming a GIM.
enum class pictureSlot { icon, authorIcon, themeIcon, notification, pointer };

// What the editor proposes for a slot: `usual` when there is no picture to replace, and
// `largest` as the size beyond which a picture is offered scaled down (the console shows
// no more of it). `name` is the slot's name in messages ("an icon", "a pointer").
struct pictureSlotSizes {
    QSize usual;
    QSize largest;
    const char *name;
};
pictureSlotSizes slotSizes(pictureSlot slot);

// What must be asked before `picture` can go into `slot`, where `replaced` is the size of
// the picture it replaces (invalid when there is none).
struct pictureIntake {
    // No alpha channel: the user is asked whether to take it as an opaque picture.
    bool opaque = false;
    // An SVG, a size without header template, or larger than the slot shows: it is
    // offered drawn or scaled to fit `proposed` with `question`, which says why
    // ("This picture is 2000x2000 pixels, but each side of a picture in a theme ...").
    bool fit = false;
    QString title;  // of the question: what is chosen
    QString question;
    QSize proposed;
};
pictureIntake planIntake(const pictureSource &picture, pictureSlot slot, QSize replaced);

// The picture as a slot takes it: scaled to fit `fit` when one is given (an SVG drawn at
// that size), otherwise at its own size (an SVG at its default size); a picture without
// alpha becomes RGBA with alpha 255. Always a picture with an alpha channel. Fails with
// the source's error for a null source, and (kind unsupported) when the size, `fit` or the
// picture's own, has no GIM header, which is told before anything is drawn.
p3tResult<QImage> intakePicture(const pictureSource &picture, std::optional<QSize> fit);

// Whether `image` can become a GIM: kind unsupported when it cannot, with the reason ("its
// size, 2000x2000, has no GIM header: each side must be from 1 to 1024 pixels", "it has
// no alpha channel"), invalid for a null image.
p3tStatus gimRefusal(const QImage &image);

// `size` as "WxH".
QString sizeText(QSize size);
