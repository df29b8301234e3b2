// SPDX-License-Identifier: MIT
#include "editor/soundPlayer.h"

#include <algorithm>

namespace {

// Widened before multiplying. 48000 Hz stereo gives 48000 * 2 * 2 = 192000 bytes.
constexpr qint64 bytes_per_second(std::uint32_t rate, int channels) {
    return qint64(rate) * channels * qint64(sizeof(std::int16_t));
}

}  // namespace

soundPlayer::soundPlayer(QObject *parent) : soundPlayer(machineSoundDevice(), parent) {}

soundPlayer::soundPlayer(std::unique_ptr<soundDevice> device, QObject *parent)
    : QObject(parent), device_(std::move(device)) {
    device_->watchOutputs([this] {
        // The idle output was opened before the change, so the next sound opens a new one; a sound
        // that still plays is left alone.
        idle_.reset();
        emit outputsChanged();
    });
    feeder_.setInterval(10);
    connect(&feeder_, &QTimer::timeout, this, &soundPlayer::feed);
}

soundPlayer::~soundPlayer() = default;

QString soundPlayer::unavailable(std::uint32_t rate, int channels) const {
    return device_->unavailable(rate, channels);
}

bool soundPlayer::play(const std::vector<std::int16_t> &samples, std::uint32_t rate, int channels) {
    // A sound that still plays is dropped with its output; one that was played to its end
    // left its output open, which the next sound of its format takes, already running.
    stop();
    // Checked after `stop()`, so a refused sound still ends the previous one. A channel count
    // below 1 must not reach the divisions below.
    if (channels < 1 || !unavailable(rate, channels).isEmpty())
        return false;
    std::unique_ptr<soundOutput> output;
    if (idle_ && idle_rate_ == rate && idle_channels_ == channels && !idle_->failed())
        output = std::move(idle_);
    idle_.reset();
    // Whole frames of silence, so that the channels stay in step.
    const qint64 frame = channels * qint64(sizeof(std::int16_t));
    // A reused output needs no lead-in. Otherwise it is rounded down: with 4-byte frames, 1001
    // bytes become 1000.
    const qint64 lead_in = output ? 0 : device_->leadInBytes(rate, channels) / frame * frame;
    const qint64 sound_bytes = qint64(samples.size() * sizeof(std::int16_t));
    pcm_ = QByteArray(qsizetype(lead_in + sound_bytes), '\0');
    std::copy_n(reinterpret_cast<const char *>(samples.data()), sound_bytes, pcm_.data() + lead_in);
    written_ = 0;
    lead_in_usecs_ = lead_in * 1000000 / bytes_per_second(rate, channels);
    seconds_ = double(samples.size()) / channels / rate;
    output_ = output ? std::move(output) : device_->open(rate, channels);
    if (!output_ || output_->failed()) {
        output_.reset();
        pcm_.clear();
        return false;
    }
    idle_rate_ = rate;
    idle_channels_ = channels;
    // A reused output goes on counting from its earlier sounds, so `progress()` subtracts this
    // starting value.
    played_before_ = output_->playedUSecs();
    feeder_.start();
    emit started();
    // Hands over the first bytes at once instead of waiting for the timer.
    feed();
    return true;
}

void soundPlayer::feed() {
    if (!output_)
        return;
    while (written_ < pcm_.size() && !output_->failed()) {
        // The output may take only part of the data; `written_` remembers where the next tick goes
        // on.
        const qint64 room = std::min(output_->bytesFree(), qint64(pcm_.size()) - written_);
        if (room <= 0)
            break;
        const qint64 taken = output_->write(pcm_.constData() + written_, room);
        if (taken <= 0)
            break;
        written_ += taken;
    }
    if (output_->failed()) {
        stop();
    } else if (written_ == pcm_.size() && output_->drained()) {
        // Moved before `stopped()` is emitted, so a listener sees `playing()` false and may start
        // another sound, which can reuse this output.
        idle_ = std::move(output_);
        feeder_.stop();
        pcm_.clear();
        emit stopped();
    }
}

double soundPlayer::progress() const {
    if (!output_)
        return -1;
    if (seconds_ <= 0)
        return 1.0;
    // Negative while the lead-in plays, hence the clamp to 0.
    return std::clamp(double(output_->playedUSecs() - played_before_ - lead_in_usecs_) / 1e6 / seconds_, 0.0, 1.0);
}

void soundPlayer::stop() {
    if (!output_)
        return;
    feeder_.stop();
    // Closes the output instead of keeping it idle, since it may still hold queued sound.
    output_.reset();
    pcm_.clear();
    emit stopped();
}
