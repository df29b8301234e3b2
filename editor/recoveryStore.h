// SPDX-License-Identifier: MIT
#pragma once

#include "theme/p3t.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// The recovery copy of the theme being edited: a whole P3T file in the user's state
// folder, written from time to time while there are unsaved changes, with a note of the
// file it stands for. A normal end removes it, so one found at a start was left by a crash.
struct recoveryNote {
    QString original;  // the theme's file, empty for a theme that has none
    QString title;     // what the window called the theme
    QDateTime saved;
    QString copy = {};  // where the copy lies (found beside the note, not written in it)
};

// The note's bytes, and the note read back from bytes that may be anything: none when
// they are no note.
QByteArray recoveryNoteBytes(const recoveryNote &note);
std::optional<recoveryNote> parseRecoveryNote(const QByteArray &bytes);

// Where this process keeps its copy and its note (under
// QStandardPaths::AppLocalDataLocation, named after the process, so that editors running
// side by side keep one each).
QString recoveryThemePath();
QString recoveryNotePath();
// The newest copy left behind by an editor that is no longer running (or by this one),
// when both the copy and a readable note are there.
std::optional<recoveryNote> findRecovery();
// Writes `theme` as this process's copy, then its note, each whole or not at all; false
// when either failed.
bool writeRecovery(const p3tTheme &theme, const recoveryNote &note);
// Removes this process's copy, or the one `found` names.
void removeRecovery();
void removeRecovery(const recoveryNote &found);

// Seconds between two recovery copies while there are unsaved changes (the setting
// "recovery/interval", 60 unless set); 0 writes none.
int recoveryInterval();
void setRecoveryInterval(int seconds);

// A copy of every field and payload of `theme`, for work on another thread while the
// theme itself goes on being edited; its pictures are deflated anew when it is written.
p3tTheme themeCopy(const p3tTheme &theme);
