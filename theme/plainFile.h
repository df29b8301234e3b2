#pragma once

#include "theme/p3t.h"

#include <cstdint>
#include <string>
#include <vector>

// Reading the files a user names, so that a folder, a pipe, a device or a link where a
// plain file belongs is refused with a reason instead of hanging or reading elsewhere.

// Why `path` cannot be read as a plain file, as words that follow "cannot be read: "
// ("no such file", "it is a folder", "Permission denied"); empty when it can be read.
// With `follow_links` false, a symbolic link is refused as well.
std::string plainFileProblem(const std::string &path, bool follow_links = true);

// Reads the whole plain file at `path` into `bytes`. Refuses what plainFileProblem
// refuses and files of more than `limit` bytes (with the error plainFileTooLarge); then
// returns false with `error` set to the reason and `bytes` empty.
inline constexpr const char *plainFileTooLarge = "it is larger than the limit";
bool readPlainFile(const std::string &path, std::uint64_t limit, bool follow_links,
                   std::vector<std::uint8_t> &bytes, std::string &error);

// The same straight into a payload's own bytes, with no second copy; `payload` is left as
// it was on failure, and `limit` is at most the largest payload (4 GiB - 1).
bool readPlainFile(const std::string &path, std::uint64_t limit, bool follow_links,
                   p3tBuffer &payload, std::string &error);

// Opens `path` for reading as a plain file: -1 with `error` set when it is not one or
// cannot be opened. The caller closes the descriptor.
int openPlainFile(const std::string &path, bool follow_links, std::string &error);

// The system's text for `code` ("No space left on device").
std::string systemReason(int code);
