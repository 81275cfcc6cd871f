#pragma once

// Names of the toolkit's packaged images (loaded through Image::loadImage, so drawn once at
// zoom 4 and scaled for the current zoom).
namespace rpg::UiAssets {

inline constexpr const char* BUTTON_LEFT = "/ui/button_left";
inline constexpr const char* BUTTON_MIDDLE = "/ui/button_middle";
inline constexpr const char* BUTTON_RIGHT = "/ui/button_right";
inline constexpr const char* BUTTON_FOCUS_LEFT = "/ui/button_focus_left";
inline constexpr const char* BUTTON_FOCUS_MIDDLE = "/ui/button_focus_middle";
inline constexpr const char* BUTTON_FOCUS_RIGHT = "/ui/button_focus_right";

// The text field's frame strip: 29 x 162, six 29 x 27 pieces stacked (unfocused left,
// middle, right, then focused left, middle, right).
inline constexpr const char* TEXT_FIELD_FRAME = "/ui/text_field_frame";

// The dialog frame pieces, named prefix + n + suffix for n = 1..6: the corners top-left,
// bottom-left, top-right, bottom-right, then the top and bottom middle pieces.
inline constexpr const char* UI_FRAME_PREFIX = "/ui/dialog_frame";
inline constexpr const char* UI_FRAME_SUFFIX = ".png";

}  // namespace rpg::UiAssets
