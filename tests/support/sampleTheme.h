// SPDX-License-Identifier: MIT
#pragma once

#include "theme/p3t.h"

#include <QColor>
#include <QImage>
#include <QMetaType>

#include <string>

// The tests' shared ways of making GIMs and a sample theme; the fuzz corpus maker and the
// benchmarks use them too.

// `picture` as a GIM laid out as the editor stores them (its header template, rows of
// 16-byte aligned RGBA, zero padding): the bytes getImageAsGIM gives for a picture with
// alpha, for any size the size fields can hold. Empty for a side of 0 or above 65535.
p3tGIM gimOf(const QImage &picture);

// Such a GIM with every pixel `colour`.
p3tGIM makeGIM(int width, int height, QColor colour);
// A JPEG of `width` x `height` with every pixel `colour`, at Qt's default quality or at
// `quality`.
p3tJPEG makeJPEG(int width, int height, QColor colour, int quality = -1);

// A picture with alpha whose pixels depend on `seed`, as a user would pick one.
QImage fixturePicture(int width, int height, int seed);

// That picture as the editor converts it.
p3tGIM fixtureGIM(int width, int height, int seed);

// The sample theme's texts: every text of `info` and two locale records ("en", "fr").
void fillFixtureTexts(p3tTheme &theme);

// Puts the three pictures of `info` in place, each size field its GIM's byte count.
void setInfoPictures(p3tInfoElement &info, p3tGIM authoricon, p3tGIM icon, p3tGIM preview);

// The sample theme, as the editor holds one: the texts above and every kind of element.
void fillFixtureTheme(p3tTheme &theme);

// Fills an empty theme with what a row of a test table is about.
using themeBuilder = void (*)(p3tTheme &theme);
Q_DECLARE_METATYPE(themeBuilder)

// Writes the sample theme to `path` with p3tBuild; false when it could not.
bool writeFixtureTheme(const std::string &path);
