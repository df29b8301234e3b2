// SPDX-License-Identifier: MIT
#include "sound/audio.h"

#include "sound/audioLibraries.h"
#include "sound/vag.h"
#include "theme/plainFile.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <new>

namespace {

// The libraries' table, asked for only once a public function below found it there.
const audioLibraries &libraries() {
    // The table is dereferenced without a test, so librariesMissing() must have come back empty
    // first; the reason text is dropped because that check has already reported it.
    std::string ignored;
    return *audioLibrariesInUse(ignored);
}

// Why the libraries are not there, or empty when they are.
std::string librariesMissing() {
    // Callers take an empty string to mean that the table is there, so the reason is handed on
    // only when the table is null.
    std::string why_not;
    return audioLibrariesInUse(why_not) ? std::string() : why_not;
}

// Lets a unique_ptr close the file on every return path. A unique_ptr skips its deleter for null,
// so a failed open needs no special care.
struct sndfileCloser {
    void operator()(SNDFILE *file) const { libraries().close(file); }
};
using sndfileHandle = std::unique_ptr<SNDFILE, sndfileCloser>;

// Frees the converter when streamFrames returns, early or not. An empty handle there means that no
// resampling is needed.
struct resamplerCloser {
    void operator()(SRC_STATE *state) const { libraries().delete_resampler(state); }
};
using resamplerHandle = std::unique_ptr<SRC_STATE, resamplerCloser>;

// libsamplerate converts by at most this factor either way.
constexpr double largest_ratio = 256;
// Frames read (and resampled) at a time: the memory that reading takes beside the sound.
constexpr sf_count_t block_frames = 16384;

// The path may be empty: streamFrames does not know it, and readOpened builds the error again with
// the path in it.
p3tError audioError(p3tErrorKind kind, const std::string &path, p3tMessage reason) {
    return {kind, path, std::move(reason)};
}

// libsndfile's own words, in a line that says whose they are.
std::string libraryReason(SNDFILE *file) { return std::string("libsndfile: ") + libraries().strerror(file); }

// Whole minutes are told as minutes, the rest as seconds: 600 becomes 10 minutes, 90 stays 90
// seconds.
p3tMessage minutes(std::uint64_t seconds) {
    return seconds % 60 ? p3tMessage(p3tReason::seconds, {}, (long long)seconds)
                        : p3tMessage(p3tReason::minutes, {}, (long long)(seconds / 60));
}

p3tMessage notResampled(int error) { return {p3tReason::notResampled, {libraries().resampler_error(error)}}; }

// Appends interleaved float frames to the channels of `clip` as 16-bit samples, scaled by
// 32768 and clipped: the inverse of libsndfile's reading of 16-bit files.
void appendFrames(const float *frames, std::size_t count, audioClip &clip, std::vector<short> &scratch) {
    // The channel count comes from the clip, so `clip.channels` must have its final size before
    // the first call.
    const std::size_t channels = clip.channels.size();
    // The caller keeps `scratch` between calls, so blocks of the same size reuse its memory.
    scratch.resize(count * channels);
    libraries().float_to_short(frames, scratch.data(), int(scratch.size()));
    for (std::size_t c = 0; c < channels; ++c) {
        std::vector<std::int16_t> &channel = clip.channels[c];
        // Takes every channels-th sample: in stereo, channel 1 collects scratch[1], scratch[3],
        // scratch[5] and so on.
        for (std::size_t i = 0; i < count; ++i)
            channel.push_back(scratch[i * channels + c]);
    }
}

// Reads the open file block by block into `clip`, resampled from `file_rate` to `rate`
// on the way, so that only one block is held beside the samples made.
p3tStatus streamFrames(SNDFILE *file, const SF_INFO &info, std::uint32_t rate, audioClip &clip) {
    const std::size_t channels = std::size_t(info.channels);
    const double ratio = double(rate) / info.samplerate;
    // The limit is counted in frames at the file's own rate, before resampling: 48000 Hz gives
    // 28,800,000 frames. The product is made in 64 bits so that a high rate cannot overflow it.
    const std::uint64_t longest = std::uint64_t(info.samplerate) * audioLongestSeconds;
    resamplerHandle resampler;
    // With equal rates the handle stays empty, and the blocks go straight from the reader to the
    // clip.
    if (rate != std::uint32_t(info.samplerate)) {
        int error = 0;
        resampler.reset(libraries().new_resampler(SRC_SINC_BEST_QUALITY, int(channels), &error));
        if (!resampler)
            return audioError(p3tErrorKind::unsupported, {}, notResampled(error));
    }
    // One empty vector per channel must exist before appendFrames runs, as it takes its channel
    // count from here.
    clip.channels.assign(channels, {});
    // Memory is reserved only for a believable length, so that a wrong header cannot ask for a
    // huge block; otherwise the vectors grow as samples arrive. The 16 extra samples leave room
    // for rounding.
    if (info.frames > 0 && std::uint64_t(info.frames) <= longest)
        for (auto &channel : clip.channels)
            channel.reserve(std::size_t(double(info.frames) * ratio) + 16);
    std::vector<float> in(std::size_t(block_frames) * channels);
    // Room for what one block becomes, with 64 frames to spare: from 44100 to 48000 Hz, 16384
    // frames need about 17833, and 17896 are held. A pass that needs more is continued by the
    // inner loop.
    std::vector<float> out(resampler ? std::size_t(double(block_frames) * ratio + 64) * channels : 0);
    std::vector<short> scratch;
    std::uint64_t read = 0;
    bool end = false;
    while (!end) {
        // The frame count in the file's header may be missing or wrong: read until the end.
        const sf_count_t got = std::max<sf_count_t>(libraries().readf_float(file, in.data(), block_frames), 0);
        // A short block marks the end. A file of exactly 32768 frames gives two full blocks and
        // then one of zero frames, which still passes through the resampler to drain it.
        end = got < block_frames;
        read += std::uint64_t(got);
        // The header's length was checked earlier, but it may be unknown or too small, so the
        // frames really read are counted as well. Exactly the longest length still passes.
        if (read > longest)
            return audioError(p3tErrorKind::tooLarge, {},
                              p3tMessage(p3tReason::tooLong, {minutes(audioLongestSeconds)}));
        if (!resampler) {
            appendFrames(in.data(), std::size_t(got), clip, scratch);
            continue;
        }
        SRC_DATA data{};
        data.data_in = in.data();
        data.input_frames = long(got);
        data.src_ratio = ratio;
        // Tells the converter that no block follows, so that it gives out the samples it still
        // holds; without it the sound's tail would be lost.
        data.end_of_input = end;
        // The resampler may hold back input; at the end it is drained until it makes no more.
        for (;;) {
            // The same output buffer serves each pass, so its frames must be appended to the clip
            // before the next pass overwrites them.
            data.data_out = out.data();
            data.output_frames = long(out.size() / channels);
            if (const int error = libraries().resample(resampler.get(), &data))
                return audioError(p3tErrorKind::unsupported, {}, notResampled(error));
            appendFrames(out.data(), std::size_t(data.output_frames_gen), clip, scratch);
            // The counts are in frames but the pointer steps over floats, hence the factor: 100
            // stereo frames used move it by 200.
            data.data_in += data.input_frames_used * long(channels);
            data.input_frames -= data.input_frames_used;
            // Before the end, a block is done once its input is used up. At the end the passes go
            // on until one makes nothing, since output can still come after the last input frame.
            if (data.input_frames == 0 && (!end || data.output_frames_gen == 0))
                break;
        }
    }
    // A failed read looks like a short block and ends the loop like a normal end, so the library's
    // error state is what tells the two apart.
    if (libraries().error(file) != SF_ERR_NO_ERROR)
        return audioError(p3tErrorKind::damaged, {}, p3tMessage(p3tReason::audioCutShort, {libraryReason(file)}));
    // readOpened lets no file without channels through, so front() exists. All channels grow
    // together, so looking at one is enough.
    if (clip.channels.front().empty())
        return audioError(p3tErrorKind::unusable, {}, p3tReason::noSound);
    return {};
}

}  // namespace

