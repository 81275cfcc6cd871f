// The side panel's tabs, the server's lists it opens and the clan world's clan tab in a real
// window, played by keys and clicks as the README tells a new player to.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "RealWindow.h"

namespace rpg {
namespace {

using test::DemoScript;
using test::ProtocolPeer;

// Rows of the options tab: Ann has a companion, so its row stands fourth.
constexpr int EVENTS_ROW = 1;
constexpr int NEWS_ROW = 2;
constexpr int COMPANION_ROW = 3;
constexpr int ZONES_ROW = 5;
constexpr int SYSTEM_ROW = 7;
constexpr int SETTINGS_ROW = 8;
// Rows of the system menu.
constexpr int FRIENDS_ROW = 1;
constexpr int ENEMIES_ROW = 2;
constexpr int MESSAGES_ROW = 3;

// A 24-pixel row of the panel's plain lists (options, system menu, settings, topics), in
// frame pixels: the list starts under the tabs.
constexpr int LIST_TOP = 160;
constexpr int LIST_ROW = 48;
constexpr int LIST_X = 4;
constexpr int LIST_W = 340;
constexpr int rowTop(int row) { return LIST_TOP + row * LIST_ROW; }

// The bag tab's cells (frame pixels, the default figure layout): the worn slots down the
// left, the bag's row under the figure.
struct Cell {
    int x, y;
};
constexpr Cell WORN_CAP{38, 280};
constexpr Cell BAG_POTION{38, 437};
constexpr Cell BAG_HERBS{106, 437};
constexpr Cell BAG_CAP{174, 437};

// The panel's back under its lists.
constexpr uint32_t PANEL_BACK = 0xD9C8B3;
bool near(uint32_t a, uint32_t b, int tolerance = 16) {
    for (int shift : {16, 8, 0}) {
        if (std::abs(int(a >> shift & 255) - int(b >> shift & 255)) > tolerance) return false;
    }
    return true;
}
bool whitish(uint32_t c) { return (c >> 16 & 255) > 235 && (c >> 8 & 255) > 235 && (c & 255) > 235; }
bool reddish(uint32_t c) {
    const int r = int(c >> 16 & 255), g = int(c >> 8 & 255), b = int(c & 255);
    return r > 180 && g < 90 && b < 90;
}
bool greenish(uint32_t c) {
    const int r = int(c >> 16 & 255), g = int(c >> 8 & 255), b = int(c & 255);
    return g > r + 30 && g > b + 30;
}
// The parchment of the panel's lists and rows: light and warm.
bool parchment(uint32_t c) {
    const int r = int(c >> 16 & 255), g = int(c >> 8 & 255), b = int(c & 255);
    return r > 180 && g > 170 && b > 140 && r >= b;
}

class PanelRoadsWindowTest : public test::RealWindowRoads {
protected:
    // A request with exactly this body, seen after `from`.
    bool sawBody(int8_t command, const ProtocolPeer::Bytes& body, size_t from, int seconds = 10) {
        return waitForRequest([&](const ProtocolPeer::Frame& f) { return f.command == command && f.body == body; },
                              seconds, from);
    }
    bool sawStart(int8_t command, const ProtocolPeer::Bytes& start, size_t from, int seconds = 10) {
        return waitForRequest([&](const ProtocolPeer::Frame& f) { return f.command == command && beginsWith(f.body, start); },
                              seconds, from);
    }
    void down(int rows) {
        for (int i = 0; i < rows; ++i) key("Down", 250);
        pause(300);
    }
    void up(int rows) {
        for (int i = 0; i < rows; ++i) key("Up", 250);
        pause(300);
    }

    // Return in the world slides the side panel in on its tasks tab.
    void openPanel(const std::string& name) {
        key("Return", 2500);
        const auto shot = look(name);
        EXPECT_GT(shareOf(shot, 10, 170, 320, 380, parchment), 0.5) << "the side panel is in";
    }
    // Left from the tasks tab: the last one, the options.
    void toOptionsTab(const std::string& name) {
        key("Left", 1500);
        const auto shot = look(name);
        EXPECT_TRUE(greenish(colourAt(shot, 262, 148))) << "the options tab is the chosen one";
    }

