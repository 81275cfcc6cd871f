/*
 * Holds the current map as static state: its grid, the flags of its cells, its tile images and its
 * background objects, with the queries and painting that use them. A grid is read first, then
 * buildTileTypes derives pixel sizes and flags from it and from the rules of the tile set, while
 * refreshTileImages loads the images of that set. Cell lookups go through cellIndex, which turns a
 * position outside the arrays into -1. Painting reads the camera and the visible tile range from
 * GameScreen and draws back to front. The state outlives a map, so the next arrival overwrites it
 * piece by piece.
 */
#include "data/TileMap.h"

#include <algorithm>

#include "store/DataReader.h"
#include "core/Fault.h"
#include "app/EntityGuard.h"
#include "app/GameCanvas.h"
#include "core/IntOps.h"
#include "store/LocalStore.h"
#include "app/Main.h"
#include "core/StaticReset.h"
#include "store/SystemUtil.h"
#include "assist/AssistFeatures.h"
#include "data/DataAssets.h"
#include "gfx/CanvasGraphics.h"
#include "fx/MapParticleLayer.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "model/Character.h"
#include "model/MapBackgroundObject.h"
#include "model/MapItem.h"
#include "net/Log.h"
#include "app/ResourceLoader.h"
#include "screens/GameScreen.h"
#include "screens/VersusScoreBar.h"

