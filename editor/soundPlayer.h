// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Where a player's bytes go: one opened output of 16-bit sound (mono, or interleaved
// stereo) at one rate.
class soundOutput {
public:
    virtual ~soundOutput() = default;
    // How many bytes write() takes now without blocking.
    virtual qint64 bytesFree() const = 0;
    // Queues bytes for playing; returns how many were taken, -1 on failure.
    virtual qint64 write(const char *data, qint64 size) = 0;
    // True once every byte written has been played: the output went idle after the last one.
    virtual bool drained() const = 0;
    // True once the output can play no more (the device went away or refused the sound).
    virtual bool failed() const = 0;
    // How long the output has played since it opened, in microseconds.
    virtual qint64 playedUSecs() const = 0;
};

// Opens outputs: the default audio output of the machine, or a stand-in.
class soundDevice {
public:
    virtual ~soundDevice() = default;
    // Empty when a sound of `channels` at `rate` Hz can be played now; otherwise why it cannot.
    virtual QString unavailable(std::uint32_t rate, int channels) const = 0;
    // A new output for `channels` at `rate` Hz, or null when none opens.
    virtual std::unique_ptr<soundOutput> open(std::uint32_t rate, int channels) = 0;
    // Silence written before each sound, in bytes of that output, so that whatever a freshly
    // opened device drops while it comes up is silence rather than the sound's start.
    virtual qint64 leadInBytes(std::uint32_t rate, int channels) const = 0;
    // Calls `changed` whenever the machine's audio outputs change; a stand-in never does.
    virtual void watchOutputs(std::function<void()> changed) { (void)changed; }
};

// The machine's default audio output (Qt Multimedia). Linked from p3t_audio_output, or,
// in a program that sets P3T_AUDIO_ON_FIRST_USE, made by the editor's audio module, which
// is loaded when a sound is first asked about.
std::unique_ptr<soundDevice> machineSoundDevice();

// Plays one 16-bit sound (mono, or interleaved stereo) at a time. The whole sound is fed to
// the output, and it stops
// only once the output has played it all. Where there is no output device, nothing plays and
// unavailable() says why; nothing here waits on a device.
class soundPlayer : public QObject {
    Q_OBJECT

public:
    // Plays on the default audio output.
    explicit soundPlayer(QObject *parent = nullptr);
    // Plays on `device` (a stand-in, in tests).
    soundPlayer(std::unique_ptr<soundDevice> device, QObject *parent = nullptr);
    ~soundPlayer() override;

    // Empty when a sound of `channels` at `rate` Hz can be played now; otherwise why it
    // cannot, for the Play button's tooltip.
    QString unavailable(std::uint32_t rate, int channels = 1) const;

    // Stops what was playing and starts `samples` (of `channels` interleaved) at `rate` Hz
    // from its first sample; false when it cannot start.
    bool play(const std::vector<std::int16_t> &samples, std::uint32_t rate, int channels = 1);
    void stop();
    bool playing() const { return output_ != nullptr; }
    // How far the sound that plays has come, from 0 to 1; -1 when none plays.
    double progress() const;

signals:
    // A sound started playing.
    void started();
    // A sound stopped: it was played to its end, stop() was called, or the device failed.
    void stopped();
    // The audio outputs changed, so what can be played may have changed.
    void outputsChanged();

private:
    void feed();

    std::unique_ptr<soundDevice> device_;
    std::unique_ptr<soundOutput> output_;
    // The output of the last sound played to its end, still open, and its format.
    std::unique_ptr<soundOutput> idle_;
    std::uint32_t idle_rate_ = 0;
    int idle_channels_ = 0;
    QTimer feeder_;
    QByteArray pcm_;      // lead-in silence, then the sound
    qint64 written_ = 0;  // bytes of pcm_ handed to the output
    qint64 lead_in_usecs_ = 0;
    qint64 played_before_ = 0;  // what the output had played when the sound began
    double seconds_ = 0;        // of the sound that plays
};
