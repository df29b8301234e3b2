// SPDX-License-Identifier: MIT
// Import Folder's choices: the files of the maker's own names are given slots in the
// summary, and the choices are kept beside the files for the next import.

#include "editor/themeEditor.h"

#include "editor/busyState.h"
#include "media/folderImport.h"
#include "media/folderNames.h"
#include "media/picture.h"
#include "panels/importSummary.h"
#include "panels/platform.h"
#include "theme/slots.h"

#include <QDir>
#include <QFileInfo>

#include <map>

namespace {
// Nearest names offered before the empty slots.
constexpr std::size_t nearest_choices = 3;

QString fromStd(const std::string &text) { return QString::fromStdString(text); }

// The slots of `file`'s kind: the nearest names, then the still empty ones in the slots'
// order, then the rest.
importSummary::unassigned choicesFor(const folderMismatch &miss, const QStringList &empty) {
    importSummary::unassigned row{miss.file, miss.reason, {}, 0, {}};
    QStringList ranked;
    for (const std::string &name : slotChoices(miss.file))
        ranked << fromStd(name);
    row.choices = ranked.mid(0, qsizetype(nearest_choices));
    for (const QString &name : empty)
        if (ranked.contains(name) && !row.choices.contains(name))
            row.choices << name;
    row.suggested = int(row.choices.size());
    for (const QString &name : ranked)
        if (!row.choices.contains(name))
            row.choices << name;
    return row;
}

// The empty slots of each menu category, the pointers and the sound sides, in menu order.
std::vector<importSummary::category> emptyCategories(const QStringList &empty) {
    std::map<int, importSummary::category> icons;
    for (const iconSlot &slot : icon_slot_table) {
        importSummary::category &category = icons[slot.category];
        if (slot.item < 0)
            category.title = themeEditor::tr("icons of %1").arg(QString::fromLatin1(slot.id));
        if (empty.contains(QString::fromLatin1(slot.id)))
            category.empty << QString::fromLatin1(slot.id);
    }
    std::vector<importSummary::category> categories;
    for (auto &[number, category] : icons)
        categories.push_back(std::move(category));
    importSummary::category pointers{themeEditor::tr("pointers"), {}}, sounds{themeEditor::tr("sounds"), {}};
    for (const std::string_view pointer : pointer_slot_table)
        if (empty.contains(QString::fromLatin1(pointer.data(), qsizetype(pointer.size()))))
            pointers.empty << QString::fromLatin1(pointer.data(), qsizetype(pointer.size()));
    for (const QString &name : empty)
        if (const std::optional<folderSlot> slot = slotNamed(name.toStdString());
            slot && slot->kind == folderSlot::slotKind::sound)
            sounds.empty << name;
    categories.push_back(std::move(pointers));
    categories.push_back(std::move(sounds));
    std::erase_if(categories, [](const importSummary::category &category) { return category.empty.isEmpty(); });
    return categories;
}
}  // namespace

void themeEditor::offerAssignments(const folderMatches &matches, const QStringList &empty) {
    std::vector<importSummary::unassigned> rows;
    for (const folderMismatch &miss : matches.unmatched)
        if (miss.assignable)
            rows.push_back(choicesFor(miss, empty));
    import_summary->setUnassigned(rows, emptyCategories(empty));
}

bool themeEditor::takeAssignments(const QString &folder, std::vector<preparedFile> &prepared) {
    const std::vector<std::pair<QString, QString>> chosen = import_summary->assignments();
    if (chosen.empty())
        return true;
    // Kept first, so that a later import needs no choice even when a file fails now; a
    // folder that cannot be written only loses the memory.
    folderNames names = readFolderNames(folder);
    folderMatches assigned;
    for (const auto &[file, slot_name] : chosen) {
        const std::optional<folderSlot> slot = slotNamed(slot_name.toStdString());
        if (!slot)
            continue;
        names[file] = slot->name();
        assigned.matched.push_back({file, *slot});
    }
    if (!writeFolderNames(folder, names))
        emit statusMessage(tr("The slots chosen could not be kept in %1").arg(QDir::toNativeSeparators(folder)));
    std::vector<preparedFile> more;
    if (!decodeFolder(folder, assigned, more))
        return false;
    for (preparedFile &file : more)
        prepared.push_back(std::move(file));
    return true;
}

bool themeEditor::cropImported(const QString &folder, preparedFile &file) {
    pictureSource picture;
    const std::optional<backgroundCrops> crops =
        chooseCrops(QDir(folder).filePath(file.match.file), picture, file.crops);
    if (!crops)
        return false;
    const busyState busy = this->busy();
    return recutBackground(picture, file, *crops);
}
