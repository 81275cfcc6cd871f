// The world's own roads in a real window, as the README walks them: the keys, the mouse, the
// assist's letters and buttons, the chat line's command words, the side panel, the graphics
// menu and the assist settings. A step that reaches the server is checked by its request;
// a step that only changes the screen by the picture the window shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "RealWindow.h"
#include "fx/FxAssets.h"
#include "platform/Files.h"
#include "platform/Png.h"

namespace rpg {
namespace {

using platform::PixelBuffer;
using test::DemoScript;
using test::ProtocolPeer;

// A rectangle of the 1024 x 600 frame.
struct Area {
    int x, y, w, h;
};

class WorldRoadsWindowTest : public test::RealWindowRoads {
protected:
    // A key held down for a while, as a player walks.
    void hold(const std::string& name, int millis) {
        xdo({"keydown", name});
        pause(millis);
        xdo({"keyup", name});
    }
    // Holds a key until the request comes (or the time is up), then lets it go.
    bool holdUntil(const std::string& name, const std::function<bool(const ProtocolPeer::Frame&)>& match, int seconds,
                   size_t from) {
        xdo({"keydown", name});
        const bool seen = waitForRequest(match, seconds, from);
        xdo({"keyup", name});
        return seen;
    }

    // The colour (0xRRGGBB) of a frame point as the window shows it.
    uint32_t colourAt(const PixelBuffer& shot, int x, int y) const {
        if (shot.width <= 0 || shot.height <= 0) return 0;
        const auto [wx, wy] = inWindow(x, y);
        return shot.at(std::clamp(wx, 0, shot.width - 1), std::clamp(wy, 0, shot.height - 1)) >> 8;
    }
    static bool near(uint32_t a, uint32_t b, int tolerance) {
        for (int shift : {0, 8, 16}) {
            if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
        }
        return true;
    }
    // The share of an area's sample points (every 4 frame pixels) whose colour differs
    // between two pictures.
    double changed(const PixelBuffer& a, const PixelBuffer& b, const Area& r) const {
        int all = 0, moved = 0;
        for (int y = r.y; y < r.y + r.h; y += 4) {
            for (int x = r.x; x < r.x + r.w; x += 4) {
                ++all;
                moved += !near(colourAt(a, x, y), colourAt(b, x, y), 40);
            }
        }
        return all == 0 ? 0 : double(moved) / all;
    }
    // The share of an area's sample points near a colour.
    double share(const PixelBuffer& shot, const Area& r, uint32_t rgb, int tolerance = 12) const {
        int all = 0, hit = 0;
        for (int y = r.y; y < r.y + r.h; y += 4) {
            for (int x = r.x; x < r.x + r.w; x += 4) {
                ++all;
                hit += near(colourAt(shot, x, y), rgb, tolerance);
            }
        }
        return all == 0 ? 0 : double(hit) / all;
    }
    // Pictures taken until one satisfies `ok` (at most `seconds`); the last one.
    PixelBuffer waitForPicture(const std::string& name, const std::function<bool(const PixelBuffer&)>& ok,
                               int seconds = 10) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds * test::LOAD_FACTOR);
        PixelBuffer shot = look(name);
        while (!ok(shot) && std::chrono::steady_clock::now() < limit) {
            pause(400);
            shot = look(name);
        }
        return shot;
    }

    static bool isCommand(const ProtocolPeer::Frame& f, int8_t command) { return f.command == command; }
    size_t countOf(int8_t command, size_t from = 0) const { return framesOf(command, from).size(); }
    // A position report's x (the first byte is its kind).
    static int reportedX(const ProtocolPeer::Frame& f) {
        return f.body.size() >= 3 ? int(int16_t(f.body[1] << 8 | f.body[2])) : -1;
    }
    // A pick-up request for a map item.
    static std::function<bool(const ProtocolPeer::Frame&)> pickUp(int id) {
        return [id](const ProtocolPeer::Frame& f) {
            return f.command == -20 && f.body == ProtocolPeer::Bytes{uint8_t(id >> 8), uint8_t(id)};
        };
    }
    // The meadow at the start, once Bo's capsule has gone (its picture a reference).
    PixelBuffer intoTheMeadow(const std::string& shot) {
        enterWorld();
        if (::testing::Test::HasFatalFailure()) return {};
        pause(2500);
        return look(shot);
    }

