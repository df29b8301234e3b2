// SPDX-License-Identifier: MIT
#include "theme/atomicFile.h"

#include "theme/bytes.h"
#include "theme/plainFile.h"

#include <linux/fs.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Temporary names that a signal must not leave behind. A slot is claimed (busy), filled,
// then published (ready); the handler only reads published names, with unlink() alone.
constexpr int cleanupSlots = 64;
constexpr int slotFree = 0, slotBusy = 1, slotReady = 2;
std::atomic<int> slot_state[cleanupSlots];
char slot_name[cleanupSlots][PATH_MAX];
// For a batch's hidden folder, the files made in it so far (named 0, 1, ...); -1 for a
// plain temporary file.
std::atomic<long> slot_files[cleanupSlots];
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads these");
static_assert(std::atomic<long>::is_always_lock_free, "the signal handler reads these");

std::atomic<std::uint64_t> flushes{0};

int flushFile(int fd) {
    flushes.fetch_add(1);
    return fsync(fd);
}

// "<folder>/<index>" into `out`, with nothing that a signal handler may not call.
void indexedName(const char *folder, unsigned long index, char (&out)[PATH_MAX + 24]) {
    std::size_t length = 0;
    while (folder[length] && length < PATH_MAX)
        out[length] = folder[length], ++length;
    out[length++] = '/';
    char digits[24];
    std::size_t count = 0;
    do
        digits[count++] = char('0' + index % 10);
    while ((index /= 10) != 0);
    while (count)
        out[length++] = digits[--count];
    out[length] = 0;
}

constexpr int cleanedSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGXFSZ};

extern "C" void removeTemporaries(int signal_number) {
    for (int i = 0; i < cleanupSlots; ++i) {
        if (slot_state[i].load() != slotReady)
            continue;
        const long files = slot_files[i].load();
        if (files < 0) {
            unlink(slot_name[i]);
            continue;
        }
        char name[PATH_MAX + 24];
        for (long index = 0; index < files; ++index) {
            indexedName(slot_name[i], (unsigned long)index, name);
            unlink(name);
        }
        rmdir(slot_name[i]);
    }
    // SA_RESETHAND gave the signal back its default action: raised again, it ends the
    // process as it would have without this handler.
    raise(signal_number);
}

// Installs the handler for the signals that still have their default action; a handler
// that the program set itself, or this one set before, is left alone.
void installCleanup() {
    for (int number : cleanedSignals) {
        struct sigaction current {};
        if (sigaction(number, nullptr, &current) != 0 || current.sa_handler != SIG_DFL)
            continue;
        struct sigaction action {};
        action.sa_handler = removeTemporaries;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        sigaction(number, &action, nullptr);
    }
}

// -1 when every slot is taken or the name is too long; the file is then only removed on
// the ordinary paths.
int registerTemporary(const std::string &name, long files = -1) {
    if (name.size() >= PATH_MAX)
        return -1;
    installCleanup();
    for (int i = 0; i < cleanupSlots; ++i) {
        int expected = slotFree;
        if (slot_state[i].compare_exchange_strong(expected, slotBusy)) {
            std::memcpy(slot_name[i], name.c_str(), name.size() + 1);
            slot_files[i].store(files);
            slot_state[i].store(slotReady);
            return i;
        }
    }
    return -1;
}

void unregisterTemporary(int slot) {
    if (slot >= 0)
        slot_state[slot].store(slotFree);
}

std::string folderOf(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file that a chain of symbolic links at `path` ends at, which need not exist yet.
// Empty, with errno set, for a chain that loops or cannot be read.
std::string resolveLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status;
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length < 0 || std::size_t(length) >= target.size()) {
            errno = length < 0 ? errno : ENAMETOOLONG;
            return {};
        }
        target.resize(std::size_t(length));
        path = target.front() == '/' ? target : folderOf(path) + "/" + target;
    }
    errno = ELOOP;
    return {};
}

// The process's file mode mask, read where no other thread's create can see it changed:
// from the kernel's status of the process, else set and set back.
mode_t readUmask() {
    if (std::FILE *status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status))
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found)
            return mode_t(mask);
    }
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// Read once: the program never changes its mask, and an export asks for every file.
mode_t processUmask() {
    static const mode_t mask = readUmask();
    return mask;
}

}  // namespace

atomicFile::atomicFile(const std::string &path, links at_link) : target_(path) { prepare(at_link); }

atomicFile::atomicFile(const std::string &path, atomicBatch &batch) : batch_(&batch), target_(path) {
    prepare(replaceLinks);
}

