#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "core/Fault.h"
#include "data/TileMap.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "model/ItemTemplate.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/MonsterTestSupport.h"
#include "model/Npc.h"
#include "net/Log.h"
#include "platform/RecordingRenderer.h"
#include "screens/GameScreen.h"
#include "screens/WorldMarks.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

using test::mark;

struct CountingNpc : Npc {
    CountingNpc() : Npc(-1, Character::STATE_STAND, 0, 0, 0, 0) {}
    int ticks = 0;
    void update() override { ++ticks; }
    void paint(CanvasGraphics& g) override { mark(g, 4, x, y); }
};
struct CountingMonster : Monster {
    int ticks = 0;
    void update() override { ++ticks; }
    void paint(CanvasGraphics& g) override { mark(g, 6, x, y); }
};
struct CountingEffect : Effect {
    CountingEffect() : Effect(1, 0, 0, 2, -1, 1) {}
    int ticks = 0;
    void update() override { ++ticks; }
    void paint(CanvasGraphics& g) override { mark(g, 5, x, y); }
};
// A monster whose update reads past the end of a short frame table of its own.
struct ShortTableMonster : Monster {
    std::vector<int32_t> table{1, 2};
    void update() override { (void)at(table, int64_t(table.size()) + framePos); }
};

class EntityFaultTest : public test::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        test::useWorldMap();
        GameScreen::cameraX = GameScreen::cameraTargetX = 100;
        GameScreen::cameraY = GameScreen::cameraTargetY = 40;
        MapBackground::groundOffsetY = 8;
        GameScreen::cameraFrozen = true;
        GameScreen::screenWidth = 400;
        GameScreen::screenHeight = 300;
        screen = GameScreen::getInstance();

        npc = std::make_shared<CountingNpc>();
        npc->x = 150;
        npc->y = 100;
        GameScreen::npcs.addElement(npc);
        good = std::make_shared<CountingMonster>();
        good->x = 200;
        good->y = 100;
        SmallImageStore::setImage(555, Image::createImage(9, 1));
        item = std::make_shared<MapItem>(0, 1, 0, 300, 100, 0);
        item->itemTemplate = std::make_shared<ItemTemplate>();
        item->itemTemplate->iconId = 555;
        GameScreen::mapItems.addElement(item);
        effect = std::make_shared<CountingEffect>();
        EffectList::add(effect);
    }

    // A monster of a template with a drawable sprite whose frame table from the server names
    // a frame the sprite does not have.
    static MonsterPtr badFrameTableMonster() {
        test::makeTemplates(1);
        Monster::monsterTemplates[0]->sprite = test::spriteOf();
        Monster::monsterTemplates[0]->sprite->kind = 2;  // a sprite that takes the server's tables
        Monster::frameTableMap.push_back({"0", std::vector<std::vector<int32_t>>(6, {99})});
        return std::make_shared<Monster>(9, false, false, false, false, false, int8_t(0), int8_t(0), 100, int8_t(1),
                                         100, int16_t(180), int16_t(100), int8_t(Monster::STAND), int8_t(0));
    }

    // One tick and one painted frame; the marks of the frame as "id@x,y" in screen pixels.
    std::vector<std::string> tickAndPaint() {
        screen->update();
        renderer.clear();
        g->setClip(0, 0, GameCanvas::screenWidth, GameCanvas::screenHeight);
        screen->paint(*g);
        return test::marksOf(renderer);
    }

    std::shared_ptr<GameScreen> screen;
    std::shared_ptr<CountingNpc> npc;
    std::shared_ptr<CountingMonster> good;
    MapItemPtr item;
    std::shared_ptr<CountingEffect> effect;
};

TEST_F(EntityFaultTest, OneBadMonsterStopsOnlyItselfAndIsLoggedOnce) {
    struct Case {
        const char* name;
        std::function<MonsterPtr()> make;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"a frame table naming a missing frame", [] { return badFrameTableMonster(); }, "monster paint failed"},
        {"a short table read in its update", [] { return std::make_shared<ShortTableMonster>(); },
         "monster update failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScreen::monsters.removeAllElements();
        GameScreen::monsters.addElement(c.make());
        GameScreen::monsters.addElement(good);
        npc->ticks = good->ticks = effect->ticks = 0;
        item->motionState = 0;
        Log::Capture log;
        for (int tick = 1; tick <= 4; ++tick) {
            // The NPC (its bar recorded from the shadows' widened clip, 8 px above the screen);
            // 8 pixels lower the effect, the good monster behind the bad one (whose paint
            // stopped with the ground offset set), and the rising item over the monsters.
            const std::vector<std::string> marks = tickAndPaint();
            ASSERT_EQ(marks.size(), 4u) << "tick " << tick;
            EXPECT_EQ(marks[0], "4@50,68");
            EXPECT_EQ(marks[1], "5@-100,-32");
            EXPECT_EQ(marks[2], "6@100,68");
            EXPECT_EQ(marks[3].rfind("9@196,", 0), 0u) << marks[3];
            EXPECT_EQ(npc->ticks, tick);
            EXPECT_EQ(good->ticks, tick);
            EXPECT_EQ(effect->ticks, tick);
        }
        EXPECT_NE(item->motionState, 0);  // the item rose on
        EXPECT_EQ(log.count(" failed: "), 1u);
        EXPECT_EQ(log.count(c.logged), 1u);
    }
}

// Each entity is logged once for each kind of step; a second bad entity is logged too.
TEST_F(EntityFaultTest, EachBadEntityIsLoggedOnceForUpdateAndOnceForPaint) {
    struct Broken : Monster {
        void update() override { throwFault(FaultKind::IndexOutOfRange, "update table"); }
        void paint(CanvasGraphics&) override { throwFault(FaultKind::NullAccess, "paint picture"); }
    };
    GameScreen::monsters.addElement(std::make_shared<Broken>());
    GameScreen::monsters.addElement(std::make_shared<Broken>());
    Log::Capture log;
    for (int tick = 0; tick < 3; ++tick) tickAndPaint();
    EXPECT_EQ(log.count("monster update failed: update table"), 2u);
    EXPECT_EQ(log.count("monster paint failed: paint picture"), 2u);
    EXPECT_EQ(npc->ticks, 3);
}

}  // namespace
}  // namespace rpg
