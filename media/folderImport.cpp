// SPDX-License-Identifier: MIT
#include "media/folderImport.h"

#include "media/audio.h"
#include "media/background.h"
#include "media/cursorFile.h"
#include "media/exportFolder.h"
#include "media/files.h"
#include "media/picture.h"
#include "media/reasons.h"
#include "media/tools.h"
#include "theme/cores.h"
#include "theme/slots.h"
#include "theme/plainFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>

#include <algorithm>
#include <numeric>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <map>

namespace {
// The context of the messages below.
struct folderImport {
    Q_DECLARE_TR_FUNCTIONS(folderImport)
};

constexpr std::string_view information_pictures[] = {"authoricon", "icon", "notification"};
constexpr std::string_view side_suffixes[] = {"_left", "_right"};
// Background pairs are numbered with two digits or more; a theme holds far fewer.
constexpr int largest_pair = 999;

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char &c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::optional<int> pairNumber(std::string_view digits) {
    if (digits.size() < 2)
        return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || number < 1 || number > largest_pair)
        return std::nullopt;
    return number;
}

std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The file's name without its extension, as the slot names are written.
std::string baseName(const QString &file) {
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    return lowered((dot > 0 ? file.left(dot) : file).toStdString());
}

QString extensionOf(const QString &file) {
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? file.mid(dot + 1).toLower() : QString();
}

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
}  // namespace

std::string folderSlot::name() const {
    switch (kind) {
    case slotKind::icon:
    case slotKind::pointer:
    case slotKind::picture:
        return id;
    case slotKind::sound:
        return side < 0 ? id : id + std::string(side_suffixes[side]);
    case slotKind::background: {
        char name[16];
        if (whole)
            std::snprintf(name, sizeof name, "bg%02d", pair);
        else
            std::snprintf(name, sizeof name, "bg_%s%02d", hd ? "hd" : "sd", pair);
        return name;
    }
    }
    return id;
}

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
        if (name == slot.id)
            return folderSlot{kind::sound, name, -1};
        for (int side = 0; side < 2; ++side)
            if (name == std::string(slot.id) + std::string(side_suffixes[side]))
                return folderSlot{kind::sound, std::string(slot.id), side};
    }
    for (const bool hd : {true, false}) {
        const std::string_view prefix = hd ? "bg_hd" : "bg_sd";
        if (name.starts_with(prefix))
            if (const auto number = pairNumber(std::string_view(name).substr(prefix.size())))
                return folderSlot{kind::background, {}, -1, *number, hd};
    }
    if (name.starts_with("bg"))
        if (const auto number = pairNumber(std::string_view(name).substr(2)))
            return folderSlot{kind::background, {}, -1, *number, true, true};
    return std::nullopt;
}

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
        for (std::string_view side : side_suffixes)
            names.push_back(std::string(slot.id) + std::string(side));
    }
    return names;
}

std::string closestSlotName(std::string_view base) {
    const std::string name = lowered(base);
    std::string best;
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
    return best;
}

