// SPDX-License-Identifier: MIT
#pragma once

#include "theme/slots.h"

#include <QDialog>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace Ui {
class soundWindow;
}

class QAbstractButton;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QLabel;
class waveformView;

// The sound panel: for each of the five effects a row for its left and one for its right
// sound, each with a waveform, its length and size, and Play, Load and Clear buttons, and
// the rate at which audio files are made into sounds. A side is numbered as in the slot
// table (effect times two, plus one for the right side); the panel shows what it is given
// and asks for what the user wants, but edits nothing itself.
class soundWindow : public QDialog {
    Q_OBJECT

public:
    static constexpr int side_count = int(sound_side_count);

    explicit soundWindow(QWidget *parent = nullptr);
    ~soundWindow() override;

    // Shows a side's sound: its samples as a waveform, its length ("-" when there is
    // none) with `details` as the length's tooltip, and its size.
    void showSound(int side, const std::vector<std::int16_t> &samples, const QString &length, const QString &details,
                   const QString &size);
    // Enables the side's Play button, or disables it with `why_not` as its tooltip.
    void showPlayable(int side, bool playable, const QString &why_not);
    // The side whose Play button reads Stop and whose waveform marks `progress` (0 to 1);
    // -1 for none.
    void showPlaying(int side, double progress = 0);

    // The rate in Hz for sounds made from audio files; 0 for each file's own (at most 48000).
    std::uint32_t audioRate() const;

    waveformView *waveform(int side) const { return sides_[std::size_t(side)].waveform; }
    // The side whose row holds the point `at` of the panel; -1 for none.
    int sideAt(QPoint at) const;

signals:
    // The user asked to load a file into the side, to empty it, or to play it (or stop it
    // while it plays).
    void loadRequested(int side);
    void clearRequested(int side);
    void playRequested(int side);
    // A file was dropped on the row of this side.
    void soundDropped(int side, const QString &path);

protected:
    // The language changed: the panel speaks the new one.
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The widgets that show one side.
    struct sideWidgets {
        waveformView *waveform = nullptr;
        QLabel *length = nullptr;
        QLabel *size = nullptr;
        QAbstractButton *play = nullptr;
        QString play_tip;
    };

    std::unique_ptr<Ui::soundWindow> ui;
    std::vector<sideWidgets> sides_;
};
