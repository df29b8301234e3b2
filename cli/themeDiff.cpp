// SPDX-License-Identifier: MIT
#include "cli/themeDiff.h"

#include "cli/commands.h"
#include "cli/jsonText.h"
#include "cli/terminalText.h"
#include "cli/themeRender.h"
#include "media/export.h"
#include "media/folderImport.h"
#include "media/tools.h"
#include "sound/vag.h"
#include "theme/files.h"
#include "theme/locales.h"
#include "theme/reasons.h"
#include "theme/slots.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QImage>

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace {

// What a theme holds, one entry a slot: its texts (empty ones left out, as an absent
// record's are), pictures, hot spots, sounds, background pictures and settings, each under
// the name of its group and slot. The stored preview is left out: Save draws it anew from
// the rest, so it changes with every change it shows.
enum class entryKind { text, picture, background, sound, value };

// The kind decides which member is filled. Texts and values use `value`, while pictures,
// backgrounds and sounds use `payload`, which stays null for the others. The payload points into
// the theme that entriesOf read and is not owned, so that theme must stay alive and unchanged for
// as long as its entries are used.
struct themeEntry {
    entryKind kind = entryKind::value;
    std::string group;  // "text", "icon", "pointer", "hot spot", "picture", "sound", "background", "setting"
    std::string slot;   // "fr name", "icon_user", "se_cursor_left", "bg_hd01", "font"
    std::string value;  // of a text or a value
    const p3tBuffer *payload = nullptr;

    // Pairs the two sides of a comparison: an old and a new entry with equal keys count as the
    // same slot. The group has to be part of it, because one pointer id gives both a "pointer" and
    // a "hot spot" entry.
    std::string key() const { return group + ' ' + slot; }
};

// The order comes from the slot tables first and from sorted ids after them, so the order in which
// a file stores its locales, icons or pointers does not show up as a difference. Backgrounds have
// no id and are numbered by position instead, so swapping two pairs is a change.
std::vector<themeEntry> entriesOf(p3tTheme &theme) {
    std::vector<themeEntry> entries;
    const auto text = [&](const std::string &slot, const std::string &value) {
        // Clearing a text and deleting its record therefore look alike: both are reported as the
        // old text -> (none).
        if (!value.empty())
            entries.push_back({entryKind::text, "text", slot, value});
    };
    const p3tInfoElement &info = theme.infotable.info;
    for (const auto &[name, field] : infoTexts)
        text(std::string("info ") + name, info.*field);
    // Each locale's first record, in the order of the locale table, then any other codes.
    std::vector<std::string> codes;
    for (const themeLocale &locale : theme_locales)
        codes.emplace_back(locale.code);
    // A set, so that a code used by several records is listed once and the unknown codes come out
    // sorted, whatever their order in the file.
    std::set<std::string> others;
    for (const p3tLocalizedInfoElement &record : theme.infotable.localized_infos)
        if (std::find(codes.begin(), codes.end(), record.locale) == codes.end())
            others.insert(record.locale);
    codes.insert(codes.end(), others.begin(), others.end());
    // A code of the table that the theme has no record for finds nothing and adds no entry.
    for (const std::string &code : codes)
        if (const p3tLocalizedInfoPosition at = theme.findLocalizedInfo(code))
            for (const auto &[name, field] : localizedTexts)
                text(code + ' ' + name, (**at).*field);

    const auto picture = [&](const std::string &group, const std::string &slot, const p3tBuffer *payload,
                             entryKind kind = entryKind::picture) {
        // An element that is there but holds no bytes gives no entry, so it compares equal to an
        // element that is missing.
        if (payload && !payload->empty())
            entries.push_back({kind, group, slot, {}, payload});
    };
    // Icons and pointers by id, the slots the console knows first; an id's first element
    // is the one shown.
    std::set<std::string> known;
    // The menu order holds indexes into the slot table, not ids. Each id is remembered as known
    // even when the theme lacks it, which keeps the loop over the other icons from listing any of
    // them twice.
    for (std::size_t index : icon_menu_order) {
        const std::string id(icon_slot_table[index].id);
        known.insert(id);
        if (const p3tIconPosition at = theme.findIcon(id))
            picture("icon", id, &(*at)->src);
    }
    // emplace leaves an id that is already there alone, so the first element of an unknown id
    // wins, as for the known ones. Icons "b", "a", "a" give "a" (the earlier one) and then "b".
    std::map<std::string, const p3tIconElement *> other_icons;
    for (const p3tIconElement &icon : theme.icontable.icons)
        if (!known.count(icon.id))
            other_icons.emplace(icon.id, &icon);
    for (const auto &[id, icon] : other_icons)
        picture("icon", id, &icon->src);
    // The ids of the slot table come first, then the unknown ones, sorted and each listed once.
    std::vector<std::string> pointer_ids(std::begin(pointer_slot_table), std::end(pointer_slot_table));
    std::set<std::string> other_pointers;
    for (const p3tPointerElement &pointer : theme.pointertable.pointers)
        if (std::find(pointer_ids.begin(), pointer_ids.end(), pointer.id) == pointer_ids.end())
            other_pointers.insert(pointer.id);
    pointer_ids.insert(pointer_ids.end(), other_pointers.begin(), other_pointers.end());
    for (const std::string &id : pointer_ids)
        if (const p3tPointerPosition at = theme.findPointerIcon(id)) {
            picture("pointer", id, &(*at)->src);
            // Added even when the pointer has no picture, since the position is a setting of its
            // own. A pointer with base_x 12 and base_y 8 gives "12,8", and moving it changes this
            // entry but not the picture's.
            entries.push_back({entryKind::value, "hot spot", id,
                               std::to_string((*at)->base_x) + "," + std::to_string((*at)->base_y)});
        }
    for (const infoPictureSlot &slot : info_picture_table)
        if (slot.id != "preview")
            picture("picture", std::string(slot.id), &(info.*slot.picture));
    picture("picture", "notification", &theme.notification);
    for (const soundSlot &slot : sound_slot_table)
        if (const p3tSoundEffectPosition at = theme.findSoundEffect(std::string(slot.id)))
            for (int side = 0; side < 2; ++side) {
                // Side 0 is the left channel and 1 the right. The slot name is made by folderSlot,
                // so a sound has the same name here as wherever else name() is used.
                const folderSlot named{folderSlot::slotKind::sound, std::string(slot.id), side};
                picture("sound", named.name(), side ? &(*at)->right : &(*at)->left, entryKind::sound);
            }
    int pair = 0;
    for (const p3tBGImageElement &element : theme.bgimagetable.bgimages) {
        // Counted before the pictures are looked at, so an element with neither picture still uses
        // up its number. With the second of three elements empty, the third remains pair 3.
        ++pair;
        for (const bool hd : {true, false}) {
            const folderSlot named{folderSlot::slotKind::background, {}, -1, pair, hd};
            picture("background", named.name(), hd ? &element.hd : &element.sd, entryKind::background);
        }
    }
    // The two settings are added for every theme, even an empty one. Against a missing side they
    // are compared with the defaults of an empty theme, and a line appears only where the values
    // differ.
    entries.push_back({entryKind::value, "setting", "font", std::to_string(theme.font_selection)});
    entries.push_back({entryKind::value, "setting", "color", std::to_string(theme.color_selection)});
    return entries;
}

// Only for entries with a payload. Backgrounds are decoded by Qt, which detects the format from
// the bytes, and brought to four bytes a pixel, as changedPixels and sideBySide need. Bytes that
// cannot be decoded give a null image, which the callers report as "not a picture".
QImage pictureOf(const themeEntry &entry) {
    if (entry.kind == entryKind::background)
        return QImage::fromData(QByteArrayView(reinterpret_cast<const char *>(entry.payload->bytes()),
                                               qsizetype(entry.payload->size)))
            .convertToFormat(QImage::Format_RGBA8888);
    return createImageFromGIM(*entry.payload);
}

// Nothing for bytes that decodeVAG rejects, so that callers can tell a broken sound from a short
// or silent one.
std::optional<vagSound> soundOf(const themeEntry &entry) {
    vagSound sound;
    if (!decodeVAG(entry.payload->bytes(), entry.payload->size, sound))
        return std::nullopt;
    return sound;
}

// The size is checked first, so memcmp never reads past the shorter buffer, and it is not called
// at all for two empty buffers, whose pointers might be null.
bool sameBytes(const p3tBuffer &a, const p3tBuffer &b) {
    return a.size == b.size && (a.size == 0 || std::memcmp(a.bytes(), b.bytes(), a.size) == 0);
}

// Both images must have the same size and 32 bits a pixel; compare checks the sizes before it
// calls this. A pixel counts once however many of its channels differ, and a difference in alpha
// alone counts too.
std::int64_t changedPixels(const QImage &a, const QImage &b) {
    std::int64_t changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *left = reinterpret_cast<const std::uint32_t *>(a.constScanLine(y));
        const auto *right = reinterpret_cast<const std::uint32_t *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            changed += left[x] != right[x];
    }
    return changed;
}

