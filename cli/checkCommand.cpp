// SPDX-License-Identifier: MIT
// `p3t check FILE...`, run by `p3t` itself.
#include "cli/checkFiles.h"
#include "cli/commandLine.h"
#include "theme/cores.h"

#include <cstdio>

namespace {

int runCheck(const commandCall &call) {
    checkOptions options;
    options.summary = call.isSet("summary");
    options.quiet = call.isSet("quiet");
    options.name_files = call.arguments.size() > 1;
    return checkFiles(call.arguments, options, p3tUsableCores(), [](const checkOutcome &outcome) {
        printOut(outcome.out);
        if (!outcome.err.empty()) {
            std::fflush(stdout);  // so that a terminal shows both in the files' order
            std::fputs(outcome.err.c_str(), stderr);
        }
    });
}

const commandRunner checkRunner("check", runCheck);

}  // namespace
