// SPDX-License-Identifier: MIT
#pragma once

#include "theme/p3t.h"

#include <QImage>
#include <QSize>

// A slot's picture made straight at the size it is shown, fitted into `side` with its shape
// kept: a JPEG (`jpeg`) is decoded at a fraction of its size and a GIM's rows are read in
// place, so that no picture takes its full size. Null for a payload that is no picture.
QImage slotThumbnail(const p3tBuffer &payload, bool jpeg, QSize side);
