#pragma once

#include <cstdint>
#include <vector>

#include "app/ObjectVector.h"
#include "gfx/Fwd.h"
#include "model/Fwd.h"

namespace rpg {

// What the character reads and writes of the game screen, the side panel and the other
// entities that those do not carry yet. Each entry names its home; once the home has it,
// the character uses the home's and the entry goes.
class CharacterWorld {
public:
    // TODO(world-core): GameScreen::levelExperience (ascending cumulative thresholds).
    static std::vector<int64_t> levelExperience;
    // TODO(world-core): GameScreen::bodyParts, indexed by part id (a slot may be empty).
    static std::vector<BodyPartPtr> bodyParts;
    // TODO(world-core): GameScreen::teamIcons.
    static ObjectVector<TeamIconPtr> teamIcons;
    // TODO(world-core): GameScreen::hideOtherCharacters, skillBarShown, cameraTargetX/Y.
    static bool hideOtherCharacters;
    static bool skillBarShown;
    static int32_t cameraTargetX;
    static int32_t cameraTargetY;
    // TODO(world-core): the game screen's monster HP bar images, in loading order, and its
    // arrow strip.
    static ImagePtr imgMonsterHpLow;
    static ImagePtr imgMonsterHpMiddle;
    static ImagePtr imgMonsterHpFrame;
    static ImagePtr imgMonsterHpHigh;
    static ImagePtr imgArrow;
    // TODO(movement-monsters): Monster::arrowImage, the ten-step HP indicator strip.
    static ImagePtr monsterArrowImage;
    // TODO(side-panel): whether the main side panel shows, and its marker image.
    static bool mainPanelOpen;
    static ImagePtr panelMarkerImage;

    static void resetStatics();
};

}  // namespace rpg