    // The client closed and started again on its folder, then into the world as before: the
    // second start goes from the splash to the start menu.
    void restartIntoWorld() {
        quit();
        const size_t before = frameCount();
        launch();
        ASSERT_TRUE(waitForCommand(-29, 20, before)) << describe();
        pause(3000);
        shoot("window-restarted");
        key("Return", 2500);
        ASSERT_TRUE(waitForCommand(-38, 20, before)) << describe();
        key("Return", 5000);
        ASSERT_TRUE(waitForRequest([](const ProtocolPeer::Frame& f) { return f.command == -38 && f.body.size() == 4; }, 20,
                                   before))
            << describe();
        pause(3000);
        shoot("window-world-again");
    }

    // A click on a bag cell opens its item's menu along the bottom, with the item's bubble.
    platform::PixelBuffer itemMenu(Cell cell, const std::string& name) {
        click(cell.x, cell.y, 2000);
        return look(name);
    }
    // The item bubble over the panel: a white box under the tabs.
    bool bubbleShown(const platform::PixelBuffer& shot) const { return shareOf(shot, 20, 240, 320, 140, whitish) > 0.5; }
};

// The bag tab: the cap's menu and bubble, "Wear" and its worn slot's "To bag", a potion's
// "Use", and the herbs' "Drop", which the server asks about first.
TEST_P(PanelRoadsWindowTest, TheBagTabWearsTheCapUsesAPotionAndDropsTheHerbs) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    openPanel("window-bag-panel");
    key("Right", 1500);
    auto shot = look("window-bag-tab");
    EXPECT_TRUE(greenish(colourAt(shot, 110, 148))) << "the bag tab is the chosen one";

    shot = itemMenu(BAG_CAP, "window-bag-cap-menu");
    EXPECT_TRUE(bubbleShown(shot)) << "the cap's bubble";
    size_t before = frameCount();
    key("Return", 2500);  // its first entry, "Wear"
    EXPECT_TRUE(sawBody(-40, {4, 2}, before)) << "the cap worn; " << describe();
    shot = look("window-bag-cap-worn");
    EXPECT_FALSE(bubbleShown(shot)) << "the bubble goes with the menu";

    itemMenu(WORN_CAP, "window-bag-worn-cap-menu");
    before = frameCount();
    key("Return", 2500);  // "To bag"
    EXPECT_TRUE(sawBody(-40, {5, 2}, before)) << "the cap back in the bag; " << describe();
    shoot("window-bag-cap-back");

    itemMenu(BAG_POTION, "window-bag-potion-menu");
    before = frameCount();
    key("Return", 2500);  // "Use"
    EXPECT_TRUE(sawBody(-43, {0, 1, 0}, before)) << "a potion used; " << describe();
    shoot("window-bag-potion-used");

    itemMenu(BAG_HERBS, "window-bag-herbs-menu");
    before = frameCount();
    key("Right", 300);
    key("Right", 300);
    key("Return", 2500);  // "Drop", past the assist's timed use
    EXPECT_TRUE(sawBody(-43, {1, 1, 1}, before)) << "the drop asked for; " << describe();
    shoot("window-bag-drop-question");
    before = frameCount();
    key("F1", 2500);  // its yes
    EXPECT_TRUE(sawBody(-43, {3, 1, 1}, before)) << "the herbs dropped; " << describe();
    shoot("window-bag-herbs-dropped");
}

// The options tab's system menu: the six-digit code, the friends list (Bo's row offers a
// private message, which goes to him), the enemies list with its row's menu and the history
// of private messages, whose first row switches their pop-ups.
TEST_P(PanelRoadsWindowTest, TheSystemMenuSendsTheCodeAndOpensTheServersLists) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    openPanel("window-system-panel");
    toOptionsTab("window-system-options");
    down(SYSTEM_ROW);
    key("Return", 1500);
    shoot("window-system-menu");

    key("Return", 1500);  // the code's row: its input
    shoot("window-code-input");
    size_t before = frameCount();
    rush("123456");
    key("Return", 1500);
    EXPECT_TRUE(sawBody(-104, {0x00, 0x01, 0xE2, 0x40}, before)) << "the code sent; " << describe();
    shoot("window-code-sent");  // the panel back on the options tab, on its first row

    down(SYSTEM_ROW);
    key("Return", 1500);
    before = frameCount();
    down(FRIENDS_ROW);
    key("Return", 2500);
    EXPECT_TRUE(sawBody(-80, {0}, before)) << "the friends list asked for; " << describe();
    shoot("window-friends");
    key("Return", 2000);  // Bo's row: its menu
    shoot("window-friend-menu");
    key("Return", 1500);  // the private message: its input
    shoot("window-private-input");
    before = frameCount();
    rush("hi");
    key("Return", 1500);
    EXPECT_TRUE(sawBody(-72, {0x00, 0x00, 0x01, 0xF6, 0x00, 0x02, 'h', 'i'}, before)) << "the line to Bo; " << describe();
    shoot("window-private-sent");

