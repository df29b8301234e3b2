// SPDX-License-Identifier: MIT
// `p3t export FILE DIR`, run by `p3t-pictures`.
#include "cli/commandLine.h"
#include "cli/terminalText.h"
#include "folder/exportFolder.h"

namespace {

int runExport(const commandCall &call) {
    const std::string &path = call.arguments.at(0);
    const std::string &folder = call.arguments.at(1);
    // The earlier export's manifest is parsed before the theme's streams are held.
    const exportedNames earlier = earlierExport(folder);
    p3tReadResult result;
    if (!readNamedTheme(path, result, themeReading::streams))
        return exitUnreadable;
    for (const std::string &line : cappedLines(result.diagnostics))
        complain(path, "warning: " + line);
    const folderReport report = exportThemeFolder(folder, result.theme, &result.image_lengths, nullptr, &earlier);
    reportFolder(report);
    return report.failures.empty() ? exitOk : exitFailure;
}

const commandRunner exportRunner("export", runExport);

}  // namespace
