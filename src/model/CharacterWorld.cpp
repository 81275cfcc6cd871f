/*
 * Holds two side-panel values in static fields and registers their reset at Model rank, which
 * closes and empties them.
 */
#include "model/CharacterWorld.h"

#include "core/StaticReset.h"

namespace rpg {

bool CharacterWorld::mainPanelOpen = false;
ImagePtr CharacterWorld::panelMarkerImage;

namespace {
StaticReset characterWorldReset(StartupRank::Model, &CharacterWorld::resetStatics);
}

void CharacterWorld::resetStatics() {
    mainPanelOpen = false;
    panelMarkerImage.reset();
}

}  // namespace rpg
