// SPDX-License-Identifier: MIT
#include "media/export.h"

#include "media/exportNames.h"
#include "media/tools.h"
#include "theme/atomicFile.h"
#include "theme/files.h"
#include "theme/gim.h"
#include "theme/slots.h"
#include "theme/textFormat.h"
#include "theme/workPool.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <new>
#include <numeric>
#include <string_view>
#include <unordered_map>

p3tStatus exportVAGFile(const std::string &folder, const std::string &name, const p3tVAG &vag) {
    return writeFileAtomically(joinPath(folder, name + ".vag"), reinterpret_cast<const char *>(vag.bytes()), vag.size);
}

std::string exportFileName(const std::string &id) {
    // Every id keeps a name of its own: a byte that cannot stand in a name, or that is no
    // UTF-8, is written as %XX, and so is '%' itself, so no two ids can meet in one name.
    // "", "." and ".." are no names at all.
    if (id.empty())
        return "%";
    if (id == "." || id == "..")
        return id == "." ? "%2E" : "%2E%2E";
    std::string name;
    name.reserve(id.size());
    for (std::size_t at = 0; at < id.size();) {
        const auto byte = std::uint8_t(id[at]);
        if (byte >= 0x80) {
            if (const std::size_t length = utf8Sequence(id, at)) {
                name.append(id, at, length);
                at += length;
                continue;
            }
        } else if (byte != '/' && byte != '%' && byte != 0) {
            name += char(byte);
            ++at;
            continue;
        }
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", unsigned(byte));
        name += escaped;
        ++at;
    }
    if (name.size() <= longest_export_stem)
        return name;
    // A file name holds 255 bytes, with room left here for "_right.vag" or a spare's
    // ".2.png": a longer id keeps its start, cut between characters, and a hash of the
    // whole id so that two long ids never meet.
    const QByteArray hash =
        QCryptographicHash::hash(QByteArrayView(id.data(), qsizetype(id.size())), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    std::size_t cut = longest_export_stem - std::size_t(hash.size()) - 1;
    if (name[cut - 1] == '%')
        cut -= 1;
    else if (name[cut - 2] == '%')
        cut -= 2;
    while (cut > 0 && (std::uint8_t(name[cut]) & 0xC0) == 0x80)
        --cut;
    return name.substr(0, cut) + "~" + hash.toStdString();
}

namespace {

p3tStatus writeInto(atomicBatch &batch, const std::string &path, const char *bytes, std::size_t count) {
    return writeFileAtomically(path, bytes, std::int64_t(count), &batch);
}

p3tStatus writeInto(atomicBatch &batch, const std::string &path, const p3tBuffer &payload) {
    return writeInto(batch, path, reinterpret_cast<const char *>(payload.bytes()), payload.size);
}

// The GIM's image: its own bytes, or those inflated into `scratch` when the handle holds
// the stream it was stored as (`streams` gives its image's length); null when that stream
// does not inflate to its length.
const p3tGIM *imageOf(const p3tGIM &gim, const p3tImageLengths *streams, p3tGIM &scratch) {
    const auto found = streams ? streams->find(gim.bytes()) : p3tImageLengths::const_iterator();
    if (!streams || found == streams->end())
        return &gim;
    try {
        scratch = p3tBuffer::allocate(found->second);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
    if (!inflateGIMExactly(gim.bytes(), gim.size, scratch.data.get(), scratch.size))
        return nullptr;
    return &scratch;
}

// What tells two pictures apart without comparing them: their size and a SHA-256 of their
// stored stream, or of their bytes when they have none.
using pictureKey = std::array<char, 1 + sizeof(std::uint32_t) + 32>;

pictureKey keyOf(const p3tGIM &gim, const p3tImageLengths *streams) {
    const auto found = streams ? streams->find(gim.bytes()) : p3tImageLengths::const_iterator();
    const bool stream = streams && found != streams->end();
    const std::uint32_t length = stream ? found->second : gim.size;
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char *>(gim.bytes()), qsizetype(gim.size)), QCryptographicHash::Sha256);
    pictureKey key{};
    key[0] = stream ? 's' : 'b';
    std::memcpy(key.data() + 1, &length, sizeof length);
    std::memcpy(key.data() + 1 + sizeof length, digest.constData(), std::min<std::size_t>(32, digest.size()));
    return key;
}

struct keyHash {
    std::size_t operator()(const pictureKey &key) const {
        std::size_t hash;
        std::memcpy(&hash, key.data() + key.size() - sizeof hash, sizeof hash);
        return hash;
    }
};

// Writes the files `files` of `plan` that hold one picture, encoded once: the PNG for each,
// and what `options` asks beside it.
void writePicture(const std::string &folder, const std::vector<exportFile> &plan, const std::vector<std::size_t> &files,
                  atomicBatch &batch, const exportOptions &options, std::vector<exportOutcome> &outcomes) {
    const p3tGIM &gim = *plan[files.front()].payload;
    p3tGIM scratch;
    const p3tGIM *image = imageOf(gim, options.streams, scratch);
    const QByteArray png = image ? encodeGIMAsPNG(*image) : QByteArray();
    if (png.isEmpty()) {
        for (std::size_t i : files) {
            const std::string path = joinPath(folder, plan[i].file);
            if (!options.damaged_as_gim || !image) {
                outcomes[i].written = p3tError{p3tErrorKind::damaged, path, p3tReason::damagedGIM};
                continue;
            }
            outcomes[i].as_gim = true;
            outcomes[i].written = writeInto(batch, joinPath(folder, gimFileName(plan[i].file)), *image);
        }
        return;
    }
    const auto beside = options.beside ? options.beside(*image, png) : std::nullopt;
    scratch.release();
    // The same bytes again for every file that holds the picture: a write, not an encode,
    // each file of its own (a reflink of the first where the file system has them), so that
    // a picture edited in place under one name leaves the others as they were.
    std::string first;
    for (std::size_t i : files) {
        const std::string path = joinPath(folder, plan[i].file);
        outcomes[i].written = first.empty() ? writeInto(batch, path, png.constData(), std::size_t(png.size()))
                                            : batch.copyCommitted(first, path);
        if (outcomes[i].written && first.empty())
            first = path;
        if (!beside || !outcomes[i].written)
            continue;
        outcomes[i].written = writeInto(batch, joinPath(folder, gimFileName(plan[i].file)), beside->first.constData(),
                                        std::size_t(beside->first.size()));
        outcomes[i].beside = beside->second;
    }
}

}  // namespace

