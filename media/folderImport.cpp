// SPDX-License-Identifier: MIT
#include "media/folderImport.h"

#include "media/background.h"
#include "media/exportNames.h"
#include "media/picture.h"
#include "media/plainPNG.h"
#include "media/tools.h"
#include "sound/audio.h"
#include "theme/files.h"
#include "theme/plainFile.h"
#include "theme/slots.h"
#include "theme/workPool.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <map>
#include <numeric>

namespace {
// The context of the messages below.
struct folderImport {
    // The name given here is the context under which translations are looked up, so renaming it
    // would lose the existing ones.
    Q_DECLARE_TR_FUNCTIONS(folderImport)
};

// slotNamed compares these with a lowered name, so an entry with a capital letter would never
// match.
constexpr std::string_view information_pictures[] = {"authoricon", "icon", notification_stem};
// Background pairs are numbered with two digits or more; a theme holds far fewer.
constexpr int largest_pair = 999;

std::string lowered(std::string_view text) {
    std::string out(text);
    // The cast matters for bytes above 127: tolower is undefined for a negative char other than
    // EOF.
    for (char &c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Takes the digits after a background prefix. "01" gives 1 and "001" gives 1 too, while "1", "00",
// "1000" and "12a" give none. Checking `end` refuses trailing letters, and `error` catches a
// number too large for an int.
std::optional<int> pairNumber(std::string_view digits) {
    if (digits.size() < 2)
        return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || number < 1 || number > largest_pair)
        return std::nullopt;
    return number;
}

// Counts the letters added, removed or changed between two names with a single row of the usual
// table: before round i, row[j] is the distance from the first i - 1 letters of `a` to the first j
// of `b`. For "icn" and "icon" the row starts as 0 1 2 3 4 and ends as 3 2 1 1 1, so the distance
// is 1.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Kept before it is overwritten, because the next column needs it as its diagonal.
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The file's name without its extension, as the slot names are written.
std::string baseName(const QString &file) {
    // A dot in first place starts a name, not an extension, hence `dot > 0`. Only the last dot
    // splits: "a.b.png" has the base "a.b". extensionOf splits by the same rule.
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    return lowered((dot > 0 ? file.left(dot) : file).toStdString());
}

QString extensionOf(const QString &file) {
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? file.mid(dot + 1).toLower() : QString();
}

// Chooses the size and intake rules for a picture. Only icons, pointers and information pictures
// are passed here; a sound or background would fall through to the icon's rules.
pictureSlot pictureSlotOf(const folderSlot &slot) {
    if (slot.kind == folderSlot::slotKind::pointer)
        return pictureSlot::pointer;
    if (slot.kind == folderSlot::slotKind::picture)
        return slot.id == "authoricon" ? pictureSlot::authorIcon
               : slot.id == "icon"     ? pictureSlot::themeIcon
                                       : pictureSlot::notification;
    return pictureSlot::icon;
}

QString fromStd(const std::string &text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A plain PNG file goes straight into its slot's GIM, as the general reading below would
// make it; false leaves every other file to that reading, which words what is wrong with it.
bool takePlainPNG(const QString &path, const folderMatch &match, preparedFile &prepared) {
    if (extensionOf(match.file) != QLatin1String("png"))
        return false;
    std::vector<std::uint8_t> bytes;
    if (!readPlainFile(QFile::encodeName(path).toStdString(), largest_picture_file, false, bytes))
        return false;
    // The slot's largest size is handed to the decoder; without a result the file goes to the
    // general reading, which can fit a picture.
    std::optional<plainPNG> png =
        decodePlainPNG(bytes.data(), bytes.size(), slotSizes(pictureSlotOf(match.slot)).largest);
    if (!png)
        return false;
    // Nothing above writes to `prepared`, so a false return hands it on to the general reading
    // just as it came.
    prepared.original = png->size;
    prepared.taken_size = png->size;
    prepared.opaque = png->opaque;
    // The rows seen without a copy; an opaque picture's alpha is only a filler.
    const QImage rows = wrapGIMPixels(png->gim);
    prepared.thumbnail =
        pictureSource::fromImage(QImage(rows.constBits(), rows.width(), rows.height(), rows.bytesPerLine(),
                                        png->opaque ? QImage::Format_RGBX8888 : QImage::Format_RGBA8888))
            .fitted(QSize(48, 48));
    // Moved only once the thumbnail is drawn, since `rows` looks into this GIM's own pixels.
    prepared.gim = std::move(png->gim);
    return true;
}
}  // namespace

// Gives the one spelling of a slot, which matchFolderFiles uses as its key for telling whether two
// files want the same slot. "bg_hd001" and "bg_hd01" both parse to pair 1 and so both come out as
// "bg_hd01". `whole` is looked at before `hd`, so a whole pair has the same name whichever picture
// it came from.
std::string folderSlot::name() const {
    switch (kind) {
    case slotKind::icon:
    case slotKind::pointer:
    case slotKind::picture:
        return id;
    case slotKind::sound:
        return side < 0 ? id : soundSideStem(id, side);
    case slotKind::background: {
        if (!whole)
            return backgroundStem(hd, unsigned(pair));
        // A pair cut whole from one picture: an import's name only, which no export writes.
        char name[16];
        std::snprintf(name, sizeof name, "bg%02d", pair);
        return name;
    }
    }
    return id;
}

// Tries the tables in turn, then the numbered backgrounds, which have no table. The table ids must
// be lower case, because `name` is lowered before it is compared. A result can be turned back into
// a name with folderSlot::name.
std::optional<folderSlot> slotNamed(std::string_view base) {
    const std::string name = lowered(base);
    using kind = folderSlot::slotKind;
    for (const iconSlot &slot : icon_slot_table)
        if (name == slot.id)
            return folderSlot{kind::icon, name};
    for (std::string_view pointer : pointer_slot_table)
        if (name == pointer)
            return folderSlot{kind::pointer, name};
    for (std::string_view picture : information_pictures)
        if (name == picture)
            return folderSlot{kind::picture, name};
    for (const soundSlot &slot : sound_slot_table) {
        // The effect's bare name stands for both sides, marked by side -1.
        if (name == slot.id)
            return folderSlot{kind::sound, name, -1};
        for (int side = 0; side < 2; ++side)
            if (name == soundSideStem(slot.id, side))
                return folderSlot{kind::sound, std::string(slot.id), side};
    }
    for (const bool hd : {true, false}) {
        const std::string_view prefix = background_prefixes[hd ? 0 : 1];
        if (name.starts_with(prefix))
            if (const auto number = pairNumber(std::string_view(name).substr(prefix.size())))
                return folderSlot{kind::background, {}, -1, *number, hd};
    }
    // "bg01" is a whole pair. A name such as "bg_hd1", refused above for its single digit, also
    // gets here, and fails again because "_hd1" is no number.
    if (name.starts_with("bg"))
        if (const auto number = pairNumber(std::string_view(name).substr(2)))
            return folderSlot{kind::background, {}, -1, *number, true, true};
    return std::nullopt;
}

// Backgrounds are left out, as their names are numbered and not listed in a table. closestSlotName
// and slotChoices both build on this list, so neither offers a background.
std::vector<std::string> folderSlotNames() {
    std::vector<std::string> names;
    for (const iconSlot &slot : icon_slot_table)
        names.emplace_back(slot.id);
    for (std::string_view pointer : pointer_slot_table)
        names.emplace_back(pointer);
    for (std::string_view picture : information_pictures)
        names.emplace_back(picture);
    for (const soundSlot &slot : sound_slot_table) {
        names.emplace_back(slot.id);
        for (int side = 0; side < 2; ++side)
            names.push_back(soundSideStem(slot.id, side));
    }
    return names;
}

std::string closestSlotName(std::string_view base) {
    const std::string name = lowered(base);
    std::string best;
    // npos is greater than any real distance, so the first candidate is always taken. Later ones
    // must be strictly nearer, which leaves a tie to the earlier name in table order.
    std::size_t best_distance = std::string::npos;
    for (const std::string &candidate : folderSlotNames()) {
        const std::size_t distance = editDistance(name, candidate);
        if (distance < best_distance) {
            best_distance = distance;
            best = candidate;
        }
    }
    // A slip is a few letters: more than a third of the name changed is another name.
    if (best_distance == 0 || best_distance > std::max<std::size_t>(2, best.size() / 3))
        return {};
    // The limit is measured on the slot's name: "se_cursor_left" has 14 letters and allows 4
    // edits, while a name under 9 letters allows 2. An exact name has been turned away above, as
    // it needs no hint.
    return best;
}

std::vector<std::string> slotChoices(const QString &file) {
    const QString extension = extensionOf(file);
    const bool sound = std::any_of(std::begin(soundFileExtensions), std::end(soundFileExtensions),
                                   [&](const char *known) { return extension == QLatin1String(known); });
    const bool pointer_file =
        extension == QLatin1String("cur") || extension == QLatin1String("ani") || extension == QLatin1String("xcur");
    std::vector<std::pair<std::size_t, std::string>> ranked;
    const std::string base = baseName(file);
    for (std::string &name : folderSlotNames()) {
        // Each name comes from the same tables that slotNamed searches, so the lookup has a result
        // as long as both functions cover the same tables.
        const folderSlot slot = *slotNamed(name);
        const bool fits = sound ? slot.kind == folderSlot::slotKind::sound
                                : slot.kind != folderSlot::slotKind::sound &&
                                      (!pointer_file || slot.kind == folderSlot::slotKind::pointer);
        if (!fits)
            continue;
        // The maker's "music" is the slot "icon_music": the kind's prefix is no part of the name.
        std::string_view bare = name;
        for (std::string_view prefix : {"icon_", "pointer_", "se_"})
            if (bare.starts_with(prefix))
                bare.remove_prefix(prefix.size());
        // Doubling leaves room for a half step that prefers the bare name on a tie. For
        // "music.png" against "icon_music" the bare name scores 0 and the full one 11, so 0
        // counts. A file called "icon_music.png" scores 10 and 1, so 1 counts, still ahead of any
        // slot that is one edit away.
        const std::size_t distance = std::min(editDistance(base, bare) * 2, editDistance(base, name) * 2 + 1);
        // `bare` is a view into `name`, so the name may be moved only after both distances are
        // taken.
        ranked.emplace_back(distance, std::move(name));
    }
    // The stable sort keeps slots of equal distance in the order of the theme's tables.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<std::string> choices;
    for (auto &[distance, name] : ranked)
        choices.push_back(std::move(name));
    return choices;
}

namespace {
// Why a file that the export writes beside its media fills no slot; empty for another file.
QString specialFileReason(const QString &file, const std::string &base) {
    // Only a GIM named after a slot is explained this way; any other GIM goes on and is reported
    // as having no slot's name.
    if (extensionOf(file) == QLatin1String("gim") && slotNamed(base))
        return folderImport::tr("a GIM that an export keeps beside its picture; the picture is imported");
    if (file == QLatin1String(folderNamesFileName))
        return folderImport::tr("the slots chosen for this folder's files");
    if (base == "theme")
        return folderImport::tr("the folder's manifest (File > Open Theme Folder reads it)");
    if (base == "preview")
        return folderImport::tr("the preview picture is drawn when the theme is saved");
    return {};
}

// Whether the candidate `match` keeps its slot once every file has one (`filled`: slot
// name to file): an effect's own file yields to its sides, a background picture alone
// gives its pair both pictures and yields to a pair of files; else the reason it yields.
QString yields(folderMatch &match, std::map<std::string, QString> &filled) {
    using kind = folderSlot::slotKind;
    // A reference, so that setting `whole` below changes the match that the caller keeps.
    folderSlot &slot = match.slot;
    if (slot.kind == kind::sound && slot.side < 0) {
        // One side with a file of its own is enough to make the effect's file yield, even if the
        // other side is then left without one.
        const folderSlot left{kind::sound, slot.id, 0}, right{kind::sound, slot.id, 1};
        if (filled.count(left.name()) || filled.count(right.name()))
            return folderImport::tr("the effect's sides have files of their own");
    }
    if (slot.kind != kind::background)
        return {};
    folderSlot side = slot;
    side.whole = false;
    // `side` now names the other picture of the pair: "bg_sd01" for "bg_hd01".
    side.hd = !slot.hd;
    // A picture alone gives its pair both pictures, cut from it.
    if (!slot.whole && !filled.count(side.name()))
        slot.whole = true;
    if (!slot.whole)
        return {};
    for (const bool hd : {true, false}) {
        side.hd = hd;
        // A lone "bg_hd01.png" made whole above still stands in `filled` under its own side's
        // name, so its own entry must not count against it.
        if (filled.count(side.name()) && filled[side.name()] != match.file)
            return folderImport::tr("its pair has files of its own");
    }
    return {};
}
}  // namespace

// Works in two passes. The first walks the names in sorted order and gives each slot to the first
// file that asks for it; the second lets `yields` drop or widen those candidates. They cannot be
// merged: "se_cursor.wav" sorts before "se_cursor_left.wav", so whether it must yield is known
// only when every file has been seen.
folderMatches matchFolderFiles(const QStringList &names, const folderNames &remembered) {
    QStringList sorted;
    for (const QString &name : names)
        if (!name.startsWith(QLatin1Char('.')))
            sorted << name;
    // Names that differ only in case are ordered by their exact text, so which of "A.png" and
    // "a.png" wins does not depend on the order they were passed in.
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });

