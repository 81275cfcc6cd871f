#pragma once

#include <cstdint>
#include <string>

#include "gfx/Fwd.h"
#include "core/HashMap.h"
#include "gfx/ImageCacheEntry.h"

namespace rpg {

using ImageCacheMap = HashMap<std::string, ImageCacheEntryPtr>;

// The images the server sends by name, with the copies kept in the local store, asked for
// again while they stay missing and dropped once unused for a while.
class ImageCache {
public:
    // Look-ups of a missing image between two requests for it.
    static constexpr int32_t RETRY_LOOKUPS = 200;
    // Stored copies live under the zoom, this text and the name.
    static constexpr const char* STORED_KEY_TEXT = "imgcache";

    static ImageCacheMap images;
    // The special skills' pictures the server sends by name: a few dozen in a session, each
    // dropped ten minutes after its last use. A server sending new names faster than that
    // would grow the map without end; at this many entries a new one takes the place of
    // the entry unused longest.
    static constexpr int32_t MAX_CACHED_IMAGES = 256;

    // A fresh entry holding the image and kind, replacing any entry of that name.
    static void putImage(const std::string& name, const ImagePtr& image, int8_t kind);
    // The entry of the name, made (from the stored copy when there is one) on the first
    // look-up and stamped with the canvas time. While it has no image, the first look-up
    // and then every 200th ask the server for it.
    static ImageCacheEntryPtr getImage(const std::string& name, ImageCacheMap& map);
    // An entry from the stored copy (first byte the kind, the rest the encoded image);
    // null when there is none or it cannot be read.
    static ImageCacheEntryPtr loadStoredImage(const std::string& name);
    // Empties the map when `all` is set; else drops the entries unused for more than the
    // given minutes.
    static void checkDelHash(ImageCacheMap& hash, int32_t minutes, bool all);

    static std::string storedKey(const std::string& name);
    static void resetStatics();
};

}  // namespace rpg
