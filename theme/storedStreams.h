// SPDX-License-Identifier: MIT
#pragma once

#include "theme/p3t.h"
#include "theme/sha256.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class p3tArena;

// The zlib streams that a theme's GIMs were stored as, kept beside the theme, so that a
// save writes an unchanged picture's stream as it was rather than deflating it anew. A
// stream stands for the bytes that its GIM held when it was kept, and goes with them from
// handle to handle: a handle that holds other bytes since is deflated anew. A picture is
// changed by giving its handle new bytes, never in place. Bytes from a reader's arena
// (theme/payloadArena.h) keep it mapped while the table lives, so that no other picture
// can come to lie where they lay; other bytes are known by their CRC-32 as well. A handle
// whose bytes were let go once their stream was made (a build that only writes them) is
// known by itself.
template <class Stream>
class p3tStreamsOf {
public:
    // Keeps `stream` as the stored form of what `gim` holds now.
    void keep(const p3tGIM &gim, Stream stream);
    // The stream that stands for what `gim` holds now, or null.
    const Stream *of(const p3tGIM &gim) const;
    bool empty() const { return by_bytes_.empty() && alone_.empty(); }
    void clear();

private:
    struct entry {
        std::uint32_t size = 0;
        bool in_arena = false;
        std::uint32_t crc = 0;
        Stream stream;
    };
    std::unordered_map<const std::uint8_t *, entry> by_bytes_;
    std::unordered_map<const p3tGIM *, Stream> alone_;
    std::vector<std::shared_ptr<p3tArena>> arenas_;
};

class p3tStoredStreams : public p3tStreamsOf<p3tBuffer> {};

// Where a GIM's stored stream lies in the file it was read from: `count` bytes at
// `offset`, whose SHA-256 was `digest` as they were read, so that a stream written over
// since, even one that keeps its length and its CRC-32, is never taken for the one the
// picture was inflated from.
struct p3tStreamPlace {
    std::uint64_t offset = 0;
    std::uint32_t count = 0;
    sha256Digest digest{};
};

// The places of a theme's stored streams in the file it was read from, which stays open
// (by a descriptor of its own, so that it is the file that was read even when another
// takes its name) for as long as the table lives.
class p3tStreamsInFile : public p3tStreamsOf<p3tStreamPlace> {
public:
    p3tStreamsInFile() = default;
    ~p3tStreamsInFile();
    p3tStreamsInFile(p3tStreamsInFile &&other) noexcept;
    p3tStreamsInFile &operator=(p3tStreamsInFile &&other) noexcept;

    // Takes `descriptor` as the file the places are in, closing any earlier one.
    void holdFile(int descriptor);
    // The streams of `theme` that the file still holds as they were read, read again.
    p3tStoredStreams reread(const p3tTheme &theme) const;

private:
    int fd_ = -1;
};
