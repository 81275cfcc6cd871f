#pragma once

#include <cstdint>
#include <memory>

#include "core/Object.h"
#include "gfx/Fwd.h"

namespace rpg {

// One name of the image cache: the image once it is there, when it was last looked up,
// and how many more look-ups go by before a missing image is asked for again.
class ImageCacheEntry : public Object {
public:
    ImagePtr image;
    int64_t lastUseSeconds = -1;
    int32_t retryCountdown = 0;
    int8_t kind = 1;
    int64_t createdAt = 0;
};

using ImageCacheEntryPtr = std::shared_ptr<ImageCacheEntry>;

}  // namespace rpg