    key("F2", 1500);  // back to the system menu, on its first row
    shoot("window-system-menu-again");
    before = frameCount();
    down(ENEMIES_ROW);
    key("Return", 2500);
    EXPECT_TRUE(sawBody(-99, {0}, before)) << "the enemies list asked for; " << describe();
    shoot("window-enemies");
    key("Return", 2000);  // Cid's row: the enemy list's commands
    shoot("window-enemy-menu");
    key("Escape", 1500);
    key("F2", 1500);

    down(MESSAGES_ROW);
    key("Return", 2000);
    const auto history = look("window-messages");
    key("Return", 1500);  // its first row: the pop-ups switched
    const auto switched = look("window-messages-switched");
    EXPECT_GT(changedShare(history, switched, LIST_X, rowTop(0), LIST_W, LIST_ROW), 0.0) << "the first row switched";
}

// The settings' switches (the first character effect and the sound) kept across a restart,
// and a news topic read before it still read after it, while the other still blinks.
TEST_P(PanelRoadsWindowTest, TheSettingsAndAReadTopicAreKeptAcrossARestart) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    openPanel("window-settings-panel");
    toOptionsTab("window-settings-options");
    down(SETTINGS_ROW);
    key("Return", 1500);
    const auto before = look("window-settings");
    key("Return", 800);  // the first effect
    down(2);
    key("Return", 800);  // the sound
    up(2);
    const auto flipped = look("window-settings-flipped");
    EXPECT_GT(changedShare(before, flipped, LIST_X, rowTop(0), LIST_W, LIST_ROW), 0.0) << "the first switch flipped";
    EXPECT_GT(changedShare(before, flipped, LIST_X, rowTop(2), LIST_W, LIST_ROW), 0.0) << "the sound flipped";
    key("F2", 1500);  // the options tab, on its first row

    down(NEWS_ROW);
    key("Return", 1500);
    shoot("window-topics");
    key("Return", 1500);  // the first topic's text: read
    shoot("window-topic-text");
    key("F2", 1500);
    shoot("window-topics-one-read");

    ASSERT_NO_FATAL_FAILURE(restartIntoWorld());
    openPanel("window-settings-panel-again");
    toOptionsTab("window-settings-options-again");
    down(SETTINGS_ROW);
    key("Return", 1500);
    const auto again = look("window-settings-after-restart");
    EXPECT_LT(changedShare(flipped, again, LIST_X, rowTop(0), LIST_W, 3 * LIST_ROW), 0.02)
        << "the switches as they were left";
    key("F2", 1500);
    down(NEWS_ROW);
    key("Return", 1500);
    // The unread topic's mark blinks; the read one's place stays as it is.
    const auto first = look("window-topics-after-restart");
    // The list holds the two topics: under them the panel's bare back.
    const bool listShown = near(colourAt(first, 200, rowTop(2) + 24), PANEL_BACK);
    bool secondBlinked = false, firstBlinked = false;
    // Looks until the mark has shown or gone once. The mark is on for 9 of every 20 ticks
    // (400 ms); a look takes a few hundred milliseconds on a loaded machine, and looks at a
    // steady pace that came to the blink's period met the mark in the same phase every time.
    // The pauses between looks step through half a period and more, so the phases seen spread.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(4 * test::LOAD_FACTOR);
    int looks = 0;
    while (!secondBlinked && std::chrono::steady_clock::now() < limit) {
        pause(40 + 70 * (looks % 4));
        const auto later = look("window-topics-after-restart-" + std::to_string(looks++));
        secondBlinked = changedShare(first, later, 10, rowTop(1) + 8, 26, 26) > 0.1;
        firstBlinked = firstBlinked || changedShare(first, later, 10, rowTop(0) + 8, 26, 26) > 0.1;
    }
    EXPECT_TRUE(secondBlinked) << "the unread topic blinks (" << looks << " looks; the two topics' list "
                               << (listShown ? "is shown" : "is not what the window shows") << "); " << describe();
    EXPECT_FALSE(firstBlinked) << "the topic read before the restart stays read";
}

