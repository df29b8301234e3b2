// SPDX-License-Identifier: MIT
#include "folder/exportFolder.h"

#include "folder/themeFields.h"
#include "media/export.h"
#include "media/exportNames.h"
#include "media/tools.h"
#include "theme/atomicFile.h"
#include "theme/diagnostics.h"
#include "theme/files.h"
#include "theme/plainFile.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <map>
#include <set>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString hashOf(QByteArrayView bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

}  // namespace

QString pictureHash(const std::vector<std::uint8_t> &png) {
    return hashOf(QByteArrayView(png.data(), qsizetype(png.size())));
}

namespace {

// Texts are bytes; those that are not UTF-8 are kept as base64 so that they come back whole.
QJsonValue textJson(const std::string &bytes) {
    const QString text = utf8Text(bytes);
    if (text.toStdString() == bytes)
        return text;
    const QByteArray raw(bytes.data(), qsizetype(bytes.size()));
    return QJsonObject{{"base64", QString::fromLatin1(raw.toBase64())}};
}

QByteArray payloadBytes(const p3tBuffer &payload) {
    return QByteArray(reinterpret_cast<const char *>(payload.bytes()), qsizetype(payload.size));
}

// The GIM that building makes from PNG data, compared with `gim`.
bool buildsBack(const QByteArray &png, const p3tGIM &gim) {
    const QImage picture = QImage::fromData(png, "PNG");
    p3tGIM back;
    diagnosticsCapture quiet;
    if (!getImageAsGIM(picture, back))
        return false;
    return back.size == gim.size && std::equal(gim.bytes(), gim.bytes() + gim.size, back.bytes());
}

// A name that no file of the export uses: "icon_user.2.png" beside "icon_user.png".
std::string spareName(const std::string &file, std::set<std::string> &taken) {
    const std::size_t dot = file.rfind('.');
    const std::string stem = file.substr(0, dot);
    const std::string extension = file.substr(dot);
    for (unsigned k = 2;; ++k) {
        std::string name = stem + "." + std::to_string(k) + extension;
        if (taken.insert(name).second)
            return name;
    }
}

// The files that an export's manifest names as its own: every payload's file and every
// kept GIM. Only plain names inside the folder count; a picture that a hand-made manifest
// cuts a background from is the user's, not the export's.
std::set<std::string> exportedFiles(const QJsonObject &manifest) {
    std::set<std::string> files;
    const auto add = [&files](const QJsonValue &value) {
        if (!value.isString())
            return;
        const QByteArray name = value.toString().toUtf8();
        if (!name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\0'))
            files.insert(name.toStdString());
    };
    const QJsonObject info = manifest.value("info").toObject();
    for (const char *key : {"preview", "authoricon", "icon"})
        add(info.value(key));
    for (const QJsonValue &sound : manifest.value("se").toArray()) {
        add(sound.toObject().value("left"));
        add(sound.toObject().value("right"));
    }
    for (const char *list : {"icon", "pointer"})
        for (const QJsonValue &element : manifest.value(list).toArray())
            add(element.toObject().value("src"));
    add(manifest.value("notification").toObject().value("src"));
    for (const QJsonValue &pair : manifest.value("bgimage").toArray()) {
        add(pair.toObject().value("hd"));
        add(pair.toObject().value("sd"));
    }
    for (const QJsonValue &kept : manifest.value(storedGIMKey).toObject())
        add(kept.toObject().value("gim"));
    files.erase(manifestFileName);
    return files;
}

// What the folder's earlier export wrote, from its manifest; none when there is no
// manifest or it cannot be read as one, so that nothing is removed on a guess.
std::set<std::string> earlierExport(const std::string &folder) {
    std::vector<std::uint8_t> bytes;
    if (!readPlainFile(joinPath(folder, manifestFileName), largestManifest, false, bytes))
        return {};
    const QJsonDocument manifest = QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())));
    return manifest.isObject() ? exportedFiles(manifest.object()) : std::set<std::string>();
}

// Removes the plain files of the earlier export that the new one does not write, and
// nothing else; one that stays is a warning, for the new export is whole without it.
std::vector<folderProblem> removeStaleFiles(const std::string &folder, const std::set<std::string> &earlier,
                                            const std::set<std::string> &written) {
    std::vector<folderProblem> kept;
    for (const std::string &name : earlier) {
        if (written.count(name))
            continue;
        const std::string path = joinPath(folder, name);
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
            continue;
        if (unlink(path.c_str()) != 0)
            kept.push_back(
                {p3tErrorKind::unwritable, path, {p3tReason::leftFromEarlierExport, {systemMessage(errno)}}});
    }
    return kept;
}

p3tStatus prepareFolder(const std::string &folder) {
    if (const p3tStatus made = makeFolder(folder); !made)
        return p3tError{p3tErrorKind::unwritable, folder, {p3tReason::cannotCreateFolder, {made.error().reason}}};
    return {};
}

