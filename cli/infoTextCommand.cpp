// SPDX-License-Identifier: MIT
// `p3t info --text FILE`, git's textconv, run by `p3t-pictures`: the rest of info runs in
// `p3t` itself (infoCommand.cpp).
#include "cli/commandLine.h"
#include "cli/themeDiff.h"

#include <cstdio>

namespace {

int runInfoText(const commandCall &call) {
    if (call.isSet("json")) {
        std::fprintf(stderr, "p3t info: --json and --text exclude each other (see \"p3t info --help\")\n");
        return exitUsage;
    }
    return themeTextCommand(call.arguments.at(0));
}

const commandRunner infoTextRunner("info", runInfoText);

}  // namespace
