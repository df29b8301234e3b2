// The export command of the main view: every picture and sound of the theme into a folder.

#include "editor/RenderView.h"

#include "editor/busyState.h"
#include "media/export.h"
#include "panels/errorWindow.h"
#include "panels/platform.h"
#include "theme/iterators.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QProgressBar>
#include <QStringList>
#include <QUrl>

#include <string>
#include <vector>

namespace {
// Beyond this many names the message only counts the rest, so that the panel stays readable.
constexpr std::size_t listed_failures = 20;

QString failureMessage(const std::vector<p3tError> &failed) {
    QStringList names;
    for (std::size_t i = 0; i < failed.size() && i < listed_failures; ++i)
        names << QString::fromStdString(failed[i].file);
    const int count = int(failed.size());
    // One file has a sentence of its own, which stays right where no translation is loaded.
    if (count == 1)
        return QCoreApplication::translate("RenderView", "Could not write 1 file: %1").arg(names.first());
    if (failed.size() > listed_failures)
        return QCoreApplication::translate("RenderView", "Could not write %n files: %1 and %2 more", nullptr, count)
            .arg(names.join(", "), QString::number(failed.size() - listed_failures));
    return QCoreApplication::translate("RenderView", "Could not write %n files: %1", nullptr, count).arg(names.join(", "));
}
}  // namespace

void RenderView::ripTheme() {
    const QString folder = platform().openFolder(this, tr("Choose Export Folder"), export_kind);
    if (folder.isEmpty())
        return;
    std::vector<p3tError> failed;
    {
        const busyState busy(progress_indicator);
        failed = exportTheme(folder.toStdString(), theme);
    }
    if (!failed.empty()) {
        error_window->setText(failureMessage(failed));
        return;
    }
    const QString shown = QDir::toNativeSeparators(folder);
    if (platform().choose(this, tr("Export Done"), tr("The theme's pictures and sounds are in %1.").arg(shown),
                       {tr("OK"), tr("&Open Folder")}, 0) == 1)
        platform().openUrl(QUrl::fromLocalFile(folder));
}