std::vector<std::string> slotChoices(const QString &file) {
    const QString extension = extensionOf(file);
    const bool sound = std::any_of(std::begin(soundFileExtensions), std::end(soundFileExtensions),
                                   [&](const char *known) { return extension == QLatin1String(known); });
    const bool pointer_file = extension == QLatin1String("cur") || extension == QLatin1String("ani") ||
                              extension == QLatin1String("xcur");
    std::vector<std::pair<std::size_t, std::string>> ranked;
    const std::string base = baseName(file);
    for (std::string &name : folderSlotNames()) {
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
        const std::size_t distance = std::min(editDistance(base, bare) * 2, editDistance(base, name) * 2 + 1);
        ranked.emplace_back(distance, std::move(name));
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<std::string> choices;
    for (auto &[distance, name] : ranked)
        choices.push_back(std::move(name));
    return choices;
}

folderMatches matchFolderFiles(const QStringList &names, const folderNames &remembered) {
    QStringList sorted;
    for (const QString &name : names)
        if (!name.startsWith(QLatin1Char('.')))
            sorted << name;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });

    folderMatches result;
    std::map<std::string, QString> filled;  // slot name to the file that fills it
    std::vector<folderMatch> candidates;
    for (const QString &file : sorted) {
        const std::string base = baseName(file);
        if (extensionOf(file) == QLatin1String("gim") && slotNamed(base)) {
            result.unmatched.push_back({file, folderImport::tr("a GIM that an export keeps beside its picture; the picture is imported"), {}});
            continue;
        }
        if (file == QLatin1String(folderNamesFileName)) {
            result.unmatched.push_back({file, folderImport::tr("the slots chosen for this folder's files"), {}});
            continue;
        }
        if (const auto kept = remembered.find(file); kept != remembered.end()) {
            const folderSlot slot = *slotNamed(kept->second);
            if (const auto [at, added] = filled.try_emplace(slot.name(), file); added) {
                candidates.push_back({file, slot});
                continue;
            }
        }
        if (base == "theme" || base == "preview") {
            result.unmatched.push_back({file,
                                        base == "theme" ? folderImport::tr("the folder's manifest (File > Open Theme Folder reads it)")
                                                        : folderImport::tr("the preview picture is drawn when the theme is saved"),
                                        {}});
            continue;
        }
        const std::optional<folderSlot> slot = slotNamed(base);
        if (!slot) {
            const std::string near = closestSlotName(base);
            result.unmatched.push_back({file,
                                        near.empty() ? folderImport::tr("its name is no slot's name")
                                                     : folderImport::tr("its name is no slot's name: did you mean %1?").arg(fromStd(near)),
                                        near, true});
            continue;
        }
        if (slot->kind == folderSlot::slotKind::background && !slot->whole) {
            folderSlot both = *slot;
            both.whole = true;
            if (const auto whole = filled.find(both.name()); whole != filled.end()) {
                result.unmatched.push_back({file, folderImport::tr("%1 fills this slot already").arg(whole->second), {}});
                continue;
            }
        }
        const auto [at, added] = filled.try_emplace(slot->name(), file);
        if (!added) {
            result.unmatched.push_back({file, folderImport::tr("%1 fills this slot already").arg(at->second), {}});
            continue;
        }
        candidates.push_back({file, *slot});
    }

    using kind = folderSlot::slotKind;
    for (folderMatch &match : candidates) {
        const folderSlot &slot = match.slot;
        if (slot.kind == kind::sound && slot.side < 0) {
            const folderSlot left{kind::sound, slot.id, 0}, right{kind::sound, slot.id, 1};
            if (filled.count(left.name()) || filled.count(right.name())) {
                result.unmatched.push_back({match.file, folderImport::tr("the effect's sides have files of their own"), {}});
                continue;
            }
        }
        if (slot.kind == kind::background && !slot.whole) {
            folderSlot other = slot;
            other.hd = !slot.hd;
            // A picture alone gives its pair both pictures, cut from it.
            if (!filled.count(other.name()))
                match.slot.whole = true;
        }
        if (slot.kind == kind::background && slot.whole) {
            folderSlot side = slot;
            side.whole = false;
            bool taken = false;
            for (const bool hd : {true, false}) {
                side.hd = hd;
                taken = taken || (filled.count(side.name()) && filled[side.name()] != match.file);
            }
            if (taken) {
                result.unmatched.push_back({match.file, folderImport::tr("its pair has files of its own"), {}});
                continue;
            }
        }
        result.matched.push_back(std::move(match));
    }
    return result;
}

QStringList folderFileNames(const QString &folder, int limit) {
    QStringList names;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (names.size() >= limit)
            break;
        // A link may lead out of the folder; only the folder's own files are read.
        if (entry.isSymLink() || !entry.isFile())
            continue;
        names << entry.fileName();
    }
    return names;
}

