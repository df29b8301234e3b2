// SPDX-License-Identifier: MIT
#include "sound/audio.h"
#include "sound/vag.h"
#include "tests/sound/audioFiles.h"
#include "tests/sound/signals.h"
#include "theme/reasons.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include <sys/resource.h>

namespace {
// The most this process has held at once so far.
long peakMemoryKiB() {
    // Linux gives ru_maxrss in kibibytes and never lowers it, so the difference of two calls is
    // how far the peak rose between them, not what is held now.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
}  // namespace

// Writes sound files into one temporary folder, runs them through reading, encoding and decoding,
// and compares the outcome with the samples that went in or the refusal expected. The folder
// outlives the single tests and names are reused: tone.wav is a stereo tone in readsEveryKind and
// a short mono file after writeRefusedFiles. A test therefore writes its files itself before
// reading them; hour.flac alone is kept from row to row.
class TestAudio : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    QString path(const QString &name) const { return folder.filePath(name); }

private slots:
    // A failure here makes QtTest skip the other tests, which would have nowhere to write.
    void initTestCase() { QVERIFY(folder.isValid()); }

    void defaultRate_data() {
        QTest::addColumn<std::uint32_t>("file_rate");
        QTest::addColumn<std::uint32_t>("rate");
        // QtTest checks the type of a value against its column, so the numbers need the `u`
        // suffix: a plain int does not fit a std::uint32_t column.
        QTest::newRow("11025") << 11025u << 11025u;
        QTest::newRow("44100") << 44100u << 44100u;
        QTest::newRow("48000") << 48000u << 48000u;
        // Rates from 4000 to 48000 Hz are kept, and others move to the nearer bound: 96000 gives
        // 48000, 3999 gives 4000.
        QTest::newRow("96000") << 96000u << 48000u;
        QTest::newRow("192000") << 192000u << 48000u;
        QTest::newRow("1 Hz") << 1u << 4000u;
        QTest::newRow("3999") << 3999u << 4000u;
    }
    void defaultRate() {
        QFETCH(std::uint32_t, file_rate);
        QFETCH(std::uint32_t, rate);
        QCOMPARE(defaultSoundRate(file_rate), rate);
    }

