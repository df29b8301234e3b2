#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What each fuzz target checks for one input, shared with the regression tests that replay
// saved inputs under the normal build. Each returns an empty text when every property held,
// otherwise a short description of the first one that failed.

// p3tRip of the bytes as a file: a status from 0 to 6, a theme left empty on failure, the
// summary read agreeing with it, and for a theme that was read, saving, reading and saving
// again gives the same file.
std::string checkRipBytes(const std::uint8_t *data, std::size_t size);

// uncompressGIMBuffer agrees with a plain streaming inflate of the same bytes, the ceiling
// of uncompressGIMBufferWithin holds, and compressGIMBuffer of the bytes inflates back.
std::string checkInflateBytes(const std::uint8_t *data, std::size_t size);

// getGIMSize and createImageFromGIM of the bytes as a GIM agree with the header and rows,
// and a picture made from it converts back (getImageAsGIM) and exports as the same pixels.
std::string checkGIMBytes(const std::uint8_t *data, std::size_t size);

// decodeVAG of the bytes: frames and samples as the bytes present allow, every departure
// reported, and the decoded samples encode into a file that decodes cleanly.
std::string checkVAGBytes(const std::uint8_t *data, std::size_t size);

// A new private folder whose name starts with `prefix`, in memory where /dev/shm is
// there; it is removed with all it holds when the process ends. Aborts when none can be made.
std::string makePrivateFolder(const char *prefix);

// Reading a file prints its diagnostics on standard output; a fuzzer sends them away.
void silenceDiagnostics();
