// SPDX-License-Identifier: MIT
#include "cli/themeThumbnail.h"

#include "theme/container.h"
#include "theme/gim.h"
#include "theme/plainFile.h"
#include "theme/slots.h"

#include <algorithm>
#include <memory>
#include <new>
#include <set>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fills a theme with just the payloads that a thumbnail shows. readThumbnailTheme reads the
// tables, walks the elements once to note pointers to the attributes of the preview and of the
// menu's pictures, then loads the preview or, failing that, the noted menu pictures. payloadReader
// checks each payload against the file's size and one shared budget. extractRippedElements comes
// last, because it must see the elements with their payloads in place. lookup answers an unknown
// offset with a static empty string, so its reference outlives the call.
const std::string &lookup(const p3tStringTable &table, std::uint32_t offset) {
    static const std::string empty;
    const auto found = table.find(offset);
    return found == table.end() ? empty : found->second;
}

// The payloads of one file read one at a time, each checked against the file's size and
// charged to the budget of a whole read.
class payloadReader {
public:
    // The descriptor is borrowed: the caller opens it and closes it after the last load.
    payloadReader(int fd, std::uint64_t size, std::uint64_t table_offset)
        : fd_(fd), size_(size), table_offset_(table_offset), budget_(p3tReadBudget(size)) {}

    // Puts the payload that `attribute` names into it; false, leaving it empty, when the
    // file does not hold it whole, it is over the budget or it does not inflate.
    bool load(p3tAttribute &attribute, p3tPayloadKind kind) {
        // Emptied before any check, so each return of false below leaves no old payload behind.
        attribute.owned.release();
        attribute.data = nullptr;
        attribute.data_size = 0;
        attribute.payload_kind = kind;
        const std::uint64_t at = table_offset_ + attribute.value;
        const std::uint32_t length = attribute.length;
        // Written as a subtraction so that no sum can overflow, and `at > size_` is tested first
        // so that the difference cannot wrap. With a size of 1000 and a payload at 900, a length
        // of 200 fails because only 100 bytes remain.
        if (length == 0 || at > size_ || length > size_ - at || length > budget_)
            return false;
        p3tBuffer stored;
        try {
            stored = p3tBuffer::allocate(length);
        } catch (const std::bad_alloc &) {
            return false;
        }
        if (!readAll(stored.bytes(), length, at))
            return false;
        // The stored bytes are charged once read; the inflated bytes are charged separately below.
        budget_ -= length;
        if (kind == p3tCompressedGIM) {
            std::unique_ptr<std::uint8_t[]> image;
            bool exceeded = false;
            std::uint64_t produced = 0;
            const auto ceiling = std::uint32_t(std::min<std::uint64_t>(budget_, gimInflateCeiling));
            // Stays negative if the allocation throws, so that case leaves through the same `count
            // <= 0` as a failed inflation.
            int count = -6;
            try {
                count = uncompressGIMBufferWithin(std::as_const(stored).bytes(), length, ceiling, image, exceeded,
                                                  &produced);
            } catch (const std::bad_alloc &) {
            }
            // Charged before the result is looked at, so the output of a failed inflation counts
            // too. The min keeps the unsigned budget from wrapping below 0.
            budget_ -= std::min(budget_, produced);
            if (count <= 0)
                return false;
            stored = p3tBuffer(std::move(image), std::uint32_t(count));
        }
        // The buffer moves into the attribute first, so that `data` is taken from its final owner.
        attribute.owned = std::move(stored);
        attribute.data = std::as_const(attribute.owned).bytes();
        attribute.data_size = attribute.owned.size;
        return true;
    }

private:
    bool readAll(std::uint8_t *out, std::size_t count, std::uint64_t offset) const {
        return readFileAt(fd_, out, count, offset);
    }

    int fd_;
    std::uint64_t size_;
    std::uint64_t table_offset_;
    std::uint64_t budget_;
};