std::uint32_t defaultSoundRate(std::uint32_t file_rate) {
    // 22050 stays as it is, 2000 becomes 4000 and 96000 becomes 48000.
    return std::clamp(file_rate, audioLowestRate, audioHighestDefaultRate);
}

namespace {

// Reads the file that libsndfile opened (null: it could not) as readAudioFile describes.
p3tResult<audioClip> readOpened(SNDFILE *opened, const SF_INFO &info, std::uint32_t rate, const std::string &path) {
    // Ownership is taken before any check, so that each return below closes the file.
    const sndfileHandle file(opened);
    // With no file to ask, libsndfile's error text for a null handle describes the last failed
    // open.
    if (!file)
        return audioError(p3tErrorKind::unsupported, path, p3tMessage(p3tReason::notAudio, {libraryReason(nullptr)}));
    // Both values are relied on later: the rate is a divisor, and streamFrames looks at the first
    // channel.
    if (info.channels < 1 || info.samplerate < 1)
        return audioError(p3tErrorKind::unsupported, path, p3tReason::noChannels);
    if (info.channels > 2)
        return audioError(p3tErrorKind::unsupported, path, p3tMessage(p3tReason::channels, {}, info.channels));
    const std::uint32_t file_rate = std::uint32_t(info.samplerate);
    if (!rate)
        rate = defaultSoundRate(file_rate);
    // Everything is decided from the header before a sample is decoded.
    const double ratio = double(rate) / file_rate;
    // A file at 300 Hz asked for at 96000 Hz would need a factor of 320, more than the converter
    // takes, and is refused here.
    if (ratio > largest_ratio || ratio < 1 / largest_ratio)
        return audioError(p3tErrorKind::unsupported, path,
                          p3tMessage(p3tReason::rateTooFar, {std::to_string(file_rate), std::to_string(rate),
                                                             std::to_string(int(largest_ratio))}));
    // Only an exact zero is refused. A negative count passes both length checks, and streamFrames
    // then counts the frames itself.
    if (info.frames == 0)
        return audioError(p3tErrorKind::unusable, path, p3tReason::noSound);
    if (info.frames > 0 && std::uint64_t(info.frames) > std::uint64_t(file_rate) * audioLongestSeconds)
        return audioError(p3tErrorKind::tooLarge, path,
                          p3tMessage(p3tReason::lasts, {minutes(audioLongestSeconds)},
                                     (long long)(std::uint64_t(info.frames) / file_rate)));
    audioClip clip;
    // The sample vectors grow while the file is read, so running out of memory can surface at any
    // block; it becomes an ordinary error here.
    try {
        // streamFrames leaves the path empty, so its kind and reason are kept and the path is
        // added.
        if (p3tStatus read = streamFrames(file.get(), info, rate, clip); !read)
            return audioError(read.error().kind, path, read.error().reason);
    } catch (const std::bad_alloc &) {
        return audioError(p3tErrorKind::outOfMemory, path, p3tReason::noMemoryToRead);
    }
    // This is the rate the samples were made at, which can differ from the file's own.
    clip.sample_rate = rate;
    return clip;
}

// Zero is let through because it asks for the default rate, which readOpened fills in from the
// header.
bool rateAllowed(std::uint32_t rate) { return !rate || (rate >= audioLowestRate && rate <= audioHighestRate); }

p3tError rateRefusal(std::uint32_t rate, const std::string &path) {
    return audioError(p3tErrorKind::invalid, path,
                      p3tMessage(p3tReason::rateRefused, {std::to_string(rate), std::to_string(audioLowestRate),
                                                          std::to_string(audioHighestRate)}));
}

// Bytes in memory seen by libsndfile as a read-only file.
struct memoryInput {
    // The bytes are borrowed, not copied: they must stay valid until libsndfile has closed the
    // file.
    const std::uint8_t *bytes;
    sf_count_t size;
    sf_count_t position = 0;
};

sf_count_t inputLength(void *user) { return static_cast<memoryInput *>(user)->size; }

sf_count_t inputSeek(sf_count_t offset, int whence, void *user) {
    auto *input = static_cast<memoryInput *>(user);
    // Any `whence` other than SEEK_CUR and SEEK_END counts from the start.
    const sf_count_t base = whence == SEEK_CUR ? input->position : whence == SEEK_END ? input->size : 0;
    // With 100 bytes, an offset of 120 is refused from anywhere, and -40 from position 30 as it
    // would land at -10. The position stays unchanged on refusal.
    if (offset > input->size || offset < -input->size || base + offset < 0)
        return -1;
    input->position = base + offset;
    return input->position;
}

sf_count_t inputRead(void *out, sf_count_t count, void *user) {
    auto *input = static_cast<memoryInput *>(user);
    // A position past the end gives a negative remainder, which the clamp turns into zero bytes; a
    // negative `count` also reads nothing.
    const sf_count_t got = std::clamp<sf_count_t>(input->size - input->position, 0, std::max<sf_count_t>(count, 0));
    if (got > 0)
        std::memcpy(out, input->bytes + input->position, std::size_t(got));
    input->position += got;
    return got;
}

// Reports that no byte was written, leaving the borrowed bytes as they are.
sf_count_t inputWrite(const void *, sf_count_t, void *) { return 0; }

sf_count_t inputTell(void *user) { return static_cast<memoryInput *>(user)->position; }

}  // namespace

