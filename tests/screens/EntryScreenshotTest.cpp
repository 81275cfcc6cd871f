#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <vector>
#include <memory>

#include "ui/Command.h"
#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "data/TileMap.h"
#include "dispatch/MessageHandler.h"
#include "gfx/GameFont.h"
#include "ui/SlicedButton.h"
#include "screens/AccountListScreen.h"
#include "screens/GameScreen.h"
#include "screens/LoginScreen.h"
#include "screens/ScreenAssets.h"
#include "screens/ServerListScreen.h"
#include "screens/SplashScreen.h"
#include "screens/StartMenuScreen.h"
#include "support/Screenshots.h"
#include "support/ClientHarness.h"
#include "support/TestFixture.h"
#include "text/UiText.h"

namespace rpg {
namespace {

// The entry screens on the headless client at 1024 x 600 (a 512 x 300 logical screen),
// with a list of servers in memory and no connection attempt.
class EntryScreenshotTest : public test::RpgTest {
protected:
    void SetUp() override {
        test::RpgTest::SetUp();
        client = std::make_unique<test::ClientHarness>();
        client->start();
        StartMenuScreen::serverNames = {"Aurora", "Brook", "Cinder", "Dune", "Ember", "Fjord", "Glade", "Nord"};
        StartMenuScreen::serverHosts.assign(8, "127.0.0.1");
        StartMenuScreen::serverPorts.assign(8, 1);
        StartMenuScreen::serverLanguages = {0, 0, 0, 0, 0, 0, 0, 2};
        StartMenuScreen::serverGroups = {0, 0, 0, 0, 0, 1, 1, 0};
        StartMenuScreen::serverHighlights = {0, 1, 0, 0, 1, 0, 0, 0};
        StartMenuScreen::chosenServerIndex = 1;
        StartMenuScreen::autoConnect = false;
    }
    void TearDown() override {
        client.reset();
        test::RpgTest::TearDown();
    }
    // Written under the test's folder and copied where the team looks at screenshots.
    platform::PixelBuffer shoot(const std::string& name) {
        const auto path = dataDir() / name;
        EXPECT_TRUE(client->writeScreenshot(path.string()));
        test::keepScreenshot(path);
        return client->screen();
    }
    void showSplashAfterTick30(int8_t language) {
        UiText::setLanguage(language);
        SplashScreen::instance->settingsLoaded = true;
        SplashScreen::splashTicks = 40;
        client->tick();
    }
    void showStartMenu(int8_t language) {
        UiText::setLanguage(language);
        // The language switch sets the login screen's logo once that screen is built.
        LoginScreen::logoImage = GameCanvas::loadImage(ScreenAssets::LOGO);
        LocalStore::writeString(MessageHandler::DATA_VERSION_KEY, "3");
        StartMenuScreen::canvasStartMenu()->switchToMe();
        StartMenuScreen::connectState = 2;
        client->tick(3);
    }
    std::unique_ptr<test::ClientHarness> client;
};

TEST_F(EntryScreenshotTest, TheSplashPictureThenTheSpinnerWithTheResetLabel) {
    ASSERT_EQ(GameCanvas::currentScreen, SplashScreen::instance);
    client->tick(5);
    const platform::PixelBuffer picture = shoot("splash-picture.png");
    // White around the picture, the picture in the middle.
    EXPECT_GE(picture.at(4, 4), 0xF0F0F000u);
    EXPECT_NE(picture.at(512, 300), picture.at(4, 4));

    showSplashAfterTick30(0);
    const platform::PixelBuffer a = shoot("splash-A.png");
    showSplashAfterTick30(2);
    const platform::PixelBuffer b = shoot("splash-B.png");
    // Black with the spinner; the reset label differs between the two sets.
    EXPECT_EQ(a.at(4, 4), b.at(4, 4));
    EXPECT_NE(a.pixels, b.pixels);
}

TEST_F(EntryScreenshotTest, TheStartMenuInBothTextSets) {
    showStartMenu(0);
    const platform::PixelBuffer a = shoot("startmenu-A.png");
    showStartMenu(2);
    const platform::PixelBuffer b = shoot("startmenu-B.png");
    EXPECT_NE(a.pixels, b.pixels);
    auto menu = StartMenuScreen::canvasStartMenu();
    ASSERT_EQ(menu->menuEntries.size(), 4u);
    EXPECT_EQ(menu->serverEntry()->caption, UiText::serverLabel + StartMenuScreen::CAPTION_SEPARATOR + "Brook");
}

// A button's caption against its plate, on the drawn frame: the plate is the colour most
// of the button's middle shows, the ink the colour the farthest from it.
double captionContrast(const platform::PixelBuffer& shot, const Command& b) {
    std::map<uint32_t, int> seen;
    std::vector<uint32_t> colours;
    for (int32_t y = b.y + 4; y < b.y + 20; ++y) {
        for (int32_t x = b.x + 6; x < b.x + b.width - 6; ++x) {
            for (int32_t d = 0; d < 2; ++d) {
                const uint32_t rgb = shot.at(2 * x + d, 2 * y + d) >> 8;
                ++seen[rgb];
                colours.push_back(rgb);
            }
        }
    }
    uint32_t plate = 0;
    int most = 0;
    for (const auto& [rgb, n] : seen) {
        if (n > most) most = n, plate = rgb;
    }
    double best = 1;
    for (uint32_t rgb : colours) best = std::max(best, test::contrastRatio(rgb, plate));
    return best;
}

// The dark captions (brown, green when focused) read on the buttons' plates: the menu's
// entries, the accounts button, the download button and the saved-accounts screen's buttons.
TEST_F(EntryScreenshotTest, ButtonCaptionsStandOutFromTheirPlates) {
    showStartMenu(0);
    auto menu = StartMenuScreen::canvasStartMenu();
    const platform::PixelBuffer shot = shoot("startmenu-contrast.png");
    std::vector<std::shared_ptr<Command>> buttons(menu->menuEntries.begin(), menu->menuEntries.end());
    buttons.push_back(AccountListScreen::getAccountsButton());
    for (const auto& b : buttons) EXPECT_GE(captionContrast(shot, *b), 4.5) << b->caption;

    menu->showDownloadScreen();
    client->tick(3);
    ASSERT_TRUE(StartMenuScreen::downloadButton);
    const platform::PixelBuffer download = shoot("download-contrast.png");
    EXPECT_GE(captionContrast(download, *StartMenuScreen::downloadButton), 4.5);

    auto accounts = AccountListScreen::getInstance();
    accounts->switchToMe();
    client->tick(3);
    const platform::PixelBuffer list = shoot("accounts-contrast.png");
    for (const auto& b : {accounts->addButton, accounts->editButton, accounts->backButton}) {
        EXPECT_GE(captionContrast(list, *b), 4.5) << b->caption;
    }
}

TEST_F(EntryScreenshotTest, TheSelectedEntryShowsItsFocusedLookAndFollowsTheArrows) {
    showStartMenu(0);
    auto menu = StartMenuScreen::canvasStartMenu();
    ASSERT_EQ(menu->menuEntries.size(), 4u);
    const auto& server = menu->menuEntries[2];
    const uint32_t before = client->screen().at((server->x + 6) * 2, (server->y + 14) * 2);
    client->tapKey(platform::Key::Down);
    client->tapKey(platform::Key::Down);
    const platform::PixelBuffer shown = shoot("startmenu-focus-server.png");
    EXPECT_TRUE(server->isFocused);
    EXPECT_FALSE(menu->menuEntries[0]->isFocused);
    EXPECT_NE(shown.at((server->x + 6) * 2, (server->y + 14) * 2), before) << "the server entry's look changed";
}

TEST_F(EntryScreenshotTest, TheStartMenusBackdropLeavesNoBlackBesideThePanel) {
    // Shown after a stay in the world and after the first start alike: the backdrop scrolls
    // from its own start, not from wherever the world's camera rule would put it.
    for (const int tileColumns : {0, 200}) {
        SCOPED_TRACE("map columns " + std::to_string(tileColumns));
        TileMap::mapWidth = tileColumns;
        TileMap::mapHeight = tileColumns;
        showStartMenu(0);
        client->tick(20);
        const platform::PixelBuffer shot = shoot("startmenu-backdrop-" + std::to_string(tileColumns) + ".png");
        // Left of the menu panel, from the top of the screen to its bottom, every pixel is
        // sky, hills or ground.
        int black = 0;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < 250; ++x) black += (shot.at(x, y) >> 8) == 0;
        }
        EXPECT_EQ(black, 0);
    }
}

