// SPDX-License-Identifier: MIT
#pragma once

#include "theme/p3t.h"

#include <array>
#include <cstddef>
#include <string_view>

// The slots of a theme that the console knows by element id: every icon with its place in
// the menu, the pointers, the sound effects with their two sides, and the pictures of the
// information record. Everything that names a slot (the editor's cursors, the menu layout,
// the sample's artwork) is generated from these lists.

// X(id, category, item): the icons in the order of the editor's cursors, each with its
// category (0 to 9) and its place in that category's column (-1: the category's own icon).
#define P3T_ICON_SLOTS(X)             \
    X(icon_user, 0, -1)               \
    X(icon_poweroff, 0, 0)            \
    X(icon_newuser, 0, 1)             \
    X(icon_setting, 1, -1)            \
    X(icon_update, 1, 0)              \
    X(icon_game_setting, 1, 1)        \
    X(icon_bdvd_setting, 1, 2)        \
    X(icon_music_setting, 1, 3)       \
    X(icon_chat_setting, 1, 4)        \
    X(icon_system_setting, 1, 5)      \
    X(icon_powersave_setting, 1, 6)   \
    X(icon_theme_setting, 1, 7)       \
    X(icon_datetime_setting, 1, 8)    \
    X(icon_accessory, 1, 9)           \
    X(icon_printer_setting, 1, 10)    \
    X(icon_display_setting, 1, 11)    \
    X(icon_sound_setting, 1, 12)      \
    X(icon_security_setting, 1, 13)   \
    X(icon_remoteplay_setting, 1, 14) \
    X(icon_network_setting, 1, 15)    \
    X(icon_setting_item, 1, 16)       \
    X(icon_photo, 2, -1)              \
    X(icon_photo_default, 2, 0)       \
    X(icon_photo_album_default, 2, 1) \
    X(icon_music, 3, -1)              \
    X(icon_music_default, 3, 0)       \
    X(icon_music_album_default, 3, 1) \
    X(icon_video, 4, -1)              \
    X(icon_video_default, 4, 0)       \
    X(icon_video_album_default, 4, 1) \
    X(icon_game, 5, -1)               \
    X(icon_gamedata, 5, 0)            \
    X(icon_savedata, 5, 1)            \
    X(icon_vmc, 5, 3)                 \
    X(icon_newvmc, 5, 4)              \
    X(icon_network, 6, -1)            \
    X(icon_onlinemanual, 6, 0)        \
    X(icon_remoteplay, 6, 1)          \
    X(icon_trophy, 5, 2)              \
    X(icon_browser, 6, 2)             \
    X(icon_download, 6, 4)            \
    X(icon_inet_search, 6, 3)         \
    X(icon_accountmanage, 6, 5)       \
    X(icon_friend, 7, -1)             \
    X(icon_blocklist, 7, 0)           \
    X(icon_addfriend, 7, 1)           \
    X(icon_playermet, 7, 2)           \
    X(icon_chat, 7, 3)                \
    X(icon_chatroom, 7, 4)            \
    X(icon_mbox, 7, 5)                \
    X(icon_mbox_received, 7, 6)       \
    X(icon_mbox_sent, 7, 7)           \
    X(icon_mbox_create, 7, 8)         \
    X(icon_tv, 8, -1)                 \
    X(icon_playing, 8, 0)             \
    X(icon_playlist, 8, 1)            \
    X(icon_playlist_add, 8, 2)        \
    X(icon_default_h, 9, -1)          \
    X(icon_default_v, 9, 0)           \
    X(icon_mediaserver_search, 9, 1)  \
    X(icon_ms, 9, 2)                  \
    X(icon_sd, 9, 3)                  \
    X(icon_cf, 9, 4)                  \
    X(icon_usb, 9, 5)                 \
    X(icon_pspms, 9, 6)               \
    X(icon_usbcamera, 9, 7)           \
    X(icon_usbaad, 9, 8)

// X(id): the pointers.
#define P3T_POINTER_SLOTS(X) \
    X(pointer_arrow)         \
    X(pointer_click)         \
    X(pointer_hand)          \
    X(pointer_grab)          \
    X(pointer_finger)        \
    X(pointer_pen)

// X(id, side): the sound effects, each with the name its two sides go by in the sound panel
// (`side`_left and `side`_right).
#define P3T_SOUND_SLOTS(X)           \
    X(se_optionmenu, se_option_menu) \
    X(se_system_ok, se_system_ok)    \
    X(se_cancel, se_cancel)          \
    X(se_cursor, se_cursor)          \
    X(se_decide, se_decide)

