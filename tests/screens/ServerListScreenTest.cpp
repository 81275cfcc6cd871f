/*
 * Checks how the server list screen filters, orders and lays out its buttons, and how taps and
 * keys turn into a server choice. Tests put parallel arrays into StartMenuScreen, open the screen,
 * and compare button captions, where "S2" is the server at list index 2. A button's position in
 * the grid can differ from its server's index, because fillServerGrid() keeps the servers of one
 * language view and group. Opening through panel() skips the language question that a first visit
 * asks.
 */
#include <gtest/gtest.h>

#include "EntryScreensSupport.h"
#include "store/SystemUtil.h"
#include "screens/ServerListScreen.h"

namespace rpg {
namespace {

using test::listText;

// Helpers shared by the tests. The server arrays are static, so a test may replace them while a
// screen is open, but the grid has to be filled again with fillServerGrid() before the buttons are
// compared.
class ServerListScreenTest : public test::EntryScreensTest {
protected:
    // Sets the list in memory (no choice, no connection).
    static void setServers(std::vector<int8_t> languages, std::vector<int8_t> groups, std::vector<int8_t> highlights) {
        // Read the count before languages is moved from below. The three arguments must have equal
        // length, since entry i of each describes server i.
        const size_t n = languages.size();
        StartMenuScreen::serverNames.clear();
        for (size_t i = 0; i < n; ++i) StartMenuScreen::serverNames.push_back("S" + std::to_string(i));
        StartMenuScreen::serverHosts.assign(n, "127.0.0.1");
        StartMenuScreen::serverPorts.assign(n, 1);
        StartMenuScreen::serverLanguages = std::move(languages);
        StartMenuScreen::serverGroups = std::move(groups);
        StartMenuScreen::serverHighlights = std::move(highlights);
    }
    std::shared_ptr<ServerListScreen> panel() {
        // A stored choice makes switchToMe() open the panel directly instead of the language
        // chooser. The first byte is the language viewed, here 0.
        LocalStore::writeBytes(ServerListScreen::LANGUAGE_CHOICE_KEY, ByteArray{0, 0});
        auto list = ServerListScreen::canvasServerList();
        list->switchToMe();
        return list;
    }
    static std::vector<std::string> captions(const ServerListScreen& list) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < list.buttons.size(); ++i) out.push_back(list.buttons.elementAt(i)->caption);
        return out;
    }
};

TEST_F(ServerListScreenTest, HighlightedServersComeFirst) {
    setServers({0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 1});
    auto list = panel();
    // Highlighted servers lead in list order, but the rest are not kept stable: S2 ends up ahead
    // of S0. Exchanging S0 with S1 and then S0 with S3 gives exactly this order.
    EXPECT_EQ(captions(*list), (std::vector<std::string>{"S1", "S3", "S2", "S0"}));
    EXPECT_TRUE(list->buttons.elementAt(0)->marked);
    EXPECT_FALSE(list->buttons.elementAt(3)->marked);
}

TEST_F(ServerListScreenTest, GroupTabsAndTheLanguageShown) {
    // S4 is the one server in group 1, and its language is 2. The tab count and the filtered grid
    // can therefore disagree for language 0.
    setServers({0, 0, 1, 2, 2}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 0});
    auto list = panel();
    // Language 0 counts all servers for its tabs: one of them (language 2) is in group 1.
    EXPECT_EQ(list->groupTabCount, 2);
    EXPECT_EQ(captions(*list), (std::vector<std::string>{"S0", "S1"}));
    // The second tab exists because of S4, yet language 0 has no server in group 1, so the grid is
    // empty rather than falling back.
    list->fillServerGrid(0, 1);
    EXPECT_TRUE(captions(*list).empty());
    // Language 1 shows languages 1 and 2 together.
    list->fillServerGrid(1, 0);
    EXPECT_EQ(captions(*list), (std::vector<std::string>{"S2", "S3"}));
    // Changing the viewed language also switches the language of the interface texts.
    EXPECT_EQ(UiText::language, 1);
    list->fillServerGrid(1, 1);
    EXPECT_EQ(captions(*list), (std::vector<std::string>{"S4"}));

    // Without a server of group 1 there is one tab, and group 1 falls back to 0.
    setServers({0, 0}, {0, 0}, {0, 0});
    list->fillServerGrid(0, 1);
    EXPECT_EQ(list->groupTabCount, 1);
    EXPECT_EQ(list->groupTab, 0);
    EXPECT_EQ(captions(*list), (std::vector<std::string>{"S0", "S1"}));
}

