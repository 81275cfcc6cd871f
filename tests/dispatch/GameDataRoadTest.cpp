#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "app/Midlet.h"
#include "data/GameDataBlocks.h"
#include "data/TemplateReaders.h"
#include "data/TileMap.h"
#include "fx/ImageEffectTemplate.h"
#include "model/Monster.h"
#include "model/Npc.h"
#include "model/SkillTable.h"
#include "model/TemplateTableById.h"
#include "screens/GameScreen.h"
#include "screens/LoginScreen.h"
#include "screens/ScreensAssets.h"
#include "screens/StartMenuScreen.h"
#include "support/GameDataBodies.h"
#include "support/ProtocolPeer.h"
#include "DispatchTestSupport.h"

namespace rpg {
namespace {

using test::Body;
using test::GameDataBodies;
using test::ProtocolPeer;

// The game data after an accepted login, against the loopback peer: the version check,
// the requests for what is outdated, the blocks as they arrive, the one confirmation.
class GameDataRoadTest : public test::DispatchTest {
protected:
    static std::string describe(const ProtocolPeer& peer) {
        std::string text = "peer saw:";
        for (const auto& frame : peer.frames()) text += " " + std::to_string(frame.command);
        for (const auto& error : peer.errors()) text += "; " + error;
        return text;
    }

    // The connect, the data-pack check (current) and the login request.
    void scriptOpening(ProtocolPeer& peer) {
        peer.standardOpening()
            .expect(-29)
            .sendLarge(-74, Body().byte(0).i32(7).wire())
            .expect(-29);
    }
    void runOpening(ProtocolPeer& peer) {
        Midlet::host = "127.0.0.1";
        Midlet::port = peer.port();
        LocalStore::writeString(MessageHandler::DATA_VERSION_KEY, "7");
        LocalStore::writeString(LoginScreen::SAVED_USER_KEY, "ann");
        LocalStore::writeString(LoginScreen::SAVED_PASSWORD_KEY, "secret");
        peer.start();
        GameCanvas::connectMain();
        ASSERT_TRUE(runUntil([] { return StartMenuScreen::dataReady; })) << describe(peer);
        LoginScreen::canvasLoginScreen()->doLogin();
    }

