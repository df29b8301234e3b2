// SPDX-License-Identifier: MIT
#pragma once

#include "media/background.h"
#include "media/folderNames.h"
#include "media/picture.h"
#include "theme/p3t.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Filling a theme's slots from the files of a folder, each file named as the export names
// the file of its slot ("icon_user.png", "se_cursor_left.vag", "bg_hd01.jpg"). Letter case
// and the extension do not count, so a folder of exported files imports back.

// One slot that a file fills.
struct folderSlot {
    enum class slotKind { icon, pointer, picture, sound, background };
    slotKind kind = slotKind::icon;
    // The element id (icons, pointers, sound effects); "authoricon", "icon" or
    // "notification" for the information pictures; empty for a background.
    std::string id;
    // A sound's side: 0 left, 1 right, -1 both (a file named after the effect alone).
    int side = -1;
    // A background: its pair's number from 1 and which of its pictures, or both of them
    // cut from one picture ("bg01", or "bg_hd01" without its SD picture).
    int pair = 0;
    bool hd = false;
    bool whole = false;

    // The base name of the slot's file: "se_cursor_left", "bg_hd01", "bg01".
    std::string name() const;
    bool operator==(const folderSlot &) const = default;
};

// The slot that the base name `base` (extension removed) names, letter case ignored; none
// for a name that is no slot's.
std::optional<folderSlot> slotNamed(std::string_view base);

// The slot name nearest to `base` in edits (letters added, removed or changed), for a
// "did you mean" hint; empty when none is near enough to be a likely slip.
std::string closestSlotName(std::string_view base);

struct folderMatch {
    QString file;  // the file's name inside the folder
    folderSlot slot;
};

struct folderMismatch {
    QString file;
    QString reason;           // why the file fills nothing
    std::string suggestion;   // a near slot name, or empty
    bool assignable = false;  // a file of the maker's own name, which the user may give a slot
};

struct folderMatches {
    std::vector<folderMatch> matched;  // in slot-name order of the files' names
    std::vector<folderMismatch> unmatched;
};

// Sorts the file names `names` into slots, a file that `remembered` names taking the slot
// it gives. Of two files for one slot the first in name order fills it; a file named after
// an effect alone yields to files of its sides; a background picture without its pair's
// other picture gives both, cut from it. Hidden files are left out.
folderMatches matchFolderFiles(const QStringList &names, const folderNames &remembered = {});

// The slots that the file `file` could fill, of its kind (a sound file: the effects and
// their sides; a pointer file: the pointers; another: the pictures), the nearest names
// first.
std::vector<std::string> slotChoices(const QString &file);

// The plain files of `folder` that an import looks at (no links, no hidden files), at most
// `limit` of them, by name.
QStringList folderFileNames(const QString &folder, int limit = 4096);
// What of `folder` an import leaves out for not being a plain file of its own (links, pipes,
// sockets, devices; not folders, not hidden files), at most `limit` of them, each as
// "name: why".
QStringList folderSkippedFiles(const QString &folder, int limit = 4096);

// What a file gives its slot, decoded and made ready to store.
struct preparedFile {
    folderMatch match;
    p3tStatus refusal;  // why the file cannot fill its slot
    // Pictures: the file's own size, the questions its intake raises (taken as answered
    // yes), the picture as the slot takes it and its GIM.
    QSize original;
    bool opaque = false;
    bool fit = false;
    QSize taken_size;
    QImage thumbnail;
    p3tGIM gim;
    // Sounds: one VAG per side it fills (left then right for both sides).
    std::vector<p3tVAG> sounds;
    // Backgrounds: the JPEG file's bytes as they are, or the pictures cut from it (`cut`,
    // where `crops` says; `sd_jpeg` beside `jpeg` for a whole pair).
    p3tJPEG jpeg;
    p3tJPEG sd_jpeg;
    bool cut = false;
    backgroundCrops crops;
    // Pointers: the hot spot that the file gives (a cursor file), if any.
    std::optional<QPoint> hot_spot;
};

// Gives the pointers of `prepared` that bring no hot spot of their own the one that
// `given` (by pointer id, from a manifest beside the files) gives, moved as their picture
// was fitted; one outside the file's picture is none.
void takeHotSpots(const std::map<std::string, QPoint> &given, std::vector<preparedFile> &prepared);

// Cuts the background pictures of `file` again from `picture`, its file's picture, where
// `crops` says; false (the file as it was) when they cannot be cut.
bool recutBackground(const pictureSource &picture, preparedFile &file, const backgroundCrops &crops);

// Reads and converts the file of `match` in `folder` as the panels would take it; the
// picture it replaces was `replaced` in size (invalid for none); audio is encoded at
// `audio_rate` (0: the file's own). Safe on any thread.
preparedFile prepareFolderFile(const QString &folder, const folderMatch &match, QSize replaced,
                               std::uint32_t audio_rate);

// Prepares every match on all usable cores. `done` counts finished files; a set `cancel`
// stops files not yet begun, which come back with no refusal and no payload.
std::vector<preparedFile> prepareFolderFiles(const QString &folder, const std::vector<folderMatch> &matches,
                                             const std::vector<QSize> &replaced, std::uint32_t audio_rate,
                                             std::atomic<int> *done = nullptr,
                                             const std::atomic<bool> *cancel = nullptr);

// Every slot name that an import knows, icons first, in the order of the theme's tables.
std::vector<std::string> folderSlotNames();

// The parts of prepareFolderFile for pictures beyond the intake. A background: a JPEG of
// its side's size is taken as the bytes of `file`, any other picture is cut centred, as
// Add Background from Picture cuts it. A pointer: a cursor file (.cur, .ani, an X cursor,
// which often has no extension) gives its picture and hot spot, any other file is read as
// a picture. Failures are left in `prepared.error`.
void prepareBackground(const std::string &file, preparedFile &prepared);
pictureSource readPointerPicture(const QString &path, const folderMatch &match, preparedFile &prepared);
// Where `point` of a picture of `from` lands once the picture is fitted into `to`, its
// shape kept and centred.
QPoint fittedPoint(QPoint point, QSize from, QSize to);