std::string sizeText(const QImage &picture) {
    return picture.isNull() ? std::string("not a picture")
                            : std::to_string(picture.width()) + "x" + std::to_string(picture.height());
}

// Rounded to milliseconds. compare also uses this text to decide whether two lengths look the same
// to the reader.
std::string secondsText(const vagSound &sound) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f s", sound.duration());
    return text;
}

std::string quoted(const std::string &text) { return "\"" + terminalText(text) + "\""; }

// One slot that differs, with what the report says of it.
struct slotChange {
    // Null on the side that lacks the slot: no old entry means added, no new entry means removed.
    // At least one of the two is set. Both point into the entry lists given to differences, which
    // have to outlive the change.
    const themeEntry *old_entry = nullptr;
    const themeEntry *new_entry = nullptr;
    std::string detail;
    jsonValue json;
    QImage old_picture;  // of a changed picture, for --pictures
    QImage new_picture;
};

// For the group, slot and kind, which are the same on both sides. The old entry is preferred, the
// new one serves for an added slot.
const themeEntry &either(const slotChange &change) { return change.old_entry ? *change.old_entry : *change.new_entry; }

// A picture that is missing and one that cannot be decoded both become null here; only the detail
// text tells them apart.
jsonValue pictureJson(const QImage &picture) {
    if (picture.isNull())
        return jsonValue();
    return jsonValue::object(
        {{"width", jsonValue::integer(picture.width())}, {"height", jsonValue::integer(picture.height())}});
}

