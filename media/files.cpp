#include "media/files.h"

#include "theme/atomicFile.h"

bool writeFileAtomically(const std::string &path, const char *bytes, std::int64_t count,
                         std::string *problem, atomicBatch *batch) {
    atomicFile file = batch ? atomicFile(path, *batch) : atomicFile(path, atomicFile::replaceLinks);
    if (count > 0)
        file.write(bytes, std::size_t(count));
    const bool written = file.commit();
    if (!written && problem)
        *problem = file.problem();
    return written;
}

std::string joinPath(const std::string &folder, const std::string &file) {
    return folder + "/" + file;
}
