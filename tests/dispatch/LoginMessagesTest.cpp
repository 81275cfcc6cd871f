/*
 * Feeds single server messages of the login phase to the client's message handling and checks what
 * each leaves behind. A test builds a body field by field, passes it to handle() and then reads
 * the shared static state: the screen and dialog of GameCanvas, the character slots, the login
 * flags and the local store. Requests the client sends in return are read back through sentWith().
 * Since that state is shared, tests first set flags, keys or a dialog to values the message must
 * change, so that a passing check proves the change.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ui/Command.h"
#include "ui/Command.h"
#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "app/Main.h"
#include "ui/MessageDialog.h"
#include "app/Midlet.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "model/Character.h"
#include "screens/CreateCharacterScreen.h"
#include "screens/LoginScreen.h"
#include "screens/SelectCharacterScreen.h"
#include "screens/StartMenuScreen.h"
#include "DispatchTestSupport.h"

namespace rpg {
namespace {

class LoginMessagesTest : public test::DispatchTest {
protected:
    // The text and the centre action of the open message dialog; empty when none is open.
    std::pair<std::string, int32_t> dialog() const {
        // The cast also gives null for an open dialog of another type, so that case reads as empty
        // text and action 0 too.
        auto open = std::dynamic_pointer_cast<MessageDialog>(GameCanvas::currentDialog);
        if (!open) return {"", 0};
        std::string text;
        // Wrapped lines are joined with one space, so the expected text need not know where the
        // dialog broke it.
        for (const auto& line : open->lines) text += (text.empty() ? "" : " ") + line;
        return {text, open->centreCommand ? open->centreCommand->actionId : 0};
    }
};

TEST_F(LoginMessagesTest, CharacterListFillsTheSlotsAndShowsTheSelection) {
    test::Body body;
    // The order is the count, then for each character an id, a name, three 16-bit parts and a
    // 64-bit value. 1LL << 40 has its low 32 bits all zero, so a value cut to 32 bits would arrive
    // as 0; -5 checks that the sign survives.
    body.byte(2).i32(11).utf("Ann").i16(1).i16(2).i16(3).i64(-5).i32(12).utf("Bo").i16(4).i16(5).i16(6).i64(1LL << 40);
    // Set beforehand so that the check for false below shows the list ended the pending login.
    LoginScreen::loginPending = true;
    handle(test::received(0, body));
    // An ASSERT, because slots[1] is indexed next and must exist.
    ASSERT_EQ(SelectCharacterScreen::slots.size(), 2u);
    const CharacterSlot& second = *SelectCharacterScreen::slots[1];
    EXPECT_EQ(second.id, 12);
    EXPECT_EQ(second.name, "Bo");
    EXPECT_EQ(second.headPart, 4);
    EXPECT_EQ(second.bodyPart, 5);
    EXPECT_EQ(second.legPart, 6);
    EXPECT_EQ(second.value, 1LL << 40);
    EXPECT_EQ(SelectCharacterScreen::slots[0]->value, -5);
    EXPECT_EQ(GameCanvas::currentScreen, SelectCharacterScreen::instance);
    EXPECT_EQ(SelectCharacterScreen::instance->slotX.size(), 2u);
    EXPECT_FALSE(LoginScreen::loginPending);

    // No character: an empty selection.
    handle(test::received(0, test::Body().byte(0)));
    // The new list replaces the two slots from before instead of adding to them.
    EXPECT_TRUE(SelectCharacterScreen::slots.empty());
    EXPECT_EQ(GameCanvas::currentScreen, SelectCharacterScreen::instance);
}

TEST_F(LoginMessagesTest, ANegativeCharacterCountIsDropped) {
    // Unlike a count of 0, which opens an empty selection, -3 must leave the current screen as it
    // was.
    ScreenPtr before = GameCanvas::currentScreen;
    handle(test::received(0, test::Body().byte(-3)));
    EXPECT_EQ(GameCanvas::currentScreen, before);
}

TEST_F(LoginMessagesTest, AnAcceptedGuestRegistrationLogsInWithTheSavedAccount) {
    StartMenuScreen::chosenServerIndex = 3;
    // The key is stored under server index 3, the index chosen above, so the handler has to find
    // it through chosenServerIndex.
    LocalStore::writeString(LoginScreen::guestKeyOf(3), "g-key");
    LocalStore::writeString(LoginScreen::SAVED_USER_KEY, "newname");
    LocalStore::writeString(LoginScreen::SAVED_PASSWORD_KEY, "pw");
    auto login = LoginScreen::canvasLoginScreen();
    login->isGuest = true;
    // The login connects to a server that takes the connection: with nothing there the
    // refusal could come back before the login looks at the session, and its notice would
    // stand in for the closed dialog.
    test::ProtocolPeer server;
    Midlet::host = "127.0.0.1";
    Midlet::port = server.port();
    // Opened first so that the null dialog expected below means it was closed, not that there
    // never was one.
    deref(GameCanvas::instance).showOkDialog("registering");
    handle(test::received(1, test::Body().boolean(true)));
    EXPECT_FALSE(login->isGuest);
    // The guest key is emptied, not removed: the read gives an empty string, where a missing key
    // would give nullopt.
    EXPECT_EQ(LocalStore::readString(LoginScreen::guestKeyOf(3)), std::optional<std::string>(""));
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
    auto logins = sentWith(RequestService::ACCOUNT);
    ASSERT_EQ(logins.size(), 1u);
    test::Body want;
    // The login carries the saved name and password followed by the client version, between two
    // zero bytes.
    want.byte(0).utf("newname").utf("pw").utf(Midlet::clientVersion).byte(0);
    EXPECT_EQ(logins[0].body, want.bytes());
}

TEST_F(LoginMessagesTest, ARefusedAnswerShowsItsReason) {
    LoginScreen::loginPending = true;
    handle(test::received(1, test::Body().boolean(false).utf("Name taken")));
    EXPECT_EQ(dialog().first, "Name taken");
    EXPECT_FALSE(LoginScreen::loginPending);
    EXPECT_TRUE(sentWith(RequestService::ACCOUNT).empty());
}

TEST_F(LoginMessagesTest, ARefusalWithTextGoesBackToTheStartMenu) {
    auto login = LoginScreen::canvasLoginScreen();
    login->switchToMe();
    LoginScreen::loginPending = true;
    // Starts at 0 so that the 2 expected below must come from the refusal.
    StartMenuScreen::connectState = 0;
    Character::waitingForMap = true;
    handle(test::received(-26, test::Body().utf("Wrong password")));
    EXPECT_EQ(dialog().first, "Wrong password");
    EXPECT_FALSE(LoginScreen::loginPending);
    EXPECT_FALSE(Character::waitingForMap);  // no map is coming
    EXPECT_EQ(StartMenuScreen::connectState, 2);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::startMenuScreen);
    // Rules out that the comparison above passed because both pointers were null.
    ASSERT_NE(GameCanvas::startMenuScreen, nullptr);
}

TEST_F(LoginMessagesTest, NoCharacterOpensTheCreationScreen) {
    deref(GameCanvas::instance).showOkDialog("wait");
    Character::waitingForMap = true;
    // The message has no body: the command alone says that a character must be created.
    handle(test::received(2));
    EXPECT_FALSE(Character::waitingForMap);
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
    EXPECT_TRUE(CreateCharacterScreen::justCreated);
    EXPECT_EQ(GameCanvas::currentScreen, CreateCharacterScreen::instance);
}

TEST_F(LoginMessagesTest, ASmallImageIsStoredAndKeptForTheNextStartOnlyWhenBytesCame) {
    // Id 40, length 3, then three bytes that form no valid picture. The entry still gets an image
    // and the raw bytes are stored, so storing does not depend on decoding.
    handle(test::received(-67, test::Body().i32(40).i32(3).byte(1).byte(2).byte(3)));
    ASSERT_TRUE(SmallImageStore::images.get(40));
    EXPECT_TRUE(SmallImageStore::images.get(40)->smallImage);
    EXPECT_EQ(LocalStore::readBytes(SmallImageStore::cacheKey(40)), (ByteArray{1, 2, 3}));

    // Lengths 0 and 1 use ids 41 and 42, so neither meets a key written by the other. Both get an
    // entry in memory, but nothing is stored: a single byte counts as no picture.
    for (const int32_t length : {0, 1}) {
        SCOPED_TRACE(length);
        test::Body body;
        body.i32(41 + length).i32(length);
        if (length == 1) body.byte(7);
        handle(test::received(-67, body));
        EXPECT_TRUE(SmallImageStore::images.get(41 + length));
        EXPECT_EQ(LocalStore::readBytes(SmallImageStore::cacheKey(41 + length)), std::nullopt);
    }
}

TEST_F(LoginMessagesTest, ClientTypeClearsAStoreWithoutDataVersion) {
    // No data version is written here, which is what makes the handler clear the store; this key
    // shows that it did.
    LocalStore::writeString("leftover", "x");
    handle(test::received(-92, test::Body().byte(4)));
    EXPECT_EQ(Main::typeClient, 4);
    EXPECT_FALSE(LocalStore::readString("leftover").has_value());
    // The client type and zoom must be in the store once it has been cleared, so writing them
    // before a full clear would lose them.
    EXPECT_EQ(LocalStore::readInt(RequestService::CLIENT_TYPE_KEY), 4);
    EXPECT_EQ(LocalStore::readInt(MessageHandler::ZOOM_KEY), CanvasGraphics::zoom);
    EXPECT_EQ(dialog(), std::make_pair(std::string(MessageHandler::NO_DATA_TEXT), 8885));
}

TEST_F(LoginMessagesTest, ClientTypeKeepsAStoreWithDataVersion) {
    // With a version present the same message leaves other keys alone and opens no dialog.
    LocalStore::writeString(MessageHandler::DATA_VERSION_KEY, "12");
    LocalStore::writeString("kept", "x");
    handle(test::received(-92, test::Body().byte(1)));
    EXPECT_TRUE(LocalStore::readString("kept").has_value());
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
}

}  // namespace
}  // namespace rpg
