// SPDX-License-Identifier: MIT
#pragma once

#include "cli/commands.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A command line checked against the command table: the command, the value of each of its
// options and its positional arguments, as the command's work is handed them.
struct commandCall {
    const commandEntry *entry = nullptr;
    // One for each of the entry's options, in the table's order: absent when not given, else
    // its value ("" for an option without one).
    std::vector<std::optional<std::string>> options;
    std::vector<std::string> arguments;

    bool isSet(std::string_view option) const { return value(option).has_value(); }
    // The value of the entry's option `option`; absent when it was not given.
    const std::optional<std::string> &value(std::string_view option) const;
    // The part of p3t that runs the call: the command's, or that of an option given that
    // names another.
    commandPart part() const;
};

// What `p3t`'s command line asks for: a call to run, or (when there is none) the exit status
// of what was answered already: the overview, a command's help, the version or a usage
// error, each said on its stream. The arguments are taken as the bytes they are.
struct commandLineOutcome {
    std::optional<commandCall> call;
    int status = exitOk;
};
commandLineOutcome readCommandLine(int argc, char *argv[]);

// The arguments (after the program's name) that hand `call` to another part of `p3t`: a
// mark, the command's name, one word for each option in the table's order ("-" when
// absent, "=" and the value when given), then the positional arguments.
std::vector<std::string> handOffArguments(const commandCall &call);
// The call that `p3t` handed this program in that form; none, having said why, when the
// command line is not one.
std::optional<commandCall> takeHandOff(int argc, char *argv[]);

// The work of a command in the program that runs it. Its result is the exit status.
using commandWork = int (*)(const commandCall &call);

// Makes `work` the work of the command `name` in the program that this object is linked
// into: each command's own file holds one at namespace scope, and is compiled into the
// program of the command's part (cli/CMakeLists.txt).
struct commandRunner {
    commandRunner(const char *name, commandWork work);
};

// Runs `call` with the work registered for its command and checks that its output was
// written (finishOutput).
int runCall(const commandCall &call);
