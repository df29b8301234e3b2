// SPDX-License-Identifier: MIT
// Files dragged over the preview: what a drop of them would do, which the view accepts
// or refuses while the drag goes on and hands on once they are dropped.

#include "editor/RenderView.h"

#include "media/picture.h"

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

dropAction dropActionOf(const QStringList &paths, bool on_slot) {
    if (paths.isEmpty())
        return dropAction::none;
    // A theme file opens, through the question about unsaved changes.
    if (paths.size() == 1 && isThemeFileName(paths.first()))
        return dropAction::openTheme;
    // A folder fills the slots its files are named after.
    if (paths.size() == 1 && QFileInfo(paths.first()).isDir())
        return dropAction::importFolder;
    // Several JPEG files are a background pair; Add Background says when they are not two.
    const bool all_jpeg = std::all_of(paths.begin(), paths.end(), [](const QString &path) {
        return hasSuffix(path, {"jpg", "jpeg"});
    });
    if (all_jpeg && paths.size() > 1)
        return dropAction::addBackground;
    // One picture on a slot replaces that slot's icon.
    if (paths.size() == 1 && isPictureFile(paths.first()) && on_slot)
        return dropAction::changeIcon;
    return dropAction::none;
}

dropAction RenderView::dropOf(const QStringList &paths, QPointF at) const {
    return dropActionOf(paths, hitAt(at).kind != xmbHit::hitKind::nothing);
}

void RenderView::dragEnterEvent(QDragEnterEvent *event) { dragMoveEvent(event); }

void RenderView::dragMoveEvent(QDragMoveEvent *event) {
    if (dropOf(droppedFiles(event->mimeData()), event->position()) != dropAction::none)
        event->acceptProposedAction();
    else
        event->ignore();
}

void RenderView::dropEvent(QDropEvent *event) {
    const QStringList paths = droppedFiles(event->mimeData());
    const dropAction action = dropOf(paths, event->position());
    if (action == dropAction::none) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const xmbHit hit = hitAt(event->position());
    const int category = hit.kind == xmbHit::hitKind::nothing ? -1 : hit.category;
    const int item = hit.kind == xmbHit::hitKind::item ? hit.item : -1;
    // The command may ask questions in modal panels: it runs once the drop is over, so
    // that the program the files came from is not kept waiting.
    QMetaObject::invokeMethod(
        this, [this, paths, action, category, item] { emit filesDropped(paths, action, category, item); },
        Qt::QueuedConnection);
}
