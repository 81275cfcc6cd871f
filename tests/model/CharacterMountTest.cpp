/*
 * Walks a character through its mount, pet, status mark and special pose by setting positions and
 * calling the update methods directly, one call per tick. The mount tests depend on order: a call
 * near the ground records the take-off point, later calls are measured against it, and updateMount
 * then brings the mount in. The other tests set only the fields their update reads and compare
 * exact pixel positions.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/TileMap.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "model/Character.h"
#include "model/EntityTestSupport.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "model/Monster.h"
#include "screens/GameScreen.h"

namespace rpg {
namespace {

class CharacterMountTest : public test::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        c = Character::myCharacter();
        c->isMe = true;
        c->charId = 4;
        c->classIndex = 1;
        auto mount = std::make_shared<Item>();
        mount->itemTemplate = std::make_shared<ItemTemplate>(900, 23, 0, "Mount", "", 1, 0, 1, -1, false);
        // The null slot ahead of the mount means the equipment has to be read past an empty entry.
        c->equipment = {nullptr, mount};
        c->groundY = 200;
        GameScreen::cameraX = 500;
        TileMap::mapId = 3;
    }
    // Moves the character and runs the mount check at once, so each call stands for one observed
    // position.
    void at(int x, int y) {
        c->x = x;
        c->y = y;
        c->checkMount();
    }
    CharacterPtr c;
};

TEST_F(CharacterMountTest, AMountComesOnlyAfterSeventyPixelsOfTravelAndMoreThanThirtyOfRise) {
    at(1000, 195);  // near the ground: the take-off point
    EXPECT_TRUE(c->mountWorn);
    EXPECT_EQ(c->mountTakeoffX, 1000);
    at(1060, 150);  // high, but 60 px of travel
    EXPECT_FALSE(c->mountShownOwnA);
    // Rise counts from groundY, not from the take-off height: 200 - 171 = 29. Counted from 195,
    // even the last position at 169 would be only 26 up and no mount would come.
    at(1070, 171);  // 70 px, but only 29 px of rise
    EXPECT_FALSE(c->mountShownOwnA);
    at(1070, 170);  // 30 px is not more than 30
    EXPECT_FALSE(c->mountShownOwnA);
    c->direction = 1;
    at(1070, 169);
    EXPECT_TRUE(c->mountShownOwnA);
    EXPECT_EQ(c->mountTransform, 2);
    EXPECT_EQ(c->mountX, GameScreen::cameraX - 100) << "from the camera's left";
    EXPECT_EQ(c->mountOffsetX, -33);
    EXPECT_EQ(c->mountKind, 1);
}

TEST_F(CharacterMountTest, FacingLeftTheMountEntersFromTheRightAndRidesOnArrival) {
    GameScreen::screenWidth = 400;
    c->direction = -1;
    at(1000, 195);
    // Travel counts in either direction: 1000 to 900 is 100 px, with a rise of 50.
    at(900, 150);
    ASSERT_TRUE(c->mountShownOwnA);
    EXPECT_EQ(c->mountX, 500 + 400 + 50);
    EXPECT_EQ(c->mountTransform, 0);
    c->updateMount();
    // The mount covers 30 px per update, 950 to 920. The next full step would overshoot to 890, so
    // it stops at the rider's 900 instead.
    EXPECT_EQ(c->mountX, 920);
    EXPECT_FALSE(c->mountShown);
    c->updateMount();
    EXPECT_TRUE(c->mountShown) << "within one step it is ridden";
    EXPECT_EQ(c->mountX, 900);
    // Back near the ground the rider dismounts and the mount leaves.
    c->y = 180;
    c->updateMount();
    EXPECT_TRUE(c->mountShownOwnB);
    EXPECT_FALSE(c->mountShown);
    EXPECT_EQ(c->mountTravel, 0);
}

TEST_F(CharacterMountTest, NoMountWithoutAMountItemOrOnMountlessMaps) {
    TileMap::mapId = 51;
    at(1000, 195);
    // Travel and rise are both 100 here, enough for a mount, so only the map holds it back.
    at(1100, 100);
    EXPECT_FALSE(c->mountWorn);
    EXPECT_FALSE(c->mountShownOwnA);
    TileMap::mapId = 3;
    c->equipment.clear();
    at(1200, 100);
    EXPECT_FALSE(c->mountShownOwnA);
}

TEST_F(CharacterMountTest, APetWithADelayOfThreeStaysTwoTicksAndMovesOnTheThird) {
    auto pet = std::make_shared<Monster>();
    pet->x = 0;
    pet->y = 0;
    c->petMonster = pet;
    c->petDelay = 3;
    c->x = 100;
    c->y = 100;
    c->updatePet();
    c->updatePet();
    EXPECT_EQ(pet->x, 0);
    c->updatePet();
    // The pet's home lies 30 px short of the character, 100 - 30. One moving tick covers part of
    // the way: 17 is 70 / 4 rounded down.
    EXPECT_EQ(pet->homeX, 70);
    EXPECT_EQ(pet->x, 17);
    EXPECT_EQ(pet->y, 10);
}

TEST_F(CharacterMountTest, AMarkedCharacterAdvancesItsMarkTwiceAndPlacesItUnderTheHead) {
    c->statusMarked = true;
    c->headTop = 40;
    GameCanvas::tickCount = 5;
    c->updateStatusVisuals();
    ASSERT_TRUE(c->hitFlashEffect1);
    EXPECT_EQ(c->hitFlashEffect1->y, c->y + 37);
    // The first pass creates the mark and places it from the character's y; this one places it
    // again from headTop, so it has to run second.
    c->updateStatusVisualsSecond();
    EXPECT_EQ(c->hitFlashEffect1->y, 40 + 73);
    // A burst shows once.
    c->statusBurst = true;
    c->updateStatusVisuals();
    EXPECT_FALSE(c->statusBurst);
    EXPECT_EQ(EffectList::effects.size(), 1);
}

TEST_F(CharacterMountTest, ASpecialPoseOfModeOneNeverPushesIntoAWallBehind) {
    TileMap::mapWidth = 10;
    TileMap::mapHeight = 10;
    TileMap::tileSize = 24;
    TileMap::tiles.assign(100, 1);
    // Tiles are indexed row * 10 + column, so this fills column 1, x 24 to 47, in every row and
    // the character's height does not matter.
    TileMap::tileTypes.assign(100, 0);
    // A wall at the tile column behind a character facing right at x = 60.
    for (int row = 0; row < 10; ++row) TileMap::tileTypes[size_t(row * 10 + 1)] = 8;
    Character posing;
    posing.x = 60;
    posing.y = 100;
    posing.halfWidth = 11;
    posing.startSpecialPose(1, false, 1, 0, 1, 0, 0);
    posing.setSpecialPosePhase(1, 1, 0, 0, 5000, 0, 0, {}, 0);
    for (int i = 0; i < 10; ++i) posing.updateSpecialPose();
    // At 59 the back edge is 59 - 11 = 48, the first pixel of column 2. One more step would put it
    // at 47, inside the wall.
    EXPECT_EQ(posing.x, 59) << "one step back, then the tile behind is the wall";
    // Without the wall the first ten ticks push it ten pixels back.
    TileMap::tileTypes.assign(100, 0);
    posing.x = 100;
    // Setting the phase again starts a new push, although ten updates have already run.
    posing.setSpecialPosePhase(1, 1, 0, 0, 5000, 0, 0, {}, 0);
    // Twelve updates for ten pixels show that the push ends by itself.
    for (int i = 0; i < 12; ++i) posing.updateSpecialPose();
    EXPECT_EQ(posing.x, 90);
}

}  // namespace
}  // namespace rpg
