// SPDX-License-Identifier: MIT
// The sound commands of the editor: five effects of one left and one right VAG sound
// each. A tag names one of the ten sides: tag / 2 is the effect, an odd tag the right side.

#include "editor/themeEditor.h"

#include "editor/backgroundWork.h"
#include "editor/busyState.h"
#include "editor/session.h"
#include "editor/soundPlayer.h"
#include "editor/themeEdit.h"
#include "media/advice.h"
#include "media/reasons.h"
#include "panels/errorWindow.h"
#include "panels/platform.h"
#include "panels/soundWindow.h"
#include "sound/audio.h"
#include "sound/vag.h"

#include <QFileInfo>
#include <QLocale>
#include <QTimer>

#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

namespace {
constexpr int side_count = soundWindow::side_count;

// Lengths in the user's decimals, without grouping, so that the columns keep their width.
QString twoDecimals(double value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 2);
}

bool validTag(int tag) { return tag >= 0 && tag < side_count; }

// The effect's id and cursor; the slots are in the same order as the effects' tags.
const iteratorSlot<p3tSoundEffectPosition> &effectOf(int tag) { return sound_effect_slots[std::size_t(tag / 2)]; }

p3tVAG &sideOf(p3tSoundEffectElement &effect, int tag) { return tag % 2 ? effect.right : effect.left; }

// What a side's bytes play as; `playable` is false for bytes that are no VAG file.
struct sideSound {
    vagSound sound;
    bool playable = false;
};

sideSound decodeSide(const p3tVAG *vag) {
    sideSound side;
    if (vag && !vag->empty())
        side.playable = decodeVAG(vag->bytes(), vag->size, side.sound);
    return side;
}

// The sound at a side's cursor; none when the effect or the side is missing.
const p3tVAG *soundAt(int tag) {
    const p3tSoundEffectPosition &cursor = global_iterators.*effectOf(tag).member;
    return cursor ? &sideOf(**cursor, tag) : nullptr;
}
}  // namespace

void themeEditor::createSoundWindow() {
    sound_window = new soundWindow(view_);
    sound_window->setObjectName(QStringLiteral("sound_window"));
    sound_player = new soundPlayer(this);
    connect(sound_window, &soundWindow::loadRequested, this, &themeEditor::loadSoundEffect);
    connect(sound_window, &soundWindow::clearRequested, this, &themeEditor::clearSoundEffect);
    connect(sound_window, &soundWindow::playRequested, this, &themeEditor::playSoundEffect);
    // While a sound plays, its waveform marks how far it has come.
    auto *progress = new QTimer(this);
    progress->setInterval(40);
    connect(progress, &QTimer::timeout, this,
            [this] { sound_window->showPlaying(playing_sound, sound_player->progress()); });
    connect(sound_player, &soundPlayer::stopped, this, [this, progress] {
        progress->stop();
        playing_sound = -1;
        sound_window->showPlaying(-1);
    });
    connect(sound_player, &soundPlayer::started, progress, qOverload<>(&QTimer::start));
    connect(sound_player, &soundPlayer::outputsChanged, this, &themeEditor::updateSoundEffectDetails);
    // A file dropped on a side's row loads as Load would load it.
    connect(sound_window, &soundWindow::soundDropped, this, &themeEditor::loadSoundEffectFile);
}

void themeEditor::updateSoundEffectDetails() {
    for (int tag = 0; tag < side_count; ++tag) {
        const p3tVAG *vag = soundAt(tag);
        // In the units of every other size the window shows.
        const QString size = QLocale().formattedDataSize(vag ? vag->size : 0);

        const sideSound side = decodeSide(vag);
        if (!vag || vag->empty()) {
            sound_window->showSound(tag, {}, QStringLiteral("-"), QString(), size);
            sound_window->showPlayable(tag, false, tr("There is no sound to play"));
            continue;
        }
        if (!side.playable) {
            sound_window->showSound(
                tag, {}, QStringLiteral("?"),
                tr("These bytes are no VAG sound: %1").arg(windowReason(side.sound.problems.front().reason)), size);
            sound_window->showPlayable(tag, false, tr("These bytes are no VAG sound and cannot be played"));
            continue;
        }
        const vagSound &sound = side.sound;
        QString details = tr("%1 Hz, %n frames", nullptr, int(sound.frames)).arg(sound.header.sample_rate);
        for (const vagProblem &problem : sound.problems)
            details += QLatin1Char('\n') + windowReason(vagProblemReason(problem));
        const QString length = tr("%1 s").arg(twoDecimals(sound.duration())) +
                               (sound.problems.empty() ? QString() : QStringLiteral(" (!)"));
        sound_window->showSound(tag, sound.samples, length, details, size);
        const QString why_not = sound_player->unavailable(sound.header.sample_rate);
        sound_window->showPlayable(tag, why_not.isEmpty(), why_not);
    }
    sound_window->showPlaying(playing_sound);
}

