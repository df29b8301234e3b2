// SPDX-License-Identifier: MIT
#include "editor/themeDocument.h"

#include "editor/editHistory.h"
#include "editor/recentFiles.h"
#include "editor/session.h"
#include "media/filePath.h"

#include <QFileInfo>

#include <utility>

namespace {
std::string filePath(const QString &path) { return filePathBytes(path); }
}  // namespace

themeDocument::themeDocument(QObject *parent) : QObject(parent), history_(new editHistory(this)) {}

bool themeDocument::isClean() const { return history_->isClean(); }

void themeDocument::makeEmpty() {
    clearIterators();
    theme.clear();
    path_.clear();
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
    return p3tOk;
}

void themeDocument::adopt(p3tTheme &read, p3tStoredStreams &streams) {
    clearIterators();
    // The lists' nodes change hands with their contents: nothing is copied.
    std::swap(theme, read);
    read.clear();
    path_.clear();
    streams_in_file_ = {};
    streams_ = std::move(streams);
}

p3tStatus themeDocument::write(const QString &path) {
    // Only a stream that the opened file still holds as it was read is written again.
    const p3tStoredStreams reread = streams_in_file_.reread(theme);
    p3tStatus status = writeTheme(filePath(path), theme, streams_.empty() ? &reread : &streams_);
    if (status) {
        takePath(path);
        history_->setClean();
    }
    return status;
}

void themeDocument::startHistory() { history_->clear(); }

bool themeDocument::keepsStoredStream(const p3tGIM &gim) const {
    return streams_in_file_.of(gim) || streams_.of(gim);
}

void themeDocument::takePath(const QString &path) {
    path_ = QFileInfo(path).absoluteFilePath();
    recentFiles::add(path_);
}
