#include "model/Monster.h"

#include "app/StaticReset.h"

namespace rpg {

ImagePtr Monster::arrowImage;

namespace {
StaticReset monsterReset(StartupRank::Model, &Monster::resetStatics);
}

void Monster::resetStatics() { arrowImage.reset(); }

}  // namespace rpg
