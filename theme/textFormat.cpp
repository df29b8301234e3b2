// SPDX-License-Identifier: MIT
#include "theme/textFormat.h"

#include <cstdio>

// Formats text in printf style and checks UTF-8 one sequence at a time. Formatting tries a fixed
// buffer first and runs a second time only when the result is too long for it; a formatting error
// gives an empty text. The UTF-8 check walks a text by the length of each sequence it decodes.
std::string formattedList(const char *pattern, va_list arguments) {
    va_list again;
    // The first vsnprintf uses up `arguments`, so a second pass needs its own copy.
    va_copy(again, arguments);
    char line[512];
    const int length = std::vsnprintf(line, sizeof line, pattern, arguments);
    std::string text;
    if (length >= 0 && std::size_t(length) < sizeof line) {
        text.assign(line, std::size_t(length));
    } else if (length >= 0) {
        // Long names make long lines: format again into room of the right size.
        text.resize(std::size_t(length) + 1);
        std::vsnprintf(text.data(), text.size(), pattern, again);
        // Drops the terminator: 512 characters need 513 bytes, then shrink back to 512.
        text.resize(std::size_t(length));
    }
    va_end(again);
    return text;
}

std::string formatted(const char *pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formattedList(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string hex(std::uint64_t value) { return formatted("0x%llx", static_cast<unsigned long long>(value)); }

// `at` must lie inside `text`; `code` is left untouched when 0 is returned.
std::size_t utf8Sequence(std::string_view text, std::size_t at, std::uint32_t *code) {
    const auto lead = std::uint8_t(text[at]);
    std::size_t length = 0;
    std::uint32_t lowest = 0;
    if (lead < 0x80)
        length = 1;
    else if (lead >= 0xc2 && lead < 0xe0)
        length = 2, lowest = 0x80;
    else if (lead >= 0xe0 && lead < 0xf0)
        length = 3, lowest = 0x800;
    else if (lead >= 0xf0 && lead < 0xf5)
        length = 4, lowest = 0x10000;
    if (length == 0 || at + length > text.size())
        return 0;
    // The mask keeps the lead's payload bits: e2 82 ac has length 3 and mask 0x0f, giving 2, then
    // 0x82, then 0x20ac.
    std::uint32_t point = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = std::uint8_t(text[at + i]);
        if ((next & 0xc0) != 0x80)
            return 0;
        point = point << 6 | (next & 0x3f);
    }
    // `lowest` refuses overlong forms: e0 80 80 decodes to 0, below 0x800.
    if (point < lowest || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff))
        return 0;
    if (code)
        *code = point;
    return length;
}

bool isUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8Sequence(text, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}
