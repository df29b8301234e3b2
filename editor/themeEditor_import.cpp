// SPDX-License-Identifier: MIT
// Import Folder: every file of a folder named after a slot fills that slot, through the
// intake of the panel that fills it by hand, after one summary of what will change.

#include "editor/themeEditor.h"

#include "editor/session.h"
#include "editor/soundPlayer.h"
#include "editor/themeEdit.h"
#include "folder/manifest.h"
#include "media/advice.h"
#include "media/exportNames.h"
#include "media/folderImport.h"
#include "media/folderNames.h"
#include "media/picture.h"
#include "media/reasons.h"
#include "media/tools.h"
#include "panels/errorWindow.h"
#include "panels/importSummary.h"
#include "panels/platform.h"
#include "panels/soundWindow.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLocale>
#include <QProgressDialog>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <set>

#include <QtConcurrent/QtConcurrentRun>

namespace {
using kind = folderSlot::slotKind;

// The information picture of `id` with its size field.
std::pair<p3tGIM *, std::uint32_t *> informationPicture(p3tTheme &theme, const std::string &id) {
    p3tInfoElement &info = theme.infotable.info;
    if (id == "authoricon")
        return {&info.authoricon, &info.authoriconsize};
    if (id == "icon")
        return {&info.icon, &info.iconsize};
    // Any id other than the two above ends here, so callers pass only ids of picture slots. This
    // picture and its size lie on the theme itself, not in the information element.
    return {&theme.notification, &theme.notification_size};
}

// Null means that the theme has no such element, or that the slot is a sound or a background. A
// found element may still hold an empty picture, so callers test for both.
const p3tGIM *pictureOf(p3tTheme &theme, const folderSlot &slot) {
    switch (slot.kind) {
    case kind::icon:
        if (const auto at = theme.findIcon(slot.id))
            return &(*at)->src;
        return nullptr;
    case kind::pointer:
        if (const auto at = theme.findPointerIcon(slot.id))
            return &(*at)->src;
        return nullptr;
    case kind::picture:
        return informationPicture(theme, slot.id).first;
    default:
        return nullptr;
    }
}

// Side 0 is the left and any other value the right. Null means the theme has no effect of this id,
// which differs from an effect whose side is empty.
const p3tVAG *soundOf(p3tTheme &theme, const std::string &id, int side) {
    const auto at = theme.findSoundEffect(id);
    return at ? (side ? &(*at)->right : &(*at)->left) : nullptr;
}

QString pictureSizeText(const p3tGIM *gim) {
    if (!gim || gim->empty())
        return themeEditor::tr("empty");
    return sizeText(getGIMSize(*gim).toSize());
}

QString bytesText(std::uint64_t bytes) { return QLocale().formattedDataSize(qint64(bytes)); }

// What the summary says of a sound file: the bytes its sides hold now and will hold.
void describeSound(const preparedFile &file, importSummary::fill &entry, std::set<std::string> &filling) {
    const folderSlot &slot = file.match.slot;
    // A negative side stands for a file that fills the effect from the left on: its sounds go to
    // sides 0 and 1. A file for side 1 with one sound starts at 1 and is compared with the right
    // side alone.
    const int first = slot.side < 0 ? 0 : slot.side;
    std::uint64_t now = 0, next = 0;
    for (std::size_t i = 0; i < file.sounds.size(); ++i) {
        const p3tVAG *old = soundOf(theme, slot.id, first + int(i));
        now += old ? old->size : 0;
        next += file.sounds[i].size;
        // Each side is noted under its own name, because emptySlots looks the sides up one by one
        // and passes over the name without a side.
        filling.insert(soundSideStem(slot.id, first + int(i)));
    }
    entry.now = now ? bytesText(now) : themeEditor::tr("empty");
    entry.next = bytesText(next);
}

void describeBackground(const preparedFile &file, importSummary::fill &entry) {
    const folderSlot &slot = file.match.slot;
    auto &pairs = theme.bgimagetable.bgimages;
    // Pairs are numbered from 1: with two pairs in the theme, number 2 is the element one step
    // from the start, and number 3 does not exist yet and shows as empty.
    const bool exists = slot.pair <= int(pairs.size());
    const p3tJPEG *old =
        exists ? &(slot.hd ? std::next(pairs.begin(), slot.pair - 1)->hd : std::next(pairs.begin(), slot.pair - 1)->sd)
               : nullptr;
    entry.now = old && !old->empty() ? bytesText(old->size) : themeEditor::tr("empty");
    entry.next = themeEditor::tr("%1, %2").arg(sizeText(file.original), bytesText(file.jpeg.size));
    if (file.cut) {
        // A whole picture gives both sizes, but the row has space for one frame, so the HD one is
        // shown. A file for a single size shows the frame of that size.
        const QRect frame = slot.whole || slot.hd ? file.crops.hd : file.crops.sd;
        entry.next = slot.whole ? themeEditor::tr("HD and SD cut from %1 at %2,%3 (%4)")
                                : themeEditor::tr("cut from %1 at %2,%3 (%4)");
        entry.next = entry.next.arg(sizeText(file.original), QLocale().toString(frame.x()),
                                    QLocale().toString(frame.y()), sizeText(frame.size()));
        entry.cut = true;
    }
}

// The slots that hold nothing and that no file of the import fills.
QStringList emptySlots(const std::set<std::string> &filling) {
    QStringList empty;
    for (const std::string &name : folderSlotNames()) {
        const std::optional<folderSlot> slot = slotNamed(name);
        // A sound's name without a side is skipped, since its two sides are judged separately and
        // it would otherwise be listed besides them.
        if (!slot || filling.count(name) || (slot->kind == kind::sound && slot->side < 0))
            continue;
        bool held;
        if (slot->kind == kind::sound) {
            const p3tVAG *sound = soundOf(theme, slot->id, slot->side);
            held = sound && !sound->empty();
        } else {
            // A missing element and an element with an empty picture are both reported as empty.
            const p3tGIM *picture = pictureOf(theme, *slot);
            held = picture && !picture->empty();
        }
        if (!held)
            empty << QString::fromStdString(name);
    }
    return empty;
}

// Puts a prepared picture or sound into its slot; background pictures gather in `new_pairs`.
void applyFile(themeEdit &edit, preparedFile &file, std::map<int, p3tBGImageElement> &new_pairs) {
    const folderSlot &slot = file.match.slot;
    // The size is read before the picture is moved away below; afterwards the moved-from picture
    // could not be relied on for it.
    const std::uint32_t size = file.gim.size;
    switch (slot.kind) {
    case kind::icon:
        // An element the theme has is changed in place, so its other fields stay; a missing one is
        // appended. Picture and size field are always set together, as they must agree.
        if (auto at = theme.findIcon(slot.id)) {
            edit.assign((*at)->src, std::move(file.gim));
            edit.assign((*at)->size, size);
        } else {
            edit.append(theme.icontable.icons, p3tIconElement{std::move(file.gim), slot.id, size});
        }
        break;
    case kind::pointer: {
        auto at = theme.findPointerIcon(slot.id);
        if (at) {
            edit.assign((*at)->src, std::move(file.gim));
            edit.assign((*at)->size, size);
        } else {
            // The position of the new element is kept in `at`, so that the hot spot below is set
            // the same way for a new pointer and an old one.
            at = edit.append(theme.pointertable.pointers, p3tPointerElement{0, std::move(file.gim), size, slot.id, 0});
        }
        // A cursor file's own hot spot; a picture keeps the one the pointer had.
        if (file.hot_spot) {
            edit.assign((*at)->base_x, std::uint32_t(file.hot_spot->x()));
            edit.assign((*at)->base_y, std::uint32_t(file.hot_spot->y()));
        }
        break;
    }
    case kind::picture: {
        const auto [gim, size_field] = informationPicture(theme, slot.id);
        edit.assign(*gim, std::move(file.gim));
        edit.assign(*size_field, size);
        break;
    }
    case kind::sound: {
        auto at = theme.findSoundEffect(slot.id);
        // A new effect starts with both sides empty, so a file for one side leaves the other
        // empty.
        if (!at)
            at = edit.append(theme.setable.sound_effects, p3tSoundEffectElement{slot.id, p3tVAG(), p3tVAG()});
        const int first = slot.side < 0 ? 0 : slot.side;
        // The sum picks the side: two sounds with no side given go left (0) and right (1); one
        // sound for side 1 goes right (1 + 0).
        for (std::size_t i = 0; i < file.sounds.size(); ++i)
            edit.assign(first + int(i) ? (*at)->right : (*at)->left, std::move(file.sounds[i]));
        break;
    }
    case kind::background:
        // The theme is not touched yet: the HD and SD pictures of a pair may come from two files,
        // in either order. The first to arrive creates the entry, and applyImport takes it over
        // once all files are in.
        if (slot.whole) {
            new_pairs[slot.pair].hd = std::move(file.jpeg);
            new_pairs[slot.pair].sd = std::move(file.sd_jpeg);
        } else {
            (slot.hd ? new_pairs[slot.pair].hd : new_pairs[slot.pair].sd) = std::move(file.jpeg);
        }
        break;
    }
}
}  // namespace

