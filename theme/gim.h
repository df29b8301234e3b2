// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// A GIM image as the editor makes and reads it: a header of gimHeaderSize bytes whose width
// and height are big-endian 16-bit numbers at gimWidthOffset and gimHeightOffset, then one
// row of gimStride(width) bytes for each line (RGBA, 4 bytes a pixel, padded to 16).
constexpr std::uint32_t gimHeaderSize = 128;
constexpr std::size_t gimWidthOffset = 72;
constexpr std::size_t gimHeightOffset = 74;
// A GIM shorter than this holds no size.
constexpr std::size_t gimSizeFieldsEnd = 76;

constexpr std::uint64_t gimStride(std::uint64_t width) { return 16 * ((width + 3) / 4); }

// Bytes of a whole GIM of `width` x `height`: the header and every row.
constexpr std::uint64_t gimLength(std::uint64_t width, std::uint64_t height) {
    return gimHeaderSize + gimStride(width) * height;
}

struct gimDimensions {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The width and height that the `count` bytes at `bytes` give; 0 x 0 when they are too
// few to hold them.
inline gimDimensions gimDimensionsOf(const std::uint8_t *bytes, std::size_t count) {
    if (!bytes || count < gimSizeFieldsEnd)
        return {};
    return {std::uint32_t(bytes[gimWidthOffset] * 256u + bytes[gimWidthOffset + 1]),
            std::uint32_t(bytes[gimHeightOffset] * 256u + bytes[gimHeightOffset + 1])};
}

// GIM images are stored in a P3T file as one complete zlib stream each.

// Inflated output never grows past this: a stream that would give more is refused
// like a damaged one, so a tiny payload cannot claim all memory.
constexpr std::uint32_t gimInflateCeiling = 256u * 1024u * 1024u;

// Deflates `source_length` bytes at level 9 into `destination`. Returns the length
// of the stream written, -5 when deflate cannot start, -6 when the stream does not
// fit into `destination_capacity` or deflate fails. The caller owns both buffers.
int compressGIMBuffer(const std::uint8_t *source, std::uint32_t source_length, std::uint8_t *destination,
                      std::uint32_t destination_capacity);

// Room that always holds the stream of `source_length` bytes (zlib's bound).
std::uint32_t compressGIMBound(std::uint32_t source_length);

// Inflates one zlib stream into a new buffer stored in `result`, which holds exactly
// the count returned. Returns the inflated length, or -5 (inflate cannot
// start) or -6 (damaged, cut short, or larger than gimInflateCeiling) with `result` null.
int uncompressGIMBuffer(const std::uint8_t *source, std::uint32_t source_length,
                        std::unique_ptr<std::uint8_t[]> &result);

// The same with a lower ceiling of its own; `exceeded` tells whether the stream failed
// only because it would inflate past `ceiling`. `produced`, when given, receives the bytes
// that inflate made, also when it failed: the work that the attempt cost.
int uncompressGIMBufferWithin(const std::uint8_t *source, std::uint32_t source_length, std::uint32_t ceiling,
                              std::unique_ptr<std::uint8_t[]> &result, bool &exceeded,
                              std::uint64_t *produced = nullptr);

// uncompressGIMBufferWithin that keeps no more than the first bytes: the stream inflated
// through a window of fixed size, its first gimHeaderSize bytes (or fewer, as many as it
// gives) in `head`. The same count, failures, `exceeded` and `produced` and diagnostics,
// in memory that does not grow with the image.
int measureGIMBufferWithin(const std::uint8_t *source, std::uint32_t source_length, std::uint32_t ceiling,
                           std::uint8_t (&head)[gimHeaderSize], bool &exceeded, std::uint64_t *produced = nullptr);

// The length that the GIM header at the start of a stored stream declares (128 bytes and
// RGBA rows padded to 16 bytes), found by inflating only that header; 0 when the stream
// does not begin with a GIM header or could not hold that much. Only room to reserve:
// the stream itself decides the length.
std::uint64_t gimDeclaredLength(const std::uint8_t *source, std::uint32_t source_length);
// The same from the header already inflated: the length it declares (RGBA rows padded to
// 16 bytes after it), or 0 when `head` is no GIM header or a stream of `source_length`
// bytes cannot hold that much.
std::uint64_t gimDeclaredLengthOfHeader(const std::uint8_t (&head)[gimHeaderSize], std::uint32_t source_length);
// The most that gimDeclaredLength can give for a stream of `source_length` bytes.
std::uint64_t gimDeclaredLengthBound(std::uint32_t source_length);

// Inflates one zlib stream into `destination`, which it must fill exactly, with the fast
// decompressor of this thread and nothing printed. False for any stream that does not give
// exactly `length` bytes or that has bytes after its end: such a stream goes to
// uncompressGIMBuffer, whose verdict and diagnostics stand.
bool inflateGIMExactly(const std::uint8_t *source, std::uint32_t source_length, std::uint8_t *destination,
                       std::uint32_t length);

// The two above in one pass, for a stream whose image fits `room` bytes at `destination`:
// inflates it there with the fast decompressor and gives the length its GIM header
// declares when the stream ends, with no bytes after it, exactly that far in; 0 otherwise
// (the two above then decide).
std::uint64_t inflateGIMWithin(const std::uint8_t *source, std::uint32_t source_length, std::uint8_t *destination,
                               std::size_t room);