TEST_F(EntryScreenshotTest, TheLoginScreenAfterAResetWithNoMapLeavesNoBlackBands) {
    // A first start whose connection fails: no map was ever loaded, and the reset lays out
    // the world's view before the login screen shows.
    TileMap::mapWidth = 0;
    TileMap::mapHeight = 0;
    UiText::setLanguage(0);
    GameCanvas::getInstance()->resetToScreen(LoginScreen::canvasLoginScreen());
    client->tick(3);
    ASSERT_EQ(GameCanvas::currentScreen, GameCanvas::loginScreen);
    EXPECT_GE(GameScreen::cameraY, 0);
    const platform::PixelBuffer shot = shoot("login-no-map.png");
    // Left of the form, from the top of the screen to its bottom, no row is black.
    int blackRows = 0;
    for (int y = 0; y < shot.height; ++y) {
        int black = 0;
        for (int x = 0; x < 200; ++x) black += (shot.at(x, y) >> 8) == 0;
        blackRows += black == 200;
    }
    EXPECT_EQ(blackRows, 0);
}

// Rows in the left strip of a shot that are wholly black.
int blackRowsLeftOf(const platform::PixelBuffer& shot, int width) {
    int rows = 0;
    for (int y = 0; y < shot.height; ++y) {
        int black = 0;
        for (int x = 0; x < width; ++x) black += (shot.at(x, y) >> 8) == 0;
        rows += black == width;
    }
    return rows;
}

