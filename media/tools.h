#pragma once

#include "p3t.h"

#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include <optional>
#include <string>
#include <vector>

// Images of a theme are GIM files: a 128-byte header made for the exact width and
// height, then RGBA rows (8 bits a sample, not premultiplied) padded to 16 bytes.

// The header template looked up as "header%dx%d" of type "gim": the first 128 bytes of
// a GIM of that size, or none for a size the editor does not accept (a side of 0 or
// beyond 1024 pixels).
std::optional<QByteArray> gimHeaderTemplate(int width, int height);

// Replaces `gim` by `image` as a GIM (its old bytes are released first, so a failure
// leaves it empty). A null image empties `gim` and returns 1. Returns 0 when the size
// has no template or the picture has no alpha channel (with the diagnostic lines).
int getImageAsGIM(const QImage &image, p3tGIM &gim);

// Width and height from bytes 72 to 75; (0, 0) for an empty GIM or one under 76 bytes.
QSizeF getGIMSize(const p3tGIM &gim);

// The GIM's pixel rows seen as a picture (Format_RGBA8888) without copying them, for
// drawing: valid only while `gim` is unchanged. Null as createImageFromGIM would be.
QImage wrapGIMPixels(const p3tGIM &gim);

// A new picture (Format_RGBA8888) holding a copy of the GIM's pixels; a null QImage for
// an empty GIM or one too short for its rows.
QImage createImageFromGIM(const p3tGIM &gim);

// Writes "<folder>/<name>.png" atomically. Returns false when it could not be written,
// or when `gim` is empty or too short for its rows (then nothing is written). `name` is
// used as it is: pass an id through exportFileName first.
bool exportGIMFileAsPNG(const std::string &folder, const std::string &name, const p3tGIM &gim);

// Writes "<folder>/<name>.vag" atomically with the sound's bytes as they are.
bool exportVAGFile(const std::string &folder, const std::string &name, const p3tVAG &vag);

// The file name that an element id gives inside an export folder: never a path out of it.
std::string exportFileName(const std::string &id);

// One file of a theme's export, in export order.
struct exportFile {
    std::string file;                  // its name inside the folder
    const p3tBuffer *payload = nullptr;
    bool image = false;                // a GIM written as PNG; otherwise bytes as they are
};

// The files that exportTheme writes for `theme`, in order, each with its payload;
// empty payloads make no file.
std::vector<exportFile> exportPlan(const p3tTheme &theme);

// Writes every payload of `theme` into `folder` (PNG, VAG and JPEG files under their
// fixed names; of two payloads with one file name the later one stays). A file that
// fails does not stop the rest; returns the names of the files that could not be
// written, in the export order, empty when all were. Only reads `theme`; files of
// different names are encoded and written on several threads at once.
std::vector<std::string> exportTheme(const std::string &folder, const p3tTheme &theme);
