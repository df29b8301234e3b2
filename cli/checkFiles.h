// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

// How `p3t check` reports each file.
struct checkOptions {
    bool summary = false;     // one line per file on standard output instead of the departures
    bool quiet = false;       // departures are counted in the status only, never printed
    bool name_files = false;  // each departure line begins with its file's name
};

// What checking one file gives: its exit status (0 clean, 1 departures, 2 unreadable) and
// the text that belongs on standard output and on standard error.
struct checkOutcome {
    int status = 0;
    std::string out;
    std::string err;
};

// Checks the file at `path` against the writer's layout, in this process.
checkOutcome checkOneFile(const std::string &path, const checkOptions &options);

// Checks every file of `paths`, up to `workers` at once, each on a thread of its own, and
// hands the outcomes to `deliver` in the order of `paths`, each as soon as those before it
// are done. A file whose check runs out of memory gets an outcome of status 2 that says
// so, and the others go on. Returns the worst status.
int checkFiles(const std::vector<std::string> &paths, const checkOptions &options, unsigned workers,
               const std::function<void(const checkOutcome &)> &deliver);
