/*
 * Plays the server's side of the game-data exchange and checks the client's requests, its tables
 * and its local store. A version check (-28) names four block versions; the client puts back what
 * it has stored and asks for blocks that are outdated or fail to read. Arriving blocks are applied
 * and stored, and once nothing is pending the client confirms with sub-code 13. Tests therefore
 * run a check and the blocks first to fill the store, clear the sent list, and then look at what a
 * further check asks for.
 */
#include <gtest/gtest.h>

#include "ui/Command.h"
#include "app/AnswerWait.h"
#include "platform/HostConfig.h"
#include "app/GameCanvas.h"
#include "ui/InputDialog.h"
#include "ui/MessageDialog.h"
#include "store/LocalStore.h"
#include "screens/TwoFieldFormScreen.h"
#include "data/GameDataBlocks.h"
#include "data/TemplateReaders.h"
#include "data/TileMap.h"
#include "model/Character.h"
#include "model/Monster.h"
#include "model/SkillTable.h"
#include "model/TemplateTableById.h"
#include "screens/GameScreen.h"
#include "screens/LoginScreen.h"
#include "screens/ScreensAssets.h"
#include "support/GameDataBodies.h"
#include "DispatchTestSupport.h"

namespace rpg {
namespace {

using test::Body;
using test::GameDataBodies;

// Wraps the bodies from GameDataBodies in messages. Sent messages pile up over a test, so
// requests() covers everything since the last sent.clear().
class GameDataMessagesTest : public test::DispatchTest {
protected:
    void data(const Body& body) { handle(test::received(-28, body)); }
    void versionCheck(int v1, int v2, int v3, int v4) { data(GameDataBodies::versionCheck(v1, v2, v3, v4)); }
    void block(int subCode, const Body& body) { data(GameDataBodies::withSubCode(subCode, body)); }
    // Delivers the four blocks whole. The fourth comes in four parts under sub-code 8 that share
    // version v4, while the others take one message each.
    void allBlocks(int v1, int v2, int v3, int v4) {
        handle(test::received(-87, GameDataBodies::packs(v1)));
        block(6, GameDataBodies::templates(v2));
        block(7, GameDataBodies::skills(v3));
        block(8, GameDataBodies::itemOptions(v4));
        block(8, GameDataBodies::itemTemplates(v4));
        block(8, GameDataBodies::animatedParts(v4));
        block(8, GameDataBodies::itemRange(v4, 3, 4));
    }
    // The game-data requests sent so far: -87 as -1, -28 by sub-code.
    std::vector<int> requests() const {
        std::vector<int> out;
        for (const auto& s : sent) {
            if (s.command == -87) out.push_back(-1);
            // The body's first byte is the sub-code, so an empty body is passed over. Order is
            // kept, which lets tests check the sequence as well as the set.
            if (s.command == -28 && !s.body.empty()) out.push_back(s.body[0]);
        }
        return out;
    }
};

TEST_F(GameDataMessagesTest, AServerVersionOfZeroOnAnEmptyStoreIsCurrentYetTheMissingBlocksAreAskedFor) {
    versionCheck(0, 0, 0, 0);
    EXPECT_EQ(requests(), (std::vector<int>{6, 7, 8}));
    // The first four entries are the versions the client holds, the last four those the server
    // named. A -1 marks a block the client lacks and has to fetch.
    EXPECT_EQ(GameScreen::dataVersions, (std::array<int8_t, 8>{0, -1, -1, -1, 0, 0, 0, 0}));
    EXPECT_EQ(LoginScreen::dataPending, (std::array<bool, 4>{false, true, true, true}));
    EXPECT_TRUE(LoginScreen::dataReadyAwaited);
}

// A returning player's login: with every block stored and current, the login's answer asks
// for the list within its own tick, so no tick ever sees the game data awaited. The wait is
// the list's from the answer on, its clock started anew, not the login's running out.
TEST_F(GameDataMessagesTest, WithEveryBlockCurrentTheLoginsAnswerStartsTheListsWait) {
    using Kind = AnswerWait::Kind;
    // Waits are given in milliseconds and tick() takes a number of steps, so the waits below are
    // divided by this.
    constexpr int STEP = platform::FIXED_STEP_MS;
    // Fills the store with versions 1 to 4, the same ones the check names later, so that check has
    // nothing to fetch.
    allBlocks(1, 2, 3, 4);
    LoginScreen::canvasLoginScreen()->switchToMe();
    LoginScreen::loginPending = true;
    client->tick();
    ASSERT_EQ(AnswerWait::current(), Kind::Login);
    // Leaves about one second of the login's wait, so a clock carried over from the login would be
    // nearly spent when the list's wait begins.
    client->tick(int(AnswerWait::LOGIN_WAIT_MS - 1000) / STEP);
    sent.clear();
    versionCheck(1, 2, 3, 4);
    client->tick();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().command, RequestService::CHARACTER_SELECT);
    EXPECT_FALSE(LoginScreen::dataReadyAwaited);
    EXPECT_EQ(AnswerWait::current(), Kind::CharacterList);
    // Stops short of the limit. With the tick after the answer, this is one step less than the
    // wait holds; the three ticks further down carry it past the end, including the remainder the
    // division drops.
    client->tick(int(AnswerWait::CHARACTER_LIST_WAIT_MS) / STEP - 2);
    EXPECT_EQ(AnswerWait::current(), Kind::CharacterList);
    EXPECT_TRUE(LoginScreen::loginPending) << "the wait ran out early";
    client->tick(3);
    // The player is told (here of a connection that never had its key: no session runs).
    EXPECT_FALSE(LoginScreen::loginPending) << "the list's wait ran out";
    ASSERT_NE(GameCanvas::messageDialog, nullptr);
    EXPECT_EQ(GameCanvas::currentDialog, DialogPtr(GameCanvas::messageDialog));
}

TEST_F(GameDataMessagesTest, AChangeOfTheSkillBlockAloneAsksOnlyForItAndConfirmsWhenItComes) {
    versionCheck(1, 2, 3, 4);
    allBlocks(1, 2, 3, 4);
    // The four requests answer the check, and 13 follows once the last part of the item block is
    // in.
    ASSERT_EQ(requests(), (std::vector<int>{-1, 6, 7, 8, 13}));
    sent.clear();
    // Emptied so that a filled table after the check can only have come from the store.
    Monster::monsterTemplates.clear();
    // Only the third version differs, 9 against the stored 3, so sub-code 7 is the single request.
    versionCheck(1, 2, 9, 4);
    EXPECT_EQ(requests(), (std::vector<int>{7}));
    EXPECT_EQ(Monster::monsterTemplates.size(), 1u);  // block 2 came back from the store
    // Version 9 with skill 44 settles the one pending block, and the confirmation follows at once.
    block(7, GameDataBodies::skills(9, 44));
    EXPECT_EQ(requests(), (std::vector<int>{7, 13}));
    EXPECT_NE(SkillTable::get(44), nullptr);
    // The version is stored apart from the block, as a single byte under the block's own key.
    EXPECT_EQ(LocalStore::readBytes(ScreensAssets::DATA_VERSION_KEYS[2]), std::optional<ByteArray>(ByteArray{9}));
}

TEST_F(GameDataMessagesTest, OnceTheGameScreenWasShownOnlyTheItemBlockIsPutBack) {
    versionCheck(1, 2, 3, 4);
    allBlocks(1, 2, 3, 4);
    sent.clear();
    GameScreen::gameScreenShown = true;
    // Both tables are emptied to tell the blocks apart: the map names stay empty, while the item
    // templates are filled again.
    TileMap::mapNames.clear();
    TemplateTableById::templates.clear();
    versionCheck(1, 2, 3, 4);
    EXPECT_EQ(requests(), (std::vector<int>{13}));
    EXPECT_TRUE(TileMap::mapNames.empty());
    EXPECT_NE(TemplateTableById::get(3), nullptr);
    EXPECT_TRUE(GameScreen::gameScreenShown);
    // Any outdated block clears the flag.
    versionCheck(2, 2, 3, 4);
    // Version 2 against the stored 1 for the first block was enough.
    EXPECT_FALSE(GameScreen::gameScreenShown);
}

// A received block that does not read whole is neither kept nor taken as current: it is
// asked for once more, and nothing is confirmed on the strength of it.
TEST_F(GameDataMessagesTest, AReceivedBlockThatFailsIsAskedForAgainNotKept) {
    versionCheck(1, 2, 3, 4);
    allBlocks(1, 2, 3, 4);
    sent.clear();
    // Only block 2 is outdated, 5 against 2, which gives the first 6 in the requests below; the
    // cut answer causes the second.
    versionCheck(1, 5, 3, 4);
    ByteArray cut = GameDataBodies::withSubCode(6, GameDataBodies::templates(5)).bytes();
    cut.resize(cut.size() - 3);
    handle(test::received(-28, cut));
    EXPECT_EQ(requests(), (std::vector<int>{6, 6}));
    EXPECT_EQ(GameScreen::dataVersions[1], -1);
    EXPECT_TRUE(LoginScreen::dataPending[1]);
    // The store still holds the whole block of version 2, so a failed read does not overwrite it.
    EXPECT_EQ(LocalStore::readBytes(GameDataBlocks::TEMPLATE_BLOCK_KEY),
              std::optional<ByteArray>(GameDataBodies::templates(2).bytes()));
    handle(test::received(-28, cut));
    EXPECT_EQ(requests(), (std::vector<int>{6, 6}));  // once per check
    // A whole block is still accepted after two failures, and only now does 13 go out.
    block(6, GameDataBodies::templates(5));
    EXPECT_EQ(requests(), (std::vector<int>{6, 6, 13}));

    // An item part cut short asks for the item block again.
    sent.clear();
    // Block 2 is at 5 by now, so the item block, 7 against 4, is the one asked for.
    versionCheck(1, 5, 3, 7);
    ByteArray part = GameDataBodies::withSubCode(8, GameDataBodies::itemTemplates(7)).bytes();
    part.resize(part.size() - 2);
    handle(test::received(-28, part));
    EXPECT_EQ(requests(), (std::vector<int>{8, 8}));
    EXPECT_EQ(GameScreen::dataVersions[3], -1);
}

TEST_F(GameDataMessagesTest, AStoredItemPartCutShortFailsToApplyAndIsAskedFor) {
    versionCheck(1, 2, 3, 4);
    allBlocks(1, 2, 3, 4);
    sent.clear();
    // The block was stored by allBlocks() above, so the optional holds a value.
    ByteArray cut = *LocalStore::readBytes(TemplateReaders::ITEM_TEMPLATES_KEY);
    cut.resize(cut.size() - 1);
    LocalStore::writeBytes(TemplateReaders::ITEM_TEMPLATES_KEY, cut);
    // The versions match those stored, so the request for 8 comes from the part failing to read
    // and not from a version difference.
    versionCheck(1, 2, 3, 4);
    EXPECT_EQ(requests(), (std::vector<int>{8}));
    EXPECT_EQ(GameScreen::dataVersions[3], -1);
    EXPECT_TRUE(LoginScreen::dataPending[3]);
}

TEST_F(GameDataMessagesTest, TheSmallSubCodes) {
    // The byte is read as signed: -7 stays -7 and does not become 249.
    data(Body().byte(20).byte(-7));
    EXPECT_EQ(Character::myCharacter()->storedByte, -7);
    data(Body().byte(36).byte(12));
    EXPECT_EQ(GameScreen::serverNoticeByte, 12);
    GameCanvas::mapLoading = true;
    data(Body().byte(18).i32(4242));
    EXPECT_FALSE(GameCanvas::mapLoading) << "the input the server asks for ends the map's wait";
    auto dialog = std::dynamic_pointer_cast<InputDialog>(GameCanvas::currentDialog);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->centreCommand, nullptr);
    EXPECT_EQ(dialog->centreCommand->actionId, 88829);
    // The server's number travels boxed in the command's parameter, so the command can hand it on
    // when it is chosen.
    auto value = std::dynamic_pointer_cast<BoxedInt>(dialog->centreCommand->param);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->value, 4242);
    // Sub-code 35 with its text leaves no dialog open, so the input dialog from before is gone.
    data(Body().byte(35).utf("hello"));
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
    data(Body().byte(16));
    EXPECT_EQ(GameCanvas::currentScreen, TwoFieldFormScreen::current());
    // A sub-code without a body of its own reads nothing and changes nothing.
    const auto versions = GameScreen::dataVersions;
    for (int subCode : {5, 9, 11, 15, 19, 99}) data(Body().byte(subCode));
    EXPECT_EQ(GameScreen::dataVersions, versions);
    // Nothing was cleared on the way, so this covers the whole test: none of these sub-codes made
    // the client send a message.
    EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace rpg
