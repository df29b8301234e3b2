#include "theme/atomicFile.h"

#include "theme/bytes.h"
#include "theme/plainFile.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

atomicFile::atomicFile(const std::string &path) : path_(path), temporary_(path + ".XXXXXX") {
    const int fd = mkstemp(temporary_.data());
    if (fd < 0) {
        failed();
        return;
    }
    // mkstemp makes the file private; give it the mode that a plain create would.
    struct stat existing;
    mode_t mode;
    if (stat(path.c_str(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    fchmod(fd, mode);
    file_ = fdopen(fd, "wb");
    if (!file_) {
        failed();
        close(fd);
        unlink(temporary_.c_str());
    }
}

atomicFile::~atomicFile() {
    if (file_) {
        std::fclose(file_);
        unlink(temporary_.c_str());
    }
}

void atomicFile::write(const void *bytes, std::size_t count) {
    if (ok_ && count && std::fwrite(bytes, 1, count, file_) != count)
        failed();
    written_ += count;
}

void atomicFile::writeWord(std::uint32_t word) {
    std::uint8_t raw[4];
    writeBE32(raw, word);
    write(raw, 4);
}

void atomicFile::padTo(std::uint64_t position) {
    static const std::uint8_t zeros[16] = {};
    while (written_ < position)
        write(zeros, std::min<std::uint64_t>(16, position - written_));
}

void atomicFile::seek(std::uint64_t position) {
    if (ok_ && fseeko(file_, off_t(position), SEEK_SET) != 0)
        failed();
    written_ = position;
}

bool atomicFile::commit() {
    if (!file_)
        return false;
    if (ok_ && (std::fflush(file_) != 0 || fsync(fileno(file_)) != 0))
        failed();
    if (std::fclose(file_) != 0 && ok_)
        failed();
    file_ = nullptr;
    if (ok_ && std::rename(temporary_.c_str(), path_.c_str()) == 0)
        return true;
    if (ok_)
        failed();
    unlink(temporary_.c_str());
    return false;
}

void atomicFile::failed() {
    if (ok_)
        error_ = errno;
    ok_ = false;
}

std::string atomicFile::problem() const { return error_ ? systemReason(error_) : std::string(); }