    // The game-data frames the client sent: -87 and -28, with the sub-code (or -1).
    static std::vector<std::pair<int, int>> dataFrames(const ProtocolPeer& peer) {
        std::vector<std::pair<int, int>> out;
        for (const auto& f : peer.frames()) {
            if (f.command == -87 || f.command == -28) out.push_back({f.command, f.body.empty() ? -1 : int8_t(f.body[0])});
        }
        return out;
    }
    static size_t confirmations(const ProtocolPeer& peer) {
        size_t n = 0;
        for (const auto& frame : dataFrames(peer)) n += frame == std::pair<int, int>{-28, 13};
        return n;
    }
    static void sendBlocks(ProtocolPeer& peer) {
        peer.sendLarge(-87, GameDataBodies::packs(3).wire())
            .sendLarge(-28, GameDataBodies::withSubCode(6, GameDataBodies::templates(4)).wire())
            .sendLarge(-28, GameDataBodies::withSubCode(7, GameDataBodies::skills(5)).wire())
            .sendLarge(-28, GameDataBodies::withSubCode(8, GameDataBodies::itemOptions(6)).wire())
            .sendLarge(-28, GameDataBodies::withSubCode(8, GameDataBodies::itemTemplates(6)).wire())
            .sendLarge(-28, GameDataBodies::withSubCode(8, GameDataBodies::animatedParts(6)).wire())
            .sendLarge(-28, GameDataBodies::withSubCode(8, GameDataBodies::itemRange(6, 5, 7)).wire());
    }
    static std::optional<ByteArray> stored(const std::string& key) { return LocalStore::readBytes(key); }
};

TEST_F(GameDataRoadTest, AnEmptyStoreAsksForEveryBlockThenConfirmsOnceAndALaterLoginReusesTheStore) {
    ProtocolPeer peer;
    scriptOpening(peer);
    // The peer reads what the client sends only at its expect steps.
    peer.sendLarge(-28, GameDataBodies::versionCheck(3, 4, 5, 6).wire())
        .expect(-87, ProtocolPeer::Bytes{})
        .expect(-28, ProtocolPeer::Bytes{6})
        .expect(-28, ProtocolPeer::Bytes{7})
        .expect(-28, ProtocolPeer::Bytes{8});
    sendBlocks(peer);
    peer.expect(-28, ProtocolPeer::Bytes{13});
    peer.hold();  // the second login's version check
    peer.sendLarge(-28, GameDataBodies::versionCheck(3, 4, 5, 6, {0, 50}).wire()).expect(-28, ProtocolPeer::Bytes{13});
    peer.hold();  // the third, with block 3 cut short on disk
    peer.sendLarge(-28, GameDataBodies::versionCheck(3, 4, 5, 6).wire())
        .expect(-28, ProtocolPeer::Bytes{7})
        .sendLarge(-28, GameDataBodies::withSubCode(7, GameDataBodies::skills(5, 9)).wire())
        .expect(-28, ProtocolPeer::Bytes{13});
    runOpening(peer);

    ASSERT_TRUE(runUntil([&] { return confirmations(peer) == 1; })) << describe(peer);
    using F = std::vector<std::pair<int, int>>;
    EXPECT_EQ(dataFrames(peer), (F{{-87, -1}, {-28, 6}, {-28, 7}, {-28, 8}, {-28, 13}}));
    EXPECT_EQ(LoginScreen::dataPending, (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(GameScreen::dataVersions, (std::array<int8_t, 8>{3, 4, 5, 6, 3, 4, 5, 6}));
    EXPECT_EQ(GameScreen::levelExperience, (std::vector<int64_t>{0, 100, 300}));
    // Each block is kept from its version byte on, byte for byte, with its version.
    EXPECT_EQ(stored(GameDataBlocks::TEMPLATE_BLOCK_KEY), std::optional<ByteArray>(GameDataBodies::templates(4).bytes()));
    EXPECT_EQ(stored(GameDataBlocks::SKILL_BLOCK_KEY), std::optional<ByteArray>(GameDataBodies::skills(5).bytes()));
    EXPECT_EQ(stored(TemplateReaders::ITEM_TEMPLATE_RANGE_KEY),
              std::optional<ByteArray>(GameDataBodies::itemRange(6, 5, 7).bytes()));
    EXPECT_EQ(stored(ScreensAssets::DATA_VERSION_KEYS[0]), std::optional<ByteArray>(ByteArray{3}));
    EXPECT_EQ(stored(ScreensAssets::DATA_VERSION_KEYS[3]), std::optional<ByteArray>(ByteArray{6}));
    // The packs were built once everything had come.
    ASSERT_EQ(GameScreen::imageEffectTemplates.size(), 1u);
    EXPECT_EQ(GameScreen::imageEffectTemplates[0]->frames.size(), 1u);
    EXPECT_EQ(GameScreen::projectileImageSets.size(), 1u);

    // Second login, same versions, the game screen never shown: the stored blocks are put
    // back, nothing is asked for, one more confirmation.
    TileMap::mapNames.clear();
    Npc::npcTemplates.clear();
    Monster::monsterTemplates.clear();
    SkillTable::skills.clear();
    TemplateTableById::templates.clear();
    GameScreen::imageEffectTemplates.clear();
    peer.release();
    ASSERT_TRUE(runUntil([&] { return confirmations(peer) == 2; })) << describe(peer);
    EXPECT_EQ(dataFrames(peer).size(), 6u);
    EXPECT_EQ(TileMap::mapNames, (std::vector<std::string>{"Town", "Field"}));
    EXPECT_EQ(Npc::npcTemplates.size(), 1u);
    EXPECT_EQ(Monster::monsterTemplates.size(), 1u);
    EXPECT_NE(SkillTable::get(5), nullptr);
    EXPECT_NE(TemplateTableById::get(6), nullptr);
    EXPECT_NE(TemplateTableById::get(1), nullptr);
    EXPECT_EQ(GameScreen::imageEffectTemplates.size(), 1u);
    EXPECT_EQ(GameScreen::levelExperience, (std::vector<int64_t>{0, 50}));

    // Third login with block 3 cut short on disk: it fails to apply and is asked for.
    ByteArray cut = *stored(GameDataBlocks::SKILL_BLOCK_KEY);
    cut.resize(cut.size() - 4);
    LocalStore::writeBytes(GameDataBlocks::SKILL_BLOCK_KEY, cut);
    peer.release();
    ASSERT_TRUE(runUntil([&] { return confirmations(peer) == 3; })) << describe(peer);
    using P = std::pair<int, int>;
    const F frames = dataFrames(peer);
    ASSERT_EQ(frames.size(), 8u);
    EXPECT_EQ(frames[6], (P{-28, 7}));
    EXPECT_EQ(frames[7], (P{-28, 13}));
    EXPECT_NE(SkillTable::get(9), nullptr);
    EXPECT_EQ(stored(GameDataBlocks::SKILL_BLOCK_KEY), std::optional<ByteArray>(GameDataBodies::skills(5, 9).bytes()));
    ASSERT_TRUE(peer.waitForScript());
    // Nothing more follows: the peer records on after its script.
    client->tick(5);
    EXPECT_EQ(dataFrames(peer).size(), 8u) << describe(peer);
    EXPECT_TRUE(peer.errors().empty()) << describe(peer);
}

}  // namespace
}  // namespace rpg
