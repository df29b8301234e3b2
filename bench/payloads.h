#pragma once

#include "p3t.h"

#include <cstdint>
#include <vector>

// The payloads of a theme as the benchmarks count them; only the file core is needed, so
// that the memory driver measures the reader and the writer alone.

// Bytes of every payload the theme holds in memory (GIMs uncompressed, VAG and JPEG files).
std::uint64_t themePayloadBytes(const p3tTheme &theme);

// The GIM payloads of a theme in file order (the ones p3tBuild compresses).
std::vector<const p3tGIM *> themeGIMs(const p3tTheme &theme);
// The raw payloads (sounds and backgrounds) in file order.
std::vector<const p3tBuffer *> themeRawPayloads(const p3tTheme &theme);