void themeEditor::importFolder() {
    const QString folder = platform().openFolder(view_, tr("Choose Folder to Import"), import_kind);
    if (!folder.isEmpty())
        importFolderPath(folder);
}

// Reading, summary and assignments come first, and each can end the import by returning false,
// before applyImport is reached. The caller learns from the result whether the import went
// through.
bool themeEditor::importFolderPath(const QString &folder) {
    const folderMatches matches = matchFolderFiles(folderFileNames(folder), readFolderNames(folder));
    std::vector<preparedFile> prepared;
    if (!decodeFolder(folder, matches, prepared))
        return false;
    // The manifest's hot spots must be in place before the summary, which prints them, and before
    // applyFile, which stores them in the pointers.
    takeHotSpots(manifestHotSpots(QFile::encodeName(folder).toStdString()), prepared);
    if (!summariseImport(folder, matches, prepared) || !takeAssignments(folder, prepared))
        return false;
    // The sound being played may be one that the import replaces, so it stops before its data
    // changes.
    if (playing_sound >= 0)
        sound_player->stop();
    // The summary panel exists by now, as summariseImport creates it, and it still holds the
    // answers given there.
    applyImport(prepared, import_summary->takeOpaque(), import_summary->takeFitted());
    followTheme();
    // The folder's pictures are where the maker keeps them: the background dialogs start there.
    rememberDialogFolder(picture_type, folder, true);
    rememberDialogFolder(QStringLiteral("jpg"), folder, true);
    linkFolder(folder);
    return true;
}

