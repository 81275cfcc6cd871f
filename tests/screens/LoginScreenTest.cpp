/*
 * Runs the login screen inside a whole client without a server: the tests seed the stores, call
 * the screen or hand it a server message through handle(), then compare the recorded requests, the
 * stores and the static login state. The account name lies in LocalStore, the password and the
 * guest keys in SecretStore. A screen fills its fields from the stores when it is made, so a test
 * that checks what a new screen shows writes first, then resets GameCanvas::loginScreen and
 * fetches the screen again. Much of the state is static (LoginScreen, StartMenuScreen,
 * GameCanvas), so it has to be set before the step that reads it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "support/Screenshots.h"
#include "ui/Command.h"
#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "ui/MessageDialog.h"
#include "app/Midlet.h"
#include "store/SecretStore.h"
#include "ui/TextField.h"
#include "ui/FakeKeyboard.h"
#include "ui/UiHooks.h"
#include "dispatch/DispatchTestSupport.h"
#include "requests/RequestService.h"
#include "platform/Files.h"
#include "screens/LoginScreen.h"
#include "screens/RegisterScreen.h"
#include "screens/StartMenuScreen.h"
#include "text/UiText.h"

namespace rpg {
namespace {

class LoginScreenTest : public test::DispatchTest {
protected:
    void SetUp() override {
        test::DispatchTest::SetUp();
        // loginBody() repeats this version as a literal, so the two must change together or the
        // body comparisons fail.
        Midlet::clientVersion = "1.2.3";
        // Nothing listens there: no test reaches a server by chance.
        Midlet::host = "127.0.0.1";
        Midlet::port = 1;
        // Guest keys are stored per server. With index 2 chosen, the key under guestKeyOf(2)
        // belongs to this server and one under guestKeyOf(3) to another.
        StartMenuScreen::chosenServerIndex = 2;
        // dialogText() reads whichever dialog is current, so one left open here could pass for the
        // dialog a test expects.
        GameCanvas::closeDialog();
    }
    // Asks the canvas at each call instead of keeping a pointer: after
    // GameCanvas::loginScreen.reset() a pointer taken earlier still holds the old screen, while
    // this returns the new one.
    std::shared_ptr<LoginScreen> login() { return LoginScreen::canvasLoginScreen(); }
    // Registration goes out under the same ACCOUNT command, so the first body byte has to tell the
    // logins apart. The count runs since the last sent.clear().
    std::vector<test::SentRequest> logins() const {
        std::vector<test::SentRequest> out;
        for (const auto& s : sentWith(RequestService::ACCOUNT)) {
            // The empty check must come first, as a request may have no body and then has no byte
            // 0 to read.
            if (!s.body.empty() && s.body[0] == RequestService::ACCOUNT_LOGIN) out.push_back(s);
        }
        return out;
    }
    // The last byte is the kind of login: 0 for a named account, 1 for a guest key sent in the
    // place of the name. The leading 0 is written out, so a changed ACCOUNT_LOGIN value would show
    // up as a failure.
    static ByteArray loginBody(const std::string& user, const std::string& password, int kind) {
        return test::Body().byte(0).utf(user).utf(password).utf("1.2.3").byte(kind).bytes();
    }
    // Joins the dialog's lines with single spaces, so a text wrapped into "Wrong" and "password"
    // compares equal to "Wrong password". With no dialog open, or one of another type, the result
    // is empty.
    std::string dialogText() const {
        auto open = std::dynamic_pointer_cast<MessageDialog>(GameCanvas::currentDialog);
        if (!open) return "";
        std::string text;
        for (const auto& line : open->lines) text += (text.empty() ? "" : " ") + line;
        return text;
    }
    // Every byte of every file under the data folder, as one text.
    std::string everyStoredByte() const {
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir())) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            // The streambuf iterators copy raw bytes, white space included, which formatted
            // reading would skip; a search for a secret must see the file exactly as it lies on
            // disk.
            all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return all;
    }
    // Keeps the nine permission bits and drops the file type, so a plain file of mode 0100600
    // gives 0600. If stat fails, the check reports the path and the zeroed struct gives 0, which
    // matches no expected mode.
    static unsigned modeOf(const std::filesystem::path& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 0777;
    }
};

// A saved name goes before a guest key: the first case has both and logs in as "ann" with kind 0.
// The guest key counts only when the name is empty or absent, and only for the chosen server.
TEST_F(LoginScreenTest, DoLoginTakesTheSavedLoginOrThisServersGuestKey) {
    struct Case {
        const char* name;
        // No value means the key is never written, which differs from writing an empty text: for
        // "ann" an empty password moves the focus to index 1, a missing one leaves it at 0.
        std::optional<std::string> user, password;
        std::map<int, std::string> guestKeys;
        bool sends;
        std::string sentUser, sentPassword;
        int kind;
        bool guest;
        int focus;
    };
    const std::string guestPassword = RequestService::guestPassword();
    const Case cases[] = {
        {"saved name", "ann", "pw", {{2, "g-two"}}, true, "ann", "pw", 0, false, 0},
        {"guest key of this server", "", std::nullopt, {{2, "g-two"}}, true, "g-two", guestPassword, 1, true, 0},
        {"guest key of another server only", std::nullopt, std::nullopt, {{3, "g-three"}}, false, "", "", 0, false, 0},
        {"nothing saved", std::nullopt, std::nullopt, {}, false, "", "", 0, false, 0},
        {"empty password moves the focus", "ann", "", {}, false, "", "", 0, false, 1},
        {"no password at all", "ann", std::nullopt, {}, false, "", "", 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, "g-two" from the second case would still be there for "nothing saved" and
        // send a guest login.
        LocalStore::deleteAll();
        sent.clear();
        if (c.user) LocalStore::writeString(LoginScreen::SAVED_USER_KEY, *c.user);
        if (c.password) SecretStore::writeText(LoginScreen::SAVED_PASSWORD_KEY, *c.password);
        for (const auto& [server, key] : c.guestKeys) SecretStore::writeText(LoginScreen::guestKeyOf(server), key);
        // Comes after the writes, so that the new screen is made from this case's stores, and also
        // drops the isGuest flag and the focus that the case before may have left.
        GameCanvas::loginScreen.reset();
        auto screen = login();
        screen->doLogin();
        const auto sentLogins = logins();
        // Stops the test on a wrong count, because the next check reads element 0.
        ASSERT_EQ(sentLogins.size(), c.sends ? 1u : 0u);
        if (c.sends) {
            EXPECT_EQ(sentLogins[0].body, loginBody(c.sentUser, c.sentPassword, c.kind));
        }
        EXPECT_EQ(screen->isGuest, c.guest);
        EXPECT_EQ(screen->focusIndex, c.focus);
        // Index 1 is the password field; the index and the fields' own focus flags are separate
        // state and must agree.
        if (c.focus == 1) {
            EXPECT_TRUE(screen->passwordField->isFocused());
            EXPECT_FALSE(screen->userField->isFocused());
        }
    }
}

TEST_F(LoginScreenTest, DoLoginConnectsHandsOverTheRequestAndLeavesRegisterMode) {
    LocalStore::writeString(LoginScreen::SAVED_USER_KEY, "ann");
    SecretStore::writeText(LoginScreen::SAVED_PASSWORD_KEY, "pw");
    // Raised by hand so that the last check can show doLogin() lowering it.
    login()->registerMode = true;
    login()->doLogin();
    // The session counts as connected from the moment it starts connecting: the request is
    // handed over either way.
    EXPECT_EQ(logins().size(), 1u);
    EXPECT_FALSE(login()->registerMode);
}

TEST_F(LoginScreenTest, TheRegisterChecksFirstFailureWins) {
    struct Case {
        int8_t language;
        std::string user, password;
        // A pointer, because the text is read after setLanguage() has run for the case; a copy
        // made while the table is built would hold the text of the language set before.
        const std::string* expected;  // null: the confirmation opens (texts of the case's language)
    };
    const Case cases[] = {
        {0, "", "pw", &UiText::accountNameRequiredText},
        {0, "someone@x.org", "", &UiText::passwordRequiredText},
        {0, "a@b.", "pw", &UiText::accountNameTooShortText},
        {0, "a@b.c", "pw", nullptr},
        {0, "01234567", "pw", nullptr},
        {0, "0123456789012", "pw", &UiText::invalidPhoneNumberText},
        {0, "91234567", "pw", &UiText::invalidPhoneNumberText},
        {0, "0123456", "pw", &UiText::invalidPhoneNumberText},
        {0, "someone", "pw", &UiText::invalidEmailText},
        {0, "some@one", "pw", &UiText::invalidEmailText},
        {2, "01234567", "pw", &UiText::invalidEmailText},
        {2, "0123@4.67", "pw", nullptr},
        // Five characters, counted in code points: passes the length check.
        {0, "\xC3\xA9@b.c", "pw", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user + " language " + std::to_string(c.language));
        UiText::setLanguage(c.language);
        // A dialog left from the case before would satisfy the check below even if this case
        // opened none.
        GameCanvas::closeDialog();
        sent.clear();
        auto screen = login();
        screen->userField->setText(c.user);
        screen->passwordField->setText(c.password);
        screen->perform(LoginScreen::ACTION_REGISTER, nullptr);
        auto open = std::dynamic_pointer_cast<MessageDialog>(GameCanvas::currentDialog);
        ASSERT_TRUE(open);
        if (!c.expected) {
            EXPECT_NE(dialogText().find(c.user), std::string::npos);
            EXPECT_EQ(dialogText().find(c.password), std::string::npos) << "the password shows masked";
            ASSERT_TRUE(open->leftCommand);
            // The left command leads to the action that really sends the registration; the right
            // one just closes the question.
            EXPECT_EQ(open->leftCommand->actionId, LoginScreen::ACTION_REGISTER_CONFIRM);
            ASSERT_TRUE(open->rightCommand);
            EXPECT_EQ(open->rightCommand->actionId, GameCanvas::ACTION_OK);
        } else {
            EXPECT_EQ(dialogText(), *c.expected);
        }
        // Holds for the accepted names as well: ACTION_REGISTER only asks, and nothing goes out
        // before the confirmation.
        EXPECT_TRUE(sent.empty());
    }
}

// Performs the confirmed action directly, without the dialog before it. The guest key of the
// chosen server and the guest password travel after the new name and password.
TEST_F(LoginScreenTest, SendRegisterCarriesTheGuestKeyAndSavesTheNewAccount) {
    SecretStore::writeText(LoginScreen::guestKeyOf(2), "g-two");
    auto screen = login();
    screen->userField->setText("Someone@x.org");
    screen->passwordField->setText("Secret");
    screen->perform(LoginScreen::ACTION_REGISTER_CONFIRM, nullptr);
    const auto requests = sentWith(RequestService::ACCOUNT);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, test::Body()
                                    .byte(RequestService::ACCOUNT_CREDENTIALS)
                                    .utf("Someone@x.org")
                                    .utf("Secret")
                                    .utf("g-two")
                                    .utf(RequestService::guestPassword())
                                    .bytes());
    // The account is stored as soon as the request is sent, with no answer handled yet, and keeps
    // its capitals; an accepted login is what lower-cases it.
    EXPECT_EQ(LocalStore::readString(LoginScreen::SAVED_USER_KEY), OptText("Someone@x.org"));
    EXPECT_EQ(SecretStore::readText(LoginScreen::SAVED_PASSWORD_KEY), OptText("Secret"));
}

TEST_F(LoginScreenTest, TheReadyRequestGoesOutOnceWhenTheLastBlockArrives) {
    auto screen = login();
    LoginScreen::dataReadyAwaited = true;
    LoginScreen::dataPending = {true, true, true, true};
    for (size_t block = 0; block < 4; ++block) {
        // Runs before this round's block is lowered, so at least one block is still pending: in
        // the last round only block 3 is, and that alone must hold the request back.
        screen->update();
        EXPECT_TRUE(sentWith(RequestService::CHARACTER_SELECT).empty());
        LoginScreen::dataPending[block] = false;
    }
    screen->update();
    // The update before this one sends the request and lowers dataReadyAwaited; this second one
    // would show a repeat.
    screen->update();
    const auto ready = sentWith(RequestService::CHARACTER_SELECT);
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_TRUE(ready[0].body.empty()) << "no character id";
    EXPECT_FALSE(LoginScreen::dataReadyAwaited);
}

// The message carries 3 seconds and the clock moves in steps of 100 ms, so the login is due at
// step 30, at 3000 ms. The loop goes on to 8000 ms to give a second login 50 more steps in which
// to show itself.
TEST_F(LoginScreenTest, TheReloginCountdownLogsInExactlyOnceASecondAfterOne) {
    LocalStore::writeString(LoginScreen::SAVED_USER_KEY, "ann");
    SecretStore::writeText(LoginScreen::SAVED_PASSWORD_KEY, "pw");
    handle(test::received(122, test::Body().i16(3)));
    EXPECT_EQ(LoginScreen::reloginCountdown, 3);
    auto screen = login();
    int64_t elapsed = 0;
    int64_t loggedInAt = -1;
    while (elapsed < 8000) {
        clock().advance(100);
        elapsed += 100;
        screen->update();
        // The negative start value means "not yet", so only the first moment is kept and later
        // rounds can't overwrite it.
        if (loggedInAt < 0 && !logins().empty()) loggedInAt = elapsed;
    }
    EXPECT_EQ(logins().size(), 1u);
    EXPECT_EQ(loggedInAt, 3000);
    EXPECT_EQ(LoginScreen::reloginCountdown, 0);
}

TEST_F(LoginScreenTest, ASavedLoginIsSealedAtRestAndReadsBackTheSameCredentials) {
    // The guest key arrives from the server, the typed login is accepted.
    handle(test::received(-101, test::Body().utf("guest-KEY-77")));
    // The arriving guest key triggers a login by itself, with the key as the name and kind 1; no
    // call to doLogin() is needed.
    const auto guestLogin = logins();
    ASSERT_EQ(guestLogin.size(), 1u);
    EXPECT_EQ(guestLogin[0].body, loginBody("guest-KEY-77", "", 1));
    EXPECT_TRUE(login()->isGuest);
    login()->isGuest = false;
    // The guest key stays while the login is not accepted yet.
    auto screen = login();
    // The spaces around the name are trimmed before it is stored, but its capitals stay until the
    // server accepts the login.
    screen->userField->setText(" Ann@Example.org ");
    screen->passwordField->setText("Pass-Word-42");
    screen->perform(LoginScreen::ACTION_OK, nullptr);
    {
        const std::string stored = everyStoredByte();
        EXPECT_EQ(stored.find("Pass-Word-42"), std::string::npos);
        EXPECT_EQ(stored.find("guest-KEY-77"), std::string::npos);
    }
    // The key can still be read through SecretStore, so its absence from the raw bytes above comes
    // from sealing and not from deletion.
    EXPECT_EQ(SecretStore::readText(LoginScreen::guestKeyOf(2)), OptText("guest-KEY-77"));

    sent.clear();
    // Forces the fields to be filled from the stores; the old screen would merely show what was
    // typed into it.
    GameCanvas::loginScreen.reset();
    auto fresh = login();
    EXPECT_EQ(fresh->userField->getText(), "Ann@Example.org");
    EXPECT_EQ(fresh->passwordField->getText(), "Pass-Word-42");
    fresh->doLogin();
    ASSERT_EQ(logins().size(), 1u);
    EXPECT_EQ(logins()[0].body, loginBody("Ann@Example.org", "Pass-Word-42", 0));

    // Accepted: remembered lower-cased, the guest key of this server forgotten.
    handle(test::received(-28, test::Body().byte(4).byte(1).byte(1).byte(1).byte(1).byte(0).byte(0)));
    EXPECT_EQ(LocalStore::readString(LoginScreen::SAVED_USER_KEY), OptText("ann@example.org"));
    EXPECT_EQ(SecretStore::readText(LoginScreen::SAVED_PASSWORD_KEY), OptText("pass-word-42"));
    // Forgetting leaves an empty text, not a missing entry, which is why the mode of this key's
    // file can still be checked below.
    EXPECT_EQ(SecretStore::readText(LoginScreen::guestKeyOf(2)), OptText(""));
    EXPECT_EQ(LocalStore::readInt(LoginScreen::REMEMBER_LOGIN_KEY), 1);
    EXPECT_TRUE(LoginScreen::dataReadyAwaited);
    // Acceptance marks all four blocks as pending, so the ready request has to wait until each of
    // them is lowered.
    EXPECT_EQ(LoginScreen::dataPending, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(everyStoredByte().find("pass-word-42"), std::string::npos);

    const auto storeDir = LocalStore::getDataPath();
    EXPECT_EQ(modeOf(storeDir / LocalStore::fileNameOf(LoginScreen::SAVED_PASSWORD_KEY)), 0600u);
    EXPECT_EQ(modeOf(storeDir / LocalStore::fileNameOf(LoginScreen::guestKeyOf(2))), 0600u);
    // The key file lies directly in the platform's data folder, apart from the sealed entries in
    // the store's folder, and needs the same owner-only mode.
    EXPECT_EQ(modeOf(platform::Files::dataDir() / SecretStore::KEY_FILE_NAME), 0600u);
}

TEST_F(LoginScreenTest, AGuestLoginAcceptedForgetsTheSavedLoginAndNotRememberingEmptiesIt) {
    LocalStore::writeString(LoginScreen::SAVED_USER_KEY, "ann");
    SecretStore::writeText(LoginScreen::SAVED_PASSWORD_KEY, "pw");
    auto screen = login();
    screen->rememberLogin = false;
    screen->saveLogin();
    // The stored value is 2 for "don't remember" and 1 for "remember".
    EXPECT_EQ(LocalStore::readInt(LoginScreen::REMEMBER_LOGIN_KEY), 2);
    EXPECT_EQ(LocalStore::readString(LoginScreen::SAVED_USER_KEY), OptText(""));
    // A new screen has to take the choice from the store, which shows that it was saved and not
    // just held in the old object.
    GameCanvas::loginScreen.reset();
    EXPECT_FALSE(login()->rememberLogin);

    LocalStore::writeString(LoginScreen::SAVED_USER_KEY, "ann");
    SecretStore::writeText(LoginScreen::guestKeyOf(2), "g-two");
    login()->rememberLogin = true;
    // Stands in for a guest login sent before. With this flag up, acceptance empties the saved
    // account although rememberLogin is true, and keeps the guest key, the reverse of an accepted
    // account login.
    login()->isGuest = true;
    handle(test::received(-28, test::Body().byte(4).byte(1).byte(1).byte(1).byte(1).byte(0).byte(0)));
    EXPECT_EQ(LocalStore::readString(LoginScreen::SAVED_USER_KEY), OptText(""));
    EXPECT_EQ(SecretStore::readText(LoginScreen::SAVED_PASSWORD_KEY), OptText(""));
    EXPECT_EQ(SecretStore::readText(LoginScreen::guestKeyOf(2)), OptText("g-two"));
}

TEST_F(LoginScreenTest, TheServerAsksForALoginWithTheSavedAccount) {
    LocalStore::writeString(LoginScreen::SAVED_USER_KEY, "ann");
    SecretStore::writeText(LoginScreen::SAVED_PASSWORD_KEY, "pw");
    // Starts as a guest, so the kind 0 in the request and the lowered flag both show the switch to
    // the saved account.
    login()->isGuest = true;
    // The byte decides: 0 sends no login, 1 sends one.
    handle(test::received(-102, test::Body().byte(0)));
    EXPECT_TRUE(logins().empty());
    handle(test::received(-102, test::Body().byte(1)));
    ASSERT_EQ(logins().size(), 1u);
    EXPECT_EQ(logins()[0].body, loginBody("ann", "pw", 0));
    EXPECT_FALSE(login()->isGuest);
}

// A guest gets the warning and stays on the current screen, yet the retry counter is cleared even
// then. Anyone else goes straight to the login screen, and a login still marked as pending is
// dropped.
TEST_F(LoginScreenTest, LogoutAsksAGuestAndResetsAnyoneElseToThisScreen) {
    StartMenuScreen::retryTicks = 7;
    auto screen = login();
    screen->isGuest = true;
    screen->logout();
    EXPECT_EQ(StartMenuScreen::retryTicks, 0);
    EXPECT_EQ(dialogText(), UiText::guestLogoutWarning);
    EXPECT_NE(GameCanvas::currentScreen, screen);
    screen->isGuest = false;
    LoginScreen::loginPending = true;
    screen->logout();
    EXPECT_EQ(GameCanvas::currentScreen, screen);
    EXPECT_FALSE(LoginScreen::loginPending);
}

TEST_F(LoginScreenTest, TheLoginScreenOnScreen) {
    LocalStore::writeString(LoginScreen::SAVED_USER_KEY, "ann@example.org");
    SecretStore::writeText(LoginScreen::SAVED_PASSWORD_KEY, "secret");
    LoginScreen::serverName = "Brook";
    // Language 1 sets the logo (language 0 leaves it to the assist loader).
    UiText::setLanguage(1);
    ASSERT_TRUE(LoginScreen::logoImage);
    GameCanvas::loginScreen.reset();
    login()->switchToMe();
    client->tick(3);
    EXPECT_EQ(GameCanvas::currentScreen, login());
    EXPECT_EQ(login()->userField->shownText(), "ann@example.org");
    // One star for each of the six letters of "secret"; getText() would return the real password.
    EXPECT_EQ(login()->passwordField->shownText(), "******");
    const auto path = dataDir() / "login.png";
    ASSERT_TRUE(client->writeScreenshot(path.string()));
    test::keepScreenshot(path);
    const platform::PixelBuffer shot = client->screen();
    // Compares the centre of the 1024 x 600 picture with a point near its lower left corner, so a
    // frame painted in one flat colour fails.
    EXPECT_NE(shot.at(512, 300), shot.at(4, 590));
}

// The client makes its login screen at start, before the start menu shows, and again when
// the server sends the player back: on a phone that opens no keyboard over whatever screen
// stands then. The name field still has the focus, and a tap into a field opens the keyboard.
TEST_F(LoginScreenTest, MadeOnAPhoneItOpensNoKeyboardTillAFieldIsTapped) {
    // Has to exist before the screen is made, or a keyboard opened during construction would go
    // unrecorded.
    test::FakePhone phone;
    GameCanvas::loginScreen.reset();
    const auto screen = login();
    EXPECT_TRUE(phone.opened.empty()) << "a keyboard opened as the screen was made";
    EXPECT_TRUE(screen->userField->isFocused());
    EXPECT_FALSE(screen->passwordField->isFocused());
    // Takes the place of a tap: setFocus(true) opens the keyboard even though the field already
    // has the focus.
    screen->userField->setFocus(true);
    ASSERT_EQ(phone.opened.size(), 1u);
    EXPECT_FALSE(phone.last()->settings.secure);
}

// "Play" on the start menu shows this screen and logs in through it, and the login moves the
// focus back to the name field: on a phone that raises no keyboard (it would stand over the
// character list that follows); a tap into a field still opens it.
TEST_F(LoginScreenTest, ALoginFromTheStartMenuOpensNoKeyboardOnAPhone) {
    LocalStore::writeString(LoginScreen::SAVED_USER_KEY, "ann");
    SecretStore::writeText(LoginScreen::SAVED_PASSWORD_KEY, "pw");
    test::FakePhone phone;
    // The device is a phone for the screens as well.
    struct PhoneDevice {
        // Initialised before the constructor's body replaces the hook, so it holds the earlier
        // function. The destructor puts that back even when an ASSERT leaves the test early;
        // otherwise later tests would run as on a phone.
        std::function<bool()> was = UiHooks::isMobile;
        PhoneDevice() { UiHooks::isMobile = [] { return true; }; }
        ~PhoneDevice() { UiHooks::isMobile = was; }
    } device;
    GameCanvas::loginScreen.reset();
    login()->switchToMe();
    login()->doLogin();
    EXPECT_EQ(logins().size(), 1u);
    EXPECT_TRUE(phone.opened.empty()) << "the login opened a keyboard";
    EXPECT_TRUE(login()->userField->isFocused());
    // An empty saved password moves the focus to its field, quietly as well.
    SecretStore::writeText(LoginScreen::SAVED_PASSWORD_KEY, "");
    // The screen is the same as before, so this also shows that doLogin() reads the saved password
    // anew at each call.
    login()->doLogin();
    EXPECT_TRUE(login()->passwordField->isFocused());
    EXPECT_TRUE(phone.opened.empty()) << "the password's focus opened a keyboard";
    login()->passwordField->setFocus(true);
    ASSERT_EQ(phone.opened.size(), 1u);
    // The password field asks for a secure keyboard, while the name field asks for a plain one.
    EXPECT_TRUE(phone.last()->settings.secure);
}

}  // namespace
}  // namespace rpg
