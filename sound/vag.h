// SPDX-License-Identifier: MIT
#pragma once

#include "theme/result.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A VAG sound: a 48-byte big-endian header, then 16-byte frames of 4-bit ADPCM, each
// holding 28 samples of one channel.
constexpr std::size_t vagHeaderSize = 48;
constexpr std::size_t vagFrameSize = 16;
constexpr std::size_t vagSamplesPerFrame = 28;
constexpr std::size_t vagNameSize = 16;
// The version this program writes; files in the wild also carry 0, 2 and 3.
constexpr std::uint32_t vagWrittenVersion = 0x20;
// The flags byte of a frame.
constexpr std::uint8_t vagFlagLast = 1;       // the sound's last frame, played
constexpr std::uint8_t vagFlagEndMarker = 7;  // after the sound; its samples are not played

// True when `bytes` begin with the magic "VAGp".
bool isVAG(const std::uint8_t *bytes, std::size_t size);

// One thing in a VAG file that the decoder did not take as it came, at its byte offset.
struct vagProblem {
    std::size_t offset = 0;
    p3tMessage reason;
};

struct vagHeader {
    std::uint32_t version = 0;
    std::uint32_t data_size = 0;  // as the header gives it, not necessarily what follows
    std::uint32_t sample_rate = 0;
    std::string name;  // up to the first NUL
};

struct vagSound {
    vagHeader header;
    std::vector<std::int16_t> samples;  // the played samples, mono
    std::size_t frames = 0;             // whole frames in the data
    std::size_t played_frames = 0;      // frames whose samples are in `samples`
    bool cut = false;                   // the data ended before a frame of flags 1 or 7
    std::vector<vagProblem> problems;   // empty for a sound read exactly as written

    // Seconds of the played frames; 0 when the rate is 0.
    double duration() const;
};

// Problems of one kind (a bad filter, a bad shift) that decodeVAG lists one by one; the
// rest are counted in one more ("... and 9980 more like this").
constexpr std::size_t vagProblemsOfAKind = 20;

// Decodes a VAG file as the hardware plays it. Returns false, with one problem saying
// why, when the bytes are not a VAG (shorter than the header or without the magic).
// Otherwise returns true and decodes as far as the data goes: a data size that
// disagrees with the bytes present, a filter beyond 4 (that frame is silence), a shift
// beyond 12 (taken as 9), a partial frame and a missing end are in `problems`. Returns
// false with that reason when there is no memory for the samples.
bool decodeVAG(const std::uint8_t *bytes, std::size_t size, vagSound &sound);

// Reads `count` bytes at `offset` of a sound into `bytes`; false when they cannot be read.
using vagBytesReader = std::function<bool(std::uint8_t *bytes, std::size_t count, std::size_t offset)>;

// What decodeVAG tells of a sound of `size` bytes (its header, frames, played frames, end
// and problems) without its samples, reading only its header and its frames up to its end
// through `read`, in pieces of a fixed size. Returns false as decodeVAG does, and when a
// read fails (as for bytes shorter than the header).
bool describeVAG(std::size_t size, const vagBytesReader &read, vagSound &sound);

// A problem with its place, "offset 0x...: what", for showing to a user.
p3tMessage vagProblemReason(const vagProblem &problem);
// `problems` as lines "offset 0x...: what", in English.
std::vector<std::string> vagProblemLines(const vagSound &sound);

// A complete VAG file of `samples` at `sample_rate` Hz: the all-zero priming frame,
// then the samples in frames whose filter and shift each give the least squared error
// against the decoder's own output, the last with flags 1, and a header whose data size
// counts exactly those frames. `name` goes into the header, cut to 15 bytes of
// printable ASCII. Returns an empty vector when the result would not fit the 32-bit
// data size.
std::vector<std::uint8_t> encodeVAG(const std::vector<std::int16_t> &samples, std::uint32_t sample_rate,
                                    const std::string &name = {});

// encodeVAG of each channel, the channels side by side on the cores; the same bytes as
// encodeVAG gives each channel. Throws what encodeVAG throws.
std::vector<std::vector<std::uint8_t>> encodeVAGChannels(const std::vector<std::vector<std::int16_t>> &channels,
                                                         std::uint32_t sample_rate, const std::string &name = {});
