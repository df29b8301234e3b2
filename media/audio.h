#pragma once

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

// The file name extensions of sounds a user may choose: VAG first, then the audio files
// that are made into VAG sounds.
inline constexpr const char *soundFileExtensions[] = {"vag", "wav", "flac", "ogg", "oga", "opus", "aiff",
                                                      "aif", "aifc", "mp3", "au", "caf", "w64"};

struct audioClip {
    std::uint32_t sample_rate = 0;
    std::vector<std::vector<std::int16_t>> channels;  // one (mono) or two (left, right)
};

// The rate a file of `file_rate` Hz is made into by default: its own, brought into 4000
// to 48000 Hz.
std::uint32_t defaultSoundRate(std::uint32_t file_rate);

// Reads the audio file at `path` into `clip`, resampled to `rate` Hz (0: the default
// rate for the file), block by block. Returns an empty text on success; otherwise the
// reason, with `clip` left empty. Files of more than two channels, without a sample,
// longer than audioLongestSeconds or at a rate that cannot be resampled to `rate` are
// refused, and so is a file for which memory runs out.
std::string readAudioFile(const std::string &path, std::uint32_t rate, audioClip &clip);
// The same for the bytes of an audio file held in memory.
std::string readAudioBytes(const std::uint8_t *bytes, std::size_t size, std::uint32_t rate, audioClip &clip);

// Writes `samples` at `sample_rate` Hz as a 16-bit mono WAV file into `bytes`.
// Returns an empty text on success, otherwise the reason.
std::string wavFileBytes(const std::vector<std::int16_t> &samples, std::uint32_t sample_rate,
                         std::vector<std::uint8_t> &bytes);

// True when the file at `path` is to be stored as a VAG file, byte for byte: its name
// ends in ".vag" (any case) or it begins with the magic "VAGp".
bool isVAGFile(const std::string &path);

// The VAG sounds of the audio file at `path`, one per channel (left, then right),
// encoded at `rate` Hz (0: the default for the file); `name` goes into their headers.
// Returns an empty text on success; otherwise the reason, with `vags` left empty.
struct encodedSound {
    std::uint32_t sample_rate = 0;
    std::vector<std::vector<std::uint8_t>> vags;
};
std::string encodeSoundFile(const std::string &path, std::uint32_t rate, encodedSound &sound);
