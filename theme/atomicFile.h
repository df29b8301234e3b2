// SPDX-License-Identifier: MIT
#pragma once

#include "theme/result.h"

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <sys/types.h>

class atomicBatch;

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
    // A file of `batch`, whose target is in the batch's folder (a link there is replaced):
    // commit() only closes it, and the batch's commit() makes it lasting and renames it.
    atomicFile(const std::string &path, atomicBatch &batch);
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
    // untouched) on any failure. A file of a batch is flushed and closed, and waits for the
    // batch; true when every byte is in it.
    bool commit();

    // Gives up: the temporary file is removed and the target stays as it was; `reason`
    // becomes problem() unless an earlier failure set it.
    void abandon(const p3tMessage &reason);

    // Why the file could not be made or written, a reason whose words follow "cannot be
    // written: " ("Permission denied", "No space left on device", "it is a folder");
    // meaningful once something failed.
    const p3tMessage &problem() const { return error_; }

    // The file that is replaced: the path, or the end of the links it names.
    const std::string &target() const { return target_; }

private:
    void prepare(links at_link);
    void fail(int code);
    void discard();

    atomicBatch *batch_ = nullptr;
    std::string target_;
    std::string temporary_;
    std::FILE *file_ = nullptr;
    int slot_ = -1;                // where the temporary name waits for a signal's clean-up
    std::size_t batch_index_ = 0;  // a batch's file: its number in the batch's hidden folder
    bool ok_ = true;
    std::uint64_t written_ = 0;
    p3tMessage error_;
    bool explained_ = false;  // error_ holds the first failure's reason
};

// Files written side by side into one folder and made lasting together, at a cost that does
// not grow with their number: each is written to a temporary file in a hidden folder of the
// batch's own beside the targets, and commit() flushes the file system once, renames every
// file whose writing succeeded over its target, in the order they were committed, and
// flushes the folder once. Until its rename an earlier file of the name stays as it was;
// what is never renamed is removed with the hidden folder, also when SIGINT, SIGTERM,
// SIGHUP or SIGXFSZ end the process meanwhile.
class atomicBatch {
public:
    explicit atomicBatch(const std::string &folder);
    ~atomicBatch();
    atomicBatch(const atomicBatch &) = delete;
    atomicBatch &operator=(const atomicBatch &) = delete;

    // One file that failed: its target and the reason, as atomicFile::problem() words it.
    struct failure {
        std::string target;
        p3tMessage reason;
    };
    // Gives `target` the bytes of the file committed for `source` (a target of this batch)
    // as a file of its own: a reflink where the file system has them, else a copy, so that
    // a payload named many times is encoded once. Renamed with the others by commit(), in
    // this call's place in the order.
    p3tStatus copyCommitted(const std::string &source, const std::string &target);

    // Makes the committed files lasting and renames them; the files that could not be
    // renamed, in commit order (all of them when the flush failed). Once only. With
    // `last_needs_the_rest`, the file committed last is renamed only when every other one
    // was, and is left out without a failure of its own otherwise: a manifest never names
    // a file that is not there.
    std::vector<failure> commit(bool last_needs_the_rest = false);

    // Called by commit() between the flush and the first rename when set: tests stand an
    // interruption there.
    static void (*before_renames)();

private:
    friend class atomicFile;
    // A new temporary file for the batch's folder, made with `mode` (less the umask), its
    // name in `name` and its number in `index`; -1 with errno set when it cannot be made.
    int create(std::string &name, std::size_t &index, mode_t mode = 0600);
    void committed(std::size_t index, const std::string &target);

    // A file committed: its temporary file's number and its target, which lies in `targets_`.
    struct pendingFile {
        std::size_t temporary = 0;
        std::size_t target_at = 0;
        std::size_t target_size = 0;
    };

    std::string folder_;
    std::string hidden_;
    int slot_ = -1;
    int error_ = 0;  // why the hidden folder could not be made
    std::mutex mutex_;
    std::size_t created_ = 0;
    // Thousands of files wait here: their targets are kept one after the other in one text
    // (each ended by a zero byte), with the last file committed for each target found by the
    // target's hash, so that a copy looks its source up at once.
    std::vector<pendingFile> pending_;
    std::string targets_;
    std::unordered_map<std::size_t, std::size_t> latest_;  // target hash, index in pending_
};

// The flushes to the device (fsync, syncfs) that the file layer has made in this process,
// so that tests can count them.
std::uint64_t fileFlushCount();
