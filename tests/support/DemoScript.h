#pragma once

#include <cstdint>
#include <string>

namespace rpg::test {

// The demo world of the protocol peer, written out as a peer script (the format of
// tools/peer/demo.peer): the connect, the data-pack download, a guest or typed login, the
// game data blocks, one character, its record, worn items and bag, a meadow with monsters,
// an NPC, items on the ground and an exit to a second map, and the answers to walking,
// attacking and picking up. Once the character is in the world the peer sends steady world
// messages. tools/demogen writes it; the committed tools/peer/demo.peer is its output.
// It needs nothing of the client, so the peer program and the tool can build it alone.
class DemoScript {
public:
    // The world as the script builds it, for the tests that walk it.
    static constexpr int32_t CHARACTER_ID = 501;
    static constexpr const char* CHARACTER_NAME = "Ann";
    static constexpr const char* GUEST_NAME = "guest-demo";
    static constexpr int32_t DATA_VERSION = 7;
    static constexpr int FIRST_MAP = 1;   // the packaged meadow
    static constexpr int SECOND_MAP = 2;  // the packaged platforms, behind the meadow's exit
    static constexpr int MONSTERS = 3;
    static constexpr int MAP_ITEMS = 2;
    static constexpr int16_t FIRST_MAP_ITEM_ID = 40;
    static constexpr int16_t START_X = 200;
    static constexpr int16_t START_Y = 288;  // the meadow's ground row (12) times the tile size
    // The meadow's exit: its right end, 60 tiles of 24 pixels.
    static constexpr int16_t EXIT_LEFT = 1380;
    static constexpr int16_t EXIT_RIGHT = 1440;
    static constexpr int32_t WORLD_PERIOD_MS = 250;

    // The whole script; `steadyWorld` adds the world messages sent at a steady rate.
    static std::string text(bool steadyWorld = true);
};

}  // namespace rpg::test
