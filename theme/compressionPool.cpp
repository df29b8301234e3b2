// SPDX-License-Identifier: MIT
#include "theme/compressionPool.h"

#include "theme/cores.h"
#include "theme/gim.h"

#include <new>

p3tBuffer compressGIMCopy(const std::uint8_t *bytes, std::uint32_t count) {
    p3tBuffer copy;
    try {
        // Room for the worst case, as the stream's length is unknown until deflate has run; `size`
        // is cut down to the real length afterwards.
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
    // Ends an earlier run first, since its workers still use the lists cleared below.
    finish();
    sources_.clear();
    job_of_.clear();
    for (const p3tGIM *gim : themeGIMs(theme))
        // A GIM that keeps the stream it was stored as is written with that stream.
        if (!(streamed && streamed(*gim)) && job_of_.emplace(gim->bytes(), sources_.size()).second)
            sources_.push_back(gim);

    // Sized before any worker starts and not resized while they run, so each job can write its own
    // slot without a lock.
    results_ = std::vector<p3tBuffer>(sources_.size());
    // Every core compresses while this thread builds the tree and writes the file.
    pool_ = std::make_unique<workPool>(
        [this](std::size_t i) { results_[i] = compressGIMCopy(sources_[i]->bytes(), sources_[i]->size); },
        p3tUsableCores());
    pool_->add(sources_.size());
}

std::optional<std::size_t> compressionPool::jobOf(const std::uint8_t *bytes) const {
    const auto found = job_of_.find(bytes);
    if (found == job_of_.end())
        return std::nullopt;
    return found->second;
}

p3tBuffer compressionPool::take(std::size_t i) {
    // The slot may be read only after its job is done. start() must have run, as there is no pool
    // before it.
    pool_->waitFor(i);
    return std::move(results_[i]);
}

void compressionPool::finish() {
    // Workers write into results_, so they must stop before it is cleared.
    if (pool_)
        pool_->stop();
    pool_.reset();
    results_.clear();
    job_of_.clear();
}
