// SPDX-License-Identifier: MIT
// `p3t info FILE [--json]`, run by `p3t` itself.
#include "cli/commandLine.h"
#include "cli/terminalText.h"

namespace {

// Both output forms are made from the same summary reading, and nothing is printed unless that
// reading succeeds.
int runInfo(const commandCall &call) {
    const std::string &path = call.arguments.at(0);
    p3tReadResult result;
    if (!readNamedTheme(path, result, themeReading::summary))
        return exitUnreadable;
    if (call.isSet("json")) {
        jsonValue document = themeInfoDocument(result);
        // The path goes in unchanged because the JSON writer escapes control characters itself;
        // the text form needs terminalText for that.
        document.insert("file", jsonValue::text(path));
        printOut(document.document());
    } else {
        printOut("file " + terminalText(path) + "\n" + themeInfoText(result));
    }
    return exitOk;
}

const commandRunner infoRunner("info", runInfo);

}  // namespace
