// SPDX-License-Identifier: MIT
#include "editor/recoveryStore.h"

#include "theme/files.h"
#include "theme/plainFile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <vector>

#include <signal.h>
#include <unistd.h>

namespace {
// A note is a path, a title and a time: far below this.
constexpr std::uint64_t largest_note = 64 * 1024;
const QString interval_key = QStringLiteral("recovery/interval");
constexpr int default_interval = 60;

QString recoveryFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/recovery");
}

p3tBuffer bufferCopy(const p3tBuffer &from) { return p3tBuffer::copyOf(from.bytes(), from.size); }
}  // namespace

QByteArray recoveryNoteBytes(const recoveryNote &note) {
    QJsonObject object;
    object[QStringLiteral("original")] = note.original;
    object[QStringLiteral("title")] = note.title;
    // Written in UTC, so notes compare properly across a change of time zone. This format drops
    // the milliseconds: two notes saved within the same second read back as equal.
    object[QStringLiteral("saved")] = note.saved.toUTC().toString(Qt::ISODate);
    return QJsonDocument(object).toJson();
}

std::optional<recoveryNote> parseRecoveryNote(const QByteArray &bytes) {
    // Checked before parsing, so that an oversized note costs no parsing.
    if (std::uint64_t(bytes.size()) > largest_note)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue original = object.value(QStringLiteral("original"));
    const QJsonValue title = object.value(QStringLiteral("title"));
    const QDateTime saved = QDateTime::fromString(object.value(QStringLiteral("saved")).toString(), Qt::ISODate);
    // An empty original or title passes, as a theme without a file has no path; only a missing or
    // non-text value is refused. A missing time turns into an empty string, which gives an invalid
    // date.
    if (!original.isString() || !title.isString() || !saved.isValid())
        return std::nullopt;
    return recoveryNote{original.toString(), title.toString(), saved};
}

QString recoveryThemePath() { return recoveryFolder() + QStringLiteral("/theme-%1.p3t").arg(::getpid()); }

QString recoveryNotePath() { return recoveryFolder() + QStringLiteral("/theme-%1.json").arg(::getpid()); }

std::optional<recoveryNote> findRecovery() {
    // Stricter than the wildcard below: "theme-12a.json" matches the wildcard but not this.
    static const QRegularExpression named(QStringLiteral("^theme-([0-9]+)\\.json$"));
    std::optional<recoveryNote> newest;
    const QDir folder(recoveryFolder());
    for (const QString &name : folder.entryList({QStringLiteral("theme-*.json")}, QDir::Files)) {
        const QRegularExpressionMatch match = named.match(name);
        bool number = false;
        // A name that does not match captures nothing, and digits too large for the type fail to
        // convert; both leave number false. Signal 0 delivers nothing and only asks whether the
        // process exists, where EPERM means that it does but belongs to another user. This
        // process's own number is let through, because a copy under it may come from an earlier
        // process that had the same number.
        const pid_t pid = pid_t(match.captured(1).toLongLong(&number));
        // The copy of an editor that still runs is that editor's own.
        if (!match.hasMatch() || !number || (pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM)))
            continue;
        const QString copy = folder.filePath(QStringLiteral("theme-%1.p3t").arg(pid));
        std::vector<std::uint8_t> bytes;
        // The copy is only checked here, while the note is read, up to its size limit. If either
        // fails, the pair is passed over and the search goes on.
        if (!checkPlainFile(QFile::encodeName(copy).toStdString(), false) ||
            !readPlainFile(QFile::encodeName(folder.filePath(name)).toStdString(), largest_note, false, bytes))
            continue;
        std::optional<recoveryNote> note =
            parseRecoveryNote(QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())));
        // On equal times the one found first stays: of 10:00, 10:05 and 10:05, the second is
        // returned.
        if (!note || (newest && newest->saved >= note->saved))
            continue;
        // The note's file does not hold this path; removeRecovery(found) needs it to find both
        // files.
        note->copy = copy;
        newest = std::move(note);
    }
    return newest;
}

bool writeRecovery(const p3tTheme &theme, const recoveryNote &note) {
    if (!QDir().mkpath(recoveryFolder()))
        return false;
    // The copy goes before the note, because findRecovery offers nothing without a note. When the
    // build fails, the note on disk is left as it was.
    if (p3tBuild(QFile::encodeName(recoveryThemePath()).toStdString(), theme) != p3tOk)
        return false;
    const QByteArray bytes = recoveryNoteBytes(note);
    return writeFileAtomically(QFile::encodeName(recoveryNotePath()).toStdString(), bytes.constData(), bytes.size())
        .ok();
}

void removeRecovery() {
    // The note first: a copy without its note is never offered.
    QFile::remove(recoveryNotePath());
    QFile::remove(recoveryThemePath());
}

void removeRecovery(const recoveryNote &found) {
    // A note that did not come from findRecovery may name no copy, and then there is nothing to
    // remove.
    if (found.copy.isEmpty())
        return;
    QString note = found.copy;
    // Swaps the four characters of ".p3t" for the note's ending: "theme-123.p3t" becomes
    // "theme-123.json". The path must therefore end as findRecovery builds it.
    note.replace(note.size() - 4, 4, QStringLiteral(".json"));
    QFile::remove(note);
    QFile::remove(found.copy);
}

int recoveryInterval() {
    bool number = false;
    const int seconds = QSettings().value(interval_key, default_interval).toInt(&number);
    // An unset key gives the default, but a stored value that is no number, or is negative, counts
    // as 0 and turns the copies off.
    return number && seconds > 0 ? seconds : 0;
}

void setRecoveryInterval(int seconds) { QSettings().setValue(interval_key, std::max(0, seconds)); }

// Copies member by member, with each payload going through bufferCopy. A field added to the
// theme's structures must be added here as well, or recovery copies will lack it.
p3tTheme themeCopy(const p3tTheme &theme) {
    p3tTheme copy;
    const p3tInfoElement &info = theme.infotable.info;
    p3tInfoElement &to = copy.infotable.info;
    for (const auto &[name, field] : infoTexts)
        to.*field = info.*field;
    // The size fields are taken over as they stand, not worked out from the buffers.
    to.previewsize = info.previewsize;
    to.authoriconsize = info.authoriconsize;
    to.iconsize = info.iconsize;
    to.authoricon = bufferCopy(info.authoricon);
    to.preview = bufferCopy(info.preview);
    to.icon = bufferCopy(info.icon);
    copy.infotable.localized_infos = theme.infotable.localized_infos;
    for (const p3tSoundEffectElement &effect : theme.setable.sound_effects)
        copy.setable.sound_effects.push_back({effect.id, bufferCopy(effect.left), bufferCopy(effect.right)});
    for (const p3tIconElement &icon : theme.icontable.icons)
        copy.icontable.icons.push_back({bufferCopy(icon.src), icon.id, icon.size});
    // The values go by position, and base_y comes last, apart from base_x.
    for (const p3tPointerElement &pointer : theme.pointertable.pointers)
        copy.pointertable.pointers.push_back(
            {pointer.base_x, bufferCopy(pointer.src), pointer.size, pointer.id, pointer.base_y});
    copy.notification = bufferCopy(theme.notification);
    copy.notification_size = theme.notification_size;
    for (const p3tBGImageElement &pair : theme.bgimagetable.bgimages)
        copy.bgimagetable.bgimages.push_back({bufferCopy(pair.hd), bufferCopy(pair.sd)});
    copy.font_selection = theme.font_selection;
    copy.color_selection = theme.color_selection;
    return copy;
}
