// SPDX-License-Identifier: MIT
#pragma once

#include "cli/themeInfo.h"
#include "media/folderReport.h"

#include <string>
#include <string_view>
#include <vector>

// What the parts of `p3t` share: the table of commands, the overview, the exit codes and
// the commands that need neither Qt nor the audio libraries (sound is in soundCommands.h),
// so that `p3t` starts without loading them.

// Exit codes shared by every command; `check` adds 1 for a file with departures.
inline constexpr int exitOk = 0;
inline constexpr int exitFailure = 1;
inline constexpr int exitUsage = 2;
inline constexpr int exitUnreadable = 2;

inline constexpr int anyNumber = -1;

struct commandEntry {
    const char *name;
    const char *summary;
    const char *arguments;  // the positional arguments, for the usage line
    int argument_count;     // or anyNumber: one or more
    bool pictures;          // converts pictures: runs in the half of the program that has Qt Gui
    bool draws;             // draws pictures (SVG text needs fonts): runs on the offscreen platform
};

inline constexpr commandEntry commandTable[] = {
    {"info", "show what a theme holds", "FILE [--json]", 1, false, false},
    {"check", "list where themes' layouts depart from the writer's", "FILE...", anyNumber, false, false},
    {"export", "write a theme's media and its manifest into a folder", "FILE DIR", 2, true, false},
    {"build", "build a theme from an exported folder", "DIR OUT.p3t", 2, true, true},
    {"sound", "convert sounds: decode a VAG file to WAV, encode an audio file as VAG", "ACTION IN OUT", 3, false,
     false},
    {"render", "draw a theme's menu, or all its slots, into a PNG file", "FILE OUT.png", 2, true, true},
    {"diff", "show what differs between two themes, slot by slot", "OLD NEW", anyNumber, true, false},
};

// The command called `name`, or null.
const commandEntry *findCommandEntry(std::string_view name);

// The text of "p3t help": the usage line, every command and the exit statuses.
std::string overview();

void printOut(const std::string &text);
// One failure line on standard error, "p3t: FILE: MESSAGE", both made safe for a terminal.
void complain(const std::string &file, const std::string &message);
// The warnings (each kind capped) and then the failures of a report, on standard error.
void reportFolder(const folderReport &report);
// `status`, or a failure when what the command printed did not reach standard output.
int finishOutput(int status);

// Reads the theme file a command names into `result` (a summary of its payloads with
// `summary`, see readThemeWithDiagnostics); false, having said why, when it cannot be read.
bool readNamedTheme(const std::string &path, p3tReadResult &result, bool summary = false);

// `p3t info FILE`, in its text form or (`json`) as one JSON document.
int infoCommand(const std::string &path, bool json);
// `p3t check`.
int checkCommand(const std::vector<std::string> &paths, bool summary, bool quiet);
