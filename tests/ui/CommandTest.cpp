#include <gtest/gtest.h>

#include "ui/Command.h"
#include "app/GameCanvas.h"
#include <algorithm>

#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/MapItem.h"
#include "screens/GameScreen.h"
#include "platform/RecordingRenderer.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

class Listener final : public ActionListener {
public:
    std::vector<std::pair<int32_t, ObjectPtr>> calls;
    void perform(int32_t actionId, const ObjectPtr& param) override { calls.emplace_back(actionId, param); }
};

class CommandTest : public test::RpgTest {
protected:
    void SetUp() override {
        test::RpgTest::SetUp();
        CanvasGraphics::setRenderer(&renderer);
    }
    void pressAndRelease(int32_t x, int32_t y) {
        GameCanvas::pointerDown = false;
        GameCanvas::pointerReleased = true;
        GameCanvas::pointerUp = true;
        GameCanvas::pointerX = x;
        GameCanvas::pointerY = y;
    }
    platform::RecordingRenderer renderer;
};

TEST_F(CommandTest, FiringResetsThePointerAndCallsTheListenerOnlyForPositiveIds) {
    auto listener = std::make_shared<Listener>();
    auto param = std::make_shared<BoxedInt>(5);
    for (int32_t id : {0, -3, 7}) {
        GameCanvas::pointerDown = GameCanvas::pointerReleased = GameCanvas::pointerTapped = true;
        Command command("OK", listener, id, param);
        command.performAction();
        EXPECT_FALSE(GameCanvas::pointerDown);
        EXPECT_FALSE(GameCanvas::pointerReleased);
        EXPECT_FALSE(GameCanvas::pointerTapped);
    }
    ASSERT_EQ(listener->calls.size(), 1u);
    EXPECT_EQ(listener->calls[0].first, 7);
    EXPECT_EQ(listener->calls[0].second, param);
}

TEST_F(CommandTest, TheHitRectangleIncludesItsRightAndBottomEdges) {
    Command command("A", 1, 10, 20);  // 68 x 26
    const struct {
        int x, y;
        bool hit;
    } cases[] = {{10, 20, true}, {78, 46, true}, {79, 46, false}, {78, 47, false}, {9, 20, false}};
    for (auto c : cases) {
        pressAndRelease(c.x, c.y);
        EXPECT_EQ(command.hitTest(), c.hit) << c.x << "," << c.y;
    }
}

TEST_F(CommandTest, HoldingInsideFocusesWithoutFiring) {
    Command command("A", 1, 0, 0);
    GameCanvas::pointerDown = true;
    GameCanvas::pointerReleased = false;
    GameCanvas::pointerX = GameCanvas::pointerY = 5;
    EXPECT_FALSE(command.hitTest());
    EXPECT_TRUE(command.isFocused);
    GameCanvas::pointerX = 500;
    EXPECT_FALSE(command.hitTest());
    EXPECT_FALSE(command.isFocused);
}

// The slices cover the painted width: the left cap, whole middle slices from 10 while they
// end at least one cap before the end, a piece of a slice for a remainder, the right cap.
// A wide button's 160 pixels take the middles at 10, 20, ... 140: fourteen of them.
TEST_F(CommandTest, ANormalButtonPaintsSeventySixPixelsAndAWideOneOnlyWholeSlices) {
    Command::leftImage = Image::createImage(10, 24);
    Command::middleImage = Image::createImage(10, 24);
    Command::rightImage = Image::createImage(10, 24);
    CanvasGraphics g;
    struct Case {
        bool wide;
        std::vector<std::string> slices;  // x and width of each 24-pixel-high draw, in order
    };
    const Case cases[] = {
        {false, {"10/10", "20/10", "30/10", "40/10", "50/10", "60/6", "0/10", "66/10"}},
        {true, {"10/10", "20/10", "30/10", "40/10", "50/10", "60/10", "70/10", "80/10", "90/10", "100/10", "110/10",
                "120/10", "130/10", "140/10", "0/10", "150/10"}},
    };
    for (const Case& c : cases) {
        renderer.clear();
        Command command("Go", 1, 0, 0);
        if (c.wide) command.setType();
        command.paint(g);
        std::vector<std::string> slices;
        for (const auto& call : renderer.draws()) {
            if (call.rect.h == 24) slices.push_back(std::to_string(int(call.rect.x)) + "/" + std::to_string(int(call.rect.w)));
        }
        EXPECT_EQ(slices, c.slices) << (c.wide ? "wide" : "normal");
    }
}

