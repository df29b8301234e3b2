// SPDX-License-Identifier: MIT
#include "theme/gim.h"

#include "theme/diagnostics.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
// Inflate's buffer starts with this much room even for a tiny stream.
constexpr std::uint64_t minimumInflateCapacity = 64;
// A GIM's header starts with its signature.
constexpr std::uint8_t gimSignature[4] = {0x2E, 0x47, 0x49, 0x4D};

// Deflate never expands data by more than about this factor.
constexpr std::uint64_t deflateMostExpansion = 1032;

// Releases an inflate stream however its function is left.
struct inflateGuard {
    // Make the guard only after inflateInit_ has succeeded; from then on every return frees zlib's
    // state.
    z_stream &stream;
    ~inflateGuard() { inflateEnd(&stream); }
};
}  // namespace

std::uint64_t gimDeclaredLengthOfHeader(const std::uint8_t (&head)[gimHeaderSize], std::uint32_t source_length) {
    if (std::memcmp(head, gimSignature, sizeof gimSignature) != 0)
        return 0;
    const gimDimensions size = gimDimensionsOf(head, sizeof head);
    const std::uint64_t length = gimLength(size.width, size.height);
    // The product is 64-bit, so it cannot wrap. A 256 x 256 image declares 128 + 1024 * 256 =
    // 262272 bytes, which a stream of 255 bytes could hold (263160) but one of 254 could not
    // (262128).
    return length <= deflateMostExpansion * source_length ? length : 0;
}

int compressGIMBuffer(const std::uint8_t *source, std::uint32_t source_length, std::uint8_t *destination,
                      std::uint32_t destination_capacity) {
    z_stream stream{};
    // zlib compares only the first character of this version, and the size of z_stream, with its
    // own.
    if (deflateInit_(&stream, 9, "1.2.3", static_cast<int>(sizeof(z_stream))) != Z_OK)
        return -5;
    stream.next_in = const_cast<Bytef *>(source);
    stream.avail_in = source_length;
    stream.next_out = destination;
    stream.avail_out = destination_capacity;
    // All input and all room are given at once, so one call must finish the stream. If the room
    // runs out, deflate returns something other than Z_STREAM_END and the result is -6.
    const int result = deflate(&stream, Z_FINISH);
    const uLong written = stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        return -6;
    return static_cast<int>(written);
}

std::uint32_t compressGIMBound(std::uint32_t source_length) {
    return static_cast<std::uint32_t>(compressBound(source_length));
}

int uncompressGIMBuffer(const std::uint8_t *source, std::uint32_t source_length,
                        std::unique_ptr<std::uint8_t[]> &result) {
    bool exceeded = false;
    // The reason is dropped here: a stream past the ceiling gives -6 just as a damaged one does.
    return uncompressGIMBufferWithin(source, source_length, gimInflateCeiling, result, exceeded);
}