jsonValue soundJson(const std::optional<vagSound> &sound) {
    if (!sound)
        return jsonValue();
    return jsonValue::object({{"seconds", jsonValue::real(sound->duration())},
                              {"rate", jsonValue::integer(sound->header.sample_rate)},
                              {"samples", jsonValue::integer(std::int64_t(sound->samples.size()))}});
}

// The change between two entries of one key (either may be missing), or none when they
// hold the same.
std::optional<slotChange> compare(const themeEntry *a, const themeEntry *b) {
    slotChange change;
    change.old_entry = a;
    change.new_entry = b;
    // At least one side must be given. Entries with the same key have the same group and so the
    // same kind, which lets either one choose the case.
    const themeEntry &entry = a ? *a : *b;
    change.json = jsonValue::object({{"kind", jsonValue::text(entry.group)}, {"slot", jsonValue::text(entry.slot)}});
    switch (entry.kind) {
    case entryKind::text:
    case entryKind::value: {
        if (a && b && a->value == b->value)
            return std::nullopt;
        // A missing side is written without quotes, so it cannot be mistaken for a text that reads
        // "(none)", which would be quoted. Values such as "12,8" are made from numbers here and
        // need no escaping.
        const auto shown = [](const themeEntry *side) {
            return !side ? std::string("(none)") : side->kind == entryKind::text ? quoted(side->value) : side->value;
        };
        change.detail = shown(a) + " -> " + shown(b);
        // The JSON carries the plain value, not the quoted and escaped form of the detail.
        change.json.insert("old", a ? jsonValue::text(a->value) : jsonValue());
        change.json.insert("new", b ? jsonValue::text(b->value) : jsonValue());
        return change;
    }
    case entryKind::picture:
    case entryKind::background: {
        // Comparing bytes first spares decoding both pictures in the common case of an unchanged
        // slot.
        if (a && b && sameBytes(*a->payload, *b->payload))
            return std::nullopt;
        change.old_picture = a ? pictureOf(*a) : QImage();
        change.new_picture = b ? pictureOf(*b) : QImage();
        const QImage &o = change.old_picture;
        const QImage &n = change.new_picture;
        change.json.insert("old", pictureJson(o));
        change.json.insert("new", pictureJson(n));
        // Must come before the size comparison: the image of a missing side is null and would
        // otherwise be reported as "not a picture".
        if (!a || !b) {
            change.detail = a ? "removed (was " + sizeText(o) + ")" : "added, " + sizeText(n);
            return change;
        }
        // Pixels can only be matched one to one when both pictures decoded and have the same size.
        if (!o.isNull() && !n.isNull() && o.size() == n.size()) {
            const std::int64_t changed = changedPixels(o, n);
            // The bytes differ but the pictures do not, for example after the same pixels were
            // packed another way. That is a matter of layout and not reported.
            if (changed == 0)
                return std::nullopt;
            // The product is taken in 64 bits: 50000 x 50000 is 2,500,000,000, more than an int
            // holds.
            change.detail = sizeText(o) + ", " + std::to_string(changed) + " of " +
                            std::to_string(std::int64_t(o.width()) * o.height()) + " pixels differ";
            change.json.insert("changed_pixels", jsonValue::integer(changed));
            return change;
        }
        // Reached when the sizes differ or a side could not be decoded. Two different undecodable
        // payloads read "not a picture -> not a picture", and the JSON has no "changed_pixels".
        change.detail = sizeText(o) + " -> " + sizeText(n);
        return change;
    }
    case entryKind::sound: {
        if (a && b && sameBytes(*a->payload, *b->payload))
            return std::nullopt;
        const std::optional<vagSound> o = a ? soundOf(*a) : std::nullopt;
        const std::optional<vagSound> n = b ? soundOf(*b) : std::nullopt;
        change.json.insert("old", soundJson(o));
        change.json.insert("new", soundJson(n));
        const auto length = [](const std::optional<vagSound> &sound) {
            return sound ? secondsText(*sound) : std::string("not a sound");
        };
        if (!a || !b) {
            change.detail = a ? "removed (was " + length(o) + ")" : "added, " + length(n);
            return change;
        }
        // When a side could not be decoded there are no samples to compare, and as the bytes are
        // known to differ by now, the samples count as different.
        const bool samples_differ = !o || !n || o->samples != n->samples;
        // Same samples at the same rate sound the same, so a difference in the rest of the file is
        // not reported.
        if (o && n && !samples_differ && o->header.sample_rate == n->header.sample_rate)
            return std::nullopt;
        change.json.insert("samples_differ", jsonValue::boolean(samples_differ));
        // The rounded texts are compared, not the durations: 1.0001 s and 1.0004 s both read
        // "1.000 s" and are shown once. A changed sound of equal length thus reads "1.000 s,
        // samples differ".
        change.detail = length(o) == length(n) ? length(o) : length(o) + " -> " + length(n);
        if (o && n && o->header.sample_rate != n->header.sample_rate)
            change.detail += ", " + std::to_string(o->header.sample_rate) + " Hz -> " +
                             std::to_string(n->header.sample_rate) + " Hz";
        if (samples_differ)
            change.detail += ", samples differ";
        return change;
    }
    }
    return std::nullopt;
}

