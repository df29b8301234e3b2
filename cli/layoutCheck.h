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

// Reads the file at `path` and compares it, piece by piece, with the layout that p3tBuild
// gives the same content, laid out in memory (nothing is written, and each payload slot is
// looked at once however many attributes name it). Returns the reader's status (1 to 6
// when the file cannot be read) or 0 with every departure in `findings`, in file order.
int checkLayout(const std::string &path, std::vector<layoutFinding> &findings);