bool themeEditor::decodeFolder(const QString &folder, const folderMatches &matches,
                               std::vector<preparedFile> &prepared) {
    // One entry per match, in the same order, even where there is nothing to replace: an invalid
    // size then holds the place, so that the two lists stay aligned.
    std::vector<QSize> replaced;
    for (const folderMatch &match : matches.matched) {
        const p3tGIM *now = pictureOf(theme, match.slot);
        replaced.push_back(now && !now->empty() ? getGIMSize(*now).toSize() : QSize());
    }
    // The files are decoded on every core, away from the interface, which shows how far
    // they have come and can stop them.
    std::atomic<int> done{0};
    // The job uses this flag, the counter and the lists above by reference. They stay valid
    // because the function does not return before the job has ended, even after Cancel.
    std::atomic<bool> cancel{false};
    // Read here, on the interface's thread, so that the job needs no access to the sound window.
    const std::uint32_t rate = sound_window->audioRate();
    QFutureWatcher<std::vector<preparedFile>> work;
    QProgressDialog progress(tr("Reading the files of %1...").arg(QDir::toNativeSeparators(folder)), tr("Cancel"), 0,
                             int(matches.matched.size()), view_);
    progress.setObjectName(QStringLiteral("import_progress"));
    progress.setWindowTitle(tr("Import Folder"));
    progress.setWindowModality(Qt::WindowModal);
    // Shown at once: a modal panel keeps the window's commands away while files are read.
    progress.setMinimumDuration(0);
    // Cancel only raises the flag. The loop below goes on until the job has noticed it and
    // finished.
    connect(&progress, &QProgressDialog::canceled, this, [&cancel] { cancel = true; });
    QEventLoop wait;
    // Connected before the future is set, so that the end of a very short job is not missed.
    connect(&work, &QFutureWatcherBase::finished, &wait, &QEventLoop::quit);
    // The count of files done is shown as it grows; the decoding itself reports nothing else.
    QTimer shown;
    connect(&shown, &QTimer::timeout, &progress, [&] { progress.setValue(done.load()); });
    shown.start(20);
    work.setFuture(
        QtConcurrent::run([&] { return prepareFolderFiles(folder, matches.matched, replaced, rate, &done, &cancel); }));
    // A quit sent before the loop runs has no effect on it, so the loop is not entered once the
    // watcher has reported the end.
    if (!work.isFinished())
        wait.exec();
    prepared = work.future().takeResult();
    // A Cancel pressed after the last file was done still counts: the results are taken out of the
    // future, and the caller drops them.
    return !cancel;
}