std::vector<slotChange> differences(const std::vector<themeEntry> &old_entries,
                                    const std::vector<themeEntry> &new_entries) {
    // The maps point at the elements of the two vectors, which must not grow or move while they
    // are in use. emplace keeps the first entry of a key.
    std::map<std::string, const themeEntry *> old_by_key;
    std::map<std::string, const themeEntry *> new_by_key;
    for (const themeEntry &entry : old_entries)
        old_by_key.emplace(entry.key(), &entry);
    for (const themeEntry &entry : new_entries)
        new_by_key.emplace(entry.key(), &entry);
    // In the new theme's order, each slot that only the old one has after its
    // predecessor there.
    std::vector<slotChange> changes;
    // Both loops below may come to a key more than once; only the first visit compares it.
    std::set<std::string> seen;
    const auto consider = [&](const std::string &key) {
        if (!seen.insert(key).second)
            return;
        const auto o = old_by_key.find(key);
        const auto n = new_by_key.find(key);
        if (std::optional<slotChange> change =
                compare(o == old_by_key.end() ? nullptr : o->second, n == new_by_key.end() ? nullptr : n->second))
            changes.push_back(std::move(*change));
    };
    // Walks both lists together. With old A B C D and new A C E, reaching C first passes over B,
    // so B is reported as removed in its place; E follows as added, and the last loop picks up D.
    // The order is A, B, C, E, D.
    std::size_t next_old = 0;
    for (const themeEntry &entry : new_entries) {
        // Pointers are compared, not keys, so this stops exactly at the entry the map holds. If
        // that entry lies behind next_old, because the two lists order it differently, the loop
        // runs to the end of the old list; `seen` still keeps each key to one comparison.
        if (const auto o = old_by_key.find(entry.key()); o != old_by_key.end())
            for (; next_old < old_entries.size() && &old_entries[next_old] != o->second; ++next_old)
                consider(old_entries[next_old].key());
        consider(entry.key());
    }
    for (; next_old < old_entries.size(); ++next_old)
        consider(old_entries[next_old].key());
    return changes;
}

