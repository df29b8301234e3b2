// SPDX-License-Identifier: MIT
#pragma once

#include "theme/result.h"

#include <cstdint>
#include <string>

class atomicBatch;

// Replaces the file at `path` as a whole with `count` bytes, or leaves it as it was
// (failing with kind unwritable and the system's reason). A symbolic link at `path` is
// replaced, never followed: an export writes inside its folder. With `batch`, the file
// waits for the batch's commit() to be made lasting and renamed.
p3tStatus writeFileAtomically(const std::string &path, const char *bytes, std::int64_t count,
                              atomicBatch *batch = nullptr);

// Makes the folder at `path` with every missing folder above it; fails (kind unwritable,
// with the system's reason: "Not a directory") unless it stands as a folder afterwards.
p3tStatus makeFolder(const std::string &path);

// "<folder>/<file>".
std::string joinPath(const std::string &folder, const std::string &file);
