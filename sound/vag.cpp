// SPDX-License-Identifier: MIT
#include "sound/vag.h"

#include "theme/bytes.h"
#include "theme/reasons.h"
#include "theme/textFormat.h"
#include "theme/workPool.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <exception>
#include <limits>
#include <mutex>
#include <new>

namespace {

constexpr std::uint8_t vag_magic[4] = {'V', 'A', 'G', 'p'};
constexpr std::size_t magic_offset = 0;
constexpr std::size_t version_offset = 4;
constexpr std::size_t data_size_offset = 12;
constexpr std::size_t rate_offset = 16;
constexpr std::size_t name_offset = 32;

constexpr int filter_count = 5;
constexpr int max_shift = 12;
constexpr int bad_shift_decoded_as = 9;
// The prediction coefficients of each filter, in 64ths.
constexpr std::array<std::array<int, 2>, filter_count> coefficients = {
    {{0, 0}, {60, 0}, {115, -52}, {98, -55}, {122, -60}}};

int clamp16(int value) { return std::clamp(value, -32768, 32767); }

int predict(int filter, int s1, int s2) {
    return (coefficients[std::size_t(filter)][0] * s1 + coefficients[std::size_t(filter)][1] * s2 + 32) >> 6;
}

// The nibble `index` (0..27) of a frame, sign-extended; the low nibble of each byte first.
int nibble(const std::uint8_t *frame, std::size_t index) {
    const std::uint8_t byte = frame[2 + index / 2];
    const int value = index % 2 ? byte >> 4 : byte & 0x0f;
    return value >= 8 ? value - 16 : value;
}

}  // namespace

bool isVAG(const std::uint8_t *bytes, std::size_t size) {
    return size >= sizeof vag_magic && std::memcmp(bytes + magic_offset, vag_magic, sizeof vag_magic) == 0;
}

double vagSound::duration() const {
    return header.sample_rate ? double(played_frames * vagSamplesPerFrame) / header.sample_rate : 0;
}

namespace {

// The header of `size` bytes that begin with `bytes` (at least the header's), into an
// empty `sound`; false, with the problem, for bytes that are no VAG.
bool takeHeader(const std::uint8_t *bytes, std::size_t size, vagSound &sound) {
    if (size < vagHeaderSize || !isVAG(bytes, size)) {
        sound.problems.push_back({0, size < vagHeaderSize ? p3tReason::vagShort : p3tReason::vagNoMagic});
        return false;
    }
    sound.header.version = readBE32(bytes + version_offset);
    sound.header.data_size = readBE32(bytes + data_size_offset);
    sound.header.sample_rate = readBE32(bytes + rate_offset);
    const char *name = reinterpret_cast<const char *>(bytes + name_offset);
    sound.header.name.assign(name, strnlen(name, vagNameSize));

    // The data size is a claim: only the bytes that are there are decoded.
    const std::size_t present = size - vagHeaderSize;
    const std::size_t data = std::min<std::size_t>(sound.header.data_size, present);
    if (sound.header.data_size != present)
        sound.problems.push_back(
            {data_size_offset,
             {p3tReason::vagDataSize,
              {std::to_string(sound.header.data_size), std::to_string(present), std::to_string(data)}}});
    sound.frames = data / vagFrameSize;
    if (sound.header.sample_rate == 0)
        sound.problems.push_back({rate_offset, p3tReason::vagRateZero});
    return true;
}

// The frames of a sound whose header `sound` holds, `present` bytes following it, taken
// one by one in order as the hardware plays them, with the samples or only what is learnt
// of the frames.
class frameWalk {
public:
    frameWalk(vagSound &sound, std::size_t present, bool samples)
        : sound_(sound), present_(present), samples_(samples) {}