// Old and new side by side, then the new one faded with the changed pixels in magenta
// (when both are of one size).
QImage sideBySide(const QImage &o, const QImage &n) {
    constexpr int gap = 8;
    // The third panel needs a pixel on each side for every place, so an added, removed or resized
    // picture gets only the first two.
    const bool marked = !o.isNull() && !n.isNull() && o.size() == n.size();
    // Two pictures of 64 x 64 give 64 + 8 + 64 + 8 + 64 = 208 pixels in width. An added one gives
    // 0 + 8 + 64 = 72, with the left part empty, as a null image has width 0.
    const int width = o.width() + gap + n.width() + (marked ? gap + n.width() : 0);
    // At least 1, since two undecodable pictures have height 0 and an image without rows would be
    // null and could not be saved.
    const int height = std::max({o.height(), n.height(), 1});
    QImage board(std::max(width, 1), height, QImage::Format_RGBA8888);
    board.fill(Qt::transparent);
    // Copies raw rows at four bytes a pixel, so `picture` has to have the board's pixel layout. A
    // null picture has no rows and leaves its place transparent.
    const auto place = [&](const QImage &picture, int left) {
        for (int y = 0; y < picture.height(); ++y)
            std::memcpy(board.scanLine(y) + 4 * left, picture.constScanLine(y), std::size_t(picture.width()) * 4);
    };
    place(o, 0);
    place(n, o.width() + gap);
    if (marked) {
        const int left = o.width() + gap + n.width() + gap;
        for (int y = 0; y < n.height(); ++y) {
            const std::uint8_t *before = o.constScanLine(y);
            const std::uint8_t *after = n.constScanLine(y);
            std::uint8_t *out = board.scanLine(y) + 4 * left;
            for (int x = 0; x < n.width(); ++x, before += 4, after += 4, out += 4) {
                if (std::memcmp(before, after, 4) != 0) {
                    const std::uint8_t magenta[4] = {255, 0, 255, 255};
                    std::memcpy(out, magenta, 4);
                } else {
                    // An unchanged pixel keeps its colour and a quarter of its alpha (255 becomes
                    // 63), so that the opaque magenta stands out.
                    std::memcpy(out, after, 3);
                    out[3] = std::uint8_t(after[3] / 4);
                }
            }
        }
    }
    return board;
}

