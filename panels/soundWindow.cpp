#include "panels/soundWindow.h"

#include "panels/waveformView.h"

#include "ui_soundWindow.h"

#include <QAbstractButton>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

namespace {
// The object names of the sides in tag order; the side's widgets add a prefix.
const char *const side_names[soundWindow::side_count] = {
    "se_option_menu_left", "se_option_menu_right", "se_system_ok_left", "se_system_ok_right",
    "se_cancel_left",      "se_cancel_right",      "se_cursor_left",    "se_cursor_right",
    "se_decide_left",      "se_decide_right"};

// The rates offered for audio files; 0 keeps each file's own up to 48000 Hz.
const std::uint32_t offered_rates[] = {0, 48000, 44100, 32000, 24000, 22050, 16000, 11025};
}  // namespace

soundWindow::soundWindow(QWidget *parent) : QDialog(parent), ui(new Ui::soundWindow) {
    ui->setupUi(this);
    for (const char *name : side_names) {
        const QString stem = QLatin1String(name);
        side shown;
        shown.waveform = findChild<waveformView *>("waveform_" + stem);
        shown.length = findChild<QLabel *>("duration_" + stem);
        shown.play = findChild<QAbstractButton *>("play_" + stem);
        shown.play_tip = shown.play->toolTip();
        sides_.push_back(shown);
    }
    setAcceptDrops(true);
    for (std::uint32_t rate : offered_rates)
        ui->audio_rate->addItem(rate ? tr("%1 Hz").arg(rate) : tr("The file's own, at most 48000 Hz"), rate);
}

soundWindow::~soundWindow() = default;

void soundWindow::showSound(int tag, const std::vector<std::int16_t> &samples, const QString &length,
                            const QString &details) {
    const side &shown = sides_[std::size_t(tag)];
    shown.waveform->setSamples(samples);
    shown.length->setText(length);
    shown.length->setToolTip(details);
}

void soundWindow::showPlayable(int tag, bool playable, const QString &why_not) {
    const side &shown = sides_[std::size_t(tag)];
    shown.play->setEnabled(playable);
    shown.play->setToolTip(playable ? shown.play_tip : why_not);
}

void soundWindow::showPlaying(int tag, double progress) {
    for (std::size_t i = 0; i < sides_.size(); ++i) {
        const bool playing = int(i) == tag;
        sides_[i].play->setText(playing ? tr("Stop") : tr("Play"));
        sides_[i].waveform->setPosition(playing ? progress : -1);
    }
}

std::uint32_t soundWindow::audioRate() const { return ui->audio_rate->currentData().toUInt(); }

int soundWindow::sideAt(QPoint at) const {
    // A side's row is as high as its buttons, which carry its tag.
    for (const QAbstractButton *button : findChildren<QAbstractButton *>()) {
        bool tagged = false;
        const int tag = button->property("tag").toInt(&tagged);
        if (!tagged || !button->isVisible())
            continue;
        const QRect row(button->mapTo(this, QPoint(0, 0)), button->size());
        if (at.y() >= row.top() - 2 && at.y() <= row.bottom() + 2)
            return tag;
    }
    return -1;
}

namespace {
// The one local file that a drag carries, or none; its content is checked when loaded.
QString droppedFile(const QMimeData *mime) {
    if (!mime || mime->urls().size() != 1 || !mime->urls().first().isLocalFile())
        return {};
    return mime->urls().first().toLocalFile();
}
}  // namespace

// Entering anywhere is fine: the row under the pointer decides as it moves.
void soundWindow::dragEnterEvent(QDragEnterEvent *event) {
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void soundWindow::dragMoveEvent(QDragMoveEvent *event) {
    if (!droppedFile(event->mimeData()).isEmpty() && sideAt(event->position().toPoint()) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void soundWindow::dropEvent(QDropEvent *event) {
    const QString path = droppedFile(event->mimeData());
    const int tag = sideAt(event->position().toPoint());
    if (path.isEmpty() || tag < 0) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit soundDropped(tag, path);
}
