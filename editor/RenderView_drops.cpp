// SPDX-License-Identifier: MIT
// Files dropped on the preview: each drop runs the command that its menu entry runs,
// with the same checks and messages, and is one undo step like it.

#include "editor/RenderView.h"

#include "editor/session.h"
#include "media/picture.h"
#include "preview/render.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace {
bool hasSuffix(const QString &path, std::initializer_list<const char *> suffixes) {
    const QString suffix = QFileInfo(path).suffix();
    for (const char *wanted : suffixes)
        if (suffix.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace

bool isThemeFileName(const QString &path) { return hasSuffix(path, {"p3t"}); }

QStringList droppedFiles(const QMimeData *mime) {
    QStringList paths;
    if (!mime || !mime->hasUrls())
        return paths;
    for (const QUrl &url : mime->urls()) {
        if (!url.isLocalFile())
            return {};
        paths << url.toLocalFile();
    }
    return paths;
}

bool RenderView::dropFiles(const QStringList &paths, QPointF at, bool act) {
    if (paths.isEmpty())
        return false;
    // A theme file opens, through the question about unsaved changes.
    if (paths.size() == 1 && isThemeFileName(paths.first())) {
        if (act)
            openPath(paths.first());
        return true;
    }
    // A folder fills the slots its files are named after.
    if (paths.size() == 1 && QFileInfo(paths.first()).isDir()) {
        if (act)
            importFolderPath(paths.first());
        return true;
    }
    // Several JPEG files are a background pair; Add Background says when they are not two.
    const bool all_jpeg = std::all_of(paths.begin(), paths.end(),
                                      [](const QString &path) { return hasSuffix(path, {"jpg", "jpeg"}); });
    if (all_jpeg && paths.size() > 1) {
        if (act)
            addBGImageFiles(paths);
        return true;
    }
    // One picture on a slot replaces that slot's icon.
    if (paths.size() == 1 && isPictureFile(paths.first())) {
        const xmbHit hit = hitTestPreview(menuPoint(at), QSizeF(preview_width, preview_height), sessionScene());
        if (hit.kind == xmbHit::hitKind::nothing)
            return false;
        if (act)
            alterIcon(hit.kind == xmbHit::hitKind::category, hit.category, hit.item, paths.first());
        return true;
    }
    return false;
}

void RenderView::dragEnterEvent(QDragEnterEvent *event) { dragMoveEvent(event); }

void RenderView::dragMoveEvent(QDragMoveEvent *event) {
    if (dropFiles(droppedFiles(event->mimeData()), event->position(), false))
        event->acceptProposedAction();
    else
        event->ignore();
}

void RenderView::dropEvent(QDropEvent *event) {
    const QStringList paths = droppedFiles(event->mimeData());
    const QPointF at = event->position();
    if (!dropFiles(paths, at, false)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The command may ask questions in modal panels: it runs once the drop is over, so
    // that the program the files came from is not kept waiting.
    QMetaObject::invokeMethod(this, [this, paths, at] { dropFiles(paths, at, true); }, Qt::QueuedConnection);
}