    // Where the demo world's first slime stands on the meadow.
    static constexpr int FIRST_SLIME_X = 420;

    // Frame areas of the desktop layout (zoom 2).
    static constexpr Area TOP_LEFT_NAME{10, 8, 140, 44};      // the focus's name in the top-left panel
    static constexpr Area SKY{60, 230, 520, 90};             // the backdrop's hills, clear of the HUD texts
    static constexpr Area GROUND{200, 500, 400, 90};          // the tiles under the walkers
    static constexpr Area BOTTOM_BAR{100, 480, 820, 110};     // the bar of choices along the bottom
    static constexpr Area BOTTOM_RIGHT{400, 480, 520, 110};   // its part right of the side panel
    static constexpr Area SIDE_PANEL{10, 170, 330, 300};      // the side panel's list
    static constexpr Area PANEL_CONTENT{10, 180, 330, 150};   // its open tab's rows
    static constexpr Area CENTRE{120, 150, 780, 300};         // a window over the world's middle
    // The bubble beside the character, where the assist and the chat words answer.
    static constexpr Area BUBBLE{180, 250, 420, 170};
    static constexpr Area BOSS_ROWS{600, 70, 420, 30};        // the newest boss row
    static constexpr Area WARDEN{160, 380, 70, 90};           // the warden where she stands
    static constexpr Area PLAYERS_LIST{700, 170, 320, 26};    // the players list's first row
    static constexpr Area BOX{250, 420, 520, 140};            // the box a typed value goes into
    // The zone-list and assist-menu buttons, above the potion button's column.
    static constexpr int ZONE_BUTTON_X = 2 * (512 - 60) + 16, MENU_BUTTON_X = 2 * (512 - 80) + 16;
    static constexpr int SMALL_BUTTON_Y = 2 * (300 - 125) + 16;
    // The assist settings' five tabs along the side panel's top.
    static constexpr int SETTINGS_TAB_Y = 130;
    static int settingsTabX(int tab) { return 40 + tab * 64; }

    // How many boss rows the top right shows (the players list sits below them).
    int bossRows(const PixelBuffer& shot) const {
        int rows = 0;
        for (int row = 0; row < 5; ++row) {
            const Area line{600, 70 + 32 * row, 420, 28};
            const uint32_t colours[] = {0x00FEFE, 0x00FE00, 0xFEFE00};
            bool shown = false;
            for (uint32_t c : colours) shown = shown || share(shot, line, c, 60) > 0.01;
            if (!shown) break;
            ++rows;
        }
        return rows;
    }
    // Closes the side panel by its close button, which goes back a level in a sub-list
    // first: clicks until the world shows beside the panel's edge again.
    void closePanel(const PixelBuffer& world, const std::string& shot) {
        for (int i = 0; i < 3; ++i) {
            click(375, 20, 1500);
            if (changed(world, look(shot), SIDE_PANEL) < 0.25) return;
        }
    }

    // Where a point of the meadow shows in the frame once the camera has settled on the
    // character (it keeps the character in the middle, the map's left edge aside).
    int frameXOf(int worldX) const {
        const auto reports = framesOf(-7);
        const int own = reports.empty() ? DemoScript::START_X : reportedX(reports.back());
        const int camera = std::max(24, own - 256);
        return 2 * (worldX - camera);
    }
};