struct iconSlot {
    std::string_view id;
    int category;
    // The place in the category's column; -1 for the category's own icon.
    int item;
};

struct soundSlot {
    std::string_view id;
    // The names of the left and the right side.
    std::array<std::string_view, 2> sides;
};

// A picture of the theme's information record, named as its field is, with its size field.
struct infoPictureSlot {
    std::string_view id;
    p3tGIM p3tInfoElement::*picture;
    std::uint32_t p3tInfoElement::*size;
};

#define P3T_ICON_SLOT_ROW(id, category, item) iconSlot{#id, category, item},
#define P3T_POINTER_SLOT_ROW(id) std::string_view(#id),
#define P3T_SOUND_SLOT_ROW(id, side) soundSlot{#id, {#side "_left", #side "_right"}},

inline constexpr iconSlot icon_slot_table[] = {P3T_ICON_SLOTS(P3T_ICON_SLOT_ROW)};
inline constexpr std::string_view pointer_slot_table[] = {P3T_POINTER_SLOTS(P3T_POINTER_SLOT_ROW)};
inline constexpr soundSlot sound_slot_table[] = {P3T_SOUND_SLOTS(P3T_SOUND_SLOT_ROW)};
inline constexpr infoPictureSlot info_picture_table[] = {
    {"authoricon", &p3tInfoElement::authoricon, &p3tInfoElement::authoriconsize},
    {"icon", &p3tInfoElement::icon, &p3tInfoElement::iconsize},
    {"preview", &p3tInfoElement::preview, &p3tInfoElement::previewsize},
};

#undef P3T_ICON_SLOT_ROW
#undef P3T_POINTER_SLOT_ROW
#undef P3T_SOUND_SLOT_ROW

inline constexpr std::size_t icon_slot_count = std::size(icon_slot_table);
inline constexpr std::size_t pointer_slot_count = std::size(pointer_slot_table);
inline constexpr std::size_t sound_slot_count = std::size(sound_slot_table);
// A sound side is numbered effect * 2, plus 1 for the right side.
inline constexpr std::size_t sound_side_count = sound_slot_count * 2;
inline constexpr int xmb_category_count = 10;

namespace slotTables {
constexpr bool inMenuOrder(const iconSlot &a, const iconSlot &b) {
    return a.category != b.category ? a.category < b.category : a.item < b.item;
}

constexpr std::array<std::size_t, icon_slot_count> menuOrder() {
    std::array<std::size_t, icon_slot_count> order{};
    for (std::size_t i = 0; i < icon_slot_count; ++i)
        order[i] = i;
    for (std::size_t i = 1; i < icon_slot_count; ++i)
        for (std::size_t j = i; j > 0 && inMenuOrder(icon_slot_table[order[j]], icon_slot_table[order[j - 1]]); --j) {
            const std::size_t t = order[j];
            order[j] = order[j - 1];
            order[j - 1] = t;
        }
    return order;
}

constexpr bool menuIsWhole() {
    const auto order = menuOrder();
    int category = -1;
    int item = 0;
    for (std::size_t index : order) {
        const iconSlot &slot = icon_slot_table[index];
        if (slot.item < 0) {
            if (slot.category != category + 1)
                return false;
            category = slot.category;
            item = 0;
        } else if (slot.category != category || slot.item != item++) {
            return false;
        }
    }
    return category == xmb_category_count - 1;
}
}  // namespace slotTables

// The icon slots in menu order (each category's own icon, then its items), as indices
// into `icon_slot_table`.
inline constexpr std::array<std::size_t, icon_slot_count> icon_menu_order = slotTables::menuOrder();
static_assert(slotTables::menuIsWhole(), "every category has one icon and items numbered from 0 without gaps");

// The number of items in the column of `category`.
constexpr int xmbItemCount(int category) {
    int count = 0;
    for (const iconSlot &slot : icon_slot_table)
        count += slot.category == category && slot.item >= 0;
    return count;
}

// The index in `icon_slot_table` of the icon with element id `id`; -1 for an unknown id.
constexpr int iconSlotIndex(std::string_view id) {
    for (std::size_t i = 0; i < icon_slot_count; ++i)
        if (icon_slot_table[i].id == id)
            return int(i);
    return -1;
}
