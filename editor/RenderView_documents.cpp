// The document commands of the main view (New, Open, Save) and the set-up that binds a
// new or just read theme to the view and its panels.

#include "editor/RenderView.h"

#include "editor/busyState.h"
#include "media/tools.h"
#include "panels/errorWindow.h"
#include "panels/platform.h"
#include "preview/render.h"
#include "theme/iterators.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QProgressBar>
#include <QStringList>

#include <iterator>

namespace {
std::string filePath(const QString &path) { return path.toUtf8().toStdString(); }

// The payloads that an Open could not read, one for each element: "icon_user (src)", or
// "info (preview)" for an element without id.
QString droppedPayloadsMessage(const std::vector<p3tDroppedPayload> &dropped) {
    QStringList names;
    for (const p3tDroppedPayload &payload : dropped) {
        const std::string &who = payload.id.empty() ? payload.element : payload.id;
        names << QString::fromUtf8(who.data(), qsizetype(who.size())) + " (" +
                     QString::fromUtf8(payload.attribute.data(), qsizetype(payload.attribute.size())) + ")";
    }
    return QStringLiteral("Some pictures or sounds of this theme could not be read (damaged, cut short or "
                          "too large) and were left out: %1. Saving the theme will leave them out.")
        .arg(names.join(", "));
}
}  // namespace

void RenderView::setupThemeData() {
    auto &records = theme.infotable.localized_infos;
    if (records.empty()) {
        const p3tInfoElement &info = theme.infotable.info;
        records.push_back(p3tLocalizedInfoElement{"en", info.comment, info.name, info.author, info.url,
                                                  info.version, info.genre});
    }
    if (localization_box)
        localization_box->setCurrentIndex(0);
    localizationChanged();

    bindIterators(theme);
    showThemeImagesInPanel();

    use_hd_for_background = false;
    auto &pairs = theme.bgimagetable.bgimages;
    if (pairs.empty())
        global_iterators.bgimage_iterator.reset();
    else
        global_iterators.bgimage_iterator = pairs.begin();
    selectBGImage();
    update();
}

void RenderView::newFile() {
    clearIterators();
    theme.clear();
    showDocumentName(QString());
    setupThemeData();
    editInfo();
}

void RenderView::openFile() {
    const QString path = platform().openFile(this, QStringLiteral("p3t"));
    if (path.isEmpty())
        return;
    openPath(path);
}

void RenderView::openPath(const QString &path) {
    clearIterators();
    theme.clear();
    p3tRipReport report;
    if (p3tRip(filePath(path), theme, report) != 0) {
        // The theme is empty now: what the preview and the panel's wells still show of the
        // previous one must not be taken for it, nor captured or stored from it later.
        showDocumentName(QString());
        showThemeImagesInPanel();
        selectBGImage();
        update();
        error_window->setText(QStringLiteral("Could not load theme"));
        return;
    }
    showDocumentName(path);
    setupThemeData();
    // What the file named but could not give is gone from the theme: say so now, before
    // a save leaves it out for good.
    if (!report.dropped.empty())
        error_window->setText(droppedPayloadsMessage(report.dropped));
    editInfo();
}

void RenderView::saveFile() {
    const QString path = platform().saveFile(this, QStringLiteral("p3t"));
    if (path.isEmpty())
        return;
    int status = 0;
    {
        busyState busy(progress_indicator);
        p3tInfoElement &info = theme.infotable.info;
        // A failed conversion leaves the theme without a preview; the file is saved all the same.
        getImageAsGIM(renderPreview(), info.preview);
        info.previewsize = info.preview.size;
        status = p3tBuild(filePath(path), theme);
    }
    if (status != 0) {
        error_window->setText(QStringLiteral("Could not save theme correctly. Saved theme might be corrupt."));
        return;
    }
    showDocumentName(path);
}

void RenderView::showDocumentName(const QString &path) {
    emit documentNameChanged(path.isEmpty() ? QString() : QFileInfo(path).fileName());
}
