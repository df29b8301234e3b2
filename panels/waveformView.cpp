// SPDX-License-Identifier: MIT
#include "panels/waveformView.h"

#include <QPainter>
#include <QPalette>

#include <algorithm>

// Reduces a sound to an outline and paints it. setSamples turns the samples into at most `columns`
// pairs of lowest and highest value, and setPosition keeps the playing place; both only store
// their state and ask for a repaint. paintEvent then draws frame, middle line, outline and mark in
// that order, with drawPeaks fitting the pairs to the widget's current width.
waveformView::waveformView(QWidget *parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void waveformView::setSamples(const std::vector<std::int16_t> &samples) {
    peaks_.clear();
    // A sound shorter than `columns` gets one stretch per sample, so no stretch is empty and both
    // results of minmax_element can be read. Without samples the loop, and its division by count,
    // never runs.
    const std::size_t count = std::min<std::size_t>(columns, samples.size());
    for (std::size_t column = 0; column < count; ++column) {
        // Multiplying before dividing spreads the remainder: 1000 samples in 320 stretches start
        // with 0 to 2, then 3 to 5, and the last one ends exactly at 1000.
        const auto first = samples.begin() + std::ptrdiff_t(column * samples.size() / count);
        const auto last = samples.begin() + std::ptrdiff_t((column + 1) * samples.size() / count);
        const auto [low, high] = std::minmax_element(first, last);
        // -32768 becomes exactly -1, while 32767 stays just below 1.
        peaks_.emplace_back(*low / 32768.0f, *high / 32768.0f);
    }
    update();
}

void waveformView::setPosition(double fraction) {
    // All negative fractions become the same -1, so clearing a mark that is already gone causes no
    // repaint.
    const double position = fraction < 0 ? -1 : std::min(fraction, 1.0);
    if (position != position_) {
        position_ = position;
        update();
    }
}

void waveformView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(area);
    const double middle = area.center().y();
    painter.drawLine(QPointF(area.left(), middle), QPointF(area.right(), middle));
    if (!peaks_.empty())
        drawPeaks(painter, area);
    // The place that plays goes over the outline.
    if (position_ >= 0) {
        const double x = area.left() + position_ * area.width();
        painter.setPen(QPen(palette().color(QPalette::Text), 1));
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
}

// Needs at least one pair, as it reads the first of each range unconditionally.
void waveformView::drawPeaks(QPainter &painter, const QRectF &area) const {
    const double middle = area.center().y();
    // One pixel less, so that the loudest peaks stay off the frame.
    const double half = area.height() / 2 - 1;
    painter.setPen(QPen(palette().color(isEnabled() ? QPalette::Highlight : QPalette::Mid), 1));
    const int width = std::max(1, int(area.width()));
    const std::size_t n = peaks_.size();
    for (std::size_t x = 0; x < std::size_t(width); ++x) {
        // Each pixel column covers at least one stretch, and all of those it spans.
        const std::size_t first = x * n / std::size_t(width);
        // With 320 pairs, a width of 160 merges two pairs per pixel; at 640 each pair is drawn
        // twice, where the range would otherwise be empty for every other pixel.
        const std::size_t last = std::max(first + 1, (x + 1) * n / std::size_t(width));
        float low = peaks_[first].first;
        float high = peaks_[first].second;
        for (std::size_t i = first + 1; i < last; ++i) {
            low = std::min(low, peaks_[i].first);
            high = std::max(high, peaks_[i].second);
        }
        // Painter rows grow downward, so the higher value is subtracted to land above the middle.
        painter.drawLine(QPointF(area.left() + double(x) + 0.5, middle - high * half),
                         QPointF(area.left() + double(x) + 0.5, middle - low * half));
    }
}
