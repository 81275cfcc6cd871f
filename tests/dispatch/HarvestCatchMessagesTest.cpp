#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "app/Midlet.h"
#include "dispatch/DispatchTestSupport.h"
#include "dispatch/MessageHandler.h"
#include "fx/SoundManager.h"
#include "model/Character.h"
#include "model/HarvestNpc.h"
#include "model/Npc.h"
#include "platform/RecordingAudio.h"
#include "screens/CatchGameScreen.h"
#include "screens/GameScreen.h"
#include "screens/StartMenuScreen.h"
#include "support/ProtocolPeer.h"
#include "ui/Command.h"
#include "screens/Menu.h"

namespace rpg {
namespace {

using test::Body;
using test::ProtocolPeer;

// -34 sub-code 0 as the server writes it: picture, name, three unused values, count, max,
// an unused text, the countdown, the offsets and the regrowing flag.
Body plantState(int count, int max, int seconds, const std::vector<std::pair<int, int>>& offsets, bool regrowing) {
    Body b;
    b.byte(0).i16(3000).utf("Berry bush").i16(5).i16(6).byte(7).i16(count).i16(max).utf("unused").i32(seconds);
    b.byte(int(offsets.size()));
    for (const auto& [x, y] : offsets) b.byte(x).byte(y);
    return b.boolean(regrowing);
}

class HarvestCatchMessagesTest : public test::DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        GameScreen::getInstance();
        plant = HarvestNpc::create(-1, Character::STATE_STAND, 300, 200, 4, 0);
        GameScreen::harvestNpc = plant;
        GameScreen::npcs.addElement(plant);
    }

    std::shared_ptr<HarvestNpc> plant;
};

TEST_F(HarvestCatchMessagesTest, TheWholeStateFillsThePlantAndDropsTheUnusedFields) {
    handle(received(-34, plantState(4, 6, 30, {{-5, -10}, {3, -20}, {-128, 127}}, true)));
    EXPECT_EQ(plant->plantImageId, 3000);
    EXPECT_EQ(plant->label, "Berry bush");
    EXPECT_EQ(plant->pieceCount, 4);
    EXPECT_EQ(plant->pieceMax, 6);
    EXPECT_EQ(plant->secondsLeft, 30);
    EXPECT_EQ(plant->pieceOffsetX, (std::vector<int32_t>{-5, 3, -128}));
    EXPECT_EQ(plant->pieceOffsetY, (std::vector<int32_t>{-10, -20, 127}));
    EXPECT_TRUE(plant->regrowing);
    EXPECT_TRUE(plant->popupDirty);

    // No offsets: the plant draws no pieces.
    handle(received(-34, plantState(2, 6, 30, {}, false)));
    EXPECT_TRUE(plant->pieceOffsetX.empty());
    EXPECT_FALSE(plant->regrowing);
}

TEST_F(HarvestCatchMessagesTest, ADamagedBodyKeepsWhatWasReadAndAMissingPlantChangesNothing) {
    // A negative piece total fails when the arrays are made: the fields before it stay.
    plant->pieceOffsetX = {1};
    Body negative;
    negative.byte(0).i16(3000).utf("x").i16(0).i16(0).byte(0).i16(9).i16(9).utf("").i32(12).byte(-1);
    handle(received(-34, negative));
    EXPECT_EQ(plant->pieceCount, 9);
    EXPECT_EQ(plant->secondsLeft, 12);
    EXPECT_EQ(plant->pieceOffsetX, (std::vector<int32_t>{1}));
    // A drop cut short after its target: the target is set, no drop starts.
    handle(received(-34, Body().byte(2).i16(4)));
    EXPECT_EQ(plant->pieceTarget, 4);
    EXPECT_FALSE(plant->harvesting);
    // Without a plant: the state reads nothing more, the drop fails; neither does harm.
    GameScreen::harvestNpc.reset();
    handle(received(-34, plantState(4, 6, 30, {}, false)));
    handle(received(-34, Body().byte(2).i16(1).i32(30)));
    EXPECT_EQ(plant->pieceCount, 9);
    EXPECT_FALSE(plant->harvesting);
}

TEST_F(HarvestCatchMessagesTest, AMenuWithoutEntriesStaysClosedAndADropToTheCountEndsAtOnce) {
    handle(received(-34, Body().byte(1)));
    ASSERT_TRUE(GameCanvas::menu);
    EXPECT_FALSE(GameCanvas::menu->isOpen);

    handle(received(-34, plantState(3, 6, 30, {{0, 0}, {4, 0}, {8, 0}}, false)));
    handle(received(-34, Body().byte(2).i16(3).i32(45)));
    EXPECT_TRUE(plant->harvesting);
    EXPECT_EQ(plant->secondsLeft, 45);
    plant->update();
    EXPECT_FALSE(plant->harvesting);
    EXPECT_EQ(plant->pieceCount, 3);
}

