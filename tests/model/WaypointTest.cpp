/*
 * Checks which map exits Waypoint::create keeps, where it puts their labels, and what the walk and
 * enter actions do to the player's character. Creation depends on the static map id and the
 * character's class, so make() sets both before it calls create. A kept waypoint is added to
 * TileMap::waypoints and its label to MapPopup::popups, and the label's command leads back to the
 * waypoint's action. The action tests then follow the character's moveStep and the messages sent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/EntityTestSupport.h"
#include "ui/Command.h"
#include "data/TileMap.h"
#include "screens/MapPopup.h"
#include "model/Character.h"
#include "model/MoveStep.h"
#include "model/Waypoint.h"

namespace rpg {
namespace {

class WaypointTest : public test::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        // The sizes must agree: 40 by 10 tiles of 24 pixels make 960 by 240 pixels, and both tile
        // arrays need 40 * 10 = 400 entries.
        TileMap::mapWidth = 40;
        TileMap::mapHeight = 10;
        TileMap::pixelWidth = 960;
        TileMap::pixelHeight = 240;
        TileMap::tileSize = 24;
        TileMap::tiles.assign(400, 0);
        TileMap::tileTypes.assign(400, 0);
    }

    // Left 200 and top 40 give a rectangle reaching to 240 and 100. The result is null when the
    // waypoint is dropped.
    static std::shared_ptr<Waypoint> make(int32_t map, int32_t cls, int16_t left, int16_t top, bool byCommand,
                                          bool classExit) {
        TileMap::mapId = map;
        Character::myCharacter()->classIndex = cls;
        return Waypoint::create(left, top, int16_t(left + 40), int16_t(top + 60), byCommand, classExit, "Exit");
    }
};

TEST_F(WaypointTest, EachMapKeepsTheWaypointsOfItsOwnView) {
    struct Case {
        int32_t map;
        int32_t cls;
        int16_t left;
        int16_t top;
        bool classExit;
        bool kept;
    };
    const std::vector<Case> cases = {
        {7, 1, 200, 40, true, true},     // map 7: the class exits are class 1's
        {7, 0, 200, 40, true, false},
        {7, 0, 200, 40, false, true},    // the other waypoints stay for every class
        {0, 0, 200, 40, true, true},
        {0, 2, 200, 40, true, false},
        {14, 2, 200, 40, true, true},
        {14, 1, 200, 40, true, false},
        {3, 1, 200, 40, true, true},     // other maps keep class exits for everyone
        {22, 0, 10, 40, false, false},   // maps 21 to 23 drop a left edge below 25
        {22, 0, 30, 40, false, true},
        {21, 0, 24, 40, false, false},
        {23, 0, -5, 40, false, true},    // as an unsigned 16-bit value -5 is far right
        {45, 0, 200, 151, false, false}, // a bottom-exit map drops a top below 151
        {45, 0, 200, 150, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << " class " << c.cls << " left " << c.left);
        // Both lists are static and would carry over from the previous case, so they are emptied
        // for the counts of 1 or 0 to hold.
        TileMap::waypoints.removeAllElements();
        MapPopup::popups.removeAllElements();
        // The class-exit flag is passed for byCommand too, so every class exit in the table is
        // also a command exit.
        const std::shared_ptr<Waypoint> w = make(c.map, c.cls, c.left, c.top, c.classExit, c.classExit);
        EXPECT_EQ(w != nullptr, c.kept);
        EXPECT_EQ(TileMap::waypoints.size(), c.kept ? 1 : 0);
        EXPECT_EQ(MapPopup::popups.size(), c.kept ? 1 : 0) << "a dropped waypoint has no label";
    }
}

TEST_F(WaypointTest, TheLabelStandsByTheKindOfExitAndWaitsToBeShown) {
    struct Case {
        int32_t map;
        int16_t left;
        int16_t top;
        bool byCommand;
        // The point given to the popup, not its box corner. On map 3 a walk label takes the left
        // edge and top - 24, so 200 and 16; an enter label takes the middle and top - 16, so 220
        // and 24. With top 0 that would be -16, and lowering it by 48 gives 32.
        int32_t x;
        int32_t y;
        int32_t action;
    };
    // Rectangles are 40 wide and 60 high.
    const std::vector<Case> cases = {
        {3, 200, 40, false, 200, 16, Waypoint::ACTION_WALK},
        {3, 200, 40, true, 220, 24, Waypoint::ACTION_ENTER},
        {3, 200, 0, true, 220, 32, Waypoint::ACTION_ENTER},   // at the top edge: 48 lower
        {40, 200, 0, true, 200, -16, Waypoint::ACTION_ENTER}, // alternative-exit map: at the left, not lowered
        {47, 200, 40, false, 220, 76, Waypoint::ACTION_WALK},
        {46, 80, 40, false, 100, 52, Waypoint::ACTION_WALK},  // left edge at most 100: 24 higher
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << " top " << c.top);
        MapPopup::popups.removeAllElements();
        const std::shared_ptr<Waypoint> w = make(c.map, 0, c.left, c.top, c.byCommand, false);
        ASSERT_NE(w, nullptr);
        // The waypoint refers to its label weakly, so the label has to be locked before use.
        const std::shared_ptr<MapPopup> popup = w->labelPopup.lock();
        ASSERT_EQ(MapPopup::popups.elementAt(0), popup);
        // Building a popup with the same text lets the constructor work out the box, so the table
        // needs only the point.
        MapPopup expected("Exit", c.x, c.y);
        EXPECT_EQ(popup->boxX, expected.boxX);
        EXPECT_EQ(popup->boxY, expected.boxY);
        EXPECT_FALSE(popup->visible);
        EXPECT_TRUE(popup->delayed);
        ASSERT_NE(popup->command, nullptr);
        EXPECT_EQ(popup->command->actionId, c.action);
        // The command carries the waypoint itself as its parameter.
        EXPECT_EQ(popup->command->param, w);
    }
}

TEST_F(WaypointTest, TheWalkActionSendsTheOwnCharacterToTheMiddleOfTheExit) {
    const CharacterPtr own = Character::myCharacter();
    own->x = 500;
    own->y = 100;
    const std::shared_ptr<Waypoint> w = make(3, 0, 200, 40, false, false);
    w->labelPopup.lock()->command->performAction();
    ASSERT_NE(own->moveStep, nullptr);
    // The middle of 200 to 240 is 220 and of 40 to 100 is 70. The target lies left of the
    // character at 500, hence direction -1.
    EXPECT_EQ(own->moveStep->x, 220);
    EXPECT_EQ(own->moveStep->y, 70);
    EXPECT_EQ(own->direction, -1);
    EXPECT_EQ(commands(), (std::vector<int8_t>{-7}));

    // A flat exit (24 px high or less) is walked to at its bottom.
    const auto flat = Waypoint::create(600, 100, 640, 120, false, false, "Low");
    // This exit is 20 high, so the target is its bottom, 120, instead of the middle, 110. A null
    // parameter is fine for walking.
    flat->performWaypoint(Waypoint::ACTION_WALK, nullptr);
    EXPECT_EQ(own->moveStep->x, 620);
    EXPECT_EQ(own->moveStep->y, 120);
    EXPECT_EQ(own->direction, 1);
}

TEST_F(WaypointTest, TheEnterActionLeavesFromInsideTheExitElseWalksThereFirst) {
    const CharacterPtr own = Character::myCharacter();
    own->x = 100;
    own->y = 60;
    const std::shared_ptr<Waypoint> w = make(3, 0, 200, 40, true, false);
    w->labelPopup.lock()->visible = true;
    // The character at x 100 is outside 200 to 240, so the same action is stored as
    // arrivalCommand, to run again at the end of the walk.
    w->performWaypoint(Waypoint::ACTION_ENTER, w);
    EXPECT_NE(own->arrivalCommand, nullptr);
    EXPECT_EQ(own->arrivalCommand->actionId, Waypoint::ACTION_ENTER);
    EXPECT_EQ(own->moveStep->x, 220);
    // Entering aims at the bottom edge, 40 + 60 = 100, where walking to the same exit aims at 70.
    EXPECT_EQ(own->moveStep->y, 100);
    EXPECT_FALSE(Character::positionReportsStopped);

    // Arrived: it reports where it stands and asks for the map change.
    sent.clear();
    // The point 220, 90 is inside the rectangle, so this time the action leaves the map instead of
    // starting another walk.
    own->x = 220;
    own->y = 90;
    own->arrivalCommand->performAction();
    // The position report has to go out before the map change request. Afterwards further reports
    // are stopped and input is blocked.
    EXPECT_EQ(commands(), (std::vector<int8_t>{-7, -23}));
    EXPECT_TRUE(Character::positionReportsStopped);
    EXPECT_TRUE(Character::inputBlocked);
}

}  // namespace
}  // namespace rpg
