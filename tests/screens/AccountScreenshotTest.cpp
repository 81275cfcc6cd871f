#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "dispatch/MessageHandler.h"
#include "gfx/GameFont.h"
#include "ui/SlicedButton.h"
#include "screens/Account.h"
#include "screens/AccountListScreen.h"
#include "screens/AccountStore.h"
#include "screens/LoginScreen.h"
#include "screens/ScreenAssets.h"
#include "screens/ServerListScreen.h"
#include "screens/StartMenuScreen.h"
#include "support/ClientHarness.h"
#include "support/Screenshots.h"
#include "support/TestFixture.h"
#include "ui/TextField.h"

namespace rpg {
namespace {

// The saved-accounts screen on the headless client at 1024 x 600 (512 x 300 logical), over
// a list of servers in memory, with no connection attempt.
class AccountScreenshotTest : public test::RpgTest {
protected:
    void SetUp() override {
        test::RpgTest::SetUp();
        client = std::make_unique<test::ClientHarness>();
        client->start();
        StartMenuScreen::serverNames = {"Aurora", "Brook", "Cinder", "Dune", "Ember"};
        StartMenuScreen::serverHosts.assign(5, "127.0.0.1");
        StartMenuScreen::serverPorts.assign(5, 1);
        StartMenuScreen::serverLanguages.assign(5, 0);
        StartMenuScreen::serverGroups.assign(5, 0);
        StartMenuScreen::serverHighlights.assign(5, 0);
        StartMenuScreen::chosenServerIndex = 0;
        StartMenuScreen::autoConnect = false;
        std::vector<AccountPtr> saved;
        for (const auto& [user, server] : std::vector<std::pair<std::string, std::string>>{
                 {"ann", "Aurora"}, {"bo@example.org", "Cinder"}, {"cy", "Ember"}}) {
            saved.push_back(std::make_shared<Account>(int32_t(saved.size()), user, "pw",
                                                      Account::serverTextOf(server, "127.0.0.1", 1)));
        }
        ASSERT_EQ(AccountStore::save(saved), AccountStore::SaveResult::Saved);
        screen = AccountListScreen::getInstance();
        screen->switchToMe();
    }
    void TearDown() override {
        client.reset();
        test::RpgTest::TearDown();
    }
    platform::PixelBuffer shoot(const std::string& name) {
        client->tick(3);
        const auto path = dataDir() / name;
        EXPECT_TRUE(client->writeScreenshot(path.string()));
        test::keepScreenshot(path);
        return client->screen();
    }
    // A logical pixel of a picture as rgb.
    static uint32_t rgb(const platform::PixelBuffer& p, int x, int y) { return p.at(2 * x + 1, 2 * y + 1) >> 8; }
    std::unique_ptr<test::ClientHarness> client;
    std::shared_ptr<AccountListScreen> screen;
};

TEST_F(AccountScreenshotTest, TheListTheEditorAndTheServerGrid) {
    screen->selectedRow = 1;
    const platform::PixelBuffer list = shoot("accounts-list.png");
    // The rows' delete and login labels stand where their tap areas are.
    const int32_t rowY = screen->listY + 12;
    const int32_t deleteX = screen->listX + screen->listWidth - AccountListScreen::DELETE_AREA_FROM_RIGHT;
    EXPECT_NE(rgb(list, deleteX + 4, rowY), rgb(list, deleteX - 4, rowY));

    screen->perform(AccountListScreen::ACTION_ADD, nullptr);
    screen->userField->setText(std::string("dee"));
    screen->passwordField->setText(std::string("secret"));
    screen->passwordField->setFocus(true);
    const platform::PixelBuffer editor = shoot("accounts-editor.png");
    EXPECT_NE(rgb(editor, 256, 150), rgb(list, 256, 150));

    screen->perform(AccountListScreen::ACTION_SERVER_GRID, nullptr);
    ASSERT_EQ(screen->gridColumns, 3);
    const platform::PixelBuffer grid = shoot("accounts-server-grid.png");
    const auto& first = screen->serverButtons[0];
    EXPECT_NE(rgb(grid, first->x + 4, first->y + 12), rgb(editor, first->x + 4, first->y + 12));
}

// Names wider than the standard button widen every button of the grid, so that two servers
// whose names differ only at their end ("Local server", "Local server B") look different;
// only a name wider than the screen allows loses letters at its end. The grid still finds
// the chosen server by its whole name, and no caption runs over the next button.
TEST_F(AccountScreenshotTest, LongServerNamesFitTheirGridButtons) {
    const std::string endless = "The very long name of a server far away in the north";
    StartMenuScreen::serverNames = {"Local server", "Local server B", "Lokaler Server", "Dune", endless};
    screen->switchToMe();
    screen->perform(AccountListScreen::ACTION_ADD, nullptr);
    screen->perform(AccountListScreen::ACTION_SERVER_BASE + 2, screen->serverButtons[2]->param);
    ASSERT_EQ(screen->serverButton->caption, "Lokaler Server");
    screen->perform(AccountListScreen::ACTION_SERVER_GRID, nullptr);
    EXPECT_EQ(screen->gridSelected, 2) << "the chosen server, found by its whole name";
    const platform::PixelBuffer grid = shoot("accounts-server-grid-long-names.png");
    ASSERT_TRUE(GameFont::font06 && GameFont::font07);
    for (size_t i = 0; i < 4; ++i) {
        const auto& b = screen->serverButtons[i];
        EXPECT_EQ(b->caption, StartMenuScreen::serverNames[i]) << "whole";
        EXPECT_GT(b->width, AccountListScreen::BUTTON_WIDTH);
    }
    const auto& last = screen->serverButtons[4];
    EXPECT_NE(last->caption, endless) << "shortened";
    EXPECT_EQ(last->caption.substr(last->caption.size() - 3), ServerListScreen::ELLIPSIS);
    for (const auto& b : screen->serverButtons) {
        EXPECT_LE(GameFont::font07->stringWidth(b->caption) + ServerListScreen::CAPTION_ROOM, b->width) << b->caption;
        EXPECT_GE(b->x, 0);
        EXPECT_LE(b->x + b->width, GameCanvas::screenWidth) << b->caption;
    }
    // The two names that differ only at their end are drawn differently: the right halves
    // of their buttons (where " B" stands) differ in ink.
    const auto& first = screen->serverButtons[0];
    const auto& second = screen->serverButtons[1];
    ASSERT_EQ(first->y, second->y);
    int differing = 0;
    for (int32_t dx = first->width / 2; dx < first->width - 4; ++dx) {
        for (int32_t dy = 4; dy < 20; ++dy) {
            if (rgb(grid, first->x + dx, first->y + dy) != rgb(grid, second->x + dx, second->y + dy)) ++differing;
        }
    }
    EXPECT_GT(differing, 10) << "the captions look the same";
    // Between the first two buttons, at the captions' height, the backdrop shows, not ink.
    const int32_t gapX = (first->x + first->width + second->x) / 2;
    EXPECT_EQ(rgb(grid, gapX, first->y + 12), rgb(grid, gapX, first->y - 6));
}

TEST_F(AccountScreenshotTest, TheStartMenuShowsTheAccountsButtonBottomLeft) {
    LoginScreen::logoImage = GameCanvas::loadImage(ScreenAssets::LOGO);
    LocalStore::writeString(MessageHandler::DATA_VERSION_KEY, "3");
    StartMenuScreen::canvasStartMenu()->switchToMe();
    StartMenuScreen::connectState = 2;
    const platform::PixelBuffer menu = shoot("start-menu-accounts-button.png");
    const auto button = AccountListScreen::getAccountsButton();
    EXPECT_EQ(button->x, 5);
    EXPECT_NE(rgb(menu, button->x + 4, button->y + 12), rgb(menu, button->x - 3, button->y + 12));
}

}  // namespace
}  // namespace rpg
