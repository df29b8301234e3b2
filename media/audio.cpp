/*
 * Turns sound files into VAG payloads for a theme, and samples into WAV bytes or another rate.
 * soundFilePayloads is the widest path: a VAG file passes through unchanged, while anything else
 * is read by libsndfile as interleaved floats, resampled if its rate differs, split into 16-bit
 * channels and encoded as one VAG per channel. Failures come back as p3tError with a kind, a path
 * and a reason, and running out of memory is caught and reported the same way. resampleSound
 * stands apart: it answers with an empty vector instead of an error.
 */
#include "media/audio.h"

#include "media/vag.h"
#include "theme/plainFile.h"

#include <samplerate.h>
#include <sndfile.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <new>

namespace {

// The most samples of one channel a VAG can hold: its data size is a 32-bit number.
constexpr std::uint64_t most_samples =
    (std::uint64_t(std::numeric_limits<std::uint32_t>::max()) - vagHeaderSize) / vagFrameSize * vagSamplesPerFrame -
    2 * vagSamplesPerFrame;

// Closes the file on every way out of a function, early error returns included.
struct sndfileCloser {
    void operator()(SNDFILE *file) const { sf_close(file); }
};
using sndfileHandle = std::unique_ptr<SNDFILE, sndfileCloser>;

// Interleaved samples of every frame of the file, in -1..1.
p3tError audioError(p3tErrorKind kind, const std::string &path, std::string reason) {
    return {kind, path, std::move(reason)};
}

// Appends to `frames` and fills `info`, whose rate and channel count the caller needs to make
// sense of the samples.
p3tStatus readFrames(const std::string &path, SF_INFO &info, std::vector<float> &frames) {
    info = SF_INFO();
    const p3tResult<int> descriptor = openPlainFile(path, true);
    if (!descriptor)
        return descriptor.error();
    // SF_TRUE hands the descriptor to libsndfile, which closes it together with the file; closing
    // it here as well would close it twice.
    sndfileHandle file(sf_open_fd(*descriptor, SFM_READ, &info, SF_TRUE));
    if (!file)
        return audioError(p3tErrorKind::unsupported, path, sf_strerror(nullptr));
    if (info.channels < 1 || info.samplerate < 1)
        return audioError(p3tErrorKind::unsupported, path, "it holds no sound channels");
    if (info.channels > 2)
        return audioError(p3tErrorKind::unsupported, path,
                          "it has " + std::to_string(info.channels) +
                              " channels; a sound is made of one (mono) or two (stereo)");
    // The frame count in the file's header may be missing or wrong: read until the end.
    constexpr sf_count_t chunk = 65536;
    const std::size_t channels = std::size_t(info.channels);
    try {
        for (;;) {
            const std::size_t old_size = frames.size();
            // Tested before each chunk is added, so a file without end takes at most about one
            // chunk of memory beyond the limit.
            if (old_size / channels > most_samples)
                return audioError(p3tErrorKind::tooLarge, path,
                                  "it is too long for a sound (a VAG holds at most " +
                                      std::to_string(most_samples) + " samples)");
            // Room is made for a whole chunk and then cut back to what came. With 1000 stereo
            // frames read, 2000 floats stay; a negative count is taken as 0.
            frames.resize(old_size + std::size_t(chunk) * channels);
            const sf_count_t got = sf_readf_float(file.get(), frames.data() + old_size, chunk);
            frames.resize(old_size + std::size_t(std::max<sf_count_t>(got, 0)) * channels);
            if (got < chunk)
                break;
        }
    } catch (const std::bad_alloc &) {
        frames.clear();
        return audioError(p3tErrorKind::outOfMemory, path, "not enough memory to read it");
    }
    // A short read ends the loop both at the end of the file and on an error. Without this test a
    // damaged file would pass as a shorter sound.
    if (sf_error(file.get()) != SF_ERR_NO_ERROR)
        return audioError(p3tErrorKind::damaged, path, sf_strerror(file.get()));
    return {};
}

}  // namespace

std::uint32_t defaultSoundRate(std::uint32_t file_rate) { return std::min(file_rate, audioHighestDefaultRate); }

