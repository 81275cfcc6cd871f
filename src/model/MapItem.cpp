#include "model/MapItem.h"

#include "app/StaticReset.h"

namespace rpg {

ImagePtr MapItem::glowImage;

namespace {
StaticReset mapItemReset(StartupRank::Model, &MapItem::resetStatics);
}

void MapItem::resetStatics() { glowImage.reset(); }

}  // namespace rpg
