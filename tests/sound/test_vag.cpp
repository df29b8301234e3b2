// SPDX-License-Identifier: MIT
#include "sound/vag.h"
#include "tests/sound/signals.h"
#include "theme/bytes.h"
#include "theme/cores.h"
#include "theme/reasons.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// One frame as the format lays it out: the nibbles are given as values -8..7.
struct vagFrame {
    int filter = 0;
    int shift = 0;
    int flags = 0;
    std::vector<int> nibbles;  // up to 28, the rest 0
};

void put32(byteVector &bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + std::size_t(i)] = std::uint8_t(value >> (24 - 8 * i));
}

std::uint32_t get32(const byteVector &bytes, std::size_t at) {
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
           bytes[at + 3];
}

// A VAG file of the given frames; the data size field says `data_size`, or the truth.
byteVector vagOf(const std::vector<vagFrame> &frames, std::int64_t data_size = -1, std::uint32_t rate = 48000) {
    byteVector bytes(48, 0);
    bytes[0] = 'V', bytes[1] = 'A', bytes[2] = 'G', bytes[3] = 'p';
    put32(bytes, 4, 0x20);
    put32(bytes, 12, std::uint32_t(data_size >= 0 ? data_size : std::int64_t(frames.size() * 16)));
    put32(bytes, 16, rate);
    for (const vagFrame &frame : frames) {
        byteVector raw(16, 0);
        raw[0] = std::uint8_t(frame.filter << 4 | frame.shift);
        raw[1] = std::uint8_t(frame.flags);
        for (std::size_t i = 0; i < frame.nibbles.size(); ++i)
            raw[2 + i / 2] |= std::uint8_t((frame.nibbles[i] & 0xf) << (i % 2 ? 4 : 0));
        bytes.insert(bytes.end(), raw.begin(), raw.end());
    }
    return bytes;
}

// vagFrame of one nibble `value` at `index`, the rest zero.
std::vector<int> oneNibble(std::size_t index, int value) {
    std::vector<int> nibbles(28, 0);
    nibbles[index] = value;
    return nibbles;
}

// The encoder as the format defines it, one candidate at a time: for each block every
// filter (0..4) and shift (0..12) in turn, from the decoder's history, keeping the first of
// the least squared error. The frames of encodeVAG must be these, byte for byte.
byteVector plainSearchFrames(const pcmSamples &samples) {
    static constexpr int weights[5][2] = {{0, 0}, {60, 0}, {115, -52}, {98, -55}, {122, -60}};
    const std::size_t blocks = std::max<std::size_t>(1, (samples.size() + 27) / 28);
    byteVector frames(16, 0);  // the priming frame
    int s1 = 0, s2 = 0;
    for (std::size_t b = 0; b < blocks; ++b) {
        int block[28] = {};
        for (std::size_t i = 0; i < 28 && b * 28 + i < samples.size(); ++i)
            block[i] = samples[b * 28 + i];
        std::int64_t least = -1;
        int best_filter = 0, best_shift = 0, best_s1 = 0, best_s2 = 0, best_nibbles[28] = {};
        for (int filter = 0; filter < 5; ++filter)
            for (int shift = 0; shift <= 12; ++shift) {
                int h1 = s1, h2 = s2, nibbles[28];
                std::int64_t error = 0;
                for (int i = 0; i < 28; ++i) {
                    const int predicted = (weights[filter][0] * h1 + weights[filter][1] * h2 + 32) >> 6;
                    const int step = 1 << (12 - shift);
                    const int n = std::clamp(int(std::floor((block[i] - predicted + step / 2) / double(step))), -8, 7);
                    const int out = std::clamp(n * step + predicted, -32768, 32767);
                    error += std::int64_t(block[i] - out) * (block[i] - out);
                    nibbles[i] = n;
                    h2 = h1;
                    h1 = out;
                }
                if (least < 0 || error < least) {
                    least = error;
                    best_filter = filter, best_shift = shift, best_s1 = h1, best_s2 = h2;
                    std::copy(nibbles, nibbles + 28, best_nibbles);
                }
            }
        s1 = best_s1, s2 = best_s2;
        byteVector frame(16, 0);
        frame[0] = std::uint8_t(best_filter << 4 | best_shift);
        frame[1] = b + 1 == blocks ? 1 : 0;
        for (int i = 0; i < 28; ++i)
            frame[2 + i / 2] |= std::uint8_t((best_nibbles[i] & 0xf) << (i % 2 ? 4 : 0));
        frames.insert(frames.end(), frame.begin(), frame.end());
    }
    return frames;
}

