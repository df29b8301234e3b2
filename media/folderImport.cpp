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
#include <numeric>
#include <cctype>
#include <charconv>
#include <map>

namespace {
// The context of the messages below.
struct folderImport {
    Q_DECLARE_TR_FUNCTIONS(folderImport)
};

constexpr std::string_view information_pictures[] = {"authoricon", "icon", notification_stem};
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

// A plain PNG file goes straight into its slot's GIM, as the general reading below would
// make it; false leaves every other file to that reading, which words what is wrong with it.
bool takePlainPNG(const QString &path, const folderMatch &match, preparedFile &prepared) {
    if (extensionOf(match.file) != QLatin1String("png"))
        return false;
    std::vector<std::uint8_t> bytes;
    if (!readPlainFile(QFile::encodeName(path).toStdString(), largest_picture_file, false, bytes))
        return false;
    std::optional<plainPNG> png =
        decodePlainPNG(bytes.data(), bytes.size(), slotSizes(pictureSlotOf(match.slot)).largest);
    if (!png)
        return false;
    prepared.original = png->size;
    prepared.taken_size = png->size;
    prepared.opaque = png->opaque;
    // The rows seen without a copy; an opaque picture's alpha is only a filler.
    const QImage rows = wrapGIMPixels(png->gim);
    prepared.thumbnail =
        pictureSource::fromImage(QImage(rows.constBits(), rows.width(), rows.height(), rows.bytesPerLine(),
                                        png->opaque ? QImage::Format_RGBX8888 : QImage::Format_RGBA8888))
            .fitted(QSize(48, 48));
    prepared.gim = std::move(png->gim);
    return true;
}
}  // namespace

std::string folderSlot::name() const {
    switch (kind) {
    case slotKind::icon:
    case slotKind::pointer:
    case slotKind::picture:
        return id;
    case slotKind::sound:
        return side < 0 ? id : soundSideStem(id, side);
    case slotKind::background:
        return backgroundStem(hd, unsigned(pair));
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
            if (name == soundSideStem(slot.id, side))
                return folderSlot{kind::sound, std::string(slot.id), side};
    }
    for (const bool hd : {true, false}) {
        const std::string_view prefix = background_prefixes[hd ? 0 : 1];
        if (name.starts_with(prefix))
            if (const auto number = pairNumber(std::string_view(name).substr(prefix.size())))
                return folderSlot{kind::background, {}, -1, *number, hd};
    }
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
        for (int side = 0; side < 2; ++side)
            names.push_back(soundSideStem(slot.id, side));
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

folderMatches matchFolderFiles(const QStringList &names) {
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
                                        near});
            continue;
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
        if (slot.kind == kind::background) {
            folderSlot other = slot;
            other.hd = !slot.hd;
            if (!filled.count(other.name())) {
                result.unmatched.push_back(
                    {match.file, folderImport::tr("its pair needs %1 as well").arg(fromStd(other.name())), {}});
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

QStringList folderSkippedFiles(const QString &folder, int limit) {
    QStringList skipped;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (skipped.size() >= limit)
            break;
        QString why;
        if (entry.isSymLink()) {
            const p3tStatus plain = checkPlainFile(QFile::encodeName(entry.filePath()).toStdString());
            why = !plain && plain.error().kind == p3tErrorKind::notPlainFile && !entry.exists()
                      ? windowReason(plain.error().reason)
                      : folderImport::tr("a symbolic link, which an import does not follow");
        } else if (!entry.isFile()) {
            why = folderImport::tr("not a plain file (a pipe, a socket or a device)");
        } else {
            continue;
        }
        skipped << folderImport::tr("%1: %2").arg(entry.fileName(), why);
    }
    return skipped;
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
            prepared.refusal = loaded.error();
            return prepared;
        }
        std::vector<p3tVAG> &sounds = *loaded;
        // An empty file would fill the slot with nothing at all.
        if (sounds.empty() || sounds.front().empty()) {
            prepared.refusal = p3tError{p3tErrorKind::unusable, file, p3tReason::importEmpty};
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
    case kind::background: {
        if (const p3tStatus read = readPlainFile(file, UINT32_MAX, false, prepared.jpeg); !read) {
            prepared.refusal = read.error();
            return prepared;
        }
        const QImage picture = QImage::fromData(QByteArray::fromRawData(
            reinterpret_cast<const char *>(prepared.jpeg.bytes()), qsizetype(prepared.jpeg.size)));
        prepared.original = picture.size();
        const QSize wanted = match.slot.hd ? background_hd_size : background_sd_size;
        if (picture.isNull())
            prepared.refusal = p3tError{p3tErrorKind::unsupported, file, p3tReason::importNotPicture};
        else if (picture.size() != wanted)
            prepared.refusal = p3tError{p3tErrorKind::unsupported,
                                        file,
                                        {p3tReason::importBackgroundSize,
                                         {sizeText(picture.size()).toStdString(), match.slot.hd ? "HD" : "SD",
                                          sizeText(wanted).toStdString()}}};
        else
            prepared.thumbnail = picture.scaled(QSize(48, 48), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!prepared.refusal)
            prepared.jpeg.release();
        return prepared;
    }
    case kind::icon:
    case kind::pointer:
    case kind::picture: {
        if (takePlainPNG(path, match, prepared))
            return prepared;
        const pictureSource picture = pictureSource::fromFile(path);
        if (picture.isNull()) {
            prepared.refusal = picture.error();
            return prepared;
        }
        prepared.original = picture.size();
        const pictureIntake plan = planIntake(picture, pictureSlotOf(match.slot), replaced);
        prepared.opaque = plan.opaque;
        prepared.fit = plan.fit;
        const p3tResult<QImage> intake = intakePicture(picture, plan.fit ? std::optional<QSize>(plan.proposed) : std::nullopt);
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
        prepared.thumbnail = picture.fitted(QSize(48, 48));
        if (getImageAsGIM(taken, prepared.gim) != 1)
            prepared.refusal = p3tError{p3tErrorKind::unusable, file, p3tReason::importNoGIM};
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
