// SPDX-License-Identifier: MIT
#pragma once

#include "cli/themeInfo.h"
#include "folder/folderReport.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The table of `p3t`'s commands, which every part of the program shares: each command's
// options, arguments and help are declared here once, and `p3t` checks a command line
// against them before it runs the command or hands it to the part that does. Also the
// overview, the exit codes and what the commands' output shares.

// Exit codes shared by every command; `check` adds 1 for a file with departures.
inline constexpr int exitOk = 0;
inline constexpr int exitFailure = 1;
inline constexpr int exitUsage = 2;
inline constexpr int exitUnreadable = 2;

// The program that runs a command: `p3t` itself (neither Qt nor the audio libraries),
// `p3t-sound` (the audio libraries) or `p3t-pictures` (Qt Gui).
enum class commandPart { plain, sound, pictures };

struct optionEntry {
    const char *name;        // the long name, without "--"
    const char *value_name;  // the value's name in the help, or null for an option without one
    const char *help;
    // Given, the command runs in this part instead of its own (info --text decodes pictures with Qt).
    std::optional<commandPart> part = {};
};

struct argumentEntry {
    const char *name;
    const char *help;
    bool repeats = false;  // one or more (it must come last)
};

struct commandEntry {
    const char *name;
    const char *summary;    // its line of the overview
    const char *arguments;  // the arguments in the overview and in the message of a wrong count
    const char *description;
    std::span<const argumentEntry> positional = {};
    // Another form of the positional arguments that the command takes too (git's seven of
    // diff), with a usage line of its own.
    std::span<const argumentEntry> other_form = {};
    std::span<const optionEntry> options = {};  // besides -h, --help, which every command has
    commandPart part;
    bool draws = false;  // draws pictures (SVG text needs fonts): runs on the offscreen platform

    // Whether `count` positional arguments are what the command takes.
    bool takes(std::size_t count) const;
};

std::span<const commandEntry> commandTable();
// The command called `name`, or null.
const commandEntry *findCommandEntry(std::string_view name);

// The text of "p3t help": the usage line, every command and the exit statuses.
std::string overview();
// The text of "p3t COMMAND --help": the usage line, the description, the options and the
// arguments.
std::string commandHelp(const commandEntry &command);

void printOut(const std::string &text);
// One failure line on standard error, "p3t: FILE: MESSAGE", both made safe for a terminal.
void complain(const std::string &file, const std::string &message);
// The warnings (each kind capped) and then the failures of a report, on standard error.
void reportFolder(const folderReport &report);
// `status`, or a failure when what the command printed did not reach standard output.
int finishOutput(int status);

// Reads the theme file a command names into `result`, keeping of its payloads what
// `reading` says; false, having said why, when it cannot be read.
bool readNamedTheme(const std::string &path, p3tReadResult &result, themeReading reading = themeReading::whole);
