// SPDX-License-Identifier: MIT
// The editor's audio module loaded on first use: this program starts as the editor does
// (P3T_AUDIO_ON_FIRST_USE), one folder below the build folder, where the module is found.
#include "editor/soundPlayer.h"
#include "sound/audio.h"
#include "theme/reasons.h"

#include <QtTest>

#include <link.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// True when a library whose file name holds `name` is loaded in this process.
bool loaded(const char *name) {
    struct search {
        const char *name;
        bool found = false;
    } wanted{name};
    dl_iterate_phdr(
        [](dl_phdr_info *info, std::size_t, void *data) {
            auto *looking = static_cast<search *>(data);
            if (info->dlpi_name && std::strstr(info->dlpi_name, looking->name))
                looking->found = true;
            return 0;
        },
        &wanted);
    return wanted.found;
}

std::vector<std::int16_t> tone(std::size_t count, std::uint32_t rate) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = std::int16_t(8000 * std::sin(2 * M_PI * 440 * double(i) / rate));
    return samples;
}

}  // namespace

class test_audioModule : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
#ifdef P3T_SHARED_LIBRARIES
        QSKIP("the project's libraries are shared ones, each linking the audio libraries itself");
#endif
    }
    void librariesComeWithTheFirstSound() {
        // A player made at start, as the editor makes one, loads nothing yet.
        soundPlayer player;
        QVERIFY(!player.playing());
        for (const char *name : {"p3t-audio", "libsndfile", "libsamplerate", "libQt6Multimedia"})
            QVERIFY2(!loaded(name), name);

        // The first sound made loads the module, and the libraries work through it.
        const std::vector<std::int16_t> samples = tone(4410, 44100);
        const p3tResult<std::vector<std::uint8_t>> wav = wavFileBytes(samples, 44100);
        QVERIFY2(wav, wav ? "" : reasonText(wav.error().reason).c_str());
        QVERIFY(loaded("p3t-audio") && loaded("libsndfile"));
        const p3tResult<audioClip> clip = readAudioBytes(wav->data(), wav->size(), 0);
        QVERIFY(clip);
        QCOMPARE(clip->sample_rate, 44100u);
        QCOMPARE(clip->channels.size(), std::size_t(1));
        QVERIFY(clip->channels[0] == samples);
        QCOMPARE(resampleSound(samples, 44100, 22050).size(), std::size_t(2205));

        // The player's device comes from the module too: it answers whether it can play,
        // here without an audio device as well as with one.
        const QString why_not = player.unavailable(44100);
        QVERIFY(loaded("libQt6Multimedia"));
        QCOMPARE(player.play(samples, 44100), why_not.isEmpty());
        player.stop();
        QVERIFY(!player.playing());
    }
};

QTEST_MAIN(test_audioModule)
#include "test_audioModule.moc"
