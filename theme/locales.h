// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// A locale that a theme's texts may be written in: the code its record carries, its name
// in English and in its own language (UTF-8), and the code that Qt's translations go by
// (Norwegian is Bokmål, as Qt names it).
struct themeLocale {
    std::string_view code;
    std::string_view english_name;
    std::string_view native_name;
    std::string_view qt_code;
};

// The sixteen locales in the order the console lists them.
inline constexpr std::array<themeLocale, 16> theme_locales = {{
    {"en", "English", "English", "en"},
    {"jp", "Japanese", "日本語", "ja"},
    {"fr", "French", "Français", "fr"},
    {"es", "Spanish", "Español", "es"},
    {"de", "German", "Deutsch", "de"},
    {"it", "Italian", "Italiano", "it"},
    {"nl", "Dutch", "Nederlands", "nl"},
    {"pt", "Portuguese", "Português", "pt"},
    {"ru", "Russian", "Русский", "ru"},
    {"ko", "Korean", "한국어", "ko"},
    {"zh_t", "Chinese (traditional)", "繁體中文", "zh_TW"},
    {"zh_s", "Chinese (simplified)", "简体中文", "zh_CN"},
    {"fi", "Finnish", "Suomi", "fi"},
    {"sv", "Swedish", "Svenska", "sv"},
    {"da", "Danish", "Dansk", "da"},
    {"no", "Norwegian", "Norsk", "nb"},
}};

inline constexpr std::size_t theme_locale_count = theme_locales.size();
