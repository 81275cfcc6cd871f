/*
 * Drives the saved-accounts screen of a test client with taps, drags, keys and direct perform
 * calls, then checks the screen's fields, the stored accounts and the login state. The fixture
 * fills the static server lists of StartMenuScreen and makes the shared screen instance current
 * before a test body runs. Tests that need rows write accounts to the store and let the screen
 * read them back, so memory and store start out equal. The tap helpers work out positions from the
 * present layout and scroll offset, so the list or button they aim at must be in place first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "EntryScreensSupport.h"
#include "store/LocalStore.h"
#include "text/UiText.h"
#include "fx/SoundManager.h"
#include "ui/SlicedButton.h"
#include "platform/Input.h"
#include "screens/Account.h"
#include "screens/AccountListScreen.h"
#include "screens/AccountStore.h"
#include "screens/AutoLogin.h"
#include "screens/LoginScreen.h"
#include "screens/StartMenuScreen.h"
#include "ui/TextField.h"

namespace rpg {
namespace {

// The saved-accounts screen, current, on the 512 x 300 logical screen of the entry tests.
// The server list is set in memory, so nothing connects unless a test logs in.
class AccountListScreenTest : public test::EntryScreensTest {
protected:
    void SetUp() override {
        test::EntryScreensTest::SetUp();
        useServers({"Alpha", "Beta", "Gamma"});
        screen = AccountListScreen::getInstance();
        screen->switchToMe();
        client->tick();
    }
    // The lists run in parallel: index i describes one server in all of them, so they must have
    // equal lengths. Ports count up from 5000, which gives Beta 5001 and Gamma 5002 in the set-up
    // list; later checks rely on those numbers.
    static void useServers(const std::vector<std::string>& names) {
        StartMenuScreen::serverNames = names;
        StartMenuScreen::serverHosts.assign(names.size(), "127.0.0.1");
        StartMenuScreen::serverPorts.clear();
        for (size_t i = 0; i < names.size(); ++i) StartMenuScreen::serverPorts.push_back(int16_t(5000 + i));
        StartMenuScreen::serverLanguages.assign(names.size(), 0);
        StartMenuScreen::serverGroups.assign(names.size(), 0);
        StartMenuScreen::serverHighlights.assign(names.size(), 0);
    }
    // Accounts saved as the editor saves them, then the list as a new start reads it.
    void withAccounts(const std::vector<std::string>& users) {
        // Ids follow the position and the password is "pw-" plus the name, so a check can tell
        // whose password it got. The server text matches Beta as useServers sets it up, which lets
        // the grid find the account's server.
        std::vector<AccountPtr> accounts;
        for (size_t i = 0; i < users.size(); ++i) {
            accounts.push_back(std::make_shared<Account>(int32_t(i), users[i], "pw-" + users[i],
                                                         Account::serverTextOf("Beta", "127.0.0.1", 5001)));
        }
        // A failed ASSERT leaves only this helper; the calling test would carry on with the list
        // it had.
        ASSERT_EQ(AccountStore::save(accounts), AccountStore::SaveResult::Saved);
        screen->loadAccounts();
        screen->resetScrollList();
    }
    // A tap on a row as the list is scrolled now.
    void tapRow(int row, int x) {
        // Aims 10 below the row's top edge and takes off the scroll offset. With rows of 30, row 9
        // scrolled by 70 is hit at 270 + 10 - 70 = 210 below the list's top. The row is not
        // checked against the list, so a test can also tap the empty space under the last one.
        tapAt(screen->listX + x,
              screen->listY + AccountListScreen::ROW_HEIGHT * row + 10 - screen->scrollList.shownY);
    }
    // The delete and login areas are measured from the list's right edge; 20 to the right of an
    // area's left border is well inside it.
    void tapDelete(int row) { tapRow(row, screen->listWidth - AccountListScreen::DELETE_AREA_FROM_RIGHT + 20); }
    void tapLogin(int row) { tapRow(row, screen->listWidth - AccountListScreen::LOGIN_AREA_FROM_RIGHT + 20); }
    void tapButton(const std::shared_ptr<SlicedButton>& button) {
        tapAt(button->x + button->width / 2, button->y + button->height / 2);
    }
    // Names as the screen holds them in memory, in row order; what is on disk has to be loaded
    // separately.
    std::vector<std::string> users() const {
        std::vector<std::string> names;
        for (const auto& a : screen->accounts) names.push_back(a->user);
        return names;
    }

    std::shared_ptr<AccountListScreen> screen;
};

TEST_F(AccountListScreenTest, ANewAccountTakesTheLastIdPlusOne) {
    // The last entry counts, not the largest: {5, 1} gives 2. An empty list starts at 0.
    const struct {
        std::vector<int32_t> ids;
        int32_t next;
    } cases[] = {{{}, 0}, {{0}, 1}, {{0, 1, 5}, 6}, {{5, 1}, 2}};
    for (const auto& c : cases) {
        screen->accounts.clear();
        for (int32_t id : c.ids) screen->accounts.push_back(std::make_shared<Account>(id, "u", "p", "s"));
        EXPECT_EQ(screen->nextAccountId(), c.next) << ::testing::PrintToString(c.ids);
    }
    // Deleting the last and adding again gives its id again.
    screen->accounts.clear();
    for (int32_t id : {0, 1, 5}) screen->accounts.push_back(std::make_shared<Account>(id, "u", "p", "s"));
    ASSERT_EQ(screen->saveAccounts(), AccountStore::SaveResult::Saved);
    // Drops id 5 from memory only. The save below works from that list, whose last id is now 1, so
    // the new account gets 2 and sits in row 2, where the delete tap finds it.
    screen->accounts.pop_back();
    screen->perform(AccountListScreen::ACTION_ADD, nullptr);
    screen->perform(AccountListScreen::ACTION_SAVE, nullptr);
    EXPECT_EQ(screen->accounts.back()->id, 2);
    tapDelete(2);
    ASSERT_EQ(screen->accounts.size(), 2u);
    screen->perform(AccountListScreen::ACTION_ADD, nullptr);
    screen->perform(AccountListScreen::ACTION_SAVE, nullptr);
    EXPECT_EQ(screen->accounts.back()->id, 2);
}

TEST_F(AccountListScreenTest, TheServerGridHasTwoOrThreeColumnsByWidthAndCount) {
    const int32_t pitch = Screen::softKeyHeight + 5;
    // Three columns need more than two servers and a width of at least 244, one more than 3 * 81;
    // the 244 and 243 cases pin that border. A single server still gets two columns. Rows round
    // up, so five servers in two columns take three.
    const struct {
        int32_t width;
        std::vector<std::string> servers;
        int32_t columns;
        int32_t rows;
    } cases[] = {
        {512, {"A", "B", "C", "D"}, 3, 2}, {244, {"A", "B", "C"}, 3, 1}, {243, {"A", "B", "C"}, 2, 2},
        {240, {"A", "B", "C", "D", "E"}, 2, 3}, {512, {"A", "B"}, 2, 1}, {512, {"A"}, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " wide, servers " + std::to_string(c.servers.size()));
        useServers(c.servers);
        screen->switchToMe();
        // The width is written straight into the canvas, so the layout has to be run again to use
        // it.
        GameCanvas::screenWidth = c.width;
        screen->layoutServerGrid();
        EXPECT_EQ(screen->gridColumns, c.columns);
        EXPECT_EQ(screen->gridRows, c.rows);
        ASSERT_EQ(screen->serverButtons.size(), c.servers.size());
        for (int32_t i = 0; i < int32_t(c.servers.size()); ++i) {
            const auto& b = screen->serverButtons[size_t(i)];
            // The grid is centred by taking off half its width, in whole numbers. At 512 wide with
            // three columns, that is 256 - 121, so the columns start at 135, 216 and 297, and the
            // fourth button is back at 135 in the next row.
            EXPECT_EQ(b->x, c.width / 2 + 81 * (i % c.columns) - c.columns * 81 / 2) << i;
            // Rows are centred on 150, half the screen's height: with two rows the first is a full
            // pitch above it and the second starts at 150.
            EXPECT_EQ(b->y, 150 + pitch * (i / c.columns) - pitch * c.rows / 2) << i;
            EXPECT_EQ(b->caption, c.servers[size_t(i)]);
            EXPECT_EQ(b->actionId, AccountListScreen::ACTION_SERVER_BASE + i);
        }
    }
    // Two servers on a wide screen, as pixels: 81 apart about the centre.
    useServers({"Alpha", "Beta"});
    GameCanvas::screenWidth = 512;
    // No explicit layout call here: the last case had one server, so the second button exists only
    // because switching to the screen rebuilds the grid.
    screen->switchToMe();
    EXPECT_EQ(screen->serverButtons[0]->x, 175);
    EXPECT_EQ(screen->serverButtons[1]->x, 256);
    EXPECT_EQ(screen->serverButtons[0]->y, 150 - pitch / 2);
}

TEST_F(AccountListScreenTest, TapsSelectARowClearItBelowTheListAndHitTheRowAreas) {
    withAccounts({"ann", "bo", "cy"});
    tapRow(1, 40);
    EXPECT_EQ(screen->selectedRow, 1);
    tapRow(3, 40);  // below the last row
    EXPECT_EQ(screen->selectedRow, -1);
    // Selects a row again, so that the -1 after the next tap comes from that tap and not from the
    // one before.
    tapRow(2, 40);
    tapAt(screen->listX + 40, screen->listY - 3);  // above the list
    EXPECT_EQ(screen->selectedRow, -1);

    // The sound manager is shared, so only the difference across this one tap is meaningful.
    const int32_t clicks = SoundManager::getInstance()->playCount;
    tapDelete(1);
    EXPECT_EQ(users(), (std::vector<std::string>{"ann", "cy"}));
    EXPECT_EQ(SoundManager::getInstance()->playCount, clicks + 1);
    EXPECT_EQ(SoundManager::getInstance()->lastEffect, SoundManager::EFFECT_CLICK);
    // Reads the store afresh to show that a delete is written at once, not just taken out of the
    // list in memory.
    std::vector<AccountPtr> stored;
    AccountStore::load(stored);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1]->user, "cy");
    // Just outside the area (64 x 24 from its corner): a selection, nothing deleted.
    tapRow(0, screen->listWidth - AccountListScreen::DELETE_AREA_FROM_RIGHT - 2);
    EXPECT_EQ(screen->selectedRow, 0);
    EXPECT_EQ(screen->accounts.size(), 2u);

    // Row 1 is cy now that bo is gone. Beta was at index 1 in the server list, but logging in
    // replaces that list with the account's own server, so the index becomes 0.
    tapLogin(1);
    EXPECT_EQ(AutoLogin::user, "cy");
    EXPECT_EQ(AutoLogin::password, "pw-cy");
    EXPECT_EQ(AutoLogin::serverIndex, 0);
    EXPECT_TRUE(RoutineRunner::isRunning(AutoLogin::running));
    // The list is the account's one server, chosen and stored.
    EXPECT_EQ(StartMenuScreen::serverNames, std::vector<std::string>{"Beta"});
    EXPECT_EQ(StartMenuScreen::serverPorts, std::vector<int16_t>{5001});
    EXPECT_EQ(StartMenuScreen::chosenServerIndex, 0);
    EXPECT_EQ(LocalStore::readInt(StartMenuScreen::SERVER_INDEX_KEY), 0);
}

TEST_F(AccountListScreenTest, ADeleteKeepsTheSelectionAndTheScrollRangeInsideTheList) {
    std::vector<std::string> names;
    for (int i = 0; i < 10; ++i) names.push_back("user" + std::to_string(i));
    withAccounts(names);
    // 10 rows of 30 in a list 230 high.
    EXPECT_EQ(screen->scrollList.maxY, 70);
    // Target and shown offset are set together so that no scrolling is under way and row 9 is in
    // view for the tap.
    screen->scrollList.targetY = screen->scrollList.shownY = 70;
    tapDelete(9);
    EXPECT_EQ(screen->accounts.size(), 9u);
    EXPECT_EQ(screen->selectedRow, -1) << "the deleted last row is no longer selected";
    // Nine rows of 30 less the 230 of the list leave 40. The target must be inside the new range
    // straight away, while the shown offset may take the ticks below to get there.
    EXPECT_EQ(screen->scrollList.maxY, 40);
    EXPECT_LE(screen->scrollList.targetY, 40);
    // With no row selected, edit and log in do nothing.
    screen->perform(AccountListScreen::ACTION_EDIT, nullptr);
    EXPECT_FALSE(screen->editorOpen);
    screen->perform(AccountListScreen::ACTION_LOGIN, nullptr);
    EXPECT_FALSE(RoutineRunner::isRunning(AutoLogin::running));
    client->tick(30);
    EXPECT_EQ(screen->scrollList.shownY, 40);
}

TEST_F(AccountListScreenTest, ADragScrollsTheListAndItSpringsBackPastEitherEnd) {
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) names.push_back("user" + std::to_string(i));
    withAccounts(names);
    // The client's raw pointer calls take window pixels, so the logical list position is
    // multiplied by ZOOM.
    const float x = float((screen->listX + 40) * ZOOM);
    const float top = float((screen->listY + 100) * ZOOM);
    // Down by 60: past the top, at half speed.
    client->pointerDown(x, top);
    client->tick();
    // The finger moves 10 at a time with a tick after each move, so the screen sees a drag in
    // progress and not a single jump.
    for (int step = 1; step <= 6; ++step) {
        client->pointerMove(x, top + float(step * 10 * ZOOM));
        client->tick();
    }
    EXPECT_LT(screen->scrollList.shownY, 0);
    client->pointerUp(x, top + float(60 * ZOOM));
    client->tick(20);
    EXPECT_EQ(screen->scrollList.shownY, 0);
    EXPECT_EQ(screen->selectedRow, -1) << "a drag selects nothing";
    // Up by 100: the list scrolls by as much.
    client->pointerDown(x, top);
    client->tick();
    for (int step = 1; step <= 10; ++step) {
        client->pointerMove(x, top - float(step * 10 * ZOOM));
        client->tick();
    }
    client->pointerUp(x, top - float(100 * ZOOM));
    client->tick(40);
    // Twelve rows give a range of 360 - 230 = 130, so a drag of 100 ends inside it. The check
    // leaves room for the exact resting place.
    EXPECT_GT(screen->scrollList.shownY, 50);
    EXPECT_LE(screen->scrollList.shownY, screen->scrollList.maxY);
}

TEST_F(AccountListScreenTest, TheEditorAddsWithTheDefaultServerAndEditsWithTheAccountsOwn) {
    tapButton(screen->addButton);
    ASSERT_TRUE(screen->editorOpen);
    EXPECT_EQ(screen->passwordField->inputMode, TextField::MODE_PASSWORD);
    // Typed text goes to the focused field, so the user field is tapped first; Tab then hands the
    // focus to the password field.
    tapAt(screen->userField->x + 10, screen->userField->y + 5);
    client->tick();
    client->typeText("ann");
    client->tapKey(platform::Key::Tab);
    EXPECT_TRUE(screen->passwordField->isFocused());
    EXPECT_FALSE(screen->userField->isFocused());
    client->typeText("Secret1x");
    EXPECT_EQ(screen->passwordField->getText(), "Secret1x");
    EXPECT_NE(screen->passwordField->shownText(), "Secret1x") << "masked";
    tapButton(screen->saveButton);
    EXPECT_FALSE(screen->editorOpen);
    ASSERT_EQ(screen->accounts.size(), 1u);
    EXPECT_EQ(screen->accounts[0]->user, "ann");
    // No server was picked in the editor, so the new account carries the default text.
    EXPECT_EQ(screen->accounts[0]->ipServer, AccountListScreen::DEFAULT_SERVER_TEXT);
    EXPECT_EQ(screen->accounts[0]->openPassword(), "Secret1x");

    // Edit: the fields and the server caption (its name, before the first field separator).
    withAccounts({"bo"});
    // Edit works on the selected row, so one has to be selected first.
    tapRow(0, 40);
    tapButton(screen->editButton);
    ASSERT_TRUE(screen->editorOpen);
    EXPECT_EQ(screen->userField->getText(), "bo");
    EXPECT_EQ(screen->passwordField->getText(), "pw-bo");
    EXPECT_EQ(screen->serverButton->caption, "Beta");
    // A server picked in the grid: the same rule for the caption.
    tapButton(screen->serverButton);
    ASSERT_TRUE(screen->serverGridOpen);
    EXPECT_EQ(screen->gridSelected, 1) << "the grid opens on the account's server";
    tapButton(screen->serverButtons[2]);
    EXPECT_FALSE(screen->serverGridOpen);
    EXPECT_TRUE(screen->editorOpen);
    EXPECT_EQ(screen->serverButton->caption, "Gamma");
    tapButton(screen->saveButton);
    ASSERT_EQ(screen->accounts.size(), 1u);
    // Name, host and port are those of index 2 in the server list, 5000 + 2. The edit replaces the
    // entry, so the count stays 1 and the untouched password survives.
    EXPECT_EQ(screen->accounts[0]->ipServer, "Gamma,127.0.0.1,5002,0;0;0");
    EXPECT_EQ(screen->accounts[0]->openPassword(), "pw-bo");
    // Cancel leaves the list as it was.
    tapButton(screen->addButton);
    tapButton(screen->cancelButton);
    EXPECT_FALSE(screen->editorOpen);
    EXPECT_EQ(screen->accounts.size(), 1u);
}

TEST_F(AccountListScreenTest, TheGridMovesByKeysFiresAndItsCancelGoesBackToTheEditor) {
    screen->perform(AccountListScreen::ACTION_ADD, nullptr);
    screen->perform(AccountListScreen::ACTION_SERVER_GRID, nullptr);
    ASSERT_EQ(screen->gridColumns, 3);
    EXPECT_EQ(screen->gridSelected, 0) << "the default server is none of these";
    // Three servers fill one row. The selection goes 1, 2, stays at 2 at the right edge and again
    // for Down, as there is no second row, then returns to 1. Wrapping round would have led back
    // to 0 on the third Right.
    for (auto key : {platform::Key::Right, platform::Key::Right, platform::Key::Right, platform::Key::Down,
                     platform::Key::Left}) {
        client->tapKey(key);
    }
    EXPECT_EQ(screen->gridSelected, 1);
    client->tapKey(platform::Key::Return);
    EXPECT_FALSE(screen->serverGridOpen);
    EXPECT_EQ(screen->serverButton->caption, "Beta");
    screen->perform(AccountListScreen::ACTION_SERVER_GRID, nullptr);
    tapButton(screen->backButton);  // the grid's cancel sits where back is
    EXPECT_FALSE(screen->serverGridOpen);
    // The same spot would leave the screen if the grid were closed; with it open, the tap only
    // goes back one level.
    EXPECT_TRUE(screen->editorOpen);
}

TEST_F(AccountListScreenTest, ASaveTooLongForTheStoreIsRefusedWithAMessage) {
    withAccounts({"ann"});
    const OptText before = LocalStore::readString(AccountStore::ACCOUNTS_KEY);
    screen->perform(AccountListScreen::ACTION_ADD, nullptr);
    screen->userField->setText(std::string(70000, 'n'));
    screen->perform(AccountListScreen::ACTION_SAVE, nullptr);
    EXPECT_EQ(LocalStore::readString(AccountStore::ACCOUNTS_KEY), before);
    // The refused account is taken out of the list again, so the screen shows what the store
    // holds.
    EXPECT_EQ(users(), std::vector<std::string>{"ann"});
    EXPECT_TRUE(screen->editorOpen) << "what was typed is still there to change";
    // The cast gives null both when no dialog is open and when it is of another kind.
    auto dialog = std::dynamic_pointer_cast<MessageDialog>(GameCanvas::currentDialog);
    ASSERT_NE(dialog, nullptr);
}

// On a full disk Add -> Save showed the account as saved; it was not in the file and
// nothing said so. The player is told, the list is what is stored, the editor keeps what
// was typed.
TEST_F(AccountListScreenTest, ASaveTheDiskRefusesIsShownAndTheEditorKeepsTheAccount) {
    // Loaded before the save, because the dialog's text is compared with saveFailedText below.
    UiText::loadTextSetA();
    withAccounts({"ann"});
    const OptText before = LocalStore::readString(AccountStore::ACCOUNTS_KEY);
    // A folder where the store's temporary file goes: the write fails as on a full disk.
    const auto blocker =
        LocalStore::getDataPath() / ("." + LocalStore::fileNameOf(AccountStore::ACCOUNTS_KEY) + ".tmp");
    // Made only after withAccounts, whose own save has to succeed.
    std::filesystem::create_directories(blocker);
    screen->perform(AccountListScreen::ACTION_ADD, nullptr);
    screen->userField->setText("bo");
    screen->perform(AccountListScreen::ACTION_SAVE, nullptr);
    EXPECT_EQ(LocalStore::readString(AccountStore::ACCOUNTS_KEY), before);
    EXPECT_EQ(users(), std::vector<std::string>{"ann"});
    EXPECT_TRUE(screen->editorOpen);
    EXPECT_EQ(screen->userField->getText(), "bo");
    auto dialog = std::dynamic_pointer_cast<MessageDialog>(GameCanvas::currentDialog);
    ASSERT_NE(dialog, nullptr);
    // The dialog holds its text as separate lines, so only the opening 20 characters are compared
    // with the first one.
    EXPECT_EQ(dialog->lines.front().substr(0, 20), UiText::saveFailedText.substr(0, 20));
    // The folder is empty, so a plain remove is enough to let the store write again.
    std::filesystem::remove(blocker);
}

TEST_F(AccountListScreenTest, TheStartMenuAndTheLoginScreenOpenItAndBackReturns) {
    auto menu = StartMenuScreen::canvasStartMenu();
    StartMenuScreen::menuMode = true;
    menu->switchToMe();
    client->tick(2);
    const auto button = AccountListScreen::getAccountsButton();
    EXPECT_EQ(button->x, 5);
    // The button sits in the bottom left corner, 5 from both edges of the 300 high screen.
    EXPECT_EQ(button->y, 300 - button->height - 5);
    EXPECT_EQ(button->width, 76);
    tapButton(button);
    EXPECT_EQ(GameCanvas::currentScreen, screen);
    tapButton(screen->backButton);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::startMenuScreen);
    auto login = LoginScreen::canvasLoginScreen();
    login->switchToMe();
    login->perform(LoginScreen::ACTION_ACCOUNTS, nullptr);
    EXPECT_EQ(GameCanvas::currentScreen, screen);
}

}  // namespace
}  // namespace rpg
