/*
 * Feeds several small messages to the client and checks the state they leave: the letter challenge
 * (-85), the versus bar (20), keyed values and names (24), the sound switch (69) and the return to
 * the start menu (-88). Most tests hand a body straight to handle(); the last one plays the
 * messages through a scripted peer and taps letters as a player would. Much of the state is
 * static, in GameCanvas, GameScreen and GuideMascot, so within a test each step builds on the
 * messages before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "app/Midlet.h"
#include "data/TileMap.h"
#include "dispatch/DispatchTestSupport.h"
#include "fx/SoundManager.h"
#include "fx/SpecialSkillEffect.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "model/Monster.h"
#include "platform/Png.h"
#include "screens/GameScreen.h"
#include "screens/GuideMascot.h"
#include "screens/StartMenuScreen.h"
#include "screens/VersusScoreBar.h"
#include "support/ProtocolPeer.h"
#include "ui/Command.h"

namespace rpg {
namespace {

using test::Body;
using test::ProtocolPeer;
using test::received;

// Encodes a real one-colour PNG, which the client can decode and whose header fields lie at the
// standard offsets that the bad-picture test overwrites.
std::vector<uint8_t> smallPng(int w, int h) {
    platform::PixelBuffer pixels(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) pixels.set(x, y, 0x40C050FF);
    }
    return platform::encodePng(pixels);
}

// -85 mode 0: the picture's length and bytes, then the letters.
Body challenge(const std::vector<uint8_t>& png, const std::string& letters) {
    Body b;
    // The length goes out as a signed short, so a picture passed here has to stay below 32768
    // bytes.
    b.byte(0).i16(int(png.size()));
    // The cast only changes how the value is seen: 0x89 becomes -119 and is the same byte on the
    // wire.
    for (uint8_t v : png) b.byte(int8_t(v));
    return b.utf(letters);
}

class SmallWorldMessagesTest : public test::DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        screen = GameScreen::getInstance();
    }
    std::shared_ptr<GameScreen> screen;
};

TEST_F(SmallWorldMessagesTest, TheLetterChallengeStartsAnswersAndEndsWithTheRightSoftKeyPutBack) {
    // Kept in a local so that the end of the test can compare pointers: mode 0 takes the command
    // off the screen, and mode 2 must put back this very object, not an equal one.
    const auto own = std::make_shared<Command>("Back", 1);
    screen->rightCommand = own;
    handle(received(-85, challenge(smallPng(12, 8), "SLIME")));
    ASSERT_TRUE(screen->letterChallengeMonster);
    EXPECT_EQ(screen->challengeLetters, "SLIME");
    // One highlight per letter, each starting at -1; "SLIME" gives five.
    EXPECT_EQ(screen->letterHighlight, std::vector<int32_t>(5, -1));
    EXPECT_EQ(screen->typedLetters, GameScreen::TYPED_LETTERS_START);
    ASSERT_TRUE(GameScreen::challengeImage);
    EXPECT_GT(GameScreen::challengeImage->getWidth(), 0);
    EXPECT_FALSE(screen->rightCommand);

    handle(received(-85, Body().byte(1)));
    EXPECT_TRUE(GuideMascot::mascotBump);
    handle(received(-85, Body().byte(2)));
    EXPECT_TRUE(GuideMascot::challengeEnded);
    EXPECT_EQ(screen->rightCommand, own);
    // Other modes change nothing.
    handle(received(-85, Body().byte(7)));
    EXPECT_EQ(screen->rightCommand, own);
}

TEST_F(SmallWorldMessagesTest, ABadPictureGivesNoPictureAndALengthBeyondTheBodyFailsTheMessage) {
    // Bytes that are no PNG, and a PNG whose header asks for far more pixels than allowed.
    std::vector<uint8_t> huge = smallPng(2, 2);
    // IHDR width and height (big-endian at 16 and 20): 60000 x 60000.
    for (int at : {16, 20}) {
        // 60000 is 0xEA60, so each four-byte field becomes 00 00 EA 60. The offsets follow from
        // the PNG layout: an eight-byte signature, then four bytes of chunk length and four of
        // chunk type put the width at 16 and the height at 20.
        huge[size_t(at)] = 0;
        huge[size_t(at + 1)] = 0;
        huge[size_t(at + 2)] = 0xEA;
        huge[size_t(at + 3)] = 0x60;
    }
    // The third picture is empty: its length is 0 and the letters follow directly.
    for (const auto& png : {std::vector<uint8_t>{1, 2, 3, 4, 5}, huge, std::vector<uint8_t>{}}) {
        // Reset in each round, so the check below can only pass if this message started a
        // challenge of its own.
        screen->letterChallengeMonster.reset();
        handle(received(-85, challenge(png, "ÄBÇ")));
        ASSERT_TRUE(screen->letterChallengeMonster) << "the challenge runs without its picture";
        EXPECT_FALSE(GameScreen::challengeImage);
        // Letters are code points: three, whatever their bytes.
        EXPECT_EQ(screen->letterHighlight.size(), 3u);
    }
    screen->letterChallengeMonster.reset();
    Body cut;
    // 4000 bytes are announced and three sent, so the letters cannot be found. Unlike a picture
    // that merely fails to decode, this stops the challenge from starting.
    cut.byte(0).i16(4000).raw({1, 2, 3});
    handle(received(-85, cut));
    EXPECT_FALSE(screen->letterChallengeMonster);
}

// The first byte of message 20 is the side and the second the sub-code: 0 creates the bar, 1 sets
// the scores, 2 gives the result, 4 sets the pips and 5 the seconds.
TEST_F(SmallWorldMessagesTest, TheVersusBarFollowsItsSubCodesOnSideZeroOnly) {
    // Builds the create message for side 0 with fixed names, 120 seconds and 3 pips, so that a
    // call varies only the map and the target.
    const auto create = [](int map, int target) {
        return Body().byte(0).byte(0).i16(map).utf("Meadow").utf("Quarry").i32(target).i16(120).byte(3);
    };
    struct Step {
        const char* name;
        Body body;
        bool barAfter;
    };
    // Without a bar, updates do nothing and make none.
    for (const Body& b : {Body().byte(0).byte(1).i32(4).i32(5), Body().byte(0).byte(4).byte(1).byte(0),
                          Body().byte(0).byte(5).i16(30), Body().byte(0).byte(9)}) {
        handle(received(20, b));
        EXPECT_FALSE(GameScreen::versusBar);
    }
    // Side 1 reads nothing more.
    handle(received(20, create(12, 10).byte(0)));
    // This is a whole create message with other names and numbers, so if side 1 were obeyed, the
    // checks below would find "a" and "b" instead of "Meadow" and "Quarry".
    handle(received(20, Body().byte(1).byte(0).i16(12).utf("a").utf("b").i32(5).i16(9).byte(2)));
    ASSERT_TRUE(GameScreen::versusBar);
    // Holding the bar here makes the checks below prove that updates change the existing object.
    const std::shared_ptr<VersusScoreBar> bar = GameScreen::versusBar;
    EXPECT_EQ(bar->leftName, "Meadow");
    EXPECT_EQ(bar->rightName, "Quarry");
    EXPECT_EQ(bar->barMapId, 12);
    EXPECT_EQ(bar->targetScore, 10);
    EXPECT_EQ(bar->barSeconds, 120);
    EXPECT_EQ(bar->pipCount, 3);
    // The two styles are not in the message; the client sets them itself.
    EXPECT_EQ(bar->leftStyle, 4);
    EXPECT_EQ(bar->rightStyle, 6);
    handle(received(20, Body().byte(0).byte(1).i32(4).i32(5)));
    EXPECT_EQ(bar->leftScore, 4);
    EXPECT_EQ(bar->rightScore, 5);
    handle(received(20, Body().byte(0).byte(4).byte(1).byte(2)));
    EXPECT_EQ(bar->leftPips, 1);
    EXPECT_EQ(bar->rightPips, 2);
    handle(received(20, Body().byte(0).byte(5).i16(30)));
    EXPECT_EQ(bar->barSeconds, 30);
    // A short body ends the message quietly.
    handle(received(20, Body().byte(0).byte(1).i16(1)));
    // The scores need two ints and the body has two bytes left, so the score of 4 from the earlier
    // update stays.
    EXPECT_EQ(bar->leftScore, 4);

    // Shown on its own map only.
    TileMap::mapId = 12;
    // The bar was created for map 12, and both questions compare that number with the current map.
    EXPECT_TRUE(GameScreen::isVersusBarShown());
    EXPECT_TRUE(TileMap::isVersusMap());
    TileMap::mapId = 13;
    // The bar still exists on map 13; only the answer to whether it is shown changes.
    EXPECT_FALSE(GameScreen::isVersusBarShown());
    EXPECT_FALSE(TileMap::isVersusMap());

    // Targets below 2 are stored as 1.
    for (int target : {0, 1, -5}) {
        handle(received(20, create(12, target)));
        EXPECT_EQ(GameScreen::versusBar->targetScore, 1);
    }
    // The result drops the bar and plays its banner.
    for (int result : {1, 2, 0}) {
        // Each result removes the bar, so every round needs a new one before its result is sent.
        handle(received(20, create(12, 3)));
        handle(received(20, Body().byte(0).byte(2).byte(result)));
        EXPECT_FALSE(GameScreen::versusBar);
    }
}

TEST_F(SmallWorldMessagesTest, KeyedValuesAndTheSoundSwitch) {
    SoundManager::getInstance()->loadSounds(0);
    handle(received(24, Body().byte(0).i16(77)));
    EXPECT_EQ(Character::myCharacter()->specialValue, 77);
    // Sub-code 2 carries a key, a byte and a short, and is stored as "short/byte" under the key as
    // text. The second message for 1234 replaces "40/5" with "41/6", so the map still has one
    // entry.
    handle(received(24, Body().byte(2).i32(1234).byte(5).i16(40)));
    handle(received(24, Body().byte(2).i32(1234).byte(6).i16(41)));
    EXPECT_EQ(GameCanvas::keyedTexts.size(), 1u);
    EXPECT_EQ(GameCanvas::keyedTexts["1234"], "41/6");
    handle(received(24, Body().byte(4).utf("Ann")));
    handle(received(24, Body().byte(4).utf("Bo")));
    EXPECT_EQ(GameCanvas::receivedNames, (std::vector<std::string>{"Ann", "Bo"}));
    handle(received(24, Body().byte(2).i32(9)));
    // The body ended after the key, so nothing may be stored. count() is used because operator[]
    // would itself insert the missing key.
    EXPECT_EQ(GameCanvas::keyedTexts.count("9"), 0u);
    // Any value but 0 is expected to switch sound on. Each "on" value follows a 0, so neither can
    // pass on what the previous one left.
    for (const auto& [value, on] : std::vector<std::pair<int, bool>>{{0, false}, {2, true}, {0, false}, {1, true}}) {
        handle(received(69, Body().byte(value)));
        EXPECT_EQ(GameCanvas::soundEnabled, on) << value;
    }
}

// A server sending new keys and names without end: known keys still take new values, new
// keys past the bound are ignored, and the names keep the latest ones.
TEST_F(SmallWorldMessagesTest, KeyedValuesAndNamesStayWithinTheirBounds) {
    // The same number drives both loops, so it must also be at least MAX_RECEIVED_NAMES for the
    // name list to fill up.
    const int32_t many = int32_t(GameCanvas::MAX_KEYED_TEXTS) + 40;
    for (int32_t key = 0; key < many; ++key) handle(received(24, Body().byte(2).i32(key).byte(1).i16(int16_t(key))));
    EXPECT_EQ(GameCanvas::keyedTexts.size(), GameCanvas::MAX_KEYED_TEXTS);
    // Keys arrive in rising order, so the first MAX_KEYED_TEXTS are kept and the last 40 find the
    // map full.
    EXPECT_EQ(GameCanvas::keyedTexts.count(std::to_string(many - 1)), 0u);
    // Key 3 came in before the map was full, so it can still be changed.
    handle(received(24, Body().byte(2).i32(3).byte(2).i16(99)));
    EXPECT_EQ(GameCanvas::keyedTexts["3"], "99/2");

    for (int32_t i = 0; i < many; ++i) handle(received(24, Body().byte(4).utf("name" + std::to_string(i))));
    ASSERT_EQ(GameCanvas::receivedNames.size(), GameCanvas::MAX_RECEIVED_NAMES);
    // Here the oldest entries go instead. With 100 names sent and room for 30, for instance, the
    // front would be name70 and the back name99.
    EXPECT_EQ(GameCanvas::receivedNames.front(), "name" + std::to_string(many - int32_t(GameCanvas::MAX_RECEIVED_NAMES)));
    EXPECT_EQ(GameCanvas::receivedNames.back(), "name" + std::to_string(many - 1));
}

TEST_F(SmallWorldMessagesTest, ReturnToTheStartMenu) {
    handle(received(-88));
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::startMenuScreen);
}

// The challenge, the keyed values and the sound switch as the server sends them, and the
// tapped letters going back byte for byte.
TEST_F(SmallWorldMessagesTest, TheChallengesFieldsAgainstThePeer) {
    // The peer waits for each tapped letter before it goes on: S is answered with mode 1 and L
    // with mode 2, so the end of the challenge proves that both letters arrived in order.
    ProtocolPeer peer;
    peer.standardOpening()
        .expect(-29)
        .sendLarge(-74, Body().byte(0).i32(7).wire())
        .send(24, Body().byte(2).i32(55).byte(3).i16(9).wire())
        .send(24, Body().byte(4).utf("Cy").wire())
        .send(69, Body().byte(0).wire())
        .send(-85, challenge(smallPng(6, 6), "SLIME").wire())
        .await(-85, ProtocolPeer::Bytes{0, 'S'})
        .send(-85, Body().byte(1).wire())
        .await(-85, ProtocolPeer::Bytes{0, 'L'})
        .send(-85, Body().byte(2).wire());
    connect(peer);
    // The challenge is the last message sent without waiting for the client, so once it has
    // started, the values, the name and the sound switch before it have been handled too.
    ASSERT_TRUE(runUntil([&] { return bool(screen->letterChallengeMonster); }));
    EXPECT_EQ(GameCanvas::keyedTexts["55"], "9/3");
    EXPECT_EQ(GameCanvas::receivedNames, std::vector<std::string>{"Cy"});
    EXPECT_FALSE(GameCanvas::soundEnabled);
    // Two taps on the first two of the row's 5 cells of 40, centred, 40 above the bottom.
    GameCanvas::widthAtLeast240 = true;
    GameScreen::letterCellWidth = 40;
    // Five cells of 40 make a row of 200, so it starts 100 left of the middle. On a canvas 320
    // wide that is 60, and the taps at 70 and 110 fall in the cells 60 to 100 and 100 to 140.
    const int rowX = GameCanvas::screenWidth / 2 - 100;
    for (const int x : {rowX + 10, rowX + 50}) {
        GameCanvas::pointerX = x;
        GameCanvas::pointerY = GameCanvas::screenHeight - 30;
        GameCanvas::pointerReleased = true;
        screen->updateLetterChallenge();
        // The release is set for one update only, so that a single tap is not taken twice.
        GameCanvas::pointerReleased = false;
    }
    // Letters come in at the right end in the order of the taps, with underscores left before
    // them.
    EXPECT_EQ(screen->typedLetters, "___SL");
    // Mode 2 is sent after mode 1, so when the end is seen the bump has been handled as well.
    ASSERT_TRUE(runUntil([] { return GuideMascot::challengeEnded; }));
    EXPECT_TRUE(GuideMascot::mascotBump);
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
}

}  // namespace
}  // namespace rpg
