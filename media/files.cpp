/*
 * Writes a file in one commit through atomicFile, reports failure as an unwritable error with path
 * and reason, and joins folder and file names.
 */
#include "media/files.h"

#include "theme/atomicFile.h"

p3tStatus writeFileAtomically(const std::string &path, const char *bytes, std::int64_t count) {
    atomicFile file(path, atomicFile::replaceLinks);
    if (count > 0)
        file.write(bytes, std::size_t(count));
    if (file.commit())
        return {};
    return p3tError{p3tErrorKind::unwritable, path, file.problem()};
}

std::string joinPath(const std::string &folder, const std::string &file) {
    return folder + "/" + file;
}
