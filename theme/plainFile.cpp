#include "theme/plainFile.h"

#include <cerrno>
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

bool readPlainFile(const std::string &path, std::uint64_t limit, bool follow_links,
                   std::vector<std::uint8_t> &bytes, std::string &error) {
    bytes.clear();
    const int fd = openPlainFile(path, follow_links, error);
    if (fd < 0)
        return false;
    struct stat status;
    bool ok = fstat(fd, &status) == 0;
    if (ok && std::uint64_t(status.st_size) > limit) {
        error = plainFileTooLarge;
        ok = false;
    }
    if (ok) {
        try {
            bytes.resize(std::size_t(status.st_size));
        } catch (const std::bad_alloc &) {
            error = systemReason(ENOMEM);
            ok = false;
        }
    }
    // The size read first is all that is taken: a file that grows meanwhile cannot
    // make the read go past `limit`.
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t got = read(fd, bytes.data() + done, bytes.size() - done);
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
        bytes.clear();
    return ok;
}
