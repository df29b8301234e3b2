// SPDX-License-Identifier: MIT
#include "folder/exportFolder.h"
#include "folder/manifest.h"
#include "folder/manifestText.h"
#include "folder/pictureMaker.h"
#include "folder/themeFields.h"
#include "media/background.h"
#include "media/folderNames.h"
#include "media/libraryMessages.h"
#include "media/picture.h"
#include "media/tools.h"
#include "sound/audio.h"
#include "theme/files.h"
#include "theme/plainFile.h"
#include "theme/storedStreams.h"
#include "theme/workPool.h"

#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <set>

namespace {

constexpr p3tReason mediaTooLarge = p3tReason::mediaTooLarge;

// Why a file of the folder could not be read, as the report says it.
p3tMessage folderReadProblem(const p3tError &error, const p3tMessage &too_large) {
    return error.kind == p3tErrorKind::tooLarge ? too_large : p3tMessage(p3tReason::cannotBeRead, {error.reason});
}

// Reads a file that the folder holds, as a build takes it: a plain file, not a link, of
// at most `limit` bytes (`too_large` says why not).
// `bytes` is a byte vector or a payload, which is read straight into.
template <class Into>
p3tStatus readFolderFile(const std::string &path, std::uint64_t limit, const p3tMessage &too_large, Into &bytes) {
    const p3tStatus read = readPlainFile(path, limit, false, bytes);
    if (read)
        return read;
    return p3tError{read.error().kind, path, folderReadProblem(read.error(), too_large)};
}

// The names of a table of text fields, with `others` beside them.
template <class Table>
std::set<std::string> keysOf(const Table &texts, std::initializer_list<const char *> others) {
    std::set<std::string> keys(others.begin(), others.end());
    for (const auto &[name, field] : texts)
        keys.insert(name);
    return keys;
}

// Reads the manifest's values, naming the place of the first thing that is wrong.
class manifestReader {
public:
    manifestReader(const std::string &folder, folderReport &report)
        : folder_(folder), manifest_(joinPath(folder, manifestFileName)), report_(report) {}

    folderPictures pictures = folderPictures::deflatedOnly;
    // Receives the stream each picture was deflated to, for the build to write as it is.
    p3tStoredStreams *streams = nullptr;

    bool failed() const { return !report_.failures.empty(); }

    // `message` takes the place in the manifest as its first value.
    void fail(const std::string &where, p3tMessage message) {
        message.values.insert(message.values.begin(), where);
        if (!failed())
            report_.failures.push_back({p3tErrorKind::invalid, manifest_, std::move(message)});
    }

    // The object at `where`, which may hold only `keys`.
    QJsonObject object(const QJsonValue &value, const std::string &where, const std::set<std::string> &keys) {
        if (!value.isObject()) {
            fail(where, p3tReason::mustBeObject);
            return {};
        }
        const QJsonObject result = value.toObject();
        for (auto it = result.begin(); it != result.end(); ++it)
            if (!keys.count(it.key().toStdString()))
                fail(where + "." + it.key().toStdString(), p3tReason::notAKey);
        return result;
    }

    // Hands each object of the array under `key` to `read`, with the place it stands at.
    template <class Read>
    void each(const QJsonObject &parent, const char *key, const std::set<std::string> &keys, Read read) {
        const QJsonValue value = parent.value(key);
        if (value.isUndefined())
            return;
        if (!value.isArray()) {
            fail(key, p3tReason::mustBeArray);
            return;
        }
        const QJsonArray items = value.toArray();
        for (qsizetype i = 0; i < items.size() && !failed(); ++i) {
            const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
            read(object(items[i], where, keys), where);
        }
    }