namespace rpg {

int8_t TileMap::tileSize = 24;
int32_t TileMap::mapWidth = 0;
int32_t TileMap::mapHeight = 0;
int32_t TileMap::pixelWidth = 0;
int32_t TileMap::pixelHeight = 0;
// Tile ids row by row, cell (x, y) at x + y * mapWidth. Id 0 is an empty cell, and id t is drawn
// with image t - 1.
std::vector<int32_t> TileMap::tiles;
// Flag bits of the cells, in the same layout as tiles.
std::vector<int32_t> TileMap::tileTypes;
int32_t TileMap::tileSetId = 0;
// The set whose images are in tileImages; -1 matches no real set, so the first refresh loads.
int32_t TileMap::loadedTileSetId = -1;
// Either one image per tile or a single vertical strip of all tiles. paintTile tells the two apart
// by a size of 1.
std::vector<ImagePtr> TileMap::tileImages;
ImagePtr TileMap::tileAnimImageA;
ImagePtr TileMap::tileAnimImageB;
ImagePtr TileMap::waterImage;
ImagePtr TileMap::waterImageSet5;
ImagePtr TileMap::waterImageSet8;
ImagePtr TileMap::shadowImage;
ImagePtr TileMap::topDecorationImage;
int32_t TileMap::mapId = 0;
std::string TileMap::mapName;
int32_t TileMap::zoneId = 0;
int32_t TileMap::worldRegion = 0;
int32_t TileMap::loadedWorldRegion = 255;
int32_t TileMap::shownMapNumber = 0;
int32_t TileMap::backgroundKind = 0;
int32_t TileMap::backgroundVariant = 0;
int32_t TileMap::lastBackgroundKind = -1;
int32_t TileMap::worldBackgroundKind = 0;
int32_t TileMap::lastBackgroundVariant = -1;
bool TileMap::darkMap = false;
std::vector<std::string> TileMap::mapNames;
ObjectVector<std::shared_ptr<Waypoint>> TileMap::waypoints;
ObjectVector<std::shared_ptr<MapBackgroundObject>> TileMap::backgroundObjectTemplates;
ObjectVector<std::shared_ptr<MapBackgroundObject>> TileMap::backgroundObjects;
// The flag rules, indexed by tile set minus one and then by rule: the flag bits of a rule are
// here, and the ids of the tiles that get them are at the same indexes in tileTypeTiles.
std::vector<std::vector<int32_t>> TileMap::tileTypeValues;
std::vector<std::vector<std::vector<int32_t>>> TileMap::tileTypeTiles;
std::vector<int32_t> TileMap::noSkillMaps = {21, 22, 23, 39, 40, 41};
std::vector<int32_t> TileMap::noChatMaps;
// The height at which water was first painted; 0 means not found yet and lets paintWater look for
// it.
int32_t TileMap::waterSurfaceY = 0;

namespace {
StaticReset tileMapReset(StartupRank::Data, &TileMap::resetStatics);

bool isOneOf(int32_t value, std::initializer_list<int32_t> list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

// Gives the statics defined above their starting values again. A new static needs a line here too,
// and the list of noSkillMaps is written out in both places, so the two must be changed together.
void TileMap::resetStatics() {
    tileSize = 24;
    mapWidth = mapHeight = pixelWidth = pixelHeight = 0;
    tiles.clear();
    tileTypes.clear();
    tileSetId = 0;
    loadedTileSetId = -1;
    tileImages.clear();
    tileAnimImageA.reset();
    tileAnimImageB.reset();
    waterImage.reset();
    waterImageSet5.reset();
    waterImageSet8.reset();
    shadowImage.reset();
    topDecorationImage.reset();
    mapId = 0;
    mapName.clear();
    zoneId = 0;
    worldRegion = 0;
    loadedWorldRegion = 255;
    shownMapNumber = 0;
    backgroundKind = backgroundVariant = 0;
    lastBackgroundKind = lastBackgroundVariant = -1;
    worldBackgroundKind = 0;
    darkMap = false;
    mapNames.clear();
    waypoints.removeAllElements();
    backgroundObjectTemplates.removeAllElements();
    backgroundObjects.removeAllElements();
    tileTypeValues.clear();
    tileTypeTiles.clear();
    noSkillMaps = {21, 22, 23, 39, 40, 41};
    noChatMaps.clear();
    waterSurfaceY = 0;
}

// --- queries ---------------------------------------------------------------------------

int64_t TileMap::cellIndex(int32_t x, int32_t y) {
    // Wrapping int arithmetic, as every index of the map is computed; only the final index
    // is checked, so a column past the right edge reads the next row.
    const int32_t index = x + y * mapWidth;
    // Both sizes are tested because a grid read that fails halfway can leave a new tiles beside an
    // old tileTypes. On a map 30 wide, (30, 2) gives 90, which is cell (0, 3), and (-1, 1) gives
    // 29, the end of row 0.
    if (index < 0 || size_t(index) >= tileTypes.size() || size_t(index) >= tiles.size()) return -1;
    return index;
}

int32_t TileMap::tileTypeAtTile(int32_t x, int32_t y) {
    const int64_t index = cellIndex(x, y);
    // A position outside the arrays yields the marker OUTSIDE rather than a fault, so callers have
    // to expect it among the flags.
    return index < 0 ? OUTSIDE : tileTypes[size_t(index)];
}

int32_t TileMap::tileTypeAtPixel(int32_t px, int32_t py) {
    return tileTypeAtTile(idiv(px, tileSize), idiv(py, tileSize));
}

bool TileMap::tileTypeAt(int32_t px, int32_t py, int32_t mask) {
    const int64_t index = cellIndex(idiv(px, tileSize), idiv(py, tileSize));
    if (index < 0) return false;
    // All bits of the mask must be set: flags 2 against mask 6 is false. A mask of 0 is true
    // anywhere inside the arrays, and a position outside them is false for any mask.
    return (tileTypes[size_t(index)] & mask) == mask;
}

// Snaps a pixel coordinate to the edge of its tile: with tiles of 24, 50 becomes 48.
int32_t TileMap::tileLeft(int32_t v) { return idiv(v, tileSize) * tileSize; }
int32_t TileMap::tileTop(int32_t v) { return idiv(v, tileSize) * tileSize; }

bool TileMap::isNoChatMap() { return std::find(noChatMaps.begin(), noChatMaps.end(), mapId) != noChatMaps.end(); }

bool TileMap::isNoSkillMap() { return std::find(noSkillMaps.begin(), noSkillMaps.end(), mapId) != noSkillMaps.end(); }

bool TileMap::isDarkBackgroundMap() {
    return darkMap ||
           isOneOf(mapId, {45, 46, 48, 51, 52, 103, 112, 113, 115, 117, 118, 119, 120, 121, 125, 129, 130});
}

bool TileMap::isBottomExitMap() { return isOneOf(mapId, {45, 46, 48}); }
bool TileMap::isAltExitMap() { return isOneOf(mapId, {39, 40, 41}); }
bool TileMap::isVersusMap() {
    const std::shared_ptr<VersusScoreBar>& bar = GameScreen::versusBar;
    // Without a score bar no map counts as a versus map.
    return bar && bar->barMapId == mapId;
}

bool TileMap::isGuideMap() {
    for (const int32_t id : GUIDE_MAPS) {
        if (id == mapId) return true;
    }
    return false;
}

bool TileMap::isFightMap() { return isOneOf(mapId, {51, 103, 112, 113, 129, 130}); }
// Listed are the maps without the line. There paintWater lays two extra still layers and leaves
// the surface height and the sparkle alone.
bool TileMap::hasWaterLine() { return !isOneOf(mapId, {54, 55, 56, 57, 138, 167}); }

std::shared_ptr<MapBackgroundObject> TileMap::findBackgroundObjectTemplate(int32_t objectId) {
    for (int32_t i = 0; i < backgroundObjectTemplates.size(); ++i) {
        std::shared_ptr<MapBackgroundObject> object = backgroundObjectTemplates.elementAt(i);
        if (object && object->objectId == objectId) return object;
    }
    // Null when no template has the id, so callers must test the result.
    return nullptr;
}

bool TileMap::isRepeatedBackgroundObject(int32_t objectId) {
    // These objects, and those on the maps of the next line, never count as repeated, however many
    // copies are placed.
    if (isOneOf(objectId, {156, 330, 334, 345})) return false;
    if ((mapId >= 54 && mapId <= 59) || mapId == 103) return false;
    int32_t count = 0;
    for (int32_t i = 0; i < backgroundObjects.size(); ++i) {
        const std::shared_ptr<MapBackgroundObject> object = backgroundObjects.elementAt(i);
        if (object && object->objectId == objectId) ++count;
    }
    // Repeated starts at the third copy: two placed objects give false, three give true. The list
    // is walked on each call.
    return count > 2;
}

// --- the grid and its flags --------------------------------------------------------------

void TileMap::loadTileGrid(int32_t id) {
    const std::unique_ptr<DataReader> reader = ResourceLoader::open(DataAssets::gridName(id));
    // Thrown before any field is written, so the previous map's size and grid are still in place
    // when the caller handles it.
    if (!reader) throw TileGridMissing("no packaged grid for map " + std::to_string(id));
    readTileGrid(*reader);
}

void TileMap::readTileGrid(DataReader& reader) {
    // One unsigned byte each, so a side is at most 255 and width * height at most 65025, far from
    // overflowing an int.
    const int32_t width = reader.readUnsignedByte();
    const int32_t height = reader.readUnsignedByte();
    mapWidth = width;
    mapHeight = height;
    // As many cells as bytes remain; the first width x height are the grid (a short grid
    // fails on its first missing byte, as any read past the end does).
    const int32_t count = reader.available();
    tiles.assign(size_t(count), 0);
    for (int32_t i = 0; i < width * height; ++i) at(tiles, i) = reader.readUnsignedByte();
    // Flags start at zero for every new grid. buildTileTypes only adds bits, so without this the
    // flags of the previous map would show through.
    tileTypes.assign(size_t(count), 0);
}

void TileMap::buildTileTypes(int32_t tileSet) {
    // Set ahead of the try block, so the pixel size is right even when the rules are missing;
    // enterMap uses the height right after to tell an arrival at the bottom.
    pixelWidth = mapWidth * tileSize;
    pixelHeight = mapHeight * tileSize;
    try {
        // Tile sets count from 1, so set 1 uses entry 0. Set 0 or one past the rules fails the
        // index check and ends in the catch below.
        const std::vector<int32_t>& values = at(tileTypeValues, int64_t(tileSet) - 1);
        const std::vector<std::vector<int32_t>>& rules = at(tileTypeTiles, int64_t(tileSet) - 1);
        const int32_t cells = mapWidth * mapHeight;
        for (int32_t i = 0; i < cells; ++i) {
            const int32_t tile = at(tiles, i);
            for (size_t j = 0; j < values.size(); ++j) {
                const std::vector<int32_t>& ids = at(rules, int64_t(j));
                // There is no break after a match: a tile listed under several rules collects the
                // bits of all. Listed under values 2 and 8, it ends with 10.
                if (std::find(ids.begin(), ids.end(), tile) != ids.end()) at(tileTypes, i) |= values[j];
            }
        }
    } catch (const Fault& fault) {
        // A tile set the server sent no rules for (or a grid that is not there) leaves the
        // map without flags, or partly flagged; the client goes on rather than quitting.
        Log::reportError("tile types of tile set " + std::to_string(tileSet) + " not built: " + fault.what());
    }
}

// --- images ------------------------------------------------------------------------------

void TileMap::refreshTileImages() {
    // Neighbouring maps often need no reload: when the set is unchanged the images stay. The new
    // set is recorded only after loading, so an exception on the way leaves the next call to try
    // again.
    if (tileSetId == loadedTileSetId) return;
    loadTileImages();
    loadedTileSetId = tileSetId;
}

void TileMap::loadTileImages() {
    const int32_t set = tileSetId;
    if (CanvasGraphics::zoom == 1) {
        // The old images are dropped before the new ones load, so this table does not hold two
        // sets at once. Above zoom 1 the new set is built aside and then moved in.
        tileImages.clear();
        SystemUtil::freeMemory();
        tileImages.resize(DataAssets::TILE_IMAGE_COUNT);
        for (int32_t n = 1; n <= DataAssets::TILE_IMAGE_COUNT; ++n) {
            // Image names count from 1 and the slots from 0.
            tileImages[size_t(n - 1)] = Image::loadImage(DataAssets::singleTileName(set, n));
        }
        return;
    }
    // One probe image decides the form: if it loads, the set comes as single images, otherwise as
    // one strip. In both cases the matching stored entry is deleted once the image is found.
    if (Image::loadZoomImage(DataAssets::probeTileName(set))) {
        LocalStore::deleteKey(DataAssets::storedTileSetKey(CanvasGraphics::zoom, set));
        std::vector<ImagePtr> images(DataAssets::TILE_IMAGE_COUNT);
        for (int32_t n = 1; n <= DataAssets::TILE_IMAGE_COUNT; ++n) {
            images[size_t(n - 1)] = Image::loadZoomImage(DataAssets::zoomTileName(set, n));
        }
        tileImages = std::move(images);
    } else if (ImagePtr strip = Image::loadZoomImage(DataAssets::stripName(set))) {
        LocalStore::deleteKey(DataAssets::STORED_TILE_STRIP_KEY);
        // A table of exactly one image is the sign by which paintTile cuts tiles out of a strip.
        tileImages = {strip};
    }
}

void TileMap::loadStartImages() {
    shadowImage = Image::loadImage(DataAssets::SHADOW);
    // Loaded once with the class in any case; above zoom 1 (but not on the two small phone
    // models) it is loaded again here.
    if (!topDecorationImage || (CanvasGraphics::zoom > 1 && !Main::isIpod && !Main::isIphone4)) {
        topDecorationImage = Image::loadImage(DataAssets::TOP_DECORATION);
    }
}

void TileMap::loadTileEffectImages() {
    auto load = [](ImagePtr& image, const char* name) {
        // An image already there is kept, so repeated calls cost nothing, and one that is still
        // missing is tried again.
        if (!image) image = Image::loadZoomImage(name);
    };
    load(tileAnimImageA, DataAssets::ANIMATED_A);
    load(tileAnimImageB, DataAssets::ANIMATED_B);
    load(waterImage, DataAssets::WATER);
    load(waterImageSet5, DataAssets::WATER_SET5);
    load(waterImageSet8, DataAssets::WATER_SET8);
}

// --- painting ----------------------------------------------------------------------------

void TileMap::paintTile(CanvasGraphics& g, int32_t n, int32_t x, int32_t y, int32_t size) {
    // Here n is the tile id minus one. The strip is handled before the range test below, which
    // would refuse every n but 0 for a table of one image. With size 24, n = 3 is cut from y = 72.
    if (tileImages.size() == 1) {
        g.drawRegion(tileImages[0], 0, n * size, size, size, 0, x, y, 0);
        return;
    }
    // A tile id past the images draws nothing, as a missing image does.
    if (n < 0 || size_t(n) >= tileImages.size()) return;
    g.drawImage(tileImages[size_t(n)], x, y, 0);
}

void TileMap::paintTileAt(CanvasGraphics& g, int32_t n, int32_t x, int32_t y) {
    paintTile(g, n, x * tileSize, y * tileSize, tileSize);
}

void TileMap::paintCell(CanvasGraphics& g, int32_t x, int32_t y) {
    const int64_t index = cellIndex(x, y);
    // Outside the arrays there is nothing to draw.
    if (index < 0) return;
    const int32_t t = tiles[size_t(index)];
    const int32_t f = tileTypes[size_t(index)];
    const int32_t size = tileSize;
    const int32_t px = x * size, py = y * size;
    // The flags are tested in order of rank: hidden beats animated, animated beats the rest, and
    // parallax beats doubled in the chain further down.
    if ((f & T_HIDDEN) != 0) return;
    // This comes before the checks for an empty tile, so a cell with id 0 still shows its
    // animation. With both flags set, strip A is used.
    if ((f & T_ANIMATED_A) != 0 || (f & T_ANIMATED_B) != 0) {
        // Four frames, two ticks each.
        const ImagePtr& strip = (f & T_ANIMATED_A) != 0 ? tileAnimImageA : tileAnimImageB;
        // Tick 5 gives 5 / 2 = 2, so with size 24 the frame starts at y = 48.
        g.drawRegion(strip, 0, imod(GameCanvas::tickCount, 8) / 2 * size, size, size, 0, px, py, 0);
        return;
    }
    // Tile set 13 draws only its animated tiles.
    if (t != 0 && tileSetId == 13) return;
    // In tile set 2 a doubled tile is first laid at its own place, so one that is also parallax
    // shows there as well as at its shifted place.
    if (tileSetId == 2 && t != 0 && (f & T_DOUBLED) != 0) {
        paintTile(g, t - 1, px, py, size);
        paintTile(g, t - 1, px, py + 1, size);
    }
    if ((f & T_PARALLAX) != 0) {
        if (t == 0) return;
        // Fixed at the screen centre, the tile crosses the screen at 22/24 of the camera's speed.
        const int32_t sx = px - GameScreen::cameraX;
        // Multiplied before dividing, so whole-number division loses less than a pixel. With
        // halfWidth 120 and sx 168, 48 * 22 / 24 = 44, and the tile lands 44 pixels right of the
        // centre instead of 48.
        const int32_t d = (sx - GameScreen::halfWidth) * 22 / 24;
        paintTile(g, t - 1, GameScreen::cameraX + GameScreen::halfWidth + d, py, size);
    } else if ((f & T_DOUBLED) != 0) {
        if (t == 0) return;
        paintTile(g, t - 1, px, py, size);
        // The second copy sits one pixel lower, so the tile reaches one row into the cell below.
        paintTile(g, t - 1, px, py + 1, size);
    } else if (t != 0) {
        paintTileAt(g, t - 1, x, y);
    }
}

void TileMap::paintTiles(CanvasGraphics& g) {
    if (Character::waitingForMap || AssistFeatures::hideMap) return;
    // The order is back to front: objects of layer 1, the orbits of map items, then the tiles over
    // both.
    paintBackgroundLayer(g, 1, 1);
    for (int32_t i = 0; i < GameScreen::mapItems.size(); ++i) {
        if (const std::shared_ptr<MapItem> item = GameScreen::mapItems.elementAt(i)) item->paintOrbit(g);
    }
    const int32_t firstColumn = GameScreen::firstTileColumn, lastColumn = GameScreen::lastTileColumn;
    const int32_t firstRow = GameScreen::firstTileRow, lastRow = GameScreen::lastTileRow;
    for (int32_t x = firstColumn; x < lastColumn; ++x) {
        // The outermost columns are left out here; copyColumn fills them from their neighbours
        // when the camera is close enough to show them.
        if (x == 0 || x == mapWidth - 1) continue;
        for (int32_t y = firstRow; y < lastRow; ++y) paintCell(g, x, y);
    }
    // At the map's edges the outer column shows its neighbour's tiles.
    auto copyColumn = [&](int32_t from, int32_t to) {
        for (int32_t y = firstRow; y < lastRow; ++y) {
            const int64_t index = cellIndex(from, y);
            if (index < 0) continue;
            const int32_t t = tiles[size_t(index)];
            // Only the tile id is copied. The flags are not looked at, so a hidden or animated
            // neighbour appears here as its plain tile.
            if (t != 0) paintTileAt(g, t - 1, to, y);
        }
    };
    // With tiles of 24, column 0 covers pixels 0 to 23 and is in view only up to this camera
    // position.
    if (GameScreen::cameraX <= 23) copyColumn(1, 0);
    if (GameScreen::cameraX > GameScreen::cameraMaxX) copyColumn(mapWidth - 2, mapWidth - 1);
}

int32_t TileMap::waterLineColour(int32_t kind) {
    switch (kind) {
        case 2: return 0xA5E1F7;
        case 4: return 0x7BC56E;
        case 7: return 0x56DEC5;
        case 19: return 0xFF0000;
        default: return 0xFFFFFF;
    }
}

int32_t TileMap::chooseWorldBackgroundKind() {
    // The remainder runs from 0 to 8 and 5 and 6 become 4, so the result is one of 0 to 4, 7 or 8,
    // with 4 standing for three of the nine remainders.
    int32_t kind = int32_t(SystemUtil::currentTimeMillis() % 9);
    if (kind == 5 || kind == 6) kind = 4;
    worldBackgroundKind = kind;
    return kind;
}

void TileMap::paintBackgroundLayer(CanvasGraphics& g, int32_t first, int32_t last) {
    for (int32_t i = 0; i < backgroundObjects.size(); ++i) {
        const std::shared_ptr<MapBackgroundObject> object = backgroundObjects.elementAt(i);
        // Both ends of the layer range are included, so 1, 1 paints layer 1 alone. Within the
        // range the list order decides what lies on top.
        if (object && object->layer >= first && object->layer <= last)
            EntityGuard::paint(object, "background object paint", g, [&] { object->paintBackgroundObject(g); });
    }
}

void TileMap::paintWater(CanvasGraphics& g) {
    // Leaving here also skips the particles painted at the end.
    if (GameCanvas::lowGraphics || AssistFeatures::hideMap) return;
    const ImagePtr& image = tileSetId == 5 ? waterImageSet5 : tileSetId == 8 ? waterImageSet8 : waterImage;
    const int32_t size = tileSize;
    const bool waterLine = hasWaterLine();
    for (int32_t x = GameScreen::firstTileColumn; x < GameScreen::lastTileColumn; ++x) {
        for (int32_t y = GameScreen::firstTileRow; y < GameScreen::lastTileRow; ++y) {
            const int64_t index = cellIndex(x, y);
            if (index < 0 || (tileTypes[size_t(index)] & T_WATER) == 0) continue;
            const int32_t px = x * size, py = y * size;
            if (!waterLine) {
                // Two still copies of the first frame, 1 and 3 pixels above the cell's top, go
                // under the moving one drawn next.
                g.drawRegion(image, 0, 0, size, size, 0, px, py - 1, 0);
                g.drawRegion(image, 0, 0, size, size, 0, px, py - 3, 0);
            }
            // Two frames, four ticks each.
            g.drawRegion(image, 0, imod(GameCanvas::tickCount, 8) / 4 * size, size, size, 0, px, py - 12, 0);
            // Runs for the first visible water cell, scanning column by column from the left, and
            // not again while the height is non-zero. A cell in row 10 with tiles of 24 has py
            // 240, which gives a surface of 228 and a sparkle at 243.
            if (waterSurfaceY == 0 && waterLine) {
                waterSurfaceY = py - 12;
                MapParticleLayer::addWaterSparkle(waterLineColour(MapBackground::backgroundKind), waterSurfaceY + 15);
            }
        }
    }
    // Comes after the loops, so the particles lie over the water, including a sparkle added in
    // this same pass.
    MapParticleLayer::paintAll(g);
}

}  // namespace rpg
