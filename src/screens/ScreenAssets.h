#pragma once

// Names of the entry screens' packaged images (loaded through Image::loadImage, so drawn
// once at zoom 4 and scaled for the current zoom) and of their text resources.
namespace rpg::ScreenAssets {

// The splash picture, 160 x 90.
inline constexpr const char* SPLASH = "/entry/splash";
// The game's logo over the start menu and the login screen, 120 x 40.
inline constexpr const char* LOGO = "/entry/logo";
// The start menu's corner icons, 24 x 24 each.
inline constexpr const char* INFO_ICON_1 = "/entry/info_icon_1";
inline constexpr const char* INFO_ICON_2 = "/entry/info_icon_2";
inline constexpr const char* SOUND_ON_ICON = "/entry/sound_on_icon";
inline constexpr const char* SOUND_OFF_ICON = "/entry/sound_off_icon";
inline constexpr const char* WEB_LINK_ICON = "/entry/web_link_icon";
inline constexpr const char* RESET_DATA_ICON = "/entry/reset_data_icon";
// The connection light: three 7 x 7 cells stacked (0 not connected, 14 connected).
inline constexpr const char* STATUS_LIGHT = "/entry/status_light";
// The download bar: three 15 x 13 pieces side by side (left, middle, right), the
// background and the fill.
inline constexpr const char* BAR_BACK = "/entry/bar_back";
inline constexpr const char* BAR_FILL = "/entry/bar_fill";
// The language drop-down's arrow, 9 x 6.
inline constexpr const char* DROP_DOWN_ARROW = "/entry/drop_down_arrow";

// The built-in server list: its first line is the server-list text (after Main::res).
inline constexpr const char* SERVER_LIST_TEXT = "text/server_list.txt";

}  // namespace rpg::ScreenAssets
