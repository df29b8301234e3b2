// SPDX-License-Identifier: MIT
// The document commands of the editor (New, Open, Save, Save As) and the set-up that
// binds a new or just read theme to the view and the panels.

#include "editor/themeEditor.h"

#include "editor/backgroundWork.h"
#include "editor/busyState.h"
#include "editor/editHistory.h"
#include "editor/recentFiles.h"
#include "editor/session.h"
#include "editor/themeDocument.h"
#include "folder/manifest.h"
#include "media/advice.h"
#include "media/filePath.h"
#include "media/reasons.h"
#include "media/tools.h"
#include "panels/errorWindow.h"
#include "panels/platform.h"
#include "preview/render.h"
#include "theme/plainFile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLocale>
#include <QStandardPaths>
#include <QStringList>

#include <iterator>

namespace {
// The payloads that an Open could not read, one for each element: "icon_user (src)", or
// "info (preview)" for an element without id.
QString droppedPayloadsMessage(const std::vector<p3tDroppedPayload> &dropped) {
    // A damaged file may drop thousands: the first few are named, the rest counted.
    constexpr std::size_t named = 20;
    QStringList names;
    for (const p3tDroppedPayload &payload : dropped) {
        if (std::size_t(names.size()) == named)
            break;
        const std::string &who = payload.id.empty() ? payload.element : payload.id;
        names << QString::fromUtf8(who.data(), qsizetype(who.size())) + " (" +
                     QString::fromUtf8(payload.attribute.data(), qsizetype(payload.attribute.size())) + ")";
    }
    if (dropped.size() > named)
        names << QStringLiteral("... (+%1)").arg(QLocale().toString(qulonglong(dropped.size() - named)));
    return QCoreApplication::translate("themeEditor",
                                       "Some pictures or sounds of this theme could not be read (damaged, cut "
                                       "short or too large) and were left out: %1. Saving the theme will leave "
                                       "them out.")
        .arg(names.join(", "));
}
}  // namespace

void themeEditor::setupThemeData() {
    // A new or opened theme is linked to no folder; Open Theme Folder links its own after.
    linkFolder({});
    auto &records = theme.infotable.localized_infos;
    if (records.empty()) {
        const p3tInfoElement &info = theme.infotable.info;
        records.push_back(
            p3tLocalizedInfoElement{"en", info.comment, info.name, info.author, info.url, info.version, info.genre});
    }
    localizationChanged(0);

    bindIterators(theme);
    showThemeImagesInPanel();
    showThemePointer();

    use_hd_for_background = false;
    auto &pairs = theme.bgimagetable.bgimages;
    if (pairs.empty())
        global_iterators.bgimage_iterator.reset();
    else
        global_iterators.bgimage_iterator = pairs.begin();
    selectBGImage();
    view_->update();
}

void themeEditor::newFile() {
    if (!maybeSave())
        return;
    startEmpty();
    editInfo();
}

void themeEditor::closeFile() {
    if (maybeSave())
        startEmpty();
}

void themeEditor::startEmpty() {
    dropRecoveryCopy();
    document_->makeEmpty();
    sample_copy_ = false;
    opened_folder_.clear();
    showDocumentName(QString());
    setupThemeData();
    document_->startHistory();
}

void themeEditor::openFile() {
    if (!maybeSave())
        return;
    const QString path = platform().openFile(view_, QStringLiteral("p3t"), tr("Open Theme"));
    if (!path.isEmpty())
        loadTheme(path);
}

bool themeEditor::openPath(const QString &path) { return maybeSave() && loadTheme(path); }

bool themeEditor::openSample(const QString &path) { return maybeSave() && loadTheme(path, loadAs::copy); }

QString themeEditor::documentTitle() const {
    if (!document_->path().isEmpty())
        return QFileInfo(document_->path()).fileName();
    if (!opened_folder_.isEmpty())
        return QDir(opened_folder_).dirName();
    return sample_copy_ ? tr("Untitled (sample)") : tr("Untitled");
}

bool themeEditor::loadTheme(const QString &path, loadAs as) {
    p3tRipReport report;
    if (const int status = document_->read(path, report, as == loadAs::copy); status != p3tOk) {
        // The reader's status says what it met; a file that could not be opened says why.
        p3tError failed{status == p3tCannotOpen  ? p3tErrorKind::unreadable
                        : status == p3tNotATheme ? p3tErrorKind::unsupported
                                                 : p3tErrorKind::damaged,
                        {},
                        p3tStatusReason(status)};
        if (status == p3tCannotOpen) {
            if (const p3tStatus plain = checkPlainFile(filePathBytes(path)); !plain)
                failed = {plain.error().kind, {}, {p3tReason::themeCannotBeRead, {plain.error().reason}}};
        }
        error_window->setText(
            tr("Could not load theme\n%1: %2").arg(QDir::toNativeSeparators(path), windowReason(failed.reason)),
            windowAdvice(windowTask::openTheme, failed));
        return false;
    }
    dropRecoveryCopy();
    sample_copy_ = as == loadAs::copy;
    opened_folder_.clear();
    showDocumentName(document_->path());
    setupThemeData();
    document_->startHistory();
    // What the file named but could not give is gone from the theme: say so now, before
    // a save leaves it out for good.
    const QString damaged_advice = windowAdvice(windowTask::openTheme, p3tError{p3tErrorKind::damaged, {}, {}});
    if (!report.dropped.empty())
        error_window->setText(droppedPayloadsMessage(report.dropped), damaged_advice);
    if (report.element_table_cut_at)
        error_window->setText(tr("The element table of %1 is cut short at file offset 0x%2: the elements after "
                                 "it were left out. Saving the theme will leave them out.")
                                  .arg(QDir::toNativeSeparators(path))
                                  .arg(*report.element_table_cut_at, 0, 16),
                              damaged_advice);
    if (as != loadAs::reload)
        editInfo();
    return true;
}