// Keys: the arrows walk and jump, Q picks up the herb at the feet, Space drinks a potion, the
// walk into the meadow's right edge rides the capsule down into the quarry, Tab focuses its
// slime and 1 strikes it, and the walk into the quarry's left exit leads back.
TEST_P(WorldRoadsWindowTest, KeysWalkJumpPickUpDrinkRideToTheQuarryStrikeAndComeBack) {
    const PixelBuffer meadow = intoTheMeadow("world-keys-meadow");
    ASSERT_FALSE(HasFatalFailure());
    // A few steps right, to within reach of the herb and the potion (60 and 110 px right of the start).
    size_t before = frameCount();
    ASSERT_TRUE(holdUntil("Right", [](const ProtocolPeer::Frame& f) { return f.command == -7 && reportedX(f) >= 225; }, 10,
                          before))
        << "walking right reports the position; " << describe();
    pause(500);
    shoot("world-walked-right");
    before = frameCount();
    key("q", 1500);
    EXPECT_TRUE(waitForRequest(
        [](const ProtocolPeer::Frame& f) { return pickUp(DemoScript::FIRST_MAP_ITEM_ID)(f) || pickUp(DemoScript::FIRST_MAP_ITEM_ID + 1)(f); },
        10, before))
        << "Q picks up the item at the feet; " << describe();
    shoot("world-q-picked");
    before = frameCount();
    key("space", 800);
    EXPECT_TRUE(waitForCommand(-43, 10, before)) << "Space drinks a potion; " << describe();
    shoot("world-space-potion");
    before = frameCount();
    hold("Left", 300);
    EXPECT_TRUE(waitForRequest([](const ProtocolPeer::Frame& f) { return f.command == -7; }, 10, before))
        << "walking left reports the position; " << describe();
    pause(500);
    before = frameCount();
    hold("Up", 150);
    pause(150);
    shoot("world-jump");
    EXPECT_TRUE(waitForRequest([](const ProtocolPeer::Frame& f) { return f.command == -7 && f.body.size() >= 5; }, 10, before))
        << "a jump reports the height; " << describe();
    pause(800);

    // To the right edge: the exit asks for the map change, the capsule brings the character down.
    before = frameCount();
    ASSERT_TRUE(holdUntil("Right", [](const ProtocolPeer::Frame& f) { return f.command == -23; }, 40, before))
        << "the walk reached the meadow's exit; " << describe();
    pause(1500);
    shoot("world-capsule-ride");
    const PixelBuffer quarry =
        waitForPicture("world-quarry", [&](const PixelBuffer& p) { return changed(meadow, p, SKY) > 0.5; }, 15);
    EXPECT_GT(changed(meadow, quarry, SKY), 0.5) << "the quarry's backdrop shows";
    pause(6000);  // the capsule rises away
    shoot("world-quarry-landed");

    // Tab focuses the quarry's slime, 1 strikes it.
    key("Tab", 800);
    const PixelBuffer focused = look("world-quarry-tab");
    EXPECT_GT(changed(quarry, focused, TOP_LEFT_NAME), 0.05) << "the focus shows in the top-left panel";
    before = frameCount();
    key("1", 1200);
    EXPECT_TRUE(waitForCommand(54, 10, before)) << "1 strikes with the skill in slot 1; " << describe();
    shoot("world-quarry-strike");

    // Back through the quarry's left exit.
    before = frameCount();
    ASSERT_TRUE(holdUntil("Left", [](const ProtocolPeer::Frame& f) { return f.command == -23; }, 30, before))
        << "the walk reached the quarry's exit; " << describe();
    const PixelBuffer back =
        waitForPicture("world-back-on-meadow", [&](const PixelBuffer& p) { return changed(quarry, p, SKY) > 0.5; }, 15);
    EXPECT_GT(changed(quarry, back, SKY), 0.5) << "the meadow's backdrop shows again";
    pause(3000);
    shoot("world-back-landed");
}

