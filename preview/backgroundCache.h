// SPDX-License-Identifier: MIT
#pragma once

#include "theme/p3t.h"

#include <QImage>
#include <QSize>

#include <vector>

// A background picture decoded from its JPEG and stretched over the view. Only the
// stretched picture is kept, never the decoded original.
struct preparedBackground {
    QImage stretched;
    QSize source;  // the size of the decoded picture; empty for bytes that do not decode
};

// Decoding an HD picture and stretching it takes longer than a frame, so the pictures
// that the next step may show are prepared on a thread as soon as a pair is shown.
// Pictures are known by their bytes, never by where the theme holds them.

// Starts preparing `pictures` for a view of `size`, one after the other in the order given
// on a thread of their own, so that no more than one is decoded at a time; prepared
// pictures that are not among them are forgotten, and those not yet started given up.
// The bytes are copied at once: the theme may change while they are being prepared.
void prepareBackgrounds(const std::vector<const p3tJPEG *> &pictures, QSize size);

// `picture` decoded and stretched over `size`: the prepared one (waiting for it while it
// is being made) or, when it was not asked for, made here and kept as prepared until the
// next request leaves it out. A null image for bytes that do not decode.
preparedBackground preparedBackgroundOf(const p3tJPEG &picture, QSize size);

// Whether `picture` for `size` is among the pictures asked for or kept as prepared.
bool isBackgroundPrepared(const p3tJPEG &picture, QSize size);

// Waits until every picture asked for is prepared.
void settleBackgrounds();

// Forgets every prepared picture; those not yet started are given up.
void forgetBackgrounds();
