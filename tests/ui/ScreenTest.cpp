/*
 * Checks how taps and keys reach the three soft-key commands, and who receives them when a dialog
 * or the chat box is open. The harness supplies a screen whose left, centre and right commands
 * report actions 1, 2 and 3 to a recording listener, so a test reads the recorded numbers to see
 * what fired. A command fires when the pointer is released; while it is held, the focused index
 * (0, 1 or 2, or -1 for none) follows it.
 */
#include <gtest/gtest.h>

#include "screens/ChatInputBox.h"
#include "ui/Dialog.h"
#include "support/UiHarnessSupport.h"

namespace rpg {
namespace {

using test::RecordingListener;
using Key = platform::Key;

class ScreenTest : public test::UiHarnessTest {};

// Later tests use literal coordinates such as 511, 299, which hold only at this size.
TEST_F(ScreenTest, TheLogicalScreenIsTheOneTheAreasAssume) {
    EXPECT_EQ(GameCanvas::screenWidth, 512);
    EXPECT_EQ(GameCanvas::screenHeight, 300);
    EXPECT_GT(Screen::softKeyBarHeight, 8);
}

TEST_F(ScreenTest, ATapOnEachAreaFiresThatSoftKeyOnly) {
    // The upper edge is tested on both sides: y = 300 - 26 - 5 = 269 fires and 268 does not.
    const struct {
        int x, y;
        std::vector<int32_t> fired;
    } cases[] = {
        {LEFT_X, AREA_Y, {1}},
        {CENTRE_X, AREA_Y, {2}},
        {RIGHT_X, AREA_Y, {3}},
        // The areas reach 5 pixels above the keys and run to the bottom edge.
        {0, 300 - 26 - 5, {1}},
        {511, 299, {3}},
        // Between the areas and above them nothing fires.
        {150, AREA_Y, {}},
        {LEFT_X, 300 - 26 - 6, {}},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so an action left from the previous tap cannot count for this
        // one.
        listener->actions.clear();
        tapAt(c.x, c.y);
        EXPECT_EQ(listener->actions, c.fired) << c.x << "," << c.y;
        EXPECT_EQ(Screen::focusedSoftKey, -1);
    }
}

TEST_F(ScreenTest, TheSoftKeysFireFromTheirKeys) {
    const struct {
        Key key;
        int32_t action;
    } cases[] = {{Key::F1, 1}, {Key::Return, 2}, {Key::F2, 3}};
    for (const auto& c : cases) {
        listener->actions.clear();
        client->tapKey(c.key);
        EXPECT_EQ(listener->actions, std::vector<int32_t>{c.action});
    }
}

TEST_F(ScreenTest, ATapStartingLeftAndReleasedRightFiresRightOnly) {
    downAt(LEFT_X, AREA_Y);
    EXPECT_EQ(Screen::focusedSoftKey, 0);
    moveTo(RIGHT_X, AREA_Y);
    EXPECT_TRUE(GameCanvas::pointerDragging);
    // Focus has moved from 0 to 2 with the drag, and the release fires the area it ends on, not
    // the one it began on.
    EXPECT_EQ(Screen::focusedSoftKey, 2);
    upAt(RIGHT_X, AREA_Y);
    EXPECT_EQ(listener->actions, std::vector<int32_t>{3});
}

TEST_F(ScreenTest, HoldingOverASoftKeyShowsItPressedWithoutFiring) {
    downAt(CENTRE_X, AREA_Y);
    client->tick(3);
    EXPECT_EQ(Screen::focusedSoftKey, 1);
    EXPECT_TRUE(listener->actions.empty());
    upAt(CENTRE_X, AREA_Y);
    EXPECT_EQ(listener->actions, std::vector<int32_t>{2});
}

TEST_F(ScreenTest, WithADialogOpenTheAreasBelongToTheDialog) {
    auto dialogListener = std::make_shared<RecordingListener>();
    auto dialog = std::make_shared<Dialog>();
    dialog->leftCommand = std::make_shared<Command>("DL", dialogListener, 11, nullptr);
    dialog->rightCommand = std::make_shared<Command>("DR", dialogListener, 13, nullptr);
    GameCanvas::currentDialog = dialog;
    // The dialog has no centre command, so the middle tap reaches nobody: it does not fall through
    // to the screen's own centre command.
    for (int x : {LEFT_X, CENTRE_X, RIGHT_X}) tapAt(x, AREA_Y);
    EXPECT_TRUE(listener->actions.empty());
    EXPECT_EQ(dialogListener->actions, (std::vector<int32_t>{11, 13}));
    // Nor do the screen's own commands count as tapped while the pointer is over them.
    downAt(CENTRE_X, AREA_Y);
    EXPECT_FALSE(Screen::isCommandTapped(screen->centreCommand));
}

TEST_F(ScreenTest, WhileTheChatBoxIsOpenItsCommandsTakeTheSideKeys) {
    auto chatListener = std::make_shared<RecordingListener>();
    auto box = ChatInputBox::getInstance();
    box->sendCommand = std::make_shared<Command>("send", chatListener, 8000, nullptr);
    box->closeCommand = std::make_shared<Command>("close", chatListener, 8001, nullptr);
    box->isOpen = true;
    client->tapKey(Key::F1);
    client->tapKey(Key::F2);
    // The chat box takes F1 and F2, but Return still reaches the screen's centre command, hence
    // the 2 below.
    client->tapKey(Key::Return);
    EXPECT_EQ(chatListener->actions, (std::vector<int32_t>{8000, 8001}));
    EXPECT_EQ(listener->actions, std::vector<int32_t>{2});
}

TEST_F(ScreenTest, ACommandWithItsOwnPositionIsTappedOnItsButton) {
    // A position of its own takes the command out of the soft-key bar, so the centre area goes
    // dead and the button at 100, 100 answers instead.
    screen->centreCommand->x = 100;
    screen->centreCommand->y = 100;
    tapAt(CENTRE_X, AREA_Y);
    EXPECT_TRUE(listener->actions.empty());
    tapAt(110, 110);
    EXPECT_EQ(listener->actions, std::vector<int32_t>{2});
}

TEST_F(ScreenTest, SwitchingLeavesThePreviousScreenAndForgetsHeldKeys) {
    client->pressKey(Key::Return);
    // Delivers the press without running a tick; index 25 is the slot Return sets.
    client->frameWithoutTick();
    EXPECT_TRUE(GameCanvas::keysHeld[25]);
    auto next = std::make_shared<test::PlainScreen>();
    next->switchToMe();
    EXPECT_EQ(screen->leaves, 1);
    EXPECT_EQ(GameCanvas::currentScreen, next);
    // Return was never released, so without this reset the new screen would start with it held.
    EXPECT_FALSE(GameCanvas::keysHeld[25]);
    EXPECT_FALSE(GameCanvas::keysPressed[25]);
    // Switching to the screen already shown still tells it it is left, as any switch does.
    next->switchToMe();
    EXPECT_EQ(next->leaves, 1);
}

}  // namespace
}  // namespace rpg