int uncompressGIMBufferWithin(const std::uint8_t *source, std::uint32_t source_length, std::uint32_t ceiling,
                              std::unique_ptr<std::uint8_t[]> &result, bool &exceeded, std::uint64_t *produced_out) {
    result.reset();
    if (produced_out)
        *produced_out = 0;
    exceeded = false;
    // A caller can only lower the ceiling. This also keeps the lengths within the int returned and
    // the uInt that zlib takes.
    ceiling = std::min(ceiling, gimInflateCeiling);
    z_stream stream{};
    stream.next_in = const_cast<Bytef *>(source);
    stream.avail_in = source_length;
    if (inflateInit_(&stream, "1.2.3", static_cast<int>(sizeof(z_stream))) != Z_OK)
        return -5;
    const inflateGuard end{stream};

    // One pass over the stream. Its first bytes land in `head`: when they are a GIM header,
    // the rest inflates straight into a buffer of the length it declares; otherwise the
    // buffer starts at twice the stream and doubles whenever it is full.
    std::uint8_t head[gimHeaderSize];
    std::unique_ptr<std::uint8_t[]> buffer;
    std::uint64_t capacity = std::min<std::uint64_t>(sizeof head, ceiling);
    stream.next_out = head;
    stream.avail_out = static_cast<uInt>(capacity);
    int code;
    // Z_BUF_ERROR with the output full means that more room may help. With room left over it means
    // the input ran out, so the loop ends and the stream counts as cut short.
    while ((code = inflate(&stream, Z_FINISH)) == Z_BUF_ERROR && stream.avail_out == 0) {
        if (capacity >= ceiling) {
            exceeded = true;
            break;
        }
        std::uint64_t wanted = 2 * capacity;
        // The first growth picks the size. A 1000-byte stream without a GIM header gets 2000
        // bytes, then 4000, then 8000; one that declares 256 x 256 gets its 262272 at once. The
        // head is completely filled here, since a ceiling of 128 or less has already left the
        // loop.
        if (!buffer)
            wanted = std::max<std::uint64_t>(
                {wanted, gimDeclaredLengthOfHeader(head, source_length), 2ull * source_length, minimumInflateCapacity});
        wanted = std::min<std::uint64_t>(wanted, ceiling);
        const std::uint64_t produced = stream.total_out;
        // The output may move between calls because inflate keeps its own window of recent bytes
        // for back references.
        auto larger = std::make_unique_for_overwrite<std::uint8_t[]>(wanted);
        std::memcpy(larger.get(), buffer ? buffer.get() : head, produced);
        buffer = std::move(larger);
        stream.next_out = buffer.get() + produced;
        stream.avail_out = static_cast<uInt>(wanted - produced);
        capacity = wanted;
    }
    if (produced_out)
        *produced_out = stream.total_out;
    // Stopping at the ceiling leaves code at Z_BUF_ERROR, so that case is also printed and refused
    // here.
    if (code != Z_STREAM_END) {
        p3tDiagnostic("*** Uncompress failure: =%d\n", code);
        return -6;
    }
    const std::uint64_t produced = stream.total_out;
    // Callers are promised a buffer of exactly the returned length. Output that stayed in the
    // head, or left spare room, is copied; a GIM whose declared length was right is handed over
    // without this copy.
    if (!buffer || capacity != produced) {
        auto exact = std::make_unique_for_overwrite<std::uint8_t[]>(produced);
        std::memcpy(exact.get(), buffer ? buffer.get() : head, produced);
        buffer = std::move(exact);
    }
    result = std::move(buffer);
    return static_cast<int>(produced);
}

// Takes the same steps as uncompressGIMBufferWithin but reuses one window for all output; the two
// must keep agreeing on counts and failures.
int measureGIMBufferWithin(const std::uint8_t *source, std::uint32_t source_length, std::uint32_t ceiling,
                           std::uint8_t (&head)[gimHeaderSize], bool &exceeded, std::uint64_t *produced_out) {
    if (produced_out)
        *produced_out = 0;
    exceeded = false;
    ceiling = std::min(ceiling, gimInflateCeiling);
    z_stream stream{};
    stream.next_in = const_cast<Bytef *>(source);
    stream.avail_in = source_length;
    if (inflateInit_(&stream, "1.2.3", static_cast<int>(sizeof(z_stream))) != Z_OK)
        return -5;
    const inflateGuard end{stream};
    constexpr std::uint64_t window = 256u << 10;
    const auto out = std::make_unique_for_overwrite<std::uint8_t[]>(window);
    int code;
    for (;;) {
        const std::uint64_t before = stream.total_out;
        stream.next_out = out.get();
        // The last pass is cut to what the ceiling leaves: with a ceiling of 300 KB the passes get
        // 256 KB and then 44 KB.
        stream.avail_out = static_cast<uInt>(std::min<std::uint64_t>(window, ceiling - before));
        code = inflate(&stream, Z_FINISH);
        // Must run before the next pass overwrites the window. A stream shorter than the header
        // fills only that many bytes of head; the rest stays as the caller left it.
        if (before < gimHeaderSize)
            std::memcpy(head + before, out.get(), std::min<std::uint64_t>(stream.total_out, gimHeaderSize) - before);
        if (code != Z_BUF_ERROR || stream.avail_out != 0)
            break;
        if (stream.total_out >= ceiling) {
            exceeded = true;
            break;
        }
    }
    if (produced_out)
        *produced_out = stream.total_out;
    if (code != Z_STREAM_END) {
        p3tDiagnostic("*** Uncompress failure: =%d\n", code);
        return -6;
    }
    return static_cast<int>(stream.total_out);
}

