// SPDX-License-Identifier: MIT
#include "cli/terminalText.h"

#include "theme/textFormat.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>

namespace {

// Characters that change the order or the lines in which a terminal shows what follows
// them: "safe\u202egnp.exe" would show as "safeexe.png".
bool reordersText(std::uint32_t code) {
    // In order: embeddings and overrides, isolates, the three direction marks, then the line and
    // paragraph separators.
    return (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069) || code == 0x200e ||
           code == 0x200f || code == 0x061c || code == 0x2028 || code == 0x2029;
}

// The length of the well-formed UTF-8 sequence at the start of `text` that is no control
// character, or 0; `code` is its code point.
std::size_t printableSequence(std::string_view text, std::uint32_t &code) {
    const std::size_t length = utf8Sequence(text, 0, &code);
    // Besides the ASCII controls this refuses 0x7f to 0x9f, which some terminals obey as commands.
    // The 0 makes terminalText escape one byte and go on with the next.
    return length == 0 || code < 0x20 || (code >= 0x7f && code < 0xa0) ? 0 : length;
}

}  // namespace

std::string terminalText(std::string_view text) {
    std::string out;
    out.reserve(std::min(text.size(), terminalLongestText));
    const std::size_t whole = text.size();
    while (!text.empty()) {
        // Tested before each piece, so the result can pass the limit by the last piece and this
        // note. The counts are bytes of the input, not of the escaped output.
        if (out.size() >= terminalLongestText) {
            out += "... (" + std::to_string(text.size()) + " of " + std::to_string(whole) + " bytes left out)";
            break;
        }
        std::uint32_t code = 0;
        const char c = text.front();
        std::size_t taken = 1;
        // Doubling the backslash keeps a literal "\n" in the input distinct from an escaped line
        // break.
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (const std::size_t length = printableSequence(text, code); length && !reordersText(code)) {
            out.append(text.substr(0, length));
            taken = length;
        } else if (length) {
            // The codes that reach this point have at most four hex digits, so six characters and
            // the final null fit.
            char escape[12];
            std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(code));
            out += escape;
            taken = length;
        } else {
            // Going through std::uint8_t stops a negative char from printing as ffffffff. The two
            // bytes c2 85, a control character, come out as "\xc2\x85" in two rounds.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", unsigned(std::uint8_t(c)));
            out += escape;
        }
        text.remove_prefix(taken);
    }
    return out;
}

namespace {

// What lines of one kind share: the line with each number and each quoted text left out.
std::string kindOf(std::string_view line) {
    std::string kind;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            quoted = !quoted;
            kind += '"';
        } else if (quoted) {
            // Only the pair of quotes stays, so lines that differ just in a file name are of one
            // kind.
            continue;
        } else if (std::isxdigit(static_cast<unsigned char>(c)) &&
                   (std::isdigit(static_cast<unsigned char>(c)) || (!kind.empty() && kind.back() == '#'))) {
            if (kind.empty() || kind.back() != '#')
                kind += '#';
        } else if (c == 'x' && !kind.empty() && kind.back() == '#') {
            continue;  // 0x...
        } else {
            kind += c;
        }
    }
    return kind;
}

}  // namespace

std::vector<std::string> cappedLines(const std::vector<std::string> &lines, std::size_t most) {
    std::map<std::string, std::size_t> total;
    std::vector<std::string> kinds;
    kinds.reserve(lines.size());
    // The totals need a pass of their own, because the note below is placed before the later lines
    // of its kind are reached.
    for (const std::string &line : lines)
        ++total[kinds.emplace_back(kindOf(line))];
    std::map<std::string, std::size_t> shown;
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t count = ++shown[kinds[i]];
        if (count <= most)
            kept.push_back(lines[i]);
        const std::size_t all = total[kinds[i]];
        // The note follows the last line kept of its kind: with `most` 2 and five alike, two are
        // kept, then "... and 3 more like this". It needs `most` to be at least 1, as `count`
        // starts there.
        if (count == most && all > most)
            kept.push_back("... and " + std::to_string(all - most) + " more like this");
    }
    return kept;
}