// Removes the folder's manifest before the first new file lands: the manifest goes first
// and comes back last, so a folder whose export failed half way holds none and cannot be
// built into a mix of the old theme and the new.
p3tStatus removeManifest(const std::string &folder) {
    const std::string manifest_path = joinPath(folder, manifestFileName);
    if (unlink(manifest_path.c_str()) != 0 && errno != ENOENT)
        return p3tError{p3tErrorKind::unwritable, manifest_path, {p3tReason::cannotBeRemoved, {systemMessage(errno)}}};
    return {};
}

// The file that holds each payload. Where two payloads share a name (two icons with one id,
// say), the window's export keeps the later one; the earlier one goes to a spare name so
// that nothing is lost.
std::map<const p3tBuffer *, std::string> nameFiles(const std::vector<exportFile> &plan) {
    std::map<std::string, std::size_t> last;
    std::set<std::string> taken;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        last[plan[i].file] = i;
        taken.insert(plan[i].file);
    }
    taken.insert(manifestFileName);
    std::map<const p3tBuffer *, std::string> holder;
    for (std::size_t i = 0; i < plan.size(); ++i)
        holder[plan[i].payload] = last[plan[i].file] == i ? plan[i].file : spareName(plan[i].file, taken);
    return holder;
}

// The failures of the files as the report gives them: files that all failed alike (a
// folder that takes no file, a full disk) are one failure, not one for each file.
std::vector<folderProblem> fileFailures(const std::string &folder, std::vector<p3tError> failed) {
    const bool alike = std::all_of(failed.begin(), failed.end(), [&](const p3tError &e) {
        return e.kind == failed.front().kind && e.reason == failed.front().reason;
    });
    if (alike && failed.size() > 1)
        return {{failed.front().kind,
                 folder,
                 {p3tReason::cannotBeWrittenFiles, {failed.front().reason}, (long long)failed.size()}}};
    for (p3tError &error : failed)
        error.reason = {p3tReason::cannotBeWritten, {error.reason}};
    return failed;
}

// The manifest of `theme`, whose payloads are in the files that `holder` names (the GIMs
// that `streams` names hold their streams).
QJsonObject manifestJson(const p3tTheme &theme, const std::map<const p3tBuffer *, std::string> &holder,
                         const p3tImageLengths *streams) {
    auto file = [&holder](const p3tBuffer &payload) -> QJsonValue {
        if (payload.empty())
            return QJsonValue::Undefined;
        return utf8Text(holder.at(&payload));
    };
    // The editor sets a size attribute to its image's byte count, and building does the
    // same for a size left out: only a size that says otherwise is kept, so that a
    // picture replaced in the folder brings its own size along.
    auto size = [streams](std::uint32_t value, const p3tGIM &image) -> QJsonValue {
        const auto found = streams ? streams->find(image.bytes()) : p3tImageLengths::const_iterator();
        const std::uint32_t length = streams && found != streams->end() ? found->second : image.size;
        if (image.empty() || value == length)
            return QJsonValue::Undefined;
        return qint64(value);
    };
    auto put = [](QJsonObject &object, const char *key, const QJsonValue &value) {
        if (!value.isUndefined())
            object.insert(key, value);
    };

    const p3tInfoElement &info = theme.infotable.info;
    QJsonObject info_json;
    for (const auto &[name, field] : infoTexts)
        info_json.insert(name, textJson(info.*field));
    put(info_json, "preview", file(info.preview));
    put(info_json, "previewsize", size(info.previewsize, info.preview));
    put(info_json, "authoricon", file(info.authoricon));
    put(info_json, "authoriconsize", size(info.authoriconsize, info.authoricon));
    put(info_json, "icon", file(info.icon));
    put(info_json, "iconsize", size(info.iconsize, info.icon));

    QJsonArray locales;
    for (const auto &record : theme.infotable.localized_infos) {
        QJsonObject object{{"locale", textJson(record.locale)}};
        for (const auto &[name, field] : localizedTexts)
            object.insert(name, textJson(record.*field));
        locales.append(object);
    }
    QJsonArray sounds;
    for (const auto &effect : theme.setable.sound_effects) {
        QJsonObject sound{{"id", textJson(effect.id)}};
        put(sound, "left", file(effect.left));
        put(sound, "right", file(effect.right));
        sounds.append(sound);
    }
    QJsonArray icons;
    for (const auto &icon : theme.icontable.icons) {
        QJsonObject object{{"id", textJson(icon.id)}};
        put(object, "src", file(icon.src));
        put(object, "size", size(icon.size, icon.src));
        icons.append(object);
    }
    QJsonArray pointers;
    for (const auto &pointer : theme.pointertable.pointers) {
        QJsonObject object{
            {"id", textJson(pointer.id)}, {"base_x", qint64(pointer.base_x)}, {"base_y", qint64(pointer.base_y)}};
        put(object, "src", file(pointer.src));
        put(object, "size", size(pointer.size, pointer.src));
        pointers.append(object);
    }
    QJsonObject notification;
    put(notification, "src", file(theme.notification));
    put(notification, "size", size(theme.notification_size, theme.notification));
    QJsonArray backgrounds;
    for (const auto &pair : theme.bgimagetable.bgimages) {
        QJsonObject object;
        put(object, "hd", file(pair.hd));
        put(object, "sd", file(pair.sd));
        backgrounds.append(object);
    }
    return QJsonObject{{"manifest", 1},
                       {"info", info_json},
                       {"localizedinfo", locales},
                       {"se", sounds},
                       {"icon", icons},
                       {"pointer", pointers},
                       {"notification", notification},
                       {"bgimage", backgrounds},
                       {"font", QJsonObject{{"selection", qint64(theme.font_selection)}}},
                       {"color", QJsonObject{{"selection", qint64(theme.color_selection)}}}};
}

