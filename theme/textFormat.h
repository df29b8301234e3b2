// SPDX-License-Identifier: MIT
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Text formatted like printf, of whatever length it comes to.
std::string formatted(const char *pattern, ...) __attribute__((format(printf, 1, 2)));
std::string formattedList(const char *pattern, va_list arguments);

// `value` as "0x" and lower-case hex digits ("0x1f").
std::string hex(std::uint64_t value);

// The length of the well-formed UTF-8 sequence at `at` of `text` (1 for ASCII), or 0 when
// the bytes there are none: a stray or missing continuation, an overlong form, a surrogate
// or a code point beyond U+10FFFF. The code point goes to `code` when it is given.
std::size_t utf8Sequence(std::string_view text, std::size_t at, std::uint32_t *code = nullptr);
// Whether all of `text` is well-formed UTF-8.
bool isUtf8(std::string_view text);
