/*
 * Follows typed numbers and list choices from the panel and the game screen into the assist loops'
 * settings. The panel's cases open a text input whose title decides which count the answer sets,
 * and then read the info line that confirms it. The stat raise goes through the shared
 * ChatInputBox instead and has to leave that box ready for normal chat.
 */
#include <gtest/gtest.h>

#include "assist/AssistFeatures.h"
#include "assist/ItemAutomationSupport.h"
#include "assist/WorkerLoopTexts.h"
#include "panel/SidePanel.h"
#include "text/UiText.h"
#include "screens/ChatInputBox.h"
#include "ui/Command.h"
#include "screens/Menu.h"
#include "ui/TextField.h"

namespace rpg {
namespace {

using T = WorkerLoopTexts;
using A = AssistFeatures;

// The inputs that feed the loops: the combine list's assist entry and count, the panel's
// info line, and the stat-raise value typed into the game screen's chat box.
class WorkerLoopInputsTest : public test::ItemAutomationTest {
protected:
    void SetUp() override {
        ItemAutomationTest::SetUp();
        // The menu's captions: a lone entry with an empty caption would be performed at once.
        UiText::setLanguage(0);
        GameCanvas::menu = Menu::create();
        panel = SidePanel::mainPanel();
    }
    std::vector<int32_t> menuActions() const {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < GameCanvas::menu->items.size(); ++i) out.push_back(GameCanvas::menu->items.elementAt(i)->actionId);
        return out;
    }
    // Sets the field as well as passing the text, as a real entry would, so it does not matter
    // which of the two the panel reads. A text input must have been opened first, because chatBox
    // is used without a check.
    void typeInPanel(const std::string& text) {
        panel->chatBox->textField->setText(text);
        panel->onChatInput(text, "");
    }
    SidePanelPtr panel;
};

TEST_F(WorkerLoopInputsTest, WhileTheCombineLoopIsOnTheListChoosesItsItemAndAsksForItsTarget) {
    const ItemPtr stone = item(30, 0, 1, 0, "Moon Stone");
    me->bag = {stone};
    panel->openCombine();
    panel->show();
    panel->perform(SidePanel::ACTION_COMBINE_ADD, stone);
    EXPECT_FALSE(A::comboItem) << "the loop is off: the assist chooses nothing";
    panel->selectedRow = 0;
    panel->fireCombineRow();
    EXPECT_EQ(menuActions(), std::vector<int32_t>{6001});

    A::comboLoopOn = true;
    panel->perform(SidePanel::ACTION_COMBINE_ADD, stone);
    EXPECT_EQ(A::comboItem, stone);
    // The menu from the first half is still open, so it is closed before the row is fired again.
    GameCanvas::menu->isOpen = false;
    panel->selectedRow = 0;
    panel->fireCombineRow();
    ASSERT_EQ(menuActions(), (std::vector<int32_t>{6001, 8010}));
    // Entry 1 is action 8010, there because the loop is on; performing it opens the count input.
    GameCanvas::menu->items.elementAt(1)->performAction();
    ASSERT_TRUE(panel->chatBox && panel->chatBox->isOpen);
    EXPECT_EQ(panel->chatBox->title, SidePanel::COMBINE_COUNT_TITLE);
    typeInPanel("7");
    EXPECT_EQ(A::combineTargetCount, 7);
    EXPECT_EQ(lastMessage(), std::string(T::COMBINE_COUNT_SET) + "Moon Stone" + T::COMBINE_COUNT_UNTIL + "7");
    // Taking it out leaves the loop without an item.
    panel->perform(6001, stone);
    EXPECT_FALSE(A::comboItem);
}

TEST_F(WorkerLoopInputsTest, TheNoteAndBuyCountsSayWhatWasSet) {
    panel->openTextInput(SidePanel::NOTE_COUNT_TITLE, SidePanel::COUNT_INPUT_HINT);
    typeInPanel("40");
    EXPECT_EQ(lastMessage(), std::string(T::NOTE_COUNT_SET) + "40" + T::NOTE_COUNT_END);
    panel->openTextInput(SidePanel::BUY_COUNT_TITLE, SidePanel::COUNT_INPUT_HINT);
    typeInPanel("3");
    EXPECT_EQ(lastMessage(), std::string(T::BUY_COUNT_SET) + "3" + T::BUY_COUNT_OF + T::NO_ITEM_NAME);
}

TEST_F(WorkerLoopInputsTest, TheStatRaiseTitleSendsTheTypedValueToTheRaiseAndResetsTheBox) {
    me->baseStatB = 0;
    A::statRaiseIndex = 1;
    const std::shared_ptr<ChatInputBox> box = ChatInputBox::getInstance();
    box->open(screen, A::STAT_RAISE_TITLE);
    // Number mode is set so that its return to text mode can be seen below. If mode or title
    // stayed, the next chat line would be limited to digits or taken for a stat value.
    box->setInputMode(TextField::MODE_NUMBER);
    screen->onChatInput("500", A::STAT_RAISE_TITLE);
    EXPECT_EQ(A::statRaiseTarget, 500);
    // One answer sends one raise request; the typed 500 is kept as the target and not sent as 500
    // separate raises.
    EXPECT_EQ(sentWith(-30).size(), 1u);
    EXPECT_FALSE(box->isOpen);
    EXPECT_TRUE(box->title.empty());
    EXPECT_EQ(box->textField->inputMode, TextField::MODE_TEXT);
    // An empty answer starts nothing and is no chat line either.
    requests.sent.clear();
    box->open(screen, A::STAT_RAISE_TITLE);
    screen->onChatInput("", A::STAT_RAISE_TITLE);
    EXPECT_TRUE(requests.sent.empty());
    EXPECT_TRUE(box->title.empty());
}

}  // namespace
}  // namespace rpg
