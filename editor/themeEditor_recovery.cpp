// SPDX-License-Identifier: MIT
// The editor's recovery copies (written while there are unsaved changes, offered after a
// crash) and its watch on the document's file.

#include "editor/themeEditor.h"

#include "editor/editHistory.h"
#include "editor/recoveryStore.h"
#include "editor/session.h"
#include "editor/themeDocument.h"
#include "panels/errorWindow.h"
#include "panels/platform.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QLocale>
#include <QTimer>
#include <QUndoStack>

#include <memory>
#include <utility>

#include <QtConcurrent/QtConcurrentRun>

namespace {
// Besides the timer, every this many edit steps write a copy.
constexpr int steps_per_copy = 20;
}  // namespace

// Sets up two triggers for recovery copies, the timer and the step count in followSteps, which
// both end in writeRecoveryCopy. A timer tick writes nothing unless an edit step has set
// recovery_due_ since the last copy was started.
void themeEditor::startRecovery() {
    recovery_timer_ = new QTimer(this);
    recovery_timer_->setObjectName(QStringLiteral("recovery_timer"));
    connect(recovery_timer_, &QTimer::timeout, this, [this] {
        if (recovery_due_)
            writeRecoveryCopy();
    });
    recovery_writer_ = new QFutureWatcher<bool>(this);
    connect(recovery_writer_, &QFutureWatcher<bool>::finished, this, [this] {
        emit recoveryWritten(recovery_writer_->result());
        // A request that came while the last copy was being written is met now. The flag is
        // cleared first, because writeRecoveryCopy may set it again.
        if (recovery_again_) {
            recovery_again_ = false;
            writeRecoveryCopy();
        }
    });
    // The undo stack's index moves on undo and redo as well as on a new edit, so all of them count
    // as steps.
    connect(&history()->stack(), &QUndoStack::indexChanged, this, &themeEditor::followSteps);
    // An interval of 0 leaves the timer stopped; writeRecoveryCopy checks for it too, so counted
    // steps write nothing either.
    if (const int seconds = recoveryInterval(); seconds > 0)
        recovery_timer_->start(seconds * 1000);

    file_watcher_ = new QFileSystemWatcher(this);
    connect(file_watcher_, &QFileSystemWatcher::fileChanged, this, &themeEditor::documentFileChanged);
}

// The 20th unsaved step since the last copy asks for a new one. If writeRecoveryCopy turns it
// down, the counter stays at 20 and step 21 asks again. Undoing back to the clean state clears the
// due flag but not the counter.
void themeEditor::followSteps() {
    recovery_due_ = !document_->isClean();
    if (recovery_due_ && ++steps_since_copy_ >= steps_per_copy)
        writeRecoveryCopy();
}

bool themeEditor::recoveryWriting() const { return recovery_writer_->isRunning(); }

void themeEditor::writeRecoveryCopy() {
    // One theme is written at a time: during a save the copy waits for the next turn.
    if (recoveryInterval() == 0 || document_->isClean() || theme_read_elsewhere_)
        return;
    // Only one write runs at a time. However many requests arrive meanwhile, they become one more
    // copy, taken from the theme as it is when the running write ends.
    if (recovery_writer_->isRunning()) {
        recovery_again_ = true;
        return;
    }
    // Reset before the write starts, so that edits made while the pool is working count towards
    // the next copy.
    steps_since_copy_ = 0;
    recovery_due_ = false;
    // The copy is taken here, between two edits; making the file from it goes on the pool.
    auto copy = std::make_shared<p3tTheme>(themeCopy(theme));
    const recoveryNote note{document_->path(), documentTitle(), QDateTime::currentDateTimeUtc()};
    // The task holds the copy and the note by value, so it reads neither the live theme nor the
    // document while editing goes on.
    recovery_writer_->setFuture(QtConcurrent::run([copy, note] { return writeRecovery(*copy, note); }));
}

// The order matters: the repeat request is cancelled and the running write awaited before anything
// is removed, or a late write could put a copy back. The wait blocks the caller.
void themeEditor::dropRecoveryCopy() {
    recovery_again_ = false;
    recovery_writer_->waitForFinished();
    removeRecovery();
    if (restored_copy_) {
        removeRecovery(*restored_copy_);
        restored_copy_.reset();
    }
    recovery_due_ = false;
    steps_since_copy_ = 0;
}

