// The README's roads of the warden, Bo and the maps in a real window: each step as a player
// takes it (real keys and clicks), its effect read from the request that reached the server
// or, where only the screen changes, from the window's pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "RealWindow.h"
#include "platform/Files.h"
#include "platform/Png.h"

namespace rpg {
namespace {

using test::DemoScript;
using test::ProtocolPeer;
using Bytes = ProtocolPeer::Bytes;

// A rectangle of the frame (the 1024 x 600 layout's pixels).
struct Area {
    int x, y, w, h;
};

class NpcRoadsWindowTest : public test::RealWindowRoads {
protected:
    // The colour (0xRRGGBB) of a frame point where the window shows it.
    uint32_t colourAt(const platform::PixelBuffer& pixels, int x, int y) const {
        const auto [wx, wy] = inWindow(x, y);
        if (wx < 0 || wy < 0 || wx >= pixels.width || wy >= pixels.height) return 0;
        return pixels.at(wx, wy) >> 8;
    }
    static int channel(uint32_t rgb, int shift) { return int((rgb >> shift) & 0xFF); }
    static bool near(uint32_t a, uint32_t b, int tolerance) {
        return std::abs(channel(a, 16) - channel(b, 16)) <= tolerance &&
               std::abs(channel(a, 8) - channel(b, 8)) <= tolerance && std::abs(channel(a, 0) - channel(b, 0)) <= tolerance;
    }
    // The share (0..1) of points of the area, on a grid of 4 frame pixels, whose colour is
    // within `tolerance` of `rgb`.
    double shareOf(const platform::PixelBuffer& pixels, const Area& a, uint32_t rgb, int tolerance = 24) const {
        int hits = 0, all = 0;
        for (int y = a.y; y < a.y + a.h; y += 4) {
            for (int x = a.x; x < a.x + a.w; x += 4) {
                ++all;
                hits += near(colourAt(pixels, x, y), rgb, tolerance);
            }
        }
        return all ? double(hits) / all : 0;
    }
    // The share (0..1) of points of the area that differ between two pictures.
    double changed(const platform::PixelBuffer& before, const platform::PixelBuffer& after, const Area& a) const {
        int hits = 0, all = 0;
        for (int y = a.y; y < a.y + a.h; y += 4) {
            for (int x = a.x; x < a.x + a.w; x += 4) {
                ++all;
                hits += !near(colourAt(before, x, y), colourAt(after, x, y), 40);
            }
        }
        return all ? double(hits) / all : 0;
    }

    // How many window pixels inside the area (every one, not a grid) are within `tolerance`
    // of `rgb`: for small marks such as the guide's hand.
    int pixelsNear(const platform::PixelBuffer& pixels, const Area& a, uint32_t rgb, int tolerance) const {
        const auto [x0, y0] = inWindow(a.x, a.y);
        const auto [x1, y1] = inWindow(a.x + a.w, a.y + a.h);
        int hits = 0;
        for (int y = std::max(0, y0); y < std::min(y1, pixels.height); ++y) {
            for (int x = std::max(0, x0); x < std::min(x1, pixels.width); ++x) hits += near(pixels.at(x, y) >> 8, rgb, tolerance);
        }
        return hits;
    }
    // Requests of this command whose body starts so, after `from`.
    size_t countStarting(int8_t command, const Bytes& start, size_t from) const {
        size_t n = 0;
        for (const auto& f : framesOf(command, from)) n += beginsWith(f.body, start);
        return n;
    }

    // Takes the picture NAME again and again (at most `seconds`) until `seen` holds of it.
    bool waitForPicture(const std::string& name, const std::function<bool(const platform::PixelBuffer&)>& seen,
                        int seconds) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds * test::LOAD_FACTOR);
        do {
            if (seen(look(name))) return true;
            pause(300);
        } while (std::chrono::steady_clock::now() < limit);
        return false;
    }
    // The bubble beside the character (the warden's answers, the server's notices) shows
    // above where the meadow's road leaves the character, by the warden.
    bool bubbleShown(const platform::PixelBuffer& pixels) const {
        return shareOf(pixels, {60, 250, 440, 130}, WHITE, 8) > 0.1;
    }

