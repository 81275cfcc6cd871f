/*
 * Opens the start menu, its display row, the login screen and the server list in a real client at
 * four window sizes, and writes a screenshot of each. The tests fill the static server lists and
 * the local store first, then switch to a screen and run some ticks, and after that measure where
 * its parts stand. Apart from the login screen, which is only captured, the checks compare
 * positions with the panel, the window or the entry that must stay visible.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "assist/AssistMenuTexts.h"
#include "dispatch/MessageHandler.h"
#include "screens/LoginScreen.h"
#include "screens/ScreenAssets.h"
#include "screens/ServerListScreen.h"
#include "gfx/GameFont.h"
#include <algorithm>
#include "screens/StartMenuScreen.h"
#include "support/ClientHarness.h"
#include "support/Screenshots.h"
#include "support/TestFixture.h"
#include "text/UiText.h"
#include "ui/Command.h"
#include "screens/Menu.h"

namespace rpg {
namespace {

// The entry screens at the smallest window the command line takes, at the client's own
// sizes and at a large desktop: each screen's panel holds its entries and stays on screen.
class WindowSizeShotTest : public test::RpgTest, public ::testing::WithParamInterface<platform::WindowSize> {
protected:
    // Starts the client at the size under test and only then fills the server lists, so that these
    // values are in place when a test opens its screen. The lists run in parallel: index 0 in each
    // describes the one server, which is also the chosen one.
    void SetUp() override {
        test::RpgTest::SetUp();
        client = std::make_unique<test::ClientHarness>(GetParam());
        client->start();
        StartMenuScreen::serverNames = {"Local server"};
        StartMenuScreen::serverHosts = {"127.0.0.1"};
        StartMenuScreen::serverPorts = {1};
        StartMenuScreen::serverLanguages = {0};
        StartMenuScreen::serverGroups = {0};
        StartMenuScreen::serverHighlights = {0};
        StartMenuScreen::chosenServerIndex = 0;
        StartMenuScreen::autoConnect = false;
        UiText::setLanguage(0);
    }
    // The client goes before the base fixture is taken down, in the reverse order of SetUp.
    void TearDown() override {
        client.reset();
        test::RpgTest::TearDown();
    }
    std::string sizeName() const { return std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height); }
    // Saves the current picture under the name and size, for example startmenu-480x320.png, so
    // that the sizes do not overwrite each other. The file must be written before keepScreenshot
    // is given its path.
    void shoot(const std::string& name) {
        const auto path = dataDir() / (name + "-" + sizeName() + ".png");
        EXPECT_TRUE(client->writeScreenshot(path.string()));
        test::keepScreenshot(path);
    }
    std::unique_ptr<test::ClientHarness> client;
};

TEST_P(WindowSizeShotTest, TheStartMenusEntriesStayInsideItsPanelAndTheScreen) {
    LoginScreen::logoImage = GameCanvas::loadImage(ScreenAssets::LOGO);
    LocalStore::writeString(MessageHandler::DATA_VERSION_KEY, "3");
    auto menu = StartMenuScreen::canvasStartMenu();
    menu->switchToMe();
    StartMenuScreen::connectState = 2;
    client->tick(3);
    shoot("startmenu");
    // Read after the ticks, so the box and the entries are measured in the state the screenshot
    // shows.
    const StartMenuScreen::PanelBox box = menu->menuPanelBox();
    const int32_t W = GameCanvas::screenWidth, H = GameCanvas::screenHeight;
    EXPECT_GE(box.x, 0);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.x + box.w, W);
    EXPECT_LE(box.y + box.h, H);
    for (const auto& entry : menu->menuEntries) {
        SCOPED_TRACE(entry->caption);
        EXPECT_GE(entry->x, box.x);
        // An entry's x and y are its top left corner, so its full width and height are added
        // before comparing with the panel's far edges.
        EXPECT_LE(entry->x + Command::WIDE_WIDTH, box.x + box.w);
        EXPECT_GE(entry->y, box.y);
        EXPECT_LE(entry->y + Command::SLICE_HEIGHT, box.y + box.h);
    }
    // The panel is as wide as its entries need, not the whole window.
    EXPECT_LE(box.w, Command::WIDE_WIDTH + 80);
}

// The settings entry opens the display menu's row (window sizes, full screen, zoom);
// wherever it stands, the Settings entry that opened it stays in sight, with or without a
// stored account (four or five entries).
TEST_P(WindowSizeShotTest, TheGraphicsRowLeavesItsSettingsEntryUncovered) {
    LoginScreen::logoImage = GameCanvas::loadImage(ScreenAssets::LOGO);
    LocalStore::writeString(MessageHandler::DATA_VERSION_KEY, "3");
    // The pass without an account has to come first: the user name written in the second pass
    // stays in the store.
    for (const bool storedAccount : {false, true}) {
        SCOPED_TRACE(storedAccount ? "five entries" : "four entries");
        if (storedAccount) LocalStore::writeString(LoginScreen::SAVED_USER_KEY, "Ann");
        auto menu = StartMenuScreen::canvasStartMenu();
        menu->switchToMe();
        StartMenuScreen::connectState = 2;
        client->tick(3);
        std::shared_ptr<Command> settings;
        for (const auto& entry : menu->menuEntries) {
            // Found by its action and not by its caption, so the search does not depend on the
            // language.
            if (entry->actionId == StartMenuScreen::ACTION_OPTIONS) settings = entry;
        }
        ASSERT_TRUE(settings);
        menu->perform(StartMenuScreen::ACTION_OPTIONS, nullptr);
        client->tick(20);
        shoot(storedAccount ? "graphics-row-5" : "graphics-row-4");
        const Menu& row = *GameCanvas::menu;
        ASSERT_TRUE(row.isOpen);
        const int32_t rowW = row.items.size() * Menu::ITEM_SPAN, rowH = Menu::ITEM_SPAN;
        // Being apart on one axis is enough for the two boxes not to overlap, and sharing an edge
        // still counts as apart.
        const bool apartSideways = row.menuX >= settings->x + Command::WIDE_WIDTH || row.menuX + rowW <= settings->x;
        const bool apartUpDown = row.menuY >= settings->y + Command::SLICE_HEIGHT || row.menuY + rowH <= settings->y;
        EXPECT_TRUE(apartSideways || apartUpDown) << "row at " << row.menuX << "," << row.menuY << " entry at "
                                                  << settings->x << "," << settings->y;
        ASSERT_EQ(row.items.size(), int32_t(AssistMenuTexts::DISPLAY_MENU.size()));
        EXPECT_EQ(row.items.elementAt(0)->caption, AssistMenuTexts::DISPLAY_MENU[0]);
        EXPECT_GE(row.menuX, 0);
        // A row as wide as the screen starts at its left edge and scrolls sideways.
        if (rowW + 2 <= GameCanvas::screenWidth) {
            EXPECT_LE(row.menuX + rowW, GameCanvas::screenWidth);
        } else {
            EXPECT_EQ(row.menuX, 1);
        }
        EXPECT_GE(row.menuY, 0);
        EXPECT_LE(row.menuY + rowH, GameCanvas::screenHeight + 1);
        // The menu object is static and would otherwise still be open when the second pass starts.
        GameCanvas::menu->isOpen = false;
    }
}

// Checks no positions; it fails only if the picture cannot be written.
TEST_P(WindowSizeShotTest, TheLoginScreen) {
    LoginScreen::canvasLoginScreen()->switchToMe();
    client->tick(3);
    shoot("login");
}

TEST_P(WindowSizeShotTest, TheServerListsButtonsHoldTheirCaptions) {
    // Replaces the single server of SetUp by two. The six lists must keep the same length, as one
    // index is used for all of them.
    StartMenuScreen::serverNames = {"Local server", "Brook"};
    StartMenuScreen::serverHosts.assign(2, "127.0.0.1");
    StartMenuScreen::serverPorts.assign(2, 1);
    StartMenuScreen::serverLanguages = {0, 0};
    StartMenuScreen::serverGroups = {0, 0};
    StartMenuScreen::serverHighlights = {1, 0};
    LocalStore::writeBytes(ServerListScreen::LANGUAGE_CHOICE_KEY, ByteArray{0, 0});
    auto list = ServerListScreen::canvasServerList();
    list->switchToMe();
    client->tick(3);
    shoot("serverlist");
    ASSERT_TRUE(list->panelMode);
    ASSERT_GE(list->buttons.size(), 1);
    const auto local = list->buttons.elementAt(0);
    ASSERT_TRUE(GameFont::font06 && GameFont::font07);
    // The caption fits its button with room to spare on both sides, cut at its end when the
    // name is too wide; a short name stays whole.
    EXPECT_EQ(local->caption.rfind("Local", 0), 0u) << local->caption;
    // The caption is measured in both fonts, so it has to fit whichever of them is the wider.
    for (const GameFontPtr& font : {GameFont::font06, GameFont::font07}) {
        EXPECT_LE(font->stringWidth(local->caption) + ServerListScreen::CAPTION_ROOM, local->width) << local->caption;
    }
    EXPECT_EQ(list->buttons.elementAt(1)->caption, "Brook");
    // The badge-filter caption stays inside the panel.
    ASSERT_TRUE(GameFont::font06);
    // The row is as tall as the taller of the box and its text, so the larger height is added to
    // find its lower edge.
    EXPECT_LE(list->checkboxY + std::max(list->checkboxSize, GameFont::font06->getHeight()),
              list->panelY + list->panelHeight);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowSizeShotTest,
                         ::testing::Values(platform::WindowSize{480, 320}, platform::WindowSize{720, 320},
                                           platform::WindowSize{1024, 600}, platform::WindowSize{1920, 1080}),
                         [](const auto& info) {
                             // Names each run after its size, such as 1024x600. GoogleTest wants
                             // unique parameter names of letters, digits and underscores, which
                             // this form keeps to.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace rpg
