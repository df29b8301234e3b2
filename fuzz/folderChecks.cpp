// SPDX-License-Identifier: MIT
#include "fuzz/checks.h"
#include "media/folderImport.h"
#include "media/folderNames.h"
#include "media/tools.h"

#include <QRect>
#include <QString>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

namespace {

// The names a file of a folder may bear, one of each kind of slot that an import fills.
constexpr std::string_view folder_file_names[] = {
    "icon_user.png", "pointer_arrow.png", "authoricon.png",   "notification.png", "se_cursor.wav", "se_cursor_left.wav",
    "se_decide.vag", "bg_hd01.jpg",       "pointer_hand.cur", "pointer_pen",      "bg02.png",      "p3t-names.json",
};

void writeFile(const std::filesystem::path &path, std::string_view bytes) {
    // Binary mode keeps line-end bytes as they are, and opening truncates, so a name written twice
    // holds only the last bytes.
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// What a prepared file must hold: nothing beside a reason, or what its slot takes.
std::string checkPrepared(const preparedFile &file, std::size_t size) {
    const bool none = file.gim.empty() && file.sounds.empty() && file.jpeg.empty();
    // `refusal` is a status that tests true when nothing was refused, so this branch is the
    // refused file.
    if (!file.refusal)
        return none ? std::string() : "a file that was refused still gives a payload";
    switch (file.match.slot.kind) {
    case folderSlot::slotKind::sound:
        // A negative side means the name gives none, so one file fills both sides: se_cursor.wav
        // must yield two sounds, se_cursor_left.wav one.
        if (file.sounds.size() != (file.match.slot.side < 0 ? 2u : 1u))
            return "a sound fills another number of sides than its name says";
        for (const p3tVAG &sound : file.sounds)
            if (sound.empty())
                return "a sound that was taken is empty";
        return {};
    case folderSlot::slotKind::background:
        // `sd_jpeg` must be present exactly when the slot is whole: a missing one is a fault
        // there, and so is an extra one on a slot for a single picture.
        if (file.cut)
            return file.jpeg.empty() || file.sd_jpeg.empty() != !file.match.slot.whole
                       ? "a background that was cut lacks one of its pictures"
                       : std::string();
        // Only the length is compared. It fits both pictures of the pair, since bg_sd01.jpg is
        // written with the same bytes as bg_hd01.jpg.
        return file.jpeg.size == size ? std::string() : "a background picture was not kept as its bytes";
    default:
        if (file.gim.empty() || getGIMSize(file.gim).toSize() != file.taken_size || file.thumbnail.isNull())
            return "a picture that was taken has no GIM of its size or no thumbnail";
        // QRect's last column and row are width - 1 and height - 1, so a 32x32 picture allows hot
        // spots from 0 to 31 on each axis.
        if (file.hot_spot && !QRect(QPoint(0, 0), file.taken_size).contains(*file.hot_spot))
            return "a pointer's hot spot lies outside its picture";
        return {};
    }
}

}  // namespace

std::string checkFolderFileBytes(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return {};
    // Made once per process and shared by all inputs; only the `import` folder inside it is
    // rebuilt.
    static const std::filesystem::path root = makePrivateFolder("p3t-fuzz-folder");
    const std::filesystem::path folder = root / "import";
    std::error_code ignored;
    // A file left from the previous input would be matched along with this one, so the folder goes
    // first.
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directory(folder);
    // The first byte names the file, the rest is what it holds; a background picture comes
    // with its pair's other picture holding the same bytes.
    const std::string_view name = folder_file_names[data[0] % std::size(folder_file_names)];
    // The size is at least 1 here, so a lone byte gives an empty file. With twelve names, a first
    // byte of 19 picks entry 19 % 12 = 7, bg_hd01.jpg.
    const std::string_view bytes(reinterpret_cast<const char *>(data + 1), size - 1);
    writeFile(folder / name, bytes);
    if (name == "bg_hd01.jpg")
        writeFile(folder / "bg_sd01.jpg", bytes);

    const QString path = QString::fromStdString(folder.string());
    // This file is read by `readFolderNames` and ends the check here, before the matching below.
    // The lookup must also give back the very text stored, so another spelling that still finds a
    // slot counts as a fault.
    if (name == folderNamesFileName) {
        // The kept names: only plain names inside the folder, each of a slot.
        for (const auto &[file, slot] : readFolderNames(path))
            if (file.contains(QLatin1Char('/')) || file.startsWith(QLatin1Char('.')) || !slotNamed(slot) ||
                slotNamed(slot)->name() != slot)
                return "a kept name leaves the folder or names no slot";
        return {};
    }
    const folderMatches matches = matchFolderFiles(folderFileNames(path));
    if (!matches.unmatched.empty() || matches.matched.empty())
        return "a file named after a slot matched none";
    const std::vector<preparedFile> prepared = prepareFolderFiles(path, matches.matched, {}, 0);
    // A refused file keeps its entry too, carrying the refusal, so the counts must agree whatever
    // the bytes were.
    if (prepared.size() != matches.matched.size())
        return "not every matched file was prepared";
    for (const preparedFile &file : prepared)
        if (std::string fault = checkPrepared(file, bytes.size()); !fault.empty())
            return fault;
    return {};
}
