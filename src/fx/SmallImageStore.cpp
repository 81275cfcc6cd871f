#include "fx/SmallImageStore.h"

#include "app/StaticReset.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"

namespace rpg {

HashMap<int32_t, ImagePtr> SmallImageStore::images;

namespace {
StaticReset smallImageStoreReset(StartupRank::Effects, &SmallImageStore::resetStatics);
}  // namespace

void SmallImageStore::setImage(int32_t id, const ImagePtr& image) { images.put(id, image); }

void SmallImageStore::drawSmallImage(CanvasGraphics& g, int32_t id, int32_t x, int32_t y, int32_t transform,
                                     int32_t anchor) {
    const ImagePtr image = images.get(id);
    if (!image) return;
    g.drawRegion(image, 0, 0, CanvasGraphics::getImageWidth(image), CanvasGraphics::getImageHeight(image), transform,
                 x, y, anchor);
}

void SmallImageStore::resetStatics() { images.clear(); }

}  // namespace rpg
