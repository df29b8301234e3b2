#include "theme/plainFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::string systemReason(int code) {
    char text[256];
    // The GNU strerror_r returns its text, which need not be in `text`.
    return strerror_r(code, text, sizeof text);
}

int openPlainFile(const std::string &path, bool follow_links, std::string &error) {
    // Without O_NONBLOCK, opening a pipe that nobody writes to would wait for ever.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (follow_links ? 0 : O_NOFOLLOW);
    const int fd = open(path.c_str(), flags);
    if (fd < 0) {
        const int code = errno;
        error = code == ENOENT ? "no such file"
                : code == ELOOP && !follow_links ? "it is a symbolic link"
                                                 : systemReason(code);
        return -1;
    }
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const bool folder = S_ISDIR(status.st_mode);
        close(fd);
        error = folder ? "it is a folder" : "it is not a plain file";
        return -1;
    }
    // Reads of a plain file never block; clearing the flag keeps later reads ordinary.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::string plainFileProblem(const std::string &path, bool follow_links) {
    std::string error;
    const int fd = openPlainFile(path, follow_links, error);
    if (fd >= 0)
        close(fd);
    return error;
}

namespace {
// Reads the whole plain file into the room that `allocate(size)` gives for its size (null:
// no memory), which `release()` frees again on failure.
template <class Allocate, class Release>
bool readWhole(const std::string &path, std::uint64_t limit, bool follow_links, std::string &error,
               Allocate allocate, Release release) {
    const int fd = openPlainFile(path, follow_links, error);
    if (fd < 0)
        return false;
    struct stat status;
    bool ok = fstat(fd, &status) == 0;
    if (!ok)
        error = systemReason(errno);
    if (ok && std::uint64_t(status.st_size) > limit) {
        error = plainFileTooLarge;
        ok = false;
    }
    std::uint8_t *room = nullptr;
    const std::size_t size = ok ? std::size_t(status.st_size) : 0;
    if (ok) {
        try {
            room = allocate(size);
        } catch (const std::bad_alloc &) {
            room = nullptr;
        }
        if (!room && size > 0) {
            error = systemReason(ENOMEM);
            ok = false;
        }
    }
    // The size read first is all that is taken: a file that grows meanwhile cannot
    // make the read go past `limit`.
    std::size_t done = 0;
    while (ok && done < size) {
        const ssize_t got = read(fd, room + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            error = got < 0 ? systemReason(errno) : "it was cut short while it was read";
            ok = false;
        }
        done += got > 0 ? std::size_t(got) : 0;
    }
    close(fd);
    if (!ok)
        release();
    return ok;
}
}  // namespace

bool readPlainFile(const std::string &path, std::uint64_t limit, bool follow_links,
                   std::vector<std::uint8_t> &bytes, std::string &error) {
    bytes.clear();
    return readWhole(
        path, limit, follow_links, error,
        [&](std::size_t size) {
            bytes.resize(size);
            return bytes.data();
        },
        [&] { bytes.clear(); });
}

bool readPlainFile(const std::string &path, std::uint64_t limit, bool follow_links,
                   p3tBuffer &payload, std::string &error) {
    p3tBuffer read;
    const bool ok = readWhole(
        path, std::min<std::uint64_t>(limit, UINT32_MAX), follow_links, error,
        [&](std::size_t size) {
            read = p3tBuffer::allocate(std::uint32_t(size));
            return read.bytes();
        },
        [&] { read.release(); });
    if (ok)
        payload = std::move(read);
    return ok;
}