void atomicFile::prepare(links at_link) {
    if (at_link == followLinks) {
        std::string resolved = resolveLinks(target_);
        if (resolved.empty()) {
            fail(errno);
            return;
        }
        target_ = std::move(resolved);
    }
    struct stat existing;
    const bool exists = lstat(target_.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode)) {
        error_ = S_ISDIR(existing.st_mode) ? p3tReason::isFolder : p3tReason::notPlainFile;
        explained_ = true;
        ok_ = false;
        return;
    }
    // A short name in the same folder: the rename stays on one file system, and a target
    // whose name is as long as a name may be still has room beside it.
    // The mode that the file had, or that a plain create would give.
    const mode_t mask = processUmask();
    const bool had_mode = exists && S_ISREG(existing.st_mode);
    const mode_t mode = had_mode ? existing.st_mode & 07777 : 0666 & ~mask;
    int fd;
    if (batch_) {
        fd = batch_->create(temporary_, batch_index_, mode);
    } else {
        temporary_ = folderOf(target_) + "/.p3t-XXXXXX";
        fd = mkostemp(temporary_.data(), O_CLOEXEC);
    }
    if (fd < 0) {
        temporary_.clear();
        fail(errno);
        return;
    }
    if (!batch_)
        slot_ = registerTemporary(temporary_);
    // The file gets the owner that the target had where the process may; a batch's file is
    // made with its mode already, which only bits that the umask takes away still need.
    // Each change of a new file's inode costs a batch of thousands a journal entry each.
    if (had_mode && (existing.st_uid != geteuid() || existing.st_gid != getegid()) &&
        fchown(fd, existing.st_uid, existing.st_gid) != 0 && fchown(fd, uid_t(-1), existing.st_gid) != 0) {
        // Not permitted: the file becomes the saving user's, as a new file would.
    }
    if (!batch_ || (mode & mask) != 0)
        fchmod(fd, mode);
    file_ = fdopen(fd, "wb");
    if (!file_) {
        fail(errno);
        close(fd);
        discard();
    }
}

atomicFile::~atomicFile() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
        discard();
    }
}

void atomicFile::fail(int code) {
    if (ok_ || !explained_)
        error_ = systemMessage(code);
    explained_ = true;
    ok_ = false;
}

void atomicFile::discard() {
    if (!temporary_.empty())
        unlink(temporary_.c_str());
    unregisterTemporary(slot_);
    slot_ = -1;
}

void atomicFile::write(const void *bytes, std::size_t count) {
    if (ok_ && count && std::fwrite(bytes, 1, count, file_) != count)
        fail(errno);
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
        fail(errno);
    written_ = position;
}

void atomicFile::abandon(const p3tMessage &reason) {
    if (!explained_)
        error_ = reason;
    explained_ = true;
    ok_ = false;
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
        discard();
    }
}

bool atomicFile::commit() {
    if (!file_)
        return false;
    if (ok_ && std::fflush(file_) != 0)
        fail(errno);
    if (ok_ && !batch_ && flushFile(fileno(file_)) != 0)
        fail(errno);
    if (std::fclose(file_) != 0)
        fail(errno);
    file_ = nullptr;
    if (batch_) {
        if (!ok_) {
            discard();
            return false;
        }
        batch_->committed(batch_index_, target_);
        return true;
    }
    if (ok_ && std::rename(temporary_.c_str(), target_.c_str()) != 0)
        fail(errno);
    if (!ok_) {
        discard();
        return false;
    }
    unregisterTemporary(slot_);
    slot_ = -1;
    // The rename is only lasting once the folder that holds the name is on disk too.
    const int folder = ::open(folderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        flushFile(folder);
        close(folder);
    }
    return true;
}

void (*atomicBatch::before_renames)() = nullptr;

atomicBatch::atomicBatch(const std::string &folder) : folder_(folder), hidden_(folder + "/.p3t-XXXXXX") {
    if (!mkdtemp(hidden_.data())) {
        error_ = errno;
        hidden_.clear();
        return;
    }
    slot_ = registerTemporary(hidden_, 0);
}

atomicBatch::~atomicBatch() {
    if (hidden_.empty())
        return;
    // Whatever is still here was never renamed: a file that failed, or a batch never
    // committed.
    char name[PATH_MAX + 24];
    for (std::size_t index = 0; index < created_; ++index) {
        indexedName(hidden_.c_str(), index, name);
        unlink(name);
    }
    rmdir(hidden_.c_str());
    unregisterTemporary(slot_);
}

