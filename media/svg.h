// SPDX-License-Identifier: MIT
#pragma once

#include "theme/result.h"

#include <QByteArray>

// SVG documents come from anywhere, and the SVG renderer would open any file or picture a
// document names. A document is therefore rewritten before it is drawn: only its own
// elements, attributes and text pass, and anything that reaches outside it is refused.

// The largest document taken, also once a gzip stream (.svgz) is inflated: drawing one
// holds about 14 times its bytes at its peak, within the 256 MiB of one picture.
constexpr qint64 largest_svg = qint64(16) << 20;
// The most elements drawn: the time a drawing takes grows with them (each may fill the
// whole canvas), and 200,000 rectangles would take a minute and more.
constexpr qint64 most_svg_elements = 10000;
// The most memory that drawing one document may take at its peak, as estimated from what
// it holds: that of one picture (largest_picture_file, media/picture.h).
constexpr qint64 largest_svg_peak = qint64(256) << 20;

struct confinedSVG {
    QByteArray document;  // plain XML that names nothing outside itself; empty on failure
    p3tStatus refusal;    // why the document is refused ("it refers to \"/etc/x.png\" ...")
};

// `bytes` (an SVG document, or one compressed with gzip) as a document safe to draw:
// external references (an href or xlink:href to anything but a part of the document
// ("#id") or an embedded picture ("data:...;base64,"), a url() to another file, @import)
// and external entities are refused; the document type, comments and processing
// instructions are left out. An embedded picture must be a bitmap: a drawing inside a
// drawing is refused, as it would be drawn without these checks. So is a document of more
// than most_svg_elements elements, or one whose drawing would take more than
// largest_svg_peak (style sheets and texts weigh most).
confinedSVG confineSVG(const QByteArray &bytes);
