#pragma once

#include <cstdint>
#include <string>

// Names of the effect layer's packaged resources, shared by the client and the art
// generator (tools/artgen) that makes them.
namespace rpg::FxAssets {

// A small image packaged with the client, drawn at zoom 4: the loader's name for an id.
inline std::string smallImageName(int32_t id) { return "/small/" + std::to_string(id); }

// The five atlas images, drawn for each zoom.
inline std::string atlasImageName(int32_t index) { return "/small/atlas" + std::to_string(index); }

// The tail of the info bubbles, 9 x 8: the region the bubble draws.
inline constexpr const char* INFO_TAIL = "/ui/info_tail";

// Effect sheets: the data file for a zoom and its image, by resource id. The boss sheets
// are read under these names too.
inline constexpr const char* EFFECT_DATA_PREFIX = "x";
inline constexpr const char* EFFECT_NAME_PART = "/effect/e";
inline constexpr const char* EFFECT_DATA_SUFFIX = ".effect";
inline constexpr const char* EFFECT_IMAGE_SUFFIX = "";
inline std::string effectDataName(int32_t zoom, int32_t resourceId) {
    return EFFECT_DATA_PREFIX + std::to_string(zoom) + EFFECT_NAME_PART + std::to_string(resourceId) +
           EFFECT_DATA_SUFFIX;
}
inline std::string effectImageName(int32_t resourceId) {
    return EFFECT_NAME_PART + std::to_string(resourceId) + EFFECT_IMAGE_SUFFIX;
}

}  // namespace rpg::FxAssets