    folderMatches result;
    std::map<std::string, QString> filled;  // slot name to the file that fills it
    std::vector<folderMatch> candidates;
    for (const QString &file : sorted) {
        const std::string base = baseName(file);
        // Checked before the remembered slots, so a special file is turned away even when a slot
        // is remembered for it.
        if (const QString reason = specialFileReason(file, base); !reason.isEmpty()) {
            result.unmatched.push_back({file, reason, {}});
            continue;
        }
        if (const auto kept = remembered.find(file); kept != remembered.end()) {
            const folderSlot slot = *slotNamed(kept->second);
            // If the remembered slot is taken already, the file is not refused yet but falls
            // through to the slot its own name gives.
            if (const auto [at, added] = filled.try_emplace(slot.name(), file); added) {
                candidates.push_back({file, slot});
                continue;
            }
        }
        std::optional<folderSlot> slot = slotNamed(base);
        if (!slot) {
            const std::string near = closestSlotName(base);
            // The only mismatch marked assignable: here the name is merely unknown, while the
            // other reasons concern a special file or a slot held by another file.
            result.unmatched.push_back(
                {file,
                 near.empty() ? folderImport::tr("its name is no slot's name")
                              : folderImport::tr("its name is no slot's name: did you mean %1?").arg(fromStd(near)),
                 near, true});
            continue;
        }
        // A pair cut whole from one picture has no room for a file of one side.
        folderSlot both = *slot;
        both.whole = true;
        const auto whole = filled.find(both.name());
        // The pair stands in for try_emplace's result, so that `at` leads to the file holding the
        // whole pair and the message below can name it. The kind is tested because `whole` does
        // not alter the name of any other slot, and the search would then find that slot's own
        // entry.
        const auto [at, added] = whole != filled.end() && slot->kind == folderSlot::slotKind::background
                                     ? std::pair(whole, false)
                                     : filled.try_emplace(slot->name(), file);
        if (!added) {
            result.unmatched.push_back({file, folderImport::tr("%1 fills this slot already").arg(at->second), {}});
            continue;
        }
        candidates.push_back({file, *slot});
    }
    for (folderMatch &match : candidates) {
        if (const QString reason = yields(match, filled); !reason.isEmpty())
            result.unmatched.push_back({match.file, reason, {}});
        else
            result.matched.push_back(std::move(match));
    }
    return result;
}

