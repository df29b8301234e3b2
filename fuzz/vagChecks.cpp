// SPDX-License-Identifier: MIT
#include "fuzz/checks.h"
#include "sound/audio.h"
#include "sound/vag.h"

#include <algorithm>

namespace {

// describeVAG of the bytes, read a piece at a time, tells what decoding them tells but the
// samples.
std::string checkDescription(const std::uint8_t *data, std::size_t size, bool decoded, const vagSound &sound) {
    // `sound` is what decodeVAG made of the same bytes, and is the measure for `described`, also
    // when the file was refused.
    vagSound described;
    const bool read = describeVAG(
        size,
        [&](std::uint8_t *bytes, std::size_t count, std::size_t offset) {
            // `offset` is tested first so that the subtraction cannot wrap. With a size of 100, 20
            // bytes at 90 are refused, as 20 is more than the 10 left.
            if (offset > size || count > size - offset)
                return false;
            std::copy(data + offset, data + offset + count, bytes);
            return true;
        },
        described);
    if (read != decoded || !described.samples.empty())
        return "describeVAG takes the file otherwise than decodeVAG";
    // The problems are compared as the lines shown to the user, so both readers must find the same
    // ones in the same order.
    if (described.header.version != sound.header.version || described.header.data_size != sound.header.data_size ||
        described.header.sample_rate != sound.header.sample_rate || described.header.name != sound.header.name ||
        described.frames != sound.frames || described.played_frames != sound.played_frames ||
        described.cut != sound.cut || vagProblemLines(described) != vagProblemLines(sound))
        return "describeVAG tells of the file otherwise than decodeVAG";
    return {};
}

}  // namespace

std::string checkVAGBytes(const std::uint8_t *data, std::size_t size) {
    vagSound sound;
    const bool decoded = decodeVAG(data, size, sound);
    if (std::string problem = checkDescription(data, size, decoded, sound); !problem.empty())
        return problem;
    // A refusal must give exactly one reason and no samples.
    if (!decoded)
        return sound.problems.size() == 1 && sound.samples.empty() ? std::string()
                                                                   : "a refused file left samples or several reasons";
    // Only accepted files get here. The subtraction counts on decodeVAG having refused anything
    // shorter than a header, or it would wrap.
    const std::size_t present = size - vagHeaderSize;
    // The header may claim more or fewer bytes than follow it; the smaller number counts, and a
    // partial frame at the end is dropped by the division.
    if (sound.frames != std::min<std::size_t>(sound.header.data_size, present) / vagFrameSize)
        return "the frame count is not that of the bytes present";
    if (sound.played_frames > sound.frames || sound.samples.size() != sound.played_frames * vagSamplesPerFrame)
        return "more samples than the frames hold";
    // These oddities do not make decodeVAG refuse a file, so each has to show up among its
    // problems.
    const bool departs = sound.header.data_size != present || sound.cut || sound.header.sample_rate == 0;
    if (departs && sound.problems.empty())
        return "a disagreeing data size, a cut or a zero rate went unreported";

    // What was decoded encodes into a file that decodes without a problem, to the same length.
    const std::uint32_t rate = sound.header.sample_rate ? sound.header.sample_rate : 48000;
    const std::vector<std::uint8_t> again = encodeVAG(sound.samples, rate);
    vagSound round;
    if (!decodeVAG(again.data(), again.size(), round) || !round.problems.empty() || round.cut)
        return "the encoder's file does not decode cleanly";
    // Samples are rounded up to whole frames, with at least one: none or one frame's worth gives 1
    // block, one sample more gives 2. The encoder's silent first frame is the extra 1 in the
    // length below.
    const std::size_t blocks =
        std::max<std::size_t>(1, (sound.samples.size() + vagSamplesPerFrame - 1) / vagSamplesPerFrame);
    if (round.samples.size() != (blocks + 1) * vagSamplesPerFrame || round.header.sample_rate != rate)
        return "the encoder's file has the wrong length or rate";
    // The length check above has made sure that at least two frames are there to look at.
    if (!std::all_of(round.samples.begin(), round.samples.begin() + vagSamplesPerFrame,
                     [](std::int16_t s) { return s == 0; }))
        return "the encoder's priming frame is not silent";

    // Resampled to the usual output rate, as the menu's stereo sounds are, it stays within
    // the length the rates give.
    const std::vector<std::int16_t> resampled = resampleSound(sound.samples, rate, 48000);
    // 100 samples at 24000 Hz may become at most 216: twice as many, and 16 to spare. An empty
    // result, which resampleSound gives for rates it does not take, passes too.
    if (double(resampled.size()) > double(sound.samples.size()) * 48000 / rate + 16)
        return "resampling made more samples than the rates give";
    return {};
}
