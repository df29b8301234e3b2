// SPDX-License-Identifier: MIT
// The export command of the editor: the theme into a folder that `p3t build` makes back
// into it, the same folder as `p3t export` writes.

#include "editor/themeEditor.h"

#include "editor/backgroundWork.h"
#include "editor/busyState.h"
#include "editor/session.h"
#include "folder/exportFolder.h"
#include "media/advice.h"
#include "media/filePath.h"
#include "media/reasons.h"
#include "panels/errorWindow.h"
#include "panels/platform.h"

#include <QDir>
#include <QProgressBar>
#include <QStringList>
#include <QUrl>

#include <string>
#include <vector>

namespace {
// Beyond this many problems the message only counts the rest, so that the panel stays readable.
constexpr std::size_t listed_problems = 20;

// One line per problem, its file named inside the folder; one of the folder itself, which
// the message names already, is its reason alone.
QString problemLines(const QString &folder, const std::vector<folderProblem> &problems) {
    const QDir into(folder);
    QStringList lines;
    for (std::size_t i = 0; i < problems.size() && i < listed_problems; ++i) {
        const QString file = filePathText(problems[i].file);
        const QString why = windowReason(problems[i].reason);
        const QString shown = QDir::toNativeSeparators(filePathShown(filePathBytes(into.relativeFilePath(file))));
        lines << (file == folder ? why : QStringLiteral("%1: %2").arg(shown, why));
    }
    if (problems.size() > listed_problems)
        lines << themeEditor::tr("and %n more", nullptr, int(problems.size() - listed_problems));
    return lines.join(QLatin1Char('\n'));
}
}  // namespace

void themeEditor::ripTheme() {
    const QString folder = platform().openFolder(view_, tr("Choose Export Folder"), export_kind);
    if (folder.isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(folder);
    // The theme is only read meanwhile: the progress keeps the window's commands away.
    std::atomic<bool> cancel{false};
    folderReport report;
    {
        const busyState busy = this->busy();
        theme_read_elsewhere_ = true;
        report = runCancellable(
            view_, tr("Export"), tr("Exporting the theme into %1…").arg(shown), &cancel,
            [&folder, &cancel] { return exportThemeFolder(filePathBytes(folder), theme, nullptr, &cancel); });
        theme_read_elsewhere_ = false;
        followDiskChange();
    }
    if (report.cancelled) {
        emit statusMessage(tr("The export was cancelled; %1 is as it was.").arg(shown));
        return;
    }
    if (!report.failures.empty()) {
        error_window->setText(
            tr("Could not export the theme into %1:\n%2").arg(shown, problemLines(folder, report.failures)),
            windowAdvice(windowTask::exportTheme, report.failures));
        return;
    }
    if (!report.warnings.empty())
        error_window->setText(
            tr("The theme was exported into %1, but:\n%2").arg(shown, problemLines(folder, report.warnings)),
            windowAdvice(windowTask::exportTheme, report.warnings));
    if (platform().choose(view_, tr("Export Done"),
                          tr("The theme is in %1: its pictures and sounds, and theme.json, from which p3t build "
                             "makes the theme again.")
                              .arg(shown),
                          {tr("OK"), tr("&Open Folder")}, 0) == 1)
        platform().openUrl(QUrl::fromLocalFile(folder));
}
