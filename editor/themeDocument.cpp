// SPDX-License-Identifier: MIT
#include "editor/themeDocument.h"

#include "editor/editHistory.h"
#include "editor/recentFiles.h"
#include "editor/session.h"

#include <QFileInfo>

#include <zlib.h>

#include <cerrno>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace {
std::string filePath(const QString &path) { return path.toUtf8().toStdString(); }
}  // namespace

themeDocument::themeDocument(QObject *parent) : QObject(parent), history_(new editHistory(this)) {}

bool themeDocument::isClean() const { return history_->isClean(); }

void themeDocument::makeEmpty() {
    clearIterators();
    theme.clear();
    path_.clear();
    stamp_.reset();
}

int themeDocument::read(const QString &path, p3tRipReport &report, bool as_copy) {
    // Read into a theme of its own: a file that cannot be read leaves the one being
    // edited as it was, unsaved changes included.
    // The editor holds every image already: the streams they were stored as stay in the
    // file, for a save to write again while the file still holds them.
    p3tTheme read;
    if (const int status = p3tRip(filePath(path), read, report, p3tStreams::inFile); status != p3tOk)
        return status;
    clearIterators();
    // The lists' nodes change hands with their contents: nothing is copied.
    std::swap(theme, read);
    if (as_copy)
        path_.clear();
    else
        takePath(path);
    stamp_ = path_.isEmpty() ? std::nullopt : stampOf(path_);
    return p3tOk;
}

void themeDocument::adopt(p3tTheme &read) {
    clearIterators();
    // The lists' nodes change hands with their contents: nothing is copied.
    std::swap(theme, read);
    read.clear();
    path_.clear();
    stamp_.reset();
}

int themeDocument::write(const QString &path, std::string &reason) {
    const int status = build(path, reason);
    if (status == 0)
        saved(path);
    return status;
}

int themeDocument::build(const QString &path, std::string &reason) { return p3tBuild(filePath(path), theme, reason); }

void themeDocument::saved(const QString &path) {
    takePath(path);
    stamp_ = stampOf(path_);
    history_->setClean();
}

void themeDocument::startHistory() { history_->clear(); }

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
    // file rewritten in place fails the CRC, and its pictures are deflated anew at a save.
    for (const p3tGIM *held : themeGIMs(theme)) {
        const p3tStreamPlace *place = held->storedStreamPlace();
        if (!place)
            continue;
        p3tGIM &gim = const_cast<p3tGIM &>(*held);
        p3tBuffer stream = p3tBuffer::allocate(place->count);
        std::uint32_t done = 0;
        while (done < place->count) {
            const ssize_t got = ::pread(place->file->fd, stream.bytes() + done, place->count - done,
                                        off_t(place->offset + done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += std::uint32_t(got);
        }
        const bool same = done == place->count &&
                          std::uint32_t(crc32(crc32(0, nullptr, 0), std::as_const(stream).bytes(), done)) == place->crc;
        if (same)
            gim.keepStoredStream(std::move(stream.data), place->count);
        else
            gim.keepStoredStreamInFile({});
    }
    return true;
}

void themeDocument::takePath(const QString &path) {
    path_ = QFileInfo(path).absoluteFilePath();
    recentFiles::add(path_);
}
