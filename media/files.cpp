#include "media/files.h"

#include "theme/atomicFile.h"
#include "theme/plainFile.h"

#include <cerrno>

#include <sys/stat.h>

bool writeFileAtomically(const std::string &path, const char *bytes, std::int64_t count,
                         std::string *problem) {
    atomicFile file(path, atomicFile::replaceLinks);
    if (count > 0)
        file.write(bytes, std::size_t(count));
    const bool written = file.commit();
    if (!written && problem)
        *problem = file.problem();
    return written;
}

std::string makeFolder(const std::string &path) {
    struct stat status {};
    if (path.empty() || ::stat(path.c_str(), &status) == 0)
        return path.empty() || S_ISDIR(status.st_mode) ? std::string() : systemReason(ENOTDIR);
    // The folder above first; "/" and "." stand already.
    const std::size_t slash = path.find_last_of('/', path.find_last_not_of('/'));
    if (slash != std::string::npos && slash > 0)
        if (std::string above = makeFolder(path.substr(0, slash)); !above.empty())
            return above;
    if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST)
        return systemReason(errno);
    if (::stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return systemReason(ENOTDIR);
    return {};
}

std::string joinPath(const std::string &folder, const std::string &file) {
    return folder + "/" + file;
}