TEST_F(CommandTest, AnEmptyCaptionGivesATextButtonNoBackground) {
    Command::middleImage = Image::createImage(10, 24);
    CanvasGraphics g;
    Command command("", 1, 0, 0);
    command.paint(g);
    for (const auto& call : renderer.draws()) EXPECT_NE(call.rect.h, 24.0f);
}

// A focused icon without a focus image of its own takes the map items' focus frame: at its
// corner, centred 8 pixels in for an item frame, 10 pixels further left for the menu button,
// whose fixed caption is not drawn.
TEST_F(CommandTest, AFocusedIconWithoutItsOwnFocusImageTakesTheItemFocusFrame) {
    // Zoom 2: engine text, and every position doubled on the screen.
    CanvasGraphics::zoom = 2;
    MapItem::focusFrameImage = Image::createImage(40, 40);
    GameScreen::imgMenuButton = Image::createImage(60, 40);
    GameFont::font06 = std::make_shared<GameFont>(int8_t(0));
    GameFont::font07 = std::make_shared<GameFont>(int8_t(1));
    CanvasGraphics g;
    const struct {
        bool itemFrame, menuButton;
        float frameX, frameY;
    } cases[] = {{false, false, 80, 100}, {true, false, 76, 96}, {false, true, 60, 100}};
    for (const auto& c : cases) {
        renderer.clear();
        Command command(c.menuButton ? GameScreen::CENTRE_CAPTION : "Bag", 1, 40, 50);
        command.image = c.menuButton ? GameScreen::imgMenuButton : Image::createImage(40, 40);
        command.itemFrame = c.itemFrame;
        command.isFocused = true;
        command.paint(g);
        std::vector<platform::RecordedCall> frames;
        for (const auto& call : renderer.draws()) {
            if (call.texture == MapItem::focusFrameImage->texture()) frames.push_back(call);
        }
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].rect.x, c.frameX) << c.itemFrame << c.menuButton;
        EXPECT_EQ(frames[0].rect.y, c.frameY) << c.itemFrame << c.menuButton;
        bool captionDrawn = false;
        for (const auto& call : renderer.calls()) captionDrawn |= call.op == platform::RecordedCall::Op::DrawText;
        EXPECT_EQ(captionDrawn, !c.menuButton);
    }
}

TEST_F(CommandTest, TheTextCallbackTakesTypedText) {
    Command holder;
    std::string got;
    holder.performText("ignored without a callback");
    holder.textCallback = [&](const std::string& text) { got = text; };
    holder.performText("abc");
    EXPECT_EQ(got, "abc");
}

}  // namespace
}  // namespace rpg

namespace rpg {
namespace {

class CommandCaptionTest : public test::RecordingTest {};

TEST_F(CommandCaptionTest, AnEngineFontCaptionIsCentredOnItsButton) {
    CanvasGraphics::zoom = 2;
    renderer.setFontMetrics(12, 26);  // a 13-pixel line at zoom 2, as the packaged fonts measure
    GameFont::createFonts();
    for (int32_t type : {0, 1}) {
        Command button("Play", nullptr, 1, nullptr, 40, 100);
        if (type == 1) button.setType();
        renderer.clear();
        button.paint(*g);
        const auto& calls = renderer.calls();
        auto text = std::find_if(calls.begin(), calls.end(),
                                 [](const platform::RecordedCall& c) { return c.op == platform::RecordedCall::Op::DrawText; });
        ASSERT_NE(text, calls.end());
        // The letters' middle (half a line below the top) within a pixel of the button's (12 below its top).
        const float middle = text->rect.y / 2 + 13.0f / 2;
        EXPECT_NEAR(middle, 100 + 12, 1.0f) << "type " << type;
    }
}

}  // namespace
}  // namespace rpg
