// SPDX-License-Identifier: MIT
#pragma once

#include "theme/p3t.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

constexpr std::uint32_t p3tNone = 0xFFFFFFFFu;
constexpr std::uint32_t p3tMagic = 0x50335446u;  // "P3TF"
constexpr std::uint32_t p3tFormatVersion = 0x00000110u;

// The names of the elements that the editor reads and writes, in the order of the tree.
inline constexpr const char *p3tElementNames[] = {"theme",        "infotable",    "info",    "localizedinfo", "setable",
                                                  "se",           "icontable",    "icon",    "pointertable",  "pointer",
                                                  "notification", "bgimagetable", "bgimage", "font",          "color"};

enum p3tAttributeType : std::uint32_t {
    p3tIntegerType = 1,
    p3tFloatType = 2,
    p3tStringType = 3,
    p3tFileType = 6,
    p3tIdType = 7,
};

enum p3tPayloadKind : std::uint32_t {
    p3tCompressedGIM = 0,
    p3tRawBackground = 1,
    p3tRawSound = 2,
};

struct p3tHeader {
    std::uint32_t magic = 0;
    std::uint32_t format_version = 0;
    std::uint32_t element_table_offset = 0;
    std::uint32_t element_table_size = 0;
    std::uint32_t id_table_offset = 0;
    std::uint32_t id_table_size = 0;
    std::uint32_t string_table_offset = 0;
    std::uint32_t string_table_size = 0;
    std::uint32_t spare_table1_offset = 0;
    std::uint32_t spare_table1_size = 0;
    std::uint32_t spare_table2_offset = 0;
    std::uint32_t spare_table2_size = 0;
    std::uint32_t file_table_offset = 0;
    std::uint32_t file_table_size = 0;
    std::uint32_t reserved0 = 0;
    std::uint32_t reserved1 = 0;
};

constexpr std::size_t p3tHeaderSize = 64;

// The header's words in file order, each a big-endian word at `offset`, under its name.
struct p3tHeaderWord {
    const char *name;
    std::uint32_t offset;
    std::uint32_t p3tHeader::*field;
};
inline constexpr p3tHeaderWord p3tHeaderWords[] = {
    {"magic", 0x00, &p3tHeader::magic},
    {"format_version", 0x04, &p3tHeader::format_version},
    {"element_table_offset", 0x08, &p3tHeader::element_table_offset},
    {"element_table_size", 0x0C, &p3tHeader::element_table_size},
    {"id_table_offset", 0x10, &p3tHeader::id_table_offset},
    {"id_table_size", 0x14, &p3tHeader::id_table_size},
    {"string_table_offset", 0x18, &p3tHeader::string_table_offset},
    {"string_table_size", 0x1C, &p3tHeader::string_table_size},
    {"spare_table1_offset", 0x20, &p3tHeader::spare_table1_offset},
    {"spare_table1_size", 0x24, &p3tHeader::spare_table1_size},
    {"spare_table2_offset", 0x28, &p3tHeader::spare_table2_offset},
    {"spare_table2_size", 0x2C, &p3tHeader::spare_table2_size},
    {"file_table_offset", 0x30, &p3tHeader::file_table_offset},
    {"file_table_size", 0x34, &p3tHeader::file_table_size},
    {"reserved0", 0x38, &p3tHeader::reserved0},
    {"reserved1", 0x3C, &p3tHeader::reserved1},
};
static_assert(std::size(p3tHeaderWords) * 4 == p3tHeaderSize);

// The header held in the p3tHeaderSize bytes at `raw`, and the other way round.
p3tHeader p3tHeaderFromBytes(const std::uint8_t *raw);
void p3tHeaderToBytes(const p3tHeader &header, std::uint8_t *raw);
// The row of p3tHeaderWords for one field of the header.
const p3tHeaderWord &p3tHeaderWordOf(std::uint32_t p3tHeader::*field);

constexpr std::size_t p3tElementRecordSize = 28;
constexpr std::size_t p3tAttributeRecordSize = 16;

struct p3tAttribute {
    std::uint32_t name = 0;
    std::uint32_t type = 0;
    std::uint32_t value = 0;
    std::uint32_t length = 0;
    // File attributes only: the payload bytes. `data` points either into `owned`
    // (a buffer made by the reader or a compressed copy made by the writer) or,
    // for raw sounds and backgrounds being written, into the theme's own buffer.
    const std::uint8_t *data = nullptr;
    std::uint32_t data_size = 0;
    std::uint32_t payload_kind = p3tCompressedGIM;
    p3tBuffer owned;
};

