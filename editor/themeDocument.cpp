// SPDX-License-Identifier: MIT
#include "editor/themeDocument.h"

#include "editor/editHistory.h"
#include "editor/recentFiles.h"
#include "editor/session.h"
#include "media/filePath.h"

#include <QFileInfo>

#include <utility>

#include <sys/stat.h>

namespace {
std::string filePath(const QString &path) { return filePathBytes(path); }
}  // namespace

themeDocument::themeDocument(QObject *parent) : QObject(parent), history_(new editHistory(this)) {}

bool themeDocument::isClean() const { return history_->isClean(); }

void themeDocument::makeEmpty() {
    clearIterators();
    theme.clear();
    path_.clear();
    stamp_.reset();
    streams_in_file_ = {};
    streams_.clear();
}

int themeDocument::read(const QString &path, p3tRipReport &report, bool as_copy) {
    // Read into a theme of its own: a file that cannot be read leaves the one being
    // edited as it was, unsaved changes included.
    // The editor holds every image already: the streams they were stored as stay in the
    // file, for a save to write again while the file still holds them.
    p3tTheme read;
    p3tStreamsInFile places;
    if (const int status = p3tRip(filePath(path), read, {.report = &report, .streams_in_file = &places});
        status != p3tOk)
        return status;
    clearIterators();
    // The lists' nodes change hands with their contents: nothing is copied.
    std::swap(theme, read);
    streams_in_file_ = std::move(places);
    streams_.clear();
    if (as_copy)
        path_.clear();
    else
        takePath(path);
    stamp_ = path_.isEmpty() ? std::nullopt : stampOf(path_);
    return p3tOk;
}

void themeDocument::adopt(p3tTheme &read, p3tStoredStreams &streams) {
    clearIterators();
    // The lists' nodes change hands with their contents: nothing is copied.
    std::swap(theme, read);
    read.clear();
    path_.clear();
    stamp_.reset();
    streams_in_file_ = {};
    streams_ = std::move(streams);
}

p3tStatus themeDocument::write(const QString &path) {
    p3tStatus status = build(path);
    if (status)
        saved(path);
    return status;
}

p3tStatus themeDocument::build(const QString &path, const std::atomic<bool> *cancel) const {
    // Only a stream that the opened file still holds as it was read is written again.
    const p3tStoredStreams reread = streams_in_file_.reread(theme);
    return writeTheme(filePath(path), theme, streams_.empty() ? &reread : &streams_, cancel);
}

void themeDocument::saved(const QString &path) {
    takePath(path);
    stamp_ = stampOf(path_);
    history_->setClean();
}

void themeDocument::startHistory() { history_->clear(); }

bool themeDocument::keepsStoredStream(const p3tGIM &gim) const { return streams_in_file_.of(gim) || streams_.of(gim); }

void themeDocument::restoredFor(const QString &original) {
    path_ = original.isEmpty() ? QString() : QFileInfo(original).absoluteFilePath();
    stamp_ = path_.isEmpty() ? std::nullopt : stampOf(path_);
    history_->clear();
    history_->setModified();
}

std::optional<themeDocument::fileStamp> themeDocument::stampOf(const QString &path) {
    struct stat status {};
    if (::stat(filePath(path).c_str(), &status) != 0)
        return std::nullopt;
    return fileStamp{std::uint64_t(status.st_dev), std::uint64_t(status.st_ino), std::uint64_t(status.st_size),
                     std::int64_t(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

bool themeDocument::fileChanged() const { return !path_.isEmpty() && stampOf(path_) != stamp_; }

bool themeDocument::holdStreamsIfChanged() {
    if (!fileChanged())
        return false;
    // The descriptor still reads what was opened when the file was replaced or removed; a
    // stream rewritten in place no longer matches, and its picture is deflated anew.
    if (!streams_in_file_.empty())
        streams_ = streams_in_file_.reread(theme);
    streams_in_file_ = {};
    return true;
}

void themeDocument::takePath(const QString &path) {
    path_ = QFileInfo(path).absoluteFilePath();
    recentFiles::add(path_);
}
