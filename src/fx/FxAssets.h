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

// Sound clips: 3 music loops and 39 effects, written by tools/soundgen as 16-bit mono WAV.
// The audio player's clip c is music c for c < MUSIC_CLIPS, else effect c - MUSIC_CLIPS.
inline constexpr int32_t MUSIC_CLIPS = 3;
inline constexpr int32_t EFFECT_CLIPS = 39;
inline constexpr int32_t SOUND_SAMPLE_RATE = 22050;
inline constexpr const char* MUSIC_CLIP_PREFIX = "sound/music";
inline constexpr const char* EFFECT_CLIP_PREFIX = "sound/effect";
inline constexpr const char* CLIP_SUFFIX = ".wav";
inline std::string clipName(int32_t clip) {
    return clip < MUSIC_CLIPS ? MUSIC_CLIP_PREFIX + std::to_string(clip) + CLIP_SUFFIX
                              : EFFECT_CLIP_PREFIX + std::to_string(clip - MUSIC_CLIPS) + CLIP_SUFFIX;
}

// Our own effect sheets of the demo meadow: a flower that blooms when someone comes near
// (its idle loop is frames 0-3, the bloom 4-11) and a fluttering flag.
inline constexpr int32_t FLOWER_EFFECT = 120;
inline constexpr int32_t FLOWER_IDLE_FRAMES = 4;
inline constexpr int32_t FLOWER_FRAMES = 12;
inline constexpr int32_t FLAG_EFFECT = 121;
inline constexpr int32_t FLAG_FRAMES = 6;
// A hit's spark (an id whose sheet sounds halfway through each pass).
inline constexpr int32_t HIT_EFFECT = 62;
inline constexpr int32_t HIT_FRAMES = 6;

// The animated logo's frames, drawn once for every zoom.
inline constexpr int32_t LOGO_FRAMES = 54;
inline std::string logoFrameName(int32_t frame) { return "/logo/frame" + std::to_string(frame); }

// The special skill effects' built-in strips 0-28: width, height and frames of each
// vertical strip (a frame is height / frames high; entry 3 is empty).
struct EffectStripSize {
    int32_t width, height, frames;
};
inline constexpr int32_t EFFECT_STRIPS = 29;
inline constexpr EffectStripSize EFFECT_STRIP_SIZES[EFFECT_STRIPS] = {
    {68, 264, 4}, {30, 120, 4}, {66, 280, 4}, {0, 0, 1},    {111, 68, 2}, {90, 68, 2},  {125, 68, 2},
    {47, 282, 6}, {10, 40, 4},  {92, 525, 7}, {62, 372, 6}, {80, 352, 4}, {80, 352, 4}, {80, 352, 4},
    {72, 240, 3}, {20, 42, 3},  {65, 160, 4}, {50, 300, 6}, {84, 168, 2}, {90, 540, 6}, {180, 900, 6},
    {62, 186, 3}, {34, 80, 4},  {140, 560, 4}, {64, 600, 6}, {36, 200, 5}, {35, 200, 5}, {50, 250, 5},
    {50, 240, 6},
};
inline std::string effectStripName(int32_t id) { return "/skill/fx" + std::to_string(id); }

// A special skill's own strip, which the server sends by this name for each level of the
// skill: groups 24 (the beam), 25 (the volley) and 26 (the vortex), each with its strips
// numbered from 0 (the image cache's kind is the strip's frame count).
inline std::string specialStripName(int32_t group, int32_t level, int32_t index) {
    return "/skill/s" + std::to_string(group) + "_" + std::to_string(level) + "_" + std::to_string(index);
}
inline constexpr int32_t FIRST_SPECIAL_GROUP = 24;
inline constexpr int32_t SPECIAL_GROUPS = 3;
// Strips per group, and the built-in strip each one stands in for (its shape and frames):
// strip i of a group takes the built-in strip FIRST + i.
inline constexpr int32_t SPECIAL_STRIP_COUNTS[SPECIAL_GROUPS] = {5, 7, 8};
inline constexpr int32_t SPECIAL_STRIP_FIRST_BUILT_IN[SPECIAL_GROUPS] = {9, 14, 21};
inline constexpr int32_t specialStripBuiltIn(int32_t group, int32_t index) {
    return SPECIAL_STRIP_FIRST_BUILT_IN[group - FIRST_SPECIAL_GROUP] + index;
}
// The skill level the demo server's players cast at, for which it sends our own strips.
inline constexpr int32_t DEMO_SPECIAL_LEVEL = 1;
// Where the demo server's copy of a strip drawn for a zoom lies in the assets folder: art
// the server sends, not art the client packages.
inline std::string servedImagePath(int32_t zoom, const std::string& name) {
    return "server/x" + std::to_string(zoom) + name + ".png";
}

// The transport vehicles: three small ones, the capsule closed and open, its landing pad.
inline constexpr const char* CAPSULE_CLOSED_IMAGE = "/vehicle/capsule_closed";
inline constexpr const char* CAPSULE_OPEN_IMAGE = "/vehicle/capsule_open";
inline constexpr const char* CAPSULE_PAD_IMAGE = "/vehicle/pad";
inline std::string smallVehicleName(int32_t number) { return "/vehicle/small" + std::to_string(number); }

// The water's sparkles: the upper row and the deeper one.
inline constexpr const char* SURFACE_SPARKLE_IMAGE = "/fx/sparkle_surface";
inline constexpr const char* DEEP_SPARKLE_IMAGE = "/fx/sparkle_deep";

}  // namespace rpg::FxAssets
