#include "gim.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>

namespace {
// Inflate starts with this much room even for a tiny stream, so doubling always grows.
constexpr std::uint64_t minimumInflateCapacity = 64;
}  // namespace

int compressGIMBuffer(const std::uint8_t *source, std::uint32_t source_length,
                      std::uint8_t *destination, std::uint32_t destination_capacity) {
    z_stream stream{};
    if (deflateInit_(&stream, 9, "1.2.3", static_cast<int>(sizeof(z_stream))) != Z_OK)
        return -5;
    stream.next_in = const_cast<Bytef *>(source);
    stream.avail_in = source_length;
    stream.next_out = destination;
    stream.avail_out = destination_capacity;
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
    return uncompressGIMBufferWithin(source, source_length, gimInflateCeiling, result, exceeded);
}

int uncompressGIMBufferWithin(const std::uint8_t *source, std::uint32_t source_length,
                              std::uint32_t ceiling, std::unique_ptr<std::uint8_t[]> &result,
                              bool &exceeded) {
    result.reset();
    exceeded = false;
    ceiling = std::min(ceiling, gimInflateCeiling);
    std::uint64_t capacity = std::max<std::uint64_t>(2ull * source_length, minimumInflateCapacity);
    capacity = std::min<std::uint64_t>(capacity, ceiling);
    for (;;) {
        z_stream stream{};
        stream.next_in = const_cast<Bytef *>(source);
        stream.avail_in = source_length;
        if (inflateInit_(&stream, "1.2.3", static_cast<int>(sizeof(z_stream))) != Z_OK)
            return -5;
        auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
        stream.next_out = buffer.get();
        stream.avail_out = static_cast<uInt>(capacity);
        const int code = inflate(&stream, Z_FINISH);
        const uLong produced = stream.total_out;
        const bool full = stream.avail_out == 0;
        inflateEnd(&stream);
        if (code == Z_STREAM_END) {
            result = std::move(buffer);
            return static_cast<int>(produced);
        }
        if (code == Z_BUF_ERROR && full) {
            if (capacity < ceiling) {
                capacity = std::min<std::uint64_t>(capacity * 2, ceiling);
                continue;
            }
            exceeded = true;
        }
        std::printf("*** Uncompress failure: =%d\n", code);
        std::fflush(stdout);
        return -6;
    }
}