// The skills tab: one raise of the first stat by Return and its yes, then Strike's row, its
// slot menu and the first slot, which puts it on the bar.
TEST_P(PanelRoadsWindowTest, TheSkillsTabRaisesTheFirstStatAndPutsStrikeOnTheBar) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    openPanel("window-skills-panel");
    key("Left", 400);
    key("Left", 1500);
    shoot("window-skills-tab");
    key("Return", 1500);  // the first stat: one raise, yes or no
    shoot("window-skills-one-raise");
    size_t before = frameCount();
    key("F1", 2500);
    EXPECT_TRUE(sawBody(-30, {16, 0, 0, 1}, before)) << "the raise sent; " << describe();
    shoot("window-skills-raised");

    down(6);  // Strike's row, under the five stats and the note row
    key("Return", 2000);
    shoot("window-skills-strike");
    key("Right", 400);
    key("Return", 2000);  // its slot entry: the bar's slots
    shoot("window-skills-slot-menu");
    before = frameCount();
    key("Return", 2500);  // the first slot
    EXPECT_TRUE(waitForCommand(-113, 10, before)) << "the bar sent; " << describe();
    shoot("window-skills-on-the-bar");
}

// The options tab's "Events" (the done achievement claimed), "Zones" (the second chosen,
// the move asked for once the panel is out) and Ann's companion (Pip's page, a command).
TEST_P(PanelRoadsWindowTest, EventsZonesAndTheCompanionFromTheOptionsTab) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    openPanel("window-events-panel");
    toOptionsTab("window-events-options");
    size_t before = frameCount();
    down(EVENTS_ROW);
    key("Return", 2500);
    EXPECT_TRUE(sawBody(33, {0, 54}, before)) << "the events asked for; " << describe();
    shoot("window-events");
    before = frameCount();
    down(DemoScript::DONE_ACHIEVEMENT);
    key("Return", 2500);
    EXPECT_TRUE(sawBody(-76, {uint8_t(DemoScript::DONE_ACHIEVEMENT)}, before)) << "claimed; " << describe();
    shoot("window-events-claimed");
    key("F2", 1500);  // the panel slides out
    openPanel("window-panel-after-events");  // on the options tab again, on its first row
    before = frameCount();
    down(ZONES_ROW);
    key("Return", 2500);
    EXPECT_TRUE(sawBody(29, {}, before)) << "the zones asked for; " << describe();
    shoot("window-zones");
    before = frameCount();
    down(1);
    key("Return", 3000);
    EXPECT_TRUE(sawBody(21, {1}, before)) << "the move into the second zone; " << describe();
    const auto moved = look("window-zone-moved");
    EXPECT_LT(shareOf(moved, 10, 170, 320, 380, parchment), 0.3) << "the panel slid out";

    openPanel("window-panel-after-zones");
    before = frameCount();
    down(COMPANION_ROW);
    key("Return", 2500);
    EXPECT_TRUE(waitForCommand(-107, 10, before)) << "the companion's record asked for; " << describe();
    shoot("window-companion");
    bool record = false;
    for (const std::string& e : peer->events()) record = record || e.rfind("answered -107 with -107", 0) == 0;
    EXPECT_TRUE(record) << "the demo server sent Pip's record";
    // His page: the worn tunic's row and the skill's row, each with its icon's cell.
    const auto page = look("window-companion-page");
    EXPECT_FALSE(near(colourAt(page, 20, 172), PANEL_BACK)) << "the tunic's cell";
    EXPECT_FALSE(near(colourAt(page, 20, 228), PANEL_BACK)) << "the skill's cell";
    key("Right", 1500);  // his commands
    shoot("window-companion-commands");
    before = frameCount();
    key("Return", 2000);
    EXPECT_TRUE(waitForCommand(-108, 10, before)) << "a command to Pip; " << describe();
    shoot("window-companion-command-sent");
}

INSTANTIATE_TEST_SUITE_P(Runs, PanelRoadsWindowTest, ::testing::ValuesIn(test::ROAD_RUNS), test::roadRunName);

// ---- the clan world ----

class ClanRoadsWindowTest : public PanelRoadsWindowTest {
protected:
    std::string scriptText() const override { return DemoScript::text(true, true); }
    // Return, then Left twice: the clan tab, the fourth of five.
    void openClanTab() {
        openPanel("window-clan-panel");
        key("Left", 400);
        key("Left", 3000);
        shoot("window-clan-tab");
    }
};