void themeEditor::openThemeFolder() {
    if (!maybeSave())
        return;
    const QString folder = platform().openFolder(view_, tr("Open Theme Folder"), theme_folder_kind);
    if (!folder.isEmpty())
        loadThemeFolder(folder);
}

bool themeEditor::openThemeFolderPath(const QString &folder) { return maybeSave() && loadThemeFolder(folder); }

bool themeEditor::loadThemeFolder(const QString &folder) {
    // The folder is read as the command line's build reads it, into a theme of its own.
    p3tTheme read;
    p3tStoredStreams streams;
    folderReport report;
    {
        const busyState busy = this->busy();
        report = readThemeFolder(filePathBytes(folder), read, streams, folderPictures::whole);
    }
    if (!report.failures.empty()) {
        QStringList lines;
        for (const folderProblem &problem : report.failures)
            lines << tr("%1: %2").arg(QString::fromStdString(problem.file), windowReason(problem.reason));
        error_window->setText(tr("Could not open the theme folder %1:\n%2")
                                  .arg(QDir::toNativeSeparators(folder), lines.join(QLatin1Char('\n'))),
                              windowAdvice(windowTask::openThemeFolder, report.failures));
        return false;
    }
    // The theme has no file yet: the first Save asks for one.
    dropRecoveryCopy();
    document_->adopt(read, streams);
    sample_copy_ = false;
    opened_folder_ = QDir(folder).absolutePath();
    setupThemeData();
    linkFolder(opened_folder_);
    document_->startHistory();
    showDocumentName(opened_folder_);
    editInfo();
    return true;
}

bool themeEditor::maybeSave() {
    if (document_->isClean())
        return true;
    const QString &path = document_->path();
    const QString name = path.isEmpty() ? tr("The new theme") : QFileInfo(path).fileName();
    const int choice =
        platform().choose(view_, tr("Unsaved Changes"), tr("%1 has changes that are not saved. Save them?").arg(name),
                          {tr("&Save"), tr("&Discard"), tr("Cancel")}, 2);
    if (choice == 0) {
        saveFile();
        // A cancelled or failed save keeps the theme.
        return document_->isClean();
    }
    return choice == 1;
}

void themeEditor::saveFile() {
    // A file that cannot be written (an installed sample) is saved elsewhere, as a new one.
    const QString path = document_->path();
    const QFileInfo file(path);
    if (path.isEmpty() || (file.exists() && !file.isWritable()))
        saveFileAs();
    else
        saveTo(path);
}

void themeEditor::saveFileAs() {
    // A theme without a file starts in the user's documents, never beside the program.
    QString start = document_->path();
    if (start.isEmpty()) {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        start = (documents.isEmpty() ? QDir::homePath() : documents) + QLatin1Char('/');
    }
    const QString path = platform().saveFile(view_, QStringLiteral("p3t"), tr("Save Theme As"), start);
    if (!path.isEmpty())
        saveTo(path);
}

bool themeEditor::saveTo(const QString &path) {
    if (!mayOverwriteChangedFile(path))
        return false;
    // One theme is written at a time: a recovery copy being made ends first.
    recovery_writer_->waitForFinished();
    const bool existed = QFileInfo(path).isFile();
    std::atomic<bool> cancel{false};
    p3tStatus status;
    {
        const busyState busy = this->busy();
        p3tInfoElement &info = theme.infotable.info;
        // A failed conversion leaves the theme without a preview; the file is saved all the same.
        getImageAsGIM(renderPreview(sessionScene()), info.preview);
        info.previewsize = info.preview.size;
        // On the pool, so that the window goes on drawing; Cancel gives the file up.
        theme_read_elsewhere_ = true;
        status = runCancellable(
            view_, tr("Save"), tr("Saving the theme to %1…").arg(QDir::toNativeSeparators(path)), &cancel,
            [this, &path, &cancel] { return document_->build(path, &cancel); }, quick_work_ms);
        theme_read_elsewhere_ = false;
        if (status)
            document_->saved(path);
        followDiskChange();
    }
    if (!status && status.error().reason == p3tMessage(p3tReason::saveCancelled)) {
        emit statusMessage(tr("The save was cancelled; %1 is as it was.").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    if (!status) {
        const QString reason = windowReason(status.error().reason);
        // The file is written beside the target and renamed over it only when complete.
        const QString file = QDir::toNativeSeparators(path);
        QString message;
        if (reason.isEmpty())
            message = existed ? tr("Could not save theme correctly. The theme could not be written to %1. The "
                                   "earlier file is unchanged.")
                                    .arg(file)
                              : tr("Could not save theme correctly. The theme could not be written to %1. No file "
                                   "was written.")
                                    .arg(file);
        else
            message = (existed ? tr("Could not save theme correctly. The theme could not be written to %1: %2. The "
                                    "earlier file is unchanged.")
                               : tr("Could not save theme correctly. The theme could not be written to %1: %2. No "
                                    "file was written."))
                          .arg(file, reason);
        error_window->setText(message, windowAdvice(windowTask::saveTheme, status.error()));
        return false;
    }
    sample_copy_ = false;
    dropRecoveryCopy();
    showDocumentName(document_->path());
    return true;
}

void themeEditor::showDocumentName(const QString &path) {
    // Every kind of file dialog starts the first time beside the theme.
    const QFileInfo where(path);
    setThemeFolder(path.isEmpty() ? QString() : where.isDir() ? where.absoluteFilePath() : where.absolutePath());
    watchDocumentFile();
    emit documentNameChanged(path.isEmpty() ? QString() : QFileInfo(path).fileName());
}