int atomicBatch::create(std::string &name, std::size_t &index, mode_t mode) {
    if (hidden_.empty()) {
        errno = error_;
        return -1;
    }
    {
        const std::lock_guard lock(mutex_);
        // Counted before the file exists, so that a signal in between finds it.
        index = created_++;
        if (slot_ >= 0)
            slot_files[slot_].store(long(created_));
    }
    name = hidden_ + "/" + std::to_string(index);
    return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
}

void atomicBatch::committed(std::size_t index, const std::string &target) {
    const std::lock_guard lock(mutex_);
    latest_.insert_or_assign(std::hash<std::string>()(target), pending_.size());
    pending_.push_back({index, targets_.size(), target.size()});
    targets_ += target;
    targets_ += '\0';
}

p3tStatus atomicBatch::copyCommitted(const std::string &source, const std::string &target) {
    char from[PATH_MAX + 24];
    bool found = false;
    {
        const std::lock_guard lock(mutex_);
        const auto same = [&](const pendingFile &file) {
            return targets_.compare(file.target_at, file.target_size, source) == 0;
        };
        const auto latest = latest_.find(std::hash<std::string>()(source));
        const pendingFile *file =
            latest != latest_.end() && same(pending_[latest->second]) ? &pending_[latest->second] : nullptr;
        // Another target of the same hash came later: the files are looked through.
        for (std::size_t i = pending_.size(); !file && latest != latest_.end() && i-- > 0;)
            if (same(pending_[i]))
                file = &pending_[i];
        if (file) {
            indexedName(hidden_.c_str(), file->temporary, from);
            found = true;
        }
    }
    if (!found)
        return p3tError{p3tErrorKind::unwritable, target, systemMessage(ENOENT)};
    std::string name;
    std::size_t index;
    const int out = create(name, index);
    if (out < 0)
        return p3tError{p3tErrorKind::unwritable, target, systemMessage(errno)};
    // Each name is a file of its own, so that a picture edited in place under one name
    // leaves the others alone; a reflink shares the blocks until then, else the bytes are
    // copied.
    const int in = ::open(from, O_RDONLY | O_CLOEXEC);
    int code = in < 0 ? errno : 0;
    struct stat source_status {};
    if (!code && fstat(in, &source_status) == 0)
        fchmod(out, source_status.st_mode & 07777);
    const bool cloned = !code && ::ioctl(out, FICLONE, in) == 0;
    char chunk[1 << 16];
    while (!code && !cloned) {
        const ssize_t got = ::read(in, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            code = got < 0 ? errno : 0;
            break;
        }
        for (ssize_t done = 0; !code && done < got;) {
            const ssize_t put = ::write(out, chunk + done, std::size_t(got - done));
            if (put < 0 && errno != EINTR)
                code = errno;
            else if (put > 0)
                done += put;
        }
    }
    if (in >= 0)
        close(in);
    if (close(out) != 0 && !code)
        code = errno;
    if (code)
        return p3tError{p3tErrorKind::unwritable, target, systemMessage(code)};
    committed(index, target);
    return {};
}

std::vector<atomicBatch::failure> atomicBatch::commit(bool last_needs_the_rest) {
    std::vector<pendingFile> pending;
    std::string targets;
    {
        const std::lock_guard lock(mutex_);
        pending.swap(pending_);
        targets.swap(targets_);
        latest_ = {};
    }
    const auto targetOf = [&targets](const pendingFile &file) {
        return targets.substr(file.target_at, file.target_size);
    };
    std::vector<failure> failures;
    if (pending.empty())
        return failures;
    // One flush of the file system makes every file's bytes lasting before any name
    // changes, so no target ever names a file that is not whole on the device.
    const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int code = folder < 0 ? errno : 0;
    if (code == 0) {
        flushes.fetch_add(1);
        if (syncfs(folder) != 0)
            code = errno;
    }
    if (code != 0) {
        for (const pendingFile &file : pending)
            failures.push_back({targetOf(file), systemMessage(code)});
        if (folder >= 0)
            close(folder);
        return failures;
    }
    if (before_renames)
        before_renames();
    bool renamed = false;
    char temporary[PATH_MAX + 24];
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (last_needs_the_rest && i + 1 == pending.size() && !failures.empty())
            continue;
        indexedName(hidden_.c_str(), pending[i].temporary, temporary);
        if (std::rename(temporary, targets.c_str() + pending[i].target_at) == 0)
            renamed = true;
        else
            failures.push_back({targetOf(pending[i]), systemMessage(errno)});
    }
    // The renames are only lasting once the folder that holds the names is on disk too.
    if (renamed)
        flushFile(folder);
    close(folder);
    return failures;
}

std::uint64_t fileFlushCount() { return flushes.load(); }
