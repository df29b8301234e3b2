/*
 * Defines the one edited theme, the cursors into it and the tables that tie element ids to those
 * cursors. Each table row pairs an id with a pointer to a member of globalIterators, so one loop
 * can reach many separately named cursors. bindIterators walks the three tables and stores what
 * the theme's find functions return, while iconIteratorFor walks the icon table to turn an id into
 * the address of its cursor. Cursors are list positions, so they must be cleared before their
 * elements are destroyed and bound again once a theme has been filled.
 */
#include "theme/iterators.h"

// Constructed before the cursors into it, destroyed after them.
p3tTheme theme;
// Every member is an optional, so all cursors start unset and stay so until something binds them.
// A set cursor survives the insertion or removal of other elements in its std::list, but not the
// removal of its own.
globalIterators global_iterators;

// Assigning a fresh value resets the background and locale cursors too, which bindIterators does
// not touch. Emptying the lists alone would leave each optional still set, holding a position
// whose element is gone.
void clearIterators() { global_iterators = globalIterators{}; }

// The extern declaration in the header gives this const array external linkage. The size must
// match the rows: one row too many does not compile, but one too few leaves a last slot with a
// null member pointer, which the loops below would apply to global_iterators.
const std::array<iteratorSlot<p3tIconPosition>, 67> icon_slots = {{
    {"icon_user", &globalIterators::icon_user_iterator},
    {"icon_poweroff", &globalIterators::icon_poweroff_iterator},
    {"icon_newuser", &globalIterators::icon_newuser_iterator},
    {"icon_setting", &globalIterators::icon_setting_iterator},
    {"icon_update", &globalIterators::icon_update_iterator},
    {"icon_game_setting", &globalIterators::icon_game_setting_iterator},
    {"icon_bdvd_setting", &globalIterators::icon_bdvd_setting_iterator},
    {"icon_music_setting", &globalIterators::icon_music_setting_iterator},
    {"icon_chat_setting", &globalIterators::icon_chat_setting_iterator},
    {"icon_system_setting", &globalIterators::icon_system_setting_iterator},
    {"icon_powersave_setting", &globalIterators::icon_powersave_setting_iterator},
    {"icon_theme_setting", &globalIterators::icon_theme_setting_iterator},
    {"icon_datetime_setting", &globalIterators::icon_datetime_setting_iterator},
    {"icon_accessory", &globalIterators::icon_accessory_iterator},
    {"icon_printer_setting", &globalIterators::icon_printer_setting_iterator},
    {"icon_display_setting", &globalIterators::icon_display_setting_iterator},
    {"icon_sound_setting", &globalIterators::icon_sound_setting_iterator},
    {"icon_security_setting", &globalIterators::icon_security_setting_iterator},
    {"icon_remoteplay_setting", &globalIterators::icon_remoteplay_setting_iterator},
    {"icon_network_setting", &globalIterators::icon_network_setting_iterator},
    {"icon_setting_item", &globalIterators::icon_setting_item_iterator},
    {"icon_photo", &globalIterators::icon_photo_iterator},
    {"icon_photo_default", &globalIterators::icon_photo_default_iterator},
    {"icon_photo_album_default", &globalIterators::icon_photo_album_default_iterator},
    {"icon_music", &globalIterators::icon_music_iterator},
    {"icon_music_default", &globalIterators::icon_music_default_iterator},
    {"icon_music_album_default", &globalIterators::icon_music_album_default_iterator},
    {"icon_video", &globalIterators::icon_video_iterator},
    {"icon_video_default", &globalIterators::icon_video_default_iterator},
    {"icon_video_album_default", &globalIterators::icon_video_album_default_iterator},
    {"icon_game", &globalIterators::icon_game_iterator},
    {"icon_gamedata", &globalIterators::icon_gamedata_iterator},
    {"icon_savedata", &globalIterators::icon_savedata_iterator},
    {"icon_vmc", &globalIterators::icon_vmc_iterator},
    {"icon_newvmc", &globalIterators::icon_newvmc_iterator},
    {"icon_network", &globalIterators::icon_network_iterator},
    {"icon_onlinemanual", &globalIterators::icon_onlinemanual_iterator},
    {"icon_remoteplay", &globalIterators::icon_remoteplay_iterator},
    {"icon_trophy", &globalIterators::icon_trophy_iterator},
    {"icon_browser", &globalIterators::icon_browser_iterator},
    {"icon_download", &globalIterators::icon_download_iterator},
    {"icon_inet_search", &globalIterators::icon_inet_search_iterator},
    {"icon_accountmanage", &globalIterators::icon_accountmanage_iterator},
    {"icon_friend", &globalIterators::icon_friend_iterator},
    {"icon_blocklist", &globalIterators::icon_blocklist_iterator},
    {"icon_addfriend", &globalIterators::icon_addfriend_iterator},
    {"icon_playermet", &globalIterators::icon_playermet_iterator},
    {"icon_chat", &globalIterators::icon_chat_iterator},
    {"icon_chatroom", &globalIterators::icon_chatroom_iterator},
    {"icon_mbox", &globalIterators::icon_mbox_iterator},
    {"icon_mbox_received", &globalIterators::icon_mbox_received_iterator},
    {"icon_mbox_sent", &globalIterators::icon_mbox_sent_iterator},
    {"icon_mbox_create", &globalIterators::icon_mbox_create_iterator},
    {"icon_tv", &globalIterators::icon_tv_iterator},
    {"icon_playing", &globalIterators::icon_playing_iterator},
    {"icon_playlist", &globalIterators::icon_playlist_iterator},
    {"icon_playlist_add", &globalIterators::icon_playlist_add_iterator},
    {"icon_default_h", &globalIterators::icon_default_h_iterator},
    {"icon_default_v", &globalIterators::icon_default_v_iterator},
    {"icon_mediaserver_search", &globalIterators::icon_mediaserver_search_iterator},
    {"icon_ms", &globalIterators::icon_ms_iterator},
    {"icon_sd", &globalIterators::icon_sd_iterator},
    {"icon_cf", &globalIterators::icon_cf_iterator},
    {"icon_usb", &globalIterators::icon_usb_iterator},
    {"icon_pspms", &globalIterators::icon_pspms_iterator},
    {"icon_usbcamera", &globalIterators::icon_usbcamera_iterator},
    {"icon_usbaad", &globalIterators::icon_usbaad_iterator},
}};

