#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ByteArrays.h"
#include "core/Object.h"
#include "gfx/Fwd.h"

namespace rpg {

class CanvasGraphics;

// A decoration image placed on the map in one of four layers, with parallax for the far
// layers. Layers 1 and 3 are tinted toward a colour of the map's tile set; a tinted image is
// blended once and kept as PNG bytes in the store, so later runs load it instead.
class MapBackgroundObject : public Object {
public:
    // Between the image id and the layer in the key of a tinted image in the cache, and
    // between the layer and the tile set.
    static constexpr const char* TINT_SEPARATOR = "-tint-";
    static constexpr const char* TILE_SET_SEPARATOR = "-set-";
    // The stored PNG of a tinted image: this, the zoom, the separator, the image id, the
    // layer text and the layer, then the tile set.
    static constexpr const char* STORED_TINT_PREFIX = "bgtint";
    static constexpr const char* STORED_TINT_ZOOM_SEPARATOR = "-";
    static constexpr const char* STORED_TINT_LAYER = "-layer";
    // A requested image that has not arrived is a blank this narrow or narrower.
    static constexpr int32_t PLACEHOLDER_WIDTH = 4;
    // Images that are never drawn, and the water-topped image.
    static constexpr int32_t HIDDEN_IMAGE = 96;
    static constexpr int32_t WATER_IMAGE = 11;
    static constexpr int32_t EVENT_IMAGE = 279;
    static constexpr int32_t EVENT_IMAGE_HIDING_EVENTS = 110;

    MapBackgroundObject() = default;

    int32_t objectId = 0;
    int16_t imageId = -1;
    int32_t x = 0, y = 0;
    int32_t offsetX = 0, offsetY = 0;
    int8_t layer = 1;
    int32_t transform = 0;
    int32_t parallaxX = 0, parallaxY = 0;

    // The two lists of equal length the map's object message sends with each object.
    std::vector<int32_t> listA, listB;

    bool isUntinted() const;
    bool hasSlowParallax() const;
    // Layers 2 and 4 are never tinted.
    bool isTintedLayer() const { return layer != 2 && layer != 4; }
    void prepareTint();
    void paintBackgroundObject(CanvasGraphics& g);

    static bool isMapImageKey(const std::string& key);
    // The cache keys: the plain image, and its tinted variant for a layer on a tile set.
    static std::string plainKey(int32_t imageId);
    static std::string tintedKey(int32_t imageId, int32_t layer, int32_t tileSet);
    static std::string storedTintKey(int32_t zoom, int32_t imageId, int32_t layer, int32_t tileSet);
    // Blends toward the tile set's colour for the layer, stores the PNG and gives the result.
    static ImagePtr tintImage(const ImagePtr& image, int32_t layer, int32_t imageId);
    static std::optional<ByteArray> encodePng(const ImagePtr& image);
    // A requested image has arrived: the map's objects that show it tinted get it again.
    static void retintImage(int32_t imageId, const ImagePtr& image);
    // Drops an image and every tinted variant of it from the cache.
    static void evictImage(const std::string& key);

    static std::map<std::string, ImagePtr> backgroundImageCache;
    // A map's background draws from a few dozen images, each with a tinted variant or two;
    // the server may also send images no map of this session names. Past this many entries
    // every image the current map does not show goes (with its variants), so the cache
    // holds the map's own images and at most this many others.
    static constexpr size_t MAX_BACKGROUND_IMAGES = 256;
    static void trimImages();
    static std::vector<std::string> mapImageKeys;
    static std::vector<std::string> loadedImageKeys;
    static std::optional<std::vector<int8_t>> imageLengthTable;
    static const std::vector<int32_t> noTintImageIds;
    static const std::vector<int32_t> slowParallaxImageIds;

    static void resetStatics();

private:
    // The tinted image for this object on the current tile set: the stored PNG, else a blend.
    ImagePtr makeTinted(const ImagePtr& plain) const;
};

}  // namespace rpg
