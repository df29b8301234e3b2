#pragma once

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
// the rate at which audio files are made into sounds. The buttons carry the side's number
// in their "tag" property (0 to 9: effect times two, plus one for the right side) and the
// main view connects them to its commands; the panel itself edits nothing.
class soundWindow : public QDialog {
    Q_OBJECT

public:
    static constexpr int side_count = 10;

    explicit soundWindow(QWidget *parent = nullptr);
    ~soundWindow() override;

    // Shows a side's sound: its samples as a waveform, its length ("-" when there is
    // none) with `details` as the length's tooltip.
    void showSound(int tag, const std::vector<std::int16_t> &samples, const QString &length,
                   const QString &details);
    // Enables the side's Play button, or disables it with `why_not` as its tooltip.
    void showPlayable(int tag, bool playable, const QString &why_not);
    // The side whose Play button reads Stop and whose waveform marks `progress` (0 to 1);
    // -1 for none.
    void showPlaying(int tag, double progress = 0);

    // The rate in Hz for sounds made from audio files; 0 for each file's own (at most 48000).
    std::uint32_t audioRate() const;

    waveformView *waveform(int tag) const { return sides_[std::size_t(tag)].waveform; }
    // The side whose row holds the point `at` of the panel; -1 for none.
    int sideAt(QPoint at) const;

signals:
    // A file was dropped on the row of this side.
    void soundDropped(int tag, const QString &path);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    struct side {
        waveformView *waveform = nullptr;
        QLabel *length = nullptr;
        QAbstractButton *play = nullptr;
        QString play_tip;
    };

    std::unique_ptr<Ui::soundWindow> ui;
    std::vector<side> sides_;
};
