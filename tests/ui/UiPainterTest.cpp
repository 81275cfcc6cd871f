/*
 * Checks painted frames, bars, soft keys and dialogs by the draw calls they leave in a recording
 * renderer, not by pixels. A test paints through g, reads the texture draws back in call order and
 * compares their rectangles in logical pixels, so geometry and, where draws are indexed, paint
 * order are both pinned. Colours are compared only as same or different texture ids. The soft key
 * tests extend the fixture with zoom 2 and two key images, whose textures tell a normal key from a
 * pressed one.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ui/Command.h"
#include "app/GameCanvas.h"
#include "ui/MessageDialog.h"
#include "screens/NoticeBox.h"
#include "ui/Screen.h"
#include "ui/UiPainter.h"
#include "screens/GameScreen.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "platform/RecordingRenderer.h"
#include "support/TestFixture.h"
#include "text/UiText.h"

namespace rpg {
namespace {

using platform::RecordedCall;
using Rect = std::array<int, 4>;

// The painter on the recording renderer, on a 400 x 300 logical screen.
class UiPainterTest : public test::RecordingTest {
protected:
    void useZoom(int zoom, bool fonts = false) {
        CanvasGraphics::zoom = zoom;
        // The zoom is stored first, so the fonts are created under the new zoom.
        if (fonts) GameFont::createFonts();
    }
    // Texture draws in logical pixels, in order.
    std::vector<RecordedCall> textures() const {
        std::vector<RecordedCall> out;
        for (const RecordedCall& c : renderer.draws()) {
            if (c.op == RecordedCall::Op::DrawTexture) out.push_back(c);
        }
        return out;
    }
    // A mirrored draw comes as a negative width or height; here it is the covered rectangle.
    static Rect logical(const RecordedCall& c) {
        // Works in device pixels until the return: at zoom 1 a draw with x 36 and width -16
        // becomes x 20 and width 16, and at zoom 2 a width of 138 comes back as 69. The casts drop
        // fractions.
        const float z = float(CanvasGraphics::zoom);
        float x = c.rect.x, y = c.rect.y, w = c.rect.w, h = c.rect.h;
        if (w < 0) {
            x += w;
            w = -w;
        }
        if (h < 0) {
            y += h;
            h = -h;
        }
        return {int(x / z), int(y / z), int(w / z), int(h / z)};
    }
    std::vector<Rect> rectsOf(platform::TextureId texture) const {
        std::vector<Rect> out;
        for (const RecordedCall& c : textures()) {
            if (c.texture == texture) out.push_back(logical(c));
        }
        return out;
    }
    int texts() const {
        int n = 0;
        for (const RecordedCall& c : renderer.draws()) n += c.op == RecordedCall::Op::DrawText ? 1 : 0;
        return n;
    }

};

TEST_F(UiPainterTest, TheDialogFrameOfTheNoticeBox) {
    useZoom(1);
    std::array<ImagePtr, 6> pieces;
    // The widths run from 10 to 15, so a rectangle's width alone tells which piece was drawn.
    for (size_t i = 0; i < pieces.size(); ++i) pieces[i] = Image::createImage(10 + int(i), 6);
    UiPainter::frameImagesUi = pieces;
    UiPainter::paintDialogFrame(100, 10, 150, 55, *g);
    const std::vector<RecordedCall> draws = textures();
    // Twelve border, three fill and six highlight draws come before the six pieces. Another count
    // must stop the test here, since the checks below index up to draws[26].
    ASSERT_EQ(draws.size(), 21u + 6u);
    // m = (150 - 36) / 2 = 57: the two top segments are 25 and 35 wide.
    const std::vector<Rect> fills = {
        // border
        {118, 10, 25, 1}, {118, 10, 1, 55}, {143, 10, 1, 56}, {118, 65, 26, 1},
        {207, 10, 35, 1}, {207, 10, 1, 55}, {242, 10, 1, 56}, {207, 65, 36, 1},
        {100, 18, 150, 1}, {100, 18, 1, 38}, {250, 18, 1, 39}, {100, 56, 151, 1},
        // fill
        {118, 13, 25, 51}, {206, 13, 34, 51}, {101, 16, 149, 44},
        // highlight
        {118, 11, 25, 2}, {207, 11, 45, 2}, {118, 63, 26, 2}, {207, 63, 26, 2}, {101, 21, 2, 37}, {248, 21, 2, 37}};
    for (size_t i = 0; i < fills.size(); ++i) EXPECT_EQ(logical(draws[i]), fills[i]) << i;
    // Three colours, one per group.
    EXPECT_EQ(draws[0].texture, draws[11].texture);
    EXPECT_EQ(draws[12].texture, draws[14].texture);
    EXPECT_EQ(draws[15].texture, draws[20].texture);
    EXPECT_NE(draws[0].texture, draws[12].texture);
    EXPECT_NE(draws[12].texture, draws[15].texture);
    // The pieces by their anchors: corners outside the box, the middles centred on its edges.
    const std::vector<std::pair<size_t, Rect>> placed = {
        {0, {97, 8, 10, 6}},          // top-left at (x - 3, y - 2)
        {2, {253 - 12, 8, 12, 6}},    // top-right ends at x + w + 3
        {1, {97, 68 - 6, 11, 6}},     // bottom-left ends at y + h + 3
        {3, {254 - 13, 67 - 6, 13, 6}},
        {4, {175 - 7, 10, 14, 6}},    // centred on x + w / 2
        {5, {175 - 7, 66 - 6, 15, 6}},
    };
    // k is the paint order, not the piece number: draws[22] is piece 2 and draws[23] is piece 1.
    for (size_t k = 0; k < placed.size(); ++k) {
        EXPECT_EQ(draws[21 + k].texture, pieces[placed[k].first]->texture()) << k;
        EXPECT_EQ(logical(draws[21 + k]), placed[k].second) << k;
    }
}

// The screens that hide the world's overlays hide the notice box too.
TEST_F(UiPainterTest, TheNoticeBoxHidesWithTheWorldsOverlays) {
    useZoom(1);
    NoticeBox::show(std::string("saved"), std::nullopt, 0);
    NoticeBox::paint(*g);
    // Shows that the notice does paint while the overlays are visible, so the empty recording
    // further down is due to hudHidden and not to a missing notice.
    EXPECT_FALSE(textures().empty());
    // Recorded calls accumulate, so the first paint is dropped before the second is judged.
    renderer.clear();
    GameScreen::hudHidden = true;
    NoticeBox::paint(*g);
    EXPECT_TRUE(renderer.draws().empty());
}

TEST_F(UiPainterTest, TheInputFrameMirrorsOneCornerIntoFour) {
    useZoom(1);
    GameCanvas::frameImages[2] = Image::createImage(16, 16);
    UiPainter::paintInputFrame(20, 30, 100, 50, *g);
    const std::vector<Rect> corners = rectsOf(GameCanvas::frameImages[2]->texture());
    // The right and bottom corners end one pixel past the given size: 20 + 100 - 16 + 1 = 105 and
    // 30 + 50 - 16 + 1 = 65.
    const std::vector<Rect> expected = {{20, 30, 16, 16}, {105, 30, 16, 16}, {20, 65, 16, 16}, {105, 65, 16, 16}};
    EXPECT_EQ(corners, expected);
    std::vector<int> flips;
    for (const RecordedCall& c : textures()) {
        if (c.texture == GameCanvas::frameImages[2]->texture()) {
            // Packs the orientation into one number, whether it was recorded as a flip flag, an
            // angle or a negative size. A negative width adds 10 and a negative height 20; an
            // untouched draw gives 0, as the first corner must.
            flips.push_back(c.flip * 1000 + int(c.angle) + (c.rect.w < 0 ? 10 : 0) + (c.rect.h < 0 ? 20 : 0));
        }
    }
    // Untouched, mirrored, flipped, and turned half round: four distinct placements.
    EXPECT_EQ(flips.size(), 4u);
    for (size_t i = 0; i < flips.size(); ++i) {
        for (size_t j = i + 1; j < flips.size(); ++j) EXPECT_NE(flips[i], flips[j]) << i << " " << j;
    }
    EXPECT_EQ(flips[0], 0);
}

// The key images are made at twice 69 x 26 because the zoom is 2, so their draws read back as 69 x
// 26 logical pixels. The two images need separate textures, as normal() and pressed() sort the
// keys by texture id alone.
class SoftKeyPaintTest : public UiPainterTest {
protected:
    void SetUp() override {
        UiPainterTest::SetUp();
        useZoom(2, true);
        GameScreen::imgSoftKey = Image::createImage(69 * 2, 26 * 2);
        GameScreen::imgSoftKeyPressed = Image::createImage(69 * 2, 26 * 2);
    }
    std::shared_ptr<Command> key(const std::string& caption, int x = 0, int y = 0) {
        auto c = std::make_shared<Command>(caption, 1, x, y);
        return c;
    }
    std::vector<Rect> normal() const { return rectsOf(GameScreen::imgSoftKey->texture()); }
    std::vector<Rect> pressed() const { return rectsOf(GameScreen::imgSoftKeyPressed->texture()); }
};

TEST_F(SoftKeyPaintTest, KeysWithoutPositionsSitInTheBarAndTheFocusedOneShowsPressed) {
    // Focus counts the keys from 0 at the left, so 2 is the right key, C.
    Screen::focusedSoftKey = 2;
    UiPainter::paintSoftKeys(*g, key("A"), key("B"), key("C"));
    const int top = 300 - 26 - 1;
    EXPECT_EQ(normal(), (std::vector<Rect>{{1, top, 69, 26}, {200 - 35, top, 69, 26}}));
    EXPECT_EQ(pressed(), (std::vector<Rect>{{400 - 71, top, 69, 26}}));
    EXPECT_EQ(texts(), 3);
}

TEST_F(SoftKeyPaintTest, AnEmptyCaptionDrawsNothingNotEvenItsImage) {
    // Covers three ways to have nothing to draw: an empty caption in the bar, an empty caption on
    // a placed key, and a null command.
    UiPainter::paintSoftKeys(*g, key(""), key("", 50, 50), nullptr);
    EXPECT_TRUE(renderer.draws().empty());
}

TEST_F(SoftKeyPaintTest, AtXZeroOnlyTheLeftKeyCountsAsPlaced) {
    // The left key at x 0 with a y paints itself as a button (no bar image); centre and right
    // at x 0 stay in the bar.
    UiPainter::paintSoftKeys(*g, key("A", 0, 100), key("B", 0, 100), key("C", 0, 100));
    const int top = 300 - 26 - 1;
    EXPECT_EQ(normal(), (std::vector<Rect>{{200 - 35, top, 69, 26}, {400 - 71, top, 69, 26}}));
    // Two bar images but three captions: the left key still draws its text.
    EXPECT_EQ(texts(), 3);
}

TEST_F(UiPainterTest, TheMessageDialogSitsAboveTheBar) {
    useZoom(1);
    auto dialog = std::make_shared<MessageDialog>();
    EXPECT_EQ(dialog->margin, 80);
    dialog->setMessage("", nullptr, nullptr, nullptr);
    dialog->paint(*g);
    // The first border segment starts 18 pixels into the box, at its top.
    const std::vector<RecordedCall> draws = textures();
    ASSERT_FALSE(draws.empty());
    // With margin 80 the box is 400 - 2 * 80 = 240 wide and its top is at 300 - 80 - 38 = 182. The
    // segment is 102 - 32 = 70 wide, the same rule that gives 57 - 32 = 25 for the notice box.
    EXPECT_EQ(logical(draws[0]), (Rect{80 + 18, 300 - 80 - 38, (240 - 36) / 2 - 32, 1}));
}

TEST_F(UiPainterTest, MarginsFollowTheScreenWidth) {
    const struct {
        int width, margin;
    } cases[] = {{176, 10}, {177, 35}, {320, 35}, {321, 80}};
    for (const auto& c : cases) {
        // The width must be set before the dialog is built, because the margin is already fixed
        // when the constructor returns. The rows stand on both sides of the two steps, 176 to 177
        // and 320 to 321.
        GameCanvas::screenWidth = c.width;
        EXPECT_EQ(MessageDialog().margin, c.margin) << c.width;
    }
}

TEST_F(UiPainterTest, TheBarIsABorderAroundAFill) {
    useZoom(1);
    UiPainter::paintBar(5, 6, 30, 10, *g);
    const std::vector<RecordedCall> draws = textures();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(logical(draws[0]), (Rect{5, 6, 30, 10}));
    // The fill is drawn second and inset by one pixel on each side, which leaves the border
    // visible: 30 - 2 = 28 wide and 10 - 2 = 8 high.
    EXPECT_EQ(logical(draws[1]), (Rect{6, 7, 28, 8}));
    EXPECT_NE(draws[0].texture, draws[1].texture);
}

}  // namespace
}  // namespace rpg
