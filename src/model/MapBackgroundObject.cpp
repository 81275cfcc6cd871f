/*
 * Draws map decorations from a shared image cache and makes the colour-blended variants they need.
 * prepareTint and retintImage put a tinted variant in the cache, from stored PNG bytes or else by
 * a new blend; paintBackgroundObject only looks images up and draws nothing when the key is
 * absent. A variant's key begins with the key of its plain image, which lets evictImage drop them
 * together. Tinting reads the current zoom and tile set, so both must be set before a variant is
 * prepared.
 */
#include "model/MapBackgroundObject.h"

#include <algorithm>

#include "app/GameCanvas.h"
#include "core/IntOps.h"
#include "store/LocalStore.h"
#include "core/StaticReset.h"
#include "data/TileMap.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "platform/Png.h"
#include "platform/Renderer.h"
#include "screens/GameScreen.h"

namespace rpg {

std::map<std::string, ImagePtr> MapBackgroundObject::backgroundImageCache;
// Images with these plain keys survive trimImages, together with their tinted variants.
std::vector<std::string> MapBackgroundObject::mapImageKeys;
// trimImages removes the keys it evicts from this list; evictImage by itself leaves the list
// alone.
std::vector<std::string> MapBackgroundObject::loadedImageKeys;
std::optional<std::vector<int8_t>> MapBackgroundObject::imageLengthTable;

namespace {
StaticReset backgroundObjectReset(StartupRank::Model, &MapBackgroundObject::resetStatics);

using G = CanvasGraphics;

// Both ends of a span are included, so {79, 92} gives 14 ids.
std::vector<int32_t> range(std::initializer_list<std::pair<int32_t, int32_t>> spans) {
    std::vector<int32_t> out;
    for (const auto& [from, to] : spans)
        for (int32_t v = from; v <= to; ++v) out.push_back(v);
    return out;
}

bool contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

struct Tint {
    float layer1;
    float layer3;
    int32_t colour;
};

// The blend of a tile set: factors of layers 1 and 3 (0 = left as it is) and the colour.
Tint tintOf(int32_t tileSet) {
    // Set 8 and sets below 1 have no case and get zero factors, which means no blend; sets from 12
    // up all blend toward black.
    switch (tileSet) {
        case 1: return {0.30f, 0.0f, 0x0C5414};
        case 2: return {0.35f, 0.0f, 0x0B480B};
        case 3: return {0.10f, 0.0f, 0x3CB2F7};
        case 4: return {0.20f, 0.10f, 0xE8F0C8};
        case 5: return {0.30f, 0.10f, 0x144C02};
        case 6: return {0.35f, 0.15f, 0x31E8F7};
        case 7: return {0.30f, 0.15f, 0x066A1E};
        case 9: return {0.30f, 0.15f, 0x6C4100};
        case 10: return {0.30f, 0.15f, 0xB8D6DB};
        case 11: return {0.20f, 0.0f, 0xE3F0C8};
        default: return tileSet >= 12 ? Tint{0.30f, 0.15f, 0x000000} : Tint{0.0f, 0.0f, 0};
    }
}

// Images mirrored on dark-background maps.
bool isMirroredOnDarkMaps(int32_t id) {
    // For example, 155 is mirrored, while 137, 250 and 156 are not: one is below the range, one in
    // the gap and one an exception.
    if (id < 138) return false;
    if (id >= 241 && id <= 265) return false;
    static const std::vector<int32_t> exceptions{156, 157, 159, 165, 167, 168, 169, 170, 238};
    return !contains(exceptions, id);
}

}  // namespace

// Only membership is tested, so the order does not matter and an id given twice, such as 144,
// changes nothing.
const std::vector<int32_t> MapBackgroundObject::noTintImageIds = [] {
    std::vector<int32_t> ids = range({{79, 92}});
    for (int32_t v : {95, 144}) ids.push_back(v);
    for (int32_t v : range({{99, 115}, {117, 127}})) ids.push_back(v);
    for (int32_t v : {132, 133, 134}) ids.push_back(v);
    for (int32_t v : range({{139, 147}})) ids.push_back(v);
    for (int32_t v : {171, 121, 122, 229, 218}) ids.push_back(v);
    return ids;
}();

const std::vector<int32_t> MapBackgroundObject::slowParallaxImageIds = [] {
    std::vector<int32_t> ids{79, 80, 81, 85, 86, 90, 91, 92};
    for (int32_t v : range({{99, 108}})) ids.push_back(v);
    return ids;
}();

void MapBackgroundObject::resetStatics() {
    backgroundImageCache.clear();
    mapImageKeys.clear();
    loadedImageKeys.clear();
    imageLengthTable.reset();
}

bool MapBackgroundObject::isUntinted() const {
    // Preparing, retinting and painting all ask this same question, so they agree on whether the
    // plain or the tinted key is used. At zoom 1 or on a bottom-exit map the answer is yes for
    // every image.
    return CanvasGraphics::zoom == 1 || TileMap::isBottomExitMap() || contains(noTintImageIds, imageId);
}

bool MapBackgroundObject::hasSlowParallax() const { return contains(slowParallaxImageIds, imageId); }

bool MapBackgroundObject::isMapImageKey(const std::string& key) {
    return std::find(mapImageKeys.begin(), mapImageKeys.end(), key) != mapImageKeys.end();
}

std::string MapBackgroundObject::plainKey(int32_t id) { return std::to_string(id); }

// The tile set is part of the key: the same image on two tile sets has two tints, and a
// variant blended for one set must never be shown on another.
std::string MapBackgroundObject::tintedKey(int32_t id, int32_t forLayer, int32_t tileSet) {
    // Image 30 on layer 1 with tile set 5 gives 30-tint-1-set-5.
    return plainKey(id) + TINT_SEPARATOR + std::to_string(forLayer) + TILE_SET_SEPARATOR + std::to_string(tileSet);
}

std::string MapBackgroundObject::storedTintKey(int32_t zoom, int32_t id, int32_t forLayer, int32_t tileSet) {
    // Unlike the cache key, this one includes the zoom, so stored images of different zooms stay
    // apart: zoom 2, image 30, layer 1 and tile set 5 give bgtint2-30-layer1-set-5.
    return std::string(STORED_TINT_PREFIX) + std::to_string(zoom) + STORED_TINT_ZOOM_SEPARATOR + std::to_string(id) +
           STORED_TINT_LAYER + std::to_string(forLayer) + TILE_SET_SEPARATOR + std::to_string(tileSet);
}

ImagePtr MapBackgroundObject::makeTinted(const ImagePtr& plain) const {
    const std::optional<ByteArray> stored =
        LocalStore::readBytes(storedTintKey(CanvasGraphics::zoom, imageId, layer, TileMap::tileSetId));
    // Stored bytes are preferred to a blend. If they are absent, empty or give no image, tintImage
    // blends again and writes a new copy under the same key.
    if (stored && !stored->empty()) {
        if (ImagePtr image = Image::createImage(*stored)) return image;
    }
    return tintImage(plain, layer, imageId);
}

void MapBackgroundObject::prepareTint() {
    if (isUntinted() || !isTintedLayer()) return;
    const std::string key = tintedKey(imageId, layer, TileMap::tileSetId);
    if (backgroundImageCache.count(key)) return;
    const auto plain = backgroundImageCache.find(plainKey(imageId));
    // A blank placeholder must not be tinted: its PNG would be stored, and makeTinted would later
    // load that blank instead of blending the real image. retintImage supplies the variant once
    // the image arrives.
    if (plain == backgroundImageCache.end() || !plain->second || plain->second->getWidth() <= PLACEHOLDER_WIDTH)
        return;
    backgroundImageCache[key] = makeTinted(plain->second);
}

ImagePtr MapBackgroundObject::tintImage(const ImagePtr& image, int32_t forLayer, int32_t id) {
    const Tint tint = tintOf(TileMap::tileSetId);
    // A zero factor, such as layer 3 on tile set 1, leaves the image as it is; the result is still
    // stored, so the next makeTinted finds it.
    const float factor = forLayer == 1 ? tint.layer1 : forLayer == 3 ? tint.layer3 : 0.0f;
    ImagePtr result = image;
    if (factor > 0.0f) {
        if (ImagePtr blended = CanvasGraphics::blend(image, factor, tint.colour)) result = blended;
    }
    // When encoding gives nothing, only the store goes without: the image is still returned for
    // use now.
    if (const std::optional<ByteArray> bytes = encodePng(result)) {
        LocalStore::writeBytes(storedTintKey(CanvasGraphics::zoom, id, forLayer, TileMap::tileSetId), *bytes);
    }
    return result;
}

std::optional<ByteArray> MapBackgroundObject::encodePng(const ImagePtr& image) {
    platform::Renderer* renderer = CanvasGraphics::renderer();
    // The pixels are read back from the texture, which takes a renderer. Its absence, an empty PNG
    // and a standard exception all end as nullopt, so callers have one failure to handle.
    if (!image || renderer == nullptr) return std::nullopt;
    try {
        const std::vector<uint8_t> png = platform::encodePng(renderer->readPixels(image->texture()));
        if (png.empty()) return std::nullopt;
        return ByteArrays::toSigned(png);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void MapBackgroundObject::retintImage(int32_t id, const ImagePtr& image) {
    for (int32_t i = 0; i < TileMap::backgroundObjects.size(); ++i) {
        const std::shared_ptr<MapBackgroundObject> o = TileMap::backgroundObjects.elementAt(i);
        // Objects that show the plain image need no variant and are passed over.
        if (!o || o->imageId != id || o->isUntinted() || !o->isTintedLayer()) continue;
        // Unlike prepareTint, this replaces a variant that is already cached.
        backgroundImageCache[tintedKey(id, o->layer, TileMap::tileSetId)] = o->makeTinted(image);
    }
}

void MapBackgroundObject::evictImage(const std::string& key) {
    backgroundImageCache.erase(key);
    // Every tinted variant, whatever its layer and tile set.
    const std::string prefix = key + TINT_SEPARATOR;
    for (auto it = backgroundImageCache.lower_bound(prefix); it != backgroundImageCache.end();) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        it = backgroundImageCache.erase(it);
    }
}

void MapBackgroundObject::trimImages() {
    // Variants count toward the limit too; at exactly 256 entries nothing is dropped.
    if (backgroundImageCache.size() <= MAX_BACKGROUND_IMAGES) return;
    // Keys are copied out first, because evictImage erases from the map that this loop walks.
    std::vector<std::string> gone;
    for (const auto& [key, image] : backgroundImageCache) {
        // Only plain keys are collected; evictImage takes their variants along.
        if (key.find(TINT_SEPARATOR) == std::string::npos && !isMapImageKey(key)) gone.push_back(key);
    }
    for (const std::string& key : gone) {
        evictImage(key);
        loadedImageKeys.erase(std::remove(loadedImageKeys.begin(), loadedImageKeys.end(), key), loadedImageKeys.end());
    }
}

void MapBackgroundObject::paintBackgroundObject(CanvasGraphics& g) {
    if (Character::waitingForMap) return;
    // The event image gives way to a frame busy with events; it shows in every other frame.
    if (imageId == EVENT_IMAGE && GameScreen::frameEvents >= EVENT_IMAGE_HIDING_EVENTS) return;
    if (imageId == HIDDEN_IMAGE) return;
    const bool plainImage = !isTintedLayer() || isUntinted();
    const auto found =
        backgroundImageCache.find(plainImage ? plainKey(imageId) : tintedKey(imageId, layer, TileMap::tileSetId));
    if (found == backgroundImageCache.end() || !found->second) return;
    const ImagePtr& image = found->second;
    const int32_t cameraX = GameScreen::cameraX, cameraY = GameScreen::cameraY;
    // Layer 4 follows the camera at half its speed and the listed layer 3 images at a third: with
    // cameraX 600 the shifts are -200 and 0. Other objects keep the parallax they already have.
    if (layer == 4) {
        parallaxX = -cameraX / 2 + 100;
    } else if (layer == 3 && (imageId == 28 || (imageId >= 67 && imageId <= 70))) {
        parallaxX = -cameraX / 3 + 200;
    }
    // Comes after the shifts above and overrides them for layers up to 3, with a vertical shift as
    // well: cameraX 160 gives 40 and cameraY 320 gives -5.
    if (hasSlowParallax() && layer <= 3) {
        parallaxX = 50 - shr(cameraX, 4);
        parallaxY = shr(cameraY, 5) - 15;
    }
    const int32_t px = x + offsetX + parallaxX, py = y + offsetY + parallaxY;
    const int32_t w = image->getWidth(), h = image->getHeight();
    const int32_t screenW = GameScreen::screenWidth, screenH = GameScreen::screenHeight;
    // Takes the left edge of the drawn image, so the mirrored copy below, which is anchored on its
    // right, passes mx - w.
    auto visibleAt = [&](int32_t left) {
        return left < cameraX + screenW && left + w > cameraX && py < cameraY + screenH && py + h > cameraY;
    };
    if (visibleAt(px)) g.drawRegion(image, 0, 0, w, h, transform, px, py, G::TOP | G::LEFT);
    if (imageId == WATER_IMAGE && TileMap::mapId != 122) {
        // Two 24-wide water tiles fill the 48-wide strip, and the clip shows only their top 14
        // rows. The row changes every 4 ticks: 0 on ticks 0 to 3, 24 on ticks 4 to 7.
        g.setClip(px, py + 24, 48, 14);
        const int32_t frameY = imod(GameCanvas::tickCount, 8) / 4 * 24;
        g.drawRegion(TileMap::waterImage, 0, frameY, 24, 24, G::TRANS_NONE, px, py + 24, G::TOP | G::LEFT);
        g.drawRegion(TileMap::waterImage, 0, frameY, 24, 24, G::TRANS_NONE, px + 24, py + 24, G::TOP | G::LEFT);
        // Back to the whole camera view, or whatever is drawn next would be cut to the water
        // strip.
        g.setClip(cameraX, cameraY, screenW, screenH);
    }
    if (TileMap::isDarkBackgroundMap() && isMirroredOnDarkMaps(imageId)) {
        // The mirrored copy is drawn in addition to the first, reflected across the map's width:
        // on a map 1000 wide, an image 50 wide at 200 gets a copy from 750 to 800.
        const int32_t mx = TileMap::pixelWidth - x - offsetX - parallaxX;
        if (visibleAt(mx - w)) g.drawRegion(image, 0, 0, w, h, G::TRANS_MIRROR, mx, py, G::TOP | G::RIGHT);
    }
}

}  // namespace rpg
