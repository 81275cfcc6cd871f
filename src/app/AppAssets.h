#pragma once

// Names of the application frame's packaged images (loaded through Image::loadImage, so
// drawn once at zoom 4 and scaled for the current zoom).
namespace rpg::AppAssets {

inline constexpr const char* BUTTON_LEFT = "/ui/button_left";
inline constexpr const char* BUTTON_MIDDLE = "/ui/button_middle";
inline constexpr const char* BUTTON_RIGHT = "/ui/button_right";
inline constexpr const char* BUTTON_FOCUS_LEFT = "/ui/button_focus_left";
inline constexpr const char* BUTTON_FOCUS_MIDDLE = "/ui/button_focus_middle";
inline constexpr const char* BUTTON_FOCUS_RIGHT = "/ui/button_focus_right";

// The bottom menu's entry backgrounds, plain and highlighted.
inline constexpr const char* MENU_ITEM = "/ui/menu_item";
inline constexpr const char* MENU_ITEM_SELECTED = "/ui/menu_item_selected";

}  // namespace rpg::AppAssets
