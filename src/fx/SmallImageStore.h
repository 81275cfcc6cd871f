#pragma once

#include <cstdint>

#include "gfx/Fwd.h"
#include "net/HashMap.h"

namespace rpg {

// The small images (icons, body-part pieces) by id, as the server sends them.
// TODO(login-select): the `Small` records with their use counts, the region table of the
// stored pack with its atlas draws, the five fixed images, the reload and the refresh of
// one image, and the request (-67) for an id not held yet.
class SmallImageStore {
public:
    static HashMap<int32_t, ImagePtr> images;

    // Keeps the image under its id, replacing what was there.
    static void setImage(int32_t id, const ImagePtr& image);
    // The whole image of that id with the transform and anchor; nothing while it is not held.
    static void drawSmallImage(CanvasGraphics& g, int32_t id, int32_t x, int32_t y, int32_t transform,
                               int32_t anchor);

    static void resetStatics();
};

}  // namespace rpg