// The mouse: a click on a slime focuses it and a second attacks it until it falls; a click on
// an item focuses it and a second walks there and picks it up; a click on Bo's row of the
// players list at the right edge jumps beside him and focuses him, and G asks him to trade.
// The boss rows sit above that list; S opens the boss menu.
TEST_P(WorldRoadsWindowTest, TheMouseAttacksAndPicksUpThePlayersRowJumpsToBoAndTheBossRowsShow) {
    const PixelBuffer meadow = intoTheMeadow("world-mouse-meadow");
    ASSERT_FALSE(HasFatalFailure());
    // The first boss sighting comes a few seconds after the login: a row in cyan (elsewhere).
    EXPECT_GT(share(meadow, BOSS_ROWS, 0x00FEFE, 40), 0.02) << "a boss row shows at the top right";

    // Bo's row at the right edge, below the one boss row.
    const PixelBuffer beforeRow = look("world-players-list");
    size_t before = frameCount();
    click(860, 183, 1200);
    EXPECT_TRUE(waitForRequest(
        [](const ProtocolPeer::Frame& f) { return f.command == -7 && std::abs(reportedX(f) - DemoScript::BO_X) <= 60; }, 10,
        before))
        << "a click on Bo's row jumps beside him; " << describe();
    const PixelBuffer besideBo = look("world-players-row-bo");
    EXPECT_GT(changed(beforeRow, besideBo, TOP_LEFT_NAME), 0.05) << "Bo's name shows in the top-left panel";

    // A few steps right, so that the first slime stands clear of the round special-item
    // button, and the camera settled on the character.
    hold("Right", 350);
    pause(2500);
    const PixelBuffer standing = look("world-mouse-standing");
    // A lone click focuses the slime and walks up to it; a second one at once attacks.
    const int slimeX = frameXOf(FIRST_SLIME_X);
    before = frameCount();
    doubleClick(slimeX, 462, 300);
    const PixelBuffer focused = look("world-mouse-slime-focused");
    EXPECT_GT(changed(standing, focused, TOP_LEFT_NAME), 0.05) << "the slime's name shows in the top-left panel";
    const size_t hits = size_t(DemoScript::MONSTER_HP / DemoScript::HIT);
    EXPECT_TRUE(waitForRequest([&](const ProtocolPeer::Frame&) { return countOf(54, before) >= hits; }, 20, before))
        << "the second click attacks and goes on attacking until the slime falls; " << describe();
    shoot("world-mouse-attacked");

    // The potion on the grass: a click focuses it, a second at once walks there and picks it up.
    hold("Left", 100);  // a step aside ends the attacking
    pause(2500);
    before = frameCount();
    doubleClick(frameXOf(DemoScript::START_X + 110), 466, 300);
    shoot("world-mouse-item-focused");
    EXPECT_TRUE(waitForRequest(pickUp(DemoScript::FIRST_MAP_ITEM_ID + 1), 15, before))
        << "the second click walks to the potion and picks it up; " << describe();
    shoot("world-mouse-item-picked");

    // S: the boss menu along the bottom; Escape closes it.
    pause(1500);
    const PixelBuffer noMenu = look("world-before-boss-menu");
    key("s", 1500);
    const PixelBuffer bossMenu = look("world-boss-menu");
    EXPECT_GT(changed(noMenu, bossMenu, BOTTOM_BAR), 0.3) << "S opens the boss menu along the bottom";
    key("Escape", 1500);
    const PixelBuffer closed = look("world-boss-menu-closed");
    EXPECT_LT(changed(noMenu, closed, BOTTOM_BAR), 0.2) << "Escape closes the boss menu";

    // G asks the focused player to trade: Bo again, by his row.
    click(860, bossRows(closed) > 3 ? 183 + 32 * (bossRows(closed) - 3) : 183, 1500);
    const size_t asked = frameCount();
    key("g", 1000);
    EXPECT_TRUE(waitForRequest([](const ProtocolPeer::Frame& f) { return f.command == -86 && !f.body.empty() && f.body[0] == 0; },
                               10, asked))
        << "G asks the focused player to trade; " << describe();
    shoot("world-g-trade-asked");
}

