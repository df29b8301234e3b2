#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// A whole file written to a temporary file beside its target, which replaces the target
// only once every byte is written and flushed: until commit() succeeds, an earlier file at
// the path stays as it was. A file that is never committed is removed, also when the
// process is ended by SIGINT, SIGTERM, SIGHUP or SIGXFSZ (a file-size limit) meanwhile.
//
// The target keeps its mode and, where the process may give it, its owner. A target that
// exists but is no plain file (a folder, a pipe, a device) is refused.
class atomicFile {
public:
    // What a symbolic link at the path stands for. A saved document follows it, so that
    // the file it points to gets the new content; a file of an export folder replaces
    // it, so that nothing is written outside the folder.
    enum links { followLinks, replaceLinks };

    explicit atomicFile(const std::string &path, links at_link = followLinks);
    ~atomicFile();
    atomicFile(const atomicFile &) = delete;
    atomicFile &operator=(const atomicFile &) = delete;

    // False when the temporary file could not be made; nothing can be written then, and
    // problem() says why.
    bool open() const { return file_ != nullptr; }

    // Writes go on after a failed one without effect; commit() then reports it.
    void write(const void *bytes, std::size_t count);
    void writeWord(std::uint32_t word);  // big-endian
    // Zero bytes up to `position`.
    void padTo(std::uint64_t position);
    std::uint64_t written() const { return written_; }
    // Goes on writing at `position`; bytes skipped over are filled in later.
    void seek(std::uint64_t position);

    // Flushes, closes and renames over the target, then syncs its folder; false (target
    // untouched) on any failure.
    bool commit();

    // Gives up: the temporary file is removed and the target stays as it was; `reason`
    // becomes problem() unless an earlier failure set it.
    void abandon(const std::string &reason);

    // Why the file could not be made or written, as words that follow "cannot be
    // written: " ("Permission denied", "No space left on device", "it is a folder");
    // empty while nothing failed.
    const std::string &problem() const { return error_; }

    // The file that is replaced: the path, or the end of the links it names.
    const std::string &target() const { return target_; }

private:
    void fail(int code);
    void discard();

    std::string target_;
    std::string temporary_;
    std::FILE *file_ = nullptr;
    int slot_ = -1;  // where the temporary name waits for a signal's clean-up
    bool ok_ = true;
    std::uint64_t written_ = 0;
    std::string error_;
};
