// The item and exit shortcuts on the demo road, by keys and taps: l jumps through the
// meadow's exit to the quarry, the exit button at the bottom left back; n and the
// collector's first entry pick up the meadow's items; the keeper's guard brings the
// character back to its training map by travel.

#include "e2e/MainRoadFixture.h"

#include "assist/EdgeWaypointMover.h"
#include "assist/SpecialMapCollector.h"

namespace rpg {
namespace {

class ItemShortcutsRoadTest : public MainRoadTest {
protected:
    // Into the world on the meadow, once Bo's capsule has left.
    std::vector<RoadStep> intoTheMeadow() {
        auto road = entryRoad(false);
        const auto world = worldRoad();
        road.push_back(world[0]);
        road.push_back(world[1]);
        road.push_back({"the meadow with the three exit buttons at the bottom left",
                        [this] { runUntil([] { return TransportCapsule::capsules.empty(); }, 20); },
                        [] { return TransportCapsule::capsules.empty() && EdgeWaypointMover::edgeButtonsShown(); },
                        "x0-meadow-exit-buttons"});
        return road;
    }
    // Ticks on for a while (the exit's own step would ask again within a tick or two).
    void settle(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            client->tick();
            if (i % 8 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(ItemShortcutsRoadTest, LJumpsToTheQuarryAndTheLeftExitButtonBackWithOneMapChangeEach) {
    auto road = intoTheMeadow();
    road.push_back({"l jumps through the meadow's exit: one map change to the quarry",
                    [this] { client->typeKey(Key::L, "l"); },
                    [this] {
                        return onMap(DemoScript::SECOND_MAP) && standsOn(DemoScript::SECOND_GROUND_Y) &&
                               TransportCapsule::capsules.empty();
                    },
                    "x1-quarry-by-l"});
    road.push_back({"no second change is asked for", [this] { settle(100); },
                    [this] { return count(-23) == 1 && onMap(DemoScript::SECOND_MAP); }, "x2-still-on-quarry", 0, 0});
    road.push_back({"a tap on the left exit button jumps back: one map change to the meadow",
                    [this] {
                        ASSERT_TRUE(EdgeWaypointMover::edgeButtonsShown());
                        // The button's release completes the tap; the canvas sees it a tick later.
                        tapAt(10 + EdgeWaypointMover::BUTTON_SIZE / 2,
                              GameCanvas::screenHeight - 100 + EdgeWaypointMover::BUTTON_SIZE / 2);
                    },
                    [this] { return onMap(DemoScript::FIRST_MAP) && count(-23) == 2; }, "x3-meadow-by-button", 1});
    road.push_back({"and stays there", [this] { settle(100); },
                    [this] { return count(-23) == 2 && onMap(DemoScript::FIRST_MAP); }, "x4-back-on-meadow", 0, 0});
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
    // The jumps' stand in each exit: on the meadow inside its exit (15 px from its right
    // edge, on its bottom); the quarry's exit reaches past 60 px from its left edge, so the
    // left jump falls back to 60 px from that edge, which is inside it.
    std::vector<std::string> exits;
    const auto frames = peer->frames();
    for (size_t i = 1; i < frames.size(); ++i) {
        if (frames[i].command != -23) continue;
        const auto& b = frames[i - 1].body;
        ASSERT_EQ(frames[i - 1].command, -7) << describe();
        ASSERT_GE(b.size(), 3u);
        exits.push_back(std::to_string(int16_t(b[1] << 8 | b[2])));
    }
    EXPECT_EQ(exits, (std::vector<std::string>{std::to_string(DemoScript::EXIT_RIGHT - 15),
                                               "60"}))
        << describe();
}

TEST_F(ItemShortcutsRoadTest, NAndTheCollectorsFirstEntryPickUpBothOfTheMeadowsItems) {
    auto road = intoTheMeadow();
    road.push_back({"n opens the collector's menu",
                    [this] {
                        client->typeKey(Key::N, "n");
                        runUntil([] { return GameCanvas::menu->isOpen && !GameCanvas::menu->isAnimating(); }, 5);
                    },
                    [] { return GameCanvas::menu->isOpen && GameCanvas::menu->items.size() >= 8; }, "n1-collector-menu"});
    road.push_back({"its first entry switches it on: the character walks to each item and picks it up",
                    [this] { client->tapKey(Key::Return); },
                    [this] {
                        return SpecialMapCollector::collectorOn && peerSaw(-20, {0, DemoScript::FIRST_MAP_ITEM_ID}) &&
                               peerSaw(-20, {0, DemoScript::FIRST_MAP_ITEM_ID + 1});
                    },
                    "n2-collected"});
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
    // The server's answers took both off the map.
    EXPECT_TRUE(runUntil([] { return GameScreen::mapItems.size() == 0; }, 5)) << describe();
}

// The keeper's guard: training starts on the meadow (its spot), is stopped, and with the
// guard word on a walk out to the quarry is undone by travel back to the meadow.
TEST_F(ItemShortcutsRoadTest, WithTheGuardWordOnAWalkToTheQuarryEndsBackOnTheMeadowByTravel) {
    auto road = intoTheMeadow();
    road.push_back({"t and the slime entry start the training on the meadow",
                    [this] {
                        client->typeKey(Key::T, "t");
                        runUntil([] { return GameCanvas::menu->isOpen && !GameCanvas::menu->isAnimating(); }, 5);
                        client->tapKey(Key::Return);
                    },
                    [] {
                        return AutoTrainCommands::trainOn && TrainingSpotKeeper::keeperActive &&
                               TrainingSpotKeeper::spotMap == DemoScript::FIRST_MAP;
                    },
                    "k1-training"});
    road.push_back({"t again: its first entry now stops the fight",
                    [this] {
                        runUntil([] { return !GameCanvas::menu->isOpen; }, 5);
                        client->typeKey(Key::T, "t");
                        runUntil([] { return GameCanvas::menu->isOpen && !GameCanvas::menu->isAnimating(); }, 5);
                        client->tapKey(Key::Return);
                    },
                    [] { return !AutoTrainCommands::trainOn && !TrainingSpotKeeper::keeperActive; }, "k2-stopped"});
    road.push_back({"the guard word switches the guard on",
                    [this] {
                        runUntil([] { return !GameCanvas::menu->isOpen; }, 5);
                        client->typeKey(Key::R, "r");
                        runUntil([] { return ChatInputBox::instance && ChatInputBox::instance->isOpen; }, 5);
                        client->typeText("/spotguard");
                        client->tick(20);
                        client->tapKey(Key::Return);
                    },
                    [this] { return TrainingSpotKeeper::guardOn && count(44) == 0; }, "k3-guard-on"});
    bool travelled = false;
    road.push_back({"a walk right through the exit to the quarry",
                    [this] {
                        runUntil([] { return !ChatInputBox::isShown(); }, 5);
                        // A training jump leaves the character a pixel into the ground, below
                        // the exit's rectangle: a jump by key lands it back on the ground row.
                        client->tapKey(Key::Up);
                        runUntil([] { return standsOn(DemoScript::START_Y); }, 10);
                        client->pressKey(Key::Right);
                        runUntil([this] { return count(-23) >= 1; }, 40);
                        client->releaseKey(Key::Right);
                    },
                    [this, &travelled] {
                        travelled |= MapTravel::travelActive && MapTravelRunner::targetMap == DemoScript::FIRST_MAP;
                        return TileMap::mapId == DemoScript::SECOND_MAP || travelled;
                    },
                    "k4-walked-out", 0, 0});
    road.push_back({"the guard's travel takes the character back to the meadow", [] {},
                    [this, &travelled] {
                        travelled |= MapTravel::travelActive && MapTravelRunner::targetMap == DemoScript::FIRST_MAP;
                        return travelled && onMap(DemoScript::FIRST_MAP) && !MapTravel::travelActive && count(-23) == 2;
                    },
                    "k5-back-on-meadow"});
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
}

}  // namespace
}  // namespace rpg