    // Takes frame `index`; false once the sound has ended before it.
    bool take(std::size_t index, const std::uint8_t *frame) {
        const std::size_t offset = vagHeaderSize + index * vagFrameSize;
        const std::uint8_t flags = frame[1];
        if (ended_ || flags == vagFlagEndMarker)
            return false;
        ended_ = flags == vagFlagLast;
        ++sound_.played_frames;
        const int filter = frame[0] >> 4;
        int shift = frame[0] & 0x0f;
        if (filter >= filter_count) {
            note(bad_filters_, offset, {p3tReason::vagBadFilter, {std::to_string(index), std::to_string(filter)}});
            if (samples_)
                sound_.samples.insert(sound_.samples.end(), vagSamplesPerFrame, 0);
            s1_ = s2_ = 0;
            return !ended_;
        }
        if (shift > max_shift) {
            note(bad_shifts_, offset, {p3tReason::vagBadShift, {std::to_string(index), std::to_string(shift)}});
            shift = bad_shift_decoded_as;
        }
        if (samples_)
            for (std::size_t i = 0; i < vagSamplesPerFrame; ++i) {
                const int out = clamp16(((nibble(frame, i) * 4096) >> shift) + predict(filter, s1_, s2_));
                s2_ = s1_;
                s1_ = out;
                sound_.samples.push_back(std::int16_t(out));
            }
        return !ended_;
    }

    // What the frames taken leave to say: the counts of the problems beyond those told, and
    // an end that never came.
    void finish() {
        for (const kind &of : {bad_filters_, bad_shifts_})
            if (of.seen > vagProblemsOfAKind)
                sound_.problems.push_back(
                    {of.last, {p3tReason::vagMoreLikeThis, {std::to_string(of.seen - vagProblemsOfAKind)}}});
        if (!ended_ && sound_.played_frames == sound_.frames) {
            const std::size_t data = std::min<std::size_t>(sound_.header.data_size, present_);
            const std::size_t stop = vagHeaderSize + sound_.frames * vagFrameSize;
            sound_.cut = true;
            sound_.problems.push_back(
                {stop, data % vagFrameSize ? p3tReason::vagEndsInFrame : p3tReason::vagNoLastFrame});
        }
    }

private:
    // A damaged file may have a problem in every frame: each kind is told a few times,
    // then counted.
    struct kind {
        std::size_t seen = 0;
        std::size_t last = 0;  // the offset of the last one
    };
    void note(kind &of, std::size_t offset, p3tMessage reason) {
        of.last = offset;
        if (++of.seen <= vagProblemsOfAKind)
            sound_.problems.push_back({offset, std::move(reason)});
    }

    vagSound &sound_;
    std::size_t present_;
    bool samples_;
    kind bad_filters_, bad_shifts_;
    int s1_ = 0;
    int s2_ = 0;
    bool ended_ = false;
};

}  // namespace

bool decodeVAG(const std::uint8_t *bytes, std::size_t size, vagSound &sound) {
    sound = vagSound();
    if (!takeHeader(bytes, size, sound))
        return false;
    try {
        sound.samples.reserve(sound.frames * vagSamplesPerFrame);
    } catch (const std::bad_alloc &) {
        sound = vagSound();
        sound.problems.push_back({0, p3tReason::vagNoMemory});
        return false;
    }
    frameWalk walk(sound, size - vagHeaderSize, true);
    for (std::size_t index = 0; index < sound.frames; ++index)
        if (!walk.take(index, bytes + vagHeaderSize + index * vagFrameSize))
            break;
    walk.finish();
    return true;
}

bool describeVAG(std::size_t size, const vagBytesReader &read, vagSound &sound) {
    sound = vagSound();
    std::uint8_t header[vagHeaderSize] = {};
    const std::size_t first = std::min(size, vagHeaderSize);
    if (!read(header, first, 0)) {
        sound.problems.push_back({0, p3tReason::vagShort});
        return false;
    }
    if (!takeHeader(header, size, sound))
        return false;
    frameWalk walk(sound, size - vagHeaderSize, false);
    // The frames come in pieces of a fixed size, however long the sound.
    constexpr std::size_t frames_a_piece = 4096;
    std::vector<std::uint8_t> piece(std::min(sound.frames, frames_a_piece) * vagFrameSize);
    for (std::size_t index = 0; index < sound.frames;) {
        const std::size_t count = std::min(sound.frames - index, frames_a_piece);
        if (!read(piece.data(), count * vagFrameSize, vagHeaderSize + index * vagFrameSize)) {
            sound = vagSound();
            sound.problems.push_back({0, p3tReason::vagShort});
            return false;
        }
        bool going = true;
        for (std::size_t i = 0; i < count && going; ++i)
            going = walk.take(index + i, piece.data() + i * vagFrameSize);
        if (!going)
            break;
        index += count;
    }
    walk.finish();
    return true;
}

