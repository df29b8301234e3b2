// SPDX-License-Identifier: MIT
#include "theme/textFormat.h"

#include <cstdio>

// Formats into a 512-byte stack buffer first and goes to the heap only when the text does not fit;
// the variadic wrapper and, through it, the hex helper both end here.
std::string formattedList(const char *pattern, va_list arguments) {
    va_list again;
    // The first vsnprintf uses up `arguments`, so a second pass needs its own copy.
    va_copy(again, arguments);
    char line[512];
    const int length = std::vsnprintf(line, sizeof line, pattern, arguments);
    std::string text;
    // The length leaves out the terminator: 511 characters fit, 512 do not. A negative length, an
    // error, leaves the text empty.
    if (length >= 0 && std::size_t(length) < sizeof line) {
        text.assign(line, std::size_t(length));
    } else if (length >= 0) {
        // Long names make long lines: format again into room of the right size.
        text.resize(std::size_t(length) + 1);
        std::vsnprintf(text.data(), text.size(), pattern, again);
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
