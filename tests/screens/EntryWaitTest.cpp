#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EntryScreensSupport.h"
#include "app/AnswerWait.h"
#include "app/GameCanvas.h"
#include "gfx/CanvasGraphics.h"
#include "model/Character.h"
#include "platform/RecordingRenderer.h"
#include "screens/CreateCharacterScreen.h"
#include "screens/GameScreen.h"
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

// Which wait runs follows from what the client shows; each step of the answer starts its
// clock again, and a wait that ran out is reported once (times are given, as the canvas's
// tick gives them).
TEST_F(EntryWaitTest, AnswerWaitsRunByWhatShowsAndEachStepOfTheAnswerStartsTheClockAgain) {
    using Kind = AnswerWait::Kind;
    auto menu = StartMenuScreen::canvasStartMenu();
    menu->showDownloadScreen();
    StartMenuScreen::downloading = true;
    const int64_t limit = AnswerWait::DATA_PACK_WAIT_MS;
    int64_t t = 1000000;
    EXPECT_EQ(AnswerWait::update(t), Kind::None);
    EXPECT_EQ(AnswerWait::current(), Kind::DataPack);
    EXPECT_EQ(AnswerWait::update(t + limit - 1), Kind::None);
    // A chunk came just before the limit.
    StartMenuScreen::downloadDone += 1;
    t += limit - 1;
    EXPECT_EQ(AnswerWait::update(t), Kind::None);
    EXPECT_EQ(AnswerWait::update(t + limit - 1), Kind::None);
    EXPECT_EQ(AnswerWait::update(t + limit), Kind::DataPack);
    EXPECT_EQ(AnswerWait::update(t + 2 * limit), Kind::None) << "reported once";

    // A login wait turns into the character list's with the login's answer.
    auto login = LoginScreen::canvasLoginScreen();
    login->switchToMe();
    Character::waitingForMap = true;
    t += 10 * limit;
    EXPECT_EQ(AnswerWait::update(t), Kind::None);
    EXPECT_EQ(AnswerWait::current(), Kind::Login);
    LoginScreen::dataReadyAwaited = true;
    LoginScreen::dataPending = {true, true, true, true};
    EXPECT_EQ(AnswerWait::update(t + 1), Kind::None);
    EXPECT_EQ(AnswerWait::current(), Kind::CharacterList);
    // The game data sent, the ready request out: still the list's wait, its clock started anew.
    LoginScreen::dataReadyAwaited = false;
    LoginScreen::dataPending = {};
    t += 5000;
    EXPECT_EQ(AnswerWait::update(t), Kind::None);
    EXPECT_EQ(AnswerWait::current(), Kind::CharacterList);
    EXPECT_EQ(AnswerWait::update(t + AnswerWait::CHARACTER_LIST_WAIT_MS), Kind::CharacterList);

    // A countdown the server set, and the world's own waits, are no answer waits.
    Character::waitingForMap = false;
    EXPECT_EQ(AnswerWait::update(t), Kind::None);
    Character::waitingForMap = true;
    LoginScreen::reloginCountdown = 60;
    EXPECT_EQ(AnswerWait::update(t + 1), Kind::None);
    EXPECT_EQ(AnswerWait::update(t + 100 * limit), Kind::None);
    LoginScreen::reloginCountdown = 0;
    GameScreen::getInstance()->switchToMe();
    Character::waitingForMap = true;
    EXPECT_EQ(AnswerWait::update(t), Kind::None);
    EXPECT_EQ(AnswerWait::update(t + 100 * limit), Kind::None);
    Character::waitingForMap = false;
}

}  // namespace
}  // namespace rpg
