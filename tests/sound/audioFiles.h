// SPDX-License-Identifier: MIT
#pragma once

#include "tests/sound/signals.h"

#include <QString>

#include <sndfile.h>

#include <vector>

// Writes the channels (of equal length) interleaved into a file of `format`.
inline bool writeAudio(const QString &path, int format, int rate, const std::vector<pcmSamples> &channels) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = int(channels.size());
    info.format = format;
    SNDFILE *file = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    // Floats as libsndfile reads 16-bit files: divided by 32768.
    std::vector<short> frames;
    std::vector<float> floats;
    // Samples alternate by channel: L0 R0 L1 R1. `channels` must hold at least one channel, and
    // none may be shorter than the first, whose length bounds the index into each.
    for (std::size_t i = 0; i < channels[0].size(); ++i)
        for (const pcmSamples &channel : channels) {
            frames.push_back(channel[i]);
            floats.push_back(float(channel[i]) / 32768);
        }
    // Counted in frames of one sample per channel: two channels of 300 samples make 600 values but
    // a count of 300.
    const sf_count_t count = sf_count_t(channels[0].size());
    const bool written = (format & SF_FORMAT_SUBMASK) == SF_FORMAT_FLOAT
                             ? sf_writef_float(file, floats.data(), count) == count
                             : sf_writef_short(file, frames.data(), count) == count;
    // Closing comes first in the expression, so that a short write still releases the file.
    return sf_close(file) == 0 && written;
}