p3tMessage vagProblemReason(const vagProblem &problem) {
    return {p3tReason::vagAtOffset, {hex(problem.offset), problem.reason}};
}

std::vector<std::string> vagProblemLines(const vagSound &sound) {
    std::vector<std::string> lines;
    for (const vagProblem &problem : sound.problems)
        lines.push_back(reasonText(vagProblemReason(problem)));
    return lines;
}

namespace {

struct frameChoice {
    std::int64_t error = std::numeric_limits<std::int64_t>::max();
    int filter = 0;
    int shift = 0;
    std::array<std::int8_t, vagSamplesPerFrame> nibbles{};
    int s1 = 0;
    int s2 = 0;
};

// Simulates the decoder on one block with the given filter and shift, from the history
// the decoder will have; gives up as soon as the error passes `bound`.
bool tryFrame(const std::int16_t *block, int filter, int shift, int s1, int s2, std::int64_t bound,
              frameChoice &choice) {
    const int step_bits = max_shift - shift;
    const int half = step_bits ? 1 << (step_bits - 1) : 0;
    std::int64_t error = 0;
    for (std::size_t i = 0; i < vagSamplesPerFrame; ++i) {
        const int predicted = predict(filter, s1, s2);
        // Round to the nearest step; >> of a negative value floors.
        const int n = std::clamp((block[i] - predicted + half) >> step_bits, -8, 7);
        const int out = clamp16(((n * 4096) >> shift) + predicted);
        const std::int64_t difference = block[i] - out;
        error += difference * difference;
        if (error >= bound)
            return false;
        choice.nibbles[i] = std::int8_t(n);
        s2 = s1;
        s1 = out;
    }
    choice.error = error;
    choice.filter = filter;
    choice.shift = shift;
    choice.s1 = s1;
    choice.s2 = s2;
    return true;
}

void putName(std::uint8_t *field, const std::string &name) {
    std::size_t length = 0;
    for (char c : name) {
        if (length == vagNameSize - 1)
            break;
        if (c >= 0x20 && c < 0x7f)
            field[length++] = std::uint8_t(c);
    }
}

// Every filter and shift, filter by filter: the order in which the first of equal errors wins.
constexpr std::size_t candidate_count = std::size_t(filter_count) * (max_shift + 1);
// Rounded up to whole vector lanes with copies of the last candidate, which come after it and
// so never win: the loop below then has no ragged end for the compiler to handle.
constexpr std::size_t lane_count = (candidate_count + 15) / 16 * 16;

struct candidateTable {
    std::array<int, lane_count> c1{}, c2{}, half{}, step_bits{}, step{};
};

constexpr candidateTable makeCandidates() {
    candidateTable table;
    for (std::size_t lane = 0; lane < lane_count; ++lane) {
        const std::size_t k = std::min(lane, candidate_count - 1);
        const int filter = int(k) / (max_shift + 1), shift = int(k) % (max_shift + 1);
        table.c1[lane] = coefficients[std::size_t(filter)][0];
        table.c2[lane] = coefficients[std::size_t(filter)][1];
        table.step_bits[lane] = max_shift - shift;
        table.half[lane] = table.step_bits[lane] ? 1 << (table.step_bits[lane] - 1) : 0;
        // (n * 4096) >> shift is n times this, exactly.
        table.step[lane] = 1 << table.step_bits[lane];
    }
    return table;
}
constexpr candidateTable candidates = makeCandidates();

// The squared error of every candidate on one block, each simulated as the decoder runs it
// from the history (s1, s2). All candidates run side by side, sample by sample: each is a
// chain of dependent steps, and side by side they fill the processor's lanes where one
// alone would wait on each step. An error fits 64 bits: each sample's square is below 2^32.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void candidateErrors(const std::int16_t *block, int s1, int s2, std::uint64_t *errors) {
    std::array<int, lane_count> h1, h2;
    h1.fill(s1);
    h2.fill(s2);
    std::fill_n(errors, lane_count, 0);
    for (std::size_t i = 0; i < vagSamplesPerFrame; ++i) {
        const int x = block[i];
        for (std::size_t k = 0; k < lane_count; ++k) {
            const int predicted = (candidates.c1[k] * h1[k] + candidates.c2[k] * h2[k] + 32) >> 6;
            const int n = std::clamp((x - predicted + candidates.half[k]) >> candidates.step_bits[k], -8, 7);
            const int out = std::clamp(n * candidates.step[k] + predicted, -32768, 32767);
            const std::uint32_t difference = std::uint32_t(x - out);
            errors[k] += std::uint64_t(difference * difference);
            h2[k] = h1[k];
            h1[k] = out;
        }
    }
}

}  // namespace

