#include "editor/soundPlayer.h"

#include <QAudioDevice>
#include <QAudioSink>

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

}  // namespace

soundPlayer::soundPlayer(QObject *parent) : QObject(parent) {
    connect(&devices_, &QMediaDevices::audioOutputsChanged, this, &soundPlayer::outputsChanged);
}

soundPlayer::~soundPlayer() {
    // The sink must not call back into a half-destroyed player.
    if (sink_) {
        sink_->disconnect(this);
        sink_->stop();
    }
}

QString soundPlayer::unavailable(std::uint32_t rate, int channels) const {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return tr("No audio output device was found, so sounds cannot be played.");
    if (rate == 0 || rate > std::uint32_t(std::numeric_limits<int>::max()) ||
        !device.isFormatSupported(soundFormat(rate, channels)))
        return tr("%1 cannot play a sound of %2 Hz.").arg(device.description()).arg(rate);
    return {};
}

bool soundPlayer::play(const std::vector<std::int16_t> &samples, std::uint32_t rate, int channels) {
    stop();
    if (channels < 1 || !unavailable(rate, channels).isEmpty())
        return false;
    pcm_ = QByteArray(reinterpret_cast<const char *>(samples.data()), qsizetype(samples.size() * sizeof(std::int16_t)));
    buffer_.setData(pcm_);
    if (!buffer_.open(QIODevice::ReadOnly))
        return false;
    seconds_ = double(samples.size()) / channels / rate;
    sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), soundFormat(rate, channels));
    connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        // Idle: every byte was played. Stopped with an error: the device went away.
        if (state == QAudio::IdleState || (state == QAudio::StoppedState && sink_ && sink_->error() != QAudio::NoError))
            finish();
    });
    sink_->start(&buffer_);
    if (sink_->error() != QAudio::NoError) {
        finish();
        return false;
    }
    emit started();
    return true;
}

double soundPlayer::progress() const {
    if (!sink_)
        return -1;
    return seconds_ > 0 ? std::min(1.0, double(sink_->processedUSecs()) / 1e6 / seconds_) : 1.0;
}

void soundPlayer::stop() {
    if (sink_)
        finish();
}

void soundPlayer::finish() {
    if (!sink_)
        return;
    // The sink may be the one calling: let it go once its signal has returned.
    QAudioSink *sink = sink_.release();
    sink->disconnect(this);
    sink->stop();
    sink->deleteLater();
    buffer_.close();
    emit stopped();
}
