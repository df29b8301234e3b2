// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts of a theme (ids, names, a reader's diagnostics that quote them) are bytes from
// anywhere. Printed as they are, an escape sequence would run in the user's terminal and a
// newline would forge a line that a script reads.

// The most bytes of one text written; a 1 MB name would otherwise fill the screen as one line.
inline constexpr std::size_t terminalLongestText = 4096;

// `text` with every control character written as an escape ("\n", "\t", "\r", "\x1b",
// the C1 controls and bytes that are not UTF-8 as "\xNN" each), the characters that
// reorder or break what a terminal shows (U+202A to U+202E, U+2066 to U+2069, U+200E,
// U+200F, U+061C, U+2028, U+2029) as "\uNNNN", and a backslash as "\\"; printable UTF-8
// is kept as it is. Beyond terminalLongestText bytes the rest is left out, and counted.
std::string terminalText(std::string_view text);

// Lines of one kind (the same words, whatever numbers and quoted texts they hold) beyond
// the first `most`: a damaged file can give one for every frame or element.
inline constexpr std::size_t linesOfAKind = 20;

// `lines` with each kind cut to its first `most`; after the last line kept of a kind that
// had more, "... and N more like this".
std::vector<std::string> cappedLines(const std::vector<std::string> &lines, std::size_t most = linesOfAKind);