std::uint64_t gimDeclaredLength(const std::uint8_t *source, std::uint32_t source_length) {
    z_stream stream{};
    stream.next_in = const_cast<Bytef *>(source);
    stream.avail_in = source_length;
    if (inflateInit_(&stream, "1.2.3", static_cast<int>(sizeof(z_stream))) != Z_OK)
        return 0;
    const inflateGuard end{stream};
    std::uint8_t head[gimHeaderSize];
    stream.next_out = head;
    stream.avail_out = sizeof head;
    // Z_SYNC_FLUSH gives as much as fits and returns Z_OK with the stream unfinished, where
    // Z_FINISH would report Z_BUF_ERROR.
    const int code = inflate(&stream, Z_SYNC_FLUSH);
    // Room left over means fewer than 128 bytes came out, so head is not fully set and must not be
    // read.
    if ((code != Z_OK && code != Z_STREAM_END) || stream.avail_out != 0)
        return 0;
    return gimDeclaredLengthOfHeader(head, source_length);
}

// Uses the same factor as the check in gimDeclaredLengthOfHeader, so the two must change together:
// 100 bytes give 103200.
std::uint64_t gimDeclaredLengthBound(std::uint32_t source_length) { return deflateMostExpansion * source_length; }

namespace {

// One decompressor for each thread, kept for its lifetime: it holds no stream state.
libdeflate_decompressor *fastDecompressor() {
    // A failed allocation stays null for the life of the thread; both callers then report failure.
    thread_local const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor *)> decompressor(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    return decompressor.get();
}

}  // namespace

bool inflateGIMExactly(const std::uint8_t *source, std::uint32_t source_length, std::uint8_t *destination,
                       std::uint32_t length) {
    libdeflate_decompressor *decompressor = fastDecompressor();
    std::size_t consumed = 0;
    // With a null pointer for the produced length, libdeflate itself fails a stream that gives
    // fewer than `length` bytes. The consumed count catches bytes after the end of the stream.
    return decompressor &&
           libdeflate_zlib_decompress_ex(decompressor, source, source_length, destination, length, &consumed,
                                         nullptr) == LIBDEFLATE_SUCCESS &&
           consumed == source_length;
}

std::uint64_t inflateGIMWithin(const std::uint8_t *source, std::uint32_t source_length, std::uint8_t *destination,
                               std::size_t room) {
    libdeflate_decompressor *decompressor = fastDecompressor();
    std::size_t consumed = 0;
    std::size_t produced = 0;
    // Passing &produced allows output shorter than the room. The minimum length is checked before
    // the header is copied out below.
    if (!decompressor ||
        libdeflate_zlib_decompress_ex(decompressor, source, source_length, destination, room, &consumed, &produced) !=
            LIBDEFLATE_SUCCESS ||
        consumed != source_length || produced < gimHeaderSize)
        return 0;
    std::uint8_t head[gimHeaderSize];
    std::memcpy(head, destination, sizeof head);
    const std::uint64_t declared = gimDeclaredLengthOfHeader(head, source_length);
    // On 0 the destination may already have been written to, so its content means nothing then.
    return declared == produced ? declared : 0;
}
