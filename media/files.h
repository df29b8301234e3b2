#pragma once

#include <cstdint>
#include <string>

// Replaces the file at `path` as a whole with `count` bytes, or leaves it as it was;
// false when it could not be written, with the reason in `problem` when one is given. A
// symbolic link at `path` is replaced, never followed: an export writes inside its folder.
bool writeFileAtomically(const std::string &path, const char *bytes, std::int64_t count,
                         std::string *problem = nullptr);

// Makes the folder at `path` with every missing folder above it; empty when it stands as a
// folder afterwards, otherwise the system's reason ("Not a directory").
std::string makeFolder(const std::string &path);

// "<folder>/<file>".
std::string joinPath(const std::string &folder, const std::string &file);
