/*
 * Checks the assist's keyboard shortcuts, its on-screen buttons and its per-tick driver. The tests
 * write the static input state of GameCanvas, such as the last key code and the pointer flags,
 * then call the handler as a tick would. Results are read from the settings, the newest info line,
 * the recorded requests and the flags the handlers clear.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/Main.h"
#include "assist/AssistController.h"
#include "assist/AssistFeatures.h"
#include "assist/AssistTexts.h"
#include "assist/AutoAttack.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "panel/SidePanel.h"
#include "screens/ExtraFeatureWindow.h"
#include "assist/AssistTestSupport.h"
#include "screens/ChatInputBox.h"

namespace rpg {
namespace {

class AssistControllerTest : public test::AssistTest {
protected:
    void SetUp() override {
        AssistTest::SetUp();
        // Shortcuts act only with this flag set; the phone test turns it off for itself.
        Main::isPC = true;
    }
    // The game screen's key handling of one tick with this character typed.
    void typeKey(char code) {
        GameCanvas::lastKeyCode = code;
        AssistController::handleShortcutKey();
    }
};

TEST_F(AssistControllerTest, AShortcutKeyActsOncePerPress) {
    typeKey('a');
    AssistController::handleShortcutKey();  // the same press, a later tick
    AssistController::handleShortcutKey();
    EXPECT_TRUE(AutoAttack::autoAttackOn);
    EXPECT_EQ(lastMessage(), AssistTexts::AUTO_ATTACK_ON);
    typeKey('a');
    EXPECT_FALSE(AutoAttack::autoAttackOn) << "a second press switches it back";
    typeKey('e');
    EXPECT_TRUE(AssistFeatures::autoReviveOn);
    EXPECT_EQ(lastMessage(), "Auto revive ON");
}

TEST_F(AssistControllerTest, ShortcutKeysDoNothingOnPhonesOrWithTheChatBoxOpen) {
    Main::isPC = false;
    typeKey('a');
    EXPECT_FALSE(AutoAttack::autoAttackOn);
    Main::isPC = true;
    // The chat box is a shared instance, so it has to be closed again below before the next keys
    // are tried.
    ChatInputBox::getInstance()->isOpen = true;
    typeKey('a');
    EXPECT_FALSE(AutoAttack::autoAttackOn);
    EXPECT_EQ(GameCanvas::lastKeyCode, 'a') << "the chat box still gets the letter";
    ChatInputBox::getInstance()->isOpen = false;
    typeKey('A');  // outside a-z
    typeKey('q');  // not a shortcut
    EXPECT_FALSE(AutoAttack::autoAttackOn);
    EXPECT_EQ(GameCanvas::lastKeyCode, 'q') << "an unused letter is left for the game screen";
}

TEST_F(AssistControllerTest, KeysBGAndZSendTheirRequests) {
    typeKey('b');
    ASSERT_EQ(sentWith(-80).size(), 1u);
    EXPECT_EQ(sentWith(-80)[0].body, (ByteArray{0})) << "kind 0 without an id";
    typeKey('g');
    EXPECT_TRUE(sentWith(-86).empty());
    EXPECT_EQ(lastMessage(), AssistTexts::TRADE_NO_FOCUS);
    // The four bytes of the id all differ, so the body shows their order: after the leading 0 come
    // 1, 2, 3, 4, high byte first.
    me->focusCharacter = player(0x01020304, "Bo", 230);
    typeKey('g');
    ASSERT_EQ(sentWith(-86).size(), 1u);
    EXPECT_EQ(sentWith(-86)[0].body, (ByteArray{0, 1, 2, 3, 4}));
    EXPECT_EQ(lastMessage(), std::string(AssistTexts::TRADE_INVITED) + "Bo");
    typeKey('z');
    EXPECT_TRUE(ExtraFeatureWindow::shown);
}

TEST_F(AssistControllerTest, KeyMAsksForTheZoneListAndShowsItsContent) {
    typeKey('m');
    EXPECT_EQ(sentWith(29).size(), 1u);
    // No answer to request 29 is fed in: the panel opens on the key press itself.
    const SidePanelPtr panel = SidePanel::mainPanel();
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_ZONES);
    EXPECT_TRUE(panel->isShown);
}

TEST_F(AssistControllerTest, TheAssistButtonsTakeTheTouchAndActOnACompletedTap) {
    // The buttons are placed relative to the potion button, and the touch point uses the width of
    // the world button's image, so these are set before the first update. With a width of 30 the
    // first touch lies at x = 300 - 75 + 15 = 240.
    GameScreen::potionButtonX = 300;
    GameScreen::potionButtonY = 200;
    GameScreen::imgWorldButton = Image::createImage(30, 30);
    const int32_t w = CanvasGraphics::getImageWidth(GameScreen::imgWorldButton);
    // Held on button 1: pressed look, the world gets nothing, no tap yet.
    GameCanvas::pointerX = 300 - 75 + w / 2;
    GameCanvas::pointerY = 202;
    GameCanvas::pointerDown = true;
    // Both flags start out true, so that the handler has to clear them to keep the touch from the
    // world.
    GameCanvas::pointerUsed = true;
    GameScreen::dragActive = true;
    AssistController::updateAssistButtons();
    EXPECT_EQ(screen->pressedButton, AssistController::BUTTON_1_ID);
    EXPECT_FALSE(GameCanvas::pointerUsed);
    EXPECT_FALSE(GameScreen::dragActive);
    EXPECT_FALSE(ExtraFeatureWindow::shown);
    // Released there: the tap opens the feature window and is used up.
    GameCanvas::pointerDown = false;
    // The pointer has not moved since the press, which makes this release a completed tap.
    GameCanvas::pointerUp = GameCanvas::pointerReleased = true;
    AssistController::updateAssistButtons();
    EXPECT_TRUE(ExtraFeatureWindow::shown);
    EXPECT_FALSE(GameCanvas::pointerReleased);
    // Button 2's place.
    GameCanvas::pointerX = 300 - 35;
    // Only x has changed, to 265; y is still 202 from the first touch.
    GameCanvas::pointerDown = true;
    AssistController::updateAssistButtons();
    EXPECT_EQ(screen->pressedButton, AssistController::BUTTON_2_ID);
}

TEST_F(AssistControllerTest, TheDriverWritesTheWalkSpeedAndTheComboValueEveryTick) {
    AssistController::moveSpeed = 9;
    // The hero's own speed of 4 is overwritten by the setting, so a speed set elsewhere lasts only
    // until the next driver tick.
    me->speed = 4;
    AssistController::updateAssist();
    EXPECT_EQ(me->speed, 9);
    EXPECT_EQ(AssistFeatures::comboCurrent, -1);
}

}  // namespace
}  // namespace rpg
