#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "fx/MapEffect.h"
#include "gfx/MapBackground.h"
#include "model/Character.h"
#include "model/Monster.h"
#include "model/Npc.h"
#include "screens/GameScreen.h"
#include "screens/NpcDialog.h"
#include "platform/RecordingRenderer.h"
#include "screens/WorldMarks.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

using test::mark;

struct MarkNpc : Npc {
    MarkNpc() : Npc(-1, Character::STATE_STAND, 0, 0, 0, 0) {}
    void paint(CanvasGraphics& g) override { mark(g, 4, x, y); }
};
struct MarkMonster : Monster {
    void paint(CanvasGraphics& g) override { mark(g, 6, x, y); }
};
struct MarkCharacter : Character {
    void paint(CanvasGraphics& g) override { mark(g, 7, x, y); }
};

// The world while an NPC talks: the dialogue is one of the map effects (it is updated with
// them) but is drawn by the canvas over the interface, in screen pixels.
class WorldDialogueTest : public test::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        test::useWorldMap();
        GameScreen::screenWidth = GameCanvas::screenWidth;
        GameScreen::screenHeight = GameCanvas::screenHeight;
        screen = GameScreen::getInstance();
    }
    std::vector<std::string> paintFrame() {
        renderer.clear();
        g->setClip(0, 0, GameCanvas::screenWidth, GameCanvas::screenHeight);
        screen->paint(*g);
        // The markers' bars in screen pixels: a draw under a clip is recorded from the clip's
        // origin, which would hide a translation that moved the clip with the draw.
        std::vector<std::string> out;
        float ox = 0, oy = 0;
        for (const platform::RecordedCall& call : renderer.calls()) {
            if (call.op == platform::RecordedCall::Op::PushClip) {
                ox = float(call.clip.x);
                oy = float(call.clip.y);
            } else if (call.op == platform::RecordedCall::Op::PopClip) {
                ox = oy = 0;
            } else if (call.op == platform::RecordedCall::Op::DrawTexture && call.rect.h == 1) {
                out.push_back(std::to_string(int(call.rect.w)) + "@" + std::to_string(int(call.rect.x + ox)) + "," +
                              std::to_string(int(call.rect.y + oy)));
            }
        }
        return out;
    }
    std::shared_ptr<GameScreen> screen;
};

TEST_F(WorldDialogueTest, AnOpenSpeechLeavesTheWorldUnderTheCamera) {
    GameScreen::cameraX = 100;
    GameScreen::cameraY = 40;
    MapBackground::groundOffsetY = 8;
    auto npc = std::make_shared<MarkNpc>();
    npc->x = 150;
    npc->y = 100;
    GameScreen::npcs.addElement(npc);
    auto monster = std::make_shared<MarkMonster>();
    monster->x = 200;
    monster->y = 100;
    GameScreen::monsters.addElement(monster);
    auto other = std::make_shared<MarkCharacter>();
    other->x = 250;
    other->y = 100;
    GameScreen::characters.addElement(other);
    // The NPC, then at the ground level 8 lower the monster and the other character: all
    // under the camera.
    const std::vector<std::string> underCamera = {"4@50,60", "6@100,68", "7@150,68"};
    ASSERT_EQ(paintFrame(), underCamera);

    // A speech and a placed bubble, both in the map effects, change nothing in the world.
    const std::shared_ptr<NpcDialog> speech = NpcDialog::createBubble("Welcome to the meadow.", 100, npc);
    const std::shared_ptr<NpcDialog> placed = NpcDialog::createBubble("A second word.", 100, npc);
    placed->x = 20;
    placed->y = 200;
    ASSERT_GE(MapEffect::mapEffects.size(), 2);
    EXPECT_EQ(paintFrame(), underCamera);
    // The world leaves no translation behind for the interface.
    EXPECT_EQ(g->getTranslateX(), 0);
    EXPECT_EQ(g->getTranslateY(), 0);
}

}  // namespace
}  // namespace rpg
