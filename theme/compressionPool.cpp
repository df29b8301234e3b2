// SPDX-License-Identifier: MIT
#include "theme/compressionPool.h"

#include "theme/cores.h"
#include "theme/gim.h"

#include <algorithm>
#include <new>
#include <system_error>

p3tBuffer compressGIMCopy(const std::uint8_t *bytes, std::uint32_t count) {
    p3tBuffer copy;
    try {
        copy = p3tBuffer::allocate(compressGIMBound(count));
    } catch (const std::bad_alloc &) {
        return {};
    }
    const int stored = compressGIMBuffer(bytes, count, copy.bytes(), copy.size);
    if (stored < 0)
        return {};
    copy.size = std::uint32_t(stored);
    return copy;
}

void compressionPool::start(const p3tTheme &theme, const std::function<bool(const p3tGIM &)> &streamed) {
    finish();
    sources_.clear();
    job_of_.clear();
    for (const p3tGIM *gim : themeGIMs(theme))
        // A GIM that keeps the stream it was stored as is written with that stream.
        if (!(streamed && streamed(*gim)) &&
            job_of_.emplace(gim->bytes(), sources_.size()).second)
            sources_.push_back(gim);

    results_ = std::vector<p3tBuffer>(sources_.size());
    done_ = std::vector<char>(sources_.size(), 0);
    next_ = 0;
    const std::size_t workers = std::min<std::size_t>(p3tUsableCores(), sources_.size());
    try {
        for (std::size_t i = 0; i < workers; ++i)
            pool_.emplace_back([this] { work(); });
    } catch (const std::system_error &) {
        // Fewer threads only make the build slower; take() compresses what none took.
    }
}

std::optional<std::size_t> compressionPool::jobOf(const std::uint8_t *bytes) const {
    const auto found = job_of_.find(bytes);
    if (found == job_of_.end())
        return std::nullopt;
    return found->second;
}

p3tBuffer compressionPool::take(std::size_t i) {
    if (pool_.empty()) {
        results_[i] = compressGIMCopy(sources_[i]->bytes(), sources_[i]->size);
        return std::move(results_[i]);
    }
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [&] { return done_[i] != 0; });
    return std::move(results_[i]);
}

void compressionPool::finish() {
    next_ = sources_.size();
    for (auto &thread : pool_)
        thread.join();
    pool_.clear();
    results_.clear();
    job_of_.clear();
}

void compressionPool::work() {
    for (std::size_t i; (i = next_.fetch_add(1)) < sources_.size();) {
        p3tBuffer stream = compressGIMCopy(sources_[i]->bytes(), sources_[i]->size);
        {
            const std::lock_guard lock(mutex_);
            results_[i] = std::move(stream);
            done_[i] = 1;
        }
        ready_.notify_all();
    }
}
