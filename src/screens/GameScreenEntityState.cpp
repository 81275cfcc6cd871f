#include "core/StaticReset.h"
#include "screens/GameScreen.h"

namespace rpg {

bool GameScreen::ownHeld = false;
int32_t GameScreen::bagType6Total = 0;

namespace {
StaticReset entityStateReset(StartupRank::Screens, &GameScreen::resetEntityStatics);
}

void GameScreen::resetEntityStatics() {
    ownHeld = false;
    bagType6Total = 0;
}

}  // namespace rpg
