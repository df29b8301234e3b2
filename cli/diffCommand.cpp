// SPDX-License-Identifier: MIT
// `p3t diff OLD NEW`, or as git's external diff with its seven arguments, run by
// `p3t-pictures`.
#include "cli/commandLine.h"
#include "cli/themeDiff.h"

namespace {

int runDiff(const commandCall &call) {
    const std::vector<std::string> &arguments = call.arguments;
    // The table takes two arguments or git's seven.
    if (arguments.size() == call.entry->other_form.size())
        return gitDiffCommand(arguments.data(), call.isSet("json"));
    diffOptions options;
    options.old_file = arguments.at(0);
    options.new_file = arguments.at(1);
    options.json = call.isSet("json");
    options.pictures = call.value("pictures").value_or("");
    return diffCommand(options);
}

const commandRunner diffRunner("diff", runDiff);

}  // namespace
