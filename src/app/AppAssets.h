#pragma once

#include "ui/UiAssets.h"

// Names of the application frame's packaged images (loaded through Image::loadImage, so
// drawn once at zoom 4 and scaled for the current zoom).
namespace rpg::AppAssets {

// The toolkit's own images, under the names the shell has always used.
inline constexpr const char* BUTTON_LEFT = UiAssets::BUTTON_LEFT;
inline constexpr const char* BUTTON_MIDDLE = UiAssets::BUTTON_MIDDLE;
inline constexpr const char* BUTTON_RIGHT = UiAssets::BUTTON_RIGHT;
inline constexpr const char* BUTTON_FOCUS_LEFT = UiAssets::BUTTON_FOCUS_LEFT;
inline constexpr const char* BUTTON_FOCUS_MIDDLE = UiAssets::BUTTON_FOCUS_MIDDLE;
inline constexpr const char* BUTTON_FOCUS_RIGHT = UiAssets::BUTTON_FOCUS_RIGHT;
inline constexpr const char* TEXT_FIELD_FRAME = UiAssets::TEXT_FIELD_FRAME;
inline constexpr const char* UI_FRAME_PREFIX = UiAssets::UI_FRAME_PREFIX;
inline constexpr const char* UI_FRAME_SUFFIX = UiAssets::UI_FRAME_SUFFIX;
// The soft-key button, 69 x 26, normal and pressed.
inline constexpr const char* SOFT_KEY = "/ui/soft_key";
inline constexpr const char* SOFT_KEY_PRESSED = "/ui/soft_key_pressed";
// The wait spinner: nine 16 x 16 frames stacked vertically.
inline constexpr const char* SPINNER = "/ui/spinner";
// The same in grey, for a client of type 7 that has stored no data pack yet.
inline constexpr const char* SPINNER_PLAIN = "/ui/spinner_plain";
// The input frame's top-left corner, 16 x 16; the other corners are its mirror images.
inline constexpr const char* INPUT_FRAME_CORNER = "/ui/input_frame_corner";

// The corner badge of the entry screens, 40 x 14.
inline constexpr const char* CORNER_BADGE = "/ui/corner_badge";
// The loading screen's picture, 64 x 16.
inline constexpr const char* LOADING = "/ui/loading";
// The clear button of a text field in the touch layout, 14 x 14.
inline constexpr const char* CLEAR_FIELD = "/ui/clear_field";
// The panel frame pieces 0 and 1: prefix + index + suffix; 12 x 12 and 12 x 24.
inline constexpr const char* PANEL_FRAME_PREFIX = "/ui/panel_frame";
inline constexpr const char* PANEL_FRAME_SUFFIX = ".png";
// The character stand aura, 7 frames of 40 x 16 each: the front and the back strips.
inline constexpr const char* STAND_AURA_PREFIX = "/ui/stand_aura";
inline constexpr const char* STAND_AURA_BACK_PREFIX = "/ui/stand_aura_back";
inline constexpr const char* STAND_AURA_SUFFIX = ".png";
// A puff of dust under the feet, 4 frames of 20 x 12 each: prefix + index + ".png".
inline constexpr const char* DUST_PREFIX = "/ui/dust";
inline constexpr const char* DUST_SUFFIX = ".png";

// The bottom menu's entry backgrounds, plain and highlighted.
inline constexpr const char* MENU_ITEM = "/ui/menu_item";
inline constexpr const char* MENU_ITEM_SELECTED = "/ui/menu_item_selected";

}  // namespace rpg::AppAssets
