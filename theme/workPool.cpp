// SPDX-License-Identifier: MIT
#include "theme/workPool.h"

#include "theme/cores.h"

#include <algorithm>
#include <system_error>
#include <utility>

workPool::workPool(std::function<void(std::size_t)> job, std::size_t most_helpers)
    : job_(std::move(job)), most_helpers_(most_helpers) {}

void workPool::add(std::size_t count) {
    {
        std::unique_lock lock(mutex_);
        added_ += count;
        finished_.resize(added_, 0);
        // A helper for each job that waits, up to the most asked for.
        const std::size_t waiting = added_ - next_;
        try {
            while (helpers_.size() < most_helpers_ && helpers_.size() < waiting + running_)
                helpers_.emplace_back([this] { help(); });
        } catch (const std::system_error &) {
            most_helpers_ = helpers_.size();
        }
    }
    if (count == 1)
        waiting_.notify_one();
    else
        waiting_.notify_all();
}

bool workPool::runNext(std::unique_lock<std::mutex> &lock) {
    if (next_ >= added_)
        return false;
    const std::size_t i = next_++;
    ++running_;
    lock.unlock();
    job_(i);
    lock.lock();
    --running_;
    finished_[i] = 1;
    done_.notify_all();
    return true;
}

void workPool::help() {
    std::unique_lock lock(mutex_);
    for (;;) {
        waiting_.wait(lock, [&] { return next_ < added_ || ending_; });
        if (!runNext(lock))
            return;
    }
}

void workPool::waitFor(std::size_t i) {
    std::unique_lock lock(mutex_);
    while (!finished_[i])
        if (next_ > i || !runNext(lock))
            done_.wait(lock, [&] { return finished_[i] != 0; });
}

void workPool::finish() {
    std::unique_lock lock(mutex_);
    while (runNext(lock)) {
    }
    done_.wait(lock, [&] { return running_ == 0; });
    endHelpers(lock);
}

void workPool::stop() {
    std::unique_lock lock(mutex_);
    next_ = added_;
    done_.wait(lock, [&] { return running_ == 0; });
    endHelpers(lock);
}

void workPool::endHelpers(std::unique_lock<std::mutex> &lock) {
    ending_ = true;
    std::vector<std::thread> helpers = std::move(helpers_);
    helpers_.clear();
    lock.unlock();
    waiting_.notify_all();
    for (std::thread &helper : helpers)
        helper.join();
    lock.lock();
    ending_ = false;
}

void p3tParallelFor(std::size_t count, const std::function<void(std::size_t)> &job, std::size_t most_threads) {
    const std::size_t threads = std::min({std::size_t(p3tUsableCores()), count, std::max<std::size_t>(most_threads, 1)});
    workPool pool(job, threads ? threads - 1 : 0);
    pool.add(count);
    pool.finish();
}
