// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QProgressBar>

// Shows the busy state for as long as it lives. Long work blocks the event loop, so the
// indicator is painted before the work starts.
class busyState {
public:
    explicit busyState(QProgressBar *indicator) : indicator_(indicator) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (indicator_) {
            indicator_->show();
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            // Queued repaints wait for a timer that the blocked loop would not run.
            indicator_->repaint();
        }
    }
    ~busyState() {
        if (indicator_)
            indicator_->hide();
        QApplication::restoreOverrideCursor();
    }
    busyState(const busyState &) = delete;
    busyState &operator=(const busyState &) = delete;

private:
    QProgressBar *indicator_;
};
