#include "screens/GameScreen.h"

#include "app/GameCanvas.h"
#include "app/StaticReset.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/MapBackground.h"
#include "gfx/MapPopup.h"

namespace rpg {

std::shared_ptr<GameScreen> GameScreen::instance;
int32_t GameScreen::cameraX = 0;
int32_t GameScreen::cameraY = 0;
int32_t GameScreen::viewWidth = 0;
int32_t GameScreen::viewHeight = 0;
int32_t GameScreen::horizonY = 0;
int32_t GameScreen::backgroundMarker = 0;

namespace {
StaticReset gameScreenReset(StartupRank::Screens, &GameScreen::resetStatics);
}

void GameScreen::resetStatics() {
    instance.reset();
    cameraX = 0;
    cameraY = 0;
    viewWidth = 0;
    viewHeight = 0;
    horizonY = 0;
    backgroundMarker = 0;
}

std::shared_ptr<GameScreen> GameScreen::getInstance() {
    if (!instance) instance = std::make_shared<GameScreen>();
    return instance;
}

bool GameScreen::isCurrent() { return instance && GameCanvas::currentScreen == instance; }

bool GameScreen::tapMapPopup(int32_t x, int32_t y) {
    for (int32_t i = 0; i < MapPopup::popups.size(); ++i) {
        const std::shared_ptr<MapPopup> popup = MapPopup::popups.elementAt(i);
        if (!popup) continue;
        if (x < popup->boxX || x > popup->boxX + popup->boxWidth || y < popup->boxY ||
            y > popup->boxY + popup->boxHeight) {
            continue;
        }
        // TODO(world-keys-actions): on maps 45, 46 and 48 a popup whose top is at 24 or less
        // refuses the tap while the own character fights.
        if (popup->command) {
            popup->countdown = 10;
            return true;
        }
    }
    return false;
}

void GameScreen::update() {
    // TODO(world-core): the rest of the world tick, in its order around the popups.
    MapPopup::updateAll();
}

void GameScreen::paint(CanvasGraphics& g) {
    MapBackground::paintMapBackground(g);
    // TODO(world-paint-update): the tiles, entities, effects and HUD; the popups are painted
    // in map pixels, under the camera.
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.translate(-cameraX, -cameraY);
    MapPopup::paintAll(g);
}

}  // namespace rpg
