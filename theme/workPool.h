// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The one way the core runs work side by side: jobs 0, 1, 2 ... of one kind, started in that
// order by helper threads, which start as jobs wait for them, and by any thread that waits
// for the jobs. Fewer threads than asked (the system refusing one) only make it slower: a
// thread that waits runs what no helper took.
class workPool {
public:
    // `job(i)` does job i; at most `most_helpers` threads are started beside the callers.
    workPool(std::function<void(std::size_t)> job, std::size_t most_helpers);
    ~workPool() { stop(); }
    workPool(const workPool &) = delete;
    workPool &operator=(const workPool &) = delete;

    // Makes `count` more jobs ready, numbered on from those before.
    void add(std::size_t count = 1);

    // Returns once job `i`, which was added, is done; runs the jobs before it here while no
    // helper has taken them.
    void waitFor(std::size_t i);

    // Runs jobs here beside the helpers until every job added is done, then ends the helpers.
    void finish();

    // Drops the jobs that no thread has started, waits for those running and ends the
    // helpers. The dropped jobs must not be waited for.
    void stop();

private:
    // Takes the next job, if one waits, and runs it.
    bool runNext();
    // Runs jobs here while any waits that is numbered below `before`.
    void runWhileWaiting(std::size_t before = std::size_t(-1));
    void wakeSleepers();
    void help();
    std::atomic<char> &finished(std::size_t i);
    void waitUntil(const std::function<bool()> &done);
    void endHelpers();

    std::function<void(std::size_t)> job_;
    std::size_t most_helpers_;
    // Jobs are taken and marked done without the lock, so that many short ones share the
    // cores as cheaply as one counter allows; the lock is for sleeping and for adding.
    std::atomic<std::size_t> added_{0};
    std::atomic<std::size_t> next_{0};        // the next job to start
    std::atomic<std::size_t> done_count_{0};  // counted as each thread runs out of jobs
    std::atomic<std::size_t> sleepers_{0};    // threads waiting for a job to be done
    // Whether each job is done, in blocks of 1024, 2048, 4096 ... flags that never move.
    static constexpr std::size_t first_block = 1024;
    std::unique_ptr<std::atomic<char>[]> blocks_[48];
    std::mutex mutex_;
    std::condition_variable waiting_;  // jobs were added, or the helpers are to end
    std::condition_variable done_;     // a job is done
    bool ending_ = false;
    std::vector<std::thread> helpers_;
};

// Runs `job(i)` for every i below `count` on up to p3tUsableCores() threads (and at most
// `most_threads`), this one among them, each taking the next index; returns when all are
// done.
void p3tParallelFor(std::size_t count, const std::function<void(std::size_t)> &job,
                    std::size_t most_threads = std::size_t(-1));
