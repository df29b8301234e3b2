#include "p3t.h"

#include "bytes.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <thread>
#include <vector>

#include <sched.h>

p3tTheme theme;

p3tBuffer p3tBuffer::copyOf(const void *bytes, std::size_t count) {
    if (count == 0)
        return {};
    auto data = std::make_unique_for_overwrite<std::uint8_t[]>(count);
    std::memcpy(data.get(), bytes, count);
    return p3tBuffer(std::move(data), static_cast<std::uint32_t>(count));
}

p3tBuffer p3tBuffer::allocate(std::uint32_t count) {
    if (count == 0)
        return {};
    return p3tBuffer(std::make_unique_for_overwrite<std::uint8_t[]>(count), count);
}

namespace {
template <class Element, class Field>
p3tPosition<Element> findFirst(std::list<Element> &list, const std::string &name, Field field) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if ((*it).*field == name)
            return it;
    return std::nullopt;
}
}  // namespace

p3tIconPosition p3tTheme::findIcon(std::string id) {
    return findFirst(icontable.icons, id, &p3tIconElement::id);
}

p3tSoundEffectPosition p3tTheme::findSoundEffect(std::string id) {
    return findFirst(setable.sound_effects, id, &p3tSoundEffectElement::id);
}

p3tPointerPosition p3tTheme::findPointerIcon(std::string id) {
    return findFirst(pointertable.pointers, id, &p3tPointerElement::id);
}

p3tLocalizedInfoPosition p3tTheme::findLocalizedInfo(std::string locale) {
    return findFirst(infotable.localized_infos, locale, &p3tLocalizedInfoElement::locale);
}

void p3tTheme::clear() {
    // Every handle owns its bytes, so emptying a record or a list releases its payloads.
    infotable.info = p3tInfoElement{};
    infotable.localized_infos.clear();
    setable.sound_effects.clear();
    icontable.icons.clear();
    pointertable.pointers.clear();
    notification.release();
    notification_size = 0;
    bgimagetable.bgimages.clear();
    font_selection = 0;
    color_selection = 0;
}

std::vector<const p3tGIM *> themeGIMs(const p3tTheme &theme) {
    std::vector<const p3tGIM *> gims;
    auto add = [&](const p3tGIM &gim) {
        if (!gim.empty())
            gims.push_back(&gim);
    };
    add(theme.infotable.info.authoricon);
    add(theme.infotable.info.preview);
    add(theme.infotable.info.icon);
    for (const auto &icon : theme.icontable.icons)
        add(icon.src);
    for (const auto &pointer : theme.pointertable.pointers)
        add(pointer.src);
    add(theme.notification);
    return gims;
}

std::vector<const p3tBuffer *> themeRawPayloads(const p3tTheme &theme) {
    std::vector<const p3tBuffer *> raw;
    for (const auto &effect : theme.setable.sound_effects)
        for (const p3tVAG *side : {&effect.left, &effect.right})
            if (!side->empty())
                raw.push_back(side);
    for (const auto &pair : theme.bgimagetable.bgimages)
        for (const p3tJPEG *picture : {&pair.hd, &pair.sd})
            if (!picture->empty())
                raw.push_back(picture);
    return raw;
}

std::uint64_t themePayloadBytes(const p3tTheme &theme) {
    std::uint64_t total = 0;
    for (const p3tGIM *gim : themeGIMs(theme))
        total += gim->size;
    for (const p3tBuffer *raw : themeRawPayloads(theme))
        total += raw->size;
    return total;
}

unsigned p3tUsableCores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return std::max(1, CPU_COUNT(&allowed));
    return std::max(1u, std::thread::hardware_concurrency());
}

int loadP3THeader(std::FILE *file, p3tHeader &header) {
    std::uint8_t raw[p3tHeaderSize];
    if (std::fread(raw, 1, sizeof raw, file) != sizeof raw) {
        std::fclose(file);
        return 3;
    }
    std::uint32_t *words[] = {
        &header.magic,               &header.format_version,      &header.element_table_offset,
        &header.element_table_size,  &header.id_table_offset,     &header.id_table_size,
        &header.string_table_offset, &header.string_table_size,   &header.spare_table1_offset,
        &header.spare_table1_size,   &header.spare_table2_offset, &header.spare_table2_size,
        &header.file_table_offset,   &header.file_table_size,     &header.reserved0,
        &header.reserved1,
    };
    for (std::size_t i = 0; i < 16; ++i)
        *words[i] = readBE32(raw + 4 * i);
    return 0;
}

namespace {
// Reads a whole table into memory. A table that reaches past the end of the file is
// a short read, found before anything is allocated for it.
int readTable(std::FILE *file, std::uint32_t offset, std::uint32_t size, int short_status,
              std::vector<std::uint8_t> &bytes) {
    if (std::fseek(file, 0, SEEK_END) != 0) {
        std::fclose(file);
        return short_status;
    }
    const long end = std::ftell(file);
    if (end < 0 || std::uint64_t(offset) + size > std::uint64_t(end)) {
        std::fclose(file);
        return short_status;
    }
    try {
        bytes.resize(size);
    } catch (const std::bad_alloc &) {
        std::fclose(file);
        return 2;
    }
    if (std::fseek(file, long(offset), SEEK_SET) != 0 ||
        std::fread(bytes.data(), 1, size, file) != size) {
        std::fclose(file);
        return short_status;
    }
    return 0;
}

// Texts end at their zero byte or at the table's end, whichever comes first.
std::size_t textEnd(const std::vector<std::uint8_t> &bytes, std::size_t from) {
    const void *zero = std::memchr(bytes.data() + from, 0, bytes.size() - from);
    return zero ? std::size_t(static_cast<const std::uint8_t *>(zero) - bytes.data()) : bytes.size();
}
}  // namespace

int loadP3TStringTable(std::FILE *file, const p3tHeader &header, p3tStringTable &strings) {
    std::vector<std::uint8_t> bytes;
    if (int status = readTable(file, header.string_table_offset, header.string_table_size, 4, bytes))
        return status;
    std::size_t position = 0;
    while (position < bytes.size()) {
        const std::size_t end = textEnd(bytes, position);
        strings.emplace_hint(strings.end(), std::uint32_t(position),
                             std::string(bytes.begin() + position, bytes.begin() + end));
        position = end + 1;
    }
    return 0;
}

int loadP3TIdTable(std::FILE *file, const p3tHeader &header, p3tStringTable &ids) {
    std::vector<std::uint8_t> bytes;
    if (int status = readTable(file, header.id_table_offset, header.id_table_size, 5, bytes))
        return status;
    std::size_t position = 0;
    // An entry whose owner word is cut off by the table's end ends the parse.
    while (position + 4 <= bytes.size()) {
        const std::size_t end = textEnd(bytes, position + 4);
        ids.emplace_hint(ids.end(), std::uint32_t(position),
                         std::string(bytes.begin() + position + 4, bytes.begin() + end));
        position = end + 1;
    }
    return 0;
}
