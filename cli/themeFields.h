#pragma once

#include "theme/p3t.h"

#include <QString>

#include <string>
#include <utility>

// The texts of the theme-wide record and of a locale's record, under the names of their
// attributes and in the order the writer emits them, so that every command lists,
// writes and reads the same fields.
inline constexpr std::pair<const char *, std::string p3tInfoElement::*> infoTexts[] = {
    {"comment", &p3tInfoElement::comment}, {"name", &p3tInfoElement::name},
    {"author", &p3tInfoElement::author},   {"url", &p3tInfoElement::url},
    {"version", &p3tInfoElement::version}, {"mtime", &p3tInfoElement::mtime},
    {"genre", &p3tInfoElement::genre}};

inline constexpr std::pair<const char *, std::string p3tLocalizedInfoElement::*> localizedTexts[] = {
    {"comment", &p3tLocalizedInfoElement::comment}, {"name", &p3tLocalizedInfoElement::name},
    {"author", &p3tLocalizedInfoElement::author},   {"url", &p3tLocalizedInfoElement::url},
    {"version", &p3tLocalizedInfoElement::version}, {"genre", &p3tLocalizedInfoElement::genre}};

// A text of the model (bytes holding UTF-8) as a QString; bytes that are not UTF-8
// become replacement characters.
inline QString utf8Text(const std::string &bytes) {
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}
