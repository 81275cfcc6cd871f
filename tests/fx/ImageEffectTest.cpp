/*
 * Checks how effects made from numbered image templates end, follow a character and are left out
 * when painted. SetUp installs two templates, their cached image and a 400 by 300 view with the
 * camera at (0, 0), so map and view coordinates are the same. A play function puts the effect into
 * the front or the back list. The tests then either tick that list until the effect leaves it or
 * paint its entries and count the recorded draws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/GameCanvas.h"
#include "fx/ImageEffect.h"
#include "fx/ImageEffectTemplate.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "gfx/Small.h"
#include "model/Character.h"
#include "screens/GameScreen.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

constexpr int32_t IMAGE_ID = 900;

class ImageEffectTest : public test::RecordingTest {
protected:
    void SetUp() override {
        test::RecordingTest::SetUp();
        // With the image already in the store, painting can draw it at once.
        SmallImageStore::images.put(IMAGE_ID, std::make_shared<Small>(Image::createImage(4, 4), IMAGE_ID));
        // Template 1 (entry 0) has three frames; template 2 (entry 1) one frame 10 px lower.
        auto three = std::make_shared<ImageEffectTemplate>();
        three->frames = {{0, 0, IMAGE_ID}, {0, 0, IMAGE_ID}, {0, 0, IMAGE_ID}};
        auto one = std::make_shared<ImageEffectTemplate>();
        one->frames = {{0, 10, IMAGE_ID}};
        GameScreen::imageEffectTemplates = {three, one};
        GameScreen::cameraX = 0;
        GameScreen::cameraY = 0;
        GameScreen::screenWidth = 400;
        GameScreen::screenHeight = 300;
    }
    // Returns the number of the tick in which the effect left the list; 100 means that it was
    // still there when the loop gave up.
    static int32_t ticksToLeave(const std::shared_ptr<ImageEffect>& e, ObjectVector<MapEffectPtr>& list) {
        int32_t ticks = 0;
        while (list.indexOf(e) >= 0 && ticks < 100) {
            ++GameCanvas::tickCount;
            MapEffect::updateAll(list);
            ++ticks;
        }
        return ticks;
    }
    size_t drawnAfterPaint(ObjectVector<MapEffectPtr>& list) {
        renderer.clear();
        // The count of painted effects carries over between paints, so without this reset an
        // earlier paint would use up the limit of the next.
        ImageEffect::paintedCount = 0;
        for (const auto& e : list) e->paint(*g);
        return renderer.draws().size();
    }
};

TEST_F(ImageEffectTest, TemplateNumberNIsEntryNMinusOneAndRepeatsZeroOrOnePlayOnce) {
    auto e = ImageEffect::playAt(2, 10, 10, 1);
    EXPECT_EQ(e->effectTemplate, GameScreen::imageEffectTemplates[1]);
    EXPECT_FALSE(ImageEffect::playAt(3, 0, 0, 1)->effectTemplate) << "beyond the table";
    EXPECT_FALSE(ImageEffect::playAt(0, 0, 0, 1)->effectTemplate) << "the table starts at 1";
    // Clears the effects played above, so that the timed runs below start from an empty list.
    MapEffect::mapEffects.removeAllElements();
    for (int32_t repeats : {0, 1}) {
        // The template's three frames last one tick each. Repeats 0 and 1 both give 3 ticks, three
        // repeats give 9 and two give 6.
        EXPECT_EQ(ticksToLeave(ImageEffect::playAt(1, 10, 10, repeats), MapEffect::mapEffects), 3) << repeats;
    }
    EXPECT_EQ(ticksToLeave(ImageEffect::playAt(1, 10, 10, 3), MapEffect::mapEffects), 9);
    EXPECT_EQ(ticksToLeave(ImageEffect::playBehind(1, 10, 10, 2), MapEffect::backEffects), 6);
    EXPECT_EQ(ticksToLeave(ImageEffect::playAt(7, 10, 10, 5), MapEffect::mapEffects), 1) << "no template: gone";
}

TEST_F(ImageEffectTest, AnEffectOnAnotherPlayerWhoLeavesGoesWithinElevenTicks) {
    const CharacterPtr other = std::make_shared<Character>();
    GameScreen::characters.addElement(other);
    // 1000 repeats of three frames last 3000 ticks, far longer than this test, so the effect can
    // only go because its character does.
    auto onOther = ImageEffect::playOnCharacter(1, other, 1000);
    auto onOwn = ImageEffect::playOnCharacter(1, Character::myCharacter(), 1000);
    // The tick count stands still during the 30 updates below and only moves on in the loop after
    // the player has left.
    GameCanvas::tickCount = 1;
    for (int i = 0; i < 30; ++i) MapEffect::updateAll(MapEffect::mapEffects);
    EXPECT_GE(MapEffect::mapEffects.indexOf(onOther), 0) << "still on the map";
    GameScreen::characters.removeAllElements();
    int32_t ticks = 0;
    while (MapEffect::mapEffects.indexOf(onOther) >= 0) {
        ++GameCanvas::tickCount;
        MapEffect::updateAll(MapEffect::mapEffects);
        ++ticks;
    }
    EXPECT_LE(ticks, 11);
    // The own character was never added to the list of characters, so its absence there must not
    // count as having left.
    EXPECT_GE(MapEffect::mapEffects.indexOf(onOwn), 0) << "the own character is in no list";
}

TEST_F(ImageEffectTest, AtZoomOneOnlySevenArePaintedAFrameAtZoomTwoAll) {
    // All ten points lie inside the view, so only the limit at zoom 1 can hold any back.
    for (int i = 0; i < 10; ++i) ImageEffect::playAt(1, 50 + i, 50, 1);
    CanvasGraphics::zoom = 1;
    EXPECT_EQ(drawnAfterPaint(MapEffect::mapEffects), 7u);
    CanvasGraphics::zoom = 2;
    EXPECT_EQ(drawnAfterPaint(MapEffect::mapEffects), 10u);
}

TEST_F(ImageEffectTest, TheViewReachesThirtyPixelsBelowTheCamerasBottom) {
    CanvasGraphics::zoom = 2;
    // Template 2's frame is 10 px below the anchor: points at 20 and 31 px below the view.
    ImageEffect::playAt(2, 100, 300 + 10, 1);
    // The anchor 310 plus the frame's 10 is 320, 20 below the bottom at 300 and within the 30
    // allowed. Anchor 321 gives 331, one pixel too far.
    EXPECT_EQ(drawnAfterPaint(MapEffect::mapEffects), 1u);
    MapEffect::mapEffects.removeAllElements();
    ImageEffect::playAt(2, 100, 300 + 21, 1);
    EXPECT_EQ(drawnAfterPaint(MapEffect::mapEffects), 0u);
    // One pixel beyond the width of 400; the y of 110 is well inside, so x alone decides.
    ImageEffect::playAt(2, 401, 100, 1);
    EXPECT_EQ(drawnAfterPaint(MapEffect::mapEffects), 0u) << "right of the view";
    // The back list draws without the view test.
    ImageEffect::playBehind(2, 100, 300 + 21, 1);
    EXPECT_EQ(drawnAfterPaint(MapEffect::backEffects), 1u);
}

TEST_F(ImageEffectTest, AFollowedCharacterOrMonsterMovesTheEffectWithTheGroundLift) {
    CanvasGraphics::zoom = 1;
    MapBackground::groundOffsetY = 3;
    const CharacterPtr own = Character::myCharacter();
    own->x = 120;
    own->y = 80;
    auto e = ImageEffect::playOnCharacter(1, own, 1);
    // Moved after the effect was made: the expected 130 shows that painting reads the character's
    // position afresh. The y is 80 plus the ground offset 3, which is 83.
    own->x = 130;
    drawnAfterPaint(MapEffect::mapEffects);
    EXPECT_EQ(e->x, 130);
    EXPECT_EQ(e->y, 83);
    const auto draws = renderer.draws();
    ASSERT_EQ(draws.size(), 1u);
    // A 4 x 4 image centred on the point.
    EXPECT_FLOAT_EQ(draws[0].rect.x, 128.0f);
    EXPECT_FLOAT_EQ(draws[0].rect.y, 81.0f);
}

}  // namespace
}  // namespace rpg