struct p3tElement {
    std::uint32_t name = 0;
    std::uint32_t attribute_count = 0;
    std::uint32_t parent = p3tNone;
    std::uint32_t prev_sibling = p3tNone;
    std::uint32_t next_sibling = p3tNone;
    std::uint32_t first_child = p3tNone;
    std::uint32_t last_child = p3tNone;
    std::vector<p3tAttribute> attributes;
    std::uint32_t offset = 0;
};

// The elements of a table by their offset, in offset order, as an ordered map keeps them.
// Tables are read and written in rising offset order, so an element is appended in one
// block of many rather than in a tree node of its own; a reference to one stays valid
// while others are appended (an element added below the last one moves those above it).
class p3tElementTable {
public:
    using value_type = std::pair<std::uint32_t, p3tElement>;
    using iterator = std::deque<value_type>::iterator;
    using const_iterator = std::deque<value_type>::const_iterator;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    // Adds `element` under `offset` unless the offset has one, which then stays.
    std::pair<iterator, bool> emplace(std::uint32_t offset, p3tElement element) {
        if (entries_.empty() || entries_.back().first < offset) {
            entries_.emplace_back(offset, std::move(element));
            return {std::prev(entries_.end()), true};
        }
        const iterator at = lowerBound(offset);
        if (at->first == offset)
            return {at, false};
        return {entries_.emplace(at, offset, std::move(element)), true};
    }

private:
    iterator lowerBound(std::uint32_t offset) {
        return std::lower_bound(entries_.begin(), entries_.end(), offset,
                                [](const value_type &entry, std::uint32_t key) { return entry.first < key; });
    }

    std::deque<value_type> entries_;
};

// The element record's words in file order, each big-endian; then one record of
// p3tAttributeWords for each attribute.
inline constexpr std::uint32_t p3tElement::*p3tElementWords[] = {
    &p3tElement::name,         &p3tElement::attribute_count, &p3tElement::parent,    &p3tElement::prev_sibling,
    &p3tElement::next_sibling, &p3tElement::first_child,     &p3tElement::last_child};
inline constexpr std::uint32_t p3tAttribute::*p3tAttributeWords[] = {&p3tAttribute::name, &p3tAttribute::type,
                                                                     &p3tAttribute::value, &p3tAttribute::length};
static_assert(std::size(p3tElementWords) * 4 == p3tElementRecordSize);
static_assert(std::size(p3tAttributeWords) * 4 == p3tAttributeRecordSize);

// Tables and payloads start on 16-byte boundaries.
template <class Offset>
constexpr Offset align16(Offset x) {
    return (x + 15u) & ~Offset(15);
}

// How the payloads of an element of this name are stored: sounds and backgrounds as
// they are, every other payload as a deflated GIM.
constexpr p3tPayloadKind p3tPayloadKindOf(std::string_view element_name) {
    return element_name == "se" ? p3tRawSound : element_name == "bgimage" ? p3tRawBackground : p3tCompressedGIM;
}

// The table loaders return 0 on success; on failure they close `file` and return
// 3 (short header), 2 (no memory), 4 (short string table) or 5 (short id table).
int loadP3THeader(std::FILE *file, p3tHeader &header);
int loadP3TStringTable(std::FILE *file, const p3tHeader &header, p3tStringTable &strings);
int loadP3TIdTable(std::FILE *file, const p3tHeader &header, p3tStringTable &ids);

// The second stage of reading: each element of the table handed by name to the function
// that moves it into `theme`; the payloads pass from the elements to the theme.
void extractRippedElements(p3tTheme &theme, const p3tStringTable &ripped_strings, const p3tStringTable &ripped_ids,
                           p3tElementTable &ripped_elements);
void extractInfoElement(p3tTheme &, const p3tStringTable &, const p3tStringTable &, p3tElementTable &, p3tElement &);
void extractLocalizedInfoElement(p3tTheme &, const p3tStringTable &, const p3tStringTable &, p3tElementTable &,
                                 p3tElement &);
void extractSoundEffectElement(p3tTheme &, const p3tStringTable &, const p3tStringTable &, p3tElementTable &,
                               p3tElement &);
void extractIconElement(p3tTheme &, const p3tStringTable &, const p3tStringTable &, p3tElementTable &, p3tElement &);
void extractPointerElement(p3tTheme &, const p3tStringTable &, const p3tStringTable &, p3tElementTable &, p3tElement &);
void extractNotificationElement(p3tTheme &, const p3tStringTable &, const p3tStringTable &, p3tElementTable &,
                                p3tElement &);
void extractBGImageElement(p3tTheme &, const p3tStringTable &, const p3tStringTable &, p3tElementTable &, p3tElement &);
void extractFontElement(p3tTheme &, const p3tStringTable &, const p3tStringTable &, p3tElementTable &, p3tElement &);
void extractColorElement(p3tTheme &, const p3tStringTable &, const p3tStringTable &, p3tElementTable &, p3tElement &);
