// SPDX-License-Identifier: MIT
#include "theme/payloadArena.h"

#include <sys/mman.h>
#include <unistd.h>

void p3tBytesRelease::operator()(std::uint8_t *bytes) const {
    if (arena)
        arena->drop(bytes, count);
    else
        delete[] bytes;
}

std::shared_ptr<p3tArena> p3tArena::make(std::size_t bytes) {
    if (bytes == 0)
        return nullptr;
    void *base = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (base == MAP_FAILED)
        return nullptr;
#ifdef MADV_HUGEPAGE
    // Only a hint: without huge pages the arena still works, with more faults. An arena
    // smaller than a huge page would only hold more memory with one.
    constexpr std::size_t huge_page = 2u * 1024u * 1024u;
    if (bytes >= huge_page)
        madvise(base, bytes, MADV_HUGEPAGE);
#endif
    return std::shared_ptr<p3tArena>(new p3tArena(static_cast<std::uint8_t *>(base), bytes));
}

p3tArena::~p3tArena() { munmap(base_, size_); }

p3tBytes p3tArena::slice(std::size_t offset, std::uint32_t count) {
    return p3tBytes(base_ + offset, p3tBytesRelease{shared_from_this(), count});
}

void p3tArena::drop(const std::uint8_t *bytes, std::size_t count) {
    static const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(bytes) + page - 1) & ~(page - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(bytes) + count) & ~(page - 1);
    if (end > first)
        madvise(reinterpret_cast<void *>(first), end - first, MADV_DONTNEED);
}
