// SPDX-License-Identifier: MIT
#include "bench/soundCodec.h"

#include "sound/vag.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

constexpr std::uint32_t rate = 48000;

// A second of something like a sound effect: a falling sweep over a little noise, so that
// every filter and shift has frames where it wins.
std::vector<std::int16_t> oneSecond() {
    std::vector<std::int16_t> samples(rate);
    std::mt19937 generator(1);
    std::uniform_int_distribution<int> noise(-600, 600);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = double(i) / rate;
        const double phase = 2 * M_PI * (6000 * t - 2900 * t * t);
        const double envelope = std::exp(-2 * t);
        samples[i] = std::int16_t(std::lround(14000 * envelope * std::sin(phase)) + noise(generator));
    }
    return samples;
}

const std::vector<std::int16_t> &pcm() {
    static const std::vector<std::int16_t> samples = oneSecond();
    return samples;
}

const std::vector<std::uint8_t> &encoded() {
    static const std::vector<std::uint8_t> file = encodeVAG(pcm(), rate);
    return file;
}

void perSample(benchmark::State &state) {
    state.counters["samples_per_second"] =
        benchmark::Counter(double(pcm().size()) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Encode(benchmark::State &state) {
    for (auto _ : state) {
        std::vector<std::uint8_t> file = encodeVAG(pcm(), rate);
        benchmark::DoNotOptimize(file.data());
    }
    perSample(state);
}

void BM_Decode(benchmark::State &state) {
    const std::vector<std::uint8_t> &file = encoded();
    for (auto _ : state) {
        vagSound sound;
        if (!decodeVAG(file.data(), file.size(), sound))
            state.SkipWithError("decodeVAG failed");
        benchmark::DoNotOptimize(sound.samples.data());
    }
    perSample(state);
}

// A minute of stereo: each side a minute of such seconds, each second with noise of its own.
const std::vector<std::vector<std::int16_t>> &minuteStereo() {
    static const std::vector<std::vector<std::int16_t>> channels = [] {
        std::vector<std::vector<std::int16_t>> sides(2);
        std::mt19937 generator(2);
        std::uniform_int_distribution<int> noise(-300, 300);
        for (auto &side : sides)
            for (int second = 0; second < 60; ++second)
                for (std::int16_t sample : pcm())
                    side.push_back(std::int16_t(std::clamp(sample + noise(generator), -32768, 32767)));
        return sides;
    }();
    return channels;
}

void BM_EncodeStereo(benchmark::State &state) {
    for (auto _ : state) {
        std::vector<std::vector<std::uint8_t>> files = encodeVAGChannels(minuteStereo(), rate);
        benchmark::DoNotOptimize(files.data());
    }
}

// The encoder's search tries 65 filter and shift pairs on every frame, each a decode of the
// frame: the two channels decoded 65 times over, each channel on a core of its own.
void BM_DecodeTimesSearch(benchmark::State &state) {
    static const std::vector<std::vector<std::uint8_t>> files = encodeVAGChannels(minuteStereo(), rate);
    constexpr int searchCount = 65;
    for (auto _ : state) {
        std::vector<std::thread> sides;
        for (const auto &file : files)
            sides.emplace_back([&file] {
                for (int trial = 0; trial < searchCount; ++trial) {
                    vagSound sound;
                    decodeVAG(file.data(), file.size(), sound);
                    benchmark::DoNotOptimize(sound.samples.data());
                }
            });
        for (std::thread &side : sides)
            side.join();
    }
}

// The same PCM copied into a new buffer: what any conversion of it must at least do.
void BM_Memcpy(benchmark::State &state) {
    const std::size_t bytes = pcm().size() * sizeof(std::int16_t);
    for (auto _ : state) {
        auto out = std::make_unique_for_overwrite<std::int16_t[]>(pcm().size());
        std::memcpy(out.get(), pcm().data(), bytes);
        benchmark::DoNotOptimize(out.get());
        benchmark::ClobberMemory();
    }
    perSample(state);
}

}  // namespace

void registerSoundBenchmarks() {
    auto add = [](const char *name, void (*function)(benchmark::State &)) {
        return benchmark::RegisterBenchmark(name, function)->UseRealTime()->MinTime(1.0);
    };
    add("vag/encodeVAG", BM_Encode)->Unit(benchmark::kMillisecond);
    add("vag/decodeVAG", BM_Decode)->Unit(benchmark::kMicrosecond);
    add("vag/floor_memcpy", BM_Memcpy)->Unit(benchmark::kMicrosecond);
    add("vag/encodeVAG_stereo_60s", BM_EncodeStereo)->Unit(benchmark::kMillisecond);
    add("vag/floor_decode_x65_stereo_60s", BM_DecodeTimesSearch)->Unit(benchmark::kMillisecond);
}
