// SPDX-License-Identifier: MIT
#include "theme/files.h"

#include "theme/atomicFile.h"
#include "theme/plainFile.h"

#include <cerrno>

#include <sys/stat.h>

// Writes whole files and makes folders, giving every failure as an unwritable error with the path
// and a reason. The bytes go to an atomicFile, and its commit() alone decides success here. A
// count of zero or less writes nothing but still commits.
p3tStatus writeFileAtomically(const std::string &path, const char *bytes, std::int64_t count, atomicBatch *batch) {
    atomicFile file = batch ? atomicFile(path, *batch) : atomicFile(path, atomicFile::replaceLinks);
    if (count > 0)
        file.write(bytes, std::size_t(count));
    if (file.commit())
        return {};
    return p3tError{p3tErrorKind::unwritable, path, file.problem()};
}

p3tStatus makeFolder(const std::string &path) {
    const auto failed = [&path](int code) { return p3tError{p3tErrorKind::unwritable, path, systemMessage(code)}; };
    struct stat status {};
    if (path.empty())
        return {};
    if (::stat(path.c_str(), &status) == 0)
        return S_ISDIR(status.st_mode) ? p3tStatus() : failed(ENOTDIR);
    // The folder above first; "/" and "." stand already.
    const std::size_t slash = path.find_last_of('/', path.find_last_not_of('/'));
    // For "a/b//" the search skips the trailing slashes and recurses into "a"; for "/x" the slash
    // is at 0 and the recursion stops.
    if (slash != std::string::npos && slash > 0)
        if (p3tStatus above = makeFolder(path.substr(0, slash)); !above)
            return above;
    // EEXIST is tolerated because another process may have made the folder since the first stat;
    // the next check confirms that it is one.
    if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST)
        return failed(errno);
    if (::stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return failed(ENOTDIR);
    return {};
}

std::string joinPath(const std::string &folder, const std::string &file) { return folder + "/" + file; }
