// The character on its ground: the shadow under it and whether anybody else stands on it.

#include <cstdlib>

#include "app/GameCanvas.h"
#include "core/IntOps.h"
#include "data/TileMap.h"
#include "gfx/CanvasGraphics.h"
#include "model/Character.h"
#include "model/GroundShadow.h"
#include "model/Npc.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {
// Parts whose wearers float, so no shadow lies under them.
constexpr int32_t FLOATING_HEAD = 377;
constexpr int32_t FLOATING_LEG = 471;
constexpr int32_t CROWDING_TICKS = 20;
}  // namespace

void Character::paintShadow(CanvasGraphics& g) {
    if (suspended || headPart == FLOATING_HEAD || legPart == FLOATING_LEG || inTransport || ascending) return;
    if (!GroundShadow::isUnclippedMap(TileMap::mapId)) GroundShadow::clipByTiles(g, groundX, groundY, false);
    g.drawImage(TileMap::shadowImage, groundX, groundY, CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
    // Ends the shadow's own clip, which would otherwise cut whatever is painted next.
    GroundShadow::clipToView(g);
}

void Character::updateCrowding() {
    // Checked on one tick in 20; in between, standsFree keeps its last answer, which
    // paintNamePlate reads to decide whether a name is drawn.
    if (imod(GameCanvas::tickCount, CROWDING_TICKS) != 0 || charId < 0) return;
    standsFree = true;
    for (int32_t i = 0; i < GameScreen::characters.size() && standsFree; ++i) {
        const CharacterPtr other = GameScreen::characters.elementAt(i);
        if (!other || other.get() == this) continue;
        const int32_t dx = std::abs(other->x - x);
        const int32_t above = y - other->y;
        // Screen y grows downward, so a positive difference means the other stands higher. With 10
        // px between two characters at the same x, the lower one is crowded while the higher one
        // sees -10 and stays free.
        if ((above == 0 && dx < 35) || (above >= 1 && above <= 31 && dx <= 23)) standsFree = false;
    }
    for (int32_t i = 0; i < GameScreen::npcs.size() && standsFree; ++i) {
        const NpcPtr npc = GameScreen::npcs.elementAt(i);
        if (npc && npc->y == y && std::abs(npc->x - x) <= 23) standsFree = false;
    }
}

}  // namespace rpg
