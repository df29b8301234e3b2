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
#include <functional>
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

exportedNames::exportedNames(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::size_t length = 0;
    for (const std::string &name : names)
        length += name.size();
    text_.reserve(length);
    starts_.reserve(names.size());
    for (std::string &name : names) {
        starts_.push_back(text_.size());
        text_ += name;
        std::string().swap(name);
    }
}

bool exportedNames::contains(std::string_view name) const {
    std::size_t low = 0, high = starts_.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const int order = (*this)[middle].compare(name);
        if (order == 0)
            return true;
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return false;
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
exportedNames exportedFiles(const QJsonObject &manifest) {
    std::vector<std::string> files;
    const auto add = [&files](const QJsonValue &value) {
        if (!value.isString())
            return;
        const QByteArray name = value.toString().toUtf8();
        if (!name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\0') &&
            name != manifestFileName)
            files.push_back(name.toStdString());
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
    return exportedNames(std::move(files));
}

// Removes the plain files of the earlier export that the new one does not write, and
// nothing else; one that stays is a warning, for the new export is whole without it.
std::vector<folderProblem> removeStaleFiles(const std::string &folder, const exportedNames &earlier,
                                            const exportedNames &written) {
    std::vector<folderProblem> kept;
    for (std::size_t i = 0; i < earlier.size(); ++i) {
        const std::string_view name = earlier[i];
        if (written.contains(name))
            continue;
        const std::string path = joinPath(folder, std::string(name));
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

// Names the file that holds each payload of `plan`. Where two payloads share a name (two
// icons with one id, say), the window's export keeps the later one; the earlier one goes to
// a spare name so that nothing is lost.
void nameFiles(std::vector<exportFile> &plan) {
    std::map<std::string, std::size_t> last;
    std::set<std::string> taken;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        last[plan[i].file] = i;
        taken.insert(plan[i].file);
    }
    taken.insert(manifestFileName);
    for (std::size_t i = 0; i < plan.size(); ++i)
        if (last[plan[i].file] != i)
            plan[i].file = spareName(plan[i].file, taken);
}

// The file that holds each payload, by the payload's address.
using payloadFiles = std::vector<std::pair<const p3tBuffer *, std::string>>;

// The files of `plan`, whose names move out of it.
payloadFiles filesOf(std::vector<exportFile> &plan) {
    payloadFiles files;
    files.reserve(plan.size());
    for (exportFile &file : plan)
        files.emplace_back(file.payload, std::move(file.file));
    std::sort(files.begin(), files.end(),
              [](const auto &a, const auto &b) { return std::less<const p3tBuffer *>()(a.first, b.first); });
    return files;
}

const std::string &fileOf(const payloadFiles &files, const p3tBuffer *payload) {
    return std::lower_bound(files.begin(), files.end(), payload,
                            [](const auto &file, const p3tBuffer *wanted) {
                                return std::less<const p3tBuffer *>()(file.first, wanted);
                            })
        ->second;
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

// The manifest's text, written into its file a part at a time rather than built whole: it
// is byte for byte what QJsonDocument's indented form gives of the whole object, each value
// laid out by Qt itself and set in at its depth.
class manifestStream {
public:
    explicit manifestStream(atomicFile &file) : file_(file) { text_ = "{\n"; }

    // A member of the top object, its value whole. The members must come in the order of
    // their keys, as the whole object holds them.
    void member(const char *key, const QJsonValue &value) {
        open(key);
        put(value, 1);
    }
    // A member whose array comes an element at a time.
    void beginArray(const char *key) {
        open(key);
        text_ += "[\n";
        elements_ = 0;
    }
    void element(const QJsonValue &value) {
        if (elements_++ > 0)
            text_ += ",\n";
        text_ += "        ";
        put(value, 2);
        drainWhenFull();
    }
    void endArray() { text_ += elements_ > 0 ? "\n    ]" : "    ]"; }
    // The end of the text, into the file; true when every byte of it is written so far.
    void finish() {
        text_ += "\n}\n";
        drain();
    }

private:
    void open(const char *key) {
        if (members_++ > 0)
            text_ += ",\n";
        text_ += "    \"";
        text_ += key;
        text_ += "\": ";
        drainWhenFull();
    }
    void drainWhenFull() {
        if (text_.size() >= 64u << 10)
            drain();
    }
    // `value` as Qt lays it out at `depth`: an object or array on lines of its own, indented
    // four spaces more than its depth, a plain value as an array's element shows it.
    void put(const QJsonValue &value, int depth) {
        if (value.isObject() || value.isArray()) {
            const QByteArray whole = value.isObject() ? QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented)
                                                      : QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented);
            const std::string indent(std::size_t(4 * depth), ' ');
            for (qsizetype from = 0, end = whole.size() - 1; from < end;) {
                const qsizetype line = whole.indexOf('\n', from);
                const qsizetype stop = line < 0 || line > end ? end : line;
                if (from > 0) {
                    text_ += '\n';
                    text_ += indent;
                }
                text_.append(whole.constData() + from, std::size_t(stop - from));
                from = stop + 1;
            }
            return;
        }
        const QByteArray alone = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Indented);
        // "[\n    VALUE\n]\n"
        text_.append(alone.constData() + 6, std::size_t(alone.size() - 9));
    }
    void drain() {
        file_.write(text_.data(), text_.size());
        text_.clear();
    }

    atomicFile &file_;
    std::string text_;
    int members_ = 0;
    std::size_t elements_ = 0;
};

// Writes the manifest of `theme`, whose payloads are in the files that `holder` names (the
// GIMs that `streams` names hold their streams), with the kept GIMs, an element at a time.
void writeManifest(manifestStream &out, const p3tTheme &theme, const payloadFiles &holder,
                   const p3tImageLengths *streams, const QJsonObject &stored, const QJsonObject &kept) {
    auto file = [&holder](const p3tBuffer &payload) -> QJsonValue {
        if (payload.empty())
            return QJsonValue::Undefined;
        return utf8Text(fileOf(holder, &payload));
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

    // The top object's members in the order of their keys.
    std::vector<std::pair<QString, std::function<void()>>> members;
    members.emplace_back("manifest", [&] { out.member("manifest", 1); });
    members.emplace_back("info", [&] {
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
        out.member("info", info_json);
    });
    // A member whose array holds an object for each element of `list`, as `make` gives it.
    auto array = [&](const char *key, const auto &list, auto make) {
        members.emplace_back(key, [&out, key, &list, make] {
            out.beginArray(key);
            for (const auto &element : list)
                out.element(make(element));
            out.endArray();
        });
    };
    array("localizedinfo", theme.infotable.localized_infos, [](const p3tLocalizedInfoElement &record) {
        QJsonObject object{{"locale", textJson(record.locale)}};
        for (const auto &[name, field] : localizedTexts)
            object.insert(name, textJson(record.*field));
        return object;
    });
    array("se", theme.setable.sound_effects, [&](const p3tSoundEffectElement &effect) {
        QJsonObject sound{{"id", textJson(effect.id)}};
        put(sound, "left", file(effect.left));
        put(sound, "right", file(effect.right));
        return sound;
    });
    array("icon", theme.icontable.icons, [&](const p3tIconElement &icon) {
        QJsonObject object{{"id", textJson(icon.id)}};
        put(object, "src", file(icon.src));
        put(object, "size", size(icon.size, icon.src));
        return object;
    });
    array("pointer", theme.pointertable.pointers, [&](const p3tPointerElement &pointer) {
        QJsonObject object{
            {"id", textJson(pointer.id)}, {"base_x", qint64(pointer.base_x)}, {"base_y", qint64(pointer.base_y)}};
        put(object, "src", file(pointer.src));
        put(object, "size", size(pointer.size, pointer.src));
        return object;
    });
    members.emplace_back("notification", [&] {
        QJsonObject notification;
        put(notification, "src", file(theme.notification));
        put(notification, "size", size(theme.notification_size, theme.notification));
        out.member("notification", notification);
    });
    array("bgimage", theme.bgimagetable.bgimages, [&](const p3tBGImageElement &pair) {
        QJsonObject object;
        put(object, "hd", file(pair.hd));
        put(object, "sd", file(pair.sd));
        return object;
    });
    members.emplace_back("font", [&] { out.member("font", QJsonObject{{"selection", qint64(theme.font_selection)}}); });
    members.emplace_back("color", [&] {
        out.member("color", QJsonObject{{"selection", qint64(theme.color_selection)}});
    });
    if (!stored.isEmpty())
        members.emplace_back(storedGIMKey, [&] { out.member(storedGIMKey, stored); });
    if (!kept.isEmpty())
        members.emplace_back(keptGIMKey, [&] { out.member(keptGIMKey, kept); });
    std::sort(members.begin(), members.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[key, write] : members)
        write();
    out.finish();
}

// The files that the manifest of an export names as its own, as exportedFiles reads them
// from it: the file of every payload (the names that `holder` gives) and every kept GIM.
exportedNames namedFiles(const payloadFiles &holder, const QJsonObject &stored) {
    std::vector<std::string> files;
    files.reserve(holder.size());
    for (const auto &[payload, name] : holder)
        files.push_back(utf8Text(name).toStdString());
    for (const QJsonValue &kept : stored)
        files.push_back(kept.toObject().value("gim").toString().toStdString());
    std::erase(files, std::string(manifestFileName));
    return exportedNames(std::move(files));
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

exportedNames earlierExport(const std::string &folder) {
    QJsonDocument manifest;
    {
        std::vector<std::uint8_t> bytes;
        if (!readPlainFile(joinPath(folder, manifestFileName), largestManifest, false, bytes))
            return {};
        manifest = QJsonDocument::fromJson(
            QByteArray::fromRawData(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())));
    }
    return manifest.isObject() ? exportedFiles(manifest.object()) : exportedNames();
}

folderReport exportThemeFolder(const std::string &folder, const p3tTheme &theme, const p3tImageLengths *streams,
                               const std::atomic<bool> *cancelled, const exportedNames *earlier_read) {
    folderReport report;
    exportedNames earlier = earlier_read ? exportedNames() : earlierExport(folder);
    std::vector<exportFile> plan = exportPlan(theme);

    if (const p3tStatus prepared = prepareFolder(folder); !prepared) {
        report.failures.push_back(prepared.error());
        return report;
    }

    // Every file of the export, the manifest last, goes into one batch: made lasting
    // together and renamed together, at two flushes however many files there are.
    nameFiles(plan);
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
        std::string gim = gimFileName(plan[i].file);
        if (outcome.beside)
            stored.insert(utf8Text(plan[i].file),
                          QJsonObject{{"gim", utf8Text(gim)}, {"png_sha256", QString::fromStdString(*outcome.beside)}});
        if (outcome.as_gim) {
            kept.insert(utf8Text(gim), QString::fromLatin1(damagedGIMNote));
            plan[i].file = std::move(gim);
        }
    }
    // Of 50,000 icons the plan and the outcomes take a few MiB each, which the manifest needs
    // no more than its files' names (an assignment of {} would keep their room).
    std::vector<exportOutcome>().swap(outcomes);
    const payloadFiles holder = filesOf(plan);
    std::vector<exportFile>().swap(plan);
    if (!failed.empty()) {
        // What was written stays, as the window's export leaves it; without a manifest
        // the folder builds into no mix of two themes.
        for (const atomicBatch::failure &failure : batch.commit())
            failed.push_back({p3tErrorKind::unwritable, failure.target, failure.reason});
        report.failures = fileFailures(folder, std::move(failed));
        return report;
    }
    // No manifest stands in the folder until the batch's renames, so the earlier export's
    // files go first.
    report.warnings = removeStaleFiles(folder, earlier_read ? *earlier_read : earlier, namedFiles(holder, stored));
    earlier = {};

    const std::string manifest_path = joinPath(folder, manifestFileName);
    atomicFile manifest_file(manifest_path, batch);
    if (manifest_file.open()) {
        manifestStream out(manifest_file);
        writeManifest(out, theme, holder, streams, stored, kept);
    }
    if (!manifest_file.commit()) {
        report.failures.push_back(
            {p3tErrorKind::unwritable, manifest_path, {p3tReason::cannotBeWritten, {manifest_file.problem()}}});
        return report;
    }
    for (const atomicBatch::failure &failure : batch.commit(true))
        failed.push_back({p3tErrorKind::unwritable, failure.target, failure.reason});
    if (!failed.empty())
        report.failures = fileFailures(folder, std::move(failed));
    return report;
}
