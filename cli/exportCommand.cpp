// SPDX-License-Identifier: MIT
// `p3t export FILE DIR`, run by `p3t-pictures`.
#include "cli/commandLine.h"
#include "cli/terminalText.h"
#include "folder/exportFolder.h"

namespace {

int runExport(const commandCall &call) {
    const std::string &path = call.arguments.at(0);
    const std::string &folder = call.arguments.at(1);
    p3tReadResult result;
    if (!readNamedTheme(path, result, themeReading::streams))
        return exitUnreadable;
    for (const std::string &line : cappedLines(result.diagnostics))
        complain(path, "warning: " + line);
    const folderReport report = exportThemeFolder(folder, result.theme, &result.image_lengths);
    reportFolder(report);
    return report.failures.empty() ? exitOk : exitFailure;
}

const commandRunner exportRunner("export", runExport);

}  // namespace