vagSound decoded(const byteVector &bytes) {
    vagSound sound;
    if (!decodeVAG(bytes.data(), bytes.size(), sound))
        qWarning("not decoded as a VAG");
    return sound;
}

pcmSamples first(const vagSound &sound, std::size_t from, std::size_t count) {
    return pcmSamples(sound.samples.begin() + std::ptrdiff_t(from),
                      sound.samples.begin() + std::ptrdiff_t(from + count));
}

// A sweep from `from` to `to` Hz over the whole length.
pcmSamples chirp(std::size_t count, double from, double to, double amplitude, double rate = 48000) {
    pcmSamples samples(count);
    const double seconds = double(count) / rate;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        const double phase = 2 * M_PI * (from * t + (to - from) * t * t / (2 * seconds));
        samples[i] = std::int16_t(std::lround(amplitude * std::sin(phase)));
    }
    return samples;
}

// Uniform white noise from -amplitude to amplitude.
pcmSamples noise(std::size_t count, int amplitude, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> uniform(-amplitude, amplitude);
    pcmSamples samples(count);
    for (auto &sample : samples)
        sample = std::int16_t(uniform(generator));
    return samples;
}

}  // namespace

Q_DECLARE_METATYPE(pcmSamples)

class TestVag : public QObject {
    Q_OBJECT

private slots:
    // Shift 12 gives the nibble itself, shift 0 the nibble times 4096, and a shift above
    // 12 is played as 9; both ends of the nibble range, negative ones shifted arithmetically.
    void shifts_data() {
        QTest::addColumn<int>("shift");
        QTest::addColumn<pcmSamples>("expected");
        QTest::newRow("shift 12") << 12 << pcmSamples{7, -8, -1, 1, 0};
        QTest::newRow("shift 0") << 0 << pcmSamples{28672, -32768, -4096, 4096, 0};
        QTest::newRow("shift 13 as 9") << 13 << pcmSamples{56, -64, -8, 8, 0};
        QTest::newRow("shift 15 as 9") << 15 << pcmSamples{56, -64, -8, 8, 0};
    }
    void shifts() {
        QFETCH(int, shift);
        QFETCH(pcmSamples, expected);
        const vagSound sound = decoded(vagOf({{0, shift, 1, {7, -8, -1, 1, 0}}}));
        QCOMPARE(sound.samples.size(), std::size_t(28));
        QCOMPARE(first(sound, 0, 5), expected);
        QCOMPARE(sound.problems.size(), std::size_t(shift > 12 ? 1 : 0));
        if (shift > 12)
            QCOMPARE(sound.problems[0].offset, std::size_t(48));
    }

