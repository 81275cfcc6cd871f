#include "gfx/ImageCache.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <vector>

#include "core/Fault.h"
#include "store/LocalStore.h"
#include "core/StaticReset.h"
#include "store/SystemUtil.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "net/Log.h"
#include "core/Hook.h"
#include "gfx/CanvasState.h"
#include "gfx/GfxHooks.h"

namespace rpg {

ImageCacheMap ImageCache::images;

namespace {
StaticReset imageCacheReset(StartupRank::Network, &ImageCache::resetStatics);

ImageCacheEntryPtr newEntry() {
    auto entry = std::make_shared<ImageCacheEntry>();
    entry->createdAt = SystemUtil::currentTimeMillis();
    return entry;
}
}  // namespace

void ImageCache::resetStatics() { images.clear(); }

std::string ImageCache::storedKey(const std::string& name) {
    return std::to_string(CanvasGraphics::zoom) + STORED_KEY_TEXT + name;
}

void ImageCache::putImage(const std::string& name, const ImagePtr& image, int8_t kind) {
    auto entry = newEntry();
    entry->image = image;
    entry->kind = kind;
    // A picture that arrives for a name in use keeps its place in the order of use; a new
    // one counts as used when it arrives, so that a picture the server sends ahead of its
    // first use lives the purge's ten minutes (unstamped, the next purge would drop it as
    // unused since ever, and its first use would ask for it again).
    const ImageCacheEntryPtr replaced = images.get(name);
    entry->lastUseSeconds = replaced ? replaced->lastUseSeconds : CanvasState::tickTime / 1000;
    if (images.count() >= MAX_CACHED_IMAGES && !images.containsKey(name)) {
        const auto oldest = std::min_element(images.begin(), images.end(), [](const auto& a, const auto& b) {
            const int64_t left = a.second ? a.second->lastUseSeconds : INT64_MIN;
            const int64_t right = b.second ? b.second->lastUseSeconds : INT64_MIN;
            return left < right;
        });
        images.remove(std::string(oldest->first));
    }
    images.put(name, entry);
}

ImageCacheEntryPtr ImageCache::loadStoredImage(const std::string& name) {
    const std::string key = storedKey(name);
    const auto bytes = LocalStore::readBytes(key);
    if (!bytes) return nullptr;
    try {
        auto entry = newEntry();
        entry->kind = at(*bytes, 0);
        entry->image = Image::createImage(*bytes, 1, int32_t(bytes->size()) - 1);
        return entry;
    } catch (const std::exception&) {
        Log::reportError(key + " stored image unreadable");
        return nullptr;
    }
}

ImageCacheEntryPtr ImageCache::getImage(const std::string& name, ImageCacheMap& map) {
    ImageCacheEntryPtr entry = map.get(name);
    if (!entry) {
        entry = newEntry();
        if (auto stored = loadStoredImage(name)) {
            entry->image = stored->image;
            entry->kind = stored->kind;
        }
        map.put(name, entry);
    }
    entry->lastUseSeconds = CanvasState::tickTime / 1000;
    if (!entry->image) {
        const int32_t before = entry->retryCountdown--;
        if (before < 2) {
            callHook(GfxHooks::requestPicture, name);
            entry->retryCountdown = RETRY_LOOKUPS;
        }
    }
    return entry;
}

void ImageCache::checkDelHash(ImageCacheMap& hash, int32_t minutes, bool all) {
    if (all) {
        hash.clear();
        return;
    }
    const int64_t nowSeconds = CanvasState::tickTime / 1000;
    const int64_t limit = int64_t(minutes) * 60;
    std::vector<std::string> stale;
    for (const auto& [key, entry] : hash) {
        if (entry && nowSeconds - entry->lastUseSeconds > limit) stale.push_back(key);
    }
    for (const std::string& key : stale) hash.remove(key);
}

}  // namespace rpg