bool writePictures(const std::string &folder, const std::vector<slotChange> &changes) {
    if (const p3tStatus made = makeFolder(folder); !made) {
        complain(folder, reasonText({p3tReason::cannotCreateFolder, {made.error().reason}}));
        return false;
    }
    bool ok = true;
    for (const slotChange &change : changes) {
        const themeEntry &entry = either(change);
        // Only these two kinds have images; changed texts, values and sounds leave no file.
        if (entry.kind != entryKind::picture && entry.kind != entryKind::background)
            continue;
        // Named as the export names the slot's file.
        const std::string path = joinPath(folder, exportFileName(entry.slot) + ".png");
        // The write stands left of `ok`, so the remaining pictures are still written after one has
        // failed. The other way round, && would skip them.
        ok = writePNGFile(path, sideBySide(change.old_picture, change.new_picture)) && ok;
    }
    return ok;
}

std::string changeLine(const slotChange &change) {
    const themeEntry &entry = either(change);
    return entry.group + " " + terminalText(entry.slot) + ": " + change.detail;
}

// Reads one side; git names a side that does not exist /dev/null.
bool readSide(const std::string &path, bool missing_allowed, p3tReadResult &result) {
    // Returns without touching `result`, which the caller passes in newly made, so it stands for
    // an empty theme. Without a label the path is read like any other name.
    if (missing_allowed && path == "/dev/null")
        return true;
    return readNamedTheme(path, result);
}

int report(const diffOptions &options, bool git) {
    p3tReadResult old_theme;
    p3tReadResult new_theme;
    const bool missing_allowed = !options.label.empty();
    if (!readSide(options.old_file, missing_allowed, old_theme) ||
        !readSide(options.new_file, missing_allowed, new_theme))
        return exitUnreadable;
    // The entries point into the two themes and the changes into the entries, so all of them are
    // kept here until the report and the pictures are written.
    const std::vector<themeEntry> old_entries = entriesOf(old_theme.theme);
    const std::vector<themeEntry> new_entries = entriesOf(new_theme.theme);
    const std::vector<slotChange> changes = differences(old_entries, new_entries);
    if (options.json) {
        jsonValue document =
            jsonValue::object({{"old", jsonValue::text(options.old_file)}, {"new", jsonValue::text(options.new_file)}});
        if (!options.label.empty())
            document.insert("path", jsonValue::text(options.label));
        document.insert("same", jsonValue::boolean(changes.empty()));
        jsonValue list = jsonValue::array();
        for (const slotChange &change : changes)
            list.append(change.json);
        document.insert("changes", std::move(list));
        printOut(document.document());
    } else {
        std::string text;
        if (git)
            text += "p3t diff " + terminalText(options.label) + "\n";
        for (const slotChange &change : changes)
            text += changeLine(change) + "\n";
        // git calls the command because the files differ, so an empty report would look like a
        // failure; this line says why nothing is listed.
        if (git && changes.empty())
            text += "the same theme: only the files' layout differs\n";
        printOut(text);
    }
    // Done after the report is printed, so the report is there even when the folder cannot be
    // written. Identical themes still create the folder.
    if (!options.pictures.empty() && !writePictures(options.pictures, changes))
        return exitUnreadable;
    // A status of 1 for differing themes is left to `p3t diff`. A theme that cannot be read or a
    // picture that cannot be written has already returned exitUnreadable, also under git.
    if (git)
        return exitOk;
    return changes.empty() ? exitOk : exitFailure;
}