    // Each filter predicts from the two samples before, carried over from the frame
    // before: here a single 4096 at the end of the first frame, then silence to predict.
    void filtersCarryHistory_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<pcmSamples>("expected");
        QTest::newRow("filter 0") << 0 << pcmSamples{0, 0, 0};
        QTest::newRow("filter 1") << 1 << pcmSamples{3840, 3600, 3375};
        QTest::newRow("filter 2") << 2 << pcmSamples{7360, 9897, 11804};
        QTest::newRow("filter 3") << 3 << pcmSamples{6272, 6084, 3926};
        QTest::newRow("filter 4") << 4 << pcmSamples{7808, 11044, 13733};
    }
    void filtersCarryHistory() {
        QFETCH(int, filter);
        QFETCH(pcmSamples, expected);
        const vagSound sound = decoded(vagOf({{0, 0, 0, oneNibble(27, 1)}, {filter, 0, 1, {}}}));
        QCOMPARE(sound.samples.size(), std::size_t(56));
        QCOMPARE(sound.samples[27], std::int16_t(4096));
        QCOMPARE(first(sound, 28, 3), expected);
        QVERIFY(sound.problems.empty());
    }

    // The prediction rounds by an arithmetic shift, so a small negative history stays
    // negative instead of decaying to 0 as a division would make it.
    void negativePredictionFloors() {
        const vagSound sound = decoded(vagOf({{1, 12, 1, {-1}}}));
        QCOMPARE(sound.samples, pcmSamples(28, -1));
    }

    void clampsAtBothEnds_data() {
        QTest::addColumn<int>("nibble");
        QTest::addColumn<pcmSamples>("expected");
        QTest::newRow("top") << 7 << pcmSamples{28672, 32767, 32767, 32767};
        QTest::newRow("bottom") << -8 << pcmSamples{-32768, -32768, -32768, -32768};
    }
    void clampsAtBothEnds() {
        QFETCH(int, nibble);
        QFETCH(pcmSamples, expected);
        const vagSound sound = decoded(vagOf({{1, 0, 1, std::vector<int>(28, nibble)}}));
        QCOMPARE(first(sound, 0, 4), expected);
        // Filter 4 on a clamped history must clamp again, not wrap.
        const vagSound wide = decoded(vagOf({{4, 0, 1, std::vector<int>(28, nibble)}}));
        for (std::int16_t sample : first(wide, 1, 27))
            QCOMPARE(sample, expected[1]);
    }

    // Flags 1 ends the sound after its frame; flags 7 ends it before; the frames after
    // either are not played, and either is a proper end.
    void endings_data() {
        QTest::addColumn<int>("flags");
        QTest::addColumn<std::size_t>("played");
        QTest::newRow("flags 1") << 1 << std::size_t(2);
        QTest::newRow("flags 7") << 7 << std::size_t(1);
    }
    void endings() {
        QFETCH(int, flags);
        QFETCH(std::size_t, played);
        const vagSound sound = decoded(vagOf({{0, 12, 0, {1}}, {0, 12, flags, {2}}, {0, 12, 0, {3}}, {0, 12, 7, {}}}));
        QCOMPARE(sound.frames, std::size_t(4));
        QCOMPARE(sound.played_frames, played);
        QCOMPARE(sound.samples.size(), played * 28);
        QCOMPARE(sound.samples[(played - 1) * 28], std::int16_t(played));
        QVERIFY(!sound.cut);
        QVERIFY(sound.problems.empty());
    }

    // The data size is never trusted: a larger one decodes what is there and says where
    // it stopped; a smaller one leaves the rest of the file alone.
    void dataSizeField_data() {
        QTest::addColumn<std::int64_t>("data_size");
        QTest::addColumn<std::size_t>("frames");
        QTest::addColumn<bool>("cut");
        QTest::newRow("larger than the file") << std::int64_t(4096) << std::size_t(2) << true;
        QTest::newRow("huge") << std::int64_t(0xffffffff) << std::size_t(2) << true;
        QTest::newRow("one frame") << std::int64_t(16) << std::size_t(1) << true;
        QTest::newRow("a frame and a half") << std::int64_t(24) << std::size_t(1) << true;
        QTest::newRow("zero") << std::int64_t(0) << std::size_t(0) << true;
    }
    void dataSizeField() {
        QFETCH(std::int64_t, data_size);
        QFETCH(std::size_t, frames);
        QFETCH(bool, cut);
        // Two frames and no end: the file itself is cut short.
        const vagSound sound = decoded(vagOf({{0, 12, 0, {5}}, {0, 12, 0, {6}}}, data_size));
        QCOMPARE(sound.frames, frames);
        QCOMPARE(sound.samples.size(), frames * 28);
        QCOMPARE(sound.cut, cut);
        QCOMPARE(sound.header.data_size, std::uint32_t(data_size));
        QCOMPARE(sound.problems.size(), std::size_t(2));
        QCOMPARE(sound.problems[0].offset, std::size_t(12));
        QCOMPARE(sound.problems[1].offset, 48 + frames * 16);
        const std::vector<std::string> lines = vagProblemLines(sound);
        QVERIFY(QString::fromStdString(lines[1]).startsWith("offset 0x" + QString::number(48 + frames * 16, 16)));
    }

    void unknownFilterIsSilence() {
        const vagSound sound = decoded(vagOf({{0, 12, 0, oneNibble(27, 7)}, {5, 0, 0, {7, 7}}, {1, 12, 1, {}}}));
        QCOMPARE(sound.samples.size(), std::size_t(84));
        QCOMPARE(first(sound, 28, 28), pcmSamples(28, 0));
        QCOMPARE(first(sound, 56, 28), pcmSamples(28, 0));  // no history left to predict from
        QCOMPARE(sound.problems.size(), std::size_t(1));
        QCOMPARE(sound.problems[0].offset, std::size_t(64));
        QVERIFY(reasonText(sound.problems[0].reason).find("filter 5") != std::string::npos);
    }

    // A file damaged in every frame is told a few times per kind, then counted, so that
    // its problems cost no more than the first of them.
    void repeatedProblemsAreCounted() {
        std::vector<vagFrame> frames(100, {5, 0, 0, {}});
        for (int i = 0; i < 30; ++i)
            frames.push_back({0, 14, 0, {}});
        frames.push_back({0, 0, 1, {}});
        const vagSound sound = decoded(vagOf(frames));
        QCOMPARE(sound.samples.size(), std::size_t(131 * 28));
        QCOMPARE(sound.problems.size(), std::size_t(2 * vagProblemsOfAKind + 2));
        const std::vector<std::string> lines = vagProblemLines(sound);
        QCOMPARE(lines[2 * vagProblemsOfAKind], std::string("offset 0x660: ... and 80 more like this"));
        QCOMPARE(lines[2 * vagProblemsOfAKind + 1], std::string("offset 0x840: ... and 10 more like this"));
    }

    void headerFields() {
        byteVector bytes = vagOf({{0, 12, 1, {}}}, -1, 22050);
        const char name[] = "se_cancel";
        std::copy(name, name + sizeof name - 1, bytes.begin() + 32);
        const vagSound sound = decoded(bytes);
        QCOMPARE(sound.header.sample_rate, 22050u);
        QCOMPARE(sound.header.version, 0x20u);
        QCOMPARE(sound.header.name, std::string("se_cancel"));
        QCOMPARE(sound.duration(), 28 / 22050.0);
    }

    void notAVag_data() {
        QTest::addColumn<byteVector>("bytes");
        QTest::newRow("empty") << byteVector();
        QTest::newRow("short header") << byteVector{'V', 'A', 'G', 'p', 0, 0, 0, 0x20};
        byteVector wrong = vagOf({{0, 0, 1, {}}});
        wrong[3] = 'P';
        QTest::newRow("wrong magic") << wrong;
    }
    void notAVag() {
        QFETCH(byteVector, bytes);
        vagSound sound;
        QVERIFY(!decodeVAG(bytes.data(), bytes.size(), sound));
        QCOMPARE(sound.problems.size(), std::size_t(1));
        QVERIFY(sound.samples.empty());
    }

    // The encoder's file: priming frame, one flags-1 frame at the end and nowhere else,
    // a header that agrees with the data, and the decoder reading it without complaint.
    void encodedLayout_data() {
        QTest::addColumn<std::size_t>("count");
        QTest::newRow("nothing") << std::size_t(0);
        QTest::newRow("one sample") << std::size_t(1);
        QTest::newRow("one frame") << std::size_t(28);
        QTest::newRow("a frame and one") << std::size_t(29);
        QTest::newRow("a second") << std::size_t(48000);
    }
    void encodedLayout() {
        QFETCH(std::size_t, count);
        const pcmSamples samples = sine(count, 440, 12000, 48000);
        const byteVector file = encodeVAG(samples, 44100, "a long name for a sound\x01");
        const std::size_t frames = std::max<std::size_t>(1, (count + 27) / 28) + 1;
        QCOMPARE(file.size(), 48 + frames * 16);
        QCOMPARE(byteVector(file.begin(), file.begin() + 4), (byteVector{'V', 'A', 'G', 'p'}));
        QCOMPARE(get32(file, 4), 0x20u);
        QCOMPARE(get32(file, 8), 0u);
        QCOMPARE(get32(file, 12), std::uint32_t(frames * 16));
        QCOMPARE(get32(file, 16), 44100u);
        QCOMPARE(byteVector(file.begin() + 20, file.begin() + 32), byteVector(12, 0));
        QCOMPARE(std::string(file.begin() + 32, file.begin() + 48), std::string("a long name for\0", 16));
        QCOMPARE(byteVector(file.begin() + 48, file.begin() + 64), byteVector(16, 0));
        for (std::size_t frame = 0; frame < frames; ++frame)
            QCOMPARE(int(file[48 + frame * 16 + 1]), frame + 1 == frames ? 1 : 0);

        const vagSound sound = decoded(file);
        QVERIFY(sound.problems.empty());
        QVERIFY(!sound.cut);
        QCOMPARE(sound.played_frames, frames);
        QCOMPARE(sound.samples.size(), frames * 28);
        QCOMPARE(first(sound, 0, 28), pcmSamples(28, 0));
        // The padding after the last sample decodes close to silence.
        for (std::size_t i = 28 + count; i < sound.samples.size(); ++i)
            QVERIFY2(std::abs(sound.samples[i]) < 2048, qPrintable(QString::number(sound.samples[i])));
    }

    // A sound that the format holds exactly comes back exactly.
    void exactRoundTrip() {
        pcmSamples samples;
        for (int i = 0; i < 280; ++i)
            samples.push_back(std::int16_t(i % 16 - 8));
        const vagSound sound = decoded(encodeVAG(samples, 48000));
        QCOMPARE(first(sound, 28, samples.size()), samples);
    }

    // Stereo encodes its channels side by side: the bytes are those of each channel encoded
    // on its own, whatever the cores.
    void channelsSideBySide_data() {
        QTest::addColumn<pcmSamples>("signal");
        QTest::addColumn<unsigned>("cores");
        const std::size_t length = 20000;
        pcmSamples square(length);
        for (std::size_t i = 0; i < square.size(); ++i)
            square[i] = (i / 50) % 2 ? 32767 : -32768;
        pcmSamples silence_then_noise = noise(length, 9000, 3);
        std::fill(silence_then_noise.begin(), silence_then_noise.begin() + length / 2, std::int16_t(0));
        for (unsigned cores : {1u, 2u, 15u}) {
            const QByteArray suffix = ", " + QByteArray::number(cores) + " cores";
            QTest::newRow("chirp" + suffix) << chirp(length, 100, 8000, 16000) << cores;
            QTest::newRow("noise" + suffix) << noise(length, 16000, 11) << cores;
            QTest::newRow("full-scale square" + suffix) << square << cores;
            QTest::newRow("silence, then noise" + suffix) << silence_then_noise << cores;
        }
    }
    void channelsSideBySide() {
        QFETCH(pcmSamples, signal);
        QFETCH(unsigned, cores);
        const byteVector one = encodeVAG(signal, 48000, "one");
        const pcmSamples reversed(signal.rbegin(), signal.rend());
        const byteVector other = encodeVAG(reversed, 48000, "one");
        p3tLimitUsableCores(cores);
        const std::vector<byteVector> channels = encodeVAGChannels({signal, reversed}, 48000, "one");
        p3tLimitUsableCores(0);
        QCOMPARE(channels.size(), std::size_t(2));
        QVERIFY(channels[0] == one);
        QVERIFY(channels[1] == other);
    }

    // Ties, clipping at both ends, silence and loud noise: each frame is the first of the
    // least error, as the plain search finds it.
    void framesAreThePlainSearchs_data() {
        QTest::addColumn<pcmSamples>("signal");
        pcmSamples square(2800), extremes(2800), steps(2800);
        std::mt19937 generator(5);
        for (std::size_t i = 0; i < square.size(); ++i) {
            square[i] = (i / 50) % 2 ? 32767 : -32768;
            extremes[i] = generator() % 2 ? 32767 : -32768;
            steps[i] = std::int16_t((i / 7) % 9 * 1000 - 4000);
        }
        QTest::newRow("silence") << pcmSamples(300, 0);
        QTest::newRow("one sample") << pcmSamples(1, -5);
        QTest::newRow("chirp") << chirp(6000, 100, 12000, 16000);
        QTest::newRow("loud noise") << noise(6000, 32767, 4);
        QTest::newRow("quiet noise") << noise(6000, 20, 6);
        QTest::newRow("full-scale square") << square;
        QTest::newRow("random extremes") << extremes;
        QTest::newRow("steps") << steps;
    }
    void framesAreThePlainSearchs() {
        QFETCH(pcmSamples, signal);
        const byteVector file = encodeVAG(signal, 48000);
        QVERIFY(file.size() > 48);
        QVERIFY(byteVector(file.begin() + 48, file.end()) == plainSearchFrames(signal));
    }

    void signalToNoise_data() {
        QTest::addColumn<pcmSamples>("signal");
        QTest::addColumn<double>("least");
        QTest::newRow("sine 440 Hz") << sine(48000, 440, 16000, 48000) << 35.0;
        QTest::newRow("quiet sine 1 kHz") << sine(48000, 1000, 300, 48000) << 35.0;
        QTest::newRow("chirp 100 Hz to 8 kHz") << chirp(48000, 100, 8000, 16000) << 30.0;
        QTest::newRow("white noise") << noise(48000, 16000, 7) << 20.0;
        QTest::newRow("quiet white noise") << noise(48000, 500, 8) << 20.0;
        QTest::newRow("full-scale square") << [] {
            pcmSamples square(4800);
            for (std::size_t i = 0; i < square.size(); ++i)
                square[i] = (i / 50) % 2 ? 32767 : -32768;
            return square;
        }() << 20.0;
    }
    void signalToNoise() {
        QFETCH(pcmSamples, signal);
        QFETCH(double, least);
        const vagSound sound = decoded(encodeVAG(signal, 48000));
        QVERIFY(sound.problems.empty());
        const double snr = snrDecibels(signal, first(sound, 28, signal.size()));
        QVERIFY2(snr > least, qPrintable(QString("%1 dB").arg(snr)));
    }
};

QTEST_APPLESS_MAIN(TestVag)
#include "test_vag.moc"
