#include "model/MapItem.h"

#include "app/StaticReset.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"

namespace rpg {

ImagePtr MapItem::glowImage;

namespace {
StaticReset mapItemReset(StartupRank::Model, &MapItem::resetStatics);
}

void MapItem::resetStatics() { glowImage.reset(); }

void MapItem::paint(CanvasGraphics& g) {
    if (image) g.drawImage(image, x, y, CanvasGraphics::BOTTOM | CanvasGraphics::HCENTER);
}

}  // namespace rpg