namespace {
// Cuts the pictures of the background slot from `picture` where `crops` says.
QString cutBackground(const pictureSource &picture, const backgroundCrops &crops, preparedFile &prepared) {
    p3tResult<backgroundJPEGs> pair = makeBackgroundPair(picture, crops);
    if (!pair)
        return fromStd(windowReason(pair.error().reason));
    const auto take = [](const QByteArray &bytes, p3tJPEG &into) {
        into = p3tJPEG::copyOf(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::uint32_t(bytes.size()));
    };
    const folderSlot &slot = prepared.match.slot;
    take(slot.whole || slot.hd ? pair->hd : pair->sd, prepared.jpeg);
    prepared.sd_jpeg = p3tJPEG();
    if (slot.whole)
        take(pair->sd, prepared.sd_jpeg);
    prepared.cut = true;
    prepared.crops = crops;
    return {};
}

// A JPEG of its picture's size is taken as its bytes; any other picture is cut, centred,
// as Add Background from Picture cuts it.
void prepareBackground(const std::string &file, preparedFile &prepared) {
    const folderSlot &slot = prepared.match.slot;
    if (const p3tStatus read = readPlainFile(file, UINT32_MAX, false, prepared.jpeg); !read) {
        prepared.error = fromStd(windowReason(read.error().reason));
        return;
    }
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(prepared.jpeg.bytes()),
                                                     qsizetype(prepared.jpeg.size));
    const bool jpeg = bytes.startsWith("\xFF\xD8");
    const pictureSource picture = pictureSource::fromData(bytes);
    if (picture.isNull()) {
        prepared.error = folderImport::tr("it is not a picture that can be read");
        prepared.jpeg.release();
        return;
    }
    prepared.original = picture.size();
    prepared.thumbnail = picture.fitted(QSize(48, 48));
    const QSize wanted = slot.hd ? background_hd_size : background_sd_size;
    if (!slot.whole && jpeg && picture.size() == wanted)
        return;
    prepared.error = cutBackground(picture, defaultCrops(picture.size()), prepared);
    if (!prepared.error.isEmpty())
        prepared.jpeg.release();
}
}  // namespace

namespace {
// A cursor file (.cur, .ani, an X cursor, which often has no extension) gives its picture
// and its hot spot; any other file is read as a picture.
pictureSource readPointerPicture(const QString &path, const folderMatch &match, preparedFile &prepared) {
    if (match.slot.kind != folderSlot::slotKind::pointer ||
        (!isCursorFileName(match.file) && match.file.contains(QLatin1Char('.'))))
        return pictureSource::fromFile(path);
    std::vector<std::uint8_t> bytes;
    if (const p3tStatus read = readPlainFile(QFile::encodeName(path).toStdString(), largestCursorFile, false, bytes);
        !read) {
        prepared.error = fromStd(windowReason(read.error().reason));
        return {};
    }
    const QByteArray data(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    if (std::optional<cursorPicture> cursor = readCursorFile(data)) {
        prepared.hot_spot = cursor->hot_spot;
        return pictureSource::fromImage(cursor->picture);
    }
    if (isCursorFileName(match.file))
        prepared.error = folderImport::tr("it is not a cursor file that can be read");
    return pictureSource::fromData(data);
}

// Where `point` of a picture of `from` lands once the picture is fitted into `to`, its
// shape kept and centred.
QPoint fittedPoint(QPoint point, QSize from, QSize to) {
    if (from == to || from.isEmpty())
        return point;
    const double scale = std::min(double(to.width()) / from.width(), double(to.height()) / from.height());
    const double left = (to.width() - from.width() * scale) / 2, top = (to.height() - from.height() * scale) / 2;
    return QPoint(std::clamp(int(left + point.x() * scale), 0, to.width() - 1),
                  std::clamp(int(top + point.y() * scale), 0, to.height() - 1));
}
}  // namespace

void takeManifestHotSpots(const QString &folder, std::vector<preparedFile> &prepared) {
    const bool wanted = std::any_of(prepared.begin(), prepared.end(), [](const preparedFile &file) {
        return file.match.slot.kind == folderSlot::slotKind::pointer && !file.hot_spot && file.error.isEmpty();
    });
    std::vector<std::uint8_t> bytes;
    if (!wanted ||
        !readPlainFile(QFile::encodeName(QDir(folder).filePath(QLatin1String(manifestFileName))).toStdString(),
                       largestManifest, false, bytes))
        return;
    const QJsonArray pointers =
        QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())))
            .object()
            .value(QLatin1String("pointer"))
            .toArray();
    for (preparedFile &file : prepared) {
        if (file.match.slot.kind != folderSlot::slotKind::pointer || file.hot_spot || !file.error.isEmpty())
            continue;
        for (const QJsonValue &entry : pointers) {
            const QJsonObject pointer = entry.toObject();
            const QPoint at(pointer.value(QLatin1String("base_x")).toInt(-1), pointer.value(QLatin1String("base_y")).toInt(-1));
            if (pointer.value(QLatin1String("id")).toString() == fromStd(file.match.slot.id) &&
                QRect(QPoint(0, 0), file.original).contains(at))
                file.hot_spot = fittedPoint(at, file.original, file.taken_size);
        }
    }
}