    // A request of this command with exactly this body, after `from`.
    bool sent(int8_t command, const Bytes& body, size_t from, int seconds = 10) {
        return waitForRequest([&](const ProtocolPeer::Frame& f) { return f.command == command && f.body == body; },
                              seconds, from);
    }
    // A request of this command whose body starts so, after `from`.
    bool sentStarting(int8_t command, const Bytes& start, size_t from, int seconds = 10) {
        return waitForRequest([&](const ProtocolPeer::Frame& f) { return f.command == command && beginsWith(f.body, start); },
                              seconds, from);
    }
    // The warden's entry chosen: the menu by a double click, the entry by the arrows and
    // Return; the choice reaches the server. A first double click that only focused her (she
    // was still busy with the last talk) is made again.
    void wardenEntry(int entry) {
        const size_t from = frameCount();
        const Bytes choice = {0, uint8_t(DemoScript::WARDEN_TEMPLATE), uint8_t(entry)};
        for (int attempt = 0; attempt < 3; ++attempt) {
            doubleClick(WARDEN_X, WARDEN_Y, 3000);
            if (waitForRequest([](const ProtocolPeer::Frame& f) { return f.command == 33; }, 2, from)) break;
        }
        shoot("npc-warden-menu");
        for (int i = 0; i < entry; ++i) key("Right", 250);
        key("Return", 1500);
        ASSERT_TRUE(sent(32, choice, from)) << "the warden's entry " << entry << "; " << describe();
    }
    // The square button that floats over a focused player's head, found by its dark green
    // fill in the band above the figures, and clicked.
    void clickFocusButton() {
        const auto pixels = look("npc-focus-button");
        for (int y = 290; y <= 330; y += 5) {
            int runStart = -1;
            for (int x = 200; x <= 1000; x += 2) {
                const bool fill = near(colourAt(pixels, x, y), 0x21592C, 6);
                if (fill && runStart < 0) runStart = x;
                if (!fill && runStart >= 0) {
                    if (x - runStart >= 30) {
                        click((runStart + x) / 2, y, 2500);
                        return;
                    }
                    runStart = -1;
                }
            }
        }
        FAIL() << "no button over the focused player";
    }
    void keyDown(const std::string& name) { xdo({"keydown", name}); }
    void keyUp(const std::string& name) { xdo({"keyup", name}); }
    // The chat line (r) typed and sent.
    void chatLine(const std::string& line) {
        key("r", 800);
        rush(line, 800);
        key("Return", 1000);
    }

    // The white of a speech bubble, a dialogue box and the info bubble.
    static constexpr uint32_t WHITE = 0xFFFFFF;
    // The side panel's parchment.
    static constexpr uint32_t PARCHMENT = 0xE6D9C3;
    // Where the warden's speech and rules show: the bubble along the bottom.
    static constexpr Area SPEECH_TEXT{200, 495, 620, 30};
    static constexpr Area RULES_TEXT{200, 405, 620, 110};
};