bool themeEditor::summariseImport(const QString &folder, const folderMatches &matches,
                                  std::vector<preparedFile> &prepared) {
    // One summary, with the questions of every picture asked once.
    std::vector<importSummary::fill> fills;
    QStringList unmatched;
    std::vector<importSummary::unreadableFile> unreadable;
    int opaque = 0, fit = 0;
    std::set<std::string> filling;
    // Files that the user can still assign to a slot are kept out of this list; offerAssignments
    // gets them through `matches`.
    for (const folderMismatch &miss : matches.unmatched)
        if (!miss.assignable)
            unmatched << tr("%1: %2").arg(miss.file, miss.reason);
    // The row of each slot to fill, by the file that fills it.
    std::vector<preparedFile *> rows;
    // `fills` and `rows` grow together, and an unreadable file enters neither, so one row number
    // serves both. The rows point into `prepared`, which must not change its size while the panel
    // is open.
    for (preparedFile &file : prepared) {
        const folderSlot &slot = file.match.slot;
        // Despite its name, `refusal` tests true when the file was accepted; false means that it
        // carries the error.
        if (!file.refusal) {
            unreadable.push_back({tr("%1: %2").arg(file.match.file, windowReason(file.refusal.error().reason)),
                                  windowAdvice(windowTask::importFolder, file.refusal.error())});
            continue;
        }
        importSummary::fill entry{file.thumbnail, QString::fromStdString(slot.name()), file.match.file, {}, {}};
        if (slot.kind == kind::sound) {
            describeSound(file, entry, filling);
        } else if (slot.kind == kind::background) {
            describeBackground(file, entry);
        } else {
            entry.now = pictureSizeText(pictureOf(theme, slot));
            entry.next = file.original == file.taken_size
                             ? sizeText(file.taken_size)
                             : tr("%1 (from %2)").arg(sizeText(file.taken_size), sizeText(file.original));
            if (file.hot_spot)
                entry.next = tr("%1, hot spot %2,%3")
                                 .arg(entry.next, QLocale().toString(file.hot_spot->x()),
                                      QLocale().toString(file.hot_spot->y()));
            // These count the pictures that raise each question. applyImport tests the same two
            // flags file by file when it acts on the answers.
            opaque += file.opaque;
            fit += file.fit;
            filling.insert(slot.name());
        }
        fills.push_back(std::move(entry));
        rows.push_back(&file);
    }
    // The panel is made at the first import and reused by later ones, so its content is set anew
    // each time.
    if (!import_summary) {
        import_summary = new importSummary(view_);
        import_summary->setObjectName(QStringLiteral("import_summary"));
    }
    // This has to follow the loop, since `filling` is complete only when every file has been seen.
    const QStringList empty = emptySlots(filling);
    import_summary->setContent(QDir::toNativeSeparators(folder), fills, unmatched, unreadable, empty, opaque, fit);
    import_summary->showSkipped(folderSkippedFiles(folder));
    offerAssignments(matches, empty);
    // A background cut from a picture can be cut again in the crop panel.
    const QMetaObject::Connection recut = connect(import_summary, &importSummary::cropRequested, this, [&](int row) {
        // A refused or abandoned crop leaves the row as it is. After a new one the text is made
        // again from the changed file and sent to the panel.
        if (row < 0 || row >= int(rows.size()) || !cropImported(folder, *rows[std::size_t(row)]))
            return;
        describeBackground(*rows[std::size_t(row)], fills[std::size_t(row)]);
        import_summary->setFill(row, fills[std::size_t(row)]);
    });
    // A file to assign may be dragged onto a slot of the preview or the slot board.
    platform().runTakingDrops(import_summary);
    // The handler refers to local variables, while the panel outlives this call. Left connected,
    // it would reach for dead variables at the next import.
    disconnect(recut);
    return import_summary->result() == QDialog::Accepted;
}

