// SPDX-License-Identifier: MIT
#include "media/folderNames.h"

#include "media/folderImport.h"
#include "theme/files.h"
#include "theme/plainFile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

namespace {
constexpr const char *names_key = "names";

// A name that stays inside the folder: no separator, no climbing, no hidden file.
bool plainFileName(const QString &name) {
    // The limit counts UTF-8 bytes, not characters: 100 characters of three bytes each make 300
    // and are refused. Refusing a leading dot also rules out "." and "..".
    return !name.isEmpty() && name.toUtf8().size() <= 255 && !name.startsWith(QLatin1Char('.')) &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}
}  // namespace

folderNames parseFolderNames(const QByteArray &json) {
    folderNames names;
    // Checked here as well as in readFolderNames, because this function also accepts bytes that
    // did not come through that reader.
    if (std::uint64_t(json.size()) > largestFolderNames)
        return names;
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // Needs no error branch: malformed JSON, a missing key or a value of another type each turn
    // into an empty object, and the loop adds nothing.
    const QJsonObject table = document.object().value(QLatin1String(names_key)).toObject();
    // The limit counts accepted entries, so skipped ones do not use it up.
    for (auto entry = table.begin(); entry != table.end() && names.size() < mostFolderNames; ++entry) {
        const QString file = entry.key();
        const std::string slot = entry.value().toString().toStdString();
        if (plainFileName(file) && slotNamed(slot))
            names[file] = slotNamed(slot)->name();
    }
    return names;
}

folderNames readFolderNames(const QString &folder) {
    const std::string path = QFile::encodeName(QDir(folder).filePath(QLatin1String(folderNamesFileName))).toStdString();
    std::vector<std::uint8_t> bytes;
    if (!readPlainFile(path, largestFolderNames, false, bytes))
        return {};
    return parseFolderNames(QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())));
}

p3tStatus writeFolderNames(const QString &folder, const folderNames &names) {
    QJsonObject table;
    for (const auto &[file, slot] : names)
        table.insert(file, QString::fromStdString(slot));
    const QByteArray json = QJsonDocument(QJsonObject{{QLatin1String(names_key), table}}).toJson();
    const std::string path = QFile::encodeName(QDir(folder).filePath(QLatin1String(folderNamesFileName))).toStdString();
    return writeFileAtomically(path, json.constData(), json.size());
}

QString fileNamedFor(const folderNames &names, const std::string &slot) {
    // The map is keyed by file, so finding a slot takes a walk through it. When two files have the
    // same slot, the first in key order wins: "a.png" before "b.png".
    for (const auto &[file, named] : names)
        if (named == slot)
            return file;
    return {};
}
