#pragma once

#include "theme/p3t.h"

#include <array>
#include <string_view>

// The editor's named cursors into `theme`: one per icon, pointer and sound effect that the
// console knows, each named after the element id it binds, plus the shown background pair
// and the locale record being edited. An unset cursor means the theme has no such element.
struct globalIterators {
    p3tBGImagePosition bgimage_iterator;
    p3tIconPosition icon_user_iterator;
    p3tIconPosition icon_poweroff_iterator;
    p3tIconPosition icon_newuser_iterator;
    p3tIconPosition icon_setting_iterator;
    p3tIconPosition icon_update_iterator;
    p3tIconPosition icon_game_setting_iterator;
    p3tIconPosition icon_bdvd_setting_iterator;
    p3tIconPosition icon_music_setting_iterator;
    p3tIconPosition icon_chat_setting_iterator;
    p3tIconPosition icon_system_setting_iterator;
    p3tIconPosition icon_powersave_setting_iterator;
    p3tIconPosition icon_theme_setting_iterator;
    p3tIconPosition icon_datetime_setting_iterator;
    p3tIconPosition icon_accessory_iterator;
    p3tIconPosition icon_printer_setting_iterator;
    p3tIconPosition icon_display_setting_iterator;
    p3tIconPosition icon_sound_setting_iterator;
    p3tIconPosition icon_security_setting_iterator;
    p3tIconPosition icon_remoteplay_setting_iterator;
    p3tIconPosition icon_network_setting_iterator;
    p3tIconPosition icon_setting_item_iterator;
    p3tIconPosition icon_photo_iterator;
    p3tIconPosition icon_photo_default_iterator;
    p3tIconPosition icon_photo_album_default_iterator;
    p3tIconPosition icon_music_iterator;
    p3tIconPosition icon_music_default_iterator;
    p3tIconPosition icon_music_album_default_iterator;
    p3tIconPosition icon_video_iterator;
    p3tIconPosition icon_video_default_iterator;
    p3tIconPosition icon_video_album_default_iterator;
    p3tIconPosition icon_game_iterator;
    p3tIconPosition icon_gamedata_iterator;
    p3tIconPosition icon_savedata_iterator;
    p3tIconPosition icon_vmc_iterator;
    p3tIconPosition icon_newvmc_iterator;
    p3tIconPosition icon_network_iterator;
    p3tIconPosition icon_onlinemanual_iterator;
    p3tIconPosition icon_remoteplay_iterator;
    p3tIconPosition icon_trophy_iterator;
    p3tIconPosition icon_browser_iterator;
    p3tIconPosition icon_download_iterator;
    p3tIconPosition icon_inet_search_iterator;
    p3tIconPosition icon_accountmanage_iterator;
    p3tIconPosition icon_friend_iterator;
    p3tIconPosition icon_blocklist_iterator;
    p3tIconPosition icon_addfriend_iterator;
    p3tIconPosition icon_playermet_iterator;
    p3tIconPosition icon_chat_iterator;
    p3tIconPosition icon_chatroom_iterator;
    p3tIconPosition icon_mbox_iterator;
    p3tIconPosition icon_mbox_received_iterator;
    p3tIconPosition icon_mbox_sent_iterator;
    p3tIconPosition icon_mbox_create_iterator;
    p3tIconPosition icon_tv_iterator;
    p3tIconPosition icon_playing_iterator;
    p3tIconPosition icon_playlist_iterator;
    p3tIconPosition icon_playlist_add_iterator;
    p3tIconPosition icon_default_h_iterator;
    p3tIconPosition icon_default_v_iterator;
    p3tIconPosition icon_mediaserver_search_iterator;
    p3tIconPosition icon_ms_iterator;
    p3tIconPosition icon_sd_iterator;
    p3tIconPosition icon_cf_iterator;
    p3tIconPosition icon_usb_iterator;
    p3tIconPosition icon_pspms_iterator;
    p3tIconPosition icon_usbcamera_iterator;
    p3tIconPosition icon_usbaad_iterator;
    p3tPointerPosition pointer_arrow_iterator;
    p3tPointerPosition pointer_click_iterator;
    p3tPointerPosition pointer_hand_iterator;
    p3tPointerPosition pointer_grab_iterator;
    p3tPointerPosition pointer_finger_iterator;
    p3tPointerPosition pointer_pen_iterator;
    p3tLocalizedInfoPosition localized_info_iterator;
    p3tSoundEffectPosition se_optionmenu_iterator;
    p3tSoundEffectPosition se_system_ok_iterator;
    p3tSoundEffectPosition se_cancel_iterator;
    p3tSoundEffectPosition se_cursor_iterator;
    p3tSoundEffectPosition se_decide_iterator;
};

// The one theme being edited, and the cursors into it. Code that only reads or writes a
// theme it is handed takes a p3tTheme& and never needs these.
extern p3tTheme theme;
extern globalIterators global_iterators;

// Unsets all 80 cursors; called before the theme is emptied.
void clearIterators();

template <class Position>
struct iteratorSlot {
    std::string_view id;
    Position globalIterators::*member;
};

// The slots in member order, for binding a cursor by its element id.
extern const std::array<iteratorSlot<p3tIconPosition>, 67> icon_slots;
extern const std::array<iteratorSlot<p3tPointerPosition>, 6> pointer_slots;
extern const std::array<iteratorSlot<p3tSoundEffectPosition>, 5> sound_effect_slots;

// The address of the icon cursor named `id` (the element id), or null for an unknown id.
p3tIconPosition *iconIteratorFor(std::string_view id);

// Binds every icon, pointer and sound-effect cursor to the first element of `theme` with
// its id, or unsets it; the background and locale cursors are left alone.
void bindIterators(p3tTheme &theme);
