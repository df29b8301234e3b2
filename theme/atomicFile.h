#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// A whole file written to a temporary file beside its target, which replaces the target
// only once every byte is written and flushed: until commit() succeeds, an earlier file at
// the path stays as it was. A file that is never committed is removed.
class atomicFile {
public:
    explicit atomicFile(const std::string &path);
    ~atomicFile();
    atomicFile(const atomicFile &) = delete;
    atomicFile &operator=(const atomicFile &) = delete;

    // False when the temporary file could not be made; nothing can be written then.
    bool open() const { return file_ != nullptr; }

    // Writes go on after a failed one without effect; commit() then reports it.
    void write(const void *bytes, std::size_t count);
    void writeWord(std::uint32_t word);  // big-endian
    // Zero bytes up to `position`.
    void padTo(std::uint64_t position);
    std::uint64_t written() const { return written_; }
    // Goes on writing at `position`; bytes skipped over are filled in later.
    void seek(std::uint64_t position);

    // Flushes, closes and renames over the target; false (target untouched) on any failure.
    bool commit();

    // The system's words for the first failure ("No space left on device"); empty if none.
    std::string problem() const;

private:
    std::string path_;
    std::string temporary_;
    std::FILE *file_ = nullptr;
    bool ok_ = true;
    int error_ = 0;

    void failed();
    std::uint64_t written_ = 0;
};