    // Lossless kinds come back sample for sample at their own rate; Ogg Vorbis close to it.
    void readsEveryKind_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("lossless");
        QTest::newRow("WAV") << "tone.wav" << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << true;
        // A 16-bit sample divided by 32768 fits a float exactly, so this file too can be asked to
        // come back without a changed sample.
        QTest::newRow("WAV of floats") << "float.wav" << (SF_FORMAT_WAV | SF_FORMAT_FLOAT) << true;
        QTest::newRow("FLAC") << "tone.flac" << (SF_FORMAT_FLAC | SF_FORMAT_PCM_16) << true;
        QTest::newRow("AIFF") << "tone.aiff" << (SF_FORMAT_AIFF | SF_FORMAT_PCM_16) << true;
        QTest::newRow("Ogg Vorbis") << "tone.ogg" << (SF_FORMAT_OGG | SF_FORMAT_VORBIS) << false;
    }
    void readsEveryKind() {
        QFETCH(QString, name);
        QFETCH(int, format);
        QFETCH(bool, lossless);
        const pcmSamples left = sine(22050, 440, 12000, 22050);
        // Another pitch, amplitude and sign tell the channels apart, so swapped or mixed channels
        // fail the comparison.
        const pcmSamples right = sine(22050, 660, -8000, 22050);
        QVERIFY(writeAudio(path(name), format, 22050, {left, right}));
        const p3tResult<audioClip> read = readAudioFile(path(name).toStdString(), 0);
        // The message may be evaluated even when the check passes, so error() is reached only if
        // there is one.
        QVERIFY2(read, read ? "" : reasonText(read.error().reason).c_str());
        const audioClip &clip = *read;
        QCOMPARE(clip.sample_rate, 22050u);
        QCOMPARE(clip.channels.size(), std::size_t(2));
        if (lossless) {
            QCOMPARE(clip.channels[0], left);
            QCOMPARE(clip.channels[1], right);
        } else {
            // Vorbis works in blocks and loses detail, so the length may be off by less than 2048
            // samples and the noise may reach about 1/32 of the signal's power, which is 15 dB.
            QVERIFY(std::abs(double(clip.channels[0].size()) - 22050) < 2048);
            QVERIFY(snrDecibels(left, clip.channels[0]) > 15);
            QVERIFY(snrDecibels(right, clip.channels[1]) > 15);
        }
    }

    // A 96 kHz file comes down to 48 kHz by default, or to the rate asked for, keeping
    // its pitch: the tone matches one made at the new rate.
    void resamples_data() {
        QTest::addColumn<int>("file_rate");
        QTest::addColumn<std::uint32_t>("asked");
        QTest::addColumn<std::uint32_t>("rate");
        QTest::newRow("96000 by default") << 96000 << 0u << 48000u;
        QTest::newRow("48000 to 22050") << 48000 << 22050u << 22050u;
        QTest::newRow("22050 up to 44100") << 22050 << 44100u << 44100u;
    }
    void resamples() {
        QFETCH(int, file_rate);
        QFETCH(std::uint32_t, asked);
        QFETCH(std::uint32_t, rate);
        const double seconds = 0.5;
        // Half a second at 96000 Hz is 48000 samples, which must come back as 24000 at 48000 Hz,
        // give or take two.
        QVERIFY(writeAudio(path("rate.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, file_rate,
                           {sine(std::size_t(file_rate * seconds), 440, 10000, file_rate)}));
        const p3tResult<audioClip> read = readAudioFile(path("rate.wav").toStdString(), asked);
        QVERIFY(read);
        const audioClip &clip = *read;
        QCOMPARE(clip.sample_rate, rate);
        QCOMPARE(clip.channels.size(), std::size_t(1));
        const pcmSamples &got = clip.channels[0];
        QVERIFY2(std::abs(double(got.size()) - rate * seconds) <= 2, qPrintable(QString::number(got.size())));
        // The filter's edges ring; the middle must be the same tone at the new rate.
        const pcmSamples expected = sine(got.size(), 440, 10000, rate);
        // A twentieth of a second is cut from each end: at 48000 Hz that is 2400 samples of about
        // 24000, leaving some 19200. The length check above must come first, as it keeps the two
        // iterators from crossing.
        const std::size_t edge = rate / 20;
        const pcmSamples middle(got.begin() + std::ptrdiff_t(edge), got.end() - std::ptrdiff_t(edge));
        const pcmSamples wanted(expected.begin() + std::ptrdiff_t(edge), expected.end() - std::ptrdiff_t(edge));
        // Compared sample by sample, so a shift counts as noise too: a tone one sample late at
        // 48000 Hz would reach only about 25 dB and fail.
        const double snr = snrDecibels(wanted, middle);
        QVERIFY2(snr > 40, qPrintable(QString("%1 dB").arg(snr)));
    }

    void refusals_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::uint32_t>("rate");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<p3tErrorKind>("kind");
        using enum p3tErrorKind;
        QTest::newRow("missing") << "gone.wav" << 0u << "no such file" << missing;
        // `folder` is the enumerator here: the using declaration hides the member of that name
        // inside this function.
        QTest::newRow("a folder") << "folder.wav" << 0u << "it is a folder" << folder;
        QTest::newRow("text") << "notes.wav" << 0u << "" << unsupported;  // libsndfile's own reason
        QTest::newRow("six channels") << "surround.wav" << 0u << "it has 6 channels" << unsupported;
        // tone.wav can itself be read, so the refusal comes from the rate asked for. An explicit
        // 192000 Hz is refused, while defaultSoundRate turns a file's own 192000 into 48000.
        QTest::newRow("rate too low") << "tone.wav" << 1000u << "a rate of 1000 Hz cannot be used" << invalid;
        QTest::newRow("rate too high") << "tone.wav" << 192000u << "a rate of 192000 Hz cannot be used" << invalid;
    }
    void refusals() {
        QFETCH(QString, name);
        QFETCH(std::uint32_t, rate);
        QFETCH(QString, reason);
        QFETCH(p3tErrorKind, kind);
        writeRefusedFiles();
        const p3tResult<audioClip> clip = readAudioFile(path(name).toStdString(), rate);
        QVERIFY(!clip);
        const std::string got = reasonText(clip.error().reason);
        QVERIFY(!got.empty());
        // Only the beginning is compared, which leaves room for more text after it.
        QVERIFY2(QString::fromStdString(got).startsWith(reason), got.c_str());
        QCOMPARE(clip.error().kind, kind);
        QCOMPARE(clip.error().file, path(name).toStdString());
        // Encoding the same file must fail with the same reason and kind as reading it.
        const p3tResult<encodedSound> sound = encodeSoundFile(path(name).toStdString(), rate);
        QVERIFY(!sound);
        QCOMPARE(reasonText(sound.error().reason), got);
        QCOMPARE(sound.error().kind, kind);
    }

    // The payloads an effect takes of a file: a VAG byte for byte, an audio file one per
    // channel; a VAG that cannot be read fails as reading does, an audio file that cannot
    // be made into a sound as unusable.
    void soundFilePayloads_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("payloads");  // -1: refused
        QTest::addColumn<p3tErrorKind>("kind");
        using enum p3tErrorKind;
        // `invalid` only fills the column in the rows that succeed: the kind is compared for
        // refused files alone.
        QTest::newRow("VAG as it is") << "kept.vag" << 1 << invalid;
        QTest::newRow("stereo audio") << "pair.wav" << 2 << invalid;
        QTest::newRow("mono audio") << "tone.wav" << 1 << invalid;
        QTest::newRow("missing VAG") << "gone.vag" << -1 << missing;
        // readAudioFile calls this file missing and the next one unsupported; here both become
        // unusable, while a missing VAG keeps its own kind.
        QTest::newRow("missing audio") << "gone.wav" << -1 << unusable;
        QTest::newRow("six channels") << "surround.wav" << -1 << unusable;
    }
    void soundFilePayloads() {
        QFETCH(QString, name);
        QFETCH(int, payloads);
        QFETCH(p3tErrorKind, kind);
        writeRefusedFiles();
        // Text after the magic instead of sound data: a payload that had been decoded and made
        // anew would not match it.
        const QByteArray vag("VAGp not decoded, only kept");
        QFile kept(path("kept.vag"));
        QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write(vag) == vag.size());
        // Closed now so that the buffered bytes are in the file when it is read by its path.
        kept.close();
        QVERIFY(writeAudio(path("pair.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050,
                           {pcmSamples(300, 100), pcmSamples(300, -100)}));
        // The leading `::` is needed: inside the class the test of the same name hides the
        // function.
        const p3tResult<std::vector<p3tVAG>> got = ::soundFilePayloads(path(name).toStdString(), 0, true);
        if (payloads < 0) {
            QVERIFY(!got);
            QCOMPARE(got.error().kind, kind);
            return;
        }
        QVERIFY2(got, got ? "" : reasonText(got.error().reason).c_str());
        QCOMPARE(int(got->size()), payloads);
        if (name.endsWith(".vag")) {
            // Built with an explicit size, so the comparison covers the payload's length and any
            // zero bytes in it.
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(got->front().bytes()), qsizetype(got->front().size)),
                     vag);
            return;
        }
        for (const p3tVAG &side : *got) {
            vagSound sound;
            QVERIFY(decodeVAG(side.bytes(), side.size, sound));
            QVERIFY(sound.samples.size() >= 100);  // the shorter file's samples, or more in whole frames
        }
    }