    std::string text(const QJsonObject &object, const char *key, const std::string &where) {
        const QJsonValue value = object.value(key);
        if (value.isUndefined())
            return {};
        std::optional<std::string> bytes;
        if (value.isString()) {
            bytes = value.toString().toStdString();
        } else if (value.isObject() && value.toObject().size() == 1 && value.toObject().value("base64").isString()) {
            const auto decoded = QByteArray::fromBase64Encoding(value.toObject().value("base64").toString().toLatin1(),
                                                                QByteArray::AbortOnBase64DecodingErrors);
            if (decoded)
                bytes = decoded.decoded.toStdString();
        }
        if (!bytes) {
            fail(where + "." + key, p3tReason::mustBeText);
            return {};
        }
        // The file ends every text at a zero byte: one inside a text would cut it there and
        // shift every text after it.
        if (bytes->find('\0') != std::string::npos) {
            fail(where + "." + key, p3tReason::zeroByte);
            return {};
        }
        return *bytes;
    }

    std::uint32_t number(const QJsonObject &object, const char *key, const std::string &where,
                         std::uint32_t fallback = 0) {
        const QJsonValue value = object.value(key);
        if (value.isUndefined())
            return fallback;
        const double number = value.toDouble(-1);
        if (!value.isDouble() || number < 0 || number > 4294967295.0 || std::floor(number) != number) {
            fail(where + "." + key, p3tReason::mustBeNumber);
            return 0;
        }
        return std::uint32_t(number);
    }

    // The path of a file named by the manifest, or empty when there is none or it is refused.
    std::string file(const QJsonObject &object, const char *key, const std::string &where) {
        const QJsonValue value = object.value(key);
        if (value.isUndefined() || value.isNull())
            return {};
        if (!value.isString()) {
            fail(where + "." + key, p3tReason::mustBeFileName);
            return {};
        }
        const std::string name = value.toString().toStdString();
        // A name is a file inside the folder: nothing that climbs out of it or points elsewhere.
        if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
            name.find('\0') != std::string::npos) {
            fail(where + "." + key, {p3tReason::notAFileInside, {name}});
            return {};
        }
        return withKeptName(joinPath(folder_, name), name);
    }

    // A file of the slot's own name that is not there may be one of the maker's names,
    // which the folder's p3t-names.json gives the slot.
    std::string withKeptName(const std::string &path, const std::string &name) {
        if (const p3tStatus there = checkPlainFile(path, false); there || there.error().kind != p3tErrorKind::missing)
            return path;
        if (!names_)
            names_ = readFolderNames(QString::fromStdString(folder_));
        const std::size_t dot = name.rfind('.');
        const QString kept = fileNamedFor(*names_, name.substr(0, dot));
        return kept.isEmpty() ? path : joinPath(folder_, kept.toStdString());
    }

    // The bytes of a media file of the folder. Only plain files inside it are taken: a
    // symbolic link could bring in a file from anywhere, and a pipe could hold the build up.
    template <class Into>
    bool media(const std::string &path, Into &bytes) {
        const p3tStatus read = readFolderFile(path, UINT32_MAX, mediaTooLarge, bytes);
        if (!read)
            report_.failures.push_back(read.error());
        return read.ok();
    }

    p3tBuffer raw(const std::string &path) {
        p3tBuffer bytes;
        if (path.empty() || failed() || !media(path, bytes))
            return {};
        return bytes;
    }

    // Reads the manifest's list of kept GIMs; the files it names are read when used.
    void storedGIMs(const QJsonValue &value) {
        if (value.isUndefined())
            return;
        if (!value.isObject()) {
            fail(storedGIMKey, p3tReason::mustBeObject);
            return;
        }
        const QJsonObject list = value.toObject();
        for (auto it = list.begin(); it != list.end() && !failed(); ++it) {
            const std::string where = std::string(storedGIMKey) + "." + it.key().toStdString();
            const QJsonObject entry = object(it.value(), where, {"gim", "png_sha256"});
            const std::string gim = file(entry, "gim", where);
            const QJsonValue hash = entry.value("png_sha256");
            if (!failed() && (gim.empty() || !hash.isString()))
                fail(where, p3tReason::storedGIMEntry);
            stored_[joinPath(folder_, it.key().toStdString())] = {gim, hash.toString()};
        }
    }

