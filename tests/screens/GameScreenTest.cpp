/*
 * Checks how the game screen derives its layout, camera and tile window from the screen size, the
 * map size and the own character, and how it keeps its lists and skill bars. The layout tests set
 * these inputs through small helpers, call layoutScreen or layoutSkillButtons, and compare the
 * static metrics with numbers worked out by hand. Nearly all of the tested state is static in
 * GameScreen or held by the one own character, so a test sets what it depends on before the call.
 * The skill tests use a second fixture that adds a class and learned skills to the first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestFixture.h"
#include "ui/Command.h"
#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "assist/BossNotice.h"
#include "assist/BossNoticeTexts.h"
#include "data/TileMap.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "model/CharacterClassTemplate.h"
#include "model/Skill.h"
#include "model/SkillTemplate.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/Npc.h"
#include "platform/RecordingRenderer.h"
#include "screens/GameScreen.h"
#include "screens/ScreensAssets.h"
#include "screens/VirtualJoystick.h"

namespace rpg {
namespace {

// The helpers write just the inputs: the screen size in pixels, the map size in tiles of 24
// pixels, and the own position in pixels. Nothing is laid out until a test asks for it.
class GameScreenTest : public test::RpgTest {
protected:
    void SetUp() override {
        RpgTest::SetUp();
        // The renderer is a member of the fixture, so the pointer handed over here is good for as
        // long as the test runs.
        CanvasGraphics::setRenderer(&renderer);
        CanvasGraphics::zoom = 1;
    }

    static void screen(int32_t w, int32_t h) {
        GameCanvas::screenWidth = w;
        GameCanvas::screenHeight = h;
    }
    static void map(int32_t cols, int32_t rows) {
        TileMap::mapWidth = cols;
        TileMap::mapHeight = rows;
    }
    static void own(int32_t x, int32_t y) {
        Character::myCharacter()->x = x;
        Character::myCharacter()->y = y;
    }

    platform::RecordingRenderer renderer;
};

TEST_F(GameScreenTest, LayoutMetricsFollowTheScreenSize) {
    // The fractions are whole-number divisions that drop the rest: two thirds of 160 are 106 and a
    // third of 320 is 106, while a third of 321 is 107.
    struct Case {
        int32_t w, h;
        int32_t half, third, twoThirdsH, threeQuarterW, sixth, across, down;
        int32_t slot, potionX, potionY, menuX, menuY, touchX1, touchY1, touchX2, touchY2, letter;
    };
    // 321 and 320 lie on either side of the width at which the slots grow from 30 to 40 pixels.
    // Between 200 and 240 the letter cell grows from 30 to 40.
    const Case cases[] = {
        // w    h   half third 2H/3 3W/4 W/6 across down slot potion(x, y)  menu(x, y)  touch 1      touch 2     letter
        {321, 240, 160, 107, 160, 240, 53, 16, 12, 40, 276, 195, 281, 2, 266, 187, 284, 151, 40},
        {320, 240, 160, 106, 160, 240, 53, 16, 12, 30, 275, 195, 280, 2, 265, 187, 283, 151, 40},
        {240, 160, 120, 80, 106, 180, 40, 12, 8, 30, 195, 115, 205, 5, 185, 107, 203, 71, 40},
        {200, 150, 100, 66, 100, 150, 33, 11, 8, 30, 155, 105, 165, 5, 145, 97, 163, 61, 30},
        {480, 320, 240, 160, 213, 360, 80, 22, 15, 40, 435, 275, 440, 2, 415, 262, 433, 219, 40},
    };
    map(100, 60);
    own(1200, 700);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        screen(c.w, c.h);
        // -1 for both x and y asks for the own character to be framed rather than a given point.
        GameScreen::layoutScreen(false, -1, -1);
        EXPECT_EQ(GameScreen::screenWidth, c.w);
        EXPECT_EQ(GameScreen::screenHeight, c.h);
        EXPECT_EQ(GameScreen::halfWidth, c.half);
        EXPECT_EQ(GameScreen::halfHeight, c.h / 2);
        EXPECT_EQ(GameScreen::thirdWidth, c.third);
        EXPECT_EQ(GameScreen::twoThirdsHeight, c.twoThirdsH);
        EXPECT_EQ(GameScreen::threeQuarterWidth, c.threeQuarterW);
        EXPECT_EQ(GameScreen::sixthWidth, c.sixth);
        // A width of 240 is 10 tiles and gives 10 + 2 = 12. 320 is no multiple of 24, so its 13
        // whole tiles give 13 + 3 = 16. The height gets no such extra tile: 160 holds 6 whole
        // tiles and gives 8.
        EXPECT_EQ(GameScreen::tilesAcross, c.across);
        EXPECT_EQ(GameScreen::tilesDown, c.down);
        EXPECT_EQ(GameScreen::skillSlotSize, c.slot);
        EXPECT_EQ(GameScreen::skillBarX, 17);
        EXPECT_EQ(GameScreen::skillBarY, c.h - 40);
        // The potion button keeps 45 pixels from the right edge and 45 from the bottom in all five
        // cases: 321 - 45 = 276 and 240 - 45 = 195.
        EXPECT_EQ(GameScreen::potionButtonX, c.potionX);
        EXPECT_EQ(GameScreen::potionButtonY, c.potionY);
        EXPECT_EQ(GameScreen::menuButtonX, c.menuX);
        EXPECT_EQ(GameScreen::menuButtonY, c.menuY);
        // The first touch button stands 55 pixels in from the right and 53 up from the bottom on
        // the four smaller screens, but 65 and 58 on the 480 x 320 one.
        EXPECT_EQ(GameScreen::touchButtonX1, c.touchX1);
        EXPECT_EQ(GameScreen::touchButtonY1, c.touchY1);
        EXPECT_EQ(GameScreen::touchButtonX2, c.touchX2);
        EXPECT_EQ(GameScreen::touchButtonY2, c.touchY2);
        EXPECT_EQ(GameScreen::letterCellWidth, c.letter);
        // The limit counts one column and one row less than the map has, so the camera stops a
        // tile short of the far edges. For the first case that is 2376 - 321 = 2055 and 1416 - 240
        // = 1176.
        EXPECT_EQ(GameScreen::cameraMaxX, 24 * 99 - c.w);
        EXPECT_EQ(GameScreen::cameraMaxY, 24 * 59 - c.h);
    }
}

TEST_F(GameScreenTest, TenSlotsMakeTwoRowsOfFiveTheSecondAbove) {
    screen(321, 240);
    map(100, 60);
    GameScreen::layoutScreen(false, -1, -1);
    ASSERT_EQ(GameScreen::skillSlotOffsetsX.size(), 10u);
    // Slot n lies at x (n % 5) * 40. The lower row is at 240 - 40 = 200 and the upper one 32
    // pixels higher, although the slots are 40 wide.
    EXPECT_EQ(GameScreen::skillSlotOffsetsX, (std::vector<int32_t>{0, 40, 80, 120, 160, 0, 40, 80, 120, 160}));
    EXPECT_EQ(GameScreen::skillSlotOffsetsY, (std::vector<int32_t>{200, 200, 200, 200, 200, 168, 168, 168, 168, 168}));
    screen(320, 240);
    // The button layout reads the canvas size itself, so it can be run again without a full
    // layoutScreen. At 320 wide a slot is 30 pixels, which puts the fifth of each row at 4 * 30 =
    // 120.
    GameScreen::layoutSkillButtons();
    EXPECT_EQ(GameScreen::skillSlotOffsetsX[4], 120);
    EXPECT_EQ(GameScreen::skillSlotOffsetsX[9], 120);
}

TEST_F(GameScreenTest, PhonesMakeRoomForTheStick) {
    struct Case {
        int32_t w;
        int32_t slot, barX, potionX, potionY;
    };
    const Case cases[] = {
        {290, 30, 17, 300, 250},  // small stick: the potion button follows the bar
        {320, 30, 17, 230, 245},  // medium
        {480, 35, 57, 390, 245},  // large: 35-pixel slots beside the stick
    };
    // A flag of 1 selects the phone layout, in which the slot size and the places of the buttons
    // depend on the stick.
    GameScreen::mobileFlag = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        screen(c.w, 290);
        // Made anew after the width is set, so that no stick of the previous case is left. Its x
        // is then fixed, which gives a bar placed beside it a known position.
        GameScreen::joystick = std::make_shared<VirtualJoystick>();
        GameScreen::joystick->x = 37;
        GameScreen::layoutSkillButtons();
        EXPECT_EQ(GameScreen::skillSlotSize, c.slot);
        EXPECT_EQ(GameScreen::skillBarX, c.barX);
        // In the two wider cases the potion button stands 90 pixels from the right edge, 320 - 90
        // = 230 and 480 - 90 = 390, which leaves it to the left of the touch buttons at width -
        // 45.
        EXPECT_EQ(GameScreen::potionButtonX, c.potionX);
        EXPECT_EQ(GameScreen::potionButtonY, c.potionY);
        EXPECT_EQ(GameScreen::touchButtonX1, c.w - 45);
        EXPECT_EQ(GameScreen::touchButtonX2, c.w - 45);
        EXPECT_EQ(GameScreen::touchButtonY1, 245);
        EXPECT_EQ(GameScreen::touchButtonY2, 200);
        // The distance between slots has to follow the slot size, here 30 or 35, or the buttons
        // would overlap or leave gaps.
        EXPECT_EQ(GameScreen::skillSlotOffsetsX[1], c.slot);
    }
}

TEST_F(GameScreenTest, CameraFramesTheOwnCharacterOrAPointAndIsClamped) {
    screen(240, 160);
    map(100, 40);  // cameraMaxX = 2136, cameraMaxY = 776
    struct Case {
        int32_t ownX, ownY, x, y;
        int32_t cameraX, cameraY, unclamped;
    };
    // For the own character x is ownX - 120 + 40, half the width back and a sixth of it ahead, and
    // y is ownY - 106, two thirds of the height. The left limit is one tile, 24, but the top limit
    // is 0. In the last case x is -1 - 40 + 40 = -1, which is raised to 24.
    const Case cases[] = {
        {1000, 500, -1, -1, 1000 - 120 + 40, 500 - 106, 394},  // the own character, looking right
        {100, 500, -1, -1, 24, 394, 394},                      // 20 becomes 24
        {143, 500, -1, -1, 63, 394, 394},
        {104, 500, -1, -1, 24, 394, 394},                      // 24 stays
        {2300, 500, -1, -1, 2136, 394, 394},                   // past the right limit
        {1000, 50, -1, -1, 920, 0, -56},                       // above the top
        {1000, 950, -1, -1, 920, 776, 844},                    // below the bottom
        {0, 0, 700, 300, 700 - 40 + 40, 194, 194},             // a point: x less the height less 120
        {0, 0, -1, 300, 24, 194, 194},                         // one of two -1 is a point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ownX) + "," + std::to_string(c.ownY) + " / " + std::to_string(c.x));
        own(c.ownX, c.ownY);
        GameScreen::layoutScreen(false, c.x, c.y);
        EXPECT_EQ(GameScreen::cameraX, c.cameraX);
        EXPECT_EQ(GameScreen::cameraTargetX, c.cameraX);
        EXPECT_EQ(GameScreen::cameraY, c.cameraY);
        EXPECT_EQ(GameScreen::cameraTargetY, c.cameraY);
        // This keeps the y from before the limits were applied, so 50 - 106 stays -56 while
        // cameraY becomes 0, and 950 - 106 stays 844 while cameraY becomes 776.
        EXPECT_EQ(GameScreen::cameraYUnclamped, c.unclamped);
    }
}

// The camera leads the way the own character looks: a sixth of the width to its side.
TEST_F(GameScreenTest, TheCameraLeadsTheWayTheOwnCharacterLooks) {
    screen(240, 160);
    map(100, 40);
    // A sixth of 240 is 40, added when the character looks right and taken off when it looks left:
    // 920 or 840 around the character, 700 or 620 around the point. The direction counts even when
    // a point is given.
    const struct {
        int32_t direction, x, y, cameraX;
    } cases[] = {
        {1, -1, -1, 1000 - 120 + 40},
        {-1, -1, -1, 1000 - 120 - 40},
        {1, 700, 300, 700 - 40 + 40},
        {-1, 700, 300, 700 - 40 - 40},
    };
    own(1000, 500);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.direction) + " / " + std::to_string(c.x));
        Character::myCharacter()->direction = c.direction;
        GameScreen::layoutScreen(false, c.x, c.y);
        EXPECT_EQ(GameScreen::cameraX, c.cameraX);
        EXPECT_EQ(GameScreen::cameraTargetX, c.cameraX);
    }
}

TEST_F(GameScreenTest, AMapAsWideAsTheScreenEndsTheCameraAtMinusOneTile) {
    screen(240, 160);
    map(10, 40);  // 240 pixels
    own(120, 500);
    GameScreen::layoutScreen(false, -1, -1);
    // 24 * 9 - 240 is -24, which lies below the left limit of 24. The x wanted here is 120 - 120 +
    // 40 = 40, and the right limit decides; were the left limit applied after it, the camera would
    // end at 24.
    EXPECT_EQ(GameScreen::cameraMaxX, -24);
    EXPECT_EQ(GameScreen::cameraX, -24);
    EXPECT_EQ(GameScreen::cameraTargetX, -24);
    // The tile window starts at column 0 (-24 / 24 - 1 is raised to 0).
    EXPECT_EQ(GameScreen::firstTileColumn, 0);
    // The last column is the first plus the 12 tiles across. It is not cut to the map's 10
    // columns, whereas the last row is cut to the map's rows.
    EXPECT_EQ(GameScreen::lastTileColumn, 12);
}

TEST_F(GameScreenTest, TheTileWindowCoversTheScreenWithinTheMap) {
    struct Case {
        int32_t w, h, cols, rows, ownX, ownY;
        int32_t first, last, firstRow, lastRow;
    };
    // The first column is one to the left of the camera's: 920 / 24 is 38, less 1 is 37, and 37 +
    // 12 = 49. Rows have no such margin: 394 / 24 is 16 and 16 + 8 = 24. At the bottom 776 / 24 is
    // 32, and 32 + 8 = 40 is cut to 39. On the map of 5 rows the camera's y limit is 24 * 4 - 160
    // = -64, so the first row is raised to 0.
    const Case cases[] = {
        {240, 160, 100, 40, 1000, 500, 37, 49, 16, 24},  // camera (920, 394)
        {250, 160, 100, 40, 1000, 500, 37, 50, 16, 24},  // a width that is no multiple of 24: one more
        {240, 160, 100, 40, 100, 50, 0, 12, 0, 8},       // the top-left corner
        {240, 160, 100, 40, 1000, 950, 37, 49, 32, 39},  // the bottom: at most rows - 1
        {240, 160, 100, 5, 1000, 100, 37, 49, 0, 4},     // a map lower than the screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " " + std::to_string(c.ownX) + "," + std::to_string(c.ownY));
        screen(c.w, c.h);
        map(c.cols, c.rows);
        own(c.ownX, c.ownY);
        GameScreen::layoutScreen(false, -1, -1);
        EXPECT_EQ(GameScreen::firstTileColumn, c.first);
        EXPECT_EQ(GameScreen::lastTileColumn, c.last);
        EXPECT_EQ(GameScreen::firstTileRow, c.firstRow);
        EXPECT_EQ(GameScreen::lastTileRow, c.lastRow);
    }
}

TEST_F(GameScreenTest, OneInstanceWithTheCentreCommandAndNoRightSoftKey) {
    // Set before the screen is first asked for, because the centre command takes its image from
    // here when it is made.
    GameScreen::imgMenuButton = Image::createImage(30, 20);
    const auto screen = GameScreen::getInstance();
    EXPECT_EQ(GameScreen::getInstance(), screen);
    EXPECT_EQ(GameScreen::instance, screen);
    ASSERT_TRUE(screen->centreCommand);
    EXPECT_EQ(screen->centreCommand->actionId, GameScreen::OPEN_SIDE_PANEL_ACTION);
    EXPECT_EQ(screen->centreCommand->image, GameScreen::imgMenuButton);
    EXPECT_EQ(screen->centreCommand->width, 50);
    EXPECT_EQ(screen->centreCommand->x, 0);
    EXPECT_EQ(screen->centreCommand->y, 50);
    // No right soft key is set, so code that uses rightCommand has to expect a null pointer.
    EXPECT_FALSE(screen->rightCommand);
    EXPECT_EQ(screen->chosenBarSlot, -1);
    EXPECT_EQ(screen->markedSlot, -1);
    EXPECT_EQ(GameScreen::statusPanelMode, 1);
    EXPECT_TRUE(GameScreen::skillBarShown);
}

TEST_F(GameScreenTest, StartValuesOfTheClassWideState) {
    EXPECT_EQ(GameScreen::skillBar1.size(), 10u);
    EXPECT_EQ(GameScreen::skillBar2.size(), 10u);
    EXPECT_TRUE(GameScreen::paintEnabled);
    EXPECT_FALSE(GameScreen::hudHidden);
    // Taken in pairs the two arrays give the four diagonals (1, 1), (-1, -1), (1, -1) and (-1, 1).
    // They add up to zero, so a full round of the shake does not shift the picture.
    EXPECT_EQ(GameScreen::shakeOffsetsX, (std::array<int32_t, 4>{1, -1, 1, -1}));
    EXPECT_EQ(GameScreen::shakeOffsetsY, (std::array<int32_t, 4>{1, -1, -1, 1}));
    EXPECT_EQ(GameScreen::pendingZone, -1);
    EXPECT_EQ(GameScreen::creationFrameWidth, 140);
    EXPECT_EQ(GameScreen::creationFrameHeight, 160);
    for (int32_t age : GameScreen::floatTextTravel) EXPECT_EQ(age, -1);
}

TEST_F(GameScreenTest, LoadImagesLoadsTheHudAndTheStoredDataVersions) {
    // Only the first byte of a stored value is read, as a signed number, so {7, 1} gives version
    // 7. Key 1 is left unwritten and key 3 gets an empty value; both have to end as version 0 and
    // not as a read past the end.
    LocalStore::writeBytes(ScreensAssets::DATA_VERSION_KEYS[0], {7, 1});
    LocalStore::writeBytes(ScreensAssets::DATA_VERSION_KEYS[2], {-3});
    LocalStore::writeBytes(ScreensAssets::DATA_VERSION_KEYS[3], {});
    // A value left from earlier use, to show that loading puts the float texts back to -1.
    GameScreen::floatTextTravel[2] = 4;
    GameScreen::loadImages();
    for (const ImagePtr* image :
         {&GameScreen::imgVersusStrip, &GameScreen::imgHpShown, &GameScreen::imgMpReal, &GameScreen::imgSlot,
          &GameScreen::imgFrame3Pressed, &GameScreen::imgMenuButton, &GameScreen::imgPopupButtonPressed,
          &GameScreen::imgArrow, &GameScreen::imgWorldMask, &GameScreen::imgMonsterHpFrame,
          &VirtualJoystick::baseImage, &VirtualJoystick::knobImage, &GameScreen::imgAttackButtonPressed,
          &GameScreen::imgActionButtonPressed, &GameScreen::imgButton, &GameScreen::imgButtonSelected,
          &GameScreen::imgStatusLight, &GameScreen::imgBarBack, &GameScreen::imgBarFill}) {
        EXPECT_TRUE(*image);
    }
    // One resource for the world button and the touch menu, pressed or not.
    EXPECT_EQ(GameScreen::imgWorldButton, GameScreen::imgTouchMenu);
    EXPECT_EQ(GameScreen::imgWorldButtonPressed, GameScreen::imgTouchMenu);
    EXPECT_EQ(GameScreen::imgTouchMenuPressed, GameScreen::imgTouchMenu);
    // The arrow strip is of 13 x 16 frames.
    EXPECT_EQ(GameScreen::imgArrow->getWidth(), 13);
    // The strip holds whole frames one below the other, so its height has to divide by 16 without
    // a rest.
    EXPECT_EQ(GameScreen::imgArrow->getHeight() % 16, 0);
    EXPECT_EQ(GameScreen::dataVersions[0], 7);
    EXPECT_EQ(GameScreen::dataVersions[1], 0);  // nothing stored
    EXPECT_EQ(GameScreen::dataVersions[2], -3);
    EXPECT_EQ(GameScreen::dataVersions[3], 0);  // an empty value
    EXPECT_EQ(GameScreen::floatTextTravel[2], -1);
    EXPECT_TRUE(GameScreen::joystick);
    EXPECT_EQ(GameScreen::mobileFlag, 0);
}

TEST_F(GameScreenTest, MonsterAtReadsTheListByPosition) {
    const auto a = std::make_shared<Monster>(), b = std::make_shared<Monster>();
    GameScreen::monsters.addElement(a);
    GameScreen::monsters.addElement(b);
    EXPECT_EQ(GameScreen::monsterAt(0), a);
    EXPECT_EQ(GameScreen::monsterAt(1), b);
    EXPECT_EQ(GameScreen::monsterAt(2), nullptr);  // the list's size
    EXPECT_EQ(GameScreen::monsterAt(-1), nullptr);
    // -128 is the lowest value a signed byte can hold. A negative position gives null just as one
    // past the end does, so a caller has to check the result but not the position.
    EXPECT_EQ(GameScreen::monsterAt(int8_t(-128)), nullptr);
}

TEST_F(GameScreenTest, ClearMapListsEmptiesTheMapButKeepsHeldObjectsAlive) {
    const auto monster = std::make_shared<Monster>();
    GameScreen::monsters.addElement(monster);
    GameScreen::npcs.addElement(std::make_shared<Npc>(-1, 1, 0, 0, 1, 0));
    GameScreen::mapItems.addElement(std::make_shared<MapItem>(-1, 1, 1, 0, 0, 0));
    GameScreen::characters.addElement(std::make_shared<Character>());
    // A notice does not belong to a map, so it has to outlive the change that empties the other
    // lists.
    GameScreen::worldNotices.addElement(std::string("kept"));
    // An empty entry will do, as the queue is emptied without looking at its steps.
    Character::myCharacter()->moveQueue.addElement(nullptr);
    GameScreen::clearMapLists();
    EXPECT_EQ(Character::myCharacter()->moveQueue.size(), 0);  // the own queued steps too
    EXPECT_EQ(GameScreen::monsters.size(), 0);
    EXPECT_EQ(GameScreen::npcs.size(), 0);
    EXPECT_EQ(GameScreen::mapItems.size(), 0);
    EXPECT_EQ(GameScreen::characters.size(), 0);
    EXPECT_EQ(GameScreen::worldNotices.size(), 1);
    // The count of 1 is the test's own pointer. The list has let go of the monster, yet the object
    // lives on for whoever still holds it.
    EXPECT_EQ(monster.use_count(), 1);
}

TEST_F(GameScreenTest, ClearMapListsLetsAFightingPairGo) {
    auto fighter = std::make_shared<Character>();
    auto monster = std::make_shared<Monster>();
    // The two now hold each other through shared pointers. Emptying the lists alone would never
    // bring their counts to zero, so clearMapLists also has to cut the links between them.
    fighter->focusMonster = monster;
    monster->targetCharacter = fighter;
    monster->lastHitter = fighter;
    GameScreen::characters.addElement(fighter);
    GameScreen::monsters.addElement(monster);
    // A weak pointer does not keep its object alive, so it can tell afterwards whether the object
    // was destroyed.
    const std::weak_ptr<Character> fighterLeft = fighter;
    const std::weak_ptr<Monster> monsterLeft = monster;
    // The test's own references have to go before the call, or they would keep the pair alive
    // whatever clearMapLists does.
    fighter.reset();
    monster.reset();
    // A pet and the monster it fights hold each other too.
    auto pet = std::make_shared<Monster>();
    auto prey = std::make_shared<Monster>();
    pet->targetMonster = prey;
    prey->targetMonster = pet;
    GameScreen::monsters.addElement(pet);
    GameScreen::monsters.addElement(prey);
    const std::weak_ptr<Monster> petLeft = pet, preyLeft = prey;
    pet.reset();
    prey.reset();
    // The first pair is tied by focus, target and last hitter, the second by two target links
    // between monsters, so every one of these kinds of link has to be cut or a weak pointer below
    // would not expire.
    GameScreen::clearMapLists();
    EXPECT_TRUE(fighterLeft.expired());
    EXPECT_TRUE(monsterLeft.expired());
    EXPECT_TRUE(petLeft.expired());
    EXPECT_TRUE(preyLeft.expired());
}

TEST_F(GameScreenTest, WorldNoticesDropTheUrgentMarkerAndKeepFiveBossNotices) {
    // The size comes first for two reasons: the first notice starts its scroll at the width of
    // 240, and the local declared next hides the helper of the same name.
    screen(240, 160);
    const auto screen = GameScreen::getInstance();
    screen->addWorldNotice("first");
    EXPECT_TRUE(screen->noticeWidthKnown);
    EXPECT_EQ(screen->noticeScrollX, 240);
    // Stands for a scroll already under way, which a later notice must not throw back to the right
    // edge.
    screen->noticeScrollX = 10;
    screen->addWorldNotice(std::string(GameScreen::URGENT_NOTICE_MARKER) + "storm ahead");
    EXPECT_TRUE(screen->urgentNotice);
    EXPECT_EQ(screen->noticeScrollX, 10);  // only the first notice sets the scroll start
    // The prefix index runs 1, 2, 0, 1, 2, 0. All six texts join the world notices, making 2 + 6 =
    // 8, but the boss list holds five, so number 1 drops out and it runs from number 2 with prefix
    // 2 to number 6 with prefix 0.
    for (int i = 1; i <= 6; ++i) {
        screen->addWorldNotice(std::string(BossNoticeTexts::PREFIXES[size_t(i % 3)]) + std::to_string(i) +
                               BossNoticeTexts::SIGHT_PHRASE_1 + "Old Quarry");
    }
    ASSERT_EQ(GameScreen::worldNotices.size(), 8);
    EXPECT_EQ(GameScreen::worldNotices.elementAt(0), "first");
    EXPECT_EQ(GameScreen::worldNotices.elementAt(1), "storm ahead");
    ASSERT_EQ(BossNotice::notices.size(), 5);
    EXPECT_EQ(BossNotice::notices.elementAt(0)->text,
              std::string(BossNoticeTexts::PREFIXES[2]) + "2" + BossNoticeTexts::SIGHT_PHRASE_1 + "Old Quarry");
    EXPECT_EQ(BossNotice::notices.elementAt(4)->text,
              std::string(BossNoticeTexts::PREFIXES[0]) + "6" + BossNoticeTexts::SIGHT_PHRASE_1 + "Old Quarry");
    // A marker later in the text is kept.
    screen->urgentNotice = false;
    screen->addWorldNotice("a!b");
    EXPECT_FALSE(screen->urgentNotice);
    EXPECT_EQ(GameScreen::worldNotices.elementAt(8), "a!b");
}

// The own class with skill templates 3, 1 and 7, and learned skills of templates 7 and 1.
class OwnSkillsTest : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        own = Character::myCharacter();
        own->charId = 42;
        own->classTemplate = std::make_shared<CharacterClassTemplate>(0, "class");
        // The ids stand out of order in the class, and 7 is learned before 1, so neither order can
        // pass for a sorted one.
        for (int8_t id : {3, 1, 7}) {
            auto t = std::make_shared<SkillTemplate>();
            t->id = id;
            own->classTemplate->skillTemplates.push_back(t);
        }
        seven = learn(2);
        one = learn(1);
    }
    // The argument is a position in the class's template list, not a template id: learn(2) gives
    // the skill of id 7 and learn(0) the one of id 3. The skill shares the class's template object
    // rather than a copy.
    SkillPtr learn(size_t templateIndex) {
        auto skill = std::make_shared<Skill>();
        skill->skillTemplate = own->classTemplate->skillTemplates[templateIndex];
        own->learnedSkills.addElement(skill);
        return skill;
    }
    CharacterPtr own;
    SkillPtr seven, one;
};

TEST_F(OwnSkillsTest, LearnedSkillsSortByTemplateId) {
    const SkillPtr three = learn(0);
    auto zero = std::make_shared<SkillTemplate>();  // not of the class: sorted all the same
    auto first = std::make_shared<Skill>();
    first->skillTemplate = zero;
    own->learnedSkills.addElement(first);
    // The ids go in as 7, 1, 3, 0 and have to come out as 0, 1, 3, 7.
    GameScreen::sortLearnedSkills();
    ASSERT_EQ(own->learnedSkills.size(), 4);
    EXPECT_EQ(own->learnedSkills.elementAt(0), first);
    EXPECT_EQ(own->learnedSkills.elementAt(1), one);
    EXPECT_EQ(own->learnedSkills.elementAt(2), three);
    EXPECT_EQ(own->learnedSkills.elementAt(3), seven);
}

TEST_F(OwnSkillsTest, TheLearnedSkillOfAClassTemplate) {
    EXPECT_EQ(GameScreen::learnedSkillFor(7), seven);
    EXPECT_EQ(GameScreen::learnedSkillFor(1), one);
    EXPECT_EQ(GameScreen::learnedSkillFor(3), nullptr);  // of the class but not learned
    EXPECT_EQ(GameScreen::learnedSkillFor(9), nullptr);  // not of the class
    EXPECT_EQ(GameScreen::learnedSkillFor(-1), nullptr);
}

TEST_F(OwnSkillsTest, TheStoredBarLayoutFillsTheFirstBar) {
    // A skill found in no other list serves as a mark: as long as it is in slot 0, loading has not
    // touched the bar.
    const SkillPtr before = std::make_shared<Skill>();
    GameScreen::skillBar1[0] = before;
    GameScreen::loadSkillBarLayout();  // nothing stored: the bar stays
    EXPECT_EQ(GameScreen::skillBar1[0], before);

    // Another character's layout is not this one's.
    ASSERT_TRUE(LocalStore::writeBytes(std::string(GameScreen::SKILL_BAR_KEY) + "41", ByteArray{1}));
    GameScreen::loadSkillBarLayout();
    EXPECT_EQ(GameScreen::skillBar1[0], before);

    // The place of an id in the stored bytes is its slot. The character's id 42 ends the key, so
    // this layout is found where the one under 41 was not.
    ASSERT_TRUE(LocalStore::writeBytes(std::string(GameScreen::SKILL_BAR_KEY) + "42", ByteArray{7, -1, 1, 3}));
    GameScreen::loadSkillBarLayout();
    EXPECT_EQ(GameScreen::skillBar1[0], seven);
    EXPECT_EQ(GameScreen::skillBar1[1], nullptr);  // an empty slot
    EXPECT_EQ(GameScreen::skillBar1[2], one);
    EXPECT_EQ(GameScreen::skillBar1[3], nullptr);  // not learned

    // More ids than slots: the first ten count, the rest is ignored.
    GameScreen::skillBar1.assign(GameScreen::SKILL_BAR_LENGTH, nullptr);
    // With round brackets this is eleven bytes of value 1; with braces it would be the two bytes
    // 11 and 1. The same id in every place also shows that loading does not drop repeated skills.
    ASSERT_TRUE(LocalStore::writeBytes(std::string(GameScreen::SKILL_BAR_KEY) + "42", ByteArray(11, 1)));
    EXPECT_NO_THROW(GameScreen::loadSkillBarLayout());
    EXPECT_EQ(GameScreen::skillBar1[9], one);
    EXPECT_EQ(GameScreen::skillBar1.size(), size_t(GameScreen::SKILL_BAR_LENGTH));
}

TEST_F(GameScreenTest, TheArenaFightersAreTheFirstTwoMarkedCharacters) {
    std::vector<CharacterPtr> c;
    for (int i = 0; i < 5; ++i) {
        c.push_back(std::make_shared<Character>());
        GameScreen::characters.addElement(c.back());
    }
    EXPECT_EQ(GameScreen::firstFighter(), nullptr);
    EXPECT_EQ(GameScreen::secondFighter(), nullptr);
    // A fight mode of 3 is what marks a character as a fighter here.
    c[3]->fightMode = 3;
    EXPECT_EQ(GameScreen::firstFighter(), c[3]);
    EXPECT_EQ(GameScreen::secondFighter(), nullptr);  // the first does not count twice
    // The order in the character list decides, not the order of marking: c[1] is marked later than
    // c[3] but stands before it and becomes the first fighter. The third marked one, c[4], is
    // passed over.
    c[1]->fightMode = 3;
    c[4]->fightMode = 3;
    EXPECT_EQ(GameScreen::firstFighter(), c[1]);
    EXPECT_EQ(GameScreen::secondFighter(), c[3]);
}

}  // namespace
}  // namespace rpg