// The assist's letters on the meadow: N and the collector's first entry pick up both items;
// Tab to the slime and A strike it again and again; E, X, Z, B, M, C and F; the two round
// buttons beside the potion button, the zone-list and assist-menu buttons and the round
// special-item button.
TEST_P(WorldRoadsWindowTest, TheAssistsLettersAndButtonsAct) {
    const PixelBuffer meadow = intoTheMeadow("world-assist-meadow");
    ASSERT_FALSE(HasFatalFailure());
    size_t before = frameCount();
    key("n", 1500);
    const PixelBuffer collector = look("world-n-collector-menu");
    EXPECT_GT(changed(meadow, collector, BOTTOM_BAR), 0.3) << "N opens the collector's menu along the bottom";
    key("Return", 500);
    EXPECT_TRUE(waitForRequest(pickUp(DemoScript::FIRST_MAP_ITEM_ID), 15, before) &&
                waitForRequest(pickUp(DemoScript::FIRST_MAP_ITEM_ID + 1), 15, before))
        << "its first entry collects both of the meadow's items; " << describe();
    shoot("world-n-collected");
    key("n", 1500);  // the collector off again: its first entry now stops it
    key("Return", 1500);

    // Tab along what is on screen to the slime: Bo first, then (the items picked up) the slime.
    pause(1000);
    PixelBuffer last = look("world-tab-0");
    for (int press = 1; press <= 2; ++press) {
        key("Tab", 700);
        const PixelBuffer now = look("world-tab-" + std::to_string(press));
        EXPECT_GT(changed(last, now, TOP_LEFT_NAME), 0.02) << "Tab " << press << " moves the focus";
        last = now;
    }
    before = frameCount();
    key("a", 300);
    EXPECT_TRUE(waitForRequest([&](const ProtocolPeer::Frame&) { return countOf(54, before) >= 2; }, 10, before))
        << "A strikes the slime Tab focused, again and again; " << describe();
    key("a", 300);  // off again
    shoot("world-a-auto-attack");
    pause(1500);

    // E: the auto revive, told in the bubble beside the character.
    PixelBuffer quiet = look("world-before-e");
    key("e", 600);
    EXPECT_GT(changed(quiet, look("world-e-auto-revive"), BUBBLE), 0.02) << "E tells of the auto revive";
    key("e", 2500);

    // X: the assist menu along the bottom; Escape closes it.
    quiet = look("world-before-x");
    key("x", 1500);
    EXPECT_GT(changed(quiet, look("world-x-assist-menu"), BOTTOM_BAR), 0.3) << "X opens the assist menu";
    key("Escape", 1500);
    EXPECT_LT(changed(quiet, look("world-x-closed"), BOTTOM_BAR), 0.2) << "Escape closes it";

    // Z: the activity window; its close button closes it.
    key("z", 1500);
    EXPECT_GT(changed(quiet, look("world-z-activity"), CENTRE), 0.5) << "Z opens the activity window";
    click(938, 115, 1500);
    EXPECT_LT(changed(quiet, look("world-z-closed"), CENTRE), 0.3) << "its close button closes it";

    // B: the friend list, asked of the server.
    quiet = look("world-before-b");
    before = frameCount();
    key("b", 1500);
    EXPECT_TRUE(waitForRequest([](const ProtocolPeer::Frame& f) { return f.command == -80 && f.body == ProtocolPeer::Bytes{0}; },
                               10, before))
        << "B asks for the friend list; " << describe();
    shoot("world-b-friends");
    closePanel(quiet, "world-b-closed");

    // M: the zone list, asked of the server, in the side panel.
    quiet = look("world-before-m");
    before = frameCount();
    key("m", 1500);
    EXPECT_TRUE(waitForCommand(29, 10, before)) << "M asks for the zone list; " << describe();
    EXPECT_GT(changed(quiet, look("world-m-zone-list"), SIDE_PANEL), 0.3) << "the zone list shows in the side panel";
    closePanel(quiet, "world-m-closed");

    // C: no recall item in the demo bag, which the bubble says; F: no special item either.
    quiet = look("world-before-c");
    before = frameCount();
    key("c", 600);
    EXPECT_GT(changed(quiet, look("world-c-no-recall"), BUBBLE), 0.02) << "C says the bag has no recall item";
    key("f", 1500);
    click(810, 476, 1500);  // the round special-item button
    shoot("world-special-button");
    EXPECT_EQ(countOf(-43, before), 0u) << "the demo bag holds no recall or special item to use; " << describe();

    // The two round buttons beside the potion button: the activity window, the assist settings.
    pause(2000);
    quiet = look("world-before-round-buttons");
    click(814, 543, 1500);
    EXPECT_GT(changed(quiet, look("world-round-activity"), CENTRE), 0.5) << "the first opens the activity window";
    click(938, 115, 1500);
    click(894, 543, 2000);
    EXPECT_GT(changed(quiet, look("world-round-assist-settings"), SIDE_PANEL), 0.3) << "the second the assist settings";
    closePanel(quiet, "world-round-assist-settings-closed");

    // The zone-list and assist-menu buttons above the potion button's column.
    before = frameCount();
    quiet = look("world-before-small-buttons");
    click(ZONE_BUTTON_X, SMALL_BUTTON_Y, 1500);
    EXPECT_TRUE(waitForCommand(29, 10, before)) << "the zone-list button asks for the zone list; " << describe();
    EXPECT_GT(changed(quiet, look("world-zone-button"), SIDE_PANEL), 0.3) << "the zone list shows in the side panel";
    closePanel(quiet, "world-zone-closed");
    click(MENU_BUTTON_X, SMALL_BUTTON_Y, 1500);
    EXPECT_GT(changed(quiet, look("world-menu-button"), BOTTOM_RIGHT), 0.3) << "the assist-menu button opens the assist menu";
    key("Escape", 1000);

    // Bo cast his beam, his volley and his vortex meanwhile (one every 20 s): each drew the
    // strips the server sent as the character was chosen, so the client asked for none of
    // them again (a strip it has to ask for is drawn as the packaged picture that time).
    std::set<std::string> strips;
    for (int32_t g = 0; g < FxAssets::SPECIAL_GROUPS; ++g) {
        for (int32_t index = 0; index < FxAssets::SPECIAL_STRIP_COUNTS[g]; ++index)
            strips.insert(FxAssets::specialStripName(FxAssets::FIRST_SPECIAL_GROUP + g, FxAssets::DEMO_SPECIAL_LEVEL, index));
    }
    std::string asked;
    for (const ProtocolPeer::Frame& f : framesOf(66)) {
        const std::vector<std::string> names = textsOf(f.body);
        if (!names.empty() && strips.count(names[0]) > 0) asked += " " + names[0];
    }
    EXPECT_EQ(asked, "") << "Bo's skills drew their packaged pictures while they asked for these strips";
}