std::vector<exportFile> exportPlan(const p3tTheme &theme) {
    std::vector<exportFile> plan;
    auto addImage = [&plan](const std::string &name, const p3tGIM &gim) {
        if (!gim.empty())
            plan.push_back({name + ".png", &gim, true});
    };
    auto addRaw = [&plan](const std::string &file, const p3tBuffer &bytes) {
        if (!bytes.empty())
            plan.push_back({file, &bytes, false});
    };

    const p3tInfoElement &info = theme.infotable.info;
    for (const infoPictureSlot &slot : info_picture_table)
        addImage(std::string(slot.id), info.*slot.picture);
    for (const p3tSoundEffectElement &effect : theme.setable.sound_effects) {
        const std::string name = exportFileName(effect.id);
        addRaw(soundSideStem(name, 0) + ".vag", effect.left);
        addRaw(soundSideStem(name, 1) + ".vag", effect.right);
    }
    for (const p3tIconElement &icon : theme.icontable.icons)
        addImage(exportFileName(icon.id), icon.src);
    for (const p3tPointerElement &pointer : theme.pointertable.pointers)
        addImage(exportFileName(pointer.id), pointer.src);
    addImage(std::string(notification_stem), theme.notification);
    unsigned n = 0;
    for (const p3tBGImageElement &pair : theme.bgimagetable.bgimages) {
        ++n;
        addRaw(backgroundStem(true, n) + ".jpg", pair.hd);
        addRaw(backgroundStem(false, n) + ".jpg", pair.sd);
    }
    return plan;
}