p3tResult<audioClip> readAudioFile(const std::string &path, std::uint32_t rate) {
    // The cheap check comes first, so that a refused rate neither loads the libraries nor opens
    // the file.
    if (!rateAllowed(rate))
        return rateRefusal(rate, path);
    if (const std::string missing = librariesMissing(); !missing.empty())
        return audioError(p3tErrorKind::unsupported, path, {p3tReason::said, {missing}});
    const p3tResult<int> descriptor = openPlainFile(path, true);
    if (!descriptor)
        return descriptor.error();
    SF_INFO info{};
    // SF_TRUE hands the descriptor to libsndfile, which closes it with the file, so it must not be
    // closed here too. `info` is passed by reference and is already filled in when readOpened's
    // body reads it.
    return readOpened(libraries().open_fd(*descriptor, SFM_READ, &info, SF_TRUE), info, rate, path);
}

p3tResult<audioClip> readAudioBytes(const std::uint8_t *bytes, std::size_t size, std::uint32_t rate) {
    if (!rateAllowed(rate))
        return rateRefusal(rate, {});
    if (const std::string missing = librariesMissing(); !missing.empty())
        return audioError(p3tErrorKind::unsupported, {}, {p3tReason::said, {missing}});
    SF_VIRTUAL_IO io{inputLength, inputSeek, inputRead, inputWrite, inputTell};
    // libsndfile keeps a pointer to this local, which holds because readOpened closes the file
    // before it returns.
    memoryInput input{bytes, sf_count_t(size)};
    SF_INFO info{};
    return readOpened(libraries().open_virtual(&io, SFM_READ, &info, &input), info, rate, {});
}