// A GIM whose PNG does not build back into its very bytes (a header of another writer,
// row padding that is not zero, a size without template) is kept beside the picture, with
// the hash of the PNG as its note; building takes it for as long as the picture is
// unchanged. The pixels survive PNG unchanged, so the GIM's own header and padding tell
// whether it builds back: only one that does not is decoded again.
std::optional<std::pair<QByteArray, std::string>> keptBeside(const p3tGIM &image, const QByteArray &png) {
    if (gimRoundTripsAsPicture(image) || buildsBack(png, image))
        return std::nullopt;
    return std::pair{payloadBytes(image), hashOf(png).toStdString()};
}

}  // namespace

folderReport exportThemeFolder(const std::string &folder, const p3tTheme &theme, const p3tImageLengths *streams,
                               const std::atomic<bool> *cancelled) {
    folderReport report;
    std::vector<exportFile> plan = exportPlan(theme);
    std::set<std::string> earlier = earlierExport(folder);

    if (const p3tStatus prepared = prepareFolder(folder); !prepared) {
        report.failures.push_back(prepared.error());
        return report;
    }

    // Every file of the export, the manifest last, goes into one batch: made lasting
    // together and renamed together, at two flushes however many files there are.
    std::map<const p3tBuffer *, std::string> holder = nameFiles(plan);
    for (exportFile &file : plan)
        file.file = holder.at(file.payload);
    atomicBatch batch(folder);
    exportOptions options;
    options.damaged_as_gim = true;
    options.beside = keptBeside;
    options.streams = streams;
    options.cancelled = cancelled;
    std::vector<exportOutcome> outcomes = exportFiles(folder, plan, batch, options);
    // Nothing has landed yet: the batch goes uncommitted and takes its files with it.
    if (cancelled && cancelled->load()) {
        report.cancelled = true;
        return report;
    }
    if (const p3tStatus removed = removeManifest(folder); !removed) {
        report.failures.push_back(removed.error());
        return report;
    }

    std::vector<p3tError> failed;
    QJsonObject stored, kept;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const exportOutcome &outcome = outcomes[i];
        if (!outcome.written) {
            failed.push_back(outcome.written.error());
            continue;
        }
        const std::string gim = gimFileName(plan[i].file);
        if (outcome.as_gim) {
            holder.at(plan[i].payload) = gim;
            kept.insert(utf8Text(gim), QString::fromLatin1(damagedGIMNote));
        }
        if (outcome.beside)
            stored.insert(utf8Text(plan[i].file),
                          QJsonObject{{"gim", utf8Text(gim)}, {"png_sha256", QString::fromStdString(*outcome.beside)}});
    }
    // Of 50,000 icons these take a few MiB each, which the manifest needs no more.
    outcomes = {};
    plan = {};
    if (!failed.empty()) {
        // What was written stays, as the window's export leaves it; without a manifest
        // the folder builds into no mix of two themes.
        for (const atomicBatch::failure &failure : batch.commit())
            failed.push_back({p3tErrorKind::unwritable, failure.target, failure.reason});
        report.failures = fileFailures(folder, std::move(failed));
        return report;
    }
    QJsonObject manifest = manifestJson(theme, holder, streams);
    holder = {};
    if (!stored.isEmpty())
        manifest.insert(storedGIMKey, std::exchange(stored, {}));
    if (!kept.isEmpty())
        manifest.insert(keptGIMKey, kept);
    // No manifest stands in the folder until the batch's renames, so the earlier export's
    // files go first.
    report.warnings = removeStaleFiles(folder, earlier, exportedFiles(manifest));
    earlier = {};

    const std::string manifest_path = joinPath(folder, manifestFileName);
    const QByteArray manifest_text = QJsonDocument(std::exchange(manifest, {})).toJson(QJsonDocument::Indented);
    if (p3tStatus written = writeFileAtomically(manifest_path, manifest_text.constData(), manifest_text.size(), &batch);
        !written) {
        report.failures.push_back(
            {written.error().kind, manifest_path, {p3tReason::cannotBeWritten, {written.error().reason}}});
        return report;
    }
    for (const atomicBatch::failure &failure : batch.commit(true))
        failed.push_back({p3tErrorKind::unwritable, failure.target, failure.reason});
    if (!failed.empty())
        report.failures = fileFailures(folder, std::move(failed));
    return report;
}
