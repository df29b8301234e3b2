// SPDX-License-Identifier: MIT
#include "panels/soundWindow.h"

#include "ui_soundWindow.h"

#include "panels/waveformView.h"

#include <QAbstractButton>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

#include <string_view>

namespace {
// The rates offered for audio files; 0 keeps each file's own up to 48000 Hz.
const std::uint32_t offered_rates[] = {0, 48000, 44100, 32000, 24000, 22050, 16000, 11025};
}  // namespace

// Finds the widgets of each side by name and stores them in sides_ at the side's number, the index
// that the show methods and sideAt rely on. The buttons only emit that number; playing, loading
// and clearing are left to whoever is connected.
soundWindow::soundWindow(QWidget *parent) : QDialog(parent), ui(new Ui::soundWindow) {
    ui->setupUi(this);
    // The rows' widgets are named after their side: the size field by the side's name, the
    // others with a prefix.
    for (int number = 0; number < side_count; ++number) {
        // Two sides per slot: number 5 is side 1 of slot 2.
        const std::string_view name = sound_slot_table[number / 2].sides[std::size_t(number % 2)];
        const QString stem = QString::fromLatin1(name.data(), qsizetype(name.size()));
        sideWidgets shown;
        // The results of these lookups are used unchecked, so the form must hold a full set of
        // widgets for each name in the slot table.
        shown.waveform = findChild<waveformView *>("waveform_" + stem);
        shown.waveform->setAccessibleName(tr("Waveform of %1").arg(stem));
        shown.length = findChild<QLabel *>("duration_" + stem);
        shown.size = findChild<QLabel *>(stem);
        shown.play = findChild<QAbstractButton *>("play_" + stem);
        // Kept so that showPlayable can put it back after showing a reason in its place.
        shown.play_tip = shown.play->toolTip();
        sides_.push_back(shown);
        connect(shown.play, &QAbstractButton::clicked, this, [this, number] { emit playRequested(number); });
        connect(findChild<QAbstractButton *>("load_" + stem), &QAbstractButton::clicked, this,
                [this, number] { emit loadRequested(number); });
        connect(findChild<QAbstractButton *>("clear_" + stem), &QAbstractButton::clicked, this,
                [this, number] { emit clearRequested(number); });
    }
    setAcceptDrops(true);
    // The rate travels as the item's data, which audioRate reads back, so the text can be
    // translated freely.
    for (std::uint32_t rate : offered_rates)
        ui->audio_rate->addItem(rate ? tr("%1 Hz").arg(rate) : tr("The file's own, at most 48000 Hz"), rate);
}

soundWindow::~soundWindow() = default;

void soundWindow::showSound(int side, const std::vector<std::int16_t> &samples, const QString &length,
                            const QString &details, const QString &size) {
    // `side` isn't checked; it must lie from 0 to side_count - 1.
    const sideWidgets &shown = sides_[std::size_t(side)];
    shown.waveform->setSamples(samples);
    shown.waveform->setAccessibleDescription(samples.empty() ? tr("no sound") : tr("%1, %2").arg(length, size));
    shown.length->setText(length);
    shown.length->setToolTip(details);
    shown.size->setText(size);
}

void soundWindow::showPlayable(int side, bool playable, const QString &why_not) {
    const sideWidgets &shown = sides_[std::size_t(side)];
    shown.play->setEnabled(playable);
    shown.play->setToolTip(playable ? shown.play_tip : why_not);
}

void soundWindow::showPlaying(int side, double progress) {
    // Goes through all rows, so starting one side resets the one before. A `side` that matches
    // none, such as -1, sets every row back to Play.
    for (std::size_t i = 0; i < sides_.size(); ++i) {
        const bool playing = int(i) == side;
        sides_[i].play->setText(playing ? tr("Stop") : tr("Play"));
        sides_[i].waveform->setPosition(playing ? progress : -1);
    }
}

// 0 stands for the file's own rate, and is also what an empty selection converts to.
std::uint32_t soundWindow::audioRate() const { return ui->audio_rate->currentData().toUInt(); }

int soundWindow::sideAt(QPoint at) const {
    // A side's row is as high as its buttons.
    for (std::size_t i = 0; i < sides_.size(); ++i) {
        const QAbstractButton *button = sides_[i].play;
        // A button also counts as invisible when a parent is hidden; its place must not catch a
        // drop meant for a row on show.
        if (!button->isVisible())
            continue;
        // Mapped into the panel's coordinates, which `at` uses.
        const QRect row(button->mapTo(this, QPoint(0, 0)), button->size());
        // Only the height counts, with 2 pixels to spare: a button 24 high at 100 has its bottom
        // at 123 and takes 98 to 125. Where two rows' margins meet, the lower number wins.
        if (at.y() >= row.top() - 2 && at.y() <= row.bottom() + 2)
            return int(i);
    }
    return -1;
}

namespace {
// The one local file that a drag carries, or none; its content is checked when loaded.
QString droppedFile(const QMimeData *mime) {
    // Several files at once are refused, since a row takes a single sound.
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
    // Decided anew at each move, so the cursor shows a refusal between the rows.
    if (!droppedFile(event->mimeData()).isEmpty() && sideAt(event->position().toPoint()) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void soundWindow::dropEvent(QDropEvent *event) {
    const QString path = droppedFile(event->mimeData());
    // Worked out again from the drop's own position; nothing is carried over from the moves.
    const int side = sideAt(event->position().toPoint());
    if (path.isEmpty() || side < 0) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit soundDropped(side, path);
}

void soundWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    // Other changes, such as font or style, arrive here too, so the event is passed on in each
    // case.
    QDialog::changeEvent(event);
}