// A `rate` of 0 asks for the default made from the file's own rate, which is known only after
// reading; the limits are tested on a rate that the caller chose.
p3tResult<audioClip> readAudioFile(const std::string &path, std::uint32_t rate) {
    audioClip clip;
    if (rate && (rate < audioLowestRate || rate > audioHighestRate))
        return audioError(p3tErrorKind::invalid, path,
                          "a rate of " + std::to_string(rate) + " Hz cannot be used; choose one from " +
                              std::to_string(audioLowestRate) + " to " + std::to_string(audioHighestRate) + " Hz");
    SF_INFO info;
    std::vector<float> frames;
    if (p3tStatus read = readFrames(path, info, frames); !read)
        return read.error();
    const std::uint32_t file_rate = std::uint32_t(info.samplerate);
    if (!rate)
        rate = defaultSoundRate(file_rate);
    const int channels = info.channels;

    try {
        // An empty sound skips the converter and goes on as channels without samples.
        if (rate != file_rate && !frames.empty()) {
            SRC_DATA data{};
            const double ratio = double(rate) / file_rate;
            data.data_in = frames.data();
            // libsamplerate counts frames, not floats. One second of stereo at 44100 Hz is 88200
            // floats and 44100 frames; at 22050 Hz it gets room for 22050 + 16 frames, which is
            // 44132 floats.
            data.input_frames = long(frames.size() / std::size_t(channels));
            std::vector<float> resampled(std::size_t(double(data.input_frames) * ratio + 16) * std::size_t(channels));
            data.data_out = resampled.data();
            data.output_frames = long(resampled.size() / std::size_t(channels));
            data.src_ratio = ratio;
            if (const int error = src_simple(&data, SRC_SINC_BEST_QUALITY, channels))
                return audioError(p3tErrorKind::unsupported, path,
                                  std::string("it could not be resampled: ") + src_strerror(error));
            // The converter may make fewer frames than there was room for; the rest would be heard
            // as silence at the end.
            resampled.resize(std::size_t(data.output_frames_gen) * std::size_t(channels));
            frames = std::move(resampled);
        }
        std::vector<short> pcm(frames.size());
        // Scaled by 32768 and clipped, the inverse of libsndfile's reading of 16-bit files.
        constexpr std::size_t step = std::size_t(1) << 20;
        // The converter takes its count as an int, so long sounds go through in pieces: 2500000
        // samples as two of 1048576 and one of 402848.
        for (std::size_t at = 0; at < pcm.size(); at += step)
            src_float_to_short_array(frames.data() + at, pcm.data() + at, int(std::min(step, pcm.size() - at)));
        clip.sample_rate = rate;
        clip.channels.assign(std::size_t(channels), {});
        const std::size_t count = pcm.size() / std::size_t(channels);
        // Stereo lies as left, right, left, right: sample 1 of channel 1 comes from pcm[1 * 2 +
        // 1], the fourth value.
        for (int c = 0; c < channels; ++c) {
            std::vector<std::int16_t> &channel = clip.channels[std::size_t(c)];
            channel.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                channel[i] = pcm[i * std::size_t(channels) + std::size_t(c)];
        }
    } catch (const std::bad_alloc &) {
        return audioError(p3tErrorKind::outOfMemory, path, "not enough memory to convert it");
    }
    return clip;
}

namespace {

// A growing byte vector seen by libsndfile as a seekable file.
struct memoryFile {
    // A reference: the vector must outlive the libsndfile handle that writes through it.
    std::vector<std::uint8_t> &bytes;
    sf_count_t position = 0;
};

sf_count_t memoryLength(void *user) { return sf_count_t(static_cast<memoryFile *>(user)->bytes.size()); }

// From position 40 of 100 bytes, -4 from the end gives 96, while -50 from the current place is
// refused and leaves the position alone. A place beyond the end is allowed.
sf_count_t memorySeek(sf_count_t offset, int whence, void *user) {
    auto *file = static_cast<memoryFile *>(user);
    const sf_count_t base = whence == SEEK_CUR ? file->position : whence == SEEK_END ? memoryLength(user) : 0;
    if (base + offset < 0)
        return -1;
    file->position = base + offset;
    return file->position;
}

sf_count_t memoryRead(void *out, sf_count_t count, void *user) {
    auto *file = static_cast<memoryFile *>(user);
    const sf_count_t size = memoryLength(user);
    // A position beyond the end makes the difference negative, which the clamp turns into 0 bytes
    // read.
    const sf_count_t got = std::clamp<sf_count_t>(size - file->position, 0, count);
    if (got > 0)
        std::memcpy(out, file->bytes.data() + file->position, std::size_t(got));
    file->position += got;
    return got;
}

sf_count_t memoryWrite(const void *in, sf_count_t count, void *user) {
    auto *file = static_cast<memoryFile *>(user);
    const std::size_t end = std::size_t(file->position + count);
    // The vector only grows: writing over earlier bytes, as for a header brought up to date, keeps
    // what follows. A gap left by a seek beyond the end is filled with zeros.
    if (end > file->bytes.size())
        file->bytes.resize(end);
    std::memcpy(file->bytes.data() + file->position, in, std::size_t(count));
    file->position += count;
    return count;
}

sf_count_t memoryTell(void *user) { return static_cast<memoryFile *>(user)->position; }

}  // namespace

p3tResult<std::vector<std::uint8_t>> wavFileBytes(const std::vector<std::int16_t> &samples,
                                                  std::uint32_t sample_rate) {
    std::vector<std::uint8_t> bytes;
    // SF_INFO holds the rate as an int, so a larger one would not fit.
    if (sample_rate == 0 || sample_rate > std::uint32_t(std::numeric_limits<int>::max()))
        return audioError(p3tErrorKind::invalid, {},
                          "a sample rate of " + std::to_string(sample_rate) + " Hz cannot be written into a WAV file");
    SF_INFO info{};
    info.samplerate = int(sample_rate);
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    memoryFile file{bytes};
    try {
        // The handle must close before `bytes` is returned, since closing completes the WAV
        // header. It is declared inside the block for that, and after `file`, which it uses until
        // then.
        sndfileHandle output(sf_open_virtual(&io, SFM_WRITE, &info, &file));
        if (!output)
            return audioError(p3tErrorKind::unwritable, {}, sf_strerror(nullptr));
        const sf_count_t count = sf_count_t(samples.size());
        if (sf_write_short(output.get(), samples.data(), count) != count)
            return audioError(p3tErrorKind::unwritable, {}, sf_strerror(output.get()));
    } catch (const std::bad_alloc &) {
        return audioError(p3tErrorKind::outOfMemory, {}, "not enough memory to write it");
    }
    return bytes;
}

