/*
 * Defines two static GameScreen flags and registers a function, under the Screens rank, that
 * returns both to their initial values.
 */
#include "core/StaticReset.h"
#include "screens/GameScreen.h"

namespace rpg {

bool GameScreen::gameScreenShown = false;
int8_t GameScreen::serverNoticeByte = 0;

namespace {
void resetGameDataFlags() {
    GameScreen::gameScreenShown = false;
    GameScreen::serverNoticeByte = 0;
}
const StaticReset registrar(StartupRank::Screens, &resetGameDataFlags);
}  // namespace

}  // namespace rpg
