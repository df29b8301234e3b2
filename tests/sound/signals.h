// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

// Test signals of 16-bit PCM and how far a sound that came back differs from them.
using pcmSamples = std::vector<std::int16_t>;

inline pcmSamples sine(std::size_t count, double hertz, double amplitude, double rate) {
    pcmSamples samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = std::int16_t(std::lround(amplitude * std::sin(2 * M_PI * hertz * double(i) / rate)));
    return samples;
}

// Signal-to-noise ratio of `decoded` against `signal` in decibels; samples missing from
// `decoded` count as silence.
inline double snrDecibels(const pcmSamples &signal, const pcmSamples &decoded) {
    double power = 0;
    double noise = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        power += double(signal[i]) * signal[i];
        const double difference = double(signal[i]) - (i < decoded.size() ? decoded[i] : 0);
        noise += difference * difference;
    }
    return noise == 0 ? 1000 : 10 * std::log10(power / noise);
}