// The extension decides without the file being opened, so a missing .vag file counts as one and
// the later read reports the failure. Other names are judged by their first four bytes.
bool isVAGFile(const std::string &path) {
    std::string extension = std::filesystem::path(path).extension().string();
    // The character is taken as unsigned because tolower is undefined for negative values, which
    // bytes beyond ASCII can have.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (extension == ".vag")
        return true;
    // Comes before the stream is opened, since opening a pipe can wait for a writer.
    if (!checkPlainFile(path))
        return false;
    std::ifstream input(path, std::ios::binary);
    std::uint8_t magic[4] = {};
    return input.read(reinterpret_cast<char *>(magic), sizeof magic) && isVAG(magic, sizeof magic);
}

p3tResult<encodedSound> encodeSoundFile(const std::string &path, std::uint32_t rate) {
    const p3tResult<audioClip> clip = readAudioFile(path, rate);
    if (!clip)
        return clip.error();
    const std::string name = std::filesystem::path(path).stem().string();
    encodedSound sound;
    try {
        for (const auto &channel : clip->channels) {
            sound.vags.push_back(encodeVAG(channel, clip->sample_rate, name));
            // An empty result is how a length that the encoder does not take shows itself.
            if (sound.vags.back().empty())
                return audioError(p3tErrorKind::tooLarge, path, "it is too long for a sound");
        }
    } catch (const std::bad_alloc &) {
        return audioError(p3tErrorKind::outOfMemory, path, "not enough memory to encode it");
    }
    sound.sample_rate = clip->sample_rate;
    return sound;
}

// Gives one payload for a VAG or mono file and two for stereo, left first. `rate` has no effect on
// a VAG file, whose bytes are kept as they are.
p3tResult<std::vector<p3tVAG>> soundFilePayloads(const std::string &path, std::uint32_t rate, bool follow_links) {
    std::vector<p3tVAG> payloads;
    if (isVAGFile(path)) {
        p3tVAG vag;
        if (p3tStatus read = readPlainFile(path, UINT32_MAX, follow_links, vag); !read)
            return read.error();
        payloads.push_back(std::move(vag));
        return payloads;
    }
    p3tResult<encodedSound> encoded = encodeSoundFile(path, rate);
    // The kind becomes unusable whatever it was before; the reason still tells what went wrong.
    if (!encoded)
        return audioError(p3tErrorKind::unusable, path, encoded.error().reason);
    try {
        for (const std::vector<std::uint8_t> &vag : encoded->vags)
            payloads.push_back(p3tBuffer::copyOf(vag.data(), vag.size()));
    } catch (const std::bad_alloc &) {
        return audioError(p3tErrorKind::unusable, path, "not enough memory to encode it");
    }
    return payloads;
}

// Takes one channel. Equal rates return the samples untouched before any limit is tested.
std::vector<std::int16_t> resampleSound(const std::vector<std::int16_t> &samples, std::uint32_t from,
                                        std::uint32_t to) {
    if (from == to)
        return samples;
    // Rates outside those a sound is made at would only ask for huge or tiny results.
    if (from < audioLowestRate || from > audioHighestRate || to < audioLowestRate || to > audioHighestRate ||
        samples.empty())
        return {};
    const double ratio = double(to) / from;
    // Worked out as a double and tested before it becomes a size: 22050 samples from 22050 to
    // 48000 Hz ask for room for 48016. resampleLargestCount must stay within an int, as both
    // counts are passed on as one.
    const double made = double(samples.size()) * ratio + 16;
    if (made > double(resampleLargestCount) || samples.size() > resampleLargestCount)
        return {};
    try {
        std::vector<float> input(samples.size());
        std::vector<float> output(static_cast<std::size_t>(made));
        src_short_to_float_array(samples.data(), input.data(), int(samples.size()));
        SRC_DATA data{};
        data.data_in = input.data();
        data.input_frames = long(input.size());
        data.data_out = output.data();
        data.output_frames = long(output.size());
        data.src_ratio = ratio;
        // The fastest of the good converters: a menu sound is made as its key is pressed.
        if (src_simple(&data, SRC_SINC_FASTEST, 1))
            return {};
        // Sized by what the converter made, not by the room it was given.
        std::vector<std::int16_t> result(std::size_t(data.output_frames_gen));
        src_float_to_short_array(output.data(), result.data(), int(result.size()));
        return result;
    } catch (const std::bad_alloc &) {
        return {};
    }
}
