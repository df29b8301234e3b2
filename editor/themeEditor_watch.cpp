// SPDX-License-Identifier: MIT
// File > Watch Folder: the folder that the theme was imported or opened from stays linked,
// and each burst of changes to its files updates their slots as one edit step.

#include "editor/themeEditor.h"

#include "editor/folderWatcher.h"
#include "editor/session.h"
#include "editor/soundPlayer.h"
#include "folder/manifest.h"
#include "media/folderImport.h"
#include "media/folderNames.h"
#include "media/tools.h"
#include "panels/soundWindow.h"

#include <QDir>
#include <QFile>

#include <map>

// Keeps a theme linked to a folder through a map from file name to the slot that the file fills.
// Linking rebuilds the map and points the watcher, if there is one, at the folder; turning
// watching on or off points the same watcher at the folder or at an empty path. A burst from the
// watcher is matched against the names now in the folder, then the changed files are prepared and
// applied, and the slots of removed files cleared, inside one edit step. Removed names must be
// looked up before the new map replaces the old one, which still knows them.
void themeEditor::linkFolder(const QString &folder) {
    linked_folder_ = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
    linked_slots_.clear();
    if (watcher_)
        watcher_->watch(watching_ ? linked_folder_ : QString());
    if (!linked_folder_.isEmpty())
        for (const folderMatch &match :
             matchFolderFiles(folderFileNames(linked_folder_), readFolderNames(linked_folder_)).matched)
            linked_slots_[match.file] = match.slot;
    emit folderLinked(!linked_folder_.isEmpty());
}

void themeEditor::setWatchFolder(bool on) {
    watching_ = on;
    // Made and connected on the first call only: a second connection would run followFolder twice
    // for each burst.
    if (!watcher_) {
        watcher_ = new folderWatcher(this);
        connect(watcher_, &folderWatcher::filesChanged, this, &themeEditor::followFolder);
    }
    watcher_->watch(watching_ ? linked_folder_ : QString());
}

void themeEditor::followFolder(const QStringList &changed, const QStringList &removed) {
    const folderMatches matches = matchFolderFiles(folderFileNames(linked_folder_), readFolderNames(linked_folder_));
    std::map<QString, folderSlot> now;
    for (const folderMatch &match : matches.matched)
        now[match.file] = match.slot;
    // A background side brings its pair's other side: a pair is stored whole.
    std::vector<int> pairs;
    for (const QString &file : changed)
        if (const auto at = now.find(file); at != now.end() && at->second.kind == folderSlot::slotKind::background)
            pairs.push_back(at->second.pair);
    std::vector<folderMatch> touched;
    std::vector<QSize> replaced;
    for (const folderMatch &match : matches.matched) {
        // If one file of pair 2 changed, `pairs` holds 2, so every matched background file of pair
        // 2 passes here, changed or not.
        const bool pair = match.slot.kind == folderSlot::slotKind::background &&
                          std::find(pairs.begin(), pairs.end(), match.slot.pair) != pairs.end();
        if (changed.contains(match.file) || pair)
            touched.push_back(match);
    }
    std::vector<folderSlot> emptied;
    // A removed file that filled no slot is passed over.
    for (const QString &file : removed)
        if (const auto at = linked_slots_.find(file); at != linked_slots_.end())
            emptied.push_back(at->second);
    // Replaced before the early return, so the map keeps up with the folder's names even when this
    // burst touches no slot.
    linked_slots_ = std::move(now);
    if (touched.empty() && emptied.empty())
        return;

    std::vector<preparedFile> prepared =
        prepareFolderFiles(linked_folder_, touched, std::vector<QSize>(touched.size()), sound_window->audioRate());
    takeHotSpots(manifestHotSpots(QFile::encodeName(linked_folder_).toStdString()), prepared);
    QStringList updated, failed;
    // `refusal` reads the other way round: it tests true for a file that was taken.
    for (const preparedFile &file : prepared)
        (file.refusal ? updated : failed) << file.match.file;
    if (playing_sound >= 0)
        sound_player->stop();
    {
        // One step for the burst, whatever it filled and emptied.
        editStep step(*this, tr("Update from Folder"));
        applyImport(prepared, true, true);
        if (!emptied.empty())
            clearSlots(emptied);
    }
    // Runs after the block, once the edit step has gone out of scope.
    followTheme();
    QString said = tr("From the folder: %1 updated").arg(updated.join(QStringLiteral(", ")));
    if (updated.isEmpty())
        said = tr("From the folder: %1 removed").arg(removed.join(QStringLiteral(", ")));
    if (!failed.isEmpty())
        said += QStringLiteral("; ") + tr("%1 could not be read").arg(failed.join(QStringLiteral(", ")));
    emit statusMessage(said);
}
