#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EntityTestSupport.h"
#include "MonsterTestSupport.h"
#include "data/TileMap.h"
#include "screens/MapBackground.h"
#include "model/Character.h"
#include "model/LargeSpriteMonster.h"
#include "model/Monster.h"

namespace rpg {
namespace {

using platform::RectI;

// Shadows on a 20 x 20 grid, their ground point at (100, 240): the probes beside it read
// cells (3, 10) on the left and (4, 10) on the right, and a clip starts at (96, 192). The
// shadow pictures are 200 px wide, so what the clip leaves of them shows its width.
class GroundShadowTest : public test::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        TileMap::tileSize = 24;
        TileMap::mapWidth = 20;
        TileMap::mapHeight = 20;
        TileMap::mapId = 3;
        TileMap::tiles.assign(400, 0);
        TileMap::tileTypes.assign(400, 0);
        TileMap::shadowImage = picture(200, 8, "shadow");
        MapBackground::groundOffsetY = 8;
    }

    static void neighbours(int32_t left, int32_t right) {
        TileMap::tileTypes[10 * 20 + 3] = left;
        TileMap::tileTypes[10 * 20 + 4] = right;
    }

    // What shows of the shadow, painted with the whole view as the clip before; the view clip,
    // widened by the ground offset above and below, is in force after.
    template <class F>
    std::string painted(F&& paint) {
        renderer.clear();
        g->setClip(0, 0, 400, 300);
        paint();
        const auto after = g->saveClip();
        EXPECT_TRUE(after.on);
        EXPECT_EQ(RectI({after.x, after.y, after.width, after.height}), RectI({0, -8, 400, 316}));
        const auto shown = drawn();
        return shown.empty() ? "nothing" : shown.front();
    }
};

constexpr int32_t G = TileMap::T_GROUND;
// Centred on (100, 240); clipped from x 96, 100 px or one tile wide.
const std::string WHOLE = "shadow 0 236 200 8";
const std::string WIDE = "shadow 96 236 100 8";
const std::string ONE_TILE = "shadow 96 236 24 8";

TEST_F(GroundShadowTest, ShadowsAreClippedByTheTilesBesideTheirGroundPoint) {
    struct Case {
        const char* name;
        int32_t left, right;
        std::string character, monster;
    };
    const Case cases[] = {
        {"right wall", G, G | TileMap::T_RIGHT_WALL, WHOLE, ONE_TILE},
        {"empty left", 0, G, WIDE, WIDE},
        {"empty right", G, 0, ONE_TILE, ONE_TILE},
        {"left wall", G | TileMap::T_LEFT_WALL, G, ONE_TILE, ONE_TILE},
        {"none", G, G, WHOLE, WHOLE},
    };
    auto c = std::make_shared<Character>();
    c->groundX = 100;
    c->groundY = 240;
    auto m = std::make_shared<Monster>();
    m->monsterState = Monster::STAND;
    m->shadowX = 100;
    m->shadowY = 240;
    for (const Case& k : cases) {
        neighbours(k.left, k.right);
        EXPECT_EQ(painted([&] { c->paintShadow(*g); }), k.character) << "character, " << k.name;
        EXPECT_EQ(painted([&] { m->paint(*g); }), k.monster) << "monster, " << k.name;
    }
}

TEST_F(GroundShadowTest, OnTheOpenMapsTheCharacterAndTheLargeMonsterShadowsAreWhole) {
    test::makeTemplates(50);
    Monster::monsterTemplates[40]->sprite = test::spriteOf();
    neighbours(0, G);  // empty on the left: clipped wide elsewhere
    auto c = std::make_shared<Character>();
    c->groundX = 100;
    c->groundY = 240;
    LargeSpriteMonster large(0, 80, 240, 40, 500, 1000);
    LargeSpriteMonster::bossShadowImage = TileMap::shadowImage;
    large.groundX = 100;
    large.groundY = 245;  // its picture stands 5 px above the ground point
    large.hidden = false;
    EXPECT_EQ(painted([&] { large.paint(*g); }), WIDE);
    TileMap::mapId = 115;
    EXPECT_EQ(painted([&] { c->paintShadow(*g); }), WHOLE);
    EXPECT_EQ(painted([&] { large.paint(*g); }), WHOLE);
}

TEST_F(GroundShadowTest, NoShadowUnderAFloatingOrCarriedCharacter) {
    neighbours(G, G);
    for (int n = 0; n < 5; ++n) {
        auto c = std::make_shared<Character>();
        c->groundX = 100;
        c->groundY = 240;
        if (n == 0) c->suspended = true;
        if (n == 1) c->headPart = 377;
        if (n == 2) c->legPart = 471;
        if (n == 3) c->inTransport = true;
        if (n == 4) c->ascending = true;
        renderer.clear();
        c->paintShadow(*g);
        EXPECT_TRUE(drawn().empty()) << n;
    }
}

}  // namespace
}  // namespace rpg
