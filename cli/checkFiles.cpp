// SPDX-License-Identifier: MIT
#include "cli/checkFiles.h"

#include "cli/layoutCheck.h"
#include "cli/terminalText.h"
#include "cli/themeInfo.h"
#include "theme/cores.h"
#include "theme/reasons.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>

#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string departures(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " departure" : " departures");
}

checkOutcome unreadable(const std::string &path, const std::string &reason, const checkOptions &options) {
    checkOutcome outcome;
    outcome.status = 2;
    if (options.summary)
        outcome.out = terminalText(path) + ": unreadable: " + terminalText(reason) + "\n";
    else
        outcome.err = "p3t: " + terminalText(path) + ": " + terminalText(reason) + "\n";
    return outcome;
}

// A worker tells the parent which file it takes before it starts, so that a check that
// dies is known by its file. Frames: 'S' index, or 'D' index status out-length out
// err-length err, numbers as 8 bytes in the machine's order (both ends are one program).
bool writeAll(int fd, const void *data, std::size_t size) {
    const char *bytes = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= std::size_t(written);
    }
    return true;
}

void appendNumber(std::string &frame, std::uint64_t value) { frame.append(reinterpret_cast<const char *>(&value), 8); }

[[noreturn]] void runWorker(int fd, std::atomic<std::size_t> &next, const std::vector<std::string> &paths,
                            const checkOptions &options) {
    // The files are what runs side by side: each worker's own work takes one thread.
    p3tLimitUsableCores(1);
    for (;;) {
        const std::size_t index = next.fetch_add(1);
        if (index >= paths.size())
            break;
        std::string started(1, 'S');
        appendNumber(started, index);
        if (!writeAll(fd, started.data(), started.size()))
            break;
        const checkOutcome outcome = checkOneFile(paths[index], options);
        std::string frame(1, 'D');
        appendNumber(frame, index);
        appendNumber(frame, std::uint64_t(outcome.status));
        appendNumber(frame, outcome.out.size());
        frame += outcome.out;
        appendNumber(frame, outcome.err.size());
        frame += outcome.err;
        if (!writeAll(fd, frame.data(), frame.size()))
            break;
    }
    // The parent's buffers and the libraries' exit handlers are not the worker's to run.
    ::_exit(0);
}

struct worker {
    pid_t pid = -1;
    int fd = -1;
    std::string pending;                 // bytes read but not yet a whole frame
    std::optional<std::size_t> current;  // the file it has taken and not finished
};

std::uint64_t numberAt(const std::string &bytes, std::size_t at) {
    std::uint64_t value;
    std::memcpy(&value, bytes.data() + at, 8);
    return value;
}

// Takes the whole frames off the front of `w.pending`.
template <class Done>
void takeFrames(worker &w, Done done) {
    for (;;) {
        const std::string &b = w.pending;
        if (b.size() < 9)
            return;
        std::size_t used;
        if (b[0] == 'S') {
            w.current = numberAt(b, 1);
            used = 9;
        } else {
            // 'D', index, status, out's length, out, err's length, err.
            if (b.size() < 25)
                return;
            const std::uint64_t out_size = numberAt(b, 17);
            if (b.size() < 25 + out_size + 8)
                return;
            const std::uint64_t err_size = numberAt(b, 25 + out_size);
            if (b.size() < 33 + out_size + err_size)
                return;
            checkOutcome outcome;
            outcome.status = int(numberAt(b, 9));
            outcome.out = b.substr(25, out_size);
            outcome.err = b.substr(33 + out_size, err_size);
            done(std::size_t(numberAt(b, 1)), std::move(outcome));
            w.current.reset();
            used = 33 + out_size + err_size;
        }
        w.pending.erase(0, used);
    }
}

std::string deathOf(int wait_status) {
    if (WIFSIGNALED(wait_status))
        return "the check stopped on signal " + std::to_string(WTERMSIG(wait_status)) + " (" +
               strsignal(WTERMSIG(wait_status)) + ")";
    return "the check stopped before it was done";
}

}  // namespace