// Each piece that falls shows its effect; the harvest sounds on the even ticks only.
TEST_F(HarvestCatchMessagesTest, FallingPiecesSoundOnEvenTicks) {
    SoundManager::getInstance()->loadSounds(0);
    handle(received(-34, plantState(4, 6, 30, {{0, 0}, {4, 0}, {8, 0}, {12, 0}}, false)));
    handle(received(-34, Body().byte(2).i16(0).i32(45)));
    ASSERT_TRUE(plant->harvesting);
    audio().clear();
    SoundManager::getInstance()->playEffect20();
    const auto sound = audio().callsOf(platform::AudioCall::Op::PlayOnce);
    ASSERT_EQ(sound.size(), 1u);
    audio().clear();
    for (int32_t tick = 10; tick < 14; ++tick) {
        GameCanvas::tickCount = tick;
        plant->update();
    }
    EXPECT_EQ(plant->pieceCount, 0);
    const auto plays = audio().callsOf(platform::AudioCall::Op::PlayOnce);
    ASSERT_EQ(plays.size(), 2u);
    for (const auto& play : plays) EXPECT_EQ(play.str(), sound[0].str());
}

// A turn's count that is negative or beyond the body gives no turn; an answer of caught
// ids for no turn only stores them.
TEST_F(HarvestCatchMessagesTest, ADamagedTurnStartsNothing) {
    handle(received(-127, Body().byte(0).byte(-1).byte(0).i32(10).i16(7)));
    handle(received(-127, Body().byte(0).byte(3).i16(101).byte(0).i32(10).i16(7)));
    handle(received(-127, Body().byte(0).byte(0).byte(0).i32(10).i16(7)));
    EXPECT_FALSE(CatchGameScreen::isCurrent());
    EXPECT_TRUE(CatchGameScreen::getInstance()->targets.empty());
    handle(received(-127, Body().byte(9)));
    EXPECT_FALSE(CatchGameScreen::isCurrent());
}

// The requests on the wire: the state asked at entry (-34 2), a tap on the plant's bubble
// (-34 1), answered with its menu, whose entry sends 22 (4, index, 0); then a drop.
TEST_F(HarvestCatchMessagesTest, ThePlantsRequestsGoOutByteForByte) {
    ProtocolPeer peer;
    peer.standardOpening()
        .expect(-29)
        .sendLarge(-74, Body().byte(0).i32(7).wire())
        .await(-34, ProtocolPeer::Bytes{2})
        .send(-34, plantState(6, 6, 30, {{0, 0}, {4, 0}, {8, 0}, {0, 4}, {4, 4}, {8, 4}}, false).wire())
        .await(-34, ProtocolPeer::Bytes{1})
        .send(-34, Body().byte(1).utf("Pick").utf("Leave").wire())
        .await(22, ProtocolPeer::Bytes{4, 0, 0})
        .send(-34, Body().byte(2).i16(3).i32(30).wire());
    connect(peer);
    ASSERT_TRUE(runUntil([] { return StartMenuScreen::menuMode; }));
    RequestService::getInstance().sendHarvestAction(HarvestNpc::REQUEST_STATE);
    ASSERT_TRUE(runUntil([&] { return plant->pieceCount == 6; }));
    plant->perform(HarvestNpc::ACTION_HARVEST, nullptr);
    ASSERT_TRUE(runUntil([] { return GameCanvas::menu && GameCanvas::menu->items.size() == 2; }));
    EXPECT_EQ(GameCanvas::menu->items.elementAt(0)->caption, "Pick");
    GameCanvas::menu->selected = 0;
    GameCanvas::instance->perform(888392, nullptr);
    ASSERT_TRUE(runUntil([&] { return plant->harvesting || plant->pieceCount == 3; }));
    ASSERT_TRUE(runUntil([&] {
        plant->update();
        return plant->pieceCount == 3;
    }));
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
}

// A turn from the server; the pull reports the hooked count, the answer reels it in.
TEST_F(HarvestCatchMessagesTest, TheCatchTurnsPullGoesOutByteForByte) {
    ProtocolPeer peer;
    peer.standardOpening()
        .expect(-29)
        .sendLarge(-74, Body().byte(0).i32(7).wire())
        .await(-127, ProtocolPeer::Bytes{0})
        .send(-127, Body().byte(0).byte(3).i16(101).i16(102).i16(103).byte(0).i32(10).i16(7).wire())
        .await(-127, ProtocolPeer::Bytes{2, 2})
        .send(-127, Body().byte(1).byte(2).i16(900).i16(901).wire());
    connect(peer);
    ASSERT_TRUE(runUntil([] { return StartMenuScreen::menuMode; }));
    Character::myCharacter()->gold = 100;
    RequestService::getInstance().sendCatchGameStep(0, 0);
    ASSERT_TRUE(runUntil([] { return CatchGameScreen::isCurrent(); }));
    const auto screen = CatchGameScreen::getInstance();
    EXPECT_EQ(screen->hookPrice, 10);
    EXPECT_EQ(screen->baitItemId, 7);
    ASSERT_TRUE(runUntil([&] { return screen->state == CatchGameScreen::AIMING; }));
    screen->tapTarget(0);
    screen->tapTarget(2);
    ASSERT_TRUE(runUntil([&] { return screen->hookedCount() == 2; }));
    screen->pressButton(CatchGameScreen::BUTTON_PULL);
    ASSERT_TRUE(runUntil([&] { return screen->state == CatchGameScreen::RESULT; }));
    EXPECT_EQ(screen->targets[0].iconId, 900);
    EXPECT_EQ(screen->targets[2].iconId, 901);
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
}

}  // namespace
}  // namespace rpg
