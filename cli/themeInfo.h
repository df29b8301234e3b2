// SPDX-License-Identifier: MIT
#pragma once

#include "cli/jsonText.h"
#include "theme/container.h"
#include "theme/p3t.h"
#include "theme/result.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A theme read from a file, with the header words and the diagnostic lines that the
// reader printed while reading it.
struct p3tReadResult {
    p3tHeader header;
    p3tTheme theme;
    std::vector<std::string> diagnostics;
    // Of a summary's GIMs, held as their headers alone, or of a read of the streams, whose
    // GIMs hold the streams they were stored as.
    p3tImageLengths image_lengths;
    // Of a summary, whose sounds are held as zeros: where they lie in the file it read.
    p3tPayloadsInFile sounds_in_file;

    // The bytes of the image that `gim` stands for, of a summary too.
    std::uint32_t imageLength(const p3tGIM &gim) const;
};

// How much of a theme's payloads a read keeps: all of them whole; each GIM as its stored
// stream, the rest whole (p3tPayloadRead::streams: what an export needs, which inflates
// each picture again as it goes); or a summary: a GIM is held as its header, with its
// length in `image_lengths`, and a sound or a background picture reads as zeros, a sound
// with its place in `sounds_in_file` (what `info` shows needs no more).
enum class themeReading { whole, streams, summary };

// Reads the file at `path` as the editor's Open does. Returns the reader's status (0 when
// read; then `result` holds the theme and what the reader printed instead of printing it).
int readThemeWithDiagnostics(const std::string &path, p3tReadResult &result,
                             themeReading reading = themeReading::whole);

// Why the reader gave `status`, as a short phrase for an error line.
std::string readStatusText(int status);

// Whether the theme FILE at `path` can be handed to the reader: a folder, a pipe or a
// missing file fails, the reason being the phrase for its error line.
p3tStatus themeFileProblem(const std::string &path);

// The non-empty lines of `text`, without their line breaks.
std::vector<std::string> nonEmptyLines(const std::string &text);

// The header words with their names, in file order, so that both forms of `info` list
// them the same way.
std::vector<std::pair<const char *, std::uint32_t>> themeHeaderWords(const p3tHeader &h);

// Everything `info` shows: header words, texts, payloads with their sizes, the settings and
// the diagnostics, one item a line, and the same as one JSON object.
std::string themeInfoText(const p3tReadResult &result);
jsonValue themeInfoDocument(const p3tReadResult &result);