// These ids are matched against pointertable only, so iconIteratorFor gives null for
// "pointer_arrow".
const std::array<iteratorSlot<p3tPointerPosition>, 6> pointer_slots = {{
    {"pointer_arrow", &globalIterators::pointer_arrow_iterator},
    {"pointer_click", &globalIterators::pointer_click_iterator},
    {"pointer_hand", &globalIterators::pointer_hand_iterator},
    {"pointer_grab", &globalIterators::pointer_grab_iterator},
    {"pointer_finger", &globalIterators::pointer_finger_iterator},
    {"pointer_pen", &globalIterators::pointer_pen_iterator},
}};

// One row covers a whole effect: its left and right sounds belong to the same element and share
// the cursor.
const std::array<iteratorSlot<p3tSoundEffectPosition>, 5> sound_effect_slots = {{
    {"se_optionmenu", &globalIterators::se_optionmenu_iterator},
    {"se_system_ok", &globalIterators::se_system_ok_iterator},
    {"se_cancel", &globalIterators::se_cancel_iterator},
    {"se_cursor", &globalIterators::se_cursor_iterator},
    {"se_decide", &globalIterators::se_decide_iterator},
}};

// The result points into global_iterators itself, so it stays usable across clearIterators and
// bindIterators and shows whatever the cursor holds at the time. A non-null result only says that
// the id is known; the cursor behind it may still be unset.
p3tIconPosition *iconIteratorFor(std::string_view id) {
    // Ids are compared whole, so "icon_photo" cannot match the "icon_photo_default" row and the
    // order of rows does not affect the result.
    for (const auto &slot : icon_slots)
        if (slot.id == id)
            return &(global_iterators.*slot.member);
    return nullptr;
}

// The parameter hides the global of the same name: the cursors end up pointing into whichever
// theme is passed, which must therefore outlive them or be followed by another bind.
void bindIterators(p3tTheme &theme) {
    // An empty result is assigned like any other, so an icon absent from this theme also loses the
    // position left by an earlier bind. The find functions take a std::string, which a string_view
    // does not convert to implicitly.
    for (const auto &slot : icon_slots)
        global_iterators.*slot.member = theme.findIcon(std::string(slot.id));
    for (const auto &slot : pointer_slots)
        global_iterators.*slot.member = theme.findPointerIcon(std::string(slot.id));
    for (const auto &slot : sound_effect_slots)
        global_iterators.*slot.member = theme.findSoundEffect(std::string(slot.id));
}