bool recutBackground(const pictureSource &picture, preparedFile &file, const backgroundCrops &crops) {
    if (picture.isNull() || !cropRefusal(crops, picture.size()))
        return false;
    preparedFile cut;
    cut.match = file.match;
    if (!cutBackground(picture, crops, cut).isEmpty())
        return false;
    file.jpeg = std::move(cut.jpeg);
    file.sd_jpeg = std::move(cut.sd_jpeg);
    file.cut = true;
    file.crops = crops;
    return true;
}

preparedFile prepareFolderFile(const QString &folder, const folderMatch &match, QSize replaced,
                               std::uint32_t audio_rate) {
    preparedFile prepared;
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
            prepared.error = fromStd(windowReason(loaded.error().reason));
            return prepared;
        }
        std::vector<p3tVAG> &sounds = *loaded;
        // An empty file would fill the slot with nothing at all.
        if (sounds.empty() || sounds.front().empty()) {
            prepared.error = folderImport::tr("it is empty");
            return prepared;
        }
        if (match.slot.side >= 0) {
            // A side takes its own channel of a stereo file.
            prepared.sounds.push_back(std::move(sounds[std::min<std::size_t>(std::size_t(match.slot.side), sounds.size() - 1)]));
        } else if (sounds.size() == 1) {
            // A mono sound named after the effect alone plays on both sides.
            prepared.sounds.push_back(p3tVAG::copyOf(sounds.front().bytes(), sounds.front().size));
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
        const pictureSource picture = readPointerPicture(path, match, prepared);
        if (!prepared.error.isEmpty())
            return prepared;
        if (picture.isNull()) {
            prepared.error = picture.errorText();
            return prepared;
        }
        prepared.original = picture.size();
        const pictureIntake plan = planIntake(picture, pictureSlotOf(match.slot), replaced);
        prepared.opaque = plan.opaque;
        prepared.fit = plan.fit;
        const p3tResult<QImage> intake = intakePicture(picture, plan.fit ? std::optional<QSize>(plan.proposed) : std::nullopt);
        if (!intake) {
            prepared.error = fromStd(intake.error().reason);
            return prepared;
        }
        const QImage &taken = *intake;
        if (const p3tStatus takes = gimRefusal(taken); !takes) {
            prepared.error = fromStd(takes.error().reason);
            return prepared;
        }
        prepared.taken_size = taken.size();
        if (prepared.hot_spot)
            prepared.hot_spot = fittedPoint(*prepared.hot_spot, prepared.original, taken.size());
        prepared.thumbnail = picture.fitted(QSize(48, 48));
        if (getImageAsGIM(taken, prepared.gim) != 1)
            prepared.error = folderImport::tr("it cannot be made into a GIM");
        return prepared;
    }
    }
    return prepared;
}

std::vector<preparedFile> prepareFolderFiles(const QString &folder, const std::vector<folderMatch> &matches,
                                             const std::vector<QSize> &replaced, std::uint32_t audio_rate,
                                             std::atomic<int> *done, const std::atomic<bool> *cancel) {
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
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return cost(matches[a]) < cost(matches[b]); });
    p3tParallelFor(matches.size(), [&](std::size_t k) {
        const std::size_t i = order[k];
        if (cancel && cancel->load()) {
            prepared[i].match = matches[i];
        } else {
            prepared[i] = prepareFolderFile(folder, matches[i], i < replaced.size() ? replaced[i] : QSize(), audio_rate);
        }
        if (done)
            ++*done;
    });
    return prepared;
}
