// SPDX-License-Identifier: MIT
#include "folder/exportFolder.h"

#include "folder/themeFields.h"
#include "media/export.h"
#include "media/tools.h"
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

#include <sys/stat.h>
#include <unistd.h>

QString pictureHash(const std::vector<std::uint8_t> &png) {
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArrayView(png.data(), qsizetype(png.size())),
                                 QCryptographicHash::Sha256)
            .toHex());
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

p3tStatus writeWhole(const std::string &path, const QByteArray &bytes) {
    return writeFileAtomically(path, bytes.constData(), bytes.size());
}

QByteArray payloadBytes(const p3tBuffer &payload) {
    return QByteArray(reinterpret_cast<const char *>(payload.bytes()), qsizetype(payload.size));
}

// The GIM that building makes from PNG data, compared with `gim`.
bool buildsBack(const std::vector<std::uint8_t> &png, const p3tGIM &gim) {
    const QImage picture = QImage::fromData(QByteArrayView(png.data(), qsizetype(png.size())), "PNG");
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

// The GIMs that cannot become a picture (cut short, 0x0, a header alone): each is written
// as its own bytes, "NAME.gim", which build takes back as they are.
std::set<const p3tBuffer *> damagedPictures(const std::vector<exportFile> &plan) {
    std::set<const p3tBuffer *> damaged;
    for (const exportFile &file : plan)
        if (file.image && wrapGIMPixels(*file.payload).isNull())
            damaged.insert(file.payload);
    return damaged;
}

// "icon_user.png" as the name of its GIM, "icon_user.gim".
std::string gimName(const std::string &picture) { return picture.substr(0, picture.rfind('.')) + ".gim"; }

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
    const QJsonDocument manifest =
        QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())));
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

// Creates the folder and removes its manifest: the manifest goes first and comes back
// last, so a folder whose export failed half way holds none and cannot be built into a
// mix of the old theme and the new.
p3tStatus prepareFolder(const std::string &folder) {
    if (const p3tStatus made = makeFolder(folder); !made)
        return p3tError{p3tErrorKind::unwritable, folder, {p3tReason::cannotCreateFolder, {made.error().reason}}};
    const std::string manifest_path = joinPath(folder, manifestFileName);
    if (unlink(manifest_path.c_str()) != 0 && errno != ENOENT)
        return p3tError{p3tErrorKind::unwritable, manifest_path, {p3tReason::cannotBeRemoved, {systemMessage(errno)}}};
    return {};
}

// The file that holds each payload, and the payloads that go to spare names.
struct folderNames {
    std::map<const p3tBuffer *, std::string> holder;
    std::vector<exportFile> spares;
};

// Where two payloads share a name (two icons with one id, say), the window's export keeps
// the later one; the earlier one goes to a spare name so that nothing is lost.
folderNames nameFiles(const std::vector<exportFile> &plan) {
    std::map<std::string, std::size_t> last;
    std::set<std::string> taken;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        last[plan[i].file] = i;
        taken.insert(plan[i].file);
    }
    taken.insert(manifestFileName);
    folderNames names;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (last[plan[i].file] == i) {
            names.holder[plan[i].payload] = plan[i].file;
        } else {
            exportFile spare = plan[i];
            spare.file = spareName(plan[i].file, taken);
            names.holder[spare.payload] = spare.file;
            names.spares.push_back(spare);
        }
    }
    return names;
}

// Writes the window's export and the spares; returns the files that failed, each with
// its path and reason.
std::vector<p3tError> writeMedia(const std::string &folder, const p3tTheme &theme,
                                 const std::vector<exportFile> &spares, const std::set<const p3tBuffer *> &damaged,
                                 const std::map<const p3tBuffer *, std::string> &holder) {
    std::vector<p3tError> failed = exportTheme(folder, theme);
    // A damaged GIM has no PNG; it is written as a GIM below.
    failed.erase(std::remove_if(failed.begin(), failed.end(),
                                [](const p3tError &error) { return error.kind == p3tErrorKind::damaged; }),
                 failed.end());
    for (p3tError &error : failed)
        error.file = joinPath(folder, error.file);
    for (const exportFile &spare : spares) {
        if (damaged.count(spare.payload))
            continue;
        const QByteArray bytes = spare.image ? encodeGIMAsPNG(*spare.payload) : payloadBytes(*spare.payload);
        if (p3tStatus written = writeWhole(joinPath(folder, spare.file), bytes); !written)
            failed.push_back(written.error());
    }
    for (const p3tBuffer *payload : damaged)
        if (p3tStatus written = writeWhole(joinPath(folder, holder.at(payload)), payloadBytes(*payload)); !written)
            failed.push_back(written.error());
    return failed;
}