// Ann joins the Meadow Keepers: the tab shows the clan's notices; the write button's message
// comes back as a notice; the members button lists Bo, Ann and Cid, and Cid's menu makes
// him a member of higher rank.
TEST_P(ClanRoadsWindowTest, AnnJoinsWritesToTheClanAndPromotesCid) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    openClanTab();
    size_t before = frameCount();
    down(3);               // the buttons' row, the all-clans row, then the Meadow Keepers
    key("Return", 2000);   // its menu
    key("Return", 3000);   // "Join"
    EXPECT_TRUE(sawBody(-51, {2, 0, 0, 0x0C, 0x81}, before)) << "the join; " << describe();
    shoot("window-clan-notices");

    up(2);                // the buttons' row
    key("Return", 1500);  // its first button: write to the clan
    shoot("window-clan-write");
    before = frameCount();
    rush(DemoScript::CLAN_MESSAGE);
    key("Return", 2500);
    EXPECT_TRUE(sawStart(-51, {0}, before)) << "the message went out; " << describe();
    shoot("window-clan-message-back");

    down(1);
    up(1);
    key("Right", 400);
    key("Right", 400);
    key("Return", 2500);  // the members button
    shoot("window-clan-members");
    down(4);              // Cid's row, under the buttons, the title, Bo and Ann
    key("Return", 2000);  // his menu
    shoot("window-clan-cid-menu");
    before = frameCount();
    key("Return", 2500);  // "Make member"
    EXPECT_TRUE(sawBody(-56, {0, 0, 0x01, 0xF7, 1}, before)) << "Cid made a deputy; " << describe();
    shoot("window-clan-cid-deputy");
}

// Without a clan, "Found" asks for a name and then opens the icon picker over the panel: Up
// and Down choose an icon (the character above the list wears it), F2 slides it out, and
// F1 confirms the chosen icon with the name.
TEST_P(ClanRoadsWindowTest, TheIconPickerChoosesByArrowsConfirmsByF1AndGoesByF2) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    openClanTab();
    const std::string name = "Reed Wardens";
    const auto found = [&](const std::string& shot, bool toSecondButton) {
        const size_t before = frameCount();
        if (toSecondButton) key("Right", 400);  // the second button, "Found"
        key("Return", 2000);  // the name's input, and the icons asked for
        EXPECT_TRUE(sawBody(-46, {1}, before)) << "the icons asked for; " << describe();
        shoot(shot + "-name");
        rush(name);
        key("Return", 2500);
        return look(shot);
    };
    down(1);  // the tab opens on no row: Down reaches its buttons
    const auto opened = found("window-clan-picker", true);
    key("Down", 800);
    const auto first = look("window-clan-picker-first");
    key("Down", 800);
    const auto second = look("window-clan-picker-second");
    // The chosen icon's name turns red, and the character above the list wears it.
    EXPECT_GT(shareOf(first, 400, 232, 140, 26, reddish), 0.05) << "the first icon chosen";
    EXPECT_GT(shareOf(second, 400, 280, 140, 26, reddish), 0.05) << "the second icon chosen";
    EXPECT_EQ(shareOf(second, 400, 232, 140, 26, reddish), 0.0) << "the first no longer";
    EXPECT_GT(changedShare(first, second, 470, 150, 80, 75), 0.0) << "the preview wears the second";
    key("F2", 2000);
    const auto out = look("window-clan-picker-out");
    EXPECT_GT(changedShare(second, out, 340, 200, 340, 200), 0.1) << "F2 slid it out";

    // Open again, it keeps the choice it had (the second icon); Up moves it to the first.
    found("window-clan-picker-again", false);  // the choice still on "Found"
    key("Up", 800);
    const auto chosen = look("window-clan-picker-again-first");
    EXPECT_GT(shareOf(chosen, 400, 232, 140, 26, reddish), 0.05) << "the first icon's name in the chosen colour";
    const size_t before = frameCount();
    key("F1", 2000);
    ProtocolPeer::Bytes create{2, uint8_t(DemoScript::FIRST_ICON_SET)};
    const auto text = utf(name);
    create.insert(create.end(), text.begin(), text.end());
    EXPECT_TRUE(sawBody(-46, create, before)) << "the second icon confirmed with the name; " << describe();
    shoot("window-clan-picker-confirmed");
}

INSTANTIATE_TEST_SUITE_P(Runs, ClanRoadsWindowTest, ::testing::ValuesIn(test::ROAD_RUNS), test::roadRunName);

}  // namespace
}  // namespace rpg
