// SPDX-License-Identifier: MIT
#include "editor/folderWatcher.h"

#include "media/folderImport.h"

#include <QDir>
#include <QFileInfo>

// Turns the bursts of notifications from a file system watch into one report per burst. watch()
// records the folder's files as the baseline, and a notification about the folder or a file
// restarts a single-shot timer. When the timer runs out, settled() scans again, compares the
// result with the baseline, replaces it and emits the difference.
folderWatcher::folderWatcher(QObject *parent) : QObject(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(settle_ms);
    connect(&settle_, &QTimer::timeout, this, &folderWatcher::settled);
    // Starting a running timer begins its wait anew: notifications at 0, 40 and 80 ms lead to one
    // scan, at 140 ms.
    const auto restart = [this] { settle_.start(); };
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, restart);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, restart);
}

void folderWatcher::watch(const QString &folder) {
    // Qt warns when it is given an empty list to remove.
    if (!watcher_.files().isEmpty())
        watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty())
        watcher_.removePaths(watcher_.directories());
    // A burst still pending belongs to the former folder.
    settle_.stop();
    folder_ = folder;
    seen_.clear();
    if (folder_.isEmpty())
        return;
    seen_ = scan();
    watcher_.addPath(folder_);
    for (const auto &[name, state] : seen_)
        watcher_.addPath(QDir(folder_).filePath(name));
}

std::map<QString, folderWatcher::fileState> folderWatcher::scan() const {
    std::map<QString, fileState> files;
    for (const QString &name : folderFileNames(folder_)) {
        const QFileInfo info(QDir(folder_).filePath(name));
        files[name] = {info.size(), info.lastModified(), info.metadataChangeTime()};
    }
    return files;
}

void folderWatcher::settled() {
    std::map<QString, fileState> now = scan();
    QStringList changed, removed;
    for (const auto &[name, state] : now) {
        const auto before = seen_.find(name);
        if (before == seen_.end() || before->second != state)
            changed << name;
    }
    for (const auto &[name, state] : seen_)
        if (!now.count(name))
            removed << name;
    // The baseline is replaced before the signal goes out, so a slot that calls watch() keeps the
    // one it sets.
    seen_ = std::move(now);
    // A file replaced by a rename is a new file to the system's watch.
    for (const QString &name : changed)
        watcher_.addPath(QDir(folder_).filePath(name));
    if (!changed.isEmpty() || !removed.isEmpty())
        emit filesChanged(changed, removed);
}
