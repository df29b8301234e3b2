#include "media/export.h"

#include "media/files.h"
#include "media/tools.h"
#include "theme/cores.h"

#include <QByteArray>

#include <algorithm>
#include <cstdio>
#include <map>

p3tStatus exportVAGFile(const std::string &folder, const std::string &name, const p3tVAG &vag) {
    return writeFileAtomically(joinPath(folder, name + ".vag"),
                               reinterpret_cast<const char *>(vag.bytes()), vag.size);
}

namespace {

// The length of the well-formed UTF-8 sequence at `at`, or 0 when the byte there starts none.
std::size_t utf8SequenceAt(const std::string &text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return std::uint8_t(text[i]); };
    const std::uint8_t lead = byte(at);
    std::size_t length;
    std::uint8_t low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    else
        return 0;
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

}  // namespace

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
            if (const std::size_t length = utf8SequenceAt(id, at)) {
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
    return name;
}

namespace {

// One file of an export: a GIM to encode as PNG, or bytes written as they are.
struct exportJob {
    std::string file;
    const p3tBuffer *payload = nullptr;
    bool image = false;
    p3tStatus written;
};

p3tStatus runExportJob(const std::string &folder, const exportJob &job) {
    const std::string path = joinPath(folder, job.file);
    if (!job.image)
        return writeFileAtomically(path, reinterpret_cast<const char *>(job.payload->bytes()), job.payload->size);
    const QByteArray png = encodeGIMAsPNG(*job.payload);
    if (png.isEmpty())
        return p3tError{p3tErrorKind::damaged, path, damagedGIMReason};
    return writeFileAtomically(path, png.constData(), png.size());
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
    addImage("authoricon", info.authoricon);
    addImage("icon", info.icon);
    addImage("preview", info.preview);
    for (const p3tSoundEffectElement &effect : theme.setable.sound_effects) {
        const std::string name = exportFileName(effect.id);
        addRaw(name + "_left.vag", effect.left);
        addRaw(name + "_right.vag", effect.right);
    }
    for (const p3tIconElement &icon : theme.icontable.icons)
        addImage(exportFileName(icon.id), icon.src);
    for (const p3tPointerElement &pointer : theme.pointertable.pointers)
        addImage(exportFileName(pointer.id), pointer.src);
    addImage("notification", theme.notification);
    unsigned n = 0;
    for (const p3tBGImageElement &pair : theme.bgimagetable.bgimages) {
        ++n;
        char hd[32];
        char sd[32];
        std::snprintf(hd, sizeof hd, "bg_hd%02u.jpg", n);
        std::snprintf(sd, sizeof sd, "bg_sd%02u.jpg", n);
        addRaw(hd, pair.hd);
        addRaw(sd, pair.sd);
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

    p3tParallelFor(groups.size(), [&](std::size_t g) {
        for (std::size_t i : groups[g])
            jobs[i].written = runExportJob(folder, jobs[i]);
    });

    std::vector<p3tError> failed;
    for (const exportJob &job : jobs)
        if (!job.written) {
            failed.push_back(job.written.error());
            failed.back().file = job.file;
        }
    return failed;
}