TEST_F(ServerListScreenTest, TheBadgeFilterWithoutBadgesEmptiesTheGrid) {
    setServers({0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    auto list = panel();
    ASSERT_EQ(list->buttons.size(), 3);
    // A tap on the checkbox flips the filter.
    tapAt(list->checkboxX + 4, list->checkboxY + 4);
    EXPECT_TRUE(ServerListScreen::badgeFilter);
    EXPECT_EQ(list->buttons.size(), 0);
    EXPECT_EQ(list->rows, 0);
    // The badge list may be shorter than the server list. S0 has -1 and S2 has no entry at all,
    // and both are filtered out; S1 with 3 stays.
    StartMenuScreen::serverBadges = std::vector<int8_t>{-1, 3};
    list->fillServerGrid(0, 0);
    EXPECT_EQ(captions(*list), (std::vector<std::string>{"S1"}));
}

TEST_F(ServerListScreenTest, TheGridLayoutAndWhereATapLands) {
    setServers(std::vector<int8_t>(7, 0), std::vector<int8_t>(7, 0), std::vector<int8_t>(7, 0));
    auto list = panel();
    // 512 x 300: panel 340 wide, grid 226 wide, two columns of 81.
    EXPECT_EQ(list->panelWidth, 340);
    EXPECT_EQ(list->gridWidth, 226);
    EXPECT_EQ(list->tabWidth, 340 - 226 - 15);
    ASSERT_EQ(list->columns, 2);
    // Seven buttons in two columns need a fourth, half-filled row.
    EXPECT_EQ(list->rows, 4);
    const int pitch = ServerListScreen::rowPitch();
    // Buttons run row by row, so with two columns index 3 is row 1, column 1.
    const auto b3 = list->buttons.elementAt(3);
    EXPECT_EQ(b3->x, list->originX + 81);
    EXPECT_EQ(b3->y, list->originY + pitch);
    EXPECT_EQ(list->buttonIndexAt(list->originX + 1, list->originY + 1, 0), 0);
    // The hit test inverts the layout: row 1 times two columns plus column 1 gives 3.
    EXPECT_EQ(list->buttonIndexAt(list->originX + 81 + 1, list->originY + pitch + 1, 0), 3);
    // Scrolled by one row, the first row shows the second.
    EXPECT_EQ(list->buttonIndexAt(list->originX + 1, list->originY + 1, pitch), 2);
    // Right of the last column, left of the first, or past the last button: none.
    EXPECT_EQ(list->buttonIndexAt(list->originX + 2 * 81 + 1, list->originY + 1, 0), -1);
    EXPECT_EQ(list->buttonIndexAt(list->originX - 1, list->originY + pitch + 1, 0), -1);
    // Row 3, column 1 would be index 7, but seven buttons end at 6. The empty cell beside the last
    // button must not count as a hit.
    EXPECT_EQ(list->buttonIndexAt(list->originX + 81 + 1, list->originY + 3 * pitch + 1, 0), -1);
}

TEST_F(ServerListScreenTest, ANarrowScreenGetsOneColumnAndNoDivisionByZero) {
    setServers({0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    auto list = panel();
    // The screen size is static and outlives the test, so it is saved here and put back at the
    // end.
    const int32_t width = GameCanvas::screenWidth, height = GameCanvas::screenHeight;
    GameCanvas::screenWidth = 200;
    GameCanvas::screenHeight = 150;
    list->layoutPanel(0, 0);
    // w = 132, g = 88: w - g = 44 is at most 94, so the left column is 80 and the grid 37.
    EXPECT_EQ(list->tabWidth, 80);
    EXPECT_EQ(list->gridWidth, 132 - 95);
    // A grid 37 wide holds no full column of 81, as 37 / 81 is 0. The column count is held at 1 so
    // that rows and hits can still be computed from it.
    EXPECT_EQ(list->columns, 1);
    EXPECT_EQ(list->rows, 3);
    EXPECT_EQ(list->buttonIndexAt(list->originX + 1, list->originY + ServerListScreen::rowPitch() + 1, 0), 1);
    // With a single column, x beyond 81 is already outside, even though more buttons follow in the
    // list.
    EXPECT_EQ(list->buttonIndexAt(list->originX + 81 + 1, list->originY + 1, 0), -1);
    GameCanvas::screenWidth = width;
    GameCanvas::screenHeight = height;
}

TEST_F(ServerListScreenTest, PickingAServerStoresAppliesAndReturnsToTheStartMenu) {
    setServers({0, 0, 2}, {0, 0, 0}, {0, 0, 0});
    auto list = panel();
    // View 1 takes in language 2, so the grid holds S2 alone: button 0 stands for server 2. A pick
    // that confused the two indexes would store 0.
    list->fillServerGrid(1, 0);
    ASSERT_EQ(captions(*list), (std::vector<std::string>{"S2"}));
    const auto button = list->buttons.elementAt(0);
    // A press on the button selects it; the canvas's connection step does not run here,
    // so what the pick did is seen before the closed port answers.
    GameCanvas::instance->pointerPressed(button->x + 10, button->y + 10);
    // Pointer events take effect in update(), so it runs once after the press, which selects, and
    // once after the release, which picks.
    list->update();
    EXPECT_EQ(list->selectedIndex, 0);
    EXPECT_TRUE(button->isFocused);
    GameCanvas::instance->pointerReleasedAt(button->x + 10, button->y + 10);
    list->update();
    EXPECT_EQ(StartMenuScreen::chosenServerIndex, 2);
    EXPECT_EQ(LocalStore::readInt(StartMenuScreen::SERVER_INDEX_KEY), 2);
    // The language comes from the picked server, 2, and not from the view it was picked in, 1.
    EXPECT_EQ(UiText::language, 2);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::startMenuScreen);
    EXPECT_TRUE(StartMenuScreen::menuMode);
    EXPECT_TRUE(StartMenuScreen::autoConnect);
    EXPECT_EQ(StartMenuScreen::retryTicks, 0);
    EXPECT_EQ(StartMenuScreen::dialogTicks, StartMenuScreen::DIALOG_TICKS);
}

TEST_F(ServerListScreenTest, TheKeysMoveTheSelectionInsideTheGrid) {
    // Five buttons in two columns form the rows 0 1, 2 3 and 4. The moves below follow that shape.
    setServers(std::vector<int8_t>(5, 0), std::vector<int8_t>(5, 0), std::vector<int8_t>(5, 0));
    // Differs from the server picked at the end, so the final check can fail if fire does nothing.
    StartMenuScreen::chosenServerIndex = 0;
    auto list = panel();
    ASSERT_EQ(list->columns, 2);
    // Sets one key and runs one update, so a press moves the selection by one step at most.
    auto press = [&](int key) {
        GameCanvas::keysPressed[size_t(key)] = true;
        list->updateKey();
    };
    press(24);  // right
    EXPECT_EQ(list->selectedIndex, 1);
    press(24);  // the last column: stays
    EXPECT_EQ(list->selectedIndex, 1);
    press(22);  // down
    EXPECT_EQ(list->selectedIndex, 3);
    // One row below 3 would be 5, which does not exist, so the selection stops at 4.
    press(22);  // down past the last button: clamped to it
    EXPECT_EQ(list->selectedIndex, 4);
    press(23);  // left from the first column: stays
    EXPECT_EQ(list->selectedIndex, 4);
    // Up takes off one row of two: 4 becomes 2.
    press(21);  // up
    EXPECT_EQ(list->selectedIndex, 2);
    press(25);  // fire: the selected button
    EXPECT_EQ(StartMenuScreen::chosenServerIndex, 2);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::startMenuScreen);
}

TEST_F(ServerListScreenTest, TheFirstVisitAsksForTheLanguageAndKeepsTheAnswer) {
    setServers({0, 1, 2}, {0, 0, 0}, {0, 0, 0});
    // Opened without panel(), which would store a language choice and so suppress the chooser.
    auto list = ServerListScreen::canvasServerList();
    list->switchToMe();
    ASSERT_TRUE(list->languageChooserMode);
    ASSERT_EQ(list->buttons.size(), 1);
    const auto ok = list->buttons.elementAt(0);
    EXPECT_EQ(ok->caption, UiText::okCaption);
    EXPECT_EQ(ok->x, GameCanvas::screenWidth / 2 - 38);
    EXPECT_EQ(ok->y, GameCanvas::screenHeight / 2 + 50);
    // Open the drop-down, pick its second row, then OK.
    tapAt(list->dropDownX, list->dropDownY + 10);
    ASSERT_TRUE(list->dropDownOpen);
    tapAt(list->dropDownX, list->dropDownY + 25 + 15 + 7);
    EXPECT_FALSE(list->dropDownOpen);
    // The rows count from 0, so the second row is language 1.
    EXPECT_EQ(list->viewLanguage, 1);
    tapAt(ok->x + 10, ok->y + 10);
    EXPECT_FALSE(list->languageChooserMode);
    EXPECT_TRUE(list->panelMode);
    // The first byte is the chosen language, in the form panel() writes by hand.
    EXPECT_EQ(LocalStore::readBytes(ServerListScreen::LANGUAGE_CHOICE_KEY), (ByteArray{1, 0}));
    EXPECT_EQ(captions(*list), (std::vector<std::string>{"S1", "S2"}));
    // The next visit opens the panel at once.
    StartMenuScreen::canvasStartMenu()->switchToMe();
    list->switchToMe();
    EXPECT_FALSE(list->languageChooserMode);
    EXPECT_EQ(list->viewLanguage, 1);
}

TEST_F(ServerListScreenTest, TheCompactLayoutOfClientType1) {
    SystemUtil::clientType = 1;
    setServers({0, 0, 1}, {0, 0, 0}, {0, 0, 0});
    auto list = panel();
    EXPECT_FALSE(list->panelMode);
    // In this layout the screen opens with two language buttons, not servers. Servers appear once
    // one of them is performed.
    ASSERT_EQ(list->buttons.size(), 2);
    EXPECT_EQ(list->buttons.elementAt(0)->actionId, ServerListScreen::ACTION_LANGUAGE_0);
    list->perform(ServerListScreen::ACTION_LANGUAGE_1, nullptr);
    // The server grid replaces the language buttons, so the captions hold S2 and nothing else.
    EXPECT_EQ(captions(*list), (std::vector<std::string>{"S2"}));
    list->perform(ServerListScreen::ACTION_LANGUAGE_0, nullptr);
    ASSERT_EQ(captions(*list), (std::vector<std::string>{"S0", "S1"}));
    EXPECT_EQ(list->columns, 2);
    // Two columns of 81 centred on the screen start at half the width minus 81, which puts the
    // second column exactly at the middle.
    EXPECT_EQ(list->buttons.elementAt(1)->x, GameCanvas::screenWidth / 2 + 81 - 81);
}

}  // namespace
}  // namespace rpg
