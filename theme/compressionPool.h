// SPDX-License-Identifier: MIT
#pragma once

#include "theme/p3t.h"
#include "theme/workPool.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

// A new buffer holding the level-9 zlib stream of `count` bytes; empty when the room for
// it cannot be allocated or deflate fails.
p3tBuffer compressGIMCopy(const std::uint8_t *bytes, std::uint32_t count);

// The GIM payloads of one build, compressed on all cores while the tree is built and the
// file is written. Jobs are taken in file order, so the writer mostly finds the next
// payload ready; each stream is what a one-core build makes, so the file is the same.
class compressionPool {
public:
    ~compressionPool() { finish(); }

    // Starts compressing every GIM of `theme` (each payload once, however often it is
    // used) but those that `streamed` tells are written with the stream they were stored
    // as; the theme must stay unchanged until finish().
    void start(const p3tTheme &theme, const std::function<bool(const p3tGIM &)> &streamed = {});

    // The job of the payload whose bytes start at `bytes`, if one was started.
    std::optional<std::size_t> jobOf(const std::uint8_t *bytes) const;

    // Waits for job `i` and hands over its stream (empty when it could not be made).
    p3tBuffer take(std::size_t i);

    // Stops the workers once the jobs in hand are done; the rest are dropped.
    void finish();

private:
    std::vector<const p3tGIM *> sources_;
    std::unordered_map<const std::uint8_t *, std::size_t> job_of_;
    std::vector<p3tBuffer> results_;
    std::unique_ptr<workPool> pool_;
};
