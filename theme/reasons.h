// SPDX-License-Identifier: MIT
#pragma once

#include "theme/result.h"

#include <string>

// The words of each reason id: an English template in which %1, %2 ... stand for the
// values filled in and %n for the count, and the context under which the window finds its
// translation. `p3t` speaks these templates as they are; the window translates them by id
// (media/reasons.h).
struct p3tReasonWords {
    const char *context;  // null: the words are never translated (another library's, the system's)
    const char *text;
};

const p3tReasonWords &reasonWords(p3tReason id);

// `reason` in English, as `p3t` prints it.
std::string reasonText(const p3tMessage &reason);
