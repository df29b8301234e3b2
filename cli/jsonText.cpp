// SPDX-License-Identifier: MIT
#include "cli/jsonText.h"

#include "theme/textFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// A text written into JSON as Qt writes it, but for what would make two texts look the
// same: each byte of a broken sequence is "\udcNN" (the lone surrogate U+DC00 + byte, which
// no UTF-8 text gives, so the bytes can be told back) where Qt writes one replacement
// character for every one, and a byte order mark at the start, which Qt drops, is "\ufeff".
void writeText(std::string &out, const std::string &text) {
    out += '"';
    std::size_t at = 0;
    // Only a mark at the very start is escaped. A later one is copied by the loop like any other
    // character of three bytes.
    if (text.compare(0, 3, "\xef\xbb\xbf") == 0) {
        out += "\\ufeff";
        at = 3;
    }
    while (at < text.size()) {
        const std::size_t length = utf8Sequence(text, at);
        if (length == 0) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\udc%02x", unsigned(std::uint8_t(text[at])));
            out += escape;
            ++at;
            continue;
        }
        if (length > 1) {
            out.append(text, at, length);
            at += length;
            continue;
        }
        const char c = text[at++];
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (std::uint8_t(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(c));
                out += escape;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void writeInteger(std::string &out, std::int64_t value) {
    // The longest value, the lowest 64-bit integer, takes 20 characters. std::to_chars writes no
    // terminating zero, so the returned pointer marks the end.
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// As Qt: a whole number that a double holds exactly as an integer, else the shortest digits
// that read back the same, in plain or exponent form, whichever is shorter (plain on a tie).
void writeReal(std::string &out, double value) {
    // JSON has no notation for infinities or NaN.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The limit is 2^53, which also keeps the cast to std::int64_t in range. Negative zero passes
    // this test and is written as "0".
    if (value == std::trunc(value) && std::abs(value) <= 9007199254740992.0) {
        writeInteger(out, std::int64_t(value));
        return;
    }
    char buffer[40];
    // Without a precision, std::to_chars gives the fewest digits that read back as the same
    // double. The plain form below is built from these digits, so both forms have the same value.
    const std::string exponent(buffer,
                               std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr);
    const std::size_t e = exponent.find('e');
    const bool negative = exponent[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (exponent[i] != '.')
            digits += exponent[i];
    // How many digits stand before the decimal point. 1234.5 is "1.2345e+03": digits 12345, point
    // 4, plain "1234.5". 1.5e-07 has point -6, so six zeros follow "0.", giving "0.00000015".
    const long point = std::strtol(exponent.c_str() + e + 1, nullptr, 10) + 1;
    std::string plain = negative ? "-" : "";
    if (point <= 0)
        plain += "0." + std::string(std::size_t(-point), '0') + digits;
    else if (std::size_t(point) >= digits.size())
        plain += digits + std::string(std::size_t(point) - digits.size(), '0');
    else
        plain += digits.substr(0, std::size_t(point)) + "." + digits.substr(std::size_t(point));
    // 0.001 ties with "1e-03" at five characters and stays plain; "1.5e-07" with 7 beats its plain
    // form with 10.
    out += plain.size() <= exponent.size() ? plain : exponent;
}

}  // namespace

jsonValue jsonValue::boolean(bool value) {
    jsonValue v(kind::boolean);
    v.boolean_ = value;
    return v;
}

jsonValue jsonValue::integer(std::int64_t value) {
    jsonValue v(kind::integer);
    v.integer_ = value;
    return v;
}

jsonValue jsonValue::real(double value) {
    jsonValue v(kind::real);
    v.real_ = value;
    return v;
}

jsonValue jsonValue::text(std::string utf8) {
    jsonValue v(kind::text);
    v.text_ = std::move(utf8);
    return v;
}

jsonValue jsonValue::array() { return jsonValue(kind::array); }

jsonValue jsonValue::object(std::initializer_list<std::pair<std::string, jsonValue>> members) {
    jsonValue v(kind::object);
    for (const auto &[key, value] : members)
        v.insert(key, value);
    return v;
}

// Array items share `items_` with object members and carry an empty key, which `write` leaves out
// for arrays.
void jsonValue::append(jsonValue item) { items_.emplace_back(std::string(), std::move(item)); }

// Keeps the members sorted by key, which the binary search relies on, so the output does not
// depend on the order of the calls. A key that is already there gets the new value: inserting b,
// a, b leaves a and the second b.
void jsonValue::insert(const std::string &key, jsonValue value) {
    const auto at = std::lower_bound(items_.begin(), items_.end(), key,
                                     [](const auto &item, const std::string &k) { return item.first < k; });
    if (at != items_.end() && at->first == key)
        at->second = std::move(value);
    else
        items_.emplace(at, key, std::move(value));
}

std::string jsonValue::document() const {
    std::string out;
    write(out, 0);
    out += '\n';
    return out;
}

// `level` is the depth of this value: its items are indented by 4 * (level + 1) spaces and its
// closing bracket by 4 * level. The opening bracket gets no indent, as it follows the key or the
// indent that the caller wrote.
void jsonValue::write(std::string &out, int level) const {
    switch (kind_) {
    case kind::null:
        out += "null";
        return;
    case kind::boolean:
        out += boolean_ ? "true" : "false";
        return;
    case kind::integer:
        writeInteger(out, integer_);
        return;
    case kind::real:
        writeReal(out, real_);
        return;
    case kind::text:
        writeText(out, text_);
        return;
    case kind::array:
    case kind::object:
        break;
    }
    const bool object = kind_ == kind::object;
    out += object ? "{\n" : "[\n";
    for (std::size_t i = 0; i < items_.size(); ++i) {
        out.append(std::size_t(4 * (level + 1)), ' ');
        if (object) {
            writeText(out, items_[i].first);
            out += ": ";
        }
        items_[i].second.write(out, level + 1);
        // No comma after the last item, which JSON does not allow.
        out += i + 1 < items_.size() ? ",\n" : "\n";
    }
    out.append(std::size_t(4 * level), ' ');
    out += object ? '}' : ']';
}
