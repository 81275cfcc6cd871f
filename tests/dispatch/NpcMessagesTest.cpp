/*
 * Feeds hand-built message bodies for the NPC, menu, prompt and info commands to the client, then
 * checks what it shows and what it sends back. A test writes the fields in the order they are
 * read, passes them to handle() and inspects shared state such as GameCanvas::menu,
 * GameCanvas::currentDialog or NpcDialog::openSpeech. Answers come from performing the commands
 * held by those widgets, and their bytes are looked up among the recorded messages. That state
 * outlives a single message, so the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DispatchTestSupport.h"
#include "app/GameCanvas.h"
#include "fx/InfoPanel.h"
#include "model/Character.h"
#include "model/Npc.h"
#include "model/NpcTemplate.h"
#include "net/Log.h"
#include "panel/SidePanel.h"
#include "screens/CountdownPopup.h"
#include "screens/GameScreen.h"
#include "screens/NpcDialog.h"
#include "text/UiText.h"
#include "ui/Command.h"
#include "ui/InputDialog.h"
#include "screens/Menu.h"
#include "ui/MessageDialog.h"
#include "screens/NoticeBox.h"
#include "ui/TextField.h"

namespace rpg {
namespace {

using test::Body;
using test::received;

// Used both as an index into the template list and as the id in the messages, so SetUp has to
// create WARDEN + 1 templates: 0 to 7.
constexpr int WARDEN = 7;
// Travels as a 16-bit field, so it must fit in a short. Tests compare it with portraitId to show
// that the field was read.
constexpr int AVATAR = 1234;

// The NPC messages on the whole client, their answers taken as the request service hands
// them to the session.
class NpcMessagesTest : public test::DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        // The list is static and looked up by position, so leftovers would shift the new entries
        // and npcTemplates[WARDEN] would be some other template.
        Npc::npcTemplates.clear();
        for (int id = 0; id <= WARDEN; ++id) {
            Npc::npcTemplates.push_back(std::make_shared<NpcTemplate>(id, "npc " + std::to_string(id), 0, 0, 0));
        }
        // One entry of each shape: a caption with two sub-entries, an empty one, and a lone
        // caption. The empty one adds no row to the options menu.
        Npc::npcTemplates[WARDEN]->menuTexts = {{"Trade", "Buy", "Sell"}, {}, {"Talk"}};
        warden = std::make_shared<Npc>(WARDEN, 0, 300, 200, WARDEN, 55);
        // On the map but not in focus. Several messages read different fields depending on the
        // focus, so tests that need it call focusWarden() first.
        GameScreen::npcs.addElement(warden);
        InfoPanel::getInstance()->mascotImages[0] = {1, 2, 3};
        Character::myCharacter()->classIndex = 0;
    }
    // This overload hides the base class's handle, so the call has to be qualified; unqualified,
    // it would find only this one and not compile.
    void handle(int command, const Body& body = Body()) { DispatchTest::handle(received(command, body)); }
    void focusWarden() { Character::myCharacter()->focusNpc = warden; }
    // The command the bottom menu would fire for its entry `index`, fired as the menu fires it.
    void choose(int index) {
        Menu& menu = *GameCanvas::menu;
        // A failed ASSERT returns from choose() only; the calling test runs on.
        ASSERT_LT(index, menu.items.size());
        menu.selected = index;
        // Closed before the action runs, because the action may open the menu again with
        // sub-entries. Closing it afterwards would undo that.
        menu.isOpen = false;
        // The local pointer keeps the command alive while it runs, even if its action refills the
        // menu's items.
        const CommandPtr chosen = menu.items.elementAt(index);
        chosen->performAction();
    }
    // Body of the latest message sent with this command. With none sent it is empty, so a
    // comparison fails instead of reading past the end.
    ByteArray lastBody(int command) {
        const auto all = sentWith(command);
        return all.empty() ? ByteArray{} : all.back().body;
    }

    NpcPtr warden;
};

// The byte after the text picks the buttons. 0 gives close alone in the second slot; 1 reads two
// more texts, link then caption, and moves close to the third slot; 5 gives no button.
TEST_F(NpcMessagesTest, LongTextPlacesACloseButtonOrALinkAndACloseButton) {
    const int w = GameCanvas::screenWidth, h = GameCanvas::screenHeight;
    handle(-70, Body().i16(AVATAR).utf("Rules of the keep").byte(0));
    auto dialog = NpcDialog::openLongText;
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->speaker->portraitId, AVATAR);
    ASSERT_TRUE(dialog->secondCommand);
    EXPECT_EQ(dialog->secondCommand->actionId, NpcDialog::ACTION_CLOSE);
    EXPECT_EQ(dialog->secondCommand->x, w / 2 - 35);
    EXPECT_EQ(dialog->secondCommand->y, h - 35);
    EXPECT_FALSE(dialog->thirdCommand);
    dialog->secondCommand->performAction();
    EXPECT_FALSE(NpcDialog::openLongText);

    handle(-70, Body().i16(AVATAR).utf("News").byte(1).utf("https://example.org/news").utf("Read"));
    dialog = NpcDialog::openLongText;
    ASSERT_TRUE(dialog && dialog->secondCommand && dialog->thirdCommand);
    EXPECT_EQ(dialog->secondCommand->caption, "Read");
    EXPECT_EQ(dialog->secondCommand->actionId, NpcDialog::ACTION_LINK);
    // The caption is only the shown text; the link itself is carried in the command's param.
    EXPECT_EQ(std::dynamic_pointer_cast<BoxedText>(dialog->secondCommand->param)->value, "https://example.org/news");
    // Two buttons straddle the middle: at a width of 320 the link starts at 85 and close at 171,
    // while the lone close button above starts at 125.
    EXPECT_EQ(dialog->secondCommand->x, w / 2 - 75);
    EXPECT_EQ(dialog->thirdCommand->actionId, NpcDialog::ACTION_CLOSE);
    EXPECT_EQ(dialog->thirdCommand->x, w / 2 + 11);
    EXPECT_EQ(dialog->thirdCommand->y, h - 35);

    // The link dialog is still open here, so this message also has to replace it.
    handle(-70, Body().i16(AVATAR).utf("Plain").byte(5));
    EXPECT_FALSE(NpcDialog::openLongText->secondCommand) << "other modes: no buttons";
}

TEST_F(NpcMessagesTest, NpcMenuOfTheFocusedNpcAnswersWithItsTemplateAndTheChosenIndex) {
    focusWarden();
    // With the warden in focus the body ends after the counted captions; no avatar follows.
    handle(32, Body().i16(WARDEN).utf("How can I help?").byte(3).utf("Speech").utf("Rules").utf("Ask"));
    ASSERT_TRUE(Character::npcDialog);
    EXPECT_EQ(Character::npcDialog->speaker, warden);
    EXPECT_EQ(Character::npcDialog->lines, std::vector<std::string>{"How can I help?"});
    ASSERT_TRUE(GameCanvas::menu->isOpen);
    ASSERT_EQ(GameCanvas::menu->items.size(), 3);
    EXPECT_EQ(GameCanvas::menu->items.elementAt(2)->caption, "Ask");
    choose(2);
    // The answer is the template id as a short and the chosen row as a byte: 7, then 2 for "Ask".
    EXPECT_EQ(lastBody(32), Body().i16(WARDEN).byte(2).bytes());
}

TEST_F(NpcMessagesTest, NpcMenuForAnUnfocusedNpcUsesAPlaceholderAndReadsTheAvatar) {
    // The warden stands on the map but is not in focus: the avatar short follows.
    handle(32, Body().i16(WARDEN).utf("Hello").byte(1).utf("Only").i16(AVATAR));
    ASSERT_TRUE(Character::npcDialog);
    const NpcPtr speaker = Character::npcDialog->speaker;
    ASSERT_TRUE(speaker);
    // The placeholder shares the warden's template id but is an object of its own, placed at x
    // -100.
    EXPECT_NE(speaker, warden);
    EXPECT_EQ(speaker->portraitId, AVATAR);
    EXPECT_EQ(speaker->x, -100);
    EXPECT_EQ(speaker->templateId(), WARDEN);
    // Without the avatar the message fails.
    Log::Capture capture;
    handle(32, Body().i16(WARDEN).utf("Hello").byte(1).utf("Only"));
    EXPECT_TRUE(capture.contains("message 32 dropped"));
    // A count past what the body holds fails too, before it reads a text that is not there.
    handle(32, Body().i16(WARDEN).utf("Hello").byte(120).utf("Only").i16(AVATAR));
    // The capture counts from its creation, so this is one drop for the missing avatar and one for
    // the count of 120.
    EXPECT_EQ(capture.count("message 32 dropped"), 2u);
}

TEST_F(NpcMessagesTest, SpeechOfAMapNpcAndOfAnAbsentGuide) {
    // Unlike the menu message, a speech finds its speaker on the map without any focus, and no
    // avatar is sent for it. The <page> mark splits the text, here into two pages.
    handle(38, Body().i16(WARDEN).utf("Welcome<page>to the keep"));
    ASSERT_TRUE(NpcDialog::openSpeech);
    EXPECT_EQ(NpcDialog::openSpeech->speaker, warden);
    EXPECT_EQ(NpcDialog::openSpeech->pages.size(), 2u);
    EXPECT_TRUE(Character::inputBlocked);
    // The guide is not on the map: its head is the own class's until the server names one.
    handle(38, Body().i16(NpcDialog::GUIDE_NPC_ID).utf("Follow me").i16(AVATAR));
    const NpcPtr guide = NpcDialog::openSpeech->speaker;
    EXPECT_EQ(guide->charId, NpcDialog::GUIDE_NPC_ID);
    EXPECT_EQ(guide->portraitId, AVATAR);
    EXPECT_TRUE(NpcDialog::guideSpeaker);
}

TEST_F(NpcMessagesTest, SpeechAsksTheShownMainPanelToCloseOnceItsGuardHasRunOut) {
    const SidePanelPtr panel = SidePanel::mainPanel();
    panel->openMainPanel();
    panel->show();
    // Within the opening guard the panel refuses; once it has run out, the speech closes it.
    handle(38, Body().i16(WARDEN).utf("Welcome"));
    EXPECT_FALSE(panel->closeRequested);
    // The guard is a tick count and nothing updates the panel in this test, so it is run out by
    // hand.
    panel->openGuardTicks = 0;
    handle(38, Body().i16(WARDEN).utf("Welcome"));
    EXPECT_TRUE(panel->closeRequested);
    ASSERT_TRUE(NpcDialog::openSpeech);
}

TEST_F(NpcMessagesTest, OptionsMenuTakesTheServersTextsThenTheFocusedNpcsEntries) {
    focusWarden();
    // No count precedes the captions: they are read until the body ends, and the template's
    // entries follow. Two texts and three entries, one of them empty, give four rows.
    handle(33, Body().utf("Speech").utf("Rules"));
    Menu& menu = *GameCanvas::menu;
    ASSERT_EQ(menu.items.size(), 4);
    const std::vector<int> actions = {88822, 88822, 88820, 88820};
    const std::vector<std::string> captions = {"Speech", "Rules", "Trade", "Talk"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(menu.items.elementAt(i)->actionId, actions[size_t(i)]) << i;
        EXPECT_EQ(menu.items.elementAt(i)->caption, captions[size_t(i)]) << i;
    }
    // A server option: a bubble of no text on the warden, then menu (22).
    choose(1);
    // The bytes are the NPC, the row and the sub-row; a row without sub-entries sends 0 as the
    // last.
    EXPECT_EQ(lastBody(22), Body().byte(WARDEN).byte(1).byte(0).bytes());
    EXPECT_EQ(Character::npcDialog->speaker, warden);
    // An entry with sub-entries opens them, each answering with the entry's index.
    handle(33, Body().utf("Speech"));
    // "Speech" is row 0 now, so row 1 is "Trade".
    choose(1);
    ASSERT_TRUE(menu.isOpen);
    ASSERT_EQ(menu.items.size(), 2);
    EXPECT_EQ(menu.items.elementAt(1)->caption, "Sell");
    choose(1);
    // The first 1 is the row of "Trade" in the menu before, the second the row of "Sell" among its
    // sub-entries.
    EXPECT_EQ(lastBody(22), Body().byte(WARDEN).byte(1).byte(1).bytes());
    // A lone caption is chosen at once.
    handle(33);
    ASSERT_EQ(menu.items.size(), 2);
    choose(1);
    // "Talk" is third in the template but second on screen, and 1 is sent: the index counts shown
    // rows.
    EXPECT_EQ(lastBody(22), Body().byte(WARDEN).byte(1).byte(0).bytes());
}

TEST_F(NpcMessagesTest, OptionsMenuWithNoBodyAndNoFocusOpensAnEmptyMenu) {
    Log::Capture capture;
    handle(33);
    EXPECT_FALSE(capture.contains("message 33 dropped"));
    EXPECT_FALSE(GameCanvas::menu->isOpen) << "an empty menu stays closed";
    EXPECT_EQ(GameCanvas::menu->items.size(), 0);
}

TEST_F(NpcMessagesTest, InfoLinesGoToTheSharedPanel) {
    // Both commands append to the same list, in order of arrival.
    handle(94, Body().utf("A line from the keep"));
    handle(-25, Body().utf("Another line"));
    const auto& lines = InfoPanel::getInstance()->info->messages;
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.elementAt(0)->text, "A line from the keep");
    EXPECT_EQ(lines.elementAt(1)->text, "Another line");
}

TEST_F(NpcMessagesTest, RequestPromptAnswersYesOrNoWithItsTwoNumbers) {
    const auto screen = GameScreen::getInstance();
    for (const bool yes : {true, false}) {
        // The two numbers are only echoed. The first has four different bytes, so a wrong byte
        // order would show; the second is negative, so a lost sign would show.
        handle(-57, Body().utf("Enter the keep?").i32(0x01020304).i32(-2));
        ASSERT_TRUE(screen->yesNoPopup);
        // Copied out of the popup, because performing the command drops the popup that holds it.
        const auto command = yes ? screen->yesNoPopup->yesCommand : screen->yesNoPopup->noCommand;
        command->performAction();
        // "No" is answered with 2, not 0.
        EXPECT_EQ(lastBody(-57), Body().byte(yes ? 1 : 2).i32(0x01020304).i32(-2).bytes());
        EXPECT_FALSE(screen->yesNoPopup);
    }
}

TEST_F(NpcMessagesTest, PlayerRequestPromptOnlyForAKnownPlayerOfKindThreeOrFour) {
    const auto screen = GameScreen::getInstance();
    const auto other = std::make_shared<Character>();
    other->charId = 99;
    GameScreen::characters.addElement(other);
    const struct {
        int kind, id;
        bool shown;
        // Kind 3 and kind 4 lead to different accept actions. 0x103 has 3 as its low byte and acts
        // as kind 3; id 98 belongs to nobody on the map.
        int action;
    } rows[] = {{3, 99, true, 2000}, {4, 99, true, 2005}, {5, 99, false, 0}, {4, 98, false, 0}, {0x103, 99, true, 2000}};
    for (const auto& r : rows) {
        // A popup left from the row before would make a refused request look shown.
        screen->yesNoPopup.reset();
        handle(-59, Body().byte(r.kind).i32(r.id).i32(0).utf("Join me?"));
        EXPECT_EQ(screen->yesNoPopup != nullptr, r.shown) << r.kind << " " << r.id;
        if (!screen->yesNoPopup) continue;
        EXPECT_EQ(screen->yesNoPopup->yesCommand->actionId, r.action);
        EXPECT_EQ(screen->yesNoPopup->yesCommand->param, other);
        EXPECT_EQ(screen->yesNoPopup->noCommand->actionId, GameScreen::ACTION_REFUSE);
    }
}

TEST_F(NpcMessagesTest, InvitationAcceptCloseTheDialogLogsAndSendsNothing) {
    GameCanvas::menu->isOpen = true;
    handle(-98, Body().byte(1));
    EXPECT_FALSE(GameCanvas::menu->isOpen) << "any sub-code closes the menu";
    EXPECT_FALSE(GameCanvas::currentDialog);
    handle(-98, Body().byte(0).utf("Join the guild?").utf("secret-answer"));
    ASSERT_EQ(GameCanvas::currentDialog, GameCanvas::messageDialog);
    const auto accept = GameCanvas::messageDialog->leftCommand;
    ASSERT_TRUE(accept && GameCanvas::messageDialog->rightCommand);
    EXPECT_FALSE(GameCanvas::messageDialog->centreCommand);
    EXPECT_EQ(accept->actionId, 888397);
    EXPECT_EQ(GameCanvas::messageDialog->rightCommand->actionId, 888396);
    // Started after the prompt was handled, so it holds only what accepting logs.
    Log::Capture capture;
    const size_t before = sent.size();
    accept->performAction();
    EXPECT_FALSE(GameCanvas::currentDialog);
    EXPECT_TRUE(capture.contains(GameCanvas::INVITATION_ACCEPTED_TEXT));
    EXPECT_FALSE(capture.contains("secret-answer")) << "the answer text is not logged";
    EXPECT_EQ(sent.size(), before);
}

TEST_F(NpcMessagesTest, InputPromptAnswersWithItsValueAndTheTypedText) {
    handle(88, Body().utf("Your name?").i16(-300));
    ASSERT_TRUE(GameCanvas::inputDialog);
    ASSERT_EQ(GameCanvas::currentDialog, GameCanvas::inputDialog);
    GameCanvas::inputDialog->textField->setText(std::string("Ann"));
    // The OK command may sit in the centre or on the left, so the test takes whichever is set.
    const auto ok = GameCanvas::inputDialog->centreCommand ? GameCanvas::inputDialog->centreCommand
                                                           : GameCanvas::inputDialog->leftCommand;
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->actionId, 88818);
    ok->performAction();
    EXPECT_EQ(lastBody(88), Body().i16(-300).utf("Ann").bytes());
    EXPECT_FALSE(GameCanvas::currentDialog);
}

TEST_F(NpcMessagesTest, SingleCommandAndMenuListAnswerThroughTheCanvas) {
    focusWarden();
    handle(57, Body().utf("Open the gate"));
    ASSERT_EQ(GameCanvas::menu->items.size(), 1);
    EXPECT_EQ(GameCanvas::menu->mode, Menu::MODE_SERVER);
    EXPECT_FALSE(GameCanvas::menu->secondMode);
    choose(0);
    EXPECT_EQ(lastBody(22), Body().byte(WARDEN).byte(0).byte(0).bytes());
    // The "go on" caption is chosen without showing the menu.
    const size_t before = sentWith(22).size();
    handle(57, Body().utf(UiText::immediateCaption));
    // The count is compared because this answer could have the same bytes as the one before it.
    EXPECT_EQ(sentWith(22).size(), before + 1);
    EXPECT_FALSE(GameCanvas::menu->isOpen);

    // After the title and the count, each entry is a caption and a short. The answer carries that
    // short, -12 for "South", and not the row.
    handle(27, Body().utf("unused title").byte(2).utf("North").i16(11).utf("South").i16(-12));
    ASSERT_EQ(GameCanvas::menu->items.size(), 2);
    EXPECT_EQ(GameCanvas::menu->mode, Menu::MODE_SERVER);
    EXPECT_TRUE(GameCanvas::menu->secondMode) << "the list opens through the variant that sets it";
    choose(1);
    EXPECT_EQ(lastBody(27), Body().i16(-12).bytes());

    Log::Capture capture;
    // Cleared so that an open menu below could come only from the rejected message.
    GameCanvas::menu->isOpen = false;
    handle(27, Body().utf("t").byte(127).utf("North").i16(11));
    EXPECT_TRUE(capture.contains("message 27 dropped")) << "a count past the body fails before reading on";
    EXPECT_FALSE(GameCanvas::menu->isOpen);
    handle(27, Body().utf("t").byte(0));
    EXPECT_FALSE(GameCanvas::menu->isOpen) << "no entries: the menu stays closed";
}

TEST_F(NpcMessagesTest, APrivateReplyGoesToWhoeverTheSecondPanelShowedLast) {
    // The title passed with the text is what makes the input a private reply.
    const auto reply = [] { GameScreen::getInstance()->onChatInput("see you", UiText::privateMessageTitle); };
    const std::shared_ptr<Info> shown = InfoPanel::getSecond()->info;
    reply();
    EXPECT_TRUE(sentWith(-72).empty()) << "nobody shown yet";
    const auto line = std::make_shared<InfoMessage>("hello");
    line->sender = std::make_shared<Character>();
    line->sender->charId = 77;
    // The receiver is taken from the sender of the panel's current line, so setting that line is
    // enough to give the reply a target.
    shown->current = line;
    reply();
    EXPECT_EQ(lastBody(-72), Body().i32(77).utf("see you").bytes());
    EXPECT_TRUE(sentWith(44).empty()) << "a reply is never also a chat line";
    line->sender = Character::myCharacter();
    // The earlier reply is still recorded, so only the count can show that nothing was added.
    const size_t before = sentWith(-72).size();
    reply();
    EXPECT_EQ(sentWith(-72).size(), before) << "an answer to oneself sends nothing";
}

TEST_F(NpcMessagesTest, LoadCounterAndWorldInputReset) {
    handle(39);
    EXPECT_EQ(GameScreen::secondLoadCounter, 2);
    EXPECT_FALSE(NoticeBox::noticeIsWait);
    // The second counter at 2 did not raise the flag by itself; with the first at 2 as well, the
    // same message does.
    GameScreen::firstLoadCounter = 2;
    handle(39);
    EXPECT_TRUE(NoticeBox::noticeIsWait);
    GameScreen::getInstance();
    GameCanvas::menu->isOpen = true;
    handle(47);
    EXPECT_FALSE(GameCanvas::menu->isOpen);
}

}  // namespace
}  // namespace rpg
