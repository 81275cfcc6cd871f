// Typing into the client's forms with keys as a desktop window delivers them, a quick
// typist's rush included: where every letter went is read in the requests that reached the
// server.
#include <gtest/gtest.h>

#include "RealWindow.h"

namespace rpg {
namespace {

using test::ProtocolPeer;

class FieldFocusRoadTest : public test::RealWindowRoads {};

// The login screen opens with the account name focused; Tab moves to the password even when
// the password follows in the same rush of keys, and Shift+Tab comes back to the name.
TEST_P(FieldFocusRoadTest, TheLoginScreenTakesTheNameThenTabThenThePassword) {
    ASSERT_NO_FATAL_FAILURE(reachStartMenu());
    key("Down");
    key("Return", 1500);  // the start menu's login entry
    rush("ann\tsecret1");
    key("shift+Tab", 200);
    rush("e");
    shoot("window-login-typed");
    key("Return", 1500);  // OK: the login is kept and the start menu comes back
    shoot("window-login-kept");
    key("Up");  // its new first entry plays as that account
    const size_t before = frameCount();
    key("Return", 1500);
    ASSERT_TRUE(waitForCommand(-29, 20, before)) << describe();
    const auto logins = framesOf(-29, before);
    ASSERT_FALSE(logins.empty());
    const auto texts = textsOf(logins.back().body, 1);  // after the login kind byte
    ASSERT_GE(texts.size(), 2u) << describe();
    EXPECT_EQ(texts[0], "anne") << "the name, with the letter typed after Shift+Tab";
    EXPECT_EQ(texts[1], "secret1") << "the password, typed at once after Tab";
}

// The server's form opens over the world with its first field ready: the name typed at once
// goes in, Tab takes the age to the second field, and Return sends both.
TEST_P(FieldFocusRoadTest, TheServersFormTakesTheNameAtOnceAndTabToTheAge) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const size_t before = frameCount();
    chooseWardenEntry(test::DemoScript::SLIME_NAME_OPTION);
    rush("Blobby\t7");
    shoot("window-form-typed");
    key("Return", 1500);
    ASSERT_TRUE(waitForCommand(-125, 10, before)) << describe();
    const auto answers = framesOf(-125, before);
    ASSERT_FALSE(answers.empty());
    ASSERT_GE(answers.back().body.size(), 1u);
    EXPECT_EQ(textsOf(answers.back().body, 1), (std::vector<std::string>{"Blobby", "7"}));
}

INSTANTIATE_TEST_SUITE_P(Runs, FieldFocusRoadTest, ::testing::ValuesIn(test::ROAD_RUNS), test::roadRunName);

}  // namespace
}  // namespace rpg
