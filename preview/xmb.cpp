#include "preview/xmb.h"

#include <initializer_list>
#include <string_view>

std::vector<horizontalIcon> horizontal_icons(xmb_category_count);
std::int32_t selected_horizontal_icon = 1;
std::array<std::string, xmb_locale_count> locales;

namespace {
struct categoryRow {
    std::string_view icon;
    std::initializer_list<std::string_view> items;
};

// The console's menu in menu order; the cursor order inside global_iterators differs.
const categoryRow menu[xmb_category_count] = {
    {"icon_user", {"icon_poweroff", "icon_newuser"}},
    {"icon_setting",
     {"icon_update", "icon_game_setting", "icon_bdvd_setting", "icon_music_setting", "icon_chat_setting",
      "icon_system_setting", "icon_powersave_setting", "icon_theme_setting", "icon_datetime_setting",
      "icon_accessory", "icon_printer_setting", "icon_display_setting", "icon_sound_setting",
      "icon_security_setting", "icon_remoteplay_setting", "icon_network_setting", "icon_setting_item"}},
    {"icon_photo", {"icon_photo_default", "icon_photo_album_default"}},
    {"icon_music", {"icon_music_default", "icon_music_album_default"}},
    {"icon_video", {"icon_video_default", "icon_video_album_default"}},
    {"icon_game", {"icon_gamedata", "icon_savedata", "icon_trophy", "icon_vmc", "icon_newvmc"}},
    {"icon_network",
     {"icon_onlinemanual", "icon_remoteplay", "icon_browser", "icon_inet_search", "icon_download",
      "icon_accountmanage"}},
    {"icon_friend",
     {"icon_blocklist", "icon_addfriend", "icon_playermet", "icon_chat", "icon_chatroom", "icon_mbox",
      "icon_mbox_received", "icon_mbox_sent", "icon_mbox_create"}},
    {"icon_tv", {"icon_playing", "icon_playlist", "icon_playlist_add"}},
    {"icon_default_h",
     {"icon_default_v", "icon_mediaserver_search", "icon_ms", "icon_sd", "icon_cf", "icon_usb", "icon_pspms",
      "icon_usbcamera", "icon_usbaad"}},
};

constexpr std::string_view locale_codes[xmb_locale_count] = {
    "en", "jp", "fr", "es", "de", "it", "nl", "pt", "ru", "ko", "zh_t", "zh_s", "fi", "sv", "da", "no"};
}  // namespace

void buildXMBLayout() {
    horizontal_icons.resize(xmb_category_count);
    for (int c = 0; c < xmb_category_count; ++c) {
        const categoryRow &row = menu[c];
        horizontal_icons[c] = horizontalIcon(iconIteratorFor(row.icon), std::string(row.icon));
        auto &items = horizontal_icons[c].vertical_icons;
        items.resize(row.items.size());
        std::size_t j = 0;
        for (std::string_view item : row.items) {
            verticalIcon made(iconIteratorFor(item), std::string(item));
            items[j].icon_iterator = made.icon_iterator;
            items[j].id = made.id;
            ++j;
        }
    }
    for (int i = 0; i < xmb_locale_count; ++i)
        locales[i] = std::string(locale_codes[i]);
}
