#pragma once

#include <cstdint>

#include "gfx/Fwd.h"
#include "net/HashMap.h"

namespace rpg {

// The small images (icons, body-part pieces) by id, as the server sends them.
// TODO(login-select): the `Small` records with their use counts, the region table of the
// stored pack with its atlas draws, the five fixed images, the stored copies with their
// check bytes, the reload and the refresh of one image.
class SmallImageStore {
public:
    static HashMap<int32_t, ImagePtr> images;
    // Shared by every id that waits for the server: one black pixel.
    static ImagePtr placeholder;

    // Keeps the image under its id, replacing what was there.
    static void setImage(int32_t id, const ImagePtr& image);
    // The whole image of that id with the transform and anchor. An id not held yet is
    // loaded instead (and drawn from the next call on).
    static void drawSmallImage(CanvasGraphics& g, int32_t id, int32_t x, int32_t y, int32_t transform,
                               int32_t anchor);
    // One frame of a vertical strip held by the id; the step between frames is the frame
    // width. A one-pixel-wide image (the placeholder at zoom 1) draws nothing.
    static void drawSmallImageFrame(CanvasGraphics& g, int32_t id, int32_t frame, int32_t x, int32_t y,
                                    int32_t frameWidth, int32_t frameHeight, int32_t transform, int32_t anchor);
    // The packaged image of the id, else the placeholder and one request to the server.
    static void loadSmallImage(int32_t id);

    static void resetStatics();
};

}  // namespace rpg
