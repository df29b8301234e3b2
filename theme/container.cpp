// SPDX-License-Identifier: MIT
#include "theme/container.h"

#include "theme/bytes.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

p3tHeader p3tHeaderFromBytes(const std::uint8_t *raw) {
    p3tHeader header;
    for (const p3tHeaderWord &word : p3tHeaderWords)
        header.*word.field = readBE32(raw + word.offset);
    return header;
}

void p3tHeaderToBytes(const p3tHeader &header, std::uint8_t *raw) {
    for (const p3tHeaderWord &word : p3tHeaderWords)
        writeBE32(raw + word.offset, header.*word.field);
}

const p3tHeaderWord &p3tHeaderWordOf(std::uint32_t p3tHeader::*field) {
    for (const p3tHeaderWord &word : p3tHeaderWords)
        if (word.field == field)
            return word;
    // Every field of p3tHeader has its row; a new field without one is our own mistake.
    std::abort();
}

int loadP3THeader(std::FILE *file, p3tHeader &header) {
    std::uint8_t raw[p3tHeaderSize];
    if (std::fread(raw, 1, sizeof raw, file) != sizeof raw) {
        std::fclose(file);
        return p3tShortHeader;
    }
    header = p3tHeaderFromBytes(raw);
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
        return p3tNoMemory;
    }
    if (std::fseek(file, long(offset), SEEK_SET) != 0 || std::fread(bytes.data(), 1, size, file) != size) {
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
    if (int status = readTable(file, header.string_table_offset, header.string_table_size, p3tShortStringTable, bytes))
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
    if (int status = readTable(file, header.id_table_offset, header.id_table_size, p3tShortIdTable, bytes))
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
