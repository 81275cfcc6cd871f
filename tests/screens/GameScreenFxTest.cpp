/*
 * Checks the effects a game screen lays over the map, each driven by hand with one call standing
 * for one frame or tick. A marker is shown, then read back from the end of the map-effect list as
 * a template id and a number of passes, which is why the fixture fills the template table first.
 * The effect list, the removal list and the flash are static state shared by all screens, while
 * the marker cooldown belongs to the screen. A test that shows several markers therefore has to
 * deal with both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/WorldFixture.h"
#include "support/TestFixture.h"
#include "app/GameCanvas.h"
#include "data/TileMap.h"
#include "fx/ImageEffect.h"
#include "fx/ImageEffectTemplate.h"
#include "fx/MapEffect.h"
#include "fx/SoundManager.h"
#include "model/Character.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/Npc.h"
#include "screens/GameScreen.h"

namespace rpg {
namespace {

// The own character at x 200 on a flat map with the game screen current, and an image-effect
// table of 140 templates, template n holding id n.
class GameScreenFxTest : public test::RpgTest {
protected:
    void SetUp() override {
        RpgTest::SetUp();
        test::layFlatGroundMap();
        screen = GameScreen::getInstance();
        GameCanvas::currentScreen = screen;
        me = Character::myCharacter();
        me->x = 200;
        me->y = 120;
        GameScreen::imageEffectTemplates.clear();
        // Ids start at 1 and list positions at 0, so id 135 sits at position 134. The table has to
        // reach at least 136, the highest marker id expected below.
        for (int32_t n = 1; n <= 140; ++n) {
            auto t = std::make_shared<ImageEffectTemplate>();
            t->id = n;
            t->frames = {{0, 0, 1}};
            GameScreen::imageEffectTemplates.push_back(t);
        }
    }
    // The monster stands at the own character's height, so x alone sets the distance. It is not
    // added to GameScreen::monsters.
    static MonsterPtr monsterAt(int x) {
        return std::make_shared<Monster>(1, false, false, false, false, false, int8_t(0), int8_t(0), 100, int8_t(0), 100,
                                         int16_t(x), int16_t(120), int8_t(Monster::MOVE), int8_t(0));
    }
    // The last image effect on the map: its template id and passes.
    static std::pair<int32_t, int32_t> lastMarker() {
        // {0, 0} stands for an empty list and {-1, -1} for a last effect of another type or
        // without a template, so a failed comparison tells which it was.
        if (MapEffect::mapEffects.size() == 0) return {0, 0};
        const auto e = std::dynamic_pointer_cast<ImageEffect>(MapEffect::mapEffects.lastElement());
        if (!e || !e->effectTemplate) return {-1, -1};
        return {e->effectTemplate->id, e->repeats};
    }
    std::shared_ptr<GameScreen> screen;
    CharacterPtr me;
};

TEST_F(GameScreenFxTest, TheRangeMarkerNamesAFocusedTargetByItsDistance) {
    struct Case {
        int gap;
        int32_t passes;
    };
    for (const Case& c : {Case{0, 1}, Case{80, 1}, Case{81, 2}, Case{200, 2}, Case{400, 3}, Case{401, 4}}) {
        SCOPED_TRACE(c.gap);
        // An effect left by the case before would be read as the new one, and its cooldown would
        // hold the new one back.
        MapEffect::mapEffects.removeAllElements();
        screen->approachEffectCooldown = 0;
        // The target lies to the left: a gap of 80 puts it at x 120 and one of 401 at x -201.
        const MonsterPtr m = monsterAt(200 - c.gap);
        me->focusMonster = m;
        screen->showRangeMarker(m);
        EXPECT_EQ(lastMarker(), std::make_pair(135, c.passes));
    }
}

TEST_F(GameScreenFxTest, TheRangeMarkerTellsOtherFocusesFromTargetsAndWaitsTenTicks) {
    const auto npc = std::make_shared<Npc>(-1, Character::STATE_STAND, 230, 120, 0, 0);
    const MonsterPtr unfocused = monsterAt(230);
    screen->showRangeMarker(unfocused);
    EXPECT_EQ(MapEffect::mapEffects.size(), 0) << "an object nobody focuses shows nothing";
    // Makes the next call independent of whether the refused one started a cooldown.
    screen->approachEffectCooldown = 0;
    me->focusNpc = npc;
    screen->showRangeMarker(npc);
    EXPECT_EQ(lastMarker(), std::make_pair(136, 1));
    // The next marker waits ten ticks of the walk marker's count-down.
    me->focusMonster = unfocused;
    // Nine counts are too few, so the npc's marker 136 stays the last effect; the tenth lets the
    // monster's 135 through.
    for (int i = 0; i < 9; ++i) {
        screen->updateWalkMarker();
        screen->showRangeMarker(unfocused);
        EXPECT_EQ(lastMarker().first, 136) << i;
    }
    screen->updateWalkMarker();
    screen->showRangeMarker(unfocused);
    EXPECT_EQ(lastMarker().first, 135);
}

TEST_F(GameScreenFxTest, TheRemovalListEmptiesIntoTheMapEffectsLastFirst) {
    auto a = std::make_shared<MapEffect>(), b = std::make_shared<MapEffect>(), c = std::make_shared<MapEffect>();
    for (const auto& e : {a, b, c}) MapEffect::mapEffects.addElement(e);
    MapEffect::removalList.addElement(c);
    MapEffect::removalList.addElement(a);
    // One that is not on the map (any more) goes from the removal list all the same.
    MapEffect::removalList.addElement(std::make_shared<MapEffect>());
    // One update takes c and a off the map and leaves b.
    screen->update();
    ASSERT_EQ(MapEffect::mapEffects.size(), 1);
    EXPECT_EQ(MapEffect::mapEffects.elementAt(0), b);
    EXPECT_EQ(MapEffect::removalList.size(), 0);
}

TEST_F(GameScreenFxTest, TheFlashRingCrossesTheMapThenEndsTwentyFramesLater) {
    TileMap::pixelWidth = 480;
    GameScreen::cameraX = 0;
    screen->startFlash(100, 100);
    ASSERT_TRUE(GameScreen::flashRunning);
    // The ring grows by a speed that rises 5 a frame: 5, 15, 30, ... past the map's width.
    int frames = 0;
    // After n frames the radius is 5 * n * (n + 1) / 2, so 455 after 13 and 525 after 14. The
    // limit of 100 ends the loop should the radius never turn to -1.
    while (GameScreen::flashRadius >= 0 && frames < 100) {
        GameScreen::advanceFlash();
        ++frames;
    }
    EXPECT_EQ(frames, 14) << "radius 525 is the first to reach the map's 480 px";
    EXPECT_EQ(GameScreen::flashRadius, -1);
    // The ring is gone but the flash still counts as running for 18 more calls; the next one ends
    // it and puts radius and speed back to 0.
    for (int i = 0; i < 18; ++i) GameScreen::advanceFlash();
    EXPECT_TRUE(GameScreen::flashRunning);
    GameScreen::advanceFlash();
    EXPECT_FALSE(GameScreen::flashRunning);
    EXPECT_EQ(GameScreen::flashRadius, 0);
    EXPECT_EQ(GameScreen::flashSpeed, 0);
    // Only now may a new flash sound.
    screen->startFlash(100, 100);
    EXPECT_TRUE(GameScreen::flashRunning);
}

TEST_F(GameScreenFxTest, TheEndOfTheOwnEyesClosedStateClearsTheSkillSixScreenState) {
    screen->skill6Ticks = 5;
    screen->eyesClosedFlag = true;
    me->isMe = true;
    me->eyesClosed = true;
    // Zero seconds counted from tick 0 are over once the clock has moved on, so a single update
    // ends the state.
    me->eyesClosedSeconds = 0;
    me->eyesClosedTick = 0;
    clock().advance(2000);
    me->updateEyesClosed();
    EXPECT_FALSE(me->eyesClosed);
    EXPECT_FALSE(screen->eyesClosedFlag);
    EXPECT_EQ(screen->skill6Ticks, 0);
}

}  // namespace
}  // namespace rpg
