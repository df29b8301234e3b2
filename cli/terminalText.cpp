// SPDX-License-Identifier: MIT
#include "cli/terminalText.h"

#include "theme/textFormat.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>

namespace {

// The length of the well-formed UTF-8 sequence at the start of `text` that is no control
// character, or 0.
std::size_t printableSequence(std::string_view text) {
    std::uint32_t code = 0;
    const std::size_t length = utf8Sequence(text, 0, &code);
    return length == 0 || code < 0x20 || (code >= 0x7f && code < 0xa0) ? 0 : length;
}

}  // namespace

std::string terminalText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const char c = text.front();
        std::size_t taken = 1;
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (const std::size_t length = printableSequence(text)) {
            out.append(text.substr(0, length));
            taken = length;
        } else {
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
    for (const std::string &line : lines)
        ++total[kinds.emplace_back(kindOf(line))];
    std::map<std::string, std::size_t> shown;
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t count = ++shown[kinds[i]];
        if (count <= most)
            kept.push_back(lines[i]);
        const std::size_t all = total[kinds[i]];
        if (count == most && all > most)
            kept.push_back("... and " + std::to_string(all - most) + " more like this");
    }
    return kept;
}
