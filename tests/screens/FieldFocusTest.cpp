#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameCanvas.h"
#include "dispatch/DispatchTestSupport.h"
#include "platform/Input.h"
#include "screens/AccountListScreen.h"
#include "screens/CountdownPopup.h"
#include "screens/GameScreen.h"
#include "screens/InputFormDialog.h"
#include "screens/LoginScreen.h"
#include "ui/Command.h"
#include "ui/TextField.h"

namespace rpg {
namespace {

using platform::Key;
using test::Body;

// Keys as the window delivers them, many in one frame (a quick typist, a password manager):
// the focus moves when Tab is typed, so no letter typed after it lands in the field before.
class FieldFocusTest : public test::DispatchTest {
protected:
    // Every character of `typed` as its key going down and up, all before one tick: '\t' is
    // Tab, '\b' is Shift+Tab.
    void rush(const std::string& typed) {
        platform::Host& host = client->host();
        for (char c : typed) {
            if (c == '\t' || c == '\b') {
                if (c == '\b') host.injectKey(Key::Shift, true);
                host.injectKey(Key::Tab, true);
                host.injectKey(Key::Tab, false);
                if (c == '\b') host.injectKey(Key::Shift, false);
                continue;
            }
            const Key key = c >= 'a' && c <= 'z' ? Key(int(Key::A) + (c - 'a')) : Key(int(Key::Num0) + (c - '0'));
            host.injectTypedKey(key, std::string(1, c));
            host.injectKey(key, false);
        }
        client->tick();
    }
};

TEST_F(FieldFocusTest, TheLoginScreenOpensOnTheNameAndTabMovesAtOnce) {
    const auto login = LoginScreen::canvasLoginScreen();
    login->switchToMe();
    client->tick();
    EXPECT_TRUE(login->userField->isFocused()) << "the name takes the first letters";
    rush("ann\tsecret1\be");
    EXPECT_EQ(login->userField->getText(), "anne");
    EXPECT_EQ(login->passwordField->getText(), "secret1");
    EXPECT_TRUE(login->userField->isFocused());
    EXPECT_FALSE(login->passwordField->isFocused());
}

TEST_F(FieldFocusTest, TheAccountEditorOpensOnTheNameAndTabMovesAtOnce) {
    const auto accounts = AccountListScreen::getInstance();
    accounts->switchToMe();
    client->tick();
    accounts->perform(AccountListScreen::ACTION_ADD, nullptr);
    client->tick();
    ASSERT_TRUE(accounts->editorOpen);
    rush("ann\tannpass1");
    EXPECT_EQ(accounts->userField->getText(), "ann");
    EXPECT_EQ(accounts->passwordField->getText(), "annpass1");
    // Shift+Tab goes back, Tab forward again: two fields, round and round.
    rush("\bx\ty");
    EXPECT_EQ(accounts->userField->getText(), "annx");
    EXPECT_EQ(accounts->passwordField->getText(), "annpass1y");
    // Escape leaves the editor as Cancel does.
    client->tapKey(Key::Escape);
    EXPECT_FALSE(accounts->editorOpen);
}

TEST_F(FieldFocusTest, TheServersFormOpensOnItsFirstFieldAndEscapeCancels) {
    handle(test::received(-125, Body().utf("Name your slime").byte(2).utf("Name").byte(1).utf("Age").byte(0)));
    const auto form = InputFormDialog::instance;
    ASSERT_NE(form, nullptr);
    client->tick();
    rush("blobby\t7\b");
    EXPECT_EQ(form->fields[0]->getText(), "blobby");
    EXPECT_EQ(form->fields[1]->getText(), "7");
    EXPECT_TRUE(form->fields[0]->isFocused());
    client->tapKey(Key::Escape);
    EXPECT_EQ(InputFormDialog::instance, nullptr) << "Escape cancels the form";
    EXPECT_TRUE(sentWith(-125).empty()) << "a cancelled form sends nothing";
}

}  // namespace
}  // namespace rpg
