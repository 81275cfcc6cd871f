#include "model/MapBackgroundObject.h"

#include <algorithm>

#include "app/GameCanvas.h"
#include "app/StaticReset.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "screens/GameScreen.h"

namespace rpg {

HashMap<std::string, ImagePtr> MapBackgroundObject::backgroundImageCache;
std::vector<std::string> MapBackgroundObject::loadedImageKeys;
std::vector<std::string> MapBackgroundObject::mapImageKeys;

namespace {
StaticReset mapBackgroundObjectReset(StartupRank::Model, &MapBackgroundObject::resetStatics);
}

void MapBackgroundObject::resetStatics() {
    backgroundImageCache.clear();
    loadedImageKeys.clear();
    mapImageKeys.clear();
}

std::string MapBackgroundObject::imageKey(int32_t id) { return std::to_string(id); }

bool MapBackgroundObject::isMapImageKey(const std::string& key) {
    return std::find(mapImageKeys.begin(), mapImageKeys.end(), key) != mapImageKeys.end();
}

void MapBackgroundObject::prepareTint() {
    // TODO(map-entry): the tinted variant of layers 1 and 3 (the plain image is drawn meanwhile).
}

void MapBackgroundObject::paintBackgroundObject(CanvasGraphics& g) {
    if (imageId == 96) return;
    const ImagePtr image = backgroundImageCache.get(imageKey(imageId));
    if (!image) return;
    const int32_t px = x + offsetX + parallaxX;
    const int32_t py = y + offsetY + parallaxY;
    const int32_t left = GameScreen::cameraX, top = GameScreen::cameraY;
    const bool meets = px + image->getWidth() >= left && px <= left + GameCanvas::screenWidth &&
                       py + image->getHeight() >= top && py <= top + GameCanvas::screenHeight;
    if (meets) g.drawRegion(image, 0, 0, image->getWidth(), image->getHeight(), transform, px, py,
                            CanvasGraphics::TOP | CanvasGraphics::LEFT);
}

}  // namespace rpg
