// SPDX-License-Identifier: MIT
#include "cli/soundCommands.h"

#include "cli/commands.h"

#include "media/audio.h"
#include "media/files.h"
#include "media/vag.h"
#include "theme/plainFile.h"

#include <cstdint>
#include <cstdio>

namespace {

// The largest VAG file decoded: the longest sound at the highest rate, so that the
// samples of a file made to be huge never have to be held.
constexpr std::uint64_t largest_vag =
    vagHeaderSize + (std::uint64_t(audioLongestSeconds) * audioHighestRate / vagSamplesPerFrame + 2) * vagFrameSize;

}  // namespace

soundReport decodeSoundCommand(const std::string &in, const std::string &out) {
    soundReport report;
    std::vector<std::uint8_t> bytes;
    if (const p3tStatus read = readPlainFile(in, largest_vag, true, bytes); !read) {
        report.failures.push_back(
            {read.error().kind, in,
             read.error().kind == p3tErrorKind::tooLarge
                 ? p3tMessage(p3tReason::vagTooLarge, {std::to_string(audioLongestSeconds / 60),
                                                       std::to_string(audioHighestRate), std::to_string(largest_vag)})
                 : p3tMessage(p3tReason::cannotBeRead, {read.error().reason})});
        return report;
    }
    vagSound sound;
    const bool decoded = decodeVAG(bytes.data(), bytes.size(), sound);
    if (!decoded) {
        report.failures.push_back(
            {p3tErrorKind::damaged, in, {p3tReason::cannotBeDecoded, {sound.problems.front().reason}}});
        return report;
    }
    for (const vagProblem &problem : sound.problems)
        report.warnings.push_back({p3tErrorKind::damaged, in, vagProblemReason(problem)});
    const p3tResult<std::vector<std::uint8_t>> wav = wavFileBytes(sound.samples, sound.header.sample_rate);
    if (!wav) {
        report.failures.push_back({wav.error().kind, in, {p3tReason::cannotBeDecoded, {wav.error().reason}}});
        return report;
    }
    if (const p3tStatus written =
            writeFileAtomically(out, reinterpret_cast<const char *>(wav->data()), std::int64_t(wav->size()));
        !written) {
        report.failures.push_back(
            {p3tErrorKind::unwritable, out, {p3tReason::cannotBeWritten, {written.error().reason}}});
        return report;
    }
    report.written.push_back(out);
    return report;
}

std::vector<std::string> encodedSoundPaths(const std::string &out, std::size_t channels) {
    if (channels < 2)
        return {out};
    const std::string stem = hasVAGSuffix(out) ? out.substr(0, out.size() - 4) : out;
    return {stem + "_left.vag", stem + "_right.vag"};
}

soundReport encodeSoundCommand(const std::string &in, const std::string &out, std::uint32_t rate) {
    soundReport report;
    if (isVAGFile(in)) {
        report.failures.push_back({p3tErrorKind::invalid, in, p3tReason::alreadyVAG});
        return report;
    }
    const p3tResult<encodedSound> sound = encodeSoundFile(in, rate);
    if (!sound) {
        report.failures.push_back({sound.error().kind, in, {p3tReason::cannotBeEncoded, {sound.error().reason}}});
        return report;
    }
    const std::vector<std::string> paths = encodedSoundPaths(out, sound->vags.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::vector<std::uint8_t> &vag = sound->vags[i];
        if (const p3tStatus written =
                writeFileAtomically(paths[i], reinterpret_cast<const char *>(vag.data()), std::int64_t(vag.size()));
            !written) {
            report.failures.push_back(
                {p3tErrorKind::unwritable, paths[i], {p3tReason::cannotBeWritten, {written.error().reason}}});
            return report;
        }
        report.written.push_back(paths[i]);
    }
    return report;
}

int soundCommand(std::string_view action, const std::string &in, const std::string &out,
                 std::optional<std::optional<std::uint32_t>> rate) {
    if (action != "decode" && action != "encode") {
        std::fprintf(stderr, "p3t sound: the ACTION \"%.*s\" is neither decode nor encode (see \"p3t sound --help\")\n",
                     int(action.size()), action.data());
        return exitUsage;
    }
    std::uint32_t hz = 0;
    if (rate) {
        if (action != "encode" || !*rate || **rate < audioLowestRate || **rate > audioHighestRate) {
            std::fprintf(stderr, "p3t sound: --rate is for encode, a whole number from %u to %u (see \"p3t sound --help\")\n",
                         unsigned(audioLowestRate), unsigned(audioHighestRate));
            return exitUsage;
        }
        hz = **rate;
    }
    const soundReport report = action == "decode" ? decodeSoundCommand(in, out) : encodeSoundCommand(in, out, hz);
    reportFolder(report);
    return report.failures.empty() ? exitOk : exitFailure;
}
