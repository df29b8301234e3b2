#include "media/files.h"

#include <QSaveFile>
#include <QString>

// Replaces the file at `path` as a whole, or leaves it as it was.
bool writeFileAtomically(const std::string &path, const char *bytes, std::int64_t count) {
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (count > 0 && file.write(bytes, count) != count) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::string joinPath(const std::string &folder, const std::string &file) {
    return folder + "/" + file;
}