std::vector<exportOutcome> exportFiles(const std::string &folder, const std::vector<exportFile> &plan,
                                       atomicBatch &batch, const exportOptions &options) {
    std::vector<exportOutcome> outcomes(plan.size());
    // Files of different names do not touch each other, so they are encoded and written
    // side by side; the files of one name stay together in plan order, one task.
    std::vector<std::size_t> by_name(plan.size());
    std::iota(by_name.begin(), by_name.end(), std::size_t(0));
    std::stable_sort(by_name.begin(), by_name.end(),
                     [&](std::size_t a, std::size_t b) { return plan[a].file < plan[b].file; });
    std::vector<std::size_t> alone;
    std::vector<std::vector<std::size_t>> named;
    for (std::size_t from = 0, to; from < by_name.size(); from = to) {
        for (to = from + 1; to < by_name.size() && plan[by_name[to]].file == plan[by_name[from]].file;)
            ++to;
        if (to - from == 1 && plan[by_name[from]].image)
            alone.push_back(by_name[from]);
        else
            named.emplace_back(by_name.begin() + std::ptrdiff_t(from), by_name.begin() + std::ptrdiff_t(to));
    }
    by_name = {};
    // The pictures of names of their own are told apart by a hash, made on every core; each
    // distinct one is one task for all the files that hold it, a run of `alone` once sorted
    // by its first file.
    std::sort(alone.begin(), alone.end());
    std::vector<pictureKey> keys(alone.size());
    p3tParallelFor(alone.size(), [&](std::size_t k) { keys[k] = keyOf(*plan[alone[k]].payload, options.streams); });
    std::vector<std::size_t> first(alone.size());
    {
        std::unordered_map<pictureKey, std::size_t, keyHash> first_of;
        for (std::size_t k = 0; k < alone.size(); ++k)
            first[k] = first_of.try_emplace(keys[k], alone[k]).first->second;
    }
    keys = {};
    std::vector<std::size_t> sorted(alone.size());
    std::iota(sorted.begin(), sorted.end(), std::size_t(0));
    std::stable_sort(sorted.begin(), sorted.end(), [&](std::size_t a, std::size_t b) { return first[a] < first[b]; });
    std::vector<std::size_t> runs;  // where each distinct picture's files start in `sorted`
    for (std::size_t k = 0; k < sorted.size(); ++k)
        if (k == 0 || first[sorted[k]] != first[sorted[k - 1]])
            runs.push_back(k);
    runs.push_back(sorted.size());
    for (std::size_t &k : sorted)
        k = alone[k];
    p3tParallelFor(named.size() + runs.size() - 1, [&](std::size_t t) {
        if (options.cancelled && options.cancelled->load())
            return;
        if (t >= named.size()) {
            const std::size_t run = t - named.size();
            const std::vector<std::size_t> files(sorted.begin() + std::ptrdiff_t(runs[run]),
                                                 sorted.begin() + std::ptrdiff_t(runs[run + 1]));
            return writePicture(folder, plan, files, batch, options, outcomes);
        }
        for (std::size_t i : named[t]) {
            if (plan[i].image)
                writePicture(folder, plan, {i}, batch, options, outcomes);
            else
                outcomes[i].written = writeInto(batch, joinPath(folder, plan[i].file), *plan[i].payload);
        }
    });
    return outcomes;
}

std::vector<p3tError> exportTheme(const std::string &folder, const p3tTheme &theme) {
    const std::vector<exportFile> plan = exportPlan(theme);
    // The files are made lasting together once all are written, and only then renamed.
    atomicBatch batch(folder);
    std::vector<exportOutcome> outcomes = exportFiles(folder, plan, batch);
    std::map<std::string, p3tMessage> not_renamed;
    for (const atomicBatch::failure &failure : batch.commit())
        not_renamed.try_emplace(failure.target, failure.reason);
    std::vector<p3tError> failed;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const std::string path = joinPath(folder, plan[i].file);
        if (const auto found = not_renamed.find(path); outcomes[i].written && found != not_renamed.end())
            outcomes[i].written = p3tError{p3tErrorKind::unwritable, path, found->second};
        if (!outcomes[i].written) {
            failed.push_back(outcomes[i].written.error());
            failed.back().file = plan[i].file;
        }
    }
    return failed;
}
