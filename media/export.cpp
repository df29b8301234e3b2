#include "media/export.h"

#include "media/files.h"
#include "media/tools.h"
#include "theme/cores.h"

#include <QByteArray>

#include <algorithm>
#include <cstdio>
#include <map>

bool exportVAGFile(const std::string &folder, const std::string &name, const p3tVAG &vag) {
    return writeFileAtomically(joinPath(folder, name + ".vag"),
                               reinterpret_cast<const char *>(vag.bytes()), vag.size);
}

std::string exportFileName(const std::string &id) {
    if (id.empty())
        return "_";
    if (id == "." || id == "..")
        return std::string(id.size(), '_');
    std::string name = id;
    for (char &c : name)
        if (c == '/' || c == '\0')
            c = '_';
    return name;
}

namespace {

// One file of an export: a GIM to encode as PNG, or bytes written as they are.
struct exportJob {
    std::string file;
    const p3tBuffer *payload = nullptr;
    bool image = false;
    bool written = false;
};

bool runExportJob(const std::string &folder, exportJob &job) {
    const std::string path = joinPath(folder, job.file);
    if (!job.image)
        return writeFileAtomically(path, reinterpret_cast<const char *>(job.payload->bytes()),
                                   job.payload->size);
    const QByteArray png = encodeGIMAsPNG(*job.payload);
    return !png.isEmpty() && writeFileAtomically(path, png.constData(), png.size());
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

std::vector<std::string> exportTheme(const std::string &folder, const p3tTheme &theme) {
    std::vector<exportJob> jobs;
    for (const exportFile &file : exportPlan(theme))
        jobs.push_back({file.file, file.payload, file.image});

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

    std::vector<std::string> failed;
    for (const exportJob &job : jobs)
        if (!job.written)
            failed.push_back(job.file);
    return failed;
}
