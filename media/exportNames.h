// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// The names that an export gives the files of a theme's slots, by which Import Folder knows
// a file's slot again and `p3t sound encode` names the two sides of a stereo file. Plain
// C++, so that the commands without Qt share them.

// The two sides of a sound, left and right: "se_cursor_left".
inline constexpr std::string_view sound_side_suffixes[] = {"_left", "_right"};
// The pictures of a background pair, HD and SD, numbered from 1: "bg_hd01", "bg_sd01".
inline constexpr std::string_view background_prefixes[] = {"bg_hd", "bg_sd"};
inline constexpr std::string_view notification_stem = "notification";

// The name of the GIM kept beside a picture file, or written in its place: "icon_user.gim"
// for "icon_user.png".
inline std::string gimFileName(std::string_view picture) {
    return std::string(picture.substr(0, picture.rfind('.'))) + ".gim";
}

// "<stem>_left" for side 0, "<stem>_right" for side 1.
inline std::string soundSideStem(std::string_view stem, int side) {
    return std::string(stem) + std::string(sound_side_suffixes[side]);
}

// "bg_hd01", "bg_sd12": pair `pair` (from 1) with two digits or more.
inline std::string backgroundStem(bool hd, unsigned pair) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02u", pair);
    return std::string(background_prefixes[hd ? 0 : 1]) + digits;
}