// Talking to the warden: the menu by a double click, its entries by the arrows and Return;
// the guest book's typed name and Return, answered in the bubble beside the character; her
// speech paged by Return and by a click on its button and closed after the last page; her
// rules scrolled by the arrows and closed by F2, then by a click on Close.
TEST_P(NpcRoadsWindowTest, TheWardensGuestBookSpeechAndRules) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    // The guest book first: an info line that comes (Bo's private line does every 40 s)
    // closes an open dialog, as the server's lines do on the game screen.
    ASSERT_NO_FATAL_FAILURE(wardenEntry(3));
    shoot("npc-w9-guest-book");
    const size_t before = frameCount();
    rush("Ann");
    shoot("npc-w9b-guest-book-typed");
    key("Return", 2000);
    EXPECT_TRUE(sent(88, {0, 5, 0, 3, 'A', 'n', 'n'}, before)) << "the typed name went to the server; " << describe();
    EXPECT_TRUE(waitForPicture("npc-w10-guest-book-answer", [this](const auto& p) { return bubbleShown(p); }, 10))
        << "her answer shows in the bubble";
    ASSERT_NO_FATAL_FAILURE(wardenEntry(0));
    const auto page1 = look("npc-w1-speech");
    EXPECT_GT(shareOf(page1, SPEECH_TEXT, WHITE), 0.6) << "her speech shows in its bubble";
    key("Return", 1200);
    const auto page2 = look("npc-w2-speech-page-2");
    EXPECT_GT(changed(page1, page2, SPEECH_TEXT), 0.02) << "Return turned the page";
    click(516, 555, 1200);  // the bubble's button
    const auto page3 = look("npc-w3-speech-page-3");
    EXPECT_GT(changed(page2, page3, SPEECH_TEXT), 0.02) << "a click on its button turned the page";
    key("Return", 1500);
    const auto closed = look("npc-w4-speech-closed");
    EXPECT_LT(shareOf(closed, SPEECH_TEXT, WHITE), 0.3) << "Return on the last page closed the speech";

    ASSERT_NO_FATAL_FAILURE(wardenEntry(1));
    const auto rules = look("npc-w5-rules");
    EXPECT_GT(shareOf(rules, RULES_TEXT, WHITE), 0.5) << "her rules show";
    key("Down", 400);
    key("Down", 400);
    key("Up", 400);
    const auto scrolled = look("npc-w6-rules-scrolled");
    EXPECT_GT(shareOf(scrolled, RULES_TEXT, WHITE), 0.5) << "the arrows keep the rules open";
    key("F2", 1500);
    const auto rulesClosed = look("npc-w7-rules-closed-by-f2");
    EXPECT_LT(shareOf(rulesClosed, RULES_TEXT, WHITE), 0.3) << "F2 closed the rules";
    ASSERT_NO_FATAL_FAILURE(wardenEntry(1));
    click(610, 555, 1500);  // Close
    const auto rulesClicked = look("npc-w8-rules-closed-by-click");
    EXPECT_LT(shareOf(rulesClicked, RULES_TEXT, WHITE), 0.3) << "a click on Close closed the rules";
}

// Bo: a double click focuses him and walks up to him (his value and his actions asked for),
// the square button over his head slides in his menu, Down twice reaches "Wave" and Return
// sends it once the panel has gone.
TEST_P(NpcRoadsWindowTest, BoIsWavedToFromHisMenu) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    size_t before = frameCount();
    doubleClick(530, 440, 3000);
    shoot("npc-b1-bo-focused");
    ASSERT_NO_FATAL_FAILURE(clickFocusButton());
    const auto menu = look("npc-b2-bo-menu");
    EXPECT_TRUE(sent(-79, {0, 0, 0x01, 0xF6}, before)) << "his value asked for; " << describe();
    EXPECT_TRUE(sent(-30, {63, 0, 0, 0x01, 0xF6}, before)) << "his actions asked for; " << describe();
    EXPECT_GT(shareOf(menu, {20, 180, 300, 300}, PARCHMENT, 30), 0.4) << "his menu slid in";
    key("Down", 400);
    key("Down", 400);
    shoot("npc-b3-bo-wave-chosen");
    before = frameCount();
    key("Return", 2500);
    EXPECT_TRUE(sent(-30, {64, 0, 0, 0x01, 0xF6, 0x01, 0x2D}, before)) << "the wave went out; " << describe();
    shoot("npc-b4-bo-waved");
}


