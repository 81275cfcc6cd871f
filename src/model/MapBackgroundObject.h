#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/Object.h"
#include "gfx/Fwd.h"
#include "net/HashMap.h"

namespace rpg {

class CanvasGraphics;

// A decoration placed on the map from one of the templates the server sends.
// TODO(map-entry): the tint of layers 1 and 3 and its stored copies, the parallax of the far
// layers, the water frame and mirror copies, and the image length table; the plain image
// drawn where the camera sees it is here.
class MapBackgroundObject : public Object {
public:
    int32_t objectId = 0;
    // -1: not drawn.
    int16_t imageId = -1;
    // Map pixels.
    int32_t x = 0;
    int32_t y = 0;
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    // 1 to 4.
    int8_t layer = 0;
    int32_t transform = 0;
    int32_t parallaxX = 0;
    int32_t parallaxY = 0;

    // Background images by the image id in decimal; the keys put into the cache by loading;
    // the keys the shown map uses.
    static HashMap<std::string, ImagePtr> backgroundImageCache;
    static std::vector<std::string> loadedImageKeys;
    static std::vector<std::string> mapImageKeys;

    static std::string imageKey(int32_t imageId);
    static bool isMapImageKey(const std::string& key);

    // Makes the image the object's layer is drawn with.
    void prepareTint();
    // With the graphics translated by the camera (cameraX, cameraY): the image top-left at
    // the object's point, when it meets the camera's view.
    void paintBackgroundObject(CanvasGraphics& g);

    static void resetStatics();
};

}  // namespace rpg