namespace {

// A growing byte vector seen by libsndfile as a seekable file.
struct memoryFile {
    // Refers to the caller's vector, so that what libsndfile writes is there after the file is
    // closed.
    std::vector<std::uint8_t> &bytes;
    sf_count_t position = 0;
};

sf_count_t memoryLength(void *user) { return sf_count_t(static_cast<memoryFile *>(user)->bytes.size()); }

sf_count_t memorySeek(sf_count_t offset, int whence, void *user) {
    auto *file = static_cast<memoryFile *>(user);
    const sf_count_t base = whence == SEEK_CUR ? file->position : whence == SEEK_END ? memoryLength(user) : 0;
    // Only a place before the start is refused. Seeking past the end leaves the vector as it is;
    // it grows when something is written there.
    if (base + offset < 0)
        return -1;
    file->position = base + offset;
    return file->position;
}

sf_count_t memoryRead(void *out, sf_count_t count, void *user) {
    auto *file = static_cast<memoryFile *>(user);
    const sf_count_t size = memoryLength(user);
    // Past the end the remainder is negative and becomes zero, so nothing is copied.
    const sf_count_t got = std::clamp<sf_count_t>(size - file->position, 0, count);
    if (got > 0)
        std::memcpy(out, file->bytes.data() + file->position, std::size_t(got));
    file->position += got;
    return got;
}

sf_count_t memoryWrite(const void *in, sf_count_t count, void *user) {
    auto *file = static_cast<memoryFile *>(user);
    const std::size_t end = std::size_t(file->position + count);
    // Grows but never shrinks: writing 100 bytes at position 44 needs 144, while rewriting the
    // header at position 0 of a longer file leaves the samples behind it. A gap left by seeking is
    // filled with zeros.
    if (end > file->bytes.size())
        file->bytes.resize(end);
    std::memcpy(file->bytes.data() + file->position, in, std::size_t(count));
    file->position += count;
    return count;
}

sf_count_t memoryTell(void *user) { return static_cast<memoryFile *>(user)->position; }

}  // namespace