    // A VAG file as it is; any other audio file encoded at its own rate (up to 48000 Hz),
    // the side taking its own channel of a stereo file. `asked_again`: the other side of
    // the effect names the same file next.
    p3tVAG sound(const std::string &path, bool right, bool asked_again) {
        if (path.empty() || failed())
            return {};
        // Both sides of an effect usually name one stereo file: it is read and encoded once.
        if (encoded_path_ != path) {
            encoded_path_.clear();
            encoded_.clear();
            p3tResult<std::vector<p3tVAG>> payloads = soundFilePayloads(path, 0, false);
            if (!payloads) {
                const p3tError &error = payloads.error();
                const bool unusable = error.kind == p3tErrorKind::unusable || error.kind == p3tErrorKind::tooLarge;
                report_.failures.push_back({error.kind, path,
                                            unusable ? p3tMessage(p3tReason::notASound, {error.reason})
                                                     : folderReadProblem(error, mediaTooLarge)});
                return {};
            }
            encoded_ = std::move(*payloads);
            encoded_path_ = path;
        }
        p3tVAG &vag = right ? encoded_.back() : encoded_.front();
        // Each side holds a payload of its own: one file for both is copied once, and
        // otherwise the payload moves into the theme.
        if (asked_again && encoded_.size() == 1)
            return p3tBuffer::copyOf(vag.bytes(), vag.size);
        p3tVAG taken = std::move(vag);
        if (!asked_again) {
            encoded_path_.clear();
            encoded_.clear();
        }
        return taken;
    }

    // Whole numbers at `key`: `count` of them from `least` to `most`, or none when the key
    // is left out.
    std::optional<std::vector<int>> numbers(const QJsonObject &object, const char *key, const std::string &where,
                                            qsizetype count, int least, int most, const char *shape) {
        const QJsonValue value = object.value(key);
        if (value.isUndefined())
            return std::nullopt;
        const QJsonArray items = value.toArray();
        std::vector<int> result;
        for (const QJsonValue &item : items) {
            const double number = item.toDouble(-1);
            if (!item.isDouble() || number < least || number > most || std::floor(number) != number)
                break;
            result.push_back(int(number));
        }
        if (!value.isArray() || items.size() != count || qsizetype(result.size()) != count) {
            fail(where + "." + key, {p3tReason::numbersShape, {shape, std::to_string(least), std::to_string(most)}});
            return std::nullopt;
        }
        return result;
    }

    // "fit": [W, H], the size a picture is drawn or scaled into.
    std::optional<QSize> fit(const QJsonObject &object, const std::string &where) {
        const auto sides = numbers(object, "fit", where, 2, gim_smallest_side, gim_largest_side, "[width, height]");
        if (!sides)
            return std::nullopt;
        return QSize((*sides)[0], (*sides)[1]);
    }

    // A crop [x, y, w, h] in a picture's pixels; none when the key is left out.
    std::optional<QRect> crop(const QJsonObject &object, const char *key, const std::string &where) {
        const auto values = numbers(object, key, where, 4, 0, std::numeric_limits<int>::max(), "[x, y, width, height]");
        if (!values)
            return std::nullopt;
        // The far edges are counted in 64 bits: x + width must still be a pixel column.
        const std::int64_t right = std::int64_t((*values)[0]) + (*values)[2];
        const std::int64_t bottom = std::int64_t((*values)[1]) + (*values)[3];
        if (right > std::numeric_limits<int>::max() || bottom > std::numeric_limits<int>::max()) {
            fail(where + "." + key, {p3tReason::cropTooFar, {std::to_string(std::numeric_limits<int>::max())}});
            return std::nullopt;
        }
        return QRect((*values)[0], (*values)[1], (*values)[2], (*values)[3]);
    }