// Whether a GIM's rows are all there, so that it can be shown.
bool showable(const p3tAttribute &attribute) {
    const gimDimensions size = gimDimensionsOf(attribute.data, attribute.data_size);
    return size.width > 0 && size.height > 0 && gimLength(size.width, size.height) <= attribute.data_size;
}

}  // namespace

int readThumbnailTheme(const std::string &path, p3tTheme &theme) {
    p3tHeader header;
    p3tStringTable strings;
    p3tStringTable ids;
    p3tElementTable elements;
    if (int status = p3tReadTables(path, header, strings, ids, elements, {.payloads = p3tPayloadRead::records}))
        return status;

    // The attributes that hold what a thumbnail may show: the preview, and what drawing the
    // menu needs (the first element of each id, as the menu binds them).
    p3tAttribute *preview = nullptr;
    std::vector<std::pair<p3tAttribute *, p3tPayloadKind>> menu;
    std::set<std::string_view> shown_icons;
    // A negative item marks the icon of a category itself, so this takes each category's icon and,
    // from category 0 alone, the items.
    for (const iconSlot &slot : icon_slot_table)
        if (slot.item < 0 || slot.category == 0)
            shown_icons.insert(slot.id);
    std::set<std::string> bound;
    bool background_taken = false;
    for (auto &[offset, element] : elements) {
        const std::string &name = lookup(strings, element.name);
        if (name == "info") {
            for (p3tAttribute &attribute : element.attributes)
                if (attribute.type == p3tFileType && lookup(strings, attribute.name) == "preview")
                    preview = &attribute;
        } else if (name == "icon") {
            p3tAttribute *source = nullptr;
            std::string id;
            // The attributes may come in either order, so both are gathered before the icon is
            // judged.
            for (p3tAttribute &attribute : element.attributes) {
                const std::string &attribute_name = lookup(strings, attribute.name);
                if (attribute.type == p3tFileType && attribute_name == "src")
                    source = &attribute;
                else if (attribute_name == "id")
                    id = lookup(ids, attribute.value);
            }
            // The insert runs only when the first two tests hold, so an icon without a source does
            // not use up its id, and a later one with that id can still be taken.
            if (source && shown_icons.count(id) && bound.insert(id).second)
                menu.emplace_back(source, p3tCompressedGIM);
        } else if (name == "bgimage" && !background_taken) {
            // Set even if this pair turns out to have no picture: a later pair must not stand in
            // for the first.
            background_taken = true;
            p3tAttribute *hd = nullptr;
            p3tAttribute *sd = nullptr;
            for (p3tAttribute &attribute : element.attributes) {
                const std::string &attribute_name = lookup(strings, attribute.name);
                if (attribute.type != p3tFileType)
                    continue;
                if (attribute_name == "hd")
                    hd = &attribute;
                else if (attribute_name == "sd")
                    sd = &attribute;
            }
            // An HD attribute of length 0 counts as missing. With neither picture the pointer is
            // null and nothing is added.
            if (p3tAttribute *picture = hd && hd->length ? hd : sd)
                menu.emplace_back(picture, p3tRawBackground);
        }
    }

    const p3tResult<int> opened = openPlainFile(path, true);
    if (!opened)
        return p3tCannotOpen;
    const int fd = *opened;
    // The size comes from the open descriptor, so the bounds belong to the very file that the
    // payloads are read from.
    struct stat status {};
    if (fstat(fd, &status) != 0) {
        close(fd);
        return p3tCannotOpen;
    }
    payloadReader reader(fd, std::uint64_t(status.st_size), header.file_table_offset);
    if (!preview || !reader.load(*preview, p3tCompressedGIM) || !showable(*preview)) {
        if (preview) {
            // A preview that loaded but lacks rows must be emptied, or the caller would take it
            // for a picture instead of drawing the menu. What it cost stays charged to the budget.
            preview->owned.release();
            preview->data = nullptr;
            preview->data_size = 0;
        }
        for (auto &[attribute, kind] : menu)
            reader.load(*attribute, kind);
    }
    close(fd);
    extractRippedElements(theme, strings, ids, elements);
    return p3tOk;
}
