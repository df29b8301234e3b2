// SPDX-License-Identifier: MIT
#pragma once

#include "folder/folderReport.h"
#include "theme/p3t.h"
#include "theme/result.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

// An export folder holds the window's export of a theme (its PNG, VAG and JPEG files) and
// "theme.json", the manifest of everything else: texts per locale, theme-wide texts, ids
// and order of every element, hot spots, selections, the file that holds each payload, and
// the size attributes that are not their image's own byte count. A folder made by
// exportThemeFolder builds back into the same theme.

constexpr const char *manifestFileName = "theme.json";
// The manifest's key for the GIMs kept beside their pictures: a picture's file name to
// {"gim": the file of the GIM's own bytes, "png_sha256": the hash of the picture file}.
constexpr const char *storedGIMKey = "stored_gim";
// The manifest's key for the GIMs that are no picture (cut short, 0x0, a header alone):
// their file, "NAME.gim", to a note that says why it is no PNG. A "src" that names a .gim
// file is taken as it is.
constexpr const char *keptGIMKey = "damaged_gim";
constexpr const char *damagedGIMNote = "the GIM image is damaged and is no picture; it is kept as it is";
// A manifest of ten thousand elements takes about a megabyte.
constexpr std::uint64_t largestManifest = 64u << 20;

// Writes `theme` into `folder` (created when missing). Media go first; the manifest is
// written last and only when every media file was written, each file atomically. The files
// that the folder's earlier manifest names and this export no longer writes are removed;
// no other file is.
// `streams`, when given, names the GIM handles that hold the streams they were stored as
// (a theme read with p3tPayloadRead::streams), with their images' lengths.
// While `cancelled` is false; once it is set, before the first file lands, the folder is
// left as it was and the report says it was cancelled.
folderReport exportThemeFolder(const std::string &folder, const p3tTheme &theme,
                               const p3tImageLengths *streams = nullptr, const std::atomic<bool> *cancelled = nullptr);

// The hash that ties a kept GIM to the PNG file exported beside it, in lower-case hex.
QString pictureHash(const std::vector<std::uint8_t> &png);
