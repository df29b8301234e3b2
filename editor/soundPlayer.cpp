#include "editor/soundPlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QIODevice>

#include <algorithm>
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
            return soundPlayer::tr("No audio output device was found, so sounds cannot be played.");
        if (rate == 0 || rate > std::uint32_t(std::numeric_limits<int>::max()) ||
            !device.isFormatSupported(soundFormat(rate, channels)))
            return soundPlayer::tr("%1 cannot play a sound of %2 Hz.").arg(device.description()).arg(rate);
        return {};
    }
    std::unique_ptr<soundOutput> open(std::uint32_t rate, int channels) override {
        return std::make_unique<audioSinkOutput>(QMediaDevices::defaultAudioOutput(), rate, channels);
    }
    qint64 leadInBytes(std::uint32_t rate, int channels) const override {
        // Longer than the 30 to 50 ms a device takes to come up.
        return bytes_per_second(rate, channels) * 80 / 1000;
    }
};

}  // namespace

soundPlayer::soundPlayer(QObject *parent) : soundPlayer(std::make_unique<defaultAudioOutput>(), parent) {}

soundPlayer::soundPlayer(std::unique_ptr<soundDevice> device, QObject *parent)
    : QObject(parent), device_(std::move(device)) {
    connect(&devices_, &QMediaDevices::audioOutputsChanged, this, [this] {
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
    if (channels < 1 || !unavailable(rate, channels).isEmpty())
        return false;
    std::unique_ptr<soundOutput> output;
    if (idle_ && idle_rate_ == rate && idle_channels_ == channels && !idle_->failed())
        output = std::move(idle_);
    idle_.reset();
    // Whole frames of silence, so that the channels stay in step.
    const qint64 frame = channels * qint64(sizeof(std::int16_t));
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
    played_before_ = output_->playedUSecs();
    feeder_.start();
    emit started();
    feed();
    return true;
}

void soundPlayer::feed() {
    if (!output_)
        return;
    while (written_ < pcm_.size() && !output_->failed()) {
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
    return std::clamp(double(output_->playedUSecs() - played_before_ - lead_in_usecs_) / 1e6 / seconds_, 0.0, 1.0);
}

void soundPlayer::stop() {
    if (!output_)
        return;
    feeder_.stop();
    output_.reset();
    pcm_.clear();
    emit stopped();
}
