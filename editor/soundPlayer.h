#pragma once

#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
#include <QMediaDevices>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QAudioSink;

// Plays one 16-bit sound (mono, or interleaved stereo) at a time on the default audio output. Where there is no
// output device, nothing plays and unavailable() says why; nothing here waits on a device.
class soundPlayer : public QObject {
    Q_OBJECT

public:
    explicit soundPlayer(QObject *parent = nullptr);
    ~soundPlayer() override;

    // Empty when a sound of `channels` at `rate` Hz can be played now; otherwise why it
    // cannot, for the Play button's tooltip.
    QString unavailable(std::uint32_t rate, int channels = 1) const;

    // Stops what was playing and starts `samples` (of `channels` interleaved) at `rate` Hz;
    // false when it cannot start.
    bool play(const std::vector<std::int16_t> &samples, std::uint32_t rate, int channels = 1);
    void stop();
    bool playing() const { return sink_ != nullptr; }
    // How far the sound that plays has come, from 0 to 1; -1 when none plays.
    double progress() const;

signals:
    // A sound started playing.
    void started();
    // A sound stopped: it ended, stop() was called, or the device failed.
    void stopped();
    // The audio outputs changed, so what can be played may have changed.
    void outputsChanged();

private:
    void finish();

    QMediaDevices devices_;
    QByteArray pcm_;
    QBuffer buffer_;
    std::unique_ptr<QAudioSink> sink_;
    double seconds_ = 0;  // of the sound that plays
};
