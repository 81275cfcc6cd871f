#pragma once

#include <string>

// Names of the map background's, the sliced buttons' and the map popups' packaged images,
// shared by the client and by the art generator that draws them (tools/artgen), so the two
// can never disagree. Names carry their own leading separator, as GfxAssets describes.
namespace rpg::BackgroundAssets {

// Background art is drawn for each zoom (Image::loadZoomImage).
inline constexpr const char* LAYER_PREFIX = "/bg/layer";
inline constexpr const char* INDEX_SEPARATOR = "_";
inline constexpr const char* VARIANT_SEPARATOR = "_v";
inline constexpr const char* FALLBACK_SUFFIX = "_fill";
inline constexpr const char* DECOR_PREFIX = "/bg/decor";
inline constexpr const char* DECOR_A_SUFFIX = "a";
inline constexpr const char* DECOR_B_SUFFIX = "b";

// The variant whose layers are the special set below.
inline constexpr int SPECIAL_VARIANT = 100;
inline constexpr const char* SPECIAL_NEAR = "/bg/special_near";  // layers 1 and 2
inline constexpr const char* SPECIAL_MID = "/bg/special_mid";    // layer 3
inline constexpr const char* SPECIAL_FAR = "/bg/special_far";    // layer 4

inline constexpr const char* COLUMN = "/bg/column";
inline constexpr const char* SIMPLE = "/bg/simple";
inline constexpr const char* ANIMATED_TILE_A = "/bg/animated_tile_a";
inline constexpr const char* ANIMATED_TILE_B = "/bg/animated_tile_b";
// Kind 16's props use the generic decoration name with these numbers in place of the kind.
inline constexpr int PROP_FIRST = 160;
inline constexpr int PROP_SECOND = 161;

inline std::string variantSuffix(int variant) {
    return variant == 0 ? std::string() : VARIANT_SEPARATOR + std::to_string(variant);
}
// Layer index 0 is the nearest layer.
inline std::string layerName(int kind, int index, int variant) {
    return LAYER_PREFIX + std::to_string(kind) + INDEX_SEPARATOR + std::to_string(index) + variantSuffix(variant);
}
inline std::string fallbackName(int kind) { return LAYER_PREFIX + std::to_string(kind) + FALLBACK_SUFFIX; }
inline std::string decorName(int kind, int variant) {
    return DECOR_PREFIX + std::to_string(kind) + variantSuffix(variant);
}
inline std::string decorAName(int kind, int variant) {
    return DECOR_PREFIX + std::to_string(kind) + DECOR_A_SUFFIX + variantSuffix(variant);
}
inline std::string decorBName(int kind, int variant) {
    return DECOR_PREFIX + std::to_string(kind) + DECOR_B_SUFFIX + variantSuffix(variant);
}

// The sliced button's two textures: packaged resources read as they are (under CanvasState::resourceFolder),
// each 96 x 24 logical pixels drawn at any size, scaled at start.
inline constexpr const char* SLICED_NORMAL = "ui/sliced_normal";
inline constexpr const char* SLICED_FOCUSED = "ui/sliced_focused";

// Map popup chrome, drawn once at zoom 4 (Image::loadImage).
inline constexpr const char* POPUP_CORNER = "/ui/popup_corner";       // 7 x 6
inline constexpr const char* POPUP_TILES = "/ui/popup_tiles";         // eight 10 x 10 tiles, stacked
inline constexpr const char* POPUP_TILES_LIT = "/ui/popup_tiles_lit";

}  // namespace rpg::BackgroundAssets
