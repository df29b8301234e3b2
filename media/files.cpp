#include "media/files.h"

#include "theme/atomicFile.h"

bool writeFileAtomically(const std::string &path, const char *bytes, std::int64_t count,
                         std::string *problem) {
    atomicFile file(path);
    if (file.open() && count > 0)
        file.write(bytes, std::size_t(count));
    if (file.commit())
        return true;
    if (problem)
        *problem = file.problem();
    return false;
}

std::string joinPath(const std::string &folder, const std::string &file) {
    return folder + "/" + file;
}