// A GIM whose PNG does not build back into its very bytes (a header of another writer,
// row padding that is not zero, a size without template) is kept beside the picture;
// building takes it for as long as the picture is unchanged. Returns the manifest's list
// of them; a file that fails joins `failed`, and once one has failed nothing more is kept.
QJsonObject keepStoredGIMs(const std::string &folder, const std::vector<exportFile> &plan,
                           const std::map<const p3tBuffer *, std::string> &holder,
                           std::vector<p3tError> &failed) {
    QJsonObject stored;
    for (const auto &[payload, name] : holder) {
        const bool image = std::any_of(plan.begin(), plan.end(), [payload = payload](const exportFile &f) {
            return f.payload == payload && f.image;
        });
        // The pixels survive PNG unchanged, so the GIM's own header and padding tell whether
        // it builds back; only one that does not is read back for its picture's hash.
        if (!image || !failed.empty() || gimRoundTripsAsPicture(*payload) || wrapGIMPixels(*payload).isNull())
            continue;
        std::vector<std::uint8_t> png;
        if (const p3tStatus read = readPlainFile(joinPath(folder, name), UINT32_MAX, false, png); !read) {
            failed.push_back(
                {read.error().kind, joinPath(folder, name), {p3tReason::cannotBeReadBack, {read.error().reason}}});
            continue;
        }
        if (buildsBack(png, *payload))
            continue;
        const std::string kept = name.substr(0, name.size() - 4) + ".gim";
        if (p3tStatus written = writeWhole(joinPath(folder, kept), payloadBytes(*payload)); !written) {
            failed.push_back(written.error());
            continue;
        }
        stored.insert(utf8Text(name), QJsonObject{{"gim", utf8Text(kept)}, {"png_sha256", pictureHash(png)}});
    }
    return stored;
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

// The manifest of `theme`, whose payloads are in the files that `holder` names.
QJsonObject manifestJson(const p3tTheme &theme, const std::map<const p3tBuffer *, std::string> &holder) {
    auto file = [&holder](const p3tBuffer &payload) -> QJsonValue {
        if (payload.empty())
            return QJsonValue::Undefined;
        return utf8Text(holder.at(&payload));
    };
    // The editor sets a size attribute to its image's byte count, and building does the
    // same for a size left out: only a size that says otherwise is kept, so that a
    // picture replaced in the folder brings its own size along.
    auto size = [](std::uint32_t value, const p3tGIM &image) -> QJsonValue {
        if (image.empty() || value == image.size)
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
        QJsonObject object{{"id", textJson(pointer.id)},
                           {"base_x", qint64(pointer.base_x)},
                           {"base_y", qint64(pointer.base_y)}};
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

}  // namespace

folderReport exportThemeFolder(const std::string &folder, const p3tTheme &theme) {
    folderReport report;
    const std::vector<exportFile> plan = exportPlan(theme);
    const std::set<std::string> earlier = earlierExport(folder);

    if (const p3tStatus prepared = prepareFolder(folder); !prepared) {
        report.failures.push_back(prepared.error());
        return report;
    }

    folderNames names = nameFiles(plan);
    const std::set<const p3tBuffer *> damaged = damagedPictures(plan);
    QJsonObject kept;
    for (const p3tBuffer *payload : damaged) {
        std::string &name = names.holder.at(payload);
        name = gimName(name);
        kept.insert(utf8Text(name), QString::fromLatin1(damagedGIMNote));
    }
    std::vector<p3tError> failed = writeMedia(folder, theme, names.spares, damaged, names.holder);
    const QJsonObject stored = keepStoredGIMs(folder, plan, names.holder, failed);
    if (!failed.empty()) {
        report.failures = fileFailures(folder, std::move(failed));
        return report;
    }
    // Written before the new manifest, which is what makes the folder whole again.
    QJsonObject manifest = manifestJson(theme, names.holder);
    if (!stored.isEmpty())
        manifest.insert(storedGIMKey, stored);
    if (!kept.isEmpty())
        manifest.insert(keptGIMKey, kept);
    report.warnings = removeStaleFiles(folder, earlier, exportedFiles(manifest));

    const std::string manifest_path = joinPath(folder, manifestFileName);
    if (p3tStatus written = writeWhole(manifest_path, QJsonDocument(manifest).toJson(QJsonDocument::Indented));
        !written)
        report.failures.push_back(
            {written.error().kind, manifest_path, {p3tReason::cannotBeWritten, {written.error().reason}}});
    return report;
}
