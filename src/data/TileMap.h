#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Object.h"
#include "core/ObjectVector.h"
#include "gfx/Fwd.h"

namespace rpg {

class CanvasGraphics;
class DataReader;
class MapBackgroundObject;
class Waypoint;

// A map whose tile grid is not packaged with the client; the map-info handler then asks the
// server for it.
class TileGridMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one map that is shown: its grid of tile ids, the tile-type flags every mover collides
// against, the tile images, the map's identity and its waypoints and background objects.
// Everything is class-wide; a map change overwrites it.
class TileMap {
public:
    // Tile-type flags of a cell (a cell may carry several).
    static constexpr int32_t T_GROUND = 2;
    static constexpr int32_t T_RIGHT_WALL = 4;
    static constexpr int32_t T_LEFT_WALL = 8;
    static constexpr int32_t T_PARALLAX = 16;
    static constexpr int32_t T_ANIMATED_A = 32;
    static constexpr int32_t T_WATER = 64;
    static constexpr int32_t T_ANIMATED_B = 128;
    static constexpr int32_t T_HIDDEN = 256;
    static constexpr int32_t T_DOUBLED = 512;
    static constexpr int32_t T_CEILING = 8192;
    // What a read outside the grid gives: no ground, no ceiling, a left wall, never drawn.
    static constexpr int32_t OUTSIDE = 1000;

    static int8_t tileSize;
    static int32_t mapWidth, mapHeight;
    static int32_t pixelWidth, pixelHeight;
    // Tile id per cell (0 empty; id n is drawn with tile image n - 1) and its flags, row-major.
    static std::vector<int32_t> tiles;
    static std::vector<int32_t> tileTypes;
    static int32_t tileSetId;
    static int32_t loadedTileSetId;
    // Either 100 single tile images or one vertical strip of every tile.
    static std::vector<ImagePtr> tileImages;
    static ImagePtr tileAnimImageA, tileAnimImageB;
    static ImagePtr waterImage, waterImageSet5, waterImageSet8;
    static ImagePtr shadowImage;
    static ImagePtr topDecorationImage;

    static int32_t mapId;
    static std::string mapName;
    static int32_t zoneId;
    static int32_t worldRegion;
    // 255 while no world-map image is loaded.
    static int32_t loadedWorldRegion;
    // The number the map header shows after the name of maps 135 to 138; no message of
    // this client writes it yet, so it stays 0.
    static int32_t shownMapNumber;
    // Sent with the map; the background loader keeps the last pair it loaded so an
    // unchanged one is not reloaded.
    static int32_t backgroundKind, backgroundVariant;
    static int32_t lastBackgroundKind, lastBackgroundVariant;
    // Picked once per start screen for the rest of the run: the time modulo 9, kinds 5 and
    // 6 shown as 4.
    static int32_t worldBackgroundKind;
    static int32_t chooseWorldBackgroundKind();
    static bool darkMap;
    static std::vector<std::string> mapNames;
    static ObjectVector<std::shared_ptr<Waypoint>> waypoints;
    static ObjectVector<std::shared_ptr<MapBackgroundObject>> backgroundObjectTemplates;
    static ObjectVector<std::shared_ptr<MapBackgroundObject>> backgroundObjects;
    // Per tile set (entry s - 1): each rule's flag value and the tile ids it applies to.
    static std::vector<std::vector<int32_t>> tileTypeValues;
    static std::vector<std::vector<std::vector<int32_t>>> tileTypeTiles;
    static std::vector<int32_t> noSkillMaps;
    // The y of the first water line registered since start; 0 while none is.
    static int32_t waterSurfaceY;

    // Collision queries: they never fail. Outside the arrays (or before a grid exists) the
    // flags read OUTSIDE and a mask test is false. A column past the right edge is not
    // caught: its index reads a cell of the next row.
    static bool tileTypeAt(int32_t px, int32_t py, int32_t mask);
    static int32_t tileTypeAtPixel(int32_t px, int32_t py);
    static int32_t tileTypeAtTile(int32_t x, int32_t y);
    static int32_t tileLeft(int32_t v);
    static int32_t tileTop(int32_t v);

    static void paintTile(CanvasGraphics& g, int32_t n, int32_t x, int32_t y, int32_t size);
    static void paintTileAt(CanvasGraphics& g, int32_t n, int32_t x, int32_t y);

    // Reads the packaged grid of a map; TileGridMissing when it does not ship.
    static void loadTileGrid(int32_t mapId);
    // Sets the size and the ids from a grid's bytes (as packaged, or as the server sends it);
    // the flags all zero.
    static void readTileGrid(DataReader& reader);
    static void buildTileTypes(int32_t tileSet);
    static void refreshTileImages();
    static void loadTileImages();
    static void loadStartImages();
    static void loadTileEffectImages();

    // With the graphics translated by the camera: the tiles first, then the water.
    static void paintTiles(CanvasGraphics& g);
    static void paintWater(CanvasGraphics& g);
    // The background objects whose layer lies from first to last, in list order.
    static void paintBackgroundLayer(CanvasGraphics& g, int32_t first, int32_t last);
    // The colour of the water-surface line on a background kind.
    static int32_t waterLineColour(int32_t backgroundKind);

    static std::shared_ptr<MapBackgroundObject> findBackgroundObjectTemplate(int32_t objectId);
    static bool isRepeatedBackgroundObject(int32_t objectId);

    static bool isNoSkillMap();
    // The maps that show no chat button. Open question: which maps they are is not known;
    // the list starts empty.
    static std::vector<int32_t> noChatMaps;
    static bool isNoChatMap();
    static bool isDarkBackgroundMap();
    static bool isBottomExitMap();
    static bool isAltExitMap();
    static bool isFightMap();
    static bool hasWaterLine();
    // The game screen's versus score bar belongs to the current map (whatever its mode).
    static bool isVersusMap();
    // The maps on which the task guide first teaches the task list. No list of them is known:
    // they are the maps a newly made character starts on.
    static constexpr std::array<int32_t, 3> GUIDE_MAPS = {39, 40, 41};
    static bool isGuideMap();

    // The server's byte table of the background objects; kept by the map data messages
    // (MapDataTables.cpp).
    static std::vector<int8_t> backgroundByteTable;
    static void resetMapDataStatics();
    static void resetStatics();

private:
    // The array index of cell (x, y), or -1 outside the arrays.
    static int64_t cellIndex(int32_t x, int32_t y);
    static void paintCell(CanvasGraphics& g, int32_t x, int32_t y);
};

}  // namespace rpg
