#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assist/MapTravelSupport.h"
#include "dispatch/MessageHandler.h"
#include "screens/MapPopup.h"
#include "model/Waypoint.h"
#include "ui/Command.h"

namespace rpg {
namespace {

using Sent = std::vector<std::string>;

class MapTravelRunnerTest : public test::TravelTest {
protected:
    static MapGraph& graph() { return MapGraph::instance(); }

    // A graph of our own: the runner plans over it without a build.
    static void link(int32_t from, int32_t to, MapLinkType type, std::vector<int32_t> info = {}) {
        graph().addLink(from, to, type, std::move(info));
    }

    // One fixed tick of map travel, then `ms` of the clock.
    void tick(int64_t ms = 0) {
        MapTravel::Update();
        clock().advance(ms);
    }
    // After an action: the 500 ms pause, the step that adds 200 ms, and those 200 ms.
    void waitOut() {
        clock().advance(500);
        tick(200);
    }

    static std::shared_ptr<Waypoint> exitTo(int16_t left, int16_t right, const std::vector<std::string>& label,
                                            bool byCommand = false) {
        auto w = std::make_shared<Waypoint>(left, int16_t(0), right, int16_t(120), byCommand, false);
        auto popup = std::make_shared<MapPopup>("", 0, 0);
        popup->setLines(label, 0, 0);
        popup->command = std::make_shared<Command>("", w, Waypoint::ACTION_ENTER, w);
        w->labelPopup = popup;
        MapPopup::addPopup(popup);
        TileMap::waypoints.addElement(w);
        return w;
    }

