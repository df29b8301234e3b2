// SPDX-License-Identifier: MIT
#pragma once

#include "theme/p3t.h"
#include "theme/result.h"

#include <cstdint>
#include <string>
#include <vector>

// Reading the files a user names, so that a folder, a pipe, a device or a link where a
// plain file belongs is refused with a reason instead of hanging or reading elsewhere.

// Whether `path` can be read as a plain file: the error says why not, in a reason whose
// words follow "cannot be read: " ("no such file", "it is a folder", "Permission denied"), its kind
// missing, folder, notPlainFile or unreadable. With `follow_links` false, a symbolic link
// is refused as well.
p3tStatus checkPlainFile(const std::string &path, bool follow_links = true);

// Reads the whole plain file at `path` into `bytes`. Refuses what checkPlainFile refuses,
// files of more than `limit` bytes (kind tooLarge) and files whose bytes cannot be held
// (outOfMemory); then `bytes` is empty.
p3tStatus readPlainFile(const std::string &path, std::uint64_t limit, bool follow_links,
                        std::vector<std::uint8_t> &bytes);

// The same straight into a payload's own bytes, with no second copy; `payload` is left as
// it was on failure, and `limit` is at most the largest payload (4 GiB - 1).
p3tStatus readPlainFile(const std::string &path, std::uint64_t limit, bool follow_links, p3tBuffer &payload);

// Opens `path` for reading as a plain file, refusing what checkPlainFile refuses. The
// caller closes the descriptor.
p3tResult<int> openPlainFile(const std::string &path, bool follow_links);

// Reads exactly `count` bytes at `offset` of the open file `fd`, reading on where a signal
// cut a read short; false at the file's end or on an error.
bool readFileAt(int fd, std::uint8_t *bytes, std::size_t count, std::uint64_t offset);

// The system's text for `code` ("No space left on device").
std::string systemReason(int code);
// The system's reason for `code`, as an error holds it.
p3tMessage systemMessage(int code);
