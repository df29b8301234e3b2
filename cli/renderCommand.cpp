// SPDX-License-Identifier: MIT
// `p3t render FILE OUT.png`, run by `p3t-pictures`.
#include "cli/commandLine.h"
#include "cli/themeRender.h"

namespace {

// Copies the checked command line into a renderOptions and returns the result of renderCommand as
// the exit status. An absent size keeps the default that renderOptions sets, while the other
// absent values become empty strings.
int runRender(const commandCall &call) {
    renderOptions options;
    options.file = call.arguments.at(0);
    options.out = call.arguments.at(1);
    options.size = call.value("size").value_or(options.size);
    options.hd = call.isSet("hd");
    options.sd = call.isSet("sd");
    options.select = call.value("select").value_or("");
    options.background = call.value("background").value_or("");
    options.frames = call.isSet("frames");
    options.sheet = call.isSet("sheet");
    options.thumbnail = call.value("thumbnail").value_or("");
    options.time_limit = call.value("time-limit").value_or("");
    return renderCommand(options);
}

// Has to stay at namespace scope: nothing here calls runRender by name.
const commandRunner renderRunner("render", runRender);

}  // namespace
