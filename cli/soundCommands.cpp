#include "cli/soundCommands.h"

#include "media/audio.h"
#include "media/files.h"
#include "media/vag.h"
#include "theme/plainFile.h"

#include <QString>

#include <cstdint>

namespace {

bool endsWithVAG(const std::string &path) {
    return path.size() > 4 && QString::fromStdString(path.substr(path.size() - 4)).compare(".vag", Qt::CaseInsensitive) == 0;
}

}  // namespace

soundReport decodeSoundCommand(const std::string &in, const std::string &out) {
    soundReport report;
    std::vector<std::uint8_t> bytes;
    if (const p3tStatus read = readPlainFile(in, UINT32_MAX, true, bytes); !read) {
        report.failures.push_back({read.error().kind, in, "cannot be read: " + read.error().reason});
        return report;
    }
    vagSound sound;
    const bool decoded = decodeVAG(bytes.data(), bytes.size(), sound);
    if (!decoded) {
        report.failures.push_back({p3tErrorKind::damaged, in, "cannot be decoded: " + sound.problems.front().message});
        return report;
    }
    for (const std::string &line : vagProblemLines(sound))
        report.warnings.push_back({p3tErrorKind::damaged, in, line});
    const p3tResult<std::vector<std::uint8_t>> wav = wavFileBytes(sound.samples, sound.header.sample_rate);
    if (!wav) {
        report.failures.push_back({wav.error().kind, in, "cannot be decoded: " + wav.error().reason});
        return report;
    }
    if (!writeFileAtomically(out, reinterpret_cast<const char *>(wav->data()), std::int64_t(wav->size()))) {
        report.failures.push_back({p3tErrorKind::unwritable, out, "cannot be written"});
        return report;
    }
    report.written.push_back(out);
    return report;
}

std::vector<std::string> encodedSoundPaths(const std::string &out, std::size_t channels) {
    if (channels < 2)
        return {out};
    const std::string stem = endsWithVAG(out) ? out.substr(0, out.size() - 4) : out;
    return {stem + "_left.vag", stem + "_right.vag"};
}

soundReport encodeSoundCommand(const std::string &in, const std::string &out, std::uint32_t rate) {
    soundReport report;
    if (isVAGFile(in)) {
        report.failures.push_back({p3tErrorKind::invalid, in, "is a VAG file already; \"p3t sound decode\" makes a WAV file of it"});
        return report;
    }
    const p3tResult<encodedSound> sound = encodeSoundFile(in, rate);
    if (!sound) {
        report.failures.push_back({sound.error().kind, in, "cannot be encoded: " + sound.error().reason});
        return report;
    }
    const std::vector<std::string> paths = encodedSoundPaths(out, sound->vags.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::vector<std::uint8_t> &vag = sound->vags[i];
        if (!writeFileAtomically(paths[i], reinterpret_cast<const char *>(vag.data()), std::int64_t(vag.size()))) {
            report.failures.push_back({p3tErrorKind::unwritable, paths[i], "cannot be written"});
            return report;
        }
        report.written.push_back(paths[i]);
    }
    return report;
}
