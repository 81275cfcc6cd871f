#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/Monster.h"

namespace rpg {

// A monster of a large template: its template's sprite with seventeen frame lists the server
// sends for it. It moves, attacks and dies only on server orders addressed to its place in
// the monster list; each of its ten attack kinds has its own list, hit frame and hit effect.
class LargeSpriteMonster : public Monster {
public:
    static constexpr int32_t TABLE_COUNT = 17;
    // Lists by index: 0 stand, 1 walk, 2..11 attack kinds 1..10, 13 dying, 15 hit frame of
    // each kind, 16 image effect of each kind.
    static constexpr int32_t LIST_STAND = 0;
    static constexpr int32_t LIST_WALK = 1;
    static constexpr int32_t LIST_DYING = 13;
    static constexpr int32_t LIST_HIT_FRAMES = 15;
    static constexpr int32_t LIST_HIT_EFFECTS = 16;
    // A server table with fewer lists than this is not taken: the monster waits for a whole one.
    static constexpr size_t LIST_COUNT = 17;
    // Farther than this from its glide point, a move order puts it straight on the new point.
    static constexpr int32_t JUMP_DISTANCE = 100;
    static constexpr int32_t WALL_SHIFT = 33;

    static ImagePtr bossShadowImage;

    // The seventh argument of the map record has no effect.
    LargeSpriteMonster(int32_t index, int32_t x, int32_t y, int32_t templateId, int64_t hp, int64_t maxHp,
                       int32_t unused = 0);

    int32_t getX() override { return x; }
    int32_t getY() override { return y; }
    int32_t getWidth() override { return width; }
    int32_t getHeight() override { return height; }
    void stopMoving() override;
    void paint(CanvasGraphics& g) override;
    void update() override;

    // Kind 1 to 10; the direction as the server sends it.
    void attackOrder(std::vector<CharacterPtr> victims, std::vector<int32_t> victimDamages, int8_t kind,
                     int8_t newDirection);
    // y -1 walks along x only.
    void moveOrder(int32_t toX, int32_t toY);

    static void resetStatics();

    bool bossHasShadow = true;
    int32_t bossFramePos = 0, bossFrame = 0;
    std::vector<CharacterPtr> victims;
    std::vector<int32_t> victimDamages;
    int8_t attackKind = 0;
    int32_t glideX = 0, glideY = 0;
    std::optional<std::vector<std::vector<int32_t>>> largeFrameTables;
    int32_t groundX = 0, groundY = 0;
    int32_t lastPaintY = -1;
    int32_t largeTrailStep = 0;

private:
    const std::vector<int32_t>& list(int32_t index) const;
    void findTables();
    void updateGroundPoint();
    void attackTick();
    void walk();
    void correctForWalls();
    void paintHpBar(CanvasGraphics& g);
};

}  // namespace rpg
