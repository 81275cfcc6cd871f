/*
 * Checks dialogs inside the running client: which keys and taps they take, what they hide from the
 * screen behind, how one replaces another, and how the timed notice behaves. The dialog shown is
 * the one in GameCanvas::currentDialog, so showing another replaces it. Commands built by the
 * fixture report to a listener separate from the screen's, which tells a test which side answered.
 * Time is counted in client ticks of 20 ms.
 */
#include <gtest/gtest.h>

#include "ui/Dialog.h"
#include "ui/InputDialog.h"
#include "ui/MessageDialog.h"
#include "screens/NoticeBox.h"
#include "ui/TextField.h"
#include "gfx/GameFont.h"
#include "support/UiHarnessSupport.h"

namespace rpg {
namespace {

using test::RecordingListener;
using Key = platform::Key;

// Remembers what the screen saw of the keys in each tick.
class WatchingScreen final : public test::PlainScreen {
public:
    int ticksWithKeys = 0;
    int ticks = 0;
    void update() override {
        ++ticks;
        // The pointer's release counts as a key here, so a tap that leaks through the dialog is
        // caught as well.
        bool any = GameCanvas::pointerReleased;
        for (bool k : GameCanvas::keysPressed) any = any || k;
        for (bool k : GameCanvas::keysHeld) any = any || k;
        if (any) ++ticksWithKeys;
    }
};

class DialogTest : public test::UiHarnessTest {
protected:
    std::shared_ptr<Command> command(int32_t id, const std::string& caption = "X") {
        return std::make_shared<Command>(caption, dialogListener, id, nullptr);
    }
    std::shared_ptr<RecordingListener> dialogListener = std::make_shared<RecordingListener>();
};

TEST_F(DialogTest, ADialogTickClearsEveryKeySoTheScreenSeesNone) {
    auto watching = std::make_shared<WatchingScreen>();
    watching->switchToMe();
    auto dialog = std::make_shared<Dialog>();
    GameCanvas::currentDialog = dialog;
    for (Key key : {Key::Return, Key::F1, Key::F2, Key::Up, Key::Down, Key::Num0, Key::Left}) client->pressKey(key);
    client->frameWithoutTick();
    tapAt(CENTRE_X, AREA_Y);
    client->tick(2);
    // The screen keeps updating behind the dialog; without this check, a count of zero could also
    // mean that it was never called.
    EXPECT_GT(watching->ticks, 0);
    EXPECT_EQ(watching->ticksWithKeys, 0);
    // Keys still held when the dialog goes are not pressed again on the screen.
    GameCanvas::currentDialog.reset();
    client->tick();
    EXPECT_EQ(watching->ticksWithKeys, 0);
}

TEST_F(DialogTest, TheDialogSetsOnlyTheKeysItReads) {
    auto dialog = std::make_shared<Dialog>();
    // Two codes lead to each key number, as 10 and -5 do to 25. Digits and letters raise nothing:
    // with -1 the comparison n == c.number is false for every slot, so the loop requires all flags
    // to be down.
    const struct {
        int32_t code;
        int number;  // -1: none
    } cases[] = {{10, 25}, {-5, 25}, {-2, 22}, {-39, 22}, {-1, 21}, {-38, 21},
                 {-7, 13}, {-22, 13}, {-6, 12}, {-21, 12}, {-3, -1}, {48, -1}, {65, -1}};
    for (const auto& c : cases) {
        GameCanvas::clearKeysPressed();
        GameCanvas::clearKeysHeld();
        dialog->keyPress(c.code);
        for (int n = 0; n < GameCanvas::KEY_COUNT; ++n) {
            EXPECT_EQ(GameCanvas::keysPressed[size_t(n)], n == c.number) << c.code << " " << n;
            EXPECT_EQ(GameCanvas::keysHeld[size_t(n)], n == c.number) << c.code << " " << n;
        }
    }
}

TEST_F(DialogTest, TheDialogsSoftKeysFireFromKeysAndTaps) {
    auto dialog = std::make_shared<Dialog>();
    dialog->leftCommand = command(21);
    dialog->centreCommand = command(22);
    dialog->rightCommand = command(23);
    GameCanvas::currentDialog = dialog;
    client->tapKey(Key::F1);
    client->tapKey(Key::Return);
    client->tapKey(Key::F2);
    EXPECT_EQ(dialogListener->actions, (std::vector<int32_t>{21, 22, 23}));
    dialogListener->actions.clear();
    // The taps come in a different order from the keys above, so each id is tied to its place and
    // not to its turn.
    for (int x : {RIGHT_X, LEFT_X, CENTRE_X}) tapAt(x, AREA_Y);
    EXPECT_EQ(dialogListener->actions, (std::vector<int32_t>{23, 21, 22}));
    EXPECT_TRUE(listener->actions.empty());
}

TEST_F(DialogTest, OneDialogAtATime) {
    GameCanvas::messageDialog->setMessage("first", nullptr, command(31), nullptr);
    GameCanvas::messageDialog->show();
    GameCanvas::inputDialog = InputDialog::create();
    GameCanvas::inputDialog->open("second", command(32), TextField::MODE_TEXT);
    EXPECT_EQ(GameCanvas::currentDialog, GameCanvas::inputDialog);
    // Only the dialog shown answers: Return fires the input dialog's command.
    client->tapKey(Key::Return);
    EXPECT_EQ(dialogListener->actions, std::vector<int32_t>{32});
    // Its cancel command closes it through the canvas, and nothing else is open then.
    client->tapKey(Key::F1);
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
    // Showing the stock message again replaces whatever was shown.
    GameCanvas::inputDialog->open("third", command(33), TextField::MODE_TEXT);
    GameCanvas::messageDialog->show();
    EXPECT_EQ(GameCanvas::currentDialog, GameCanvas::messageDialog);
}

TEST_F(DialogTest, TheMessageBoxGrowsPastFourLines) {
    auto dialog = GameCanvas::messageDialog;
    const int32_t fontHeight = GameFont::font06->getHeight();
    // The box is at least 80 high; past four lines it is the height of the lines plus 20. With a
    // line of 13 pixels, five lines would give 5 * 13 + 20 = 85.
    const struct {
        std::string text;
        size_t lines;
        int32_t boxHeight;
    } cases[] = {{"one", 1, 80},
                 {"1\n2\n3\n4", 4, 80},
                 {"1\n2\n3\n4\n5", 5, 5 * fontHeight + 20},
                 {"1\n2\n3\n4\n5\n6\n7", 7, 7 * fontHeight + 20}};
    for (const auto& c : cases) {
        dialog->setMessage(c.text, nullptr, nullptr, nullptr);
        ASSERT_EQ(dialog->lines.size(), c.lines) << c.text;
        EXPECT_EQ(dialog->boxHeight, c.boxHeight) << c.text;
    }
    // setText replaces the text and leaves the commands.
    auto ok = command(1);
    dialog->setMessage("1\n2\n3\n4\n5", nullptr, ok, nullptr);
    dialog->setText("short");
    EXPECT_EQ(dialog->boxHeight, 80);
    EXPECT_EQ(dialog->centreCommand, ok);
}

TEST_F(DialogTest, OnTouchScreensTheCommandsBecomeButtonsAboveTheBar) {
    ASSERT_TRUE(GameCanvas::isTouch);
    auto left = command(41), centre = command(42), right = command(43);
    GameCanvas::messageDialog->setMessage("choose", left, centre, right);
    // Each button is 68 wide: left covers 183 to 251, centre 221 to 289 and right 261 to 329, so
    // the centre one overlaps both neighbours.
    EXPECT_EQ(left->x, 256 - 73);
    EXPECT_EQ(centre->x, 256 - 35);
    EXPECT_EQ(right->x, 256 + 5);
    for (const auto& c : {left, centre, right}) EXPECT_EQ(c->y, 300 - 50);
    GameCanvas::messageDialog->show();
    // The buttons take the taps, not the soft-key areas under them.
    tapAt(CENTRE_X, AREA_Y);
    EXPECT_TRUE(dialogListener->actions.empty());
    tapAt(256 + 5 + 40, 300 - 50 + 10);
    EXPECT_EQ(dialogListener->actions, std::vector<int32_t>{43});
}

// The tap at x 271 falls inside both the centre rectangle, 221 to 289, and the right one, which
// starts at 261. The empty caption keeps the centre button from taking the tap, but its command
// has to stay set because Return still fires it.
TEST_F(DialogTest, AnEmptyCentreButtonDoesNotTakeTapsMeantForTheRightOne) {
    // A yes/no question: the centre has no caption and fires "yes" from the fire key only.
    auto yes = command(61, "Yes"), hidden = command(61, ""), no = command(62, "No");
    GameCanvas::messageDialog->setMessage("sure?", yes, hidden, no);
    GameCanvas::messageDialog->show();
    // The left half of "no" lies under the centre button's rectangle.
    tapAt(256 + 5 + 10, 300 - 50 + 10);
    EXPECT_EQ(dialogListener->actions, std::vector<int32_t>{62});
    client->tapKey(Key::Return);
    EXPECT_EQ(dialogListener->actions, (std::vector<int32_t>{62, 61}));
}

TEST_F(DialogTest, TheWaitMessageClosesItselfAfterFiveSeconds) {
    // A tick count of 0 gives the notice no end of its own, so when it is gone below, the closing
    // dialog has hidden it.
    NoticeBox::show(std::string("busy"), std::nullopt, 0);
    GameCanvas::messageDialog->showWaitMessage();
    EXPECT_EQ(GameCanvas::currentDialog, GameCanvas::messageDialog);
    EXPECT_EQ(GameCanvas::messageDialog->lines, std::vector<std::string>{UiText::waitText});
    EXPECT_EQ(GameCanvas::messageDialog->centreCommand, nullptr);
    // 5000 ms at 20 ms a tick is 250 ticks. The dialog is still up after 248 and gone after 251,
    // which leaves a little slack on both sides of the limit.
    client->tick(5000 / 20 - 2);
    EXPECT_EQ(GameCanvas::currentDialog, GameCanvas::messageDialog);
    client->tick(3);
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
    // Closing a dialog also ends the notice.
    EXPECT_FALSE(NoticeBox::noticeVisible);
    // show of the same dialog cancels a pending close.
    GameCanvas::messageDialog->showWaitMessage();
    GameCanvas::messageDialog->show();
    // 300 ticks are 6 seconds, past the moment when a close still pending would have struck.
    client->tick(300);
    EXPECT_EQ(GameCanvas::currentDialog, GameCanvas::messageDialog);
}

TEST_F(DialogTest, TheInputDialogTypesIntoItsFieldAndDeletesOnTheRightKey) {
    GameCanvas::inputDialog = InputDialog::create();
    auto dialog = GameCanvas::inputDialog;
    dialog->textField->setText("old");
    dialog->open("Name?", command(51), TextField::MODE_PASSWORD);
    EXPECT_EQ(dialog->textField->getText(), "");
    EXPECT_EQ(dialog->textField->inputMode, TextField::MODE_PASSWORD);
    EXPECT_EQ(dialog->rightCommand, dialog->textField->deleteCommand);
    // Space adds nothing in this mode, so four keys give ab1.
    for (Key key : {Key::A, Key::B, Key::Space, Key::Num1}) client->tapKey(key);
    EXPECT_EQ(dialog->textField->getText(), "ab1");
    client->tapKey(Key::F2);
    EXPECT_EQ(dialog->textField->getText(), "ab");
    // The canvas's close puts the field's limit back.
    dialog->textField->maxLength = 6;
    // The field outlives one question, so a limit set for it must not carry over to the next.
    GameCanvas::closeDialog();
    EXPECT_EQ(dialog->textField->maxLength, TextField::DEFAULT_MAX_LENGTH);
}

TEST_F(DialogTest, TheNoticeBoxShowsCountsDownAndHides) {
    // Without a first line the call shows nothing, even with a second line and a tick count.
    NoticeBox::show(std::nullopt, std::string("ignored"), 5);
    EXPECT_FALSE(NoticeBox::noticeVisible);
    NoticeBox::show(std::string("saved"), std::string("second"), 3);
    EXPECT_TRUE(NoticeBox::noticeVisible);
    // A first line of nothing leaves a shown notice as it was.
    NoticeBox::show(std::nullopt, std::nullopt, 0);
    EXPECT_EQ(NoticeBox::noticeLine1, "saved");
    // A count of 3 keeps the notice through two ticks and hides it on the third. Hiding resets the
    // first line to empty text but the second to no value.
    client->tick(2);
    EXPECT_TRUE(NoticeBox::noticeVisible);
    client->tick();
    EXPECT_FALSE(NoticeBox::noticeVisible);
    EXPECT_EQ(NoticeBox::noticeLine1, "");
    EXPECT_EQ(NoticeBox::noticeLine2, std::nullopt);
    // Ticks 0: until hidden.
    NoticeBox::show(std::string("stays"), std::nullopt, 0);
    client->tick(2000);
    EXPECT_TRUE(NoticeBox::noticeVisible);
    // showWait replaces the endless notice, text and tick count included, and raises a flag that
    // hide has to lower along with the notice.
    NoticeBox::showWait();
    EXPECT_TRUE(NoticeBox::noticeIsWait);
    EXPECT_EQ(NoticeBox::noticeLine1, UiText::waitText);
    EXPECT_EQ(NoticeBox::noticeTicks, NoticeBox::WAIT_TICKS);
    NoticeBox::hide();
    EXPECT_FALSE(NoticeBox::noticeIsWait);
    EXPECT_FALSE(NoticeBox::noticeVisible);
}

}  // namespace
}  // namespace rpg
