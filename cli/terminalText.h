// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// Texts of a theme (ids, names, a reader's diagnostics that quote them) are bytes from
// anywhere. Printed as they are, an escape sequence would run in the user's terminal and a
// newline would forge a line that a script reads.

// `text` with every control character written as an escape ("\n", "\t", "\r", "\x1b",
// the C1 controls and bytes that are not UTF-8 as "\xNN" each) and a backslash as "\\";
// printable UTF-8 is kept as it is.
std::string terminalText(std::string_view text);
