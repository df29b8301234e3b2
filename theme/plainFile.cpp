// SPDX-License-Identifier: MIT
#include "theme/plainFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Opens plain files, reads them whole or in part, and turns the system's error codes into reasons.
// openPlainFile does the checking; checkPlainFile opens and closes at once, and both forms of
// readPlainFile go through readWhole, differing only in where the bytes are put. The type is
// checked on the open descriptor and not on the path, so the file that is read is the one that was
// checked, even if the path is given to another meanwhile.
std::string systemReason(int code) {
    char text[256];
    // The GNU strerror_r returns its text, which need not be in `text`.
    return strerror_r(code, text, sizeof text);
}

p3tMessage systemMessage(int code) { return {p3tReason::system, {p3tValue::system(code)}}; }

p3tResult<int> openPlainFile(const std::string &path, bool follow_links) {
    // Without O_NONBLOCK, opening a pipe that nobody writes to would wait for ever.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (follow_links ? 0 : O_NOFOLLOW);
    const int fd = open(path.c_str(), flags);
    if (fd < 0) {
        // Copied at once, because building the error makes strings, and that may change errno.
        const int code = errno;
        if (code == ENOENT)
            return p3tError{p3tErrorKind::missing, path, p3tReason::noSuchFile};
        // With O_NOFOLLOW, a path that ends in a symbolic link fails with ELOOP. When links are
        // followed the same code means too many of them, so the system's words are used.
        if (code == ELOOP && !follow_links)
            return p3tError{p3tErrorKind::notPlainFile, path, p3tReason::symbolicLink};
        return p3tError{p3tErrorKind::unreadable, path, systemMessage(code)};
    }
    // Zeroed so that a failed fstat leaves a mode that is no folder, and the error is then
    // notPlainFile.
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const bool folder = S_ISDIR(status.st_mode);
        close(fd);
        if (folder)
            return p3tError{p3tErrorKind::folder, path, p3tReason::isFolder};
        return p3tError{p3tErrorKind::notPlainFile, path, p3tReason::notPlainFile};
    }
    // Reads of a plain file never block; clearing the flag keeps later reads ordinary.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

p3tStatus checkPlainFile(const std::string &path, bool follow_links) {
    const p3tResult<int> fd = openPlainFile(path, follow_links);
    if (!fd)
        return fd.error();
    close(*fd);
    return {};
}

namespace {
// Reads the whole plain file into the room that `allocate(size)` gives for its size (null:
// no memory), which `release()` frees again on failure.
template <class Allocate, class Release>
p3tStatus readWhole(const std::string &path, std::uint64_t limit, bool follow_links, Allocate allocate,
                    Release release) {
    const p3tResult<int> opened = openPlainFile(path, follow_links);
    if (!opened)
        return opened.error();
    const int fd = *opened;
    std::optional<p3tError> error;
    struct stat status;
    if (fstat(fd, &status) != 0)
        error = p3tError{p3tErrorKind::unreadable, path, systemMessage(errno)};
    else if (std::uint64_t(status.st_size) > limit)
        error = p3tError{p3tErrorKind::tooLarge, path, p3tReason::overLimit};
    std::uint8_t *room = nullptr;
    const std::size_t size = error ? 0 : std::size_t(status.st_size);
    if (!error) {
        try {
            room = allocate(size);
        } catch (const std::bad_alloc &) {
            room = nullptr;
        }
        // A null room is no failure for an empty file, which needs no bytes.
        if (!room && size > 0)
            error = p3tError{p3tErrorKind::outOfMemory, path, systemMessage(ENOMEM)};
    }
    // The size read first is all that is taken: a file that grows meanwhile cannot
    // make the read go past `limit`.
    std::size_t done = 0;
    while (!error && done < size) {
        const ssize_t got = read(fd, room + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero bytes before `size` is reached means that the file shrank after its size was taken.
        if (got <= 0)
            error =
                p3tError{p3tErrorKind::unreadable, path, got < 0 ? systemMessage(errno) : p3tReason::cutShortWhileRead};
        done += got > 0 ? std::size_t(got) : 0;
    }
    close(fd);
    if (!error)
        return {};
    release();
    return *error;
}
}  // namespace

p3tStatus readPlainFile(const std::string &path, std::uint64_t limit, bool follow_links,
                        std::vector<std::uint8_t> &bytes) {
    // Emptied before the file is opened, so that a refused path also leaves no old bytes behind.
    bytes.clear();
    return readWhole(
        path, limit, follow_links,
        [&](std::size_t size) {
            bytes.resize(size);
            return bytes.data();
        },
        [&] { bytes.clear(); });
}

p3tStatus readPlainFile(const std::string &path, std::uint64_t limit, bool follow_links, p3tBuffer &payload) {
    p3tBuffer read;
    // The limit is lowered to 4294967295 so that the size always fits the 32 bits it is cast to
    // below.
    p3tStatus status = readWhole(
        path, std::min<std::uint64_t>(limit, UINT32_MAX), follow_links,
        [&](std::size_t size) {
            read = p3tBuffer::allocate(std::uint32_t(size));
            return read.bytes();
        },
        [&] { read.release(); });
    // A status is true on success; only then does the local buffer replace the caller's payload.
    if (status)
        payload = std::move(read);
    return status;
}

// pread leaves the descriptor's own position alone. If 100 bytes are asked for and 60 arrive, the
// next turn asks for 40 at 60 bytes further on. After a failure, `bytes` may be partly filled.
bool readFileAt(int fd, std::uint8_t *bytes, std::size_t count, std::uint64_t offset) {
    while (count > 0) {
        const ssize_t got = pread(fd, bytes, count, off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        bytes += got;
        count -= std::size_t(got);
        offset += std::uint64_t(got);
    }
    return true;
}
