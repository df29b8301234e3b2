// SPDX-License-Identifier: MIT
#pragma once

#include "sound/audioReasons.h"

#include <string>

// The reasons that the readers without Qt (the sound reader, the plain-file policy) give,
// as English templates: %1, %2 ... stand for what is filled in, %n for a count. `p3t`
// prints them as they are; the window shows them in its language through windowReason,
// which knows each reason by its template.

// The plain-file policy's own words, as theme/plainFile.cpp gives them.
inline constexpr const char *plainFileReasons[] = {
    QT_TRANSLATE_NOOP("plainFile", "no such file"),
    QT_TRANSLATE_NOOP("plainFile", "it is a symbolic link"),
    QT_TRANSLATE_NOOP("plainFile", "it is a folder"),
    QT_TRANSLATE_NOOP("plainFile", "it is not a plain file"),
    QT_TRANSLATE_NOOP("plainFile", "it is larger than the limit"),
    QT_TRANSLATE_NOOP("plainFile", "it was cut short while it was read"),
    QT_TRANSLATE_NOOP("plainFile", "its symbolic links lead round in a loop"),
};

// A reason of the readers without Qt in the window's language, where it has loaded one and
// the reason is one of the templates above (also a count or value that is one itself);
// any other reason as it is. With Qt, in p3t_media.
std::string windowReason(const std::string &reason);
