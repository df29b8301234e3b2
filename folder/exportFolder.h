// SPDX-License-Identifier: MIT
#pragma once

#include "folder/folderReport.h"
#include "theme/p3t.h"
#include "theme/result.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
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

// File names of a folder, held compactly for the tens of thousands of an export: one text
// for all of them, sorted, each once.
class exportedNames {
public:
    exportedNames() = default;
    // Of `names`, in any order and with repeats.
    explicit exportedNames(std::vector<std::string> names);

    bool contains(std::string_view name) const;
    std::size_t size() const { return starts_.size(); }
    std::string_view operator[](std::size_t i) const {
        const std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] : text_.size();
        return std::string_view(text_).substr(starts_[i], end - starts_[i]);
    }

private:
    std::string text_;
    std::vector<std::size_t> starts_;
};

// The files that the manifest in `folder` names as its export's own (every payload's file and
// every kept GIM, plain names inside the folder only), which an export there removes once it
// no longer writes them; none when there is no manifest or it cannot be read as one, so that
// nothing is removed on a guess.
exportedNames earlierExport(const std::string &folder);

// Writes `theme` into `folder` (created when missing). Media go first; the manifest is
// written last and only when every media file was written, each file atomically. The files
// that the folder's earlier manifest names and this export no longer writes are removed;
// no other file is.
// `streams`, when given, names the GIM handles that hold the streams they were stored as
// (a theme read with p3tPayloadRead::streams), with their images' lengths.
// While `cancelled` is false; once it is set, before the first file lands, the folder is
// left as it was and the report says it was cancelled.
// `earlier`, when given, is earlierExport(folder) read before: a command reads it before the
// theme, whose streams would otherwise be held while the earlier manifest is parsed.
folderReport exportThemeFolder(const std::string &folder, const p3tTheme &theme,
                               const p3tImageLengths *streams = nullptr, const std::atomic<bool> *cancelled = nullptr,
                               const exportedNames *earlier = nullptr);

// The hash that ties a kept GIM to the PNG file exported beside it, in lower-case hex.
QString pictureHash(const std::vector<std::uint8_t> &png);
