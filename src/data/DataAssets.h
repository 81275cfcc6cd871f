#pragma once

#include <array>
#include <cstdint>
#include <string>

// Names of the tile map's packaged resources, shared by the client and by the generator that
// makes them (tools/artgen), so the two can never disagree. Image names carry their own
// leading separator, as GfxAssets describes; data names are read under Main::res.
namespace rpg::DataAssets {

// The tile grid of a map: GRID_PREFIX + the map id in decimal. Two unsigned bytes (width and
// height in tiles), then one unsigned tile id per cell, row-major.
inline constexpr const char* GRID_PREFIX = "map/grid";
inline std::string gridName(int mapId) { return GRID_PREFIX + std::to_string(mapId); }

// The decoration objects of a packaged map: OBJECTS_PREFIX + the map id in decimal. A
// big-endian int16 count, then per object three int16: template id, x and y in tiles.
inline constexpr const char* OBJECTS_PREFIX = "map/objects";
inline std::string objectsName(int mapId) { return OBJECTS_PREFIX + std::to_string(mapId); }
// The packaged image of a background object, drawn at zoom 4.
inline constexpr const char* OBJECT_IMAGE_PREFIX = "/object/bg";
inline constexpr const char* OBJECT_IMAGE_SUFFIX = "";
inline std::string objectImageName(int imageId) {
    return OBJECT_IMAGE_PREFIX + std::to_string(imageId) + OBJECT_IMAGE_SUFFIX;
}

// Tile images of a tile set s.
// At zoom 1: 100 single images drawn at zoom 4, "/tile/set<s>_01" .. "/tile/set<s>_09",
// "/tile/set<s>_10" .. "/tile/set<s>_100".
inline constexpr const char* TILE_PREFIX = "/tile/set";
inline constexpr const char* TILE_SEPARATOR_LOW = "_0";  // images 1..9
inline constexpr const char* TILE_SEPARATOR = "_";       // images 10..100
inline std::string singleTileName(int set, int n) {
    return TILE_PREFIX + std::to_string(set) + (n <= 9 ? TILE_SEPARATOR_LOW : TILE_SEPARATOR) + std::to_string(n);
}
// Above zoom 1, drawn for each zoom: either 100 single images "/tile/set<s>_<n>.png", used
// when the probe image "/tile/set<s>_probe" is there, or else one vertical strip of every
// tile, "/tile/strip<s>.png".
inline constexpr const char* TILE_PROBE_SUFFIX = "_probe";
inline constexpr const char* IMAGE_EXTENSION = ".png";
inline std::string probeTileName(int set) { return TILE_PREFIX + std::to_string(set) + TILE_PROBE_SUFFIX; }
inline std::string zoomTileName(int set, int n) {
    return TILE_PREFIX + std::to_string(set) + TILE_SEPARATOR + std::to_string(n) + IMAGE_EXTENSION;
}
inline constexpr const char* STRIP_PREFIX = "/tile/strip";
inline std::string stripName(int set) { return STRIP_PREFIX + std::to_string(set) + IMAGE_EXTENSION; }
// Stored copies of server-sent tiles that a packaged set replaces.
inline std::string storedTileSetKey(int zoom, int set) {
    return "tiles" + std::to_string(zoom) + "_set" + std::to_string(set);
}
inline constexpr const char* STORED_TILE_STRIP_KEY = "tileStrip";
inline constexpr int TILE_IMAGE_COUNT = 100;

// Drawn for each zoom: two 24 x 96 strips of four animation frames, and three 24 x 48 strips
// of two water frames (tile set 5, tile set 8, every other set).
inline constexpr const char* ANIMATED_A = "/tile/animated_a";
inline constexpr const char* ANIMATED_B = "/tile/animated_b";
inline constexpr const char* WATER = "/tile/water";
inline constexpr const char* WATER_SET5 = "/tile/water_set5";
inline constexpr const char* WATER_SET8 = "/tile/water_set8";
// Drawn once at zoom 4.
inline constexpr const char* SHADOW = "/tile/shadow";                  // 20 x 6
inline constexpr const char* TOP_DECORATION = "/tile/top_decoration";  // 48 x 16

// Our own tile sets share one legend: the tile ids below look alike in every set (each set
// in its own colours). The server sends the tile-type rules; DEMO_RULES are the ones that
// fit this legend, for the test peer and the demo world.
namespace tile {
inline constexpr int GRASS = 1;      // grass on earth: stood on
inline constexpr int EARTH = 2;      // earth under the grass: stood on
inline constexpr int STONE = 3;      // a stone block: stood on, a wall both ways
inline constexpr int PLANK = 4;      // a thin platform: stood on
inline constexpr int BRICK = 5;      // a brick wall: a wall both ways
inline constexpr int CEILING = 6;    // a stone block that also stops a jump from below
inline constexpr int WATER = 7;      // water: drawn by the water painter
inline constexpr int BUSH = 8;       // a bush drawn with the parallax shift
inline constexpr int FLOWER = 9;     // a flower: drawn only
inline constexpr int TUFT = 10;      // a grass tuft drawn twice
inline constexpr int MARKER = 11;    // a marker cell that is never drawn
inline constexpr int LAVA = 12;      // animated from the first strip
inline constexpr int CRYSTAL = 13;   // animated from the second strip
inline constexpr int COUNT = 13;     // ids 1..COUNT are drawn; the rest of the 100 are blank
}  // namespace tile

struct TileRule {
    int32_t value;
    std::array<int8_t, 3> tiles;  // 0 = unused
};
inline constexpr std::array<TileRule, 9> DEMO_RULES = {{
    {2, {tile::GRASS, tile::EARTH, tile::PLANK}},
    {2 | 4 | 8, {tile::STONE, tile::BRICK, 0}},
    {2 | 4 | 8 | 8192, {tile::CEILING, 0, 0}},
    {64, {tile::WATER, 0, 0}},
    {16, {tile::BUSH, 0, 0}},
    {512, {tile::TUFT, 0, 0}},
    {256, {tile::MARKER, 0, 0}},
    {32, {tile::LAVA, 0, 0}},
    {128, {tile::CRYSTAL, 0, 0}},
}};

// The maps whose grids ship with the client, and the tile set each is drawn with.
inline constexpr int MEADOW_MAP = 1;     // flat grass
inline constexpr int PLATFORM_MAP = 2;   // platforms, walls and a ceiling
inline constexpr int WATER_MAP = 3;      // a pond between two banks
inline constexpr std::array<int, 3> DEMO_MAPS = {MEADOW_MAP, PLATFORM_MAP, WATER_MAP};
inline constexpr std::array<int, 3> DEMO_TILE_SETS = {1, 2, 3};
// The character-creation preview maps of the three classes.
inline constexpr std::array<int, 3> PREVIEW_MAPS = {39, 40, 41};

}  // namespace rpg::DataAssets