    // A picture file of the folder, in any format Qt reads, or a failure noted; its bytes
    // stay in `bytes`.
    pictureSource picture(const std::string &path, std::vector<std::uint8_t> &bytes) {
        if (path.empty() || failed() || !media(path, bytes))
            return {};
        const libraryMessagesCapture said;
        pictureSource source = pictureSource::fromData(
            QByteArray::fromRawData(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())));
        if (source.isNull())
            report_.failures.push_back({p3tErrorKind::unusable, path, notDecoded(source.error().reason, said)});
        return source;
    }

    // A picture made into `gim` as the window makes it: one without alpha taken as an
    // opaque picture, drawn or scaled into `fit` when it is given (an SVG is drawn at its
    // own size otherwise), a PNG with alpha of a templated size taken as it is. The file is
    // read here, in the manifest's order; finishPictures() decodes, converts and deflates
    // the pictures on every core.
    void image(const std::string &path, p3tGIM &gim, std::optional<QSize> fit = std::nullopt) {
        // A GIM file is the slot's bytes as they are: so a damaged one comes back whole.
        if (!fit && path.size() > 4 &&
            QString::fromStdString(path.substr(path.size() - 4)).compare(".gim", Qt::CaseInsensitive) == 0) {
            gim = raw(path);
            return;
        }
        std::vector<std::uint8_t> bytes;
        if (path.empty() || failed() || !media(path, bytes))
            return;
        // The GIM that the picture came from, as long as the picture is unchanged.
        const auto kept = stored_.find(path);
        if (kept != stored_.end() && !fit && pictureHash(bytes) == kept->second.second) {
            std::vector<std::uint8_t> original;
            if (media(kept->second.first, original))
                gim = p3tBuffer::copyOf(original.data(), original.size());
            return;
        }
        maker_.add({path, std::move(bytes), fit, &gim, report_.warnings.size(), pictures});
    }

    // `field` takes the number at `key`; without one, the byte count of `gim` once it is
    // made, as the editor sets a size.
    void imageSize(const QJsonObject &object, const char *key, const std::string &where, std::uint32_t &field,
                   const p3tGIM &gim) {
        if (object.value(key).isUndefined())
            sizes_.push_back({&field, &gim});
        else
            field = number(object, key, where);
    }

    // Makes every picture read so far into its GIM. The first picture that fails in the
    // manifest's order is the build's failure, as if it had been made where it was read:
    // what the manifest's reading found after it does not count.
    void finishPictures() {
        std::deque<pictureJob> &made = maker_.finish();
        const std::deque<p3tStatus> &problems = maker_.problems();
        std::unordered_map<const p3tGIM *, std::uint32_t> lengths;
        for (pictureJob &job : made) {
            lengths[job.gim] = job.length;
            if (streams && !job.stream.empty())
                streams->keep(*job.gim, std::move(job.stream));
        }
        for (std::size_t i = 0; i < made.size(); ++i) {
            if (problems[i])
                continue;
            report_.warnings.resize(made[i].warnings_before);
            report_.failures = {problems[i].error()};
            break;
        }
        for (const auto &[field, gim] : sizes_) {
            const auto made_here = lengths.find(gim);
            *field = made_here != lengths.end() ? made_here->second : gim->size;
        }
        sizes_.clear();
    }

    // A background pair cut from one picture as the window's crop panel cuts it, the
    // frames being the largest centred ones unless the manifest gives them.
    void backgroundFromPicture(const QJsonObject &object, const std::string &where, p3tBGImageElement &pair) {
        if (object.contains("hd") || object.contains("sd")) {
            fail(where, p3tReason::pictureAndPair);
            return;
        }
        const std::string path = file(object, "picture", where);
        const std::optional<QRect> hd = crop(object, "hd_crop", where);
        const std::optional<QRect> sd = crop(object, "sd_crop", where);
        const std::uint32_t quality = number(object, "quality", where, background_default_quality);
        if (quality < 1 || quality > 100)
            fail(where + ".quality", p3tReason::jpegQualityKey);
        std::vector<std::uint8_t> bytes;
        const pictureSource source = picture(path, bytes);
        if (source.isNull() || failed())
            return;
        backgroundCrops crops = defaultCrops(source.size());
        crops.hd = hd.value_or(crops.hd);
        crops.sd = sd.value_or(crops.sd);
        crops.quality = int(quality);
        const p3tResult<backgroundJPEGs> jpegs = makeBackgroundPair(source, crops);
        if (!jpegs) {
            report_.failures.push_back(
                {p3tErrorKind::unusable, path, {p3tReason::notBackgroundPair, {jpegs.error().reason}}});
            return;
        }
        pair.hd = p3tBuffer::copyOf(jpegs->hd.constData(), std::size_t(jpegs->hd.size()));
        pair.sd = p3tBuffer::copyOf(jpegs->sd.constData(), std::size_t(jpegs->sd.size()));
    }