// The tasks tab and its world map: Return slides in the panel on the tasks tab, Up and Down
// scroll it, Return opens the map of the region, a held arrow key scrolls it, a click names
// the map at its point, F2 goes back to the tasks tab and F2 again closes the panel. The
// guide's hand shows on the meadow before; the reward list opens by its gift button, its
// tabs switch by clicks, a reached row's claim goes to the server and its cross closes it.
TEST_P(NpcRoadsWindowTest, TheTasksTabWorldMapGuideHandAndRewardList) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto world = look("npc-t0-guide-hand");
    EXPECT_GT(pixelsNear(world, {520, 380, 420, 140}, 0xFFD9A8, 4), 40) << "the guide's hand shows by the slime";

    key("Return", 2000);
    const auto tasks = look("npc-t1-tasks-tab");
    EXPECT_GT(shareOf(tasks, {20, 330, 300, 150}, PARCHMENT, 30), 0.5) << "the panel slid in on the tasks tab";
    key("Down", 400);
    key("Up", 400);
    key("Return", 2000);
    const auto map = look("npc-t2-world-map");
    EXPECT_GT(changed(tasks, map, {10, 170, 330, 380}), 0.5) << "Return opened the world map";
    keyDown("Right");  // held, the arrow scrolls the map
    pause(700);
    keyUp("Right");
    pause(500);
    const auto moved = look("npc-t3-world-map-scrolled");
    EXPECT_GT(changed(map, moved, {10, 170, 330, 380}), 0.1) << "the held arrow scrolled the map";
    click(150, 430, 1000);  // a click on the map names the map at its point
    shoot("npc-t3b-world-map-named");
    key("F2", 2000);
    const auto back = look("npc-t4-back-to-tasks");
    EXPECT_LT(changed(tasks, back, {20, 170, 320, 380}), 0.1) << "F2 went back to the tasks tab";
    key("F2", 2000);
    const auto closed = look("npc-t5-panel-closed");
    EXPECT_LT(shareOf(closed, {20, 330, 300, 150}, PARCHMENT, 30), 0.2) << "F2 closed the panel";

    size_t before = frameCount();
    click(902, 38, 2500);  // the gift button
    EXPECT_TRUE(sent(103, {}, before)) << "the list asked for; " << describe();
    const auto list = look("npc-r1-reward-list");
    click(228, 251, 1200);  // the Daily tab
    const auto daily = look("npc-r2-reward-daily");
    EXPECT_GT(changed(list, daily, {320, 165, 570, 300}), 0.02) << "the Daily tab shows its rows";
    click(228, 195, 1200);  // back to the Hunter tab
    shoot("npc-r3-reward-hunter");
    before = frameCount();
    click(820, 322, 2000);  // the second row's claim
    EXPECT_TRUE(sent(105, {0, 0, 0, 1}, before)) << "the claim went to the server; " << describe();
    shoot("npc-r4-reward-claimed");
    click(889, 93, 1500);  // the cross
    const auto gone = look("npc-r5-reward-closed");
    EXPECT_GT(changed(list, gone, {320, 165, 570, 300}), 0.3) << "the cross closed the list";
}

// The activity window: the warden's "Activity" tells of z, which opens it (asking for its
// levels and goals); its tab buttons switch tabs and the cross closes it. The collection:
// the warden's "Collection" opens it, Right moves the selection, Return claims, F2 closes.
// The letter game: its word typed, each letter answered, the fifth ends it.
TEST_P(NpcRoadsWindowTest, TheActivityWindowTheCollectionAndTheLetterGame) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(wardenEntry(DemoScript::ACTIVITY_OPTION));
    EXPECT_TRUE(waitForPicture("npc-a0-activity-hint", [this](const auto& p) { return bubbleShown(p); }, 10))
        << "her answer, the hint of z, shows in the bubble";
    size_t before = frameCount();
    key("z", 2500);
    EXPECT_TRUE(sent(109, {1}, before)) << "its levels asked for; " << describe();
    EXPECT_TRUE(sent(110, {0}, before)) << "its goals asked for; " << describe();
    const auto levels = look("npc-a1-activity-levels");
    click(270, 490, 1200);  // the Goals tab
    const auto goals = look("npc-a2-activity-goals");
    EXPECT_GT(changed(levels, goals, {90, 160, 850, 280}), 0.1) << "the goals tab shows";
    click(140, 490, 1200);  // the Levels tab
    const auto again = look("npc-a3-activity-levels-again");
    EXPECT_LT(changed(levels, again, {90, 160, 850, 280}), 0.1) << "the levels tab is back";
    click(938, 115, 1500);  // the cross
    const auto closed = look("npc-a4-activity-closed");
    EXPECT_GT(changed(levels, closed, {90, 160, 850, 280}), 0.3) << "the cross closed the window";

    ASSERT_NO_FATAL_FAILURE(wardenEntry(DemoScript::COLLECTION_OPTION));
    pause(1500);
    const auto collection = look("npc-c1-collection");
    key("Right", 1500);
    const auto next = look("npc-c2-collection-next");
    EXPECT_GT(changed(collection, next, {0, 0, 1024, 600}), 0.02) << "Right moved the selection";
    before = frameCount();
    key("Return", 1500);
    EXPECT_TRUE(sentStarting(127, {1}, before)) << "the claim went to the server; " << describe();
    shoot("npc-c3-collection-claimed");
    key("F1", 1500);
    shoot("npc-c4-collection-owned");
    key("F2", 2000);
    const auto left = look("npc-c5-collection-closed");
    EXPECT_GT(changed(next, left, {0, 0, 1024, 600}), 0.2) << "F2 closed the collection";

    ASSERT_NO_FATAL_FAILURE(wardenEntry(DemoScript::LETTER_GAME_OPTION));
    pause(1500);
    const auto game = look("npc-g1-letter-game");
    // The middle letter's button shows whole: its fill where the Menu button stands
    // otherwise, as at the first letter's button.
    EXPECT_GT(shareOf(game, {332, 556, 40, 24}, 0xD2BEA1, 12), 0.5) << "the first letter's button shows";
    EXPECT_GT(shareOf(game, {492, 556, 40, 24}, 0xD2BEA1, 12), 0.5) << "the middle letter's button is covered";
    before = frameCount();
    key("s", 500);
    key("l", 500);
    // The middle letter's button, at the bottom's centre, where the world's Menu button is.
    click(512, 550, 1200);
    const auto clicked = look("npc-g1b-letter-clicked");
    EXPECT_LT(shareOf(clicked, {20, 330, 300, 150}, PARCHMENT, 30), 0.2) << "the click on a letter opened the side panel";
    EXPECT_TRUE(sent(-85, {0, 'I'}, before)) << "the clicked letter went to the server; " << describe();
    key("m", 500);
    key("e", 500);
    EXPECT_TRUE(waitForRequest([&](const ProtocolPeer::Frame&) { return countStarting(-85, {0}, before) >= 5; }, 10))
        << "each letter went to the server; " << describe();
    pause(1500);
    shoot("npc-g2-letter-game-done");
}

