#include "media/files.h"

#include "theme/atomicFile.h"

bool writeFileAtomically(const std::string &path, const char *bytes, std::int64_t count,
                         std::string *error) {
    atomicFile file(path, atomicFile::replaceLinks);
    if (count > 0)
        file.write(bytes, std::size_t(count));
    const bool written = file.commit();
    if (!written && error)
        *error = file.error();
    return written;
}

std::string joinPath(const std::string &folder, const std::string &file) {
    return folder + "/" + file;
}
