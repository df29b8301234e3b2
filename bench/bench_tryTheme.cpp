// SPDX-License-Identifier: MIT
// Try Theme's answer to a key: from the key press reaching the window to the first sample
// of the theme's cursor sound handed to the audio output (a stand-in that takes the sound
// as a sink's buffer would), beside a plain write of the same sound's bytes.
//   p3t_bench_try [Google Benchmark options]
// Target: the key's sound starts within 20 ms.
#include "editor/menuSounds.h"
#include "editor/session.h"
#include "editor/tryThemeWindow.h"
#include "preview/xmb.h"
#include "sound/vag.h"

#include <QApplication>
#include <QByteArray>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

namespace {
using clock_type = std::chrono::steady_clock;

constexpr std::uint32_t rate = 48000;
// A cursor sound of a quarter of a second on each side: longer than most menus play.
constexpr std::size_t sound_samples = rate / 4;

std::vector<std::int16_t> click(double pitch) {
    std::vector<std::int16_t> samples(sound_samples);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = double(i) / rate;
        samples[i] = std::int16_t(std::lround(12000 * std::exp(-18 * t) * std::sin(2 * M_PI * pitch * t)));
    }
    return samples;
}

p3tVAG vagOf(const std::vector<std::int16_t> &samples) {
    const std::vector<std::uint8_t> bytes = encodeVAG(samples, rate);
    return p3tBuffer::copyOf(bytes.data(), bytes.size());
}

// Takes each sound into a buffer of its own, as an audio sink's device is fed, and notes
// when the first sample arrived.
class standInOutput : public menuSoundOutput {
public:
    QByteArray buffer;
    clock_type::time_point first_sample;

    QString unavailable(std::uint32_t, int) const override { return {}; }
    bool play(const std::vector<std::int16_t> &samples, std::uint32_t, int) override {
        first_sample = clock_type::now();
        buffer.resize(qsizetype(samples.size() * sizeof(std::int16_t)));
        std::memcpy(buffer.data(), samples.data(), std::size_t(buffer.size()));
        return true;
    }
    void stop() override {}
};

struct setting {
    standInOutput output;
    menuSounds sounds{output};
    tryThemeWindow window;

    setting() {
        theme.setable.sound_effects.push_back({"se_cursor", vagOf(click(1800)), vagOf(click(2400))});
        buildXMBLayout();
        bindIterators(theme);
        window.setSounds(&sounds);
        window.resize(1920, 1080);
    }
};

setting &shared() {
    static setting made;
    return made;
}

void BM_KeyToFirstSample(benchmark::State &state) {
    setting &s = shared();
    int key = Qt::Key_Right;
    for (auto _ : state) {
        // Right and Left in turn, so that every press moves the selection and plays.
        key = key == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Right;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        const clock_type::time_point pressed = clock_type::now();
        QApplication::sendEvent(&s.window, &press);
        state.SetIterationTime(std::chrono::duration<double>(s.output.first_sample - pressed).count());
        if (s.output.buffer.isEmpty())
            state.SkipWithError("the key played no sound");
    }
}
BENCHMARK(BM_KeyToFirstSample)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The floor: the same stereo sound's bytes written into the same kind of buffer.
void BM_PlainWrite(benchmark::State &state) {
    shared();
    const stereoSound sound = effectSound(*menuEffect(menuSound::cursor));
    const std::size_t bytes = sound.samples.size() * sizeof(std::int16_t);
    QByteArray buffer;
    for (auto _ : state) {
        buffer.resize(qsizetype(bytes));
        std::memcpy(buffer.data(), sound.samples.data(), bytes);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(bytes) * state.iterations());
}
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
