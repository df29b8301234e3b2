// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One way in which a file departs from the layout that p3tBuild writes, at the byte
// offset (from the start of the file) where it shows.
struct layoutFinding {
    std::uint64_t offset = 0;
    std::string message;
};

// Status of checkLayout when the file was read but no temporary file could be written for
// the writer's own layout of the same content.
constexpr int layoutNoRoomStatus = -1;

// Reads the file at `path` and compares it, piece by piece, with the layout that p3tBuild
// gives the same content. Returns the reader's status (1 to 6 when the file cannot be
// read), layoutNoRoomStatus, or 0 with every departure in `findings`, in file order.
int checkLayout(const std::string &path, std::vector<layoutFinding> &findings);
