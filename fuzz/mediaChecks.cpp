// SPDX-License-Identifier: MIT
#include "fuzz/checks.h"
#include "media/picture.h"
#include "media/svg.h"
#include "media/tools.h"
#include "sound/audio.h"
#include "theme/reasons.h"

#include <QByteArray>
#include <QImage>

#include <optional>

std::string checkPictureBytes(const std::uint8_t *data, std::size_t size) {
    // `fromRawData` does not copy: `bytes` is valid only as long as `data` is, which covers this
    // call.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    // What the renderer is handed passes the same checks again.
    const confinedSVG confined = confineSVG(bytes);
    // `refusal` tests true when the drawing passed. Only passing again is required, not that the
    // second rewrite gives the same text.
    if (confined.refusal && !confineSVG(confined.document).refusal)
        return "a rewritten drawing is refused when rewritten again";
    const pictureSource source = pictureSource::fromData(bytes);
    if (source.isNull())
        return reasonText(source.error().reason).empty() ? "a refused picture gave no reason" : std::string();
    // No size asked, a square and an oblong: a 100x50 source must come out as 100x50, 64x64 and
    // 13x7, so a fitted picture fills the size asked whatever its own proportions.
    for (const std::optional<QSize> fit :
         {std::optional<QSize>(), std::optional<QSize>(QSize(64, 64)), std::optional<QSize>(QSize(13, 7))}) {
        const p3tResult<QImage> intake = intakePicture(source, fit);
        if (!intake) {
            if (reasonText(intake.error().reason).empty())
                return "a picture that could not be taken gave no reason";
            // A failure at one size does not excuse the others, so the loop goes on.
            continue;
        }
        const QImage &taken = *intake;
        if (taken.size() != fit.value_or(source.size()) || !taken.hasAlphaChannel())
            return "a picture was taken at another size or without alpha";
        p3tGIM gim;
        if (getImageAsGIM(taken, gim) != 1)
            return "a picture that was taken did not become a GIM";
        // `createImageFromGIM` gives RGBA8888, and QImage's comparison needs equal formats.
        if (createImageFromGIM(gim) != taken.convertToFormat(QImage::Format_RGBA8888))
            return "the GIM of a picture holds other pixels";
    }
    return {};
}

std::string checkAudioBytes(const std::uint8_t *data, std::size_t size) {
    const p3tResult<audioClip> read = readAudioBytes(data, size, 0);
    if (!read)
        return reasonText(read.error().reason).empty() ? "a refused file gave no reason" : std::string();
    const audioClip &clip = *read;
    // The order matters: `front()` may only be called once the list is known not to be empty.
    if (clip.channels.empty() || clip.channels.size() > 2 || clip.channels.front().empty())
        return "a file that was read has no samples or more than two channels";
    // With equal lengths settled, the length test at the end can look at the first channel alone.
    if (clip.channels.size() == 2 && clip.channels[0].size() != clip.channels[1].size())
        return "the channels of a file differ in length";
    // The rate also scales the length limit below, which counts frames: at 48000 Hz the 4096 spare
    // frames are about 0.085 seconds.
    if (clip.sample_rate < audioLowestRate || clip.sample_rate > audioHighestDefaultRate)
        return "a file was made into a rate outside the default range";
    // The resampler may add a few frames at either end.
    if (clip.channels[0].size() > std::size_t(clip.sample_rate) * audioLongestSeconds + 4096)
        return "a file was read beyond the longest sound";
    return {};
}