void themeEditor::applyImport(std::vector<preparedFile> &prepared, bool take_opaque, bool take_fitted) {
    // The step lasts until the function returns, so the changes of all files form one step, closed
    // before importFolderPath calls followTheme.
    editStep edit(*this, tr("Import Folder"));
    std::map<int, p3tBGImageElement> new_pairs;
    for (preparedFile &file : prepared) {
        // A question answered no leaves the slot as it was, as Cancel does in the panel.
        if (file.refusal && !(file.opaque && !take_opaque) && !(file.fit && !take_fitted))
            applyFile(*edit, file, new_pairs);
    }
    // A pair of a number the theme has replaces that pair; the others follow in order.
    auto &pairs = theme.bgimagetable.bgimages;
    for (auto &[number, pair] : new_pairs) {
        // A pair with only one of its sizes is passed over, even when the theme has a pair of that
        // number.
        if (pair.hd.empty() || pair.sd.empty())
            continue;
        // The map runs in ascending order, so a pair appended here is never replaced by a later
        // one. With two pairs in the theme and numbers 2, 5 and 7 in the folder, 2 is replaced
        // while 5 and 7 become the third and fourth.
        if (number <= int(pairs.size())) {
            auto at = std::next(pairs.begin(), number - 1);
            edit->assign(at->hd, std::move(pair.hd));
            edit->assign(at->sd, std::move(pair.sd));
        } else {
            edit->append(pairs, std::move(pair));
        }
    }
}

void themeEditor::clearSlots(const std::vector<folderSlot> &chosen) {
    if (playing_sound >= 0)
        sound_player->stop();
    {
        editStep edit(*this, tr("Clear Slots"));
        auto &pairs = theme.bgimagetable.bgimages;
        // Pairs are only noted in the loop: erasing one at once would shift the numbers that the
        // remaining chosen slots refer to.
        std::vector<int> emptied_pairs;
        for (const folderSlot &slot : chosen) {
            switch (slot.kind) {
            case kind::icon:
                if (const auto at = theme.findIcon(slot.id))
                    edit->erase(theme.icontable.icons, *at);
                break;
            case kind::pointer:
                if (const auto at = theme.findPointerIcon(slot.id))
                    edit->erase(theme.pointertable.pointers, *at);
                break;
            case kind::picture: {
                const auto [gim, size] = informationPicture(theme, slot.id);
                // Information pictures are fixed fields, not list elements, so they are emptied in
                // place and their size set to zero.
                edit->assign(*gim, p3tGIM());
                edit->assign(*size, std::uint32_t(0));
                break;
            }
            case kind::sound:
                // The effect itself stays in the table; only the chosen side is emptied, or both
                // when the slot names none.
                if (const auto at = theme.findSoundEffect(slot.id))
                    for (int side = 0; side < 2; ++side)
                        if (slot.side < 0 || slot.side == side)
                            edit->assign(side ? (*at)->right : (*at)->left, p3tVAG());
                break;
            case kind::background:
                // A pair goes whole: the console shows no half of one.
                if (slot.pair <= int(pairs.size()))
                    emptied_pairs.push_back(slot.pair);
                break;
            }
        }
        // The HD and SD slots of one pair give the same number twice, and erasing it twice would
        // take a neighbour too. Chosen 3, 1, 3 becomes 1, 3, and then 3 is erased before 1.
        std::sort(emptied_pairs.begin(), emptied_pairs.end());
        emptied_pairs.erase(std::unique(emptied_pairs.begin(), emptied_pairs.end()), emptied_pairs.end());
        // From the last, so that the numbers of those before stay.
        for (auto number = emptied_pairs.rbegin(); number != emptied_pairs.rend(); ++number)
            edit->erase(pairs, std::next(pairs.begin(), *number - 1));
    }
    // Called after the block above has closed the edit step, so that it sees the finished theme.
    followTheme();
}