QStringList folderFileNames(const QString &folder, int limit) {
    QStringList names;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        // The limit counts names accepted, not entries seen, so links passed over do not use it
        // up.
        if (names.size() >= limit)
            break;
        // A link may lead out of the folder; only the folder's own files are read.
        if (entry.isSymLink() || !entry.isFile())
            continue;
        names << entry.fileName();
    }
    return names;
}

QStringList folderSkippedFiles(const QString &folder, int limit) {
    QStringList skipped;
    // QDir::System is what brings in pipes, sockets, devices and broken links, which
    // folderFileNames does not ask for.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (skipped.size() >= limit)
            break;
        QString why;
        if (entry.isSymLink()) {
            // exists() looks through a link to its target, so the reason from checkPlainFile is
            // shown only for a link that leads nowhere. A link to an existing file gets the
            // general wording.
            const p3tStatus plain = checkPlainFile(QFile::encodeName(entry.filePath()).toStdString());
            why = !plain && plain.error().kind == p3tErrorKind::notPlainFile && !entry.exists()
                      ? windowReason(plain.error().reason)
                      : folderImport::tr("a symbolic link, which an import does not follow");
        } else if (!entry.isFile()) {
            why = folderImport::tr("not a plain file (a pipe, a socket or a device)");
        } else {
            // A plain file is no skipped file; folderFileNames lists it.
            continue;
        }
        skipped << folderImport::tr("%1: %2").arg(entry.fileName(), why);
    }
    return skipped;
}

