// The HUD half of the game screen's frame and the HUD animations the tick advances.
// TODO(world-paint-update): the HUD work builds all of this file; until then the tick and
// the paint call into an empty HUD.

#include "gfx/CanvasGraphics.h"
#include "screens/GameScreen.h"

namespace rpg {

void GameScreen::updateHpMpEasing() {}
void GameScreen::updateFloatingTexts() {}
void GameScreen::paintFloatingTexts(CanvasGraphics&) {}
void GameScreen::updateHitSparks() {}
void GameScreen::updateNumberDraw() {}
void GameScreen::updateNoticeTicker() {}
void GameScreen::paintHud(CanvasGraphics& g) { paintStatusPanel(g); paintHudLayer(g); }
void GameScreen::paintStatusPanel(CanvasGraphics&) {}
void GameScreen::paintHudLayer(CanvasGraphics& g) { paintTouchControls(g); }

}  // namespace rpg
