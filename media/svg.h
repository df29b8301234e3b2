// SPDX-License-Identifier: MIT
#pragma once

#include "theme/result.h"

#include <QByteArray>

// SVG documents come from anywhere, and the SVG renderer would open any file or picture a
// document names. A document is therefore rewritten before it is drawn: only its own
// elements, attributes and text pass, and anything that reaches outside it is refused.

// The largest document taken, also once a gzip stream (.svgz) is inflated.
constexpr qint64 largest_svg = qint64(64) << 20;

struct confinedSVG {
    QByteArray document;  // plain XML that names nothing outside itself; empty on failure
    p3tStatus refusal;    // why the document is refused ("it refers to \"/etc/x.png\" ...")
};

// `bytes` (an SVG document, or one compressed with gzip) as a document safe to draw:
// external references (an href or xlink:href to anything but a part of the document
// ("#id") or an embedded picture ("data:...;base64,"), a url() to another file, @import)
// and external entities are refused; the document type, comments and processing
// instructions are left out. An embedded picture must be a bitmap: a drawing inside a
// drawing is refused, as it would be drawn without these checks.
confinedSVG confineSVG(const QByteArray &bytes);