void themeEditor::editSound() {
    updateSoundEffectDetails();
    // Loads and clears change the theme at once; together they are one step.
    editStep edit(*this, tr("Change Sounds"));
    platform().runModal(sound_window);
    sound_player->stop();
}

void themeEditor::loadSoundEffect(int tag) {
    if (!validTag(tag))
        return;
    const QString path = platform().openFile(view_, sound_type, tr("Choose Sound"));
    if (!path.isEmpty())
        loadSoundEffectFile(tag, path);
}

void themeEditor::loadSoundEffectFile(int tag, const QString &path) {
    if (!validTag(tag))
        return;
    const std::string file = QFile::encodeName(path).toStdString();
    // A VAG file is stored as it is; an audio file gives one sound per channel, made on
    // the pool: a long one takes a while, and Cancel lets it go with nothing changed.
    std::atomic<bool> cancel{false};
    p3tResult<std::vector<p3tVAG>> loaded = [&] {
        const busyState busy = this->busy();
        return runCancellable(
            sound_window, tr("Load Sound"), tr("Making a sound of %1…").arg(QFileInfo(path).fileName()), &cancel,
            [&file, rate = sound_window->audioRate()] { return soundFilePayloads(file, rate, true); }, quick_work_ms);
    }();
    if (cancel)
        return;
    if (!loaded) {
        const QString advice = windowAdvice(windowTask::sound, loaded.error());
        switch (loaded.error().kind) {
        case p3tErrorKind::unusable:
            error_window->setText(tr("Could not make a sound of %1: %2")
                                      .arg(QFileInfo(path).fileName(), windowReason(loaded.error().reason)),
                                  advice);
            break;
        case p3tErrorKind::tooLarge:
        case p3tErrorKind::outOfMemory:
            error_window->setText(tr("Not enough memory to load VAG into theme"), advice);
            break;
        default:
            error_window->setText(tr("Could not read the sound file %1").arg(QFileInfo(path).fileName()), advice);
            break;
        }
        return;
    }
    std::vector<p3tVAG> &sounds = *loaded;

    const auto &effect = effectOf(tag);
    editStep edit(*this, tr("Load Sound"));
    p3tSoundEffectPosition &cursor = global_iterators.*effect.member;
    if (!cursor)
        cursor = edit->append(theme.setable.sound_effects,
                              p3tSoundEffectElement{std::string(effect.id), p3tVAG(), p3tVAG()});
    // What plays is a copy; stopping it keeps the Play buttons true to the new sounds.
    if (playing_sound >= 0 && playing_sound / 2 == tag / 2)
        sound_player->stop();
    if (sounds.size() == 2) {
        edit->assign((*cursor)->left, std::move(sounds[0]));
        edit->assign((*cursor)->right, std::move(sounds[1]));
    } else {
        edit->assign(sideOf(**cursor, tag), std::move(sounds[0]));
    }
    updateSoundEffectDetails();
}

void themeEditor::clearSoundEffect(int tag) {
    if (!validTag(tag))
        return;
    if (playing_sound == tag)
        sound_player->stop();
    if (const p3tSoundEffectPosition &cursor = global_iterators.*effectOf(tag).member) {
        editStep edit(*this, tr("Clear Sound"));
        edit->assign(sideOf(**cursor, tag), p3tVAG());
    }
    updateSoundEffectDetails();
}

void themeEditor::playSoundEffect(int tag) {
    if (!validTag(tag))
        return;
    if (playing_sound == tag) {
        sound_player->stop();
        return;
    }
    const p3tVAG *vag = soundAt(tag);
    const sideSound side = decodeSide(vag);
    sound_player->stop();
    if (side.playable && sound_player->play(side.sound.samples, side.sound.header.sample_rate)) {
        playing_sound = tag;
        sound_window->showPlaying(tag);
    }
}