p3tResult<std::vector<std::uint8_t>> wavFileBytes(const std::vector<std::int16_t> &samples, std::uint32_t sample_rate) {
    std::vector<std::uint8_t> bytes;
    // SF_INFO holds the rate as an int, so a larger value could not be passed on unchanged.
    if (sample_rate == 0 || sample_rate > std::uint32_t(std::numeric_limits<int>::max()))
        return audioError(p3tErrorKind::invalid, {}, p3tMessage(p3tReason::wavRate, {std::to_string(sample_rate)}));
    if (const std::string missing = librariesMissing(); !missing.empty())
        return audioError(p3tErrorKind::unwritable, {}, {p3tReason::said, {missing}});
    SF_INFO info{};
    info.samplerate = int(sample_rate);
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    memoryFile file{bytes};
    try {
        // The handle lives only inside the try block. Closing it completes the WAV file in
        // `bytes`, so this must happen before the vector is returned below.
        sndfileHandle output(libraries().open_virtual(&io, SFM_WRITE, &info, &file));
        if (!output)
            return audioError(p3tErrorKind::unwritable, {}, {p3tReason::said, {libraries().strerror(nullptr)}});
        const sf_count_t count = sf_count_t(samples.size());
        // A partial write counts as a failure, so that no shortened sound is returned as a whole
        // one.
        if (libraries().write_short(output.get(), samples.data(), count) != count)
            return audioError(p3tErrorKind::unwritable, {}, {p3tReason::said, {libraries().strerror(output.get())}});
    } catch (const std::bad_alloc &) {
        return audioError(p3tErrorKind::outOfMemory, {}, p3tReason::noMemoryToWrite);
    }
    return bytes;
}

bool hasVAGSuffix(const std::string &path) {
    std::string extension = std::filesystem::path(path).extension().string();
    // tolower is defined only for unsigned char values and EOF, hence the lambda's parameter type:
    // a byte above 127 could otherwise arrive as a negative number.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension == ".vag";
}

bool isVAGFile(const std::string &path) {
    // The name alone settles it, without opening the file; a damaged or absent file named so still
    // counts as a VAG file and fails later when it is read.
    if (hasVAGSuffix(path))
        return true;
    if (!checkPlainFile(path))
        return false;
    std::ifstream input(path, std::ios::binary);
    std::uint8_t magic[4] = {};
    // The magic is compared only if all four bytes were read, so a shorter file is not a VAG file.
    return input.read(reinterpret_cast<char *>(magic), sizeof magic) && isVAG(magic, sizeof magic);
}

p3tResult<encodedSound> encodeSoundFile(const std::string &path, std::uint32_t rate) {
    const p3tResult<audioClip> clip = readAudioFile(path, rate);
    if (!clip)
        return clip.error();
    // The name without directory and extension: "sounds/click.wav" gives "click".
    const std::string name = std::filesystem::path(path).stem().string();
    encodedSound sound;
    try {
        // The clip's own rate is passed, not `rate`, which may be the 0 that asks for the default.
        sound.vags = encodeVAGChannels(clip->channels, clip->sample_rate, name);
        // An empty result for a channel means that it was too long to encode, and one such channel
        // fails the whole sound.
        for (const auto &vag : sound.vags)
            if (vag.empty())
                return audioError(p3tErrorKind::tooLarge, path, p3tReason::tooLongToEncode);
    } catch (const std::bad_alloc &) {
        return audioError(p3tErrorKind::outOfMemory, path, p3tReason::noMemoryToEncode);
    }
    sound.sample_rate = clip->sample_rate;
    return sound;
}

