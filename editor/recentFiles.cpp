// SPDX-License-Identifier: MIT
#include "editor/recentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace {
const QString &key = recentFiles::settings_key;

const QString organization = QStringLiteral("p3t-studio");
const QString application = QStringLiteral("p3t-studio");

// The functions that change the list all write through here. Removing duplicates keeps the first
// of equal entries, which is the most recent one.
void store(QStringList files) {
    files.removeAll(QString());
    files.removeDuplicates();
    while (files.size() > recentFiles::limit)
        files.removeLast();
    QSettings(organization, application).setValue(key, files);
}
}  // namespace

QStringList recentFiles::list() {
    QStringList files = QSettings(organization, application).value(key).toStringList();
    // The settings can be changed outside the program, so empty entries and excess length are
    // dropped on reading too.
    files.removeAll(QString());
    while (files.size() > limit)
        files.removeLast();
    return files;
}

void recentFiles::add(const QString &path) {
    if (path.isEmpty())
        return;
    // Made absolute before the comparison, so that a relative and an absolute path to one file
    // share an entry.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = list();
    files.removeAll(absolute);
    files.prepend(absolute);
    store(files);
}

void recentFiles::remove(const QString &path) {
    QStringList files = list();
    files.removeAll(path);
    store(files);
}

int recentFiles::removeMissing() {
    const QStringList files = list();
    QStringList kept;
    for (const QString &file : files)
        if (QFileInfo(file).isFile())
            kept << file;
    store(kept);
    return int(files.size() - kept.size());
}

// Stores an empty list instead of removing the key, because the key's existence itself carries
// meaning.
void recentFiles::clear() { store({}); }
