/*
 * Feeds message 42 to the dispatch fixture, takes the form it opens from
 * RegisterScreen::current(), and works that form through its fields, keys and actions. Results are
 * read back from the current screen, the open dialog and the recorded requests. The canvas, the
 * login flag and the shift flag are static state shared with the screens, so each test sets what
 * it relies on before it acts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/Screenshots.h"
#include "ui/Command.h"
#include "ui/KeyCodeMap.h"
#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "ui/MessageDialog.h"
#include "ui/TextField.h"
#include "dispatch/DispatchTestSupport.h"
#include "requests/RequestService.h"
#include "screens/LoginScreen.h"
#include "screens/RegisterScreen.h"
#include "screens/StartMenuScreen.h"
#include "text/UiText.h"

namespace rpg {
namespace {

class RegisterScreenTest : public test::DispatchTest {
protected:
    // Joins the dialog's lines with single spaces, so a comparison does not depend on where the
    // text was wrapped. With no dialog open, or one of another type, the cast gives null and the
    // result is empty.
    std::string dialogText() const {
        auto open = std::dynamic_pointer_cast<MessageDialog>(GameCanvas::currentDialog);
        if (!open) return "";
        std::string text;
        for (const auto& line : open->lines) text += (text.empty() ? "" : " ") + line;
        return text;
    }
};

TEST_F(RegisterScreenTest, TheFormMessageShowsOneScreenThatKeepsWhatWasTyped) {
    // The pending login and the old dialog are put in place first; otherwise the checks that both
    // are gone would pass without the message doing anything.
    LoginScreen::loginPending = true;
    deref(GameCanvas::instance).showOkDialog("old");
    handle(test::received(42, test::Body().byte(1)));
    auto screen = RegisterScreen::current();
    ASSERT_TRUE(screen);
    EXPECT_EQ(GameCanvas::currentScreen, screen);
    EXPECT_FALSE(LoginScreen::loginPending);
    EXPECT_FALSE(GameCanvas::currentDialog);
    EXPECT_EQ(screen->focusIndex, 0) << "on a desktop the first field takes the letters at once";
    EXPECT_FALSE(screen->fields[0]->getText().empty());
    EXPECT_EQ(screen->fields[0]->getText(), screen->fields[1]->getText());
    // A second message must find the same form: building a new one or refilling its fields would
    // lose the typed text.
    screen->fields[3]->setText(std::string("typed"));
    handle(test::received(42, test::Body().byte(1)));
    EXPECT_EQ(RegisterScreen::current(), screen);
    EXPECT_EQ(screen->fields[3]->getText(), "typed");
}

TEST_F(RegisterScreenTest, SubmitSendsTheNineTextsInRequestOrderOnlyWhenNoneIsEmpty) {
    handle(test::received(42, test::Body().byte(0)));
    auto screen = RegisterScreen::current();
    // Fills indexes 0 to 7 with f1 to f8 and leaves index 8 empty, so a single empty field is
    // enough to hold the request back.
    for (int i = 0; i < RegisterScreen::FIELD_COUNT - 1; ++i) screen->fields[size_t(i)]->setText("f" + std::to_string(i + 1));
    screen->perform(RegisterScreen::ACTION_SUBMIT, nullptr);
    EXPECT_EQ(dialogText(), RegisterScreen::FILL_IN_TEXT);
    EXPECT_TRUE(sentWith(RequestService::REGISTER).empty());
    // Whitespace counts as content.
    screen->fields[8]->setText(std::string(" "));
    screen->perform(RegisterScreen::ACTION_SUBMIT, nullptr);
    const auto requests = sentWith(RequestService::REGISTER);
    ASSERT_EQ(requests.size(), 1u);
    test::Body expected;
    for (int i = 1; i <= 8; ++i) expected.utf("f" + std::to_string(i));
    expected.utf(" ");
    EXPECT_EQ(requests[0].body, expected.bytes());
    EXPECT_EQ(dialogText(), UiText::waitText);
}

TEST_F(RegisterScreenTest, ArrowKeysStepTheFocusRoundAndBackReturnsToTheStartMenu) {
    handle(test::received(42, test::Body().byte(0)));
    auto screen = RegisterScreen::current();
    EXPECT_EQ(screen->focusIndex, 0);
    EXPECT_TRUE(screen->fields[8]->isFocused()) << "focus index 0 is form field 9";
    // Stepping back from 0 wraps to focus index 8, which is fields[7]; key 22 then wraps forward
    // to 0.
    GameCanvas::keysPressed[21] = true;
    screen->updateKey();
    EXPECT_EQ(screen->focusIndex, 8);
    EXPECT_TRUE(screen->fields[7]->isFocused());
    EXPECT_FALSE(screen->fields[8]->isFocused());
    GameCanvas::keysPressed[22] = true;
    screen->updateKey();
    EXPECT_EQ(screen->focusIndex, 0);
    EXPECT_TRUE(screen->fields[8]->isFocused());
    // Tab and Shift+Tab step the same order, when the key is typed.
    screen->keyPress(-26);
    EXPECT_EQ(screen->focusIndex, 1);
    // With shift held the same key steps back: 1 to 0, then round to 8. The flag is static, so it
    // is cleared again afterwards.
    DesktopKeys::shiftHeld = true;
    screen->keyPress(-26);
    screen->keyPress(-26);
    DesktopKeys::shiftHeld = false;
    EXPECT_EQ(screen->focusIndex, 8);
    screen->perform(RegisterScreen::ACTION_BACK, nullptr);
    EXPECT_EQ(GameCanvas::currentScreen, StartMenuScreen::canvasStartMenu());
}

TEST_F(RegisterScreenTest, TheRegisterScreenOnScreen) {
    // The form follows the login screen, whose backdrop it shares.
    LoginScreen::canvasLoginScreen()->switchToMe();
    handle(test::received(42, test::Body().byte(1)));
    client->tick(3);
    const auto path = dataDir() / "register.png";
    ASSERT_TRUE(client->writeScreenshot(path.string()));
    test::keepScreenshot(path);
}

}  // namespace
}  // namespace rpg