// The exits by the assist: L, J and K jump into the map's right, left and middle exit and ask
// for the map change, the meadow's leading to the quarry and the quarry's back; then the three
// small exit buttons at the bottom left do the same.
TEST_P(WorldRoadsWindowTest, JKLAndTheThreeExitButtonsChangeTheMap) {
    const PixelBuffer meadow = intoTheMeadow("world-exits-meadow");
    ASSERT_FALSE(HasFatalFailure());
    PixelBuffer here = meadow;
    const auto change = [&](const std::string& what, const std::function<void()>& act, const std::string& shot) {
        const size_t before = frameCount();
        act();
        EXPECT_TRUE(waitForCommand(-23, 10, before)) << what << " asks for the map change; " << describe();
        const PixelBuffer there =
            waitForPicture(shot, [&](const PixelBuffer& p) { return changed(here, p, SKY) > 0.5; }, 15);
        EXPECT_GT(changed(here, there, SKY), 0.5) << what << ": the other map shows";
        pause(6000);  // the vehicle that brought the character leaves
        here = look(shot + "-landed");
    };
    change("L", [&] { key("l", 300); }, "world-l-quarry");
    change("J", [&] { key("j", 300); }, "world-j-meadow");
    change("K", [&] { key("k", 300); }, "world-k-quarry");
    change("the left exit button", [&] { click(36, 416, 300); }, "world-left-button-meadow");
    change("the middle exit button", [&] { click(96, 416, 300); }, "world-middle-button-quarry");
    change("the right exit button", [&] { click(156, 416, 300); }, "world-right-button-meadow");
}

