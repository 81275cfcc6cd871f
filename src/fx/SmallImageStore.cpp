#include "fx/SmallImageStore.h"

#include <vector>

#include "app/StaticReset.h"
#include "fx/FxAssets.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "net/Log.h"
#include "net/RequestService.h"

namespace rpg {

HashMap<int32_t, ImagePtr> SmallImageStore::images;
ImagePtr SmallImageStore::placeholder;

namespace {
StaticReset smallImageStoreReset(StartupRank::Effects, &SmallImageStore::resetStatics);
}  // namespace

void SmallImageStore::setImage(int32_t id, const ImagePtr& image) { images.put(id, image); }

void SmallImageStore::drawSmallImage(CanvasGraphics& g, int32_t id, int32_t x, int32_t y, int32_t transform,
                                     int32_t anchor) {
    const ImagePtr image = images.get(id);
    if (!image) {
        loadSmallImage(id);
        return;
    }
    g.drawRegion(image, 0, 0, CanvasGraphics::getImageWidth(image), CanvasGraphics::getImageHeight(image), transform,
                 x, y, anchor);
}

void SmallImageStore::drawSmallImageFrame(CanvasGraphics& g, int32_t id, int32_t frame, int32_t x, int32_t y,
                                          int32_t frameWidth, int32_t frameHeight, int32_t transform,
                                          int32_t anchor) {
    const ImagePtr image = images.get(id);
    if (!image) {
        loadSmallImage(id);
        return;
    }
    if (CanvasGraphics::getImageWidth(image) == 1) return;
    g.drawRegion(image, 0, frame * frameWidth, frameWidth, frameHeight, transform, x, y, anchor);
}

void SmallImageStore::loadSmallImage(int32_t id) {
    Log::info("small image " + std::to_string(id) + " zoom " + std::to_string(CanvasGraphics::zoom));
    if (ImagePtr packaged = Image::loadImage(FxAssets::smallImageName(id))) {
        images.put(id, packaged);
        return;
    }
    if (!placeholder) placeholder = Image::createRGBImage(std::vector<int32_t>{0}, 1, 1, false);
    images.put(id, placeholder);
    RequestService::getInstance().requestSmallImage(id);
}

void SmallImageStore::resetStatics() {
    images.clear();
    placeholder.reset();
}

}  // namespace rpg