    static void menuOf(const std::vector<std::string>& captions) {
        ObjectVector<CommandPtr> items;
        for (const std::string& c : captions) items.addElement(std::make_shared<Command>(c, 0));
        GameCanvas::menu->items = items;
    }
};

TEST_F(MapTravelRunnerTest, EachHopIsRepeatedAfterItsPausesUntilTheMapChangesThenTheJourneyEnds) {
    link(1, 2, MapLinkType::Position, {100, 110});
    link(2, 3, MapLinkType::Position, {60, 100});
    MapTravelRunner::startTravel(3);

    // Planning and the first hop in one step: stand there, then both map-change requests.
    tick();
    ASSERT_TRUE(MapTravelRunner::route.has_value());
    EXPECT_EQ(*MapTravelRunner::route, (MapRoute{1, 2, 3}));
    EXPECT_EQ(takeSent(), (Sent{"-7:1,0,100,0,110", "-23:", "-33:"}));
    // 500 ms of pause, then 200 ms more: the hop comes again 700 ms after the first.
    tick(499);
    tick(1);
    tick(199);
    EXPECT_TRUE(takeSent().empty());
    tick(1);
    tick();
    EXPECT_EQ(takeSent(), (Sent{"-23:", "-33:"}));

    // While the map changes nothing is tried.
    Character::positionReportsStopped = true;
    tick(500);
    tick(200);
    tick();
    EXPECT_TRUE(takeSent().empty());
    Character::positionReportsStopped = false;
    MessageHandler::messagesHeld = true;
    tick(700);
    tick();
    EXPECT_TRUE(takeSent().empty());
    MessageHandler::messagesHeld = false;

    // On the next map of the route: one step moves on along the route, the next hops.
    clock().advance(700);
    TileMap::mapId = 2;
    tick();
    EXPECT_EQ(MapTravelRunner::routeIndex, 1);
    EXPECT_TRUE(takeSent().empty());
    tick();
    EXPECT_EQ(takeSent(), (Sent{"-7:1,0,60,0,100", "-23:", "-33:"}));

    // Arrived: the text, and the journey, its route and its graph are gone.
    TileMap::mapId = 3;
    tick(500);
    tick(200);
    tick();
    EXPECT_FALSE(MapTravel::travelActive);
    EXPECT_FALSE(MapTravelRunner::route.has_value());
    EXPECT_FALSE(graph().links.has_value());
    EXPECT_EQ(lastShown(), std::string(MapTravelRunner::ARRIVAL_TEXT) + "Still Pond");
}

TEST_F(MapTravelRunnerTest, AnOffRouteMapReplansWithAFreshGraph) {
    link(1, 2, MapLinkType::Position, {100, 110});
    MapTravelRunner::startTravel(2);
    tick();
    waitOut();
    takeSent();
    TileMap::mapId = 9;
    tick();
    EXPECT_TRUE(MapTravelRunner::replanPending);
    tick();
    EXPECT_FALSE(MapTravelRunner::route.has_value());
    EXPECT_FALSE(graph().links.has_value());
    // The next step asks for the graph, which is built from the files on the tick after.
    tick();
    EXPECT_TRUE(graph().building);
    EXPECT_FALSE(graph().links.has_value());
    // Map 9 is in no file: no route, and the journey ends with its text in the same tick.
    tick();
    EXPECT_FALSE(graph().building);
    EXPECT_FALSE(MapTravel::travelActive);
    EXPECT_EQ(lastShown(), MapTravelRunner::NO_ROUTE_TEXT);
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(MapTravelRunnerTest, DeathOnARouteMapAsksForTheDeathChoiceAndReplans) {
    link(1, 2, MapLinkType::Position, {100, 110});
    MapTravelRunner::startTravel(2);
    Character::myCharacter()->hp = 0;
    tick();
    EXPECT_EQ(takeSent(), (Sent{"-15:"}));
    EXPECT_TRUE(MapTravelRunner::replanPending);
    // The pauses first, then the route and graph are dropped.
    waitOut();
    EXPECT_TRUE(MapTravelRunner::route.has_value());
    tick();
    EXPECT_FALSE(MapTravelRunner::route.has_value());
    EXPECT_FALSE(graph().links.has_value());
    // The graph of the files has its own way from the meadow to the quarry; still dead, the
    // new plan's first step asks again.
    tick();
    tick();
    ASSERT_TRUE(MapTravelRunner::route.has_value());
    EXPECT_EQ(*MapTravelRunner::route, (MapRoute{1, 2}));
    EXPECT_EQ(takeSent(), (Sent{"-15:"}));
    EXPECT_TRUE(MapTravel::travelActive);
}

TEST_F(MapTravelRunnerTest, ATargetThatIsTheCurrentMapArrivesInThePlanningStep) {
    link(1, 2, MapLinkType::Position, {100, 110});
    MapTravelRunner::startTravel(1);
    tick();
    EXPECT_FALSE(MapTravel::travelActive);
    EXPECT_EQ(lastShown(), std::string(MapTravelRunner::ARRIVAL_TEXT) + "Green Meadow");
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(MapTravelRunnerTest, AHopWithoutALinkSaysSoAndTheRunnerKeepsTrying) {
    link(1, 2, MapLinkType::Position, {100, 110});
    TileMap::mapId = 4;
    MapTravelRunner::hopTo(2);
    EXPECT_EQ(lastShown(), MapTravelRunner::NO_LINK_TEXT);
    // A link of a kind the runner does not know, or without its values, does nothing.
    TileMap::mapId = 1;
    link(1, 5, MapLinkType(9));
    link(1, 6, MapLinkType::Capsule);
    MapTravelRunner::hopTo(5);
    MapTravelRunner::hopTo(6);
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(MapTravelRunnerTest, TheStandingPointOfAWaypointKeepsClearOfTheMapsEdges) {
    TileMap::pixelWidth = 1000;
    struct Case {
        int16_t left, right;
        int32_t x;
    };
    const Case cases[] = {{0, 40, 15}, {20, 59, 15}, {10, 60, 40}, {950, 1000, 985}, {940, 1000, 970}, {300, 360, 330}};
    for (const Case& c : cases) {
        const Waypoint w(c.left, 0, c.right, 100, false, false);
        EXPECT_EQ(MapTravelRunner::waypointStandX(w), c.x) << c.left << ".." << c.right;
    }
}

TEST_F(MapTravelRunnerTest, AWaypointHopWalksToTheExitNamedLikeTheNeighbour) {
    exitTo(20, 40, {"Green"});
    exitTo(300, 360, {"old", "QUARRY "});
    link(1, 2, MapLinkType::AutoWaypoint);
    link(1, 3, MapLinkType::AutoWaypoint);
    MapTravelRunner::hopTo(2);
    EXPECT_EQ(takeSent(), (Sent{"-7:0,1,74,0,120"}));
    EXPECT_EQ(Character::myCharacter()->x, 330);
    // No exit says "Still Pond": nothing goes out.
    MapTravelRunner::hopTo(3);
    EXPECT_TRUE(takeSent().empty());
    // Heading for 124 from 123 the last exit is taken, whatever it says.
    TileMap::mapId = 123;
    MapTravelRunner::targetMap = 124;
    EXPECT_EQ(MapTravelRunner::findWaypointTo(3), TileMap::waypoints.lastElement());
}

TEST_F(MapTravelRunnerTest, AnExitEnteredByCommandIsTakenThroughItsLabel) {
    exitTo(300, 360, {"Old Quarry"}, true);
    link(1, 2, MapLinkType::AutoWaypoint);
    MapTravelRunner::hopTo(2);
    EXPECT_EQ(takeSent(), (Sent{"-7:0,1,74,0,120", "-23:"}));
}

TEST_F(MapTravelRunnerTest, AnNpcMenuHopTalksToTheNpcAndChoosesItsEntries) {
    struct Case {
        const char* what;
        int32_t target;
        std::vector<std::string> menu;
        Sent sent;
    };
    const Case cases[] = {
        {"no keyword: the link's entries", 40, {"Shop", "Talk"}, {"-7:1,0,150,0,119", "33:0,10", "32:0,10,0", "32:0,10,2"}},
        {"keyword A for 92-103", 95, {"Shop", "To the Arena "}, {"-7:1,0,150,0,119", "33:0,10", "32:0,10,1"}},
        {"keyword A outside 92-103", 90, {"Arena"}, {"-7:1,0,150,0,119", "33:0,10", "32:0,10,0", "32:0,10,2"}},
        {"hopTarget 162: the first entry without keyword C uses item 992",
         162,
         {"Shop", "Valley"},
         {"-7:1,0,150,0,119", "33:0,10", "-43:0,1,4"}},
        {"hopTarget 162: keyword C first chooses it", 162, {"Green valley"}, {"-7:1,0,150,0,119", "33:0,10"}},
    };
    giveItem(992, 4);
    for (const Case& c : cases) {
        Character::myCharacter()->x = 200;
        Character::myCharacter()->y = 120;
        Character::myCharacter()->sentX = Character::myCharacter()->sentY = 0;
        GameScreen::npcs.removeAllElements();
        addNpc(10, 150);
        graph().links.emplace();
        link(1, c.target, MapLinkType::NpcMenu, {10, 0, 2});
        menuOf(c.menu);
        takeSent();
        MapTravelRunner::hopTo(c.target);
        EXPECT_EQ(takeSent(), c.sent) << c.what;
    }
    // Without item 992 the use goes out for slot -1: the slot byte 255 and -1 as the
    // template, never the template the bag lacks.
    Character::myCharacter()->bag.clear();
    Character::myCharacter()->x = 200;
    Character::myCharacter()->sentX = Character::myCharacter()->sentY = 0;
    menuOf({"Shop"});
    takeSent();
    MapTravelRunner::hopTo(162);
    EXPECT_EQ(takeSent(), (Sent{"-7:1,0,150,0,119", "33:0,10", "-43:0,1,255,255,255"}));
}

TEST_F(MapTravelRunnerTest, TheApproachPassesOverNpcsAlreadyClose) {
    graph().links.emplace();
    link(1, 40, MapLinkType::NpcMenu, {10, 0});
    addNpc(10, 230);
    const auto far = addNpc(10, 400, 119);
    MapTravelRunner::hopTo(40);
    EXPECT_EQ(Character::myCharacter()->x, 400);
    EXPECT_EQ(Character::myCharacter()->y, 118);
    EXPECT_EQ(Character::myCharacter()->focusNpc, far);
    // All close: no move, but the menu is still asked for.
    GameScreen::npcs.removeAllElements();
    addNpc(10, 420);
    takeSent();
    MapTravelRunner::hopTo(40);
    EXPECT_EQ(takeSent(), (Sent{"33:0,10", "32:0,10,0"}));
}

TEST_F(MapTravelRunnerTest, AMissingNpcSendsTheCharacterBackAndForthOverTheSweepMaps) {
    struct Case {
        int32_t map;
        int32_t direction;
        int32_t hop;
        int32_t directionAfter;
    };
    // 28 heads right first, 29 turns back, 27 turns right again.
    const Case cases[] = {{28, 0, 29, 0}, {29, 0, 28, 1}, {28, 1, 27, 1}, {27, 1, 28, 0}, {5, 0, 29, 0}};
    for (const Case& c : cases) {
        graph().links.emplace();
        for (const int32_t from : {27, 28, 29, 5}) {
            link(from, 60, MapLinkType::NpcMenu, {7, 0});
            for (const int32_t to : {27, 28, 29}) link(from, to, MapLinkType::Position, {100, 110});
        }
        TileMap::mapId = c.map;
        MapTravelRunner::sweepDirection = c.direction;
        MapTravelRunner::justActed = false;
        MapTravelRunner::hopTo(60);
        EXPECT_EQ(MapTravelRunner::hopTarget, c.hop) << "on " << c.map;
        EXPECT_EQ(MapTravelRunner::sweepDirection, c.directionAfter) << "on " << c.map;
        EXPECT_TRUE(MapTravelRunner::justActed);
    }
}

// A sweep whose own hop meets a missing NPC again would sweep for ever: it stops there.
TEST_F(MapTravelRunnerTest, ASweepThatMeetsAMissingNpcAgainStops) {
    link(28, 60, MapLinkType::NpcMenu, {7, 0});
    link(28, 29, MapLinkType::NpcMenu, {8, 0});
    TileMap::mapId = 28;
    MapTravelRunner::hopTo(60);
    EXPECT_EQ(MapTravelRunner::hopTarget, 29);
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(MapTravelRunnerTest, PanelAndCapsuleHopsChooseACapsuleRow) {
    addNpc(6, 50);
    link(1, 70, MapLinkType::NpcPanel, {6, 1, 3});
    link(1, 71, MapLinkType::Capsule, {5});
    MapTravelRunner::hopTo(70);
    EXPECT_EQ(takeSent(), (Sent{"-7:1,0,50,0,119", "33:0,6", "32:0,6,1", "-91:3"}));
    MapTravel::capsuleOriginMap = -1;
    MapTravelRunner::hopTo(71);
    EXPECT_EQ(takeSent(), (Sent{"-91:5"}));
    EXPECT_EQ(MapTravel::capsuleOriginMap, 1);
}

}  // namespace
}  // namespace rpg
