/*
 * Draws small images by id and fetches the pictures it lacks. A draw tries the atlas region first,
 * then the picture held in `images`; on a miss loadSmallImage fills that slot, and a later draw
 * shows the result. Pictures enter through setImage, which keeps `images` in step with the
 * accounts of SmallImageCache. When the server's answer arrives, receiveImage replaces the
 * placeholder. Atlas drawing needs both loadAtlasImages and the region table, which is loaded when
 * an instance is constructed.
 */
#include "fx/SmallImageStore.h"

#include <exception>
#include <vector>

#include "store/DataReader.h"
#include "app/GameCanvas.h"
#include "core/IntOps.h"
#include "store/LocalStore.h"
#include "core/StaticReset.h"
#include "fx/FxAssets.h"
#include "fx/SmallImageCache.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"

namespace rpg {

std::optional<std::vector<SmallImageRegion>> SmallImageStore::atlasTable;
std::shared_ptr<SmallImageStore> SmallImageStore::instance;
std::optional<std::array<ImagePtr, SmallImageStore::ATLAS_COUNT>> SmallImageStore::atlasImages;
HashMap<int32_t, SmallPtr> SmallImageStore::images;
ObjectVector<std::string> SmallImageStore::smallImageIdList;
ImagePtr SmallImageStore::placeholder;
std::optional<std::vector<int8_t>> SmallImageStore::checkBytes;

namespace {
StaticReset smallImageStoreReset(StartupRank::Effects, &SmallImageStore::resetStatics);

bool onGameScreen() {
    // The first test keeps a null current screen from matching a null game screen.
    return GameCanvas::currentScreen && GameCanvas::currentScreen == std::static_pointer_cast<Screen>(GameScreen::instance);
}

// A region 300 wide fails here, so atlasRegion gives null and the id is drawn from its own
// picture.
bool fitsAtlas(const SmallImageRegion& r) {
    return r.x <= SmallImageStore::MAX_REGION_VALUE && r.y <= SmallImageStore::MAX_REGION_VALUE &&
           r.width <= SmallImageStore::MAX_REGION_VALUE && r.height <= SmallImageStore::MAX_REGION_VALUE;
}

ImagePtr atlasImage(int32_t index) {
    if (!SmallImageStore::atlasImages || index < 0 || index >= SmallImageStore::ATLAS_COUNT) return nullptr;
    return (*SmallImageStore::atlasImages)[size_t(index)];
}
}  // namespace

SmallImageStore::SmallImageStore() { loadAtlasTable(); }

void SmallImageStore::resetStatics() {
    smallImageIdList.removeAllElements();
    atlasTable.reset();
    instance.reset();
    atlasImages.reset();
    images.clear();
    placeholder.reset();
    checkBytes.reset();
}

// The cost is four bytes per pixel, so a 64 x 64 picture counts 16384 before the cache adds its
// overhead.
void SmallImageStore::setImage(int32_t id, const ImagePtr& image) {
    images.put(id, std::make_shared<Small>(image, id));
    // The shared placeholder costs nothing of its own.
    const int64_t bytes = image && image != placeholder ? int64_t(image->width()) * image->height() * 4 : 0;
    // An evicted id is only unloaded: its next draw misses in `images` and goes through
    // loadSmallImage again.
    for (const int32_t dropped : SmallImageCache::add(id, bytes)) images.remove(dropped);
}

void SmallImageStore::setIdCount(const std::vector<int8_t>& checks) {
    // Both are cleared together, or the cache would go on charging for pictures no longer held.
    // The new check values come into play as ids are loaded again.
    images.clear();
    SmallImageCache::clear();
    checkBytes = checks;
}

std::string SmallImageStore::cacheKey(int32_t id) {
    // The zoom is part of the key, so each zoom has its own stored copy: id 57 at zoom 2 gives
    // "2-small-57".
    return std::to_string(CanvasGraphics::zoom) + CACHE_KEY_SEPARATOR + std::to_string(id);
}

void SmallImageStore::receiveImage(int32_t id, const ByteArray& bytes) {
    // The limit bounds the decoded size, which a small file can exceed by far.
    ImagePtr image = Image::createImage(bytes, SmallImageCache::maxPicturePixels());
    // The blank picture fills the slot, so later draws find the id loaded and do not ask the
    // server again.
    if (!image) image = Image::createImage(1, 1);
    setImage(id, image);
    // admitStored goes first because it makes room and books the bytes; the file is written only
    // if it agrees.
    if (SmallImageCache::admitStored(cacheKey(id), int64_t(bytes.size()))) LocalStore::writeBytes(cacheKey(id), bytes);
}

// The pointer leads into atlasTable and must not be kept across a reload of the table.
const SmallImageRegion* SmallImageStore::atlasRegion(int32_t id) {
    if (!atlasTable || id < 0 || id >= int32_t(atlasTable->size())) return nullptr;
    const SmallImageRegion& region = (*atlasTable)[size_t(id)];
    return fitsAtlas(region) ? &region : nullptr;
}

void SmallImageStore::drawSmallImage(CanvasGraphics& g, int32_t id, int32_t x, int32_t y, int32_t transform,
                                     int32_t anchor) {
    if (atlasImages) {
        // On the game screen a missing table means nothing is drawn or requested; on other screens
        // the id's own picture is used.
        if (!atlasTable && onGameScreen()) return;
        if (const SmallImageRegion* region = atlasRegion(id)) {
            // A placed id whose atlas image is missing draws nothing: its own picture is
            // not the one the server meant.
            if (ImagePtr atlas = atlasImage(region->atlas))
                g.drawRegion(atlas, region->x, region->y, region->width, region->height, transform, x, y, anchor);
            return;
        }
    }
    if (SmallPtr small = images.get(id)) {
        SmallImageCache::touch(id);
        small->paintWhole(g, transform, x, y, anchor);
        return;
    }
    // This call draws nothing; the picture put in the slot shows from the next draw on.
    loadSmallImage(id);
}

void SmallImageStore::drawSmallImageFrame(CanvasGraphics& g, int32_t id, int32_t frame, int32_t x, int32_t y,
                                          int32_t frameWidth, int32_t frameHeight, int32_t transform,
                                          int32_t anchor) {
    if (atlasImages) {
        if (!atlasTable && onGameScreen()) return;
        const SmallImageRegion* region = atlasRegion(id);
        // The last atlas holds no frame strips.
        if (region && region->atlas != 4) {
            // Unlike in drawSmallImage, a missing atlas image here falls through to the id's own
            // picture.
            if (ImagePtr atlas = atlasImage(region->atlas)) {
                // Frames lie below one another: with a frame width of 24, frame 2 starts 48 below
                // the region's y.
                g.drawRegion(atlas, region->x, region->y + frame * frameWidth, frameWidth, frameHeight, transform, x,
                             y, anchor);
                return;
            }
        }
        if (SmallPtr small = images.get(id)) {
            SmallImageCache::touch(id);
            small->paintFrame(g, transform, frame, x, y, frameWidth, frameHeight, anchor);
            return;
        }
        loadSmallImage(id);
        return;
    }
    // Without atlas images the frame is cut straight from the picture, starting at its left edge.
    if (SmallPtr small = images.get(id)) {
        SmallImageCache::touch(id);
        g.drawRegion(small->smallImage, 0, frame * frameWidth, frameWidth, frameHeight, transform, x, y, anchor);
        return;
    }
    loadSmallImage(id);
}

// Each way out passes through setImage, so the id is held afterwards and drawing it every frame
// does not repeat the request while it stays held.
void SmallImageStore::loadSmallImage(int32_t id) {
    Log::info("small image " + std::to_string(id) + " zoom " + std::to_string(CanvasGraphics::zoom));
    if (ImagePtr packaged = Image::loadImage(FxAssets::smallImageName(id))) {
        setImage(id, packaged);
        return;
    }
    if (std::optional<ByteArray> stored = LocalStore::readBytes(cacheKey(id)); stored && !stored->empty()) {
        // The check value is the file length modulo 127: a copy of 1000 bytes matches 111. With no
        // check value for the id, the copy is accepted.
        const bool stale = checkBytes && id >= 0 && id < int32_t(checkBytes->size()) &&
                           imod(int32_t(stored->size()), 127) != (*checkBytes)[size_t(id)];
        if (!stale) {
            // A copy that does not decode falls through to the request, like a stale one.
            if (ImagePtr decoded = Image::createImage(*stored, SmallImageCache::maxPicturePixels())) {
                setImage(id, decoded);
                return;
            }
        }
    }
    if (!placeholder) createPlaceholder();
    // setImage recognises the shared placeholder by its pointer and charges only the overhead for
    // it.
    setImage(id, placeholder);
    RequestService::getInstance().requestSmallImage(id);
}

void SmallImageStore::refreshImage(int32_t id) {
    images.remove(id);
    SmallImageCache::remove(id);
    // The stored copy has to go before the load, which would otherwise find it again and could
    // skip the server.
    LocalStore::deleteKey(cacheKey(id));
    loadSmallImage(id);
}

void SmallImageStore::loadAtlasImages() {
    if (atlasImages) return;
    std::array<ImagePtr, ATLAS_COUNT> loaded;
    for (int32_t i = 0; i < ATLAS_COUNT; ++i) loaded[size_t(i)] = Image::loadZoomImage(FxAssets::atlasImageName(i));
    // Set even when some images came back null, so later calls return early and do not try those
    // again.
    atlasImages = loaded;
}

void SmallImageStore::reload() {
    instance.reset();
    // The constructor reads the table again into the static atlasTable; the instance itself holds
    // no data.
    instance = std::make_shared<SmallImageStore>();
}

// A failure before the count is read leaves an earlier table in place; one in the middle keeps the
// entries read so far and leaves the rest zero.
void SmallImageStore::loadAtlasTable() {
    int32_t entry = 0;
    try {
        std::optional<ByteArray> stored = LocalStore::readBytes(ATLAS_TABLE_KEY);
        if (!stored) throwFault(FaultKind::NullAccess, "no stored atlas table");
        DataReader reader(*stored);
        const int32_t count = reader.readShort();
        // A negative count becomes an empty table, and the loop below does not run.
        atlasTable = std::vector<SmallImageRegion>(size_t(count > 0 ? count : 0));
        for (entry = 0; entry < count; ++entry) {
            SmallImageRegion& region = (*atlasTable)[size_t(entry)];
            region.atlas = reader.readUnsignedByte();
            region.x = reader.readShort();
            region.y = reader.readShort();
            region.width = reader.readShort();
            region.height = reader.readShort();
        }
    } catch (const std::exception& failure) {
        Log::error(std::string("atlas table not loaded: ") + failure.what() + " at entry " +
                   std::to_string(entry + 1));
    }
}

void SmallImageStore::createPlaceholder() { placeholder = Image::createRGBImage(std::vector<int32_t>{0}, 1, 1, false); }

}  // namespace rpg