std::string crcText(const void *bytes, std::size_t count) {
    uLong crc = crc32(0, nullptr, 0);
    const auto *at = static_cast<const Bytef *>(bytes);
    // zlib counts in 32 bits; a payload is at most 4 GiB.
    while (count > 0) {
        // Parts of at most 1 GiB fit zlib's 32-bit count, and the running crc joins them: 2.5 GiB
        // takes three calls and gives the same result as one pass. Zero bytes give 00000000.
        const auto part = uInt(std::min<std::size_t>(count, 1u << 30));
        crc = crc32(crc, at, part);
        at += part;
        count -= part;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%08lx", static_cast<unsigned long>(crc));
    return text;
}

std::string pixelsText(const QImage &picture) {
    if (picture.isNull())
        return "not a picture";
    uLong crc = crc32(0, nullptr, 0);
    // Row by row and only the pixels of each, so bytes that pad a row cannot enter the sum. It
    // covers decoded pixels, which means that the same picture packed differently gives the same
    // line.
    for (int y = 0; y < picture.height(); ++y)
        crc = crc32(crc, picture.constScanLine(y), uInt(picture.width()) * 4);
    char text[16];
    std::snprintf(text, sizeof text, "%08lx", static_cast<unsigned long>(crc));
    return sizeText(picture) + ", pixels " + text;
}

}  // namespace

int diffCommand(const diffOptions &options) { return report(options, false); }

int gitDiffCommand(const std::string arguments[7], bool json) {
    diffOptions options;
    // Of git's seven arguments only the path and the two files are used; the hashes and modes say
    // nothing about a theme's content. The label also makes "/dev/null" acceptable as a side.
    options.label = arguments[0];
    options.old_file = arguments[1];
    options.new_file = arguments[4];
    options.json = json;
    return report(options, true);
}

std::vector<std::string> themeDifferenceLines(p3tTheme &old_theme, p3tTheme &new_theme) {
    // The changes point into the entries, which must outlive them.
    const std::vector<themeEntry> old_entries = entriesOf(old_theme);
    const std::vector<themeEntry> new_entries = entriesOf(new_theme);
    std::vector<std::string> lines;
    for (const slotChange &change : differences(old_entries, new_entries))
        lines.push_back(changeLine(change));
    return lines;
}

std::vector<std::string> themeTextLines(p3tTheme &theme) {
    std::vector<std::string> lines;
    for (const themeEntry &entry : entriesOf(theme)) {
        std::string line = entry.group + " " + terminalText(entry.slot) + ": ";
        // Payloads are shown as size or length plus a checksum, so that a line-based diff of two
        // such texts shows a changed picture or sound as a changed line.
        switch (entry.kind) {
        case entryKind::text:
            line += quoted(entry.value);
            break;
        case entryKind::value:
            line += entry.value;
            break;
        case entryKind::picture:
        case entryKind::background:
            line += pixelsText(pictureOf(entry));
            break;
        case entryKind::sound:
            // The rate is written out beside the checksum because the checksum covers the samples
            // alone and would not change with the rate.
            if (const std::optional<vagSound> sound = soundOf(entry))
                line += secondsText(*sound) + " at " + std::to_string(sound->header.sample_rate) + " Hz, samples " +
                        crcText(sound->samples.data(), sound->samples.size() * sizeof(std::int16_t));
            else
                line += "not a sound";
            break;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

int themeTextCommand(const std::string &path) {
    p3tReadResult result;
    if (!readNamedTheme(path, result))
        return exitUnreadable;
    std::string text;
    for (const std::string &line : themeTextLines(result.theme))
        text += line + "\n";
    printOut(text);
    return exitOk;
}
