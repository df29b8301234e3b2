#pragma once

#include "media/picture.h"

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>

// A background pair is one HD and one SD JPEG file of exactly these sizes.
constexpr QSize background_hd_size(1920, 1080);
constexpr QSize background_sd_size(640, 480);
constexpr int background_default_quality = 90;

// The largest frame of the shape of `shape` inside a picture of `picture`, centred; an
// empty rectangle for an empty picture or shape.
QRect largestCentredFrame(QSize picture, QSize shape);

// Where the HD and the SD picture are cut from a picture, in its own pixels, and the JPEG
// quality (1 to 100) of both.
struct backgroundCrops {
    QRect hd;
    QRect sd;
    int quality = background_default_quality;
};
// The largest centred 16:9 and 4:3 frames of a picture of `picture`, at the default quality.
backgroundCrops defaultCrops(QSize picture);

// Whether `crops` can be cut from a picture of `picture`: kind invalid, with the reason,
// for a frame outside it or empty, or a quality out of range.
p3tStatus cropRefusal(const backgroundCrops &crops, QSize picture);

// The picture of one side: `crop` of `picture` scaled to `target` in high quality, opaque
// (transparent parts come out black, as the console shows nothing behind a background).
QImage backgroundPicture(const pictureSource &picture, const QRect &crop, QSize target);

// A JPEG file of `image` at `quality` holding the pixels and nothing else: none of the
// source's metadata (no location, no camera data, no comments) and no colour profile, the
// pixels being sRGB already. Empty when encoding failed.
QByteArray encodeJPEG(const QImage &image, int quality);

// The two JPEG files of a pair made from `picture`. Fails with the picture's own error
// for a null one, as cropRefusal does, or with outOfMemory when the files cannot be made.
struct backgroundJPEGs {
    QByteArray hd;
    QByteArray sd;
};
p3tResult<backgroundJPEGs> makeBackgroundPair(const pictureSource &picture, const backgroundCrops &crops);