// Command words typed into the chat line are taken, not sent; a bad number is refused with a
// line. Then the side panel: Return (or "Menu") slides it in, Left and Right switch its tabs, a
// click picks one, and F2, Escape, its close button or a click beside it slide it out.
TEST_P(WorldRoadsWindowTest, ChatCommandWordsAndTheSidePanel) {
    const PixelBuffer meadow = intoTheMeadow("world-chat-meadow");
    ASSERT_FALSE(HasFatalFailure());
    const size_t chatBefore = frameCount();
    // Each word's answer shows in the bubble beside the character for a moment.
    const auto word = [&](const std::string& text, const std::string& shot) {
        key("r", 800);
        rush(text, 300);
        const PixelBuffer typed = look(shot + "-typed");
        key("Return", 150);
        const PixelBuffer answer = look(shot);
        EXPECT_GT(changed(typed, answer, BUBBLE), 0.02) << text << " is answered beside the character";
        pause(1500);
        return answer;
    };
    const PixelBuffer nearby = word("/nearby", "world-chat-nearby");
    EXPECT_GT(changed(meadow, nearby, PLAYERS_LIST), 0.05) << "/nearby switches the players list off";
    word("/nearby", "world-chat-nearby-on");
    // The walk speed: the same hold walks farther at 7.
    const auto walked = [&](const std::string& way) {
        const size_t from = frameCount();
        hold(way, 600);
        pause(800);
        const auto reports = framesOf(-7, from);
        return reports.empty() ? 0 : reportedX(reports.back());
    };
    const auto firstLeft = walked("Left");
    const auto backRight = walked("Right");
    word("/speed 7", "world-chat-speed-7");
    const auto fastLeft = walked("Left");
    const auto fastRight = walked("Right");
    const int slow = std::abs(backRight - firstLeft);
    const int fast = std::abs(fastRight - fastLeft);
    EXPECT_GT(fast, slow) << "at speed 7 the same hold walks farther (" << slow << " then " << fast << " px)";
    word("/timescale 2", "world-chat-timescale-2");
    word("/speed x", "world-chat-bad-number");
    EXPECT_EQ(countOf(44, chatBefore), 0u) << "no command word went out as chat; " << describe();
    word("/timescale 1", "world-chat-timescale-1");
    pause(2500);

    const PixelBuffer world = look("world-before-panel");
    const auto panelIn = [&](const std::string& shot) {
        const PixelBuffer p = look(shot);
        EXPECT_GT(changed(world, p, SIDE_PANEL), 0.3) << shot << ": the side panel is in";
        return p;
    };
    const auto panelOut = [&](const std::string& shot) {
        EXPECT_LT(changed(world, look(shot), SIDE_PANEL), 0.25) << shot << ": the side panel is out";
    };
    key("Return", 1500);
    const PixelBuffer tasks = panelIn("world-panel-in");
    key("Right", 800);
    const PixelBuffer bag = look("world-panel-right-bag");
    EXPECT_GT(changed(tasks, bag, PANEL_CONTENT), 0.1) << "Right switches to the bag tab";
    key("Left", 800);
    EXPECT_LT(changed(tasks, look("world-panel-left-tasks"), PANEL_CONTENT), 0.1) << "Left switches back to the tasks";
    click(212, 130, 1000);  // the skills tab
    EXPECT_GT(changed(tasks, look("world-panel-click-skills"), PANEL_CONTENT), 0.1) << "a click on a tab picks it";
    key("F2", 1500);
    panelOut("world-panel-out-f2");
    key("Return", 2000);
    panelIn("world-panel-in-again");
    key("Escape", 1500);
    panelOut("world-panel-out-escape");
    click(510, 573, 2000);  // "Menu"
    panelIn("world-panel-in-menu");
    click(375, 20, 1500);  // its close button
    panelOut("world-panel-out-close");
    key("Return", 2000);
    panelIn("world-panel-in-once-more");
    click(700, 330, 1500);  // beside it
    panelOut("world-panel-out-beside");
}

