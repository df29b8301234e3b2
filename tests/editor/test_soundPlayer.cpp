#include "editor/soundPlayer.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Takes at most `chunk` bytes at a time, keeps every byte, and reports itself drained only
// when the test says the device ran dry.
struct countingOutput : soundOutput {
    QByteArray received;
    qint64 chunk = 0;
    bool dry = false;
    bool broken = false;
    bool *closed = nullptr;

    ~countingOutput() override {
        if (closed)
            *closed = true;
    }
    qint64 bytesFree() const override { return chunk; }
    qint64 write(const char *data, qint64 size) override {
        received.append(data, qsizetype(size));
        return size;
    }
    bool drained() const override { return dry; }
    bool failed() const override { return broken; }
    qint64 playedUSecs() const override { return 0; }
};

struct countingDevice : soundDevice {
    std::vector<countingOutput *> opened;
    qint64 lead_in = 0;

    QString unavailable(std::uint32_t rate, int) const override { return rate ? QString() : QStringLiteral("no rate"); }
    std::unique_ptr<soundOutput> open(std::uint32_t, int) override {
        auto output = std::make_unique<countingOutput>();
        output->chunk = 1000;
        output->closed = &closedFlags[opened.size()];
        opened.push_back(output.get());
        return output;
    }
    qint64 leadInBytes(std::uint32_t, int channels) const override { return lead_in * channels; }
    bool closedFlags[8] = {};  // which outputs were let go, in the order opened
};

std::vector<std::int16_t> ramp(std::size_t count, int step) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = std::int16_t(int(i) * step - 20000);
    return samples;
}

QByteArray bytesOf(const std::vector<std::int16_t> &samples) {
    return QByteArray(reinterpret_cast<const char *>(samples.data()), qsizetype(samples.size() * 2));
}

}  // namespace

// The player against a stand-in output that keeps what it is given.
class TestSoundPlayer : public QObject {
    Q_OBJECT

private slots:
    // Every byte reaches the output, after the lead-in of silence, and the player stops only
    // once the output has drained.
    void playsEveryByteThenWaitsForTheDrain_data() {
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("lead_in");
        QTest::addColumn<int>("channels");
        QTest::newRow("short click, no lead-in") << 5 << 0 << 1;
        QTest::newRow("many chunks with a lead-in") << 24001 << 3840 << 1;
        QTest::newRow("exactly one chunk") << 500 << 0 << 1;
        QTest::newRow("stereo with a lead-in") << 6000 << 3840 << 2;
    }
    void playsEveryByteThenWaitsForTheDrain() {
        QFETCH(int, samples);
        QFETCH(int, lead_in);
        QFETCH(int, channels);
        auto device = std::make_unique<countingDevice>();
        device->lead_in = lead_in;
        countingDevice *stand_in = device.get();
        soundPlayer player(std::move(device));
        QSignalSpy stopped(&player, &soundPlayer::stopped);
        const std::vector<std::int16_t> sound = ramp(std::size_t(samples), 3);
        QVERIFY(player.play(sound, 22050, channels));
        QCOMPARE(stand_in->opened.size(), std::size_t(1));
        countingOutput *output = stand_in->opened.front();
        const QByteArray expected = QByteArray(lead_in * channels, '\0') + bytesOf(sound);
        QTRY_COMPARE(output->received.size(), expected.size());
        QCOMPARE(output->received, expected);
        // Fed to the end but not yet played: the player waits.
        QTest::qWait(50);
        QVERIFY(player.playing());
        QCOMPARE(stopped.count(), 0);
        output->dry = true;
        QTRY_COMPARE(stopped.count(), 1);
        QVERIFY(!player.playing());

        // Played to its end, the sound leaves its output open: the next sound of the same
        // format goes to it at once, with no lead-in; another format opens an output of its own.
        QVERIFY(!stand_in->closedFlags[0]);
        output->dry = false;
        QVERIFY(player.play(sound, 22050, channels));
        QCOMPARE(stand_in->opened.size(), std::size_t(1));
        QTRY_COMPARE(output->received, expected + bytesOf(sound));
        output->dry = true;
        QTRY_COMPARE(stopped.count(), 2);
        QVERIFY(player.play(sound, 44100, channels));
        QCOMPARE(stand_in->opened.size(), std::size_t(2));
        QVERIFY(stand_in->closedFlags[0]);
        QTRY_COMPARE(stand_in->opened.back()->received, expected);
    }

    // Play while a sound plays drops the first output and starts the second sound from its
    // first byte on a new one; a failing output stops the sound.
    void restartsCleanlyAndStopsOnFailure() {
        auto device = std::make_unique<countingDevice>();
        countingDevice *stand_in = device.get();
        soundPlayer player(std::move(device));
        QSignalSpy stopped(&player, &soundPlayer::stopped);
        const std::vector<std::int16_t> first = ramp(20000, 1), second = ramp(3000, 7);
        QVERIFY(player.play(first, 48000));
        QVERIFY(player.play(second, 48000));
        QCOMPARE(stopped.count(), 1);
        QVERIFY(stand_in->closedFlags[0]);
        QCOMPARE(stand_in->opened.size(), std::size_t(2));
        countingOutput *output = stand_in->opened.back();
        QTRY_COMPARE(output->received, bytesOf(second));

        output->broken = true;
        QTRY_COMPARE(stopped.count(), 2);
        QVERIFY(!player.playing());
        QVERIFY(!player.play(second, 0));
        QCOMPARE(stand_in->opened.size(), std::size_t(2));
    }
};

QTEST_GUILESS_MAIN(TestSoundPlayer)
#include "test_soundPlayer.moc"