checkOutcome checkOneFile(const std::string &path, const checkOptions &options) {
    if (const p3tStatus plain = themeFileProblem(path); !plain)
        return unreadable(path, reasonText(plain.error().reason), options);
    std::vector<layoutFinding> findings;
    const int status = checkLayout(path, findings);
    if (status)
        return unreadable(path, readStatusText(status), options);

    checkOutcome outcome;
    outcome.status = findings.empty() ? 0 : 1;
    if (options.quiet)
        return outcome;
    if (options.summary) {
        outcome.out = terminalText(path) + ": " + (findings.empty() ? std::string("ok") : departures(findings.size())) + "\n";
        return outcome;
    }
    const std::string prefix = options.name_files ? terminalText(path) + ": " : std::string();
    std::vector<std::string> lines;
    for (const layoutFinding &finding : findings) {
        char offset[32];
        std::snprintf(offset, sizeof offset, "0x%08llx", (unsigned long long)finding.offset);
        lines.push_back(offset + (": " + terminalText(finding.message)));
    }
    for (const std::string &line : cappedLines(lines))
        outcome.out += prefix + line + "\n";
    return outcome;
}

int checkFiles(const std::vector<std::string> &paths, const checkOptions &options, unsigned workers,
               const std::function<void(const checkOutcome &)> &deliver) {
    int worst = 0;
    std::map<std::size_t, checkOutcome> waiting;
    std::size_t next_to_deliver = 0;
    auto done = [&](std::size_t index, checkOutcome outcome) {
        worst = std::max(worst, outcome.status);
        waiting.emplace(index, std::move(outcome));
        for (auto it = waiting.begin(); it != waiting.end() && it->first == next_to_deliver;
             it = waiting.erase(it), ++next_to_deliver)
            deliver(it->second);
    };

    if (workers > paths.size())
        workers = unsigned(paths.size());
    void *shared = workers > 1 ? ::mmap(nullptr, sizeof(std::atomic<std::size_t>), PROT_READ | PROT_WRITE,
                                        MAP_SHARED | MAP_ANONYMOUS, -1, 0)
                               : MAP_FAILED;
    if (shared == MAP_FAILED) {
        for (std::size_t i = 0; i < paths.size(); ++i)
            done(i, checkOneFile(paths[i], options));
        return worst;
    }
    auto *next = new (shared) std::atomic<std::size_t>(0);

    // What this process has buffered must not be written again by a worker.
    std::fflush(stdout);
    std::fflush(stderr);
    std::vector<worker> live;
    auto start = [&]() -> bool {
        int ends[2];
        if (::pipe(ends) != 0)
            return false;
        const pid_t pid = ::fork();
        if (pid < 0) {
            ::close(ends[0]);
            ::close(ends[1]);
            return false;
        }
        if (pid == 0) {
            ::close(ends[0]);
            for (const worker &w : live)
                ::close(w.fd);
            runWorker(ends[1], *next, paths, options);
        }
        ::close(ends[1]);
        live.push_back({pid, ends[0], {}, {}});
        return true;
    };
    for (unsigned i = 0; i < workers; ++i)
        if (!start())
            break;

    while (!live.empty()) {
        std::vector<pollfd> fds;
        for (const worker &w : live)
            fds.push_back({w.fd, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (std::size_t k = live.size(); k-- > 0;) {
            if (!fds[k].revents)
                continue;
            worker &w = live[k];
            char chunk[65536];
            const ssize_t got = ::read(w.fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR)
                continue;
            if (got > 0) {
                w.pending.append(chunk, std::size_t(got));
                takeFrames(w, done);
                continue;
            }
            // The worker is gone: by its own end, or in the middle of a file.
            ::close(w.fd);
            int wait_status = 0;
            while (::waitpid(w.pid, &wait_status, 0) < 0 && errno == EINTR) {
            }
            if (w.current)
                done(*w.current, unreadable(paths[*w.current], deathOf(wait_status), options));
            live.erase(live.begin() + std::ptrdiff_t(k));
            if (next->load() < paths.size())
                start();
        }
    }
    // Files no worker could take (no process could be started): checked here.
    for (std::size_t i = next->exchange(paths.size()); i < paths.size(); ++i)
        done(i, checkOneFile(paths[i], options));
    ::munmap(shared, sizeof(std::atomic<std::size_t>));
    return worst;
}