std::vector<std::uint8_t> encodeVAG(const std::vector<std::int16_t> &samples, std::uint32_t sample_rate,
                                    const std::string &name) {
    // The priming frame, then at least one frame to carry the end flag.
    const std::size_t blocks = std::max<std::size_t>(1, (samples.size() + vagSamplesPerFrame - 1) / vagSamplesPerFrame);
    const std::uint64_t data_size = std::uint64_t(blocks + 1) * vagFrameSize;
    if (data_size > std::numeric_limits<std::uint32_t>::max() - vagHeaderSize)
        return {};
    std::vector<std::uint8_t> file(vagHeaderSize + std::size_t(data_size), 0);
    std::memcpy(file.data() + magic_offset, vag_magic, sizeof vag_magic);
    writeBE32(file.data() + version_offset, vagWrittenVersion);
    writeBE32(file.data() + data_size_offset, std::uint32_t(data_size));
    writeBE32(file.data() + rate_offset, sample_rate);
    putName(file.data() + name_offset, name);

    int s1 = 0;
    int s2 = 0;
    std::array<std::int16_t, vagSamplesPerFrame> block;
    std::array<std::uint64_t, lane_count> errors;
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::size_t first = b * vagSamplesPerFrame;
        const std::size_t count = first < samples.size() ? std::min(vagSamplesPerFrame, samples.size() - first) : 0;
        std::copy_n(samples.begin() + std::ptrdiff_t(first), count, block.begin());
        std::fill(block.begin() + std::ptrdiff_t(count), block.end(), std::int16_t(0));

        // The first candidate of the least error, then its nibbles and history.
        candidateErrors(block.data(), s1, s2, errors.data());
        const std::size_t chosen =
            std::size_t(std::min_element(errors.begin(), errors.begin() + candidate_count) - errors.begin());
        frameChoice best;
        tryFrame(block.data(), int(chosen) / (max_shift + 1), int(chosen) % (max_shift + 1), s1, s2,
                 std::numeric_limits<std::int64_t>::max(), best);
        s1 = best.s1;
        s2 = best.s2;

        std::uint8_t *frame = file.data() + vagHeaderSize + (b + 1) * vagFrameSize;
        frame[0] = std::uint8_t(best.filter << 4 | best.shift);
        frame[1] = b + 1 == blocks ? vagFlagLast : 0;
        for (std::size_t i = 0; i < vagSamplesPerFrame; i += 2)
            frame[2 + i / 2] = std::uint8_t((best.nibbles[i] & 0x0f) | (best.nibbles[i + 1] & 0x0f) << 4);
    }
    return file;
}

std::vector<std::vector<std::uint8_t>> encodeVAGChannels(const std::vector<std::vector<std::int16_t>> &channels,
                                                         std::uint32_t sample_rate, const std::string &name) {
    // Each channel is a search of its own from silence, so they share nothing but the name.
    std::vector<std::vector<std::uint8_t>> files(channels.size());
    std::exception_ptr failure;
    std::mutex failure_mutex;
    p3tParallelFor(channels.size(), [&](std::size_t c) {
        try {
            files[c] = encodeVAG(channels[c], sample_rate, name);
        } catch (...) {
            const std::lock_guard lock(failure_mutex);
            failure = std::current_exception();
        }
    });
    if (failure)
        std::rethrow_exception(failure);
    return files;
}
