#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/Command.h"
#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "app/Midlet.h"
#include "store/SecretStore.h"
#include "data/DataAssets.h"
#include "data/TileMap.h"
#include "dispatch/DispatchTestSupport.h"
#include "dispatch/MessageHandler.h"
#include "model/BodyPart.h"
#include "model/Character.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "platform/Host.h"
#include "screens/GameScreen.h"
#include "screens/LoginScreen.h"
#include "screens/SelectCharacterScreen.h"
#include "screens/StartMenuScreen.h"
#include "support/DemoScript.h"
#include "support/GameDataBodies.h"
#include "support/ProtocolPeer.h"
#include "support/Screenshots.h"

namespace rpg {
namespace {

using platform::Key;
using test::Body;
using test::GameDataBodies;
using test::ProtocolPeer;

constexpr int32_t OWN_ID = 0x0102A0B0;
constexpr int OWN_X = 200;
constexpr int OWN_Y = 100;
// The map item the player picks up; its id goes back in the pick-up request.
constexpr int ITEM_ID = 0x0123;
// Physical pixels a logical one on the harness's window.
constexpr float ZOOM = 2.0f;

ProtocolPeer::Bytes shortBytes(int v) { return {uint8_t(uint16_t(v) >> 8), uint8_t(v)}; }

// A player's session on a packaged test map, against the loopback server: the login road,
// the game data, the character list and the own record, the map; then walking, an attack on
// a monster and picking up an item, done by keys and taps alone.
class PlayOnTestMapTest : public test::DispatchTest {
protected:
    static std::string describe(const ProtocolPeer& peer) {
        std::string text = "peer saw:";
        for (const auto& frame : peer.frames()) {
            text += " " + std::to_string(frame.command);
            if (frame.command == -7 || frame.command == 54 || frame.command == -20) {
                for (uint8_t b : frame.body) text += "." + std::to_string(b);
            }
        }
        for (const auto& error : peer.errors()) text += "; " + error;
        return text;
    }

    // Block 2: no NPC, one monster template that stands where it is put.
    static Body templates() {
        Body b;
        b.byte(4).byte(2).utf("Town").utf("Meadow");
        b.byte(0);
        b.byte(1).byte(0).utf("Stump").i32(150).byte(40).byte(0).byte(0);
        return b;
    }
    // Block 3: one class whose one attack skill has three levels (skills 0 to 2), free of MP.
    static Body skills() {
        Body b;
        b.byte(5).byte(1).utf("Power");
        b.byte(1).utf("Fighter").byte(1);
        b.byte(2).utf("Strike").byte(3).byte(0).byte(1).i16(77).utf("Hits").utf("Hits hard.").byte(3);
        for (int id = 0; id < 3; ++id) {
            b.i16(id).byte(1).i64(0).i16(0).i32(800).i16(60).i16(30).byte(1).i16(15).i16(3).utf("lvl");
        }
        return b;
    }
    static void step(Body& b) {
        b.byte(0);
        for (int i = 0; i < 12; ++i) b.i16(0);
    }
    // Body parts 0 to 58: heads, but for the default body (57) and legs (58) of the class.
    static Body bodyParts() {
        Body b;
        b.i16(59);
        for (int id = 0; id < 59; ++id) {
            const int kind = id == 57 ? BodyPart::KIND_BODY : id == 58 ? BodyPart::KIND_LEGS : BodyPart::KIND_HEAD;
            b.byte(kind);
            for (int i = 0; i < BodyPart::imageCount(kind); ++i) b.i16(i).byte(0).byte(0);
        }
        return b;
    }
    // Block 1 with the body parts and a skill paint for each skill: three steps standing and
    // three flying, the hit on the last.
    static Body packs() {
        Body b;
        b.byte(3);
        GameDataBodies::pack(b, Body().i16(0));                                          // darts
        GameDataBodies::pack(b, Body().i16(1).i16(4).i16(100).i16(101).i16(102));        // projectile sets
        GameDataBodies::pack(b, Body().i16(1).i16(1).byte(1).i16(300).byte(2).byte(-3)); // image effects
        GameDataBodies::pack(b, Body());                                                 // regions
        GameDataBodies::pack(b, bodyParts());
        Body paints;
        paints.i16(3);
        for (int id = 0; id < 3; ++id) {
            paints.i16(id).i16(1).byte(0);
            for (int variant = 0; variant < 2; ++variant) {
                paints.byte(3);
                for (int i = 0; i < 3; ++i) step(paints);
            }
        }
        GameDataBodies::pack(b, paints);
        return b;
    }
    // -30 sub-code 0: the own record with the attack skill learnt, nothing worn or carried.
    static Body ownRecord() {
        Body b;
        b.byte(0).i32(OWN_ID).byte(2).byte(0).i16(17).utf("Rowan").byte(1).byte(0).i64(0).i16(3).i16(4).byte(0);
        b.byte(1).i16(0);                 // skills
        b.i64(1000).i32(0).i32(0);        // money
        b.byte(0).byte(0).byte(0);        // worn, bag, box
        b.i16(0);                         // head icons
        b.i16(0).i16(0).i16(0).byte(0).i32(10).byte(0);
        return b;
    }
    // -42: the own stats and vitals (the wide values as ints, as this server sends them),
    // with a run speed of 4.
    static Body ownStats() {
        Body b;
        for (int32_t v : {10, 10, 10, 500, 200, 500, 200}) b.i32(v);
        b.byte(4).byte(1).byte(1).byte(1).i32(0).i32(0).byte(0).i64(0).i16(1).i16(0).byte(0);
        return b;
    }
    // -24 of the meadow: the own character, three monsters (the last one near), one item.
    static Body mapInfo(int groundY) {
        Body b;
        b.byte(DataAssets::MEADOW_MAP).byte(0).byte(1).byte(0).byte(0).utf("Meadow").byte(3);
        b.i16(OWN_X).i16(OWN_Y);
        b.byte(0);  // waypoints
        const int monsterX[] = {600, 700, 300};
        b.byte(3);
        for (int x : monsterX) {
            b.boolean(false).boolean(false).boolean(false).boolean(false).boolean(false);
            b.byte(0).byte(0).i32(500).byte(0).i32(800).i16(x).i16(groundY).byte(Monster::MOVE).byte(0);
            b.boolean(false);
        }
        b.byte(0);
        b.byte(0);  // npcs
        b.byte(1);  // items
        b.i16(ITEM_ID).i16(0).i16(420).i16(groundY).i32(-1);
        b.i16(0);  // objects
        b.i16(0);  // effects
        b.byte(0).byte(0);
        b.byte(0);
        return b;
    }

