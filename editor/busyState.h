// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QProgressBar>

#include <functional>

// Shows `indicator` while the editor is busy, hides it after. Long work blocks the event
// loop, so the indicator is painted before the work starts.
inline void showBusy(QProgressBar *indicator, bool busy) {
    if (!busy) {
        indicator->hide();
        return;
    }
    indicator->show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Queued repaints wait for a timer that the blocked loop would not run.
    indicator->repaint();
}

// The busy state for as long as it lives: the wait cursor, and `show` told of its start
// and end.
class busyState {
public:
    explicit busyState(std::function<void(bool)> show) : show_(std::move(show)) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        show_(true);
    }
    ~busyState() {
        show_(false);
        QApplication::restoreOverrideCursor();
    }
    busyState(const busyState &) = delete;
    busyState &operator=(const busyState &) = delete;

private:
    std::function<void(bool)> show_;
};