// The warden's three services: the shop's cap bought by Return (its row, then its purchase
// menu), F2; the box's potions moved to the bag; the combine's herbs and potions put in from
// the bag by clicks and "Add", and its Combine row pressed.
TEST_P(NpcRoadsWindowTest, TheWardensShopBoxAndCombine) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(wardenEntry(DemoScript::SHOP_OPTION));
    pause(1000);
    const auto shop = look("npc-s1-shop");
    EXPECT_GT(shareOf(shop, {20, 330, 300, 150}, PARCHMENT, 30), 0.3) << "the shop slid in";
    key("Return", 1500);
    shoot("npc-s2-shop-menu");
    size_t before = frameCount();
    key("Return", 2000);
    EXPECT_TRUE(sent(6, {0, 0, 4}, before)) << "the cap bought; " << describe();
    shoot("npc-s3-cap-bought");
    key("F2", 2000);
    shoot("npc-s4-shop-closed");

    ASSERT_NO_FATAL_FAILURE(wardenEntry(DemoScript::BOX_OPTION));
    pause(1000);
    shoot("npc-s5-box");
    key("Return", 1500);  // the list opens on its first row, the potions
    shoot("npc-s6-box-menu");
    before = frameCount();
    key("Return", 2000);
    EXPECT_TRUE(sent(-40, {0, 0}, before)) << "the potions moved to the bag; " << describe();
    shoot("npc-s7-box-moved");
    key("F2", 2000);

    ASSERT_NO_FATAL_FAILURE(wardenEntry(DemoScript::COMBINE_OPTION));
    pause(1000);
    shoot("npc-s8-combine");
    click(783, 438, 1500);  // the herbs in the bag beside it: their menu, "Add"
    shoot("npc-s9-combine-herb-menu");
    key("Return", 1500);
    click(718, 438, 1500);  // the potions: their menu, "Add"
    key("Return", 1500);
    shoot("npc-s10-combine-filled");
    before = frameCount();
    click(174, 282, 2500);  // the Combine row
    EXPECT_TRUE(sentStarting(-81, {1}, before)) << "the combine pressed; " << describe();
    shoot("npc-s11-combine-animation");
    pause(4000);
    shoot("npc-s12-combine-done");
}

// The quarry: through the meadow's exit (Right held), its race bar at the top, and its
// berry bush: a click on its bubble opens its menu, whose "Pick" takes three berries.
TEST_P(NpcRoadsWindowTest, TheQuarrysRaceBarAndBerryBush) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    size_t before = frameCount();
    keyDown("Right");
    const bool through = waitForCommand(-23, 40, before);
    keyUp("Right");
    ASSERT_TRUE(through) << "the meadow's exit asked for; " << describe();
    pause(8000);  // the capsule lands and lets the character out
    const auto quarry = look("npc-q1-quarry-race-bar");
    EXPECT_GT(shareOf(quarry, {320, 12, 140, 16}, 0x2A2A33, 40), 0.5) << "the race bar shows at the top";
    before = frameCount();
    click(350, 275, 2000);  // the bush's bubble
    EXPECT_TRUE(sent(-34, {1}, before)) << "the bush's menu asked for; " << describe();
    shoot("npc-q2-bush-menu");
    key("Return", 2500);
    EXPECT_TRUE(sent(22, {4, 0, 0}, before)) << "Pick went to the server; " << describe();
    shoot("npc-q3-bush-picked");
}

