// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// A locale that a theme's texts may be written in: the code its record carries, and its
// name in English and in its own language (UTF-8).
struct themeLocale {
    std::string_view code;
    std::string_view english_name;
    std::string_view native_name;
};

// The sixteen locales in the order the console lists them.
inline constexpr std::array<themeLocale, 16> theme_locales = {{
    {"en", "English", "English"},
    {"jp", "Japanese", "日本語"},
    {"fr", "French", "Français"},
    {"es", "Spanish", "Español"},
    {"de", "German", "Deutsch"},
    {"it", "Italian", "Italiano"},
    {"nl", "Dutch", "Nederlands"},
    {"pt", "Portuguese", "Português"},
    {"ru", "Russian", "Русский"},
    {"ko", "Korean", "한국어"},
    {"zh_t", "Chinese (traditional)", "繁體中文"},
    {"zh_s", "Chinese (simplified)", "简体中文"},
    {"fi", "Finnish", "Suomi"},
    {"sv", "Swedish", "Svenska"},
    {"da", "Danish", "Dansk"},
    {"no", "Norwegian", "Norsk"},
}};

inline constexpr std::size_t theme_locale_count = theme_locales.size();
