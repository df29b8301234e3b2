// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The SHA-256 digest of `count` bytes: what a stream left in a file is known by, so that
// bytes written there since (a forger can keep a CRC-32 by choosing four of them) are seen.
using sha256Digest = std::array<std::uint8_t, 32>;
sha256Digest sha256(const std::uint8_t *bytes, std::size_t count);