p3tResult<std::vector<p3tVAG>> soundFilePayloads(const std::string &path, std::uint32_t rate, bool follow_links) {
    std::vector<p3tVAG> payloads;
    // A VAG file is not converted, so `rate` has no effect on this path; `follow_links` is used
    // only here.
    if (isVAGFile(path)) {
        p3tVAG vag;
        if (p3tStatus read = readPlainFile(path, audioLargestVAG, follow_links, vag); !read) {
            // Just this kind is reworded, from a size in bytes to the longest duration, 10
            // minutes; other read errors pass through unchanged.
            if (read.error().kind == p3tErrorKind::tooLarge)
                return audioError(p3tErrorKind::tooLarge, path,
                                  p3tMessage(p3tReason::tooLong, {minutes(audioLongestSeconds)}));
            return read.error();
        }
        payloads.push_back(std::move(vag));
        return payloads;
    }
    p3tResult<encodedSound> encoded = encodeSoundFile(path, rate);
    // Whatever kind encodeSoundFile gave, callers see `unusable`; the reason keeps the detail.
    if (!encoded)
        return audioError(p3tErrorKind::unusable, path, encoded.error().reason);
    try {
        // Keeps the order of the channels, so the left one stays first.
        for (const std::vector<std::uint8_t> &vag : encoded->vags)
            payloads.push_back(p3tBuffer::copyOf(vag.data(), vag.size()));
    } catch (const std::bad_alloc &) {
        return audioError(p3tErrorKind::unusable, path, p3tReason::noMemoryToEncode);
    }
    return payloads;
}

std::vector<std::int16_t> resampleSound(const std::vector<std::int16_t> &samples, std::uint32_t from,
                                        std::uint32_t to) {
    // Comes before the range check, so equal rates return the samples even when that rate lies
    // outside the range.
    if (from == to)
        return samples;
    // Rates outside those a sound is made at would only ask for huge or tiny results.
    if (from < audioLowestRate || from > audioHighestRate || to < audioLowestRate || to > audioHighestRate ||
        samples.empty())
        return {};
    const double ratio = double(to) / from;
    // 1000 samples from 22050 to 44100 Hz have a ratio of 2 and get room for 2016, the 16 covering
    // rounding.
    const double made = double(samples.size()) * ratio + 16;
    // The size is compared as a double before it is turned into a count. Both sides stay within
    // 2^26 samples, so the int casts below cannot overflow. The libraries are asked for last, only
    // when there is work for them.
    if (made > double(resampleLargestCount) || samples.size() > resampleLargestCount || !librariesMissing().empty())
        return {};
    try {
        std::vector<float> input(samples.size());
        std::vector<float> output(static_cast<std::size_t>(made));
        libraries().short_to_float(samples.data(), input.data(), int(samples.size()));
        SRC_DATA data{};
        data.data_in = input.data();
        data.input_frames = long(input.size());
        data.data_out = output.data();
        data.output_frames = long(output.size());
        data.src_ratio = ratio;
        // The fastest of the good converters: a menu sound is made as its key is pressed.
        if (libraries().resample_whole(&data, SRC_SINC_FASTEST, 1))
            return {};
        // The converter may fill less than the room given, so the result takes the count it
        // reports and leaves out the unused end.
        std::vector<std::int16_t> result(std::size_t(data.output_frames_gen));
        libraries().float_to_short(output.data(), result.data(), int(result.size()));
        return result;
    } catch (const std::bad_alloc &) {
        // An empty vector is the one sign of failure here; no reason is given to the caller.
        return {};
    }
}
