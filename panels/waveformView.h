// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QPainter;

#include <cstdint>
#include <utility>
#include <vector>

// A small picture of a sound: for each stretch of samples its lowest and highest value,
// drawn as a vertical line about the middle. An empty sound is a flat line.
class waveformView : public QWidget {
    Q_OBJECT

public:
    explicit waveformView(QWidget *parent = nullptr);

    // Shows `samples` (mono, 16-bit); only their outline is kept.
    void setSamples(const std::vector<std::int16_t> &samples);
    // Marks the place that is playing, as a fraction of the whole from 0 to 1; a negative
    // fraction removes the mark.
    void setPosition(double fraction);
    double position() const { return position_; }
    // The outline: lowest and highest sample of each of up to `columns` stretches, in -1..1.
    const std::vector<std::pair<float, float>> &peaks() const { return peaks_; }

    QSize sizeHint() const override { return {160, 32}; }
    QSize minimumSizeHint() const override { return {60, 20}; }

    static constexpr int columns = 320;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawPeaks(QPainter &painter, const QRectF &area) const;

    std::vector<std::pair<float, float>> peaks_;
    double position_ = -1;
};
