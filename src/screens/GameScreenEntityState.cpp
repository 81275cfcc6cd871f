/*
 * Defines static GameScreen state, and registers resetEntityStatics at the Screens rank to put it
 * back to the values it starts with; a new static here needs both places.
 */
#include "core/StaticReset.h"
#include "screens/GameScreen.h"

namespace rpg {

bool GameScreen::ownHeld = false;
bool GameScreen::autoReplyOnHit = false, GameScreen::autoReplyZoneChange = false;
bool GameScreen::autoReplySent = false;
int32_t GameScreen::bagType6Total = 0;

namespace {
StaticReset entityStateReset(StartupRank::Screens, &GameScreen::resetEntityStatics);
}

void GameScreen::resetEntityStatics() {
    ownHeld = false;
    autoReplyOnHit = autoReplyZoneChange = autoReplySent = false;
    bagType6Total = 0;
}

}  // namespace rpg
