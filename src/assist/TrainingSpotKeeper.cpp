#include "assist/TrainingSpotKeeper.h"

#include "core/StaticReset.h"

namespace rpg {

bool TrainingSpotKeeper::keeperActive = false;
bool TrainingSpotKeeper::guardOn = false;

namespace {
StaticReset keeperReset(StartupRank::Assist, &TrainingSpotKeeper::resetStatics);
}

void TrainingSpotKeeper::resetStatics() { keeperActive = guardOn = false; }

void TrainingSpotKeeper::showMenu() {}

void TrainingSpotKeeper::Update() {}

}  // namespace rpg
