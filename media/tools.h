// SPDX-License-Identifier: MIT
#pragma once

#include "media/export.h"
#include "theme/p3t.h"
#include "theme/result.h"

#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include <optional>
#include <string>

// Images of a theme are GIM files (theme/gim.h): a header made for the exact width and
// height, then RGBA rows (8 bits a sample, not premultiplied) padded to 16 bytes.

// The sides that a header template is served for; beyond them a picture cannot be converted.
constexpr int gim_smallest_side = 1;
constexpr int gim_largest_side = 1024;

// The header template looked up as "header%dx%d" of type "gim": the header (gimHeaderSize
// bytes) of a GIM of that size, or none for a size the editor does not accept (a side
// outside gim_smallest_side to gim_largest_side).
std::optional<QByteArray> gimHeaderTemplate(int width, int height);

// The header that template would hold for a GIM of any size whose sides fit the 16-bit
// size fields (1 to 65535); for tools that make GIMs the editor would not.
QByteArray gimHeaderFor(int width, int height);

// Replaces `gim` by `image` as a GIM (its old bytes are released first, so a failure
// leaves it empty). A null image empties `gim` and returns 1. Returns 0 when the size
// has no template or the picture has no alpha channel (with the diagnostic lines).
int getImageAsGIM(const QImage &image, p3tGIM &gim);

// A GIM of `width` x `height` whose rows are to be written in place (at gimHeaderSize +
// gimStride(width) * row): its header and its zeroed row padding, the pixels left unset.
// Empty for a size without template.
p3tGIM blankGIM(int width, int height);

// Width and height from the header; (0, 0) for an empty GIM or one too short to hold them.
QSizeF getGIMSize(const p3tGIM &gim);

// The GIM's pixel rows seen as a picture (Format_RGBA8888) without copying them, for
// drawing: valid only while `gim` is unchanged. Null as createImageFromGIM would be.
QImage wrapGIMPixels(const p3tGIM &gim);

// A new picture (Format_RGBA8888) holding a copy of the GIM's pixels; a null QImage for
// an empty GIM or one too short for its rows.
QImage createImageFromGIM(const p3tGIM &gim);

// The resolution that every PNG file written records: 96 dots per inch.
inline constexpr int png_dots_per_meter = 3780;

// `image` encoded as `format` ("png", "jpeg") recording `dots_per_meter` both ways, at
// `quality` (-1: the writer's default); empty when encoding failed. Pass a picture that
// is not shared elsewhere (std::move it), or its rows are copied first.
QByteArray encodePicture(QImage image, const char *format, int dots_per_meter, int quality = -1);

// True when `gim` is what getImageAsGIM makes of its own picture: the header template of
// its size, zero row padding and nothing after the last row. Since RGBA rows go to PNG
// and back unchanged, exactly such a GIM comes back byte for byte from its PNG file.
bool gimRoundTripsAsPicture(const p3tGIM &gim);

// PNG data of the GIM's pixels at a fixed resolution (the same bytes for the same picture
// everywhere); empty when the GIM is not a picture or encoding failed.
QByteArray encodeGIMAsPNG(const p3tGIM &gim);

// Writes "<folder>/<name>.png" atomically. Fails as writeFileAtomically does, or with kind
// damaged when `gim` is empty or too short for its rows (then nothing is written). `name`
// is used as it is: pass an id through exportFileName first.
p3tStatus exportGIMFileAsPNG(const std::string &folder, const std::string &name, const p3tGIM &gim);
