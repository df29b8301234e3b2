// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <map>
#include <tuple>

// Keeps a folder linked: once a burst of changes has settled, says which of its plain
// files (those an import reads) changed or were added, and which were removed. Files are
// told apart by size and times, so a file replaced by a rename, as image editors save,
// counts as changed.
class folderWatcher : public QObject {
    Q_OBJECT

public:
    explicit folderWatcher(QObject *parent = nullptr);

    // Watches `folder` from now on; an empty one stops watching.
    void watch(const QString &folder);
    QString folder() const { return folder_; }

    // How long the folder must be quiet before a burst is told.
    static constexpr int settle_ms = 60;

signals:
    void filesChanged(const QStringList &changed, const QStringList &removed);

private:
    using fileState = std::tuple<qint64, QDateTime, QDateTime>;
    std::map<QString, fileState> scan() const;
    void settled();

    QFileSystemWatcher watcher_;
    QTimer settle_;
    QString folder_;
    std::map<QString, fileState> seen_;
};