private:
    // Stands outside the slots, since QtTest would run a private slot as a test. It returns void
    // because QVERIFY leaves with a plain return, and it can run again for each row: mkpath
    // accepts a folder that exists, and the files are overwritten.
    void writeRefusedFiles() {
        QVERIFY(QDir(folder.path()).mkpath("folder.wav"));
        QFile notes(path("notes.wav"));
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("not a sound at all\n") > 0);
        notes.close();
        QVERIFY(writeAudio(path("surround.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000,
                           std::vector<pcmSamples>(6, pcmSamples(100, 1))));
        QVERIFY(writeAudio(path("tone.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, {pcmSamples(100, 1)}));
    }

private slots:
    // Files made to cost memory or time: each is told apart from its header or block by
    // block, with the memory that reading takes bounded by the block and the longest sound.
    void hostileFilesAreBounded_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::uint32_t>("rate");
        QTest::addColumn<QString>("reason");  // empty: read, with `samples` samples
        QTest::addColumn<int>("samples");
        // slow.wav needs a factor of 4000, beyond 256. Its 4400 samples at 1 Hz would also last
        // over ten minutes, so the reason expected here means that the rate is judged before the
        // length.
        QTest::newRow("1 Hz") << "slow.wav" << 0u
                              << "its rate, 1 Hz, cannot be resampled to 4000 Hz (at most 256 times higher or lower)"
                              << 0;
        QTest::newRow("1 Hz at 48000") << "slow.wav" << 48000u
                                       << "its rate, 1 Hz, cannot be resampled to 48000 Hz (at most 256 times "
                                          "higher or lower)"
                                       << 0;
        QTest::newRow("an hour of silence")
            << "hour.flac" << 0u << "it lasts 3600 seconds, longer than the 10 minutes a sound may last" << 0;
        QTest::newRow("empty") << "empty.wav" << 0u << "it holds no sound" << 0;
        // 8000 samples of two bytes are cut to 8000 bytes after a 44-byte header, which leaves
        // 4000 samples. What is there is used, though the header promises twice as much.
        QTest::newRow("cut in half") << "cut.wav" << 0u << "" << 4000;
        // 4000 / 16 = 250 stays within the factor of 256, and 16 samples become 16 * 250 = 4000.
        // At 15 Hz the factor would be about 267.
        QTest::newRow("16 Hz, resampled") << "low.wav" << 0u << "" << 4000;
    }
    void hostileFilesAreBounded() {
        QFETCH(QString, name);
        QFETCH(std::uint32_t, rate);
        QFETCH(QString, reason);
        QFETCH(int, samples);
        QVERIFY(writeAudio(path("slow.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, {pcmSamples(4400, 1000)}));
        QVERIFY(writeAudio(path("low.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 16, {pcmSamples(16, 1000)}));
        QVERIFY(writeAudio(path("empty.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, {pcmSamples()}));
        QVERIFY(writeAudio(path("cut.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, {sine(8000, 440, 9000, 8000)}));
        QVERIFY(QFile::resize(path("cut.wav"), 44 + 8000));
        // Made once and kept for the later rows, as it takes the most writing.
        if (!QFile::exists(path("hour.flac"))) {
            // Written a block at a time: an hour at 8000 Hz is 57.6 million bytes of samples.
            SF_INFO info{8000 * 3600, 8000, 1, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 0, 0};
            SNDFILE *file = sf_open(path("hour.flac").toLocal8Bit().constData(), SFM_WRITE, &info);
            QVERIFY(file);
            const std::vector<short> silence(8000, 0);
            for (int second = 0; second < 3600; ++second)
                sf_writef_short(file, silence.data(), sf_count_t(silence.size()));
            QCOMPARE(sf_close(file), 0);
        }
        // Taken after the files are made, so that the memory for writing them is not charged to
        // the encoder.
        const long before = peakMemoryKiB();
        const p3tResult<encodedSound> sound = encodeSoundFile(path(name).toStdString(), rate);
        QCOMPARE(QString::fromStdString(sound ? std::string() : reasonText(sound.error().reason)), reason);
        QVERIFY2(peakMemoryKiB() - before < 256 * 1024, qPrintable(QString::number(peakMemoryKiB() - before)));
        if (reason.isEmpty()) {
            QCOMPARE(sound->vags.size(), std::size_t(1));
            vagSound decoded;
            // 4000 samples need 143 frames of 28, which hold 4004; with the priming frame that
            // makes 4032, and 4032 - 28 - 4000 = 4 is within the frame allowed below.
            QVERIFY(decodeVAG(sound->vags[0].data(), sound->vags[0].size(), decoded));
            // The priming frame, then the samples rounded up to whole frames.
            QVERIFY2(std::abs(int(decoded.samples.size()) - 28 - samples) < 28,
                     qPrintable(QString::number(decoded.samples.size())));
        }
    }

    void tellsVAGFilesApart_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("vag");
        // The ending decides by itself, in small letters or capitals, even against the magic of
        // another format.
        QTest::newRow("vag by name, any bytes") << "x.vag" << QByteArray("RIFF....") << true;
        QTest::newRow("VAG in capitals") << "X.VAG" << QByteArray() << true;
        // The length is given because the text holds zero bytes: without it QByteArray would stop
        // at the first and keep four of the eight.
        QTest::newRow("vag by magic") << "sound.bin" << QByteArray("VAGp\0\0\0\x20", 8) << true;
        QTest::newRow("a wav") << "sound.wav" << QByteArray("RIFF\0\0\0\0WAVE", 12) << false;
        // Shorter than the four bytes of the magic, so a part of it must not count as a match.
        QTest::newRow("short") << "s.wav" << QByteArray("VAG") << false;
    }
    void tellsVAGFilesApart() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, vag);
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QCOMPARE(isVAGFile(path(name).toStdString()), vag);
    }

    // A stereo file gives a left and a right VAG, each its own channel at the rate.
    void encodesEachChannel() {
        const pcmSamples left = sine(4410, 440, 12000, 44100);
        // Silence on the right makes any trace of the left channel show as a nonzero sample below.
        const pcmSamples right(4410, 0);
        QVERIFY(writeAudio(path("pair.flac"), SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, {left, right}));
        const p3tResult<encodedSound> encoded = encodeSoundFile(path("pair.flac").toStdString(), 0);
        QVERIFY(encoded);
        const encodedSound &sound = *encoded;
        QCOMPARE(sound.sample_rate, 44100u);
        QCOMPARE(sound.vags.size(), std::size_t(2));
        vagSound decoded_left, decoded_right;
        QVERIFY(decodeVAG(sound.vags[0].data(), sound.vags[0].size(), decoded_left));
        QVERIFY(decodeVAG(sound.vags[1].data(), sound.vags[1].size(), decoded_right));
        QVERIFY(decoded_left.problems.empty() && decoded_right.problems.empty());
        QCOMPARE(decoded_left.header.sample_rate, 44100u);
        // The header's name is taken from the file's, without folder or ending.
        QCOMPARE(decoded_left.header.name, std::string("pair"));
        // Skips the priming frame, which would shift the comparison by 28 samples. 4410 samples
        // take 158 frames, or 4424 samples, so the range ends within the decoded sound.
        const pcmSamples played(decoded_left.samples.begin() + 28, decoded_left.samples.begin() + 28 + 4410);
        QVERIFY(snrDecibels(left, played) > 35);
        for (std::int16_t sample : decoded_right.samples)
            QCOMPARE(sample, std::int16_t(0));
    }

    // The decoder's output read back by libsndfile as the WAV it wrote.
    void wavOfSamples() {
        const pcmSamples samples = sine(1000, 1000, 20000, 32000);
        const p3tResult<std::vector<std::uint8_t>> wav = wavFileBytes(samples, 32000);
        QVERIFY(wav);
        const std::vector<std::uint8_t> &bytes = *wav;
        QFile file(path("out.wav"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
        file.close();
        const p3tResult<audioClip> clip = readAudioFile(path("out.wav").toStdString(), 0);
        QVERIFY(clip);
        QCOMPARE(clip->sample_rate, 32000u);
        QCOMPARE(clip->channels, std::vector<pcmSamples>{samples});
        // For readAudioFile a rate of 0 asks for the default; here it would be the rate of the WAV
        // itself, so it is refused.
        const p3tResult<std::vector<std::uint8_t>> refused = wavFileBytes(samples, 0);
        QVERIFY(!refused);
        QCOMPARE(refused.error().kind, p3tErrorKind::invalid);
    }
};

// Runs the tests without creating a Qt application object, so nothing in them may depend on one or
// on its event loop.
QTEST_APPLESS_MAIN(TestAudio)
#include "test_audio.moc"