    void shoot(const std::string& name) {
        const auto path = dataDir() / name;
        ASSERT_TRUE(client->writeScreenshot(path.string()));
        test::keepScreenshot(path);
    }
    // A tap on a world point, in the window's physical pixels.
    void tapWorld(int32_t x, int32_t y) {
        client->tap(float(x - GameScreen::cameraX) * ZOOM, float(y - GameScreen::cameraY) * ZOOM);
    }
    // Waits (real time: the client's session thread sends) until more than `already`
    // frames of the command reached the peer.
    static bool waitForRequest(ProtocolPeer& peer, int8_t command, size_t already) {
        for (int i = 0; i < 100; ++i) {
            if (framesOf(peer, command).size() > already) return true;
            peer.waitForFrames(peer.frames().size() + 1, 50);
        }
        return framesOf(peer, command).size() > already;
    }
    static std::vector<ProtocolPeer::Frame> framesOf(const ProtocolPeer& peer, int8_t command) {
        std::vector<ProtocolPeer::Frame> out;
        for (const auto& f : peer.frames()) {
            if (f.command == command) out.push_back(f);
        }
        return out;
    }
};

TEST_F(PlayOnTestMapTest, WalkAttackAndPickUpByKeysAndTaps) {
    const int groundY = 288;
    Body list;
    list.byte(1).i32(OWN_ID).utf("Rowan").i16(9).i16(12).i16(13).i64(1000);

    ProtocolPeer peer;
    peer.standardOpening()
        .expect(-29)
        .sendLarge(-74, Body().byte(0).i32(7).wire())
        .expect(-29)  // the login
        .sendLarge(-28, GameDataBodies::versionCheck(3, 4, 5, 6).wire())
        .expect(-87, ProtocolPeer::Bytes{})
        .expect(-28, ProtocolPeer::Bytes{6})
        .expect(-28, ProtocolPeer::Bytes{7})
        .expect(-28, ProtocolPeer::Bytes{8})
        .sendLarge(-87, packs().wire())
        .sendLarge(-28, GameDataBodies::withSubCode(6, templates()).wire())
        .sendLarge(-28, GameDataBodies::withSubCode(7, skills()).wire())
        .sendLarge(-28, GameDataBodies::withSubCode(8, GameDataBodies::itemOptions(6)).wire())
        .sendLarge(-28, GameDataBodies::withSubCode(8, GameDataBodies::itemTemplates(6)).wire())
        .sendLarge(-28, GameDataBodies::withSubCode(8, GameDataBodies::animatedParts(6)).wire())
        .sendLarge(-28, GameDataBodies::withSubCode(8, GameDataBodies::itemRange(6, 5, 7)).wire())
        .await(-28, ProtocolPeer::Bytes{13})
        .await(-38, ProtocolPeer::Bytes{})
        .send(0, list.wire())
        .await(-38, ProtocolPeer::Bytes{0x01, 0x02, 0xA0, 0xB0})
        .send(-30, ownRecord().wire())
        .send(-42, ownStats().wire())
        .send(-82, test::DemoScript::tileRulesBody())
        .send(-24, mapInfo(groundY).wire())
        .await(-39)
        // From here on only what the player does by keys and taps; other requests may come
        // between these and are recorded.
        .await(-7)
        .await(54)
        .await(-20);

    Midlet::host = "127.0.0.1";
    Midlet::port = peer.port();
    StartMenuScreen::chosenServerIndex = 0;
    LocalStore::writeString(MessageHandler::DATA_VERSION_KEY, "7");
    LocalStore::writeString(LoginScreen::SAVED_USER_KEY, "rowan@example.org");
    SecretStore::writeText(LoginScreen::SAVED_PASSWORD_KEY, "pw");
    peer.start();
    GameCanvas::connectMain();
    ASSERT_TRUE(runUntil([] { return StartMenuScreen::dataReady; })) << describe(peer);
    // The player opens the login screen, whose saved account logs in.
    auto login = LoginScreen::canvasLoginScreen();
    login->switchToMe();
    login->doLogin();
    ASSERT_TRUE(runUntil([] {
        return std::dynamic_pointer_cast<SelectCharacterScreen>(GameCanvas::currentScreen) != nullptr;
    })) << describe(peer);

    // The one slot is chosen; the select button is tapped.
    auto select = SelectCharacterScreen::getInstance();
    client->tick();
    const std::shared_ptr<Command> button = select->selectCommand;
    ASSERT_NE(button, nullptr);
    client->tap(float(button->x + button->width / 2) * ZOOM, float(button->y + button->height / 2) * ZOOM);
    ASSERT_TRUE(runUntil([] { return GameScreen::instance && GameCanvas::currentScreen == GameScreen::instance; }))
        << describe(peer);
    const CharacterPtr me = Character::myCharacter();
    ASSERT_TRUE(runUntil([&] { return me->actionState == Character::STATE_STAND; })) << describe(peer);
    ASSERT_EQ(me->y, groundY) << "the character stands on the meadow's grass";
    ASSERT_EQ(me->x, OWN_X);
    shoot("play-entered.png");
    // Landing reported where the character stands: on a tile (0), x, and the new y.
    const size_t landed = framesOf(peer, -7).size();
    ASSERT_TRUE(landed >= 1) << describe(peer);
    EXPECT_EQ(framesOf(peer, -7)[0].body, (ProtocolPeer::Bytes{0x00, 0x00, 0xC8, 0x01, 0x20}));

    // Walking: the right arrow held, then let go.
    client->pressKey(Key::Right);
    client->tick(12);
    client->releaseKey(Key::Right);
    // It slows down a step a tick from the walk speed the assist keeps, then reports.
    for (int i = 0; i < 12 && me->vx != 0; ++i) client->tick();
    client->tick();
    ASSERT_TRUE(waitForRequest(peer, -7, landed)) << describe(peer);
    ASSERT_GT(me->x, OWN_X + 20) << "the character walked right";
    EXPECT_EQ(me->y, groundY);
    EXPECT_EQ(me->actionState, Character::STATE_STAND);
    // The last report names where the walk ended: on a tile, x only (y unchanged).
    ProtocolPeer::Bytes walked{0x00};
    for (uint8_t b : shortBytes(me->x)) walked.push_back(b);
    EXPECT_EQ(framesOf(peer, -7).back().body, walked) << describe(peer);
    shoot("play-walked.png");

    // The monster standing near: a tap focuses it, a second tap at once attacks it. (On
    // this platform the fire key is the game screen's menu button.)
    const MonsterPtr target = GameScreen::monsters.elementAt(2);
    ASSERT_EQ(target->monsterId, 2);
    tapWorld(target->x, target->y - 10);
    client->tick();
    ASSERT_EQ(me->focusMonster, target) << "the tap focuses the monster";
    tapWorld(target->x, target->y - 10);
    client->tick(6);
    ASSERT_TRUE(waitForRequest(peer, 54, 0)) << describe(peer);
    // One attack request: the monster's list index, then the facing (right).
    const auto attacks = framesOf(peer, 54);
    ASSERT_EQ(attacks.size(), 1u) << describe(peer);
    EXPECT_EQ(attacks[0].body, (ProtocolPeer::Bytes{0x02, 0x01}));
    shoot("play-attacked.png");
    // The double tap keeps attacking; a step toward the item ends that.
    client->tapKey(Key::Right);
    for (int i = 0; i < 40 && me->skillPaint; ++i) client->tick();
    ASSERT_EQ(me->skillPaint, nullptr);
    client->tick(10);
    EXPECT_EQ(GameScreen::instance->repeatAttack, 0);

    // The item on the grass beyond the monster: a tap focuses it, a second tap at once
    // sends the character there to pick it up.
    const MapItemPtr item = GameScreen::mapItems.elementAt(0);
    // The skill bar covers the item's foot on this screen: the tap goes to its upper part.
    tapWorld(item->x, item->y - 45);
    client->tick();
    ASSERT_EQ(me->focusItem, item) << "the tap focuses the item";
    tapWorld(item->x, item->y - 45);
    for (int i = 0; i < 200 && framesOf(peer, -20).empty(); ++i) client->tick();
    ASSERT_TRUE(waitForRequest(peer, -20, 0)) << describe(peer);
    const auto pickUps = framesOf(peer, -20);
    EXPECT_EQ(pickUps[0].body, shortBytes(ITEM_ID));
    EXPECT_LE(std::abs(me->x - item->x), 40) << "picked up from beside the item";
    shoot("play-picked.png");

    EXPECT_TRUE(peer.waitForScript()) << describe(peer);
    EXPECT_TRUE(peer.errors().empty()) << describe(peer);
}

}  // namespace
}  // namespace rpg
