// SPDX-License-Identifier: MIT
#pragma once

#include "theme/p3t.h"

#include <string>
#include <vector>

// `p3t diff`: what differs between two themes, slot by slot, by what they hold rather than
// by how their files lay it out.
struct diffOptions {
    std::string old_file;
    std::string new_file;
    // The name the changes are reported under (git's path of the file); empty: none. Set,
    // a missing side ("/dev/null", as git gives an added or removed file) is an empty theme.
    std::string label;
    bool json = false;
    std::string pictures;  // a folder for the changed pictures side by side; empty: none
};

// Exit status 0 when the two are the same theme, 1 when they differ, 2 on an error.
int diffCommand(const diffOptions &options);

// git hands an external diff seven arguments: PATH OLD-FILE OLD-HEX OLD-MODE NEW-FILE
// NEW-HEX NEW-MODE. The same report, with the exit status 0 for themes that differ too
// (git stops at a diff program that fails).
int gitDiffCommand(const std::string arguments[7], bool json);

// `p3t info --text`: what the diff compares, one line a text, picture, sound, hot spot and
// setting, each with its slot's name, for git's textconv.
int themeTextCommand(const std::string &path);

// The lines `p3t diff` prints for `old_theme` against `new_theme` (none for the same theme)
// and the lines of `p3t info --text` for `theme`. Only read, though taken as they are
// bound to the slots.
std::vector<std::string> themeDifferenceLines(p3tTheme &old_theme, p3tTheme &new_theme);
std::vector<std::string> themeTextLines(p3tTheme &theme);
