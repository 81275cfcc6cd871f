#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EntryScreensSupport.h"
#include "app/GameCanvas.h"
#include "gfx/CanvasGraphics.h"
#include "model/Character.h"
#include "platform/RecordingRenderer.h"
#include "screens/CreateCharacterScreen.h"
#include "screens/LoginScreen.h"
#include "screens/SelectCharacterScreen.h"
#include "screens/StartMenuScreen.h"
#include "ui/Command.h"
#include "ui/MessageDialog.h"
#include "ui/TextField.h"

namespace rpg {
namespace {

// The wait of the road into the game: select and create raise it, the create screen stands
// aside for the wait screen, and the way back out of creation.
class EntryWaitTest : public test::EntryScreensTest {
protected:
    std::shared_ptr<MessageDialog> dialog() const {
        return std::dynamic_pointer_cast<MessageDialog>(GameCanvas::currentDialog);
    }
    // The engine calls of one paint of a screen alone.
    static std::vector<platform::RecordedCall> paintOf(Screen& screen) {
        platform::RecordingRenderer recording;
        platform::Renderer* engine = CanvasGraphics::renderer();
        CanvasGraphics::setRenderer(&recording);
        {
            CanvasGraphics g;
            screen.paint(g);
        }
        CanvasGraphics::setRenderer(engine);
        return recording.draws();
    }
};

TEST_F(EntryWaitTest, SelectAndCreateRaiseTheWaitAndTheCreateScreenPaintsNothingUnderIt) {
    auto select = SelectCharacterScreen::getInstance();
    select->switchToMe();
    SelectCharacterScreen::slots = {std::make_shared<CharacterSlot>(77, "Birch", 0, 1, 2, 9)};
    select->setupSlots(1);
    ASSERT_FALSE(Character::waitingForMap);
    select->perform(SelectCharacterScreen::ACTION_SELECT, nullptr);
    EXPECT_TRUE(Character::waitingForMap);

    auto create = CreateCharacterScreen::getInstance();
    create->switchToMe();
    ASSERT_FALSE(Character::waitingForMap);
    EXPECT_FALSE(paintOf(*create).empty());
    CreateCharacterScreen::nameField->setText(std::string("Abcdef"));
    sent.clear();
    create->perform(CreateCharacterScreen::ACTION_CREATE, nullptr);
    EXPECT_EQ(sent, std::vector<int8_t>{RequestService::GAME_DATA});
    EXPECT_TRUE(Character::waitingForMap);
    EXPECT_TRUE(paintOf(*create).empty());
}

TEST_F(EntryWaitTest, AGuestLeavingCreationIsWarnedFirst) {
    auto create = CreateCharacterScreen::getInstance();
    create->switchToMe();
    const std::shared_ptr<LoginScreen> login = LoginScreen::canvasLoginScreen();
    login->isGuest = true;
    create->perform(CreateCharacterScreen::ACTION_BACK, nullptr);
    ASSERT_TRUE(dialog());
    EXPECT_EQ(GameCanvas::currentScreen, create);
    // No keeps the creation screen.
    create->perform(CreateCharacterScreen::ACTION_GUEST_NO, nullptr);
    EXPECT_FALSE(GameCanvas::currentDialog);
    EXPECT_EQ(GameCanvas::currentScreen, create);
    // The dialog's yes command is this screen's 10019: the session closes, the start menu shows.
    create->perform(CreateCharacterScreen::ACTION_BACK, nullptr);
    ASSERT_TRUE(dialog());
    const CommandPtr yes = dialog()->leftCommand;
    ASSERT_TRUE(yes);
    EXPECT_EQ(yes->actionId, CreateCharacterScreen::ACTION_GUEST_YES);
    yes->performAction();
    EXPECT_FALSE(GameCanvas::currentDialog);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::startMenuScreen);

    // Not a guest: straight back to the start menu.
    login->isGuest = false;
    create->switchToMe();
    create->perform(CreateCharacterScreen::ACTION_BACK, nullptr);
    EXPECT_FALSE(GameCanvas::currentDialog);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::startMenuScreen);
}

TEST_F(EntryWaitTest, NoLookNamesKeepTheLookIndexAtZero) {
    auto create = CreateCharacterScreen::getInstance();
    create->switchToMe();
    UiText::lookNamesByClass.clear();
    UiText::classNames.clear();
    // A release on the look row, then one on the class row.
    const int32_t left = GameCanvas::screenWidth / 2 - 117;
    for (const int32_t y : {150, 100}) {
        GameCanvas::pointerX = left + 200;
        GameCanvas::pointerY = y;
        GameCanvas::pointerReleased = true;
        create->updateKey();
        EXPECT_EQ(CreateCharacterScreen::lookIndex, 0) << y;
        EXPECT_GE(CreateCharacterScreen::classIndex, 0) << y;
    }
}

TEST_F(EntryWaitTest, ALogoutCallsOffADeferredReturnToTheLogin) {
    const std::shared_ptr<LoginScreen> login = LoginScreen::canvasLoginScreen();
    GameCanvas& canvas = *GameCanvas::getInstance();
    canvas.pendingReset = true;
    login->isGuest = false;
    login->logout();
    EXPECT_FALSE(canvas.pendingReset);
    EXPECT_EQ(GameCanvas::currentScreen, login);
}

}  // namespace
}  // namespace rpg
