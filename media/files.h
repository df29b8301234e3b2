#pragma once

#include <cstdint>
#include <string>

// Replaces the file at `path` as a whole with `count` bytes, or leaves it as it was;
// false when it could not be written.
bool writeFileAtomically(const std::string &path, const char *bytes, std::int64_t count);

// "<folder>/<file>".
std::string joinPath(const std::string &folder, const std::string &file);
