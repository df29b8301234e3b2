// SPDX-License-Identifier: MIT
// `p3t build DIR OUT.p3t`, run by `p3t-pictures`.
#include "cli/commandLine.h"
#include "folder/manifest.h"
#include "theme/files.h"
#include "theme/p3t.h"
#include "theme/reasons.h"
#include "theme/storedStreams.h"

#include <algorithm>
#include <filesystem>
#include <new>

namespace {

// A folder whose files pass their bounds, or that memory cannot hold, cannot be read as
// it is: status 2, as for a theme FILE that cannot be read.
int buildStatus(const folderReport &report) {
    for (const folderProblem &failure : report.failures)
        if (failure.kind == p3tErrorKind::tooLarge || failure.kind == p3tErrorKind::outOfMemory)
            return exitUnreadable;
    return exitFailure;
}

int buildTheme(const std::string &folder, const std::string &path) {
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
    p3tStoredStreams streams;
    const folderReport report = readThemeFolder(folder, theme, streams);
    reportFolder(report);
    if (!report.failures.empty())
        return buildStatus(report);
    // A missing folder of OUT is made, as export makes its DIR.
    const std::string out_folder = std::filesystem::absolute(path, ignored).lexically_normal().parent_path();
    if (const p3tStatus made = makeFolder(out_folder); !made) {
        complain(out_folder, reasonText({p3tReason::cannotCreateFolder, {made.error().reason}}));
        return exitFailure;
    }
    if (const p3tStatus built = writeTheme(path, theme, &streams); !built) {
        complain(path, reasonText({p3tReason::cannotBeWritten, {built.error().reason}}));
        return exitFailure;
    }
    return exitOk;
}

int runBuild(const commandCall &call) {
    const std::string &folder = call.arguments.at(0);
    try {
        return buildTheme(folder, call.arguments.at(1));
    } catch (const std::bad_alloc &) {
        complain(folder, "cannot be built: there is not enough memory");
        return exitUnreadable;
    }
}

const commandRunner buildRunner("build", runBuild);

}  // namespace
