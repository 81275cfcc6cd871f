#include "model/CharacterWorld.h"

#include "app/StaticReset.h"

namespace rpg {

std::vector<int64_t> CharacterWorld::levelExperience;
std::vector<BodyPartPtr> CharacterWorld::bodyParts;
ObjectVector<TeamIconPtr> CharacterWorld::teamIcons;
bool CharacterWorld::hideOtherCharacters = false;
bool CharacterWorld::skillBarShown = false;
int32_t CharacterWorld::cameraTargetX = 0;
int32_t CharacterWorld::cameraTargetY = 0;
ImagePtr CharacterWorld::imgMonsterHpLow;
ImagePtr CharacterWorld::imgMonsterHpMiddle;
ImagePtr CharacterWorld::imgMonsterHpFrame;
ImagePtr CharacterWorld::imgMonsterHpHigh;
ImagePtr CharacterWorld::imgArrow;
ImagePtr CharacterWorld::monsterArrowImage;
bool CharacterWorld::mainPanelOpen = false;
ImagePtr CharacterWorld::panelMarkerImage;

namespace {
StaticReset characterWorldReset(StartupRank::Model, &CharacterWorld::resetStatics);
}

void CharacterWorld::resetStatics() {
    levelExperience.clear();
    bodyParts.clear();
    teamIcons.removeAllElements();
    hideOtherCharacters = false;
    skillBarShown = false;
    cameraTargetX = 0;
    cameraTargetY = 0;
    imgMonsterHpLow.reset();
    imgMonsterHpMiddle.reset();
    imgMonsterHpFrame.reset();
    imgMonsterHpHigh.reset();
    imgArrow.reset();
    monsterArrowImage.reset();
    mainPanelOpen = false;
    panelMarkerImage.reset();
}

}  // namespace rpg