// D's graphics menu and its three entries, each flipped on and off; then the assist settings
// by the second round button: five tabs, a value typed into its box, a bad number leaving the
// box open.
TEST_P(WorldRoadsWindowTest, TheGraphicsMenuAndTheAssistSettings) {
    const PixelBuffer meadow = intoTheMeadow("world-graphics-meadow");
    ASSERT_FALSE(HasFatalFailure());
    const auto entry = [&](int index) {
        key("d", 1500);
        for (int i = 0; i < index; ++i) key("Right", 300);
        key("Return", 1500);
    };
    key("d", 1500);
    EXPECT_GT(changed(meadow, look("world-d-graphics-menu"), BOTTOM_BAR), 0.3) << "D opens the graphics menu";
    key("Escape", 1200);
    entry(0);
    const PixelBuffer sky = look("world-d-plain-sky");
    EXPECT_GT(share(sky, SKY, 0x9AC9FF, 2), 0.5) << "Plain sky paints a sky-blue back behind the map";
    entry(0);
    EXPECT_LT(share(look("world-d-plain-sky-off"), SKY, 0x9AC9FF, 2), 0.05) << "and off again";
    entry(1);
    const PixelBuffer noMap = look("world-d-hide-map");
    EXPECT_GT(changed(meadow, noMap, GROUND), 0.5) << "Hide map leaves out the tiles";
    entry(1);
    EXPECT_LT(changed(meadow, look("world-d-hide-map-off"), GROUND), 0.2) << "and shows them again";
    entry(2);
    const PixelBuffer light = look("world-d-light-world");
    EXPECT_GT(changed(meadow, light, WARDEN), 0.2) << "Light world leaves out the warden";
    entry(2);
    EXPECT_LT(changed(meadow, look("world-d-light-world-off"), WARDEN), 0.2) << "and shows her again";

    // The assist settings: the second round button beside the potion button.
    pause(1000);
    const PixelBuffer world = look("world-before-settings");
    click(894, 543, 2000);
    PixelBuffer tab = look("world-settings-help");
    EXPECT_GT(changed(world, tab, SIDE_PANEL), 0.3) << "the assist settings slide in";
    for (int t = 1; t < 5; ++t) {
        click(settingsTabX(t), SETTINGS_TAB_Y, 1200);
        const PixelBuffer next = look("world-settings-tab-" + std::to_string(t));
        EXPECT_GT(changed(tab, next, PANEL_CONTENT), 0.05) << "a click on tab " << t << " shows it";
        tab = next;
    }
    // The values' tab: its first row opens the walk speed's box.
    click(settingsTabX(3), SETTINGS_TAB_Y, 1200);
    const PixelBuffer values = look("world-settings-values");
    click(170, 198, 1500);
    const PixelBuffer box = look("world-settings-speed-box");
    EXPECT_GT(changed(values, box, BOX), 0.3) << "the walk speed's box opens";
    rush("x", 300);
    key("Return", 1200);
    const PixelBuffer refused = look("world-settings-bad-number");
    EXPECT_LT(changed(box, refused, BOX), 0.1) << "a bad number leaves the box open";
    rush("7", 300);
    key("Return", 1500);
    const PixelBuffer taken = look("world-settings-speed-7");
    EXPECT_LT(changed(values, taken, BOX), 0.1) << "7 is taken and the box closes";
    EXPECT_GT(changed(values, taken, Area{236, 168, 32, 30}), 0.05) << "the walk speed's row shows 7";
}

INSTANTIATE_TEST_SUITE_P(Runs, WorldRoadsWindowTest, ::testing::ValuesIn(test::ROAD_RUNS), test::roadRunName);

}  // namespace
}  // namespace rpg
