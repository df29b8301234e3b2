// SPDX-License-Identifier: MIT
#pragma once

#include "theme/result.h"

#include <vector>

// Something that went wrong, or would not come back as it was, with the file it concerns;
// its reason is the line that the command prints after the file's name.
using folderProblem = p3tError;

struct folderReport {
    std::vector<folderProblem> failures;  // the export or build did not happen
    std::vector<folderProblem> warnings;  // it happened, but something will not round-trip
};