// Returns true only when a theme was loaded, from the copy or from the original file.
bool themeEditor::offerRecovery() {
    const std::optional<recoveryNote> note = findRecovery();
    if (!note)
        return false;
    const QString name = note->original.isEmpty() ? note->title : QFileInfo(note->original).fileName();
    const QString when = QLocale().toString(note->saved.toLocalTime(), QLocale::ShortFormat);
    QStringList choices{tr("&Restore"), tr("&Discard")};
    if (!note->original.isEmpty())
        choices.insert(1, tr("Open &Original"));
    const int choice = platform().choose(
        view_, tr("Recover Unsaved Changes"),
        tr("P3T Theme Studio ended without saving the changes to %1. A copy of them from %2 was kept: restore "
           "it, or let the changes go.")
            .arg(name, when),
        choices, int(choices.size()));
    if (choice == 0)
        return restoreRecoveryCopy(*note);
    // Discard is tested first because its index varies: 2 when Open Original is offered, 1 when it
    // is not. An answer past the last button matches no branch, so the copy stays.
    if (choice == int(choices.size()) - 1) {
        removeRecovery(*note);
    } else if (choice == 1) {
        removeRecovery(*note);
        return loadTheme(note->original);
    }
    return false;
}

bool themeEditor::restoreRecoveryCopy(const recoveryNote &note) {
    p3tRipReport report;
    if (const int status = document_->read(note.copy, report, true); status != p3tOk) {
        error_window->setText(
            tr("The recovery copy %1 could not be read: %2. It is kept; open it with File > Open "
               "to try again, or remove it.")
                .arg(QDir::toNativeSeparators(note.copy), QString::fromStdString(p3tStatusText(status))));
        return false;
    }
    sample_copy_ = false;
    opened_folder_.clear();
    setupThemeData();
    // The copy stays until the theme is saved or let go: a second crash keeps it too.
    document_->restoredFor(note.original);
    // Remembered so that dropRecoveryCopy can remove this copy as well as the one written for the
    // current session.
    restored_copy_ = std::make_unique<recoveryNote>(note);
    showDocumentName(document_->path());
    return true;
}

// Keeps at most one file watched, and none while the document has no path. Any open question about
// a changed file counts as settled here.
void themeEditor::watchDocumentFile() {
    if (const QStringList watched = file_watcher_->files(); !watched.isEmpty())
        file_watcher_->removePaths(watched);
    emit fileChangeSettled();
    if (!document_->path().isEmpty())
        file_watcher_->addPath(document_->path());
}

void themeEditor::followDiskChange() {
    // The flag is cleared before the call, since documentFileChanged sets it again if the theme is
    // still being read elsewhere.
    if (std::exchange(disk_change_waiting_, false))
        documentFileChanged();
}

void themeEditor::documentFileChanged() {
    if (theme_read_elsewhere_) {
        disk_change_waiting_ = true;
        return;
    }
    // The streams are in memory before anyone hears of it, so that a save never reads
    // the file that came in its place.
    if (!document_->holdStreamsIfChanged())
        return;
    const QString &path = document_->path();
    const bool gone = !QFileInfo::exists(path);
    // A file replaced by another is no longer watched: the new one is.
    if (!gone && !file_watcher_->files().contains(path))
        file_watcher_->addPath(path);
    // Nothing is reloaded here; reloadFromDisk and keepMine are the two answers to this signal.
    emit fileChangedOnDisk(gone);
}

// Does nothing when the file is gone, so the theme in memory stays.
void themeEditor::reloadFromDisk() {
    const QString path = document_->path();
    if (!path.isEmpty() && QFileInfo::exists(path))
        loadTheme(path, loadAs::reload);
}

void themeEditor::keepMine() { emit fileChangeSettled(); }

// Asks only when the target is the document's own path and that file has changed; any other target
// passes at once.
bool themeEditor::mayOverwriteChangedFile(const QString &path) {
    if (path != document_->path() || !document_->fileChanged())
        return true;
    // Streams still read from the old file must be in memory before a save writes over it.
    document_->holdStreamsIfChanged();
    const QString file = QDir::toNativeSeparators(path);
    const QString text = QFileInfo::exists(path)
                             ? tr("%1 was changed by another program since it was opened. Saving writes the theme "
                                  "over those changes; Save As keeps both.")
                                   .arg(file)
                             : tr("%1 was removed or renamed by another program since it was opened. Saving writes "
                                  "the theme there again.")
                                   .arg(file);
    // Only button 0, Save Anyway, allows the save; every other answer refuses it.
    return platform().choose(view_, tr("File Changed on Disk"), text, {tr("&Save Anyway"), tr("Cancel")}, 1) == 0;
}
