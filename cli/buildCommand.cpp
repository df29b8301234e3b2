// SPDX-License-Identifier: MIT
// `p3t build DIR OUT.p3t`, run by `p3t-pictures`.
#include "cli/commandLine.h"
#include "folder/manifest.h"
#include "theme/files.h"
#include "theme/p3t.h"
#include "theme/reasons.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <filesystem>

namespace {

int runBuild(const commandCall &call) {
    const std::string &folder = call.arguments.at(0);
    const std::string &path = call.arguments.at(1);
    // The theme would replace the manifest or a file the folder holds, or become part of
    // the folder's next build.
    std::error_code ignored;
    const std::filesystem::path inside = std::filesystem::weakly_canonical(folder, ignored);
    const std::filesystem::path out = std::filesystem::weakly_canonical(path, ignored);
    const auto [end, at] = std::mismatch(inside.begin(), inside.end(), out.begin(), out.end());
    if (!inside.empty() && end == inside.end()) {
        complain(path, "is inside the folder " + folder + " that is being built; write the theme elsewhere");
        return exitFailure;
    }
    p3tTheme theme;
    const folderReport report = readThemeFolder(folder, theme);
    reportFolder(report);
    if (!report.failures.empty())
        return exitFailure;
    // A missing folder of OUT is made, as export makes its DIR.
    const QString out_folder = QFileInfo(QString::fromStdString(path)).absolutePath();
    if (const p3tStatus made = makeFolder(out_folder.toStdString()); !made) {
        complain(out_folder.toStdString(), reasonText({p3tReason::cannotCreateFolder, {made.error().reason}}));
        return exitFailure;
    }
    if (const p3tStatus built = writeTheme(path, theme); !built) {
        complain(path, reasonText({p3tReason::cannotBeWritten, {built.error().reason}}));
        return exitFailure;
    }
    return exitOk;
}

const commandRunner buildRunner("build", runBuild);

}  // namespace
