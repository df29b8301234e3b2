// SPDX-License-Identifier: MIT
#pragma once

#include "sound/vag.h"
#include "theme/p3t.h"
#include "theme/result.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Audio files of the common kinds (WAV, FLAC, Ogg Vorbis, AIFF, ...) as 16-bit PCM, and
// the VAG sounds made from them.

// The highest rate a sound is made at unless the user asks for another.
constexpr std::uint32_t audioHighestDefaultRate = 48000;
// Rates the user may ask for; anything else is refused before any work is done.
constexpr std::uint32_t audioLowestRate = 4000;
constexpr std::uint32_t audioHighestRate = 96000;
// The longest sound made from an audio file, told from its header before anything is
// decoded: the menu's sounds last a moment, and ten minutes at 96000 Hz is 110 MiB of
// samples in all.
constexpr std::uint32_t audioLongestSeconds = 600;
// The largest VAG file taken: the longest sound at the highest rate, so that a file made to
// be huge is refused before its bytes are held.
constexpr std::uint64_t audioLargestVAG =
    vagHeaderSize + (std::uint64_t(audioLongestSeconds) * audioHighestRate / vagSamplesPerFrame + 2) * vagFrameSize;

// The file name extensions of sounds a user may choose: VAG first, then the audio files
// that are made into VAG sounds.
inline constexpr const char *soundFileExtensions[] = {"vag", "wav",  "flac", "ogg", "oga", "opus", "aiff",
                                                      "aif", "aifc", "mp3",  "au",  "caf", "w64"};

struct audioClip {
    std::uint32_t sample_rate = 0;
    std::vector<std::vector<std::int16_t>> channels;  // one (mono) or two (left, right)
};

// The rate a file of `file_rate` Hz is made into by default: its own, brought into 4000
// to 48000 Hz.
std::uint32_t defaultSoundRate(std::uint32_t file_rate);

// The audio file at `path`, resampled to `rate` Hz (0: the default rate for the file),
// read block by block. Refused: rates outside audioLowestRate to audioHighestRate
// (invalid); more than two channels or a rate that cannot be resampled to `rate`
// (unsupported), as are all files where the audio libraries cannot be loaded (see
// sound/audioLibraries.h); a file longer than audioLongestSeconds, told from its header where it
// can be (tooLarge); a file without a sample (unusable); one for which memory runs out.
p3tResult<audioClip> readAudioFile(const std::string &path, std::uint32_t rate);
// The same for the bytes of an audio file held in memory.
p3tResult<audioClip> readAudioBytes(const std::uint8_t *bytes, std::size_t size, std::uint32_t rate);

// A 16-bit mono WAV file of `samples` at `sample_rate` Hz.
p3tResult<std::vector<std::uint8_t>> wavFileBytes(const std::vector<std::int16_t> &samples, std::uint32_t sample_rate);

// True when the name `path` ends in ".vag" (any case).
bool hasVAGSuffix(const std::string &path);
// True when the file at `path` is to be stored as a VAG file, byte for byte: its name
// ends in ".vag" (any case) or it begins with the magic "VAGp".
bool isVAGFile(const std::string &path);

// The VAG sounds of the audio file at `path`, one per channel (left, then right),
// encoded at `rate` Hz (0: the default for the file); the file's name goes into their
// headers. Fails as readAudioFile does, or with tooLarge for a sound too long for a VAG.
struct encodedSound {
    std::uint32_t sample_rate = 0;
    std::vector<std::vector<std::uint8_t>> vags;
};
p3tResult<encodedSound> encodeSoundFile(const std::string &path, std::uint32_t rate);

// The payloads that the sound file at `path` gives a sound effect: a VAG file (isVAGFile)
// as it is, byte for byte, in one payload; any other audio file encoded at `rate` Hz (0:
// its default) in one payload per channel, left then right. A VAG file that cannot be
// read fails as readPlainFile does (`follow_links` false refusing a link), one larger than
// audioLargestVAG with kind tooLarge, before it is read; an audio file that cannot be made
// into a sound fails with kind unusable and the reason why.
p3tResult<std::vector<p3tVAG>> soundFilePayloads(const std::string &path, std::uint32_t rate, bool follow_links);

// The most samples that resampleSound takes or makes: rates read from a file cannot ask for more.
constexpr std::size_t resampleLargestCount = std::size_t(1) << 26;
// `samples` (mono) at `from` Hz resampled to `to` Hz; the samples themselves when the rates
// agree. Empty when a rate lies outside audioLowestRate to audioHighestRate, when either
// side would exceed resampleLargestCount samples, when memory runs out, or when the audio
// libraries cannot be loaded.
std::vector<std::int16_t> resampleSound(const std::vector<std::int16_t> &samples, std::uint32_t from, std::uint32_t to);
