/*
 * Sends the main panel its yes/no questions, a viewed character's details and the actions for the
 * focused character, then checks the resulting state and the bytes answered. A question becomes
 * GameCanvas::currentDialog, whose left command is yes and right command is no; either one closes
 * the dialog. The panel, the dialog and the list of sent messages are shared, so steps that depend
 * on a fresh state clear them or send the question again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "dispatch/DispatchTestSupport.h"
#include "model/Character.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "ui/Command.h"
#include "ui/Dialog.h"

namespace rpg {
namespace {

using test::Body;

// The server's yes/no questions shown by the main panel, the viewed character's value and
// text, and the actions the server lists for the focused character.
class PanelPromptMessagesTest : public test::DispatchTest {
protected:
    void send(int command, const Body& body) { handle(test::received(command, body)); }
    // Null when no dialog is open, so an ASSERT on it fails cleanly instead of reaching through a
    // null dialog.
    static CommandPtr yesButton() { return GameCanvas::currentDialog ? GameCanvas::currentDialog->leftCommand : nullptr; }
    static CommandPtr noButton() { return GameCanvas::currentDialog ? GameCanvas::currentDialog->rightCommand : nullptr; }
};

TEST_F(PanelPromptMessagesTest, TheItemQuestionsYesSendsTheServersBytesBack) {
    const struct Case {
        int mode, container, index;
        // The first byte depends on the mode, 3 for mode 0 and 2 for mode 5; container and index
        // are echoed. Index 255 reads as -1 in a signed byte, and the added short contributes two
        // more -1 bytes, five in all.
        ByteArray expect;
    } cases[] = {
        {0, 1, 7, {3, 1, 7}},
        {5, 1, 7, {2, 1, 7}},
        // Index 255 names the item another way: the request adds the 16-bit -1.
        {0, 1, 255, {3, 1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " index " + std::to_string(c.index));
        // Drops the answer of the case before, so the size of 1 below counts this case alone.
        sent.clear();
        send(-43, Body().byte(c.mode).byte(c.container).byte(c.index).utf("Use it?"));
        ASSERT_TRUE(yesButton());
        EXPECT_EQ(yesButton()->actionId, 2004);
        EXPECT_EQ(noButton()->actionId, 4005);
        EXPECT_TRUE(sent.empty()) << "nothing before the answer";
        // Held in a local because performing it closes the dialog that carries the button.
        const CommandPtr yes = yesButton();
        yes->performAction();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].command, -43);
        EXPECT_EQ(sent[0].body, c.expect);
        EXPECT_FALSE(GameCanvas::currentDialog) << "the answer closes the dialog";
    }
}

TEST_F(PanelPromptMessagesTest, TheSaleQuestionsYesSendsTheModeAndTheValueAndNoSendsNothing) {
    send(7, Body().byte(1).i16(300).utf("Sell it?"));
    ASSERT_TRUE(yesButton());
    EXPECT_EQ(yesButton()->actionId, 3003);
    const CommandPtr no = noButton();
    no->performAction();
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(GameCanvas::currentDialog);

    // "No" closed the first dialog, so the question has to be asked again before "yes" can be
    // pressed.
    send(7, Body().byte(1).i16(300).utf("Sell it?"));
    const CommandPtr yes = yesButton();
    yes->performAction();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, 7);
    // The value goes out high byte first: 300 = 1 * 256 + 44, hence 0x01, 0x2c.
    EXPECT_EQ(sent[0].body, (ByteArray{1, 1, 0x01, 0x2c}));
}

TEST_F(PanelPromptMessagesTest, EveryNoButtonOfThePanelOnlyClosesTheDialog) {
    for (int32_t action : {4005, 4007, 10020}) {
        SCOPED_TRACE(action);
        // Asked anew in each round, since the action before has closed the dialog.
        send(-43, Body().byte(0).byte(1).byte(7).utf("Use it?"));
        ASSERT_TRUE(GameCanvas::currentDialog);
        // Performed on the panel directly, because the button of this question carries only 4005.
        SidePanel::mainPanel()->perform(action, nullptr);
        EXPECT_FALSE(GameCanvas::currentDialog);
    }
    EXPECT_TRUE(sent.empty());
}

TEST_F(PanelPromptMessagesTest, TheViewedCharacterTakesItsValueAndTextOnlyWhileThePanelShowsOne) {
    const SidePanelPtr panel = SidePanel::mainPanel();
    // Without a viewed character only the first int is read: the rest may be missing.
    send(-79, Body().i32(5));
    auto bo = std::make_shared<Character>();
    panel->targetCharacter = bo;
    // 4200000000 is above 2147483647, the largest signed 32-bit value, so narrowing the field
    // anywhere would show.
    send(-79, Body().i32(5).i64(4200000000LL).utf("Meadow runner"));
    EXPECT_EQ(bo->experience, 4200000000LL);
    EXPECT_EQ(bo->viewText, "Meadow runner");
}

TEST_F(PanelPromptMessagesTest, TheServersActionsBecomeMenuCommandsOfTheFocus) {
    const SidePanelPtr panel = SidePanel::mainPanel();
    auto bo = std::make_shared<Character>();
    bo->charId = 40;
    Character::myCharacter()->focusCharacter = bo;
    // One entry in each list beforehand, to tell appending from replacing.
    panel->commandList.addElement(std::make_shared<Command>("Trade", 11113));
    panel->commandArgTexts.addElement(OptText("9"));

    // None listed changes nothing, not even the lists.
    send(-30, Body().byte(63).byte(0));
    EXPECT_EQ(panel->commandList.size(), 1);
    EXPECT_EQ(panel->commandArgTexts.size(), 1);

    // After the count, each action is a caption, a second text that may be empty, and a short id.
    send(-30, Body().byte(63).byte(2).utf("Wave").utf("").i16(301).utf("Bow").utf("deeply").i16(302));
    // Commands are appended, 1 + 2 = 3, while the id texts start over with 2, so "Wave" is command
    // 1 but its id is text 0.
    ASSERT_EQ(panel->commandList.size(), 3);
    EXPECT_EQ(panel->commandArgTexts.size(), 2) << "the id list is replaced";
    EXPECT_EQ(panel->commandArgTexts.elementAt(0), OptText("301"));
    EXPECT_EQ(panel->commandArgTexts.elementAt(1), OptText("302"));
    const CommandPtr wave = panel->commandList.elementAt(1);
    const CommandPtr bow = panel->commandList.elementAt(2);
    EXPECT_EQ(wave->caption, "Wave");
    EXPECT_EQ(wave->actionId, GameScreen::ACTION_CHOSEN_CHARACTER_ACTION);
    EXPECT_EQ(wave->param, bo);
    EXPECT_EQ(bow->subText, "deeply");
    // Each listed id would overwrite the one before, so the last, 302, remains.
    EXPECT_EQ(bo->chosenActionId, 302);
    EXPECT_EQ(panel->rowCount, 3);
    EXPECT_EQ(panel->rowHeight, 24);
    EXPECT_EQ(panel->scrollOffset, 0);
}

}  // namespace
}  // namespace rpg