// Sends the file down the branch of its slot's kind and returns as soon as a step fails, with the
// reason in `refusal`. A p3tStatus tests true while nothing has gone wrong, so a caller must check
// `refusal` before it uses the payload. The function works on its arguments and its own
// `prepared`, which lets prepareFolderFiles run many calls at once.
preparedFile prepareFolderFile(const QString &folder, const folderMatch &match, QSize replaced,
                               std::uint32_t audio_rate) {
    preparedFile prepared;
    // Set first, so that a refused file still says which match it belongs to.
    prepared.match = match;
    const QString path = QDir(folder).filePath(match.file);
    const std::string file = QFile::encodeName(path).toStdString();
    using kind = folderSlot::slotKind;

    switch (match.slot.kind) {
    case kind::sound: {
        // Through the sound panel's own intake: a VAG as it is, audio one sound a channel.
        // Links were left out of the folder's names already; none is followed here either.
        p3tResult<std::vector<p3tVAG>> loaded = soundFilePayloads(file, audio_rate, false);
        if (!loaded) {
            prepared.refusal = loaded.error();
            return prepared;
        }
        std::vector<p3tVAG> &sounds = *loaded;
        // An empty file would fill the slot with nothing at all.
        if (sounds.empty() || sounds.front().empty()) {
            prepared.refusal = p3tError{p3tErrorKind::unusable, file, p3tReason::importEmpty};
            return prepared;
        }
        // The index is held to the last sound there is: a mono file named for the right side has
        // side 1 but one sound, so min(1, 0) takes sound 0.
        if (match.slot.side >= 0) {
            // A side takes its own channel of a stereo file.
            prepared.sounds.push_back(
                std::move(sounds[std::min<std::size_t>(std::size_t(match.slot.side), sounds.size() - 1)]));
        } else if (sounds.size() == 1) {
            // A mono sound named after the effect alone plays on both sides.
            prepared.sounds.push_back(p3tVAG::copyOf(sounds.front().bytes(), sounds.front().size));
            // Moved after the copy above is made, because the copy reads this same sound.
            prepared.sounds.push_back(std::move(sounds.front()));
        } else {
            prepared.sounds.push_back(std::move(sounds.front()));
            prepared.sounds.push_back(std::move(sounds.back()));
        }
        return prepared;
    }
    case kind::background:
        prepareBackground(file, prepared);
        return prepared;
    case kind::icon:
    case kind::pointer:
    case kind::picture: {
        // The short way comes first; a false result costs only the attempt, and the steps below
        // then read the file again.
        if (takePlainPNG(path, match, prepared))
            return prepared;
        const pictureSource picture = readPointerPicture(path, match, prepared);
        // True when reading the file recorded a refusal, which is kept rather than replaced by the
        // picture's own error below.
        if (!prepared.refusal)
            return prepared;
        if (picture.isNull()) {
            prepared.refusal = picture.error();
            return prepared;
        }
        // Must be set before the hot spot is moved below, as that measures from this size.
        prepared.original = picture.size();
        const pictureIntake plan = planIntake(picture, pictureSlotOf(match.slot), replaced);
        prepared.opaque = plan.opaque;
        prepared.fit = plan.fit;
        // Without a fit no size is passed; with one, the proposed size is used as though the user
        // had agreed to it.
        const p3tResult<QImage> intake =
            intakePicture(picture, plan.fit ? std::optional<QSize>(plan.proposed) : std::nullopt);
        if (!intake) {
            prepared.refusal = intake.error();
            return prepared;
        }
        const QImage &taken = *intake;
        if (const p3tStatus takes = gimRefusal(taken); !takes) {
            prepared.refusal = takes.error();
            return prepared;
        }
        prepared.taken_size = taken.size();
        // The cursor file gives its hot spot in the original picture's pixels, so it has to follow
        // the picture to its taken size.
        if (prepared.hot_spot)
            prepared.hot_spot = fittedPoint(*prepared.hot_spot, prepared.original, taken.size());
        prepared.thumbnail = picture.fitted(QSize(48, 48));
        // Any result but 1 is a failure. The sizes and thumbnail are filled in by then, so their
        // presence does not show that a GIM was made.
        if (getImageAsGIM(taken, prepared.gim) != 1)
            prepared.refusal = p3tError{p3tErrorKind::unusable, file, p3tReason::importNoGIM};
        return prepared;
    }
    }
    // Each slotKind returns inside the switch; only a value outside the enum would arrive here.
    return prepared;
}