// Before any data or map was ever loaded the download screen and the server list stand on
// the login screen's backdrop, not on black, and still show their own parts.
TEST_F(EntryScreenshotTest, TheDownloadScreenAndTheServerListBeforeAnyMapShowTheBackdrop) {
    ASSERT_EQ(TileMap::lastBackgroundKind, -1);
    UiText::setLanguage(0);
    auto menu = StartMenuScreen::canvasStartMenu();
    menu->showDownloadScreen();
    client->tick(3);
    ASSERT_FALSE(StartMenuScreen::menuMode);
    const platform::PixelBuffer download = shoot("download-no-map.png");
    EXPECT_EQ(blackRowsLeftOf(download, 200), 0);
    ASSERT_TRUE(StartMenuScreen::downloadButton);

    LocalStore::writeBytes(ServerListScreen::LANGUAGE_CHOICE_KEY, ByteArray{0, 0});
    ServerListScreen::canvasServerList()->switchToMe();
    client->tick(3);
    const platform::PixelBuffer list = shoot("serverlist-no-map.png");
    EXPECT_EQ(blackRowsLeftOf(list, 150), 0);
}

// The packaged list's names, two of which differ only at their end, show whole on buttons
// widened for them (cut to the same "Local ser..." they could not be told apart), the
// highlight badge stays on its button's top edge, and a tap finds each button in its wider cell.
TEST_F(EntryScreenshotTest, ServerNamesThatDifferAtTheirEndShowWholeInTheGrid) {
    StartMenuScreen::serverNames = {"Local server", "Local server A", "Brook"};
    StartMenuScreen::serverHosts.assign(3, "127.0.0.1");
    StartMenuScreen::serverPorts.assign(3, 1);
    StartMenuScreen::serverLanguages.assign(3, 0);
    StartMenuScreen::serverGroups.assign(3, 0);
    StartMenuScreen::serverHighlights = {1, 0, 0};
    StartMenuScreen::chosenServerIndex = 0;
    LocalStore::writeBytes(ServerListScreen::LANGUAGE_CHOICE_KEY, ByteArray{0, 0});
    auto list = ServerListScreen::canvasServerList();
    list->switchToMe();
    client->tick(3);
    const platform::PixelBuffer shot = shoot("serverlist-long-names.png");
    ASSERT_EQ(list->buttons.size(), 3);
    ASSERT_TRUE(GameFont::font06 && GameFont::font07);
    const auto first = list->buttons.elementAt(0);
    const auto second = list->buttons.elementAt(1);
    EXPECT_EQ(first->caption, "Local server");
    EXPECT_EQ(second->caption, "Local server A");
    EXPECT_GT(list->buttonWidth, ServerListScreen::BUTTON_WIDTH);
    for (int32_t i = 0; i < list->buttons.size(); ++i) {
        const auto b = list->buttons.elementAt(i);
        EXPECT_EQ(b->width, list->buttonWidth);
        EXPECT_LE(GameFont::font07->stringWidth(b->caption) + ServerListScreen::CAPTION_ROOM, b->width) << b->caption;
        // Inside the grid's rectangle.
        EXPECT_GE(b->x, list->gridX);
        EXPECT_LE(b->x + b->width, list->gridX + list->gridWidth) << b->caption;
        EXPECT_EQ(list->buttonIndexAt(b->x + b->width - 2, b->y + 4, 0), i) << b->caption;
    }
    // The second button's right end carries the "A" the first lacks.
    int differing = 0;
    for (int32_t dx = list->buttonWidth / 2; dx < list->buttonWidth - 4; ++dx) {
        for (int32_t dy = 6; dy < 18; ++dy) {
            const auto p = [&](const std::shared_ptr<Command>& b) { return shot.at(2 * (b->x + dx) + 1, 2 * (b->y + dy) + 1); };
            if (p(first) != p(second)) ++differing;
        }
    }
    EXPECT_GT(differing, 10) << "the two captions look the same";
}

TEST_F(EntryScreenshotTest, TheServerListPanelAndTheLanguageChooser) {
    LocalStore::writeBytes(ServerListScreen::LANGUAGE_CHOICE_KEY, ByteArray{0, 0});
    auto list = ServerListScreen::canvasServerList();
    list->switchToMe();
    client->tick(3);
    const platform::PixelBuffer a = shoot("serverlist-A.png");
    EXPECT_TRUE(list->panelMode);
    EXPECT_EQ(list->groupTabCount, 2);
    ASSERT_EQ(list->buttons.size(), 5);
    EXPECT_EQ(list->buttons.elementAt(0)->caption, "Brook");

    // The first visit in text set B: the language chooser.
    LocalStore::deleteKey(ServerListScreen::LANGUAGE_CHOICE_KEY);
    UiText::setLanguage(2);
    auto chooser = ServerListScreen::create();
    GameCanvas::serverListScreen = chooser;
    chooser->switchToMe();
    chooser->dropDownOpen = true;
    client->tick(3);
    shoot("serverlist-B.png");
    EXPECT_TRUE(chooser->languageChooserMode);
    ASSERT_EQ(chooser->buttons.size(), 1);
    EXPECT_EQ(chooser->buttons.elementAt(0)->caption, UiText::okCaption);
}

}  // namespace
}  // namespace rpg
