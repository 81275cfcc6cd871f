/*
 * Checks how the waypoints of a map become left, middle and right exit points, and what a move
 * through one of them does to the own character and to the requests sent. Most tests lay out exits
 * or items, make one call, then compare the position with the exact list of commands. The last two
 * tests cover using an item straight from the bag. Sent requests pile up within a test, so they
 * are cleared before each new move whose list is compared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "assist/EdgeWaypointMover.h"
#include "assist/ItemAutomationSupport.h"
#include "assist/ItemAutomationTexts.h"
#include "model/Waypoint.h"

namespace rpg {
namespace {

using T = ItemAutomationTexts;
using P = EdgeWaypointMover::Point;

class EdgeWaypointMoverTest : public test::ItemAutomationTest {
protected:
    // Replaces the map's waypoints, so rows of a table don't add up. Each rectangle is left, top,
    // right, bottom.
    static void exits(const std::vector<std::array<int16_t, 4>>& rects) {
        TileMap::waypoints.removeAllElements();
        for (const auto& r : rects) {
            TileMap::waypoints.addElement(std::make_shared<Waypoint>(r[0], r[1], r[2], r[3], false, false));
        }
    }
    std::vector<int8_t> commands() const { return requests.commands(); }
};

// A left or middle point stands 15 px in from the rectangle's left side, a right point 15 px in
// from its right side, and y is the bottom: 200 to 240 gives 215, 430 to 470 gives 455. With two
// exits at the left edge the second takes the right slot, 50 - 15 = 35.
TEST_F(EdgeWaypointMoverTest, ExitPointsByTheWaypoints) {
    // The map is 480 px wide: an edge is within 60 px of a side.
    struct Case {
        std::vector<std::array<int16_t, 4>> rects;  // left, top, right, bottom
        P left, middle, right;
    } cases[] = {
        {{{0, 90, 40, 120}}, {15, 120}, {}, {}},
        {{{0, 90, 40, 120}, {10, 20, 50, 60}}, {15, 120}, {}, {35, 60}},          // both at the left edge
        {{{430, 90, 470, 120}, {0, 90, 40, 120}}, {15, 120}, {}, {455, 120}},     // swapped
        {{{0, 90, 40, 120}, {200, 90, 240, 120}, {430, 90, 470, 120}}, {15, 120}, {215, 120}, {455, 120}},
        {{}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        exits(c.rects);
        // Each call has to drop the points of the call before: the last row has no exits and
        // follows one that filled all three.
        EdgeWaypointMover::computeExitPoints();
        EXPECT_EQ(EdgeWaypointMover::leftPoint, c.left) << c.rects.size();
        EXPECT_EQ(EdgeWaypointMover::middlePoint, c.middle) << c.rects.size();
        EXPECT_EQ(EdgeWaypointMover::rightPoint, c.right) << c.rects.size();
    }
}

TEST_F(EdgeWaypointMoverTest, GroundUnderAColumn) {
    EXPECT_EQ(EdgeWaypointMover::groundYAt(100), 120);
    // With each tile type at 0 no tile counts as ground, so the search runs out and gives its
    // fallback.
    TileMap::tileTypes.assign(TileMap::tileTypes.size(), 0);
    EXPECT_EQ(EdgeWaypointMover::groundYAt(100), 770) << "no ground in the column";
}

TEST_F(EdgeWaypointMoverTest, MovingThroughAnExitAsksForTheMapChange) {
    exits({{0, 90, 40, 120}});
    EdgeWaypointMover::moveThroughExit(EdgeWaypointMover::LEFT_EXIT);
    EXPECT_EQ(commands(), (std::vector<int8_t>{-7, -7, -7, -23}));
    EXPECT_EQ(me->x, 15);
    EXPECT_EQ(me->y, 120);

    requests.sent.clear();
    // Asking for a map change stops the position reports, so without this the second move would
    // start from the state the first one left.
    Character::positionReportsStopped = false;  // as the map entry clears it
    EdgeWaypointMover::moveThroughExit(EdgeWaypointMover::RIGHT_EXIT);
    EXPECT_EQ(me->x, 420) << "no right exit: 60 px from the right edge";
    EXPECT_EQ(me->y, 120) << "on the ground";
    EXPECT_EQ(commands().back(), -23);

    requests.sent.clear();
    Character::positionReportsStopped = false;
    TileMap::mapId = 0;
    screen->autoFightOn = true;
    EdgeWaypointMover::moveThroughExit(EdgeWaypointMover::LEFT_EXIT);
    // The exact list also shows that -33 goes out in place of -23 here.
    EXPECT_EQ(commands(), (std::vector<int8_t>{-7, -33})) << "one position while the server fights";
}

// The jump lands inside the exit, which a walk also leaves by: the change is asked for once,
// and the character waits for the new map as after a walk into the exit.
TEST_F(EdgeWaypointMoverTest, AJumpIntoAnExitAsksForTheMapChangeOnce) {
    exits({{0, 90, 40, 120}});
    EdgeWaypointMover::moveThroughExit(EdgeWaypointMover::LEFT_EXIT);
    // The point (15, 120) lies on the exit's rectangle. This is asserted first because a false
    // from leaveByExit would prove nothing for a character outside the exit.
    ASSERT_TRUE(me->isInExitZone());
    EXPECT_FALSE(me->leaveByExit()) << "the exit's own step asks nothing more";
    EXPECT_EQ(count(-23), 1u);
    EXPECT_TRUE(Character::positionReportsStopped);
    EXPECT_TRUE(Character::inputBlocked);
}

TEST_F(EdgeWaypointMoverTest, TheSpecialMapsMoveWithoutAMapChange) {
    TileMap::mapId = 88;
    GameScreen::mapItems.addElement(mapItem(4, 300, 100, 100));
    GameScreen::mapItems.addElement(mapItem(5, 374, 150, 110));
    EdgeWaypointMover::moveThroughExit(EdgeWaypointMover::MIDDLE_EXIT);
    // The item at index 0 is passed over although it comes first in the list, and the character
    // lands at the x of the chosen one.
    EXPECT_EQ(me->focusItem, GameScreen::mapItems.elementAt(1)) << "the first collectable";
    EXPECT_EQ(me->x, 150);
    EXPECT_EQ(commands(), (std::vector<int8_t>{-7, -7, -7}));
    requests.sent.clear();
    EdgeWaypointMover::moveThroughExit(EdgeWaypointMover::LEFT_EXIT);
    // The left move ignores the items and lands 60 px from the left edge, again without a -23.
    EXPECT_EQ(me->x, 60);
    EXPECT_EQ(commands(), (std::vector<int8_t>{-7, -7, -7}));
}

// The last byte of the body is the bag index. Item 193 at index 2 wins over 194 at index 0, an
// empty slot is stepped over, and with neither item nothing is sent, so the count stays at 2 and a
// message appears.
TEST_F(EdgeWaypointMoverTest, TheRecallItemPrefersOneNinetyThree) {
    me->bag = {item(194), item(5), item(193)};
    EdgeWaypointMover::useRecallItem();
    ASSERT_EQ(count(-43), 1u);
    EXPECT_EQ(sentWith(-43)[0].body, (ByteArray{0, 1, 2}));
    me->bag = {nullptr, item(194)};
    EdgeWaypointMover::useRecallItem();
    ASSERT_EQ(count(-43), 2u);
    EXPECT_EQ(sentWith(-43)[1].body, (ByteArray{0, 1, 1}));
    me->bag = {item(5)};
    EdgeWaypointMover::useRecallItem();
    EXPECT_EQ(count(-43), 2u);
    EXPECT_EQ(lastMessage(), T::NO_RECALL_ITEM);
}

TEST_F(EdgeWaypointMoverTest, TheSpecialItemByItsName) {
    // The name only has to contain the special text, as the "Old " in front shows, and the empty
    // slot before it must not stop the search.
    me->bag = {item(5, 0, 1, 0, "Apple"), nullptr, item(6, 0, 1, 0, std::string("Old ") + T::SPECIAL_ITEM_3)};
    EdgeWaypointMover::useSpecialItem();
    ASSERT_EQ(count(-43), 1u);
    EXPECT_EQ(sentWith(-43)[0].body, (ByteArray{0, 1, 2}));
}

}  // namespace
}  // namespace rpg
