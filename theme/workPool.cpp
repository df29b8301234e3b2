// SPDX-License-Identifier: MIT
#include "theme/workPool.h"

#include "theme/cores.h"

#include <algorithm>
#include <bit>
#include <system_error>
#include <utility>

// Runs numbered jobs on helper threads and on whichever threads wait for them. Adding raises the
// limit up to which jobs may be taken; each thread takes the next number by an atomic step, runs
// the job, sets its flag and later adds its run to the done count. Waiting for one job looks at
// its flag, while finishing and stopping look at the count.
workPool::workPool(std::function<void(std::size_t)> job, std::size_t most_helpers)
    : job_(std::move(job)), most_helpers_(most_helpers) {}

// Block b starts at job 1024 * (2^b - 1): job 1023 is the last of block 0, job 1024 is flag 0 of
// block 1, and job 3072 is flag 0 of block 2.
std::atomic<char> &workPool::finished(std::size_t i) {
    const std::size_t block = std::size_t(std::bit_width(i / first_block + 1)) - 1;
    return blocks_[block][i - first_block * ((std::size_t(1) << block) - 1)];
}

void workPool::add(std::size_t count) {
    if (count == 0)
        return;
    {
        const std::lock_guard lock(mutex_);
        const std::size_t added = added_.load() + count;
        for (std::size_t block = 0; first_block * ((std::size_t(1) << block) - 1) < added; ++block)
            if (!blocks_[block])
                blocks_[block] = std::make_unique<std::atomic<char>[]>(first_block << block);
        // Published only after the flag blocks exist, since a running helper may take a new job at
        // once.
        added_.store(added);
        // A helper for each job not yet done, up to the most asked for.
        try {
            while (helpers_.size() < most_helpers_ && helpers_.size() < added - done_count_.load())
                helpers_.emplace_back([this] { help(); });
        } catch (const std::system_error &) {
            // Later calls do not try again to start the refused thread.
            most_helpers_ = helpers_.size();
        }
    }
    if (count == 1)
        waiting_.notify_one();
    else
        waiting_.notify_all();
}

bool workPool::runNext() {
    std::size_t i = next_.load();
    do {
        if (i >= added_.load())
            return false;
    } while (!next_.compare_exchange_weak(i, i + 1));
    job_(i);
    finished(i).store(1);
    wakeSleepers();
    return true;
}

void workPool::wakeSleepers() {
    // A thread that sleeps until a job is done has said so first, so none is missed.
    if (sleepers_.load() > 0) {
        // Taking the lock keeps the notice from falling between a waiter's test and its sleep.
        const std::lock_guard lock(mutex_);
        done_.notify_all();
    }
}

void workPool::runWhileWaiting(std::size_t before) {
    std::size_t ran = 0;
    while (next_.load() < before && runNext())
        ++ran;
    // Counted once a run of jobs ends rather than for each, so that short jobs share less.
    if (ran) {
        done_count_.fetch_add(ran);
        wakeSleepers();
    }
}

void workPool::help() {
    for (;;) {
        runWhileWaiting();
        std::unique_lock lock(mutex_);
        waiting_.wait(lock, [&] { return next_.load() < added_.load() || ending_; });
        if (ending_)
            return;
    }
}

void workPool::waitUntil(const std::function<bool()> &done) {
    if (done())
        return;
    // Announced before the test under the lock, so a job finishing meanwhile either is seen by the
    // test or sees the sleeper.
    sleepers_.fetch_add(1);
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, done);
    }
    sleepers_.fetch_sub(1);
}

void workPool::waitFor(std::size_t i) {
    runWhileWaiting(i + 1);
    waitUntil([&] { return finished(i).load() != 0; });
}

void workPool::finish() {
    runWhileWaiting();
    waitUntil([&] { return done_count_.load() == added_.load(); });
    endHelpers();
}

void workPool::stop() {
    // No job starts from here on; those taken already are waited for.
    const std::size_t taken = std::min(next_.exchange(std::size_t(-1) / 2), added_.load());
    // With 10 jobs added and 4 taken, this waits for a count of 4; both counters then move to 10,
    // so the dropped jobs count as done.
    waitUntil([&] { return done_count_.load() == taken; });
    endHelpers();
    next_.store(added_.load());
    done_count_.store(added_.load());
}

void workPool::endHelpers() {
    std::vector<std::thread> helpers;
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
        helpers = std::move(helpers_);
        helpers_.clear();
    }
    waiting_.notify_all();
    // Joined without the lock, which helpers need in order to wake and see `ending_`.
    for (std::thread &helper : helpers)
        helper.join();
    const std::lock_guard lock(mutex_);
    ending_ = false;
}

void p3tParallelFor(std::size_t count, const std::function<void(std::size_t)> &job, std::size_t most_threads) {
    const std::size_t threads =
        std::min({std::size_t(p3tUsableCores()), count, std::max<std::size_t>(most_threads, 1)});
    // The caller is one of the threads: 3 threads mean 2 helpers, and a count of 0 means none.
    workPool pool(job, threads ? threads - 1 : 0);
    pool.add(count);
    pool.finish();
}