private:
    std::string encoded_path_;  // the sound file that encoded_ holds
    std::vector<p3tVAG> encoded_;
    pictureMaker maker_;
    std::vector<std::pair<std::uint32_t *, const p3tGIM *>> sizes_;
    std::string folder_;
    std::string manifest_;
    folderReport &report_;
    std::optional<folderNames> names_;

    std::map<std::string, std::pair<std::string, QString>> stored_;  // picture: (GIM, hash)
};

}  // namespace

folderReport readThemeFolder(const std::string &folder, p3tTheme &theme, p3tStoredStreams &streams,
                             folderPictures pictures) {
    // The image readers learn which plugins there are the first time a picture is read, each
    // thread waiting for that; it is done beside the manifest's reading.
    workPool formats([](std::size_t) { QImageReader::supportedImageFormats(); }, 1);
    formats.add();
    folderReport report;
    const std::string manifest_path = joinPath(folder, manifestFileName);
    std::vector<std::uint8_t> bytes;
    if (const p3tStatus read =
            readFolderFile(manifest_path, largestManifest,
                           {p3tReason::manifestTooLarge, {std::to_string(largestManifest >> 20)}}, bytes);
        !read) {
        report.failures.push_back(read.error());
        return report;
    }
    const QByteArray json(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    bytes = {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        const auto [line, column] = lineAndColumn(json, error.offset);
        report.failures.push_back({p3tErrorKind::invalid,
                                   manifest_path + ":" + std::to_string(line) + ":" + std::to_string(column),
                                   {p3tReason::jsonError, {error.errorString().toStdString()}}});
        return report;
    }

    if (const repeatedKey twice = firstRepeatedKey(json); twice.offset >= 0) {
        const auto [line, column] = lineAndColumn(json, twice.offset);
        report.failures.push_back({p3tErrorKind::invalid,
                                   manifest_path + ":" + std::to_string(line) + ":" + std::to_string(column),
                                   {p3tReason::givenTwice, {twice.where}}});
        return report;
    }

    manifestReader in(folder, report);
    in.pictures = pictures;
    in.streams = &streams;
    const QJsonObject root = in.object(document.object(), "theme",
                                       {"manifest", "info", "localizedinfo", "se", "icon", "pointer", "notification",
                                        "bgimage", "font", "color", storedGIMKey, keptGIMKey});
    if (!document.isObject())
        in.fail("theme", p3tReason::mustBeObject);
    if (in.number(root, "manifest", "theme", 1) != 1)
        in.fail("theme.manifest", p3tReason::unknownVersion);
    in.storedGIMs(root.value(storedGIMKey));
    // The notes on GIMs kept as they are say only why, for the reader of the folder.
    if (root.contains(keptGIMKey) && !root.value(keptGIMKey).isObject())
        in.fail(keptGIMKey, p3tReason::mustBeObject);

    if (root.contains("info")) {
        const QJsonObject info = in.object(
            root.value("info"), "info",
            keysOf(infoTexts, {"previewsize", "preview", "authoriconsize", "authoricon", "iconsize", "icon"}));
        p3tInfoElement &model = theme.infotable.info;
        for (const auto &[name, field] : infoTexts)
            model.*field = in.text(info, name, "info");
        in.image(in.file(info, "preview", "info"), model.preview);
        in.image(in.file(info, "authoricon", "info"), model.authoricon);
        in.image(in.file(info, "icon", "info"), model.icon);
        // A size that the manifest leaves out is the image's own, as the editor sets it.
        in.imageSize(info, "previewsize", "info", model.previewsize, model.preview);
        in.imageSize(info, "authoriconsize", "info", model.authoriconsize, model.authoricon);
        in.imageSize(info, "iconsize", "info", model.iconsize, model.icon);
    }

    in.each(root, "localizedinfo", keysOf(localizedTexts, {"locale"}),
            [&](const QJsonObject &object, const std::string &where) {
                p3tLocalizedInfoElement record;
                record.locale = in.text(object, "locale", where);
                for (const auto &[name, field] : localizedTexts)
                    record.*field = in.text(object, name, where);
                theme.infotable.localized_infos.push_back(std::move(record));
            });
    in.each(root, "se", {"id", "left", "right"}, [&](const QJsonObject &object, const std::string &where) {
        p3tSoundEffectElement record;
        record.id = in.text(object, "id", where);
        const std::string left = in.file(object, "left", where);
        const std::string right = in.file(object, "right", where);
        record.left = in.sound(left, false, !left.empty() && left == right);
        record.right = in.sound(right, true, false);
        theme.setable.sound_effects.push_back(std::move(record));
    });
    in.each(root, "icon", {"id", "size", "src", "fit"}, [&](const QJsonObject &object, const std::string &where) {
        // In place, so that the picture made later finds its element.
        p3tIconElement &record = theme.icontable.icons.emplace_back();
        record.id = in.text(object, "id", where);
        in.image(in.file(object, "src", where), record.src, in.fit(object, where));
        in.imageSize(object, "size", where, record.size, record.src);
    });
    in.each(root, "pointer", {"id", "base_x", "base_y", "size", "src", "fit"},
            [&](const QJsonObject &object, const std::string &where) {
                p3tPointerElement &record = theme.pointertable.pointers.emplace_back();
                record.id = in.text(object, "id", where);
                record.base_x = in.number(object, "base_x", where);
                record.base_y = in.number(object, "base_y", where);
                in.image(in.file(object, "src", where), record.src, in.fit(object, where));
                in.imageSize(object, "size", where, record.size, record.src);
            });

    if (root.contains("notification") && !in.failed()) {
        const QJsonObject object = in.object(root.value("notification"), "notification", {"size", "src", "fit"});
        in.image(in.file(object, "src", "notification"), theme.notification, in.fit(object, "notification"));
        in.imageSize(object, "size", "notification", theme.notification_size, theme.notification);
    }

    in.each(root, "bgimage", {"hd", "sd", "picture", "hd_crop", "sd_crop", "quality"},
            [&](const QJsonObject &object, const std::string &where) {
                p3tBGImageElement record;
                if (object.contains("picture")) {
                    in.backgroundFromPicture(object, where, record);
                } else {
                    if (object.contains("hd_crop") || object.contains("sd_crop") || object.contains("quality"))
                        in.fail(where, p3tReason::cropWithoutPicture);
                    record.hd = in.raw(in.file(object, "hd", where));
                    record.sd = in.raw(in.file(object, "sd", where));
                }
                theme.bgimagetable.bgimages.push_back(std::move(record));
            });

    if (root.contains("font"))
        theme.font_selection = in.number(in.object(root.value("font"), "font", {"selection"}), "selection", "font");
    if (root.contains("color"))
        theme.color_selection = in.number(in.object(root.value("color"), "color", {"selection"}), "selection", "color");
    formats.finish();
    in.finishPictures();
    return report;
}

std::map<std::string, QPoint> manifestHotSpots(const std::string &folder) {
    std::map<std::string, QPoint> spots;
    std::vector<std::uint8_t> bytes;
    if (!readPlainFile(joinPath(folder, manifestFileName), largestManifest, false, bytes))
        return spots;
    const QJsonDocument manifest = QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())));
    for (const QJsonValue &entry : manifest.object().value(QLatin1String("pointer")).toArray()) {
        const QJsonObject pointer = entry.toObject();
        const QString id = pointer.value(QLatin1String("id")).toString();
        const int x = pointer.value(QLatin1String("base_x")).toInt(-1),
                  y = pointer.value(QLatin1String("base_y")).toInt(-1);
        if (!id.isEmpty() && x >= 0 && y >= 0)
            spots.try_emplace(id.toStdString(), x, y);
    }
    return spots;
}