std::vector<preparedFile> prepareFolderFiles(const QString &folder, const std::vector<folderMatch> &matches,
                                             const std::vector<QSize> &replaced, std::uint32_t audio_rate,
                                             std::atomic<int> *done, const std::atomic<bool> *cancel) {
    // Given its full size before the work starts, so each task writes to its own element and the
    // vector never moves under the others.
    std::vector<preparedFile> prepared(matches.size());
    // The longest files start first, so that none is left running alone at the end: audio
    // files (decoded and encoded), then pictures, then what is only read (VAGs, JPEGs).
    const auto cost = [](const folderMatch &match) {
        switch (match.slot.kind) {
        case folderSlot::slotKind::sound:
            return match.file.endsWith(QLatin1String(".vag"), Qt::CaseInsensitive) ? 2 : 0;
        case folderSlot::slotKind::background:
            return 2;
        default:
            return 1;
        }
    };
    std::vector<std::size_t> order(matches.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    // The cost is a rank with the lowest first, and equal ranks keep their order. An icon, a VAG
    // and a WAV, in that order, rank 1, 2 and 0, so `order` becomes 2, 0, 1.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return cost(matches[a]) < cost(matches[b]); });
    p3tParallelFor(matches.size(), [&](std::size_t k) {
        // `k` is the place in the queue and `i` the place in `matches`; writing to prepared[i]
        // keeps the results in the caller's order.
        const std::size_t i = order[k];
        if (cancel && cancel->load()) {
            // A cancelled file keeps its match but gets no payload, and its refusal stays unset,
            // so a caller that cancels cannot tell it from a success by `refusal` alone.
            prepared[i].match = matches[i];
        } else {
            // `replaced` may be shorter than `matches`; the files beyond its end get an invalid
            // size, which stands for no earlier picture.
            prepared[i] =
                prepareFolderFile(folder, matches[i], i < replaced.size() ? replaced[i] : QSize(), audio_rate);
        }
        // Cancelled files are counted too, so the count still reaches the number of matches after
        // a cancel.
        if (done)
            ++*done;
    });
    return prepared;
}