// Fishing: the warden's "Go fishing" takes the character to the Reed Bank, keys 1 and 3
// hook two fish, F1 pulls them in, F1 again starts the next turn, 0 lets the game tap and
// pull by itself until 0 again, F2 leaves.
TEST_P(NpcRoadsWindowTest, FishingOnTheReedBank) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(wardenEntry(DemoScript::FISHING_OPTION));
    ASSERT_TRUE(waitForCommand(-28, 10)) << describe();
    pause(6000);  // the turn starts; the fish circle, then stop
    const auto aim = look("npc-f1-fishing-aim");
    key("1", 600);
    key("3", 800);
    const auto hooked = look("npc-f2-fishing-hooked");
    // The strip itself stands still: a count's digit turning ("x0" to "x2") is a few grid
    // points of it, fewer in a scaled window.
    EXPECT_GT(changed(aim, hooked, {744, 30, 280, 30}), 0.0) << "the cost strip counts the hooks";
    size_t before = frameCount();
    key("F1", 2000);
    EXPECT_TRUE(sent(-127, {2, 2}, before)) << "two hooked fish pulled; " << describe();
    shoot("npc-f3-fishing-pulled");
    pause(4000);  // the catch flies in, its box slides down
    shoot("npc-f4-fishing-result");
    before = frameCount();
    key("F1", 3000);
    EXPECT_TRUE(sent(-127, {0}, before)) << "the next turn asked for; " << describe();
    pause(4000);
    before = frameCount();
    key("0", 500);
    EXPECT_TRUE(sentStarting(-127, {2}, before, 30)) << "the game pulled by itself; " << describe();
    shoot("npc-f5-fishing-auto");
    key("0", 1000);
    pause(3000);
    key("F2", 2500);
    shoot("npc-f6-fishing-left");
}

// Training by itself: T, "Train on Slime" (the first entry): the character jumps to a slime
// and strikes it; T, "Stop training" ends it. Travelling by itself: `travel 3` typed in the
// chat line takes the character from the meadow to the Still Pond by the warden's way.
TEST_P(NpcRoadsWindowTest, TrainingAndTravellingByThemselves) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    key("t", 1500);
    const auto menu = look("npc-k1-keeper-menu");
    size_t before = frameCount();
    key("Return", 1000);
    EXPECT_TRUE(waitForCommand(54, 30, before)) << "a slime struck; " << describe();
    shoot("npc-k2-training");
    key("t", 1500);
    shoot("npc-k3-keeper-menu-again");
    for (int i = 0; i < 5; ++i) key("Right", 250);
    key("Return", 2000);
    shoot("npc-k4-stopped");
    pause(2000);
    before = frameCount();
    pause(4000);
    EXPECT_EQ(framesOf(54, before).size(), 0u) << "the training stopped; " << describe();

    before = frameCount();
    chatLine("travel 3");
    shoot("npc-p1-travel-line");
    EXPECT_TRUE(sent(32, {0, uint8_t(DemoScript::WARDEN_TEMPLATE), uint8_t(DemoScript::POND_OPTION)}, before, 40))
        << "the journey took the warden's way; " << describe();
    // The bubble takes the arrival's notice when the last hop has landed, and each notice
    // stays there a few seconds only: on a loaded machine the journey's end comes late, so
    // the window is watched for it rather than looked at once after a fixed wait.
    const auto arrival = [&](const platform::PixelBuffer& p) { return shareOf(p, {0, 100, 1024, 300}, WHITE, 8) > 0.02; };
    EXPECT_TRUE(waitForPicture("npc-p2-still-pond", arrival, 20)) << "the arrival shows in the bubble";
    (void)menu;
}

INSTANTIATE_TEST_SUITE_P(Runs, NpcRoadsWindowTest, ::testing::ValuesIn(test::ROAD_RUNS), test::roadRunName);

}  // namespace
}  // namespace rpg
