// SPDX-License-Identifier: MIT
// The machine's audio output through Qt Multimedia, apart from the player so that the editor
// can leave Qt Multimedia out of its start (see editor/audioModule.h).
#include "editor/soundPlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QIODevice>
#include <QMediaDevices>

#include <limits>

namespace {

QAudioFormat soundFormat(std::uint32_t rate, int channels) {
    QAudioFormat format;
    format.setSampleRate(int(rate));
    format.setChannelCount(channels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

constexpr qint64 bytes_per_second(std::uint32_t rate, int channels) {
    return qint64(rate) * channels * qint64(sizeof(std::int16_t));
}

// Pushes into a QAudioSink. The sink turns idle when its device runs dry, which after the last
// byte means the sound was heard to its end. A device may report idle early (a signal queued
// before the last write), so the sound's own length must also have passed; one that never
// reports it is taken as drained a little after that.
class audioSinkOutput : public soundOutput {
public:
    audioSinkOutput(const QAudioDevice &device, std::uint32_t rate, int channels)
        : sink_(device, soundFormat(rate, channels)), bytes_per_second_(bytes_per_second(rate, channels)) {
        QObject::connect(&sink_, &QAudioSink::stateChanged, &sink_, [this](QAudio::State state) {
            if (state == QAudio::IdleState)
                idle_since_write_ = true;
        });
        io_ = sink_.start();
        clock_.start();
    }
    ~audioSinkOutput() override {
        sink_.disconnect();
        sink_.stop();
    }
    qint64 bytesFree() const override { return io_ ? sink_.bytesFree() : 0; }
    qint64 write(const char *data, qint64 size) override {
        if (!io_)
            return -1;
        // After a drain this is the next sound: its length counts from here.
        if (idle_since_write_) {
            clock_.restart();
            written_ = 0;
        }
        idle_since_write_ = false;
        const qint64 taken = io_->write(data, size);
        if (taken > 0)
            written_ += taken;
        return taken;
    }
    bool drained() const override {
        const qint64 heard_ms = clock_.elapsed();
        const qint64 length_ms = written_ * 1000 / bytes_per_second_;
        constexpr qint64 grace_ms = 2000;
        return (idle_since_write_ && heard_ms >= length_ms) || heard_ms >= length_ms + grace_ms;
    }
    bool failed() const override {
        return !io_ || sink_.error() == QAudio::OpenError || sink_.error() == QAudio::FatalError ||
               (sink_.state() == QAudio::StoppedState && sink_.error() != QAudio::NoError);
    }
    qint64 playedUSecs() const override { return sink_.processedUSecs(); }

private:
    QAudioSink sink_;
    qint64 bytes_per_second_;
    QIODevice *io_ = nullptr;
    QElapsedTimer clock_;
    qint64 written_ = 0;
    bool idle_since_write_ = false;
};

class defaultAudioOutput : public soundDevice {
public:
    QString unavailable(std::uint32_t rate, int channels) const override {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return QCoreApplication::translate("soundPlayer",
                                               "No audio output device was found, so sounds cannot be played.");
        if (rate == 0 || rate > std::uint32_t(std::numeric_limits<int>::max()) ||
            !device.isFormatSupported(soundFormat(rate, channels)))
            return QCoreApplication::translate("soundPlayer", "%1 cannot play a sound of %2 Hz.")
                .arg(device.description())
                .arg(rate);
        return {};
    }
    std::unique_ptr<soundOutput> open(std::uint32_t rate, int channels) override {
        return std::make_unique<audioSinkOutput>(QMediaDevices::defaultAudioOutput(), rate, channels);
    }
    qint64 leadInBytes(std::uint32_t rate, int channels) const override {
        // Longer than the 30 to 50 ms a device takes to come up.
        return bytes_per_second(rate, channels) * 80 / 1000;
    }
    void watchOutputs(std::function<void()> changed) override {
        // Made only when asked for: it starts Qt Multimedia's watch of the machine's devices.
        devices_ = std::make_unique<QMediaDevices>();
        QObject::connect(devices_.get(), &QMediaDevices::audioOutputsChanged, devices_.get(), std::move(changed));
    }

private:
    std::unique_ptr<QMediaDevices> devices_;
};

}  // namespace

std::unique_ptr<soundDevice> machineSoundDevice() { return std::make_unique<defaultAudioOutput>(); }
