// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

using byteVector = std::vector<std::uint8_t>;

// Big-endian words assembled byte by byte: never a cast of raw memory.
inline std::uint32_t readBE32(const std::uint8_t *p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}

inline void writeBE16(std::uint8_t *p, std::uint16_t value) {
    p[0] = std::uint8_t(value >> 8);
    p[1] = std::uint8_t(value);
}

inline void writeBE32(std::uint8_t *p, std::uint32_t value) {
    p[0] = std::uint8_t(value >> 24);
    p[1] = std::uint8_t(value >> 16);
    p[2] = std::uint8_t(value >> 8);
    p[3] = std::uint8_t(value);
}
