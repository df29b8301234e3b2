// SPDX-License-Identifier: MIT
#include "theme/storedStreams.h"

#include "theme/payloadArena.h"
#include "theme/plainFile.h"
#include "theme/workPool.h"

#include <zlib.h>

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {
// Remembers the stream each picture was stored as, and hands it back only if the picture still
// passes as holding the same bytes. Streams are filed under the address of those bytes; a lookup
// then compares the size and, for bytes outside an arena, the CRC-32. For streams left in a file,
// only place and digest are filed, and rereading turns these into a table of real streams.
std::uint32_t crcOf(const p3tGIM &gim) { return std::uint32_t(crc32(crc32(0, nullptr, 0), gim.bytes(), gim.size)); }
}  // namespace

template <class Stream>
void p3tStreamsOf<Stream>::keep(const p3tGIM &gim, Stream stream) {
    // Without bytes, the handle's own address is the key, so a copy of the handle does not find
    // the stream.
    if (!gim.bytes()) {
        alone_.insert_or_assign(&gim, std::move(stream));
        return;
    }
    entry kept;
    kept.size = gim.size;
    kept.stream = std::move(stream);
    if (const std::shared_ptr<p3tArena> &arena = gim.data.get_deleter().arena) {
        kept.in_arena = true;
        if (std::find(arenas_.begin(), arenas_.end(), arena) == arenas_.end())
            arenas_.push_back(arena);
    } else {
        kept.crc = crcOf(gim);
    }
    by_bytes_.insert_or_assign(gim.bytes(), std::move(kept));
}

template <class Stream>
const Stream *p3tStreamsOf<Stream>::of(const p3tGIM &gim) const {
    if (!gim.bytes()) {
        const auto alone = alone_.find(&gim);
        return alone == alone_.end() ? nullptr : &alone->second;
    }
    const auto found = by_bytes_.find(gim.bytes());
    if (found == by_bytes_.end())
        return nullptr;
    const entry &kept = found->second;
    // Memory outside an arena can be freed and reused for another picture at the same address,
    // hence the CRC-32; it is computed only once the sizes agree.
    if (kept.size != gim.size || (!kept.in_arena && kept.crc != crcOf(gim)))
        return nullptr;
    return &kept.stream;
}

template <class Stream>
void p3tStreamsOf<Stream>::clear() {
    by_bytes_.clear();
    alone_.clear();
    // Arena entries carry no CRC-32, so they must not outlive the arenas that keep their addresses
    // from being reused.
    arenas_.clear();
}

// The member bodies are visible only here, so a further Stream type needs its own line.
template class p3tStreamsOf<p3tBuffer>;
template class p3tStreamsOf<p3tStreamPlace>;

p3tStreamsInFile::~p3tStreamsInFile() { holdFile(-1); }

p3tStreamsInFile::p3tStreamsInFile(p3tStreamsInFile &&other) noexcept
    : p3tStreamsOf<p3tStreamPlace>(std::move(other)), fd_(std::exchange(other.fd_, -1)) {}

p3tStreamsInFile &p3tStreamsInFile::operator=(p3tStreamsInFile &&other) noexcept {
    if (this != &other) {
        holdFile(std::exchange(other.fd_, -1));
        p3tStreamsOf<p3tStreamPlace>::operator=(std::move(other));
    }
    return *this;
}

void p3tStreamsInFile::holdFile(int descriptor) {
    if (fd_ >= 0)
        close(fd_);
    fd_ = descriptor;
}

p3tStoredStreams p3tStreamsInFile::reread(const p3tTheme &theme) const {
    p3tStoredStreams streams;
    if (fd_ < 0)
        return streams;
    std::vector<std::pair<const p3tGIM *, const p3tStreamPlace *>> placed;
    for (const p3tGIM *gim : themeGIMs(theme))
        if (const p3tStreamPlace *place = of(*gim))
            placed.emplace_back(gim, place);
    // Each stream is read and its digest taken on the cores; a stream the file no longer
    // holds as it was read (changed or cut short since) stays empty, and its picture is
    // deflated anew.
    std::vector<p3tBuffer> read(placed.size());
    // Each job writes only its own element of `read`, so no lock is needed.
    p3tParallelFor(placed.size(), [&](std::size_t i) {
        const p3tStreamPlace &place = *placed[i].second;
        p3tBuffer stream;
        // An exception leaving a helper thread would end the program.
        try {
            stream = p3tBuffer::allocate(place.count);
        } catch (const std::bad_alloc &) {
            return;
        }
        if (readFileAt(fd_, stream.bytes(), place.count, place.offset) &&
            sha256(std::as_const(stream).bytes(), place.count) == place.digest)
            read[i] = std::move(stream);
    });
    // The table has no lock, so it is filled after the parallel part.
    for (std::size_t i = 0; i < placed.size(); ++i)
        if (!read[i].empty())
            streams.keep(*placed[i].first, std::move(read[i]));
    return streams;
}
