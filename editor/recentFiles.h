// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The files opened or saved last, most recent first, at most ten, kept in the settings
// under "recentFiles" so that they outlive the program.
namespace recentFiles {
constexpr int limit = 10;
// The settings key of the list; a key that exists, even for an emptied list, means the
// program has run before.
inline const QString settings_key = QStringLiteral("recentFiles");

QStringList list();
// Puts `path` (made absolute) first, removing it from further down.
void add(const QString &path);
void remove(const QString &path);
// Removes the files that no longer exist; returns how many went.
int removeMissing();
void clear();
}  // namespace recentFiles
