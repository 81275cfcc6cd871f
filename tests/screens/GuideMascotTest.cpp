/*
 * Exercises the letter challenge and its mascot by setting static game state directly, running one
 * paint or input step, and checking what comes out. Results are read from three places: the
 * texture draws held by the recording renderer, the static fields of the mascot, and the messages
 * caught by a request sink. The screen and the own character are shared instances, so the fixture
 * sets the values the expected positions depend on before a test body runs. Changing the screen
 * size, cell width or camera there shifts the numbers expected below.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "model/Monster.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "panel/SidePanel.h"
#include "platform/RecordingRenderer.h"
#include "screens/GameScreen.h"
#include "screens/GuideMascot.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

using M = GuideMascot;

class GuideMascotTest : public test::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        useScreen(480, 320);
        GameScreen::screenWidth = 480;
        GameScreen::screenHeight = 320;
        GameScreen::letterCellWidth = 40;
        screen = GameScreen::getInstance();
        GameCanvas::currentScreen = screen;
        // Requests end up in a list in sending order, so tests can check command and body
        // together. A message without data is recorded with an empty body.
        RequestService::setSink([this](const Message& message) {
            sent.push_back({message.command, message.getData().value_or(ByteArray{})});
        });
        // The two sizes differ on purpose: the drawn size is what tells a normal cell from a
        // pressed one in cellCentres.
        GameScreen::letterCellImage = Image::createImage(34, 34);
        GameScreen::letterCellPressedImage = Image::createImage(36, 36);
        own = Character::myCharacter();
        own->x = 300;
        own->y = 200;
        own->direction = 1;
        // With this camera the character at (300, 200) appears at (200, 150) on screen, the base
        // of the mascot targets below.
        GameScreen::cameraX = 100;
        GameScreen::cameraY = 50;
    }

    // The centres of the drawn cells of one size, in paint order.
    std::vector<float> cellCentres(int size) const {
        // Matching goes by size alone, so another square texture of the same size would be counted
        // as a cell.
        std::vector<float> out;
        for (const auto& d : renderer.draws()) {
            if (d.op == platform::RecordedCall::Op::DrawTexture && int(d.rect.w) == size && int(d.rect.h) == size) {
                out.push_back(d.rect.x + d.rect.w / 2);
            }
        }
        return out;
    }

    struct Sent {
        int8_t command;
        ByteArray body;
    };
    std::vector<Sent> sent;
    std::shared_ptr<GameScreen> screen;
    CharacterPtr own;
};

TEST_F(GuideMascotTest, SixLettersOfCell40OnA480WideScreenAndNoRowWithoutTouch) {
    screen->startLetterChallenge(nullptr, "ABCDEF");
    screen->letterHighlight[2] = 1;
    GameCanvas::isTouch = true;
    // Dropping the earlier draws limits the next checks to a single paint.
    renderer.clear();
    screen->paintMascotAndLetters(*g);
    // Six cells of 40 take 240 of the 480 pixels, so the row starts at 120 and the first centre is
    // 140. Index 2 is highlighted, so its centre, 220, is missing here and turns up among the
    // 36-pixel cells.
    EXPECT_EQ(cellCentres(34), (std::vector<float>{140, 180, 260, 300, 340}));
    EXPECT_EQ(cellCentres(36), (std::vector<float>{220})) << "the pressed cell";
    GameCanvas::isTouch = false;
    renderer.clear();
    screen->paintMascotAndLetters(*g);
    EXPECT_TRUE(cellCentres(34).empty());
    EXPECT_FALSE(renderer.draws().empty()) << "the mascot's box and letters still show";
}

TEST_F(GuideMascotTest, TheMascotEasesBehindTheCharacterAndABumpLastsFivePaints) {
    GameCanvas::tickCount = 0;
    M::paint(*g, own->x, own->y);
    // Behind the back of a character facing right, 40 above it, in screen pixels.
    EXPECT_EQ(M::mascotTargetX, 180);
    // 200 - 50 - 40 = 110; likewise the x target is 300 - 100 - 20 = 180. The 45 below is a
    // quarter of 180, which holds for a mascot starting at x 0.
    EXPECT_EQ(M::mascotTargetY, 110);
    EXPECT_EQ(M::mascotX, 45) << "a quarter of the way per paint";
    M::mascotBump = true;
    for (int paint = 0; paint < 5; ++paint) {
        SCOPED_TRACE(paint);
        M::paint(*g, own->x, own->y);
        // During a bump the target is the character's own screen point, without the offsets of 20
        // and 40.
        EXPECT_EQ(M::mascotTargetX, 200);
        EXPECT_EQ(M::mascotTargetY, 150);
    }
    EXPECT_FALSE(M::mascotBump);
    GameCanvas::tickCount = 3;
    M::paint(*g, own->x, own->y);
    EXPECT_EQ(M::mascotTargetX, 180);
    EXPECT_EQ(M::mascotTargetY, 110);
    // Frames 0, 1, 2, each for 5 paints.
    M::mascotFrame = 0;
    // The tick counter is reset with the frame so that frame 0 gets its full five steps; the loop
    // records the frame before stepping.
    M::mascotFrameTicks = 0;
    std::vector<int> frames;
    for (int paint = 0; paint < 15; ++paint) {
        frames.push_back(M::mascotFrame);
        M::stepMotion();
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2}));
}

TEST_F(GuideMascotTest, TheEndStepPlaysEffect18AndClearsTheChallenge) {
    screen->startLetterChallenge(nullptr, "SLIME");
    M::mascotX = 60;
    M::mascotY = 70;
    M::challengeEnded = true;
    // The effect list is static, so it is emptied to make the element at index 0 the one this
    // paint adds.
    EffectList::effects.removeAllElements();
    screen->paintHudLayer(*g);
    EXPECT_FALSE(screen->letterChallengeMonster);
    EXPECT_FALSE(M::challengeEnded);
    ASSERT_EQ(EffectList::effects.size(), 1);
    const auto effect = EffectList::effects.elementAt(0);
    EXPECT_EQ(effect->id, M::END_EFFECT);
    // The effect is placed in map coordinates: the mascot's screen point (60, 70) plus the camera
    // (100, 50) gives (160, 120).
    EXPECT_EQ(effect->x, 160);
    EXPECT_EQ(effect->y, 120);
    // The next challenge's mascot flies in from the map origin's place on screen.
    EXPECT_EQ(M::mascotTargetX, -100);
    EXPECT_EQ(M::mascotTargetY, -50);
}

TEST_F(GuideMascotTest, ATypedKeyAndATappedLetterFeedOneLabelAndBothSendTheLetter) {
    screen->startLetterChallenge(nullptr, "slime");
    GameCanvas::lastKeyCode = 'q';
    screen->updateKey();
    GameCanvas::widthAtLeast240 = true;
    // The row: 5 cells of 40 centred on 480, at y 280; the third cell is 220..260.
    GameCanvas::pointerX = 230;
    GameCanvas::pointerY = 290;
    GameCanvas::pointerReleased = true;
    screen->updateLetterChallenge();
    // New letters enter at the right and push the label left, in upper case: Q is typed first,
    // then the tap at x 230 hits index 2 of "slime", the I.
    EXPECT_EQ(screen->typedLetters, "___QI");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].command, -85);
    // The body is a zero byte followed by the letter in lower case, unlike the label.
    EXPECT_EQ(sent[0].body, (ByteArray{0, 'q'}));
    EXPECT_EQ(sent[1].command, -85);
    EXPECT_EQ(sent[1].body, (ByteArray{0, 'i'}));
}

}  // namespace
}  // namespace rpg
