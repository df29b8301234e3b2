// SPDX-License-Identifier: MIT
#include "media/export.h"

#include "media/exportNames.h"
#include "media/tools.h"
#include "theme/atomicFile.h"
#include "theme/files.h"
#include "theme/slots.h"
#include "theme/textFormat.h"
#include "theme/workPool.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string_view>
#include <tuple>

p3tStatus exportVAGFile(const std::string &folder, const std::string &name, const p3tVAG &vag) {
    return writeFileAtomically(joinPath(folder, name + ".vag"),
                               reinterpret_cast<const char *>(vag.bytes()), vag.size);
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
    const QByteArray hash = QCryptographicHash::hash(QByteArrayView(id.data(), qsizetype(id.size())),
                                                     QCryptographicHash::Sha256)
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

// One file of an export: a GIM to encode as PNG, or bytes written as they are.
struct exportJob {
    std::string file;
    const p3tBuffer *payload = nullptr;
    bool image = false;
    p3tStatus written;
};

p3tStatus runExportJob(const std::string &folder, const exportJob &job, atomicBatch &batch) {
    const std::string path = joinPath(folder, job.file);
    if (!job.image)
        return writeFileAtomically(path, reinterpret_cast<const char *>(job.payload->bytes()), job.payload->size,
                                   &batch);
    const QByteArray png = encodeGIMAsPNG(*job.payload);
    if (png.isEmpty())
        return p3tError{p3tErrorKind::damaged, path, p3tReason::damagedGIM};
    return writeFileAtomically(path, png.constData(), png.size(), &batch);
}

// For each job, the first job of the same kind and the same bytes (itself when there is
// none), among the jobs that alone make their file. Payloads are told apart by a hash of
// their bytes, made on every core, and only those of equal hashes are compared whole.
std::vector<std::size_t> sameBytesAs(const std::vector<exportJob> &jobs,
                                     const std::vector<std::vector<std::size_t>> &groups) {
    std::vector<std::size_t> source(jobs.size());
    for (std::size_t i = 0; i < jobs.size(); ++i)
        source[i] = i;
    std::map<std::pair<bool, std::uint32_t>, std::vector<std::size_t>> by_size;
    for (const std::vector<std::size_t> &group : groups)
        if (group.size() == 1 && jobs[group[0]].payload->bytes())
            by_size[{jobs[group[0]].image, jobs[group[0]].payload->size}].push_back(group[0]);
    std::vector<std::size_t> candidates;
    for (const auto &[key, members] : by_size)
        if (members.size() > 1)
            candidates.insert(candidates.end(), members.begin(), members.end());
    if (candidates.empty())
        return source;
    std::sort(candidates.begin(), candidates.end());
    std::vector<std::size_t> hashes(candidates.size());
    p3tParallelFor(candidates.size(), [&](std::size_t k) {
        const p3tBuffer &payload = *jobs[candidates[k]].payload;
        hashes[k] = std::hash<std::string_view>()(
            std::string_view(reinterpret_cast<const char *>(payload.bytes()), payload.size));
    });
    std::map<std::tuple<bool, std::uint32_t, std::size_t>, std::vector<std::size_t>> firsts;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        const exportJob &job = jobs[candidates[k]];
        std::vector<std::size_t> &alike = firsts[{job.image, job.payload->size, hashes[k]}];
        const auto same = std::find_if(alike.begin(), alike.end(), [&](std::size_t first) {
            return std::memcmp(jobs[first].payload->bytes(), job.payload->bytes(), job.payload->size) == 0;
        });
        if (same == alike.end())
            alike.push_back(candidates[k]);
        else
            source[candidates[k]] = *same;
    }
    return source;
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

std::vector<p3tError> exportTheme(const std::string &folder, const p3tTheme &theme) {
    std::vector<exportJob> jobs;
    for (const exportFile &file : exportPlan(theme))
        jobs.push_back({file.file, file.payload, file.image, {}});

    // Files of different names do not touch each other, so they are encoded and written
    // side by side; the jobs of one name stay together in export order, so of two
    // elements with one id the later one is what the folder keeps.
    std::vector<std::vector<std::size_t>> groups;
    std::map<std::string, std::size_t> group_of;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const auto [at, added] = group_of.try_emplace(jobs[i].file, groups.size());
        if (added)
            groups.emplace_back();
        groups[at->second].push_back(i);
    }

    // Many elements may name one payload slot of the file: each holds the same bytes, which
    // are encoded once, and the other names get copies of that file. Only names
    // of one job take part, so that the later of two elements with one id still wins.
    const std::vector<std::size_t> source = sameBytesAs(jobs, groups);

    // The files are made lasting together once all are written, and only then renamed.
    atomicBatch batch(folder);
    p3tParallelFor(groups.size(), [&](std::size_t g) {
        for (std::size_t i : groups[g])
            if (source[i] == i)
                jobs[i].written = runExportJob(folder, jobs[i], batch);
    });
    // A name whose own file could not be written leaves its bytes to the next name that can
    // take them; a picture that cannot be encoded fails alike for every name.
    std::map<std::size_t, std::size_t> written_as;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (source[i] == i)
            continue;
        const auto [at, added] = written_as.try_emplace(source[i], source[i]);
        const exportJob &first = jobs[at->second];
        const std::string path = joinPath(folder, jobs[i].file);
        if (!first.written && first.written.error().kind == p3tErrorKind::damaged) {
            jobs[i].written = p3tError{p3tErrorKind::damaged, path, first.written.error().reason};
        } else if (!first.written) {
            jobs[i].written = runExportJob(folder, jobs[i], batch);
            if (jobs[i].written)
                at->second = i;
        } else if (p3tStatus copied = batch.copyCommitted(joinPath(folder, first.file), path); !copied) {
            jobs[i].written = copied.error();
        }
    }
    std::map<std::string, p3tMessage> not_renamed;
    for (const atomicBatch::failure &failure : batch.commit())
        not_renamed.try_emplace(failure.target, failure.reason);
    for (exportJob &job : jobs) {
        const std::string path = joinPath(folder, job.file);
        if (const auto found = not_renamed.find(path); job.written && found != not_renamed.end())
            job.written = p3tError{p3tErrorKind::unwritable, path, found->second};
    }

    std::vector<p3tError> failed;
    for (const exportJob &job : jobs)
        if (!job.written) {
            failed.push_back(job.written.error());
            failed.back().file = job.file;
        }
    return failed;
}
