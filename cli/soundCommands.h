// SPDX-License-Identifier: MIT
#pragma once

#include "folder/folderReport.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The work of `p3t sound`: VAG files to WAV and audio files to VAG, each output replaced
// only once it is complete.
// Failures: nothing was written; warnings: written, but the input was damaged.
struct soundReport : folderReport {
    std::vector<std::string> written;  // the files made, in order
};

// Decodes the VAG file `in` into the 16-bit mono WAV file `out`. A damaged VAG is decoded
// as far as it goes, with a warning for each thing found wrong.
soundReport decodeSoundCommand(const std::string &in, const std::string &out);

// Encodes the audio file `in` at `rate` Hz (0: its own rate up to 48000 Hz) into `out`; a
// stereo file gives two files, `out` without ".vag" and with "_left.vag" and "_right.vag".
soundReport encodeSoundCommand(const std::string &in, const std::string &out, std::uint32_t rate);

// The files that encoding a file of `channels` channels into `out` writes.
std::vector<std::string> encodedSoundPaths(const std::string &out, std::size_t channels);

// `p3t sound ACTION IN OUT`; `rate` is the value of --rate, absent without it.
int soundCommand(std::string_view action, const std::string &in, const std::string &out,
                 const std::optional<std::string> &rate);
