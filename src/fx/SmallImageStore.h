#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ByteArrays.h"
#include "gfx/Fwd.h"
#include "gfx/Small.h"
#include "core/HashMap.h"
#include "core/ObjectVector.h"

namespace rpg {

using SmallPtr = std::shared_ptr<Small>;

// One rectangle of an atlas image: which of the five atlas images, and where in it.
struct SmallImageRegion {
    int32_t atlas = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// The one place that draws a small image (icon, body-part piece, marker) by its id: from a
// rectangle of one of five atlas images when the stored region table places the id there,
// else from the id's own picture (packaged, stored from an earlier run, or asked of the
// server once).
class SmallImageStore {
public:
    static constexpr int32_t ATLAS_COUNT = 5;
    // A region coordinate or size above this is not an atlas placement.
    static constexpr int32_t MAX_REGION_VALUE = 255;
    // Where the game data keeps the region table.
    static inline const std::string ATLAS_TABLE_KEY = "small-atlas-table";
    // Between the zoom factor and the id in the key of a stored picture.
    static inline const std::string CACHE_KEY_SEPARATOR = "-small-";

    // Absent until the first successful load of the table.
    static std::optional<std::vector<SmallImageRegion>> atlasTable;
    static std::shared_ptr<SmallImageStore> instance;
    // Absent until loadAtlasImages; an atlas image may be missing inside.
    static std::optional<std::array<ImagePtr, ATLAS_COUNT>> atlasImages;
    // The id's picture; null where the id is not loaded.
    static HashMap<int32_t, SmallPtr> images;
    // The decimal texts of small image ids that image-set frames named, in arrival order.
    static ObjectVector<std::string> smallImageIdList;
    // Shared by every id that waits for the server: one black pixel.
    static ImagePtr placeholder;
    // One check value per id, sent with the id count; absent until then.
    static std::optional<std::vector<int8_t>> checkBytes;

    // Creating the instance loads the region table.
    SmallImageStore();

    // Keeps the picture under its id, replacing what was there.
    static void setImage(int32_t id, const ImagePtr& image);
    // The server's id count with one check value per id: every id is unloaded again.
    static void setIdCount(const std::vector<int8_t>& checks);
    // The server's picture of an id: kept (a blank pixel when it does not decode) and
    // stored for later runs.
    static void receiveImage(int32_t id, const ByteArray& bytes);
    static std::string cacheKey(int32_t id);

    static void drawSmallImage(CanvasGraphics& g, int32_t id, int32_t x, int32_t y, int32_t transform,
                               int32_t anchor);
    // One frame of a vertical strip held by the id; the step between frames is the frame
    // width. A one-pixel-wide picture (the placeholder at zoom 1) draws nothing.
    static void drawSmallImageFrame(CanvasGraphics& g, int32_t id, int32_t frame, int32_t x, int32_t y,
                                    int32_t frameWidth, int32_t frameHeight, int32_t transform, int32_t anchor);
    // The packaged picture of the id, else its stored copy, else the placeholder and one
    // request to the server.
    static void loadSmallImage(int32_t id);
    // The server says the id's picture changed: the kept and the stored copies are dropped
    // and the picture is loaded again (from the server unless it is packaged).
    static void refreshImage(int32_t id);
    static void loadAtlasImages();
    static void reload();
    static void loadAtlasTable();
    static void createPlaceholder();
    static void trim() {}
    // The atlas region of the id when the table places it in an atlas.
    static const SmallImageRegion* atlasRegion(int32_t id);

    // The kinds of the small images the server announces, with as many empty slots; kept by
    // the map data messages (MapDataTables.cpp).
    static std::vector<int8_t> smallImageKinds;
    static int32_t smallImageCount;
    static std::vector<ImagePtr> smallImageSlots;
    static void resetMapDataStatics();
    static void resetStatics();
};

}  // namespace rpg
