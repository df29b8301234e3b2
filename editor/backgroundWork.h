// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <type_traits>
#include <utility>

#include <QtConcurrent/QtConcurrentRun>

// Runs `work` on Qt's pool behind a window-modal progress dialog on `parent` that says
// `label` and has Cancel, which sets `*cancel` for the work to read; the window goes on
// drawing meanwhile, and its commands wait. The dialog shows after `show_after_ms`, so that
// short work ends before it would flash up. Returns what the work returned.
// How long work that is usually quick may take before its progress dialog shows.
constexpr int quick_work_ms = 200;

template <class Work>
std::invoke_result_t<Work> runCancellable(QWidget *parent, const QString &title, const QString &label,
                                          std::atomic<bool> *cancel, Work work, int show_after_ms = 0) {
    using result = std::invoke_result_t<Work>;
    QProgressDialog progress(label, QCoreApplication::translate("themeEditor", "Cancel"), 0, 0, parent);
    progress.setObjectName(QStringLiteral("work_progress"));
    progress.setWindowTitle(title);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    // The button and Escape alike; the dialog stays until the work has stopped. Work that
    // cannot stop (`cancel` null) has no button, and Escape leaves the dialog up.
    const auto stop = [cancel, &progress] {
        if (cancel) {
            *cancel = true;
            progress.setLabelText(QCoreApplication::translate("themeEditor", "Cancelling…"));
        }
        progress.show();
    };
    if (!cancel)
        progress.setCancelButton(nullptr);
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, stop);
    QObject::connect(&progress, &QDialog::rejected, &progress, stop);
    QFutureWatcher<result> watcher;
    QEventLoop wait;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &wait, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(std::move(work)));
    // Until the dialog shows, the window draws but takes no input; from then on the
    // dialog keeps the window's commands away.
    QTimer::singleShot(show_after_ms, &wait, &QEventLoop::quit);
    if (!watcher.isFinished())
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    if (!watcher.isFinished()) {
        progress.show();
        wait.exec();
    }
    return watcher.future().takeResult();
}
