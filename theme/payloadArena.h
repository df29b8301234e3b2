// SPDX-License-Identifier: MIT
#pragma once

#include "theme/p3t.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// The payloads of one open in one mapping of fresh memory: one request to the system
// instead of one for each payload, on huge pages where the system offers them, so that
// a new process pays a few page faults for a theme rather than thousands. Each payload
// is a slice that shares the arena; the pages wholly inside a slice go back to the
// system when the slice is released, and the mapping with the last slice.
class p3tArena : public std::enable_shared_from_this<p3tArena> {
public:
    // An arena of `bytes` bytes, or null when the system has no room for it.
    static std::shared_ptr<p3tArena> make(std::size_t bytes);
    ~p3tArena();
    p3tArena(const p3tArena &) = delete;
    p3tArena &operator=(const p3tArena &) = delete;

    std::uint8_t *base() const { return base_; }
    std::size_t size() const { return size_; }
    // The `count` bytes at `offset` as bytes that a p3tBuffer can own.
    p3tBytes slice(std::size_t offset, std::uint32_t count);
    // Gives the whole pages inside the `count` bytes at `bytes` back to the system.
    void drop(const std::uint8_t *bytes, std::size_t count);

private:
    p3tArena(std::uint8_t *base, std::size_t size) : base_(base), size_(size) {}
    std::uint8_t *base_;
    std::size_t size_;
};
