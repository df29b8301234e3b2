// SPDX-License-Identifier: MIT
#include "cli/soundCommands.h"

#include "cli/commandLine.h"
#include "media/exportNames.h"
#include "sound/audio.h"
#include "sound/vag.h"
#include "theme/files.h"
#include "theme/plainFile.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

// Converts a VAG file to WAV, or another audio file to one or two VAG files. soundCommand checks
// the action and the rate, then calls the decoding or the encoding function. Each of these returns
// a soundReport at its first failure, so a later step can count on the earlier ones having worked.
// Output paths are added to the report only after their write succeeded. The exit status depends
// on the failures alone, not on the warnings.
soundReport decodeSoundCommand(const std::string &in, const std::string &out) {
    soundReport report;
    std::vector<std::uint8_t> bytes;
    // A file over the limit gets its own message, with the limit as minutes, rate and bytes; other
    // read errors pass on their own reason.
    if (const p3tStatus read = readPlainFile(in, audioLargestVAG, true, bytes); !read) {
        report.failures.push_back({read.error().kind, in,
                                   read.error().kind == p3tErrorKind::tooLarge
                                       ? p3tMessage(p3tReason::vagTooLarge,
                                                    {std::to_string(audioLongestSeconds / 60),
                                                     std::to_string(audioHighestRate), std::to_string(audioLargestVAG)})
                                       : p3tMessage(p3tReason::cannotBeRead, {read.error().reason})});
        return report;
    }
    vagSound sound;
    const bool decoded = decodeVAG(bytes.data(), bytes.size(), sound);
    // The reason shown is the first problem listed, so a false return from decodeVAG has to come
    // with at least one problem.
    if (!decoded) {
        report.failures.push_back(
            {p3tErrorKind::damaged, in, {p3tReason::cannotBeDecoded, {sound.problems.front().reason}}});
        return report;
    }
    // Problems after a successful decoding are only warnings: the WAV is still written and the
    // command can still exit with exitOk.
    for (const vagProblem &problem : sound.problems)
        report.warnings.push_back({p3tErrorKind::damaged, in, vagProblemReason(problem)});
    // The whole WAV is built in memory first, so a failure here leaves `out` untouched.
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

// One channel keeps `out` exactly as given, with or without the suffix. With two, "a.vag" is cut
// to "a" and gives "a_left.vag" and "a_right.vag"; "a" gives the same pair.
std::vector<std::string> encodedSoundPaths(const std::string &out, std::size_t channels) {
    if (channels < 2)
        return {out};
    const std::string stem = hasVAGSuffix(out) ? out.substr(0, out.size() - 4) : out;
    return {soundSideStem(stem, 0) + ".vag", soundSideStem(stem, 1) + ".vag"};
}

soundReport encodeSoundCommand(const std::string &in, const std::string &out, std::uint32_t rate) {
    soundReport report;
    // A file that is already VAG is refused before any encoding starts.
    if (isVAGFile(in)) {
        report.failures.push_back({p3tErrorKind::invalid, in, p3tReason::alreadyVAG});
        return report;
    }
    const p3tResult<encodedSound> sound = encodeSoundFile(in, rate);
    if (!sound) {
        report.failures.push_back({sound.error().kind, in, {p3tReason::cannotBeEncoded, {sound.error().reason}}});
        return report;
    }
    // The number of encoded VAGs serves as the channel count, which keeps the names in step with
    // the data.
    const std::vector<std::string> paths = encodedSoundPaths(out, sound->vags.size());
    // The index runs over `paths`, which holds one or two names, so `vags` must have at least as
    // many entries. Left comes before right in both.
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

namespace {

// The --rate value as a whole number, read as it always was: spaces around it and a leading
// "+" allowed; none when it is no number.
std::optional<std::uint32_t> rateValue(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\n\v\f\r");
    if (first == std::string_view::npos)
        return std::nullopt;
    // The search from the end cannot fail, since a character other than a space was found above. "
    // +44100 " becomes "+44100" here and "44100" after the next step.
    text = text.substr(first, text.find_last_not_of(" \t\n\v\f\r") + 1 - first);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    // The largest 32-bit value, 4294967295, has ten digits, so this limit keeps std::stoull from
    // overflowing and throwing. Leading zeros count towards the ten. A minus or a second plus
    // fails the digit test.
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const unsigned long long value = std::stoull(std::string(text));
    // Ten digits can still be too many: 4294967296 passes the length test and is stopped here,
    // before the cast would turn it into 0.
    if (value > UINT32_MAX)
        return std::nullopt;
    return std::uint32_t(value);
}

}  // namespace

int soundCommand(std::string_view action, const std::string &in, const std::string &out,
                 const std::optional<std::string> &rate) {
    if (action != "decode" && action != "encode") {
        std::fprintf(stderr, "p3t sound: the ACTION \"%.*s\" is neither decode nor encode (see \"p3t sound --help\")\n",
                     int(action.size()), action.data());
        return exitUsage;
    }
    // Stays 0 without --rate, which tells the encoder to choose the rate from the input.
    std::uint32_t hz = 0;
    if (rate) {
        const std::optional<std::uint32_t> value = rateValue(*rate);
        // A rate given with decode is an error even when its number is good. `value` is tested
        // before it is dereferenced, so the order of these conditions matters.
        if (action != "encode" || !value || *value < audioLowestRate || *value > audioHighestRate) {
            std::fprintf(stderr,
                         "p3t sound: --rate is for encode, a whole number from %u to %u (see \"p3t sound --help\")\n",
                         unsigned(audioLowestRate), unsigned(audioHighestRate));
            return exitUsage;
        }
        hz = *value;
    }
    const soundReport report = action == "decode" ? decodeSoundCommand(in, out) : encodeSoundCommand(in, out, hz);
    reportFolder(report);
    return report.failures.empty() ? exitOk : exitFailure;
}

namespace {

// Expects the three arguments in the order action, input, output; at() throws if one is absent.
int runSound(const commandCall &call) {
    return soundCommand(call.arguments.at(0), call.arguments.at(1), call.arguments.at(2), call.value("rate"));
}

const commandRunner soundRunner("sound", runSound);

}  // namespace
