// SPDX-License-Identifier: MIT
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>

// Text formatted like printf, of whatever length it comes to.
std::string formatted(const char *pattern, ...) __attribute__((format(printf, 1, 2)));
std::string formattedList(const char *pattern, va_list arguments);

// `value` as "0x" and lower-case hex digits ("0x1f").
std::string hex(std::uint64_t value);
