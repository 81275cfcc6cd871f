#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "ui/MarqueeText.h"
#include "ui/SmoothScroller.h"
#include "ui/TouchScrollList.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "platform/RecordingRenderer.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

// The canvas's pointer state as the engine entry leaves it between two ticks.
struct Finger {
    static void down(int32_t x, int32_t y) {
        GameCanvas::pointerX = x;
        GameCanvas::pointerY = y;
        GameCanvas::pointerDown = true;
        GameCanvas::pointerUp = GameCanvas::pointerReleased = false;
    }
    static void up(int32_t x, int32_t y) {
        GameCanvas::pointerX = x;
        GameCanvas::pointerY = y;
        GameCanvas::pointerDown = false;
        GameCanvas::pointerUp = GameCanvas::pointerReleased = true;
    }
};

class TouchScrollTest : public test::RpgTest {
protected:
    // One canvas tick of the list's owner.
    ScrollPick tick() {
        ScrollPick pick = list.updateTouch();
        list.updateMotion();
        return pick;
    }

    // A vertical list of 100 rows of 20 in a view of 100 x 100 at (0, 100): maxY 1900.
    void longList() { list.setup(100, 20, 0, 100, 100, 100, true, 1); }

    // A touch at y that moves by the steps, one a tick, and lifts where it ends.
    ScrollPick swipe(int32_t y, const std::vector<int32_t>& steps) {
        Finger::down(50, y);
        tick();
        for (int32_t step : steps) {
            y += step;
            Finger::down(50, y);
            tick();
        }
        Finger::up(50, y);
        return tick();
    }

    TouchScrollList list;
};

TEST_F(TouchScrollTest, SetupGivesTheLargestOffsets) {
    const struct {
        int32_t count, size, w, h;
        bool vertical;
        int32_t columns, maxX, maxY;
    } rows[] = {
        {100, 20, 100, 100, true, 1, 0, 1900},
        {3, 20, 100, 100, true, 1, 0, 0},     // shorter than the view
        {10, 20, 100, 50, true, 3, 0, 30},    // 4 rows, the last one partly filled
        {12, 20, 100, 50, true, 3, 0, 30},
        {0, 20, 100, 50, true, 4, 0, 0},
        {8, 30, 100, 40, false, 8, 140, 0},   // a horizontal strip of 8
        {2, 30, 100, 40, false, 2, 0, 0},
    };
    for (const auto& r : rows) {
        TouchScrollList fresh;
        fresh.setup(r.count, r.size, 0, 0, r.w, r.h, r.vertical, r.columns);
        EXPECT_EQ(fresh.maxX, r.maxX) << r.count << " x " << r.size;
        EXPECT_EQ(fresh.maxY, r.maxY) << r.count << " x " << r.size;
    }
    TouchScrollList noColumns;
    EXPECT_THROW(noColumns.setup(5, 20, 0, 0, 100, 100, true, 0), Fault);
}

TEST_F(TouchScrollTest, AQuickReleaseFlingsWithADecayingSpeed) {
    longList();
    // Up by 10 and 15 over the last two ticks: the content follows the finger to 25.
    const ScrollPick pick = swipe(150, {-10, -15});
    EXPECT_FALSE(pick.picked);
    EXPECT_FALSE(pick.dragging);
    EXPECT_EQ(list.flingSpeed, 900);  // 1000, then the release tick's own motion
    // The release tick moved 10; each later tick moves what is left of the speed.
    const std::vector<int32_t> expected = {9, 8, 7, 6, 5, 5, 4, 4, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1};
    int32_t before = list.targetY;
    EXPECT_EQ(before, 35);
    std::vector<int32_t> moves;
    for (int i = 0; i < 30; ++i) {
        tick();
        EXPECT_EQ(list.shownY, list.targetY) << "a fling shows its target at once";
        if (list.targetY != before) moves.push_back(list.targetY - before);
        before = list.targetY;
    }
    EXPECT_EQ(moves, expected);
    EXPECT_EQ(list.flingSpeed, 0);
}

TEST_F(TouchScrollTest, FlingDirectionAndItsThreshold) {
    const struct {
        int32_t start;
        std::vector<int32_t> steps;
        int32_t speedAfterRelease;  // after the release tick's motion
    } rows[] = {
        {150, {-10, -15}, 900},     // up by 25 over two ticks: the content runs on down
        {150, {-15, -5, -6}, 900},  // 11 over the last two ticks is past the threshold
        {150, {-15, -5, -5}, 0},    // 10 is not
        {150, {-30, 0, 0}, 0},      // the finger stopped before it lifted
        {150, {-6, -5}, 0},         // within 20 of where it began: a tap, which stops
    };
    for (const auto& r : rows) {
        list = TouchScrollList();
        longList();
        list.targetY = list.shownY = 500;
        swipe(r.start, r.steps);
        EXPECT_EQ(list.flingSpeed, r.speedAfterRelease) << r.steps.size() << " steps";
    }
    // A finger moving down flings toward the top.
    list = TouchScrollList();
    longList();
    list.targetY = list.shownY = 500;
    swipe(120, {12, 12});
    EXPECT_EQ(list.flingSpeed, -900);
    EXPECT_EQ(list.targetY, 500 - 24 - 10);
}

TEST_F(TouchScrollTest, AFlingStopsAtTheEnds) {
    longList();
    list.targetY = list.shownY = 1850;
    swipe(150, {-15, -15});
    EXPECT_EQ(list.targetY, 1890);
    for (int i = 0; i < 60; ++i) {
        tick();
        EXPECT_LE(list.targetY, 1900);
        EXPECT_LE(list.shownY, 1900);
    }
    EXPECT_EQ(list.targetY, 1900);
    EXPECT_EQ(list.shownY, 1900);
    EXPECT_EQ(list.flingSpeed, 0);

    // Dragged past the end, the content springs back instead of flinging.
    list.targetY = list.shownY = 1895;
    swipe(150, {-2, -20});
    // The drag itself is clamped at 1900 while the shown offset runs past it at half speed.
    EXPECT_EQ(list.targetY, 1900);
    EXPECT_GT(list.shownY, 1900);
    for (int i = 0; i < 60; ++i) tick();
    EXPECT_EQ(list.targetY, 1900);
    EXPECT_EQ(list.shownY, 1900);
}

TEST_F(TouchScrollTest, AShortListFollowsAtHalfSpeedAndSpringsBack) {
    list.setup(3, 20, 0, 100, 100, 100, true, 1);
    Finger::down(50, 120);
    tick();
    const struct {
        int32_t y, shown;
    } drag[] = {{130, -10}, {140, -15}, {150, -20}, {146, -18}};
    for (const auto& d : drag) {
        Finger::down(50, d.y);
        tick();
        EXPECT_EQ(list.shownY, d.shown) << d.y;
        EXPECT_EQ(list.targetY, 0);
    }
    Finger::up(50, 146);
    tick();
    EXPECT_EQ(list.flingSpeed, 0);
    std::vector<int32_t> back;
    for (int i = 0; i < 40 && list.shownY != 0; ++i) {
        tick();
        back.push_back(list.shownY);
    }
    EXPECT_EQ(list.shownY, 0);
    // A quarter of the way each tick, and never past the top.
    ASSERT_GE(back.size(), 3u);
    for (int32_t shown : back) EXPECT_LE(shown, 0);
}

TEST_F(TouchScrollTest, TapsPickTheItemUnderTheFinger) {
    const struct {
        const char* what;
        bool vertical;
        int32_t columns, viewX, viewY, offsetX, offsetY, tapX, tapY, index;
    } rows[] = {
        {"4-column grid", true, 4, 10, 10, 0, 0, 130, 90, 11},
        {"4-column grid scrolled one row", true, 4, 10, 10, 0, 40, 130, 90, 15},
        {"grid, first cell", true, 4, 10, 10, 0, 0, 10, 10, 0},
        {"single column", true, 1, 10, 10, 0, 0, 130, 90, 2},
        {"single column scrolled", true, 1, 10, 10, 0, 100, 15, 15, 2},
        {"horizontal strip", false, 12, 10, 10, 60, 0, 50, 20, 2},
    };
    for (const auto& r : rows) {
        list = TouchScrollList();
        list.setup(r.vertical ? 40 : r.columns, 40, r.viewX, r.viewY, 160, 200, r.vertical, r.columns);
        list.targetX = list.shownX = r.offsetX;
        list.targetY = list.shownY = r.offsetY;
        Finger::down(r.tapX, r.tapY);
        EXPECT_FALSE(tick().picked) << r.what;
        Finger::up(r.tapX, r.tapY);
        const ScrollPick pick = tick();
        EXPECT_TRUE(pick.picked) << r.what;
        EXPECT_EQ(pick.index, r.index) << r.what;
        EXPECT_FALSE(GameCanvas::pointerReleased) << "the list takes the release";
    }
}

TEST_F(TouchScrollTest, AFingerHeldStillPicksAndAMoveCancels) {
    list.setup(40, 40, 10, 10, 160, 200, true, 4);
    Finger::down(130, 90);
    tick();
    for (int i = 1; i <= 5; ++i) {
        tick();
        EXPECT_EQ(list.picked, -1) << i;
    }
    // The sixth tick after the touch began picks it.
    ScrollPick pick = tick();
    EXPECT_EQ(pick.index, 11);
    EXPECT_FALSE(pick.picked) << "reported on release";
    Finger::up(130, 90);
    pick = tick();
    EXPECT_TRUE(pick.picked);
    EXPECT_EQ(pick.index, 11);

    // Picked the same way, then moved by one pixel before the release: nothing is picked.
    for (int i = 0; i < 7; ++i) {
        Finger::down(130, 90);
        tick();
    }
    EXPECT_EQ(list.picked, 11);
    Finger::down(130, 91);
    tick();
    EXPECT_EQ(list.picked, -1);
    Finger::up(130, 91);
    pick = tick();
    EXPECT_FALSE(pick.picked);
    EXPECT_EQ(pick.index, -1);
}

TEST_F(TouchScrollTest, ATapDuringAFlingStopsItAndPicksNothing) {
    longList();
    list.targetY = list.shownY = 500;
    swipe(150, {-10, -15});
    ASSERT_NE(list.flingSpeed, 0);
    tick();
    const int32_t stoppedAt = list.targetY;
    Finger::down(50, 160);
    tick();
    EXPECT_EQ(list.flingSpeed, 0);
    Finger::up(50, 160);
    const ScrollPick pick = tick();
    EXPECT_FALSE(pick.picked);
    EXPECT_EQ(pick.index, -1);
    for (int i = 0; i < 10; ++i) tick();
    EXPECT_EQ(list.targetY, stoppedAt);
    EXPECT_EQ(list.shownY, stoppedAt);
}

TEST_F(TouchScrollTest, ATouchOutsideTheViewIsIgnored) {
    longList();
    Finger::down(50, 50);
    EXPECT_FALSE(tick().dragging);
    Finger::down(50, 60);
    EXPECT_FALSE(tick().dragging);
    Finger::up(50, 60);
    EXPECT_FALSE(tick().picked);
    EXPECT_TRUE(GameCanvas::pointerReleased) << "a release that is not ours is left for others";
}

TEST_F(TouchScrollTest, CentringAndReset) {
    longList();
    const struct {
        int32_t pos, target;
    } rows[] = {{0, 0}, {40, 0}, {200, 160}, {1950, 1900}};
    for (const auto& r : rows) {
        list.scrollToCentre(r.pos);
        EXPECT_EQ(list.targetY, r.target) << r.pos;
    }
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_GT(list.shownY, 0);
    list.reset();
    EXPECT_EQ(list.targetY, 0);
    EXPECT_EQ(list.shownY, 0);
    EXPECT_EQ(list.maxY, 0);
    EXPECT_EQ(list.viewHeight, 0);
}

TEST_F(TouchScrollTest, TheGlideClosesAQuarterOfTheGapEachTick) {
    longList();
    list.targetY = 100;
    std::vector<int32_t> shown;
    for (int i = 0; i < 4; ++i) {
        tick();
        shown.push_back(list.shownY);
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{25, 43, 58, 68}));
    for (int i = 0; i < 40; ++i) tick();
    EXPECT_EQ(list.shownY, 100);
    list.targetY = 0;
    for (int i = 0; i < 40; ++i) tick();
    EXPECT_EQ(list.shownY, 0);
}

class SmoothScrollerTest : public test::RpgTest {
protected:
    void tick(SmoothScroller& s) {
        s.updateTouch();
        s.updateMotion();
    }
};

TEST_F(SmoothScrollerTest, MaximumFromTheConstructorAndSetMax) {
    EXPECT_EQ(SmoothScroller(0, 0, 10, 10, 0, 0, -5, true).maxOffset, 0);
    EXPECT_EQ(SmoothScroller(0, 0, 10, 10, 0, 0, -5, false).maxOffset, -5);
    EXPECT_EQ(SmoothScroller(0, 0, 10, 10, 7, 8, 40, false).maxOffset, 40);
    SmoothScroller s(0, 0, 10, 10, 0, 0, 300, false);
    s.target = 250;
    s.shown = 200;
    s.setMax(220);
    EXPECT_EQ(s.target, 220);
    EXPECT_EQ(s.shown, 200);
    s.setMax(-4);
    EXPECT_EQ(s.maxOffset, 0);
    EXPECT_EQ(s.target, 0);
    EXPECT_EQ(s.shown, 0);
    s.setMax(300);
    s.target = 120;
    s.resetTarget();
    EXPECT_EQ(s.target, 0);
}

TEST_F(SmoothScrollerTest, DragsFlingsAndNeverShowsARubberBand) {
    SmoothScroller s(0, 100, 100, 100, 0, 0, 300, false);
    Finger::down(50, 150);
    tick(s);
    Finger::down(50, 170);
    tick(s);
    EXPECT_EQ(s.shown, 0) << "held at the top";
    Finger::down(50, 140);
    tick(s);
    Finger::down(50, 120);
    tick(s);
    EXPECT_EQ(s.target, 50);
    Finger::up(50, 120);
    tick(s);
    EXPECT_FALSE(GameCanvas::pointerUp) << "the scroller takes pointer-up";
    EXPECT_FALSE(s.dragging);
    EXPECT_NE(s.flingSpeed, 0);
    for (int i = 0; i < 100; ++i) tick(s);
    EXPECT_EQ(s.flingSpeed, 0);
    EXPECT_EQ(s.shown, s.target);
    EXPECT_GT(s.target, 50);
}

TEST_F(SmoothScrollerTest, ATapOnlyStopsTheContentAndNothingScrollsWithoutRoom) {
    SmoothScroller s(0, 100, 100, 100, 0, 0, 300, false);
    s.target = 200;
    tick(s);
    const int32_t shown = s.shown;
    Finger::down(50, 150);
    tick(s);
    Finger::up(50, 150);
    tick(s);
    EXPECT_EQ(s.target, shown);
    for (int i = 0; i < 20; ++i) tick(s);
    EXPECT_EQ(s.shown, shown);

    SmoothScroller none(0, 100, 100, 100, 0, 0, 0, false);
    Finger::down(50, 150);
    tick(none);
    EXPECT_FALSE(none.dragging);
    Finger::up(50, 150);
    tick(none);
    EXPECT_TRUE(GameCanvas::pointerUp) << "left for others";
}

class MarqueeTextTest : public test::RpgTest {
protected:
    void SetUp() override {
        RpgTest::SetUp();
        CanvasGraphics::setRenderer(&renderer);
        GameCanvas::screenWidth = 400;
        GameCanvas::screenHeight = 300;
        GameFont::createFonts();
        font = GameFont::font01;
        ASSERT_TRUE(font);
    }

    void paint(const std::string& text, int32_t w) { MarqueeText::paint(g, text, 20, 10, w, 12, *font); }

    platform::RecordingRenderer renderer;
    CanvasGraphics g;
    GameFontPtr font;
};

TEST_F(MarqueeTextTest, AWideTextRestsRunsOutComesBackAndRests) {
    const std::string text = "a long line that does not fit";
    const int32_t w = 40;
    const int32_t width = font->stringWidth(text);
    ASSERT_GT(width, w + 30);
    ASSERT_LT(width, 250);
    // Each entry: the offset after that many paints (ticks) in a row.
    std::vector<int32_t> offsets;
    for (int i = 0; i < 400; ++i) {
        paint(text, w);
        offsets.push_back(MarqueeText::offset);
    }
    // Rests 50 ticks, then one pixel a tick until the text has left the box.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(offsets[size_t(i)], 0) << i;
    for (int i = 50; i < 50 + width - 1; ++i) EXPECT_EQ(offsets[size_t(i)], i - 49) << i;
    // Then it reappears 30 pixels inside the right edge and slides in, halving the way.
    const size_t back = size_t(50 + width - 1);
    EXPECT_EQ(offsets[back], 30 - w);
    size_t home = back;
    while (offsets[home] != 0) {
        ASSERT_LT(offsets[home], 0);
        ASSERT_GT(offsets[home + 1], offsets[home]) << home;
        ++home;
    }
    // Home, it rests 100 ticks before the next run moves it.
    for (size_t i = home + 1; i <= home + 100; ++i) EXPECT_EQ(offsets[i], 0) << i;
    EXPECT_EQ(offsets[home + 101], 1);
}

TEST_F(MarqueeTextTest, AFittingTextIsCentredAndNeverMoves) {
    for (int i = 0; i < 200; ++i) paint("ok", 120);
    EXPECT_EQ(MarqueeText::offset, 0);
    EXPECT_EQ(MarqueeText::ticks, 0);
    // The paint leaves the view reset: no clip narrower than the screen stays on.
    EXPECT_EQ(g.clipRect().w, 400);
}

TEST_F(MarqueeTextTest, AnotherTextRestartsTheMarquee) {
    for (int i = 0; i < 80; ++i) paint("a long line that does not fit", 40);
    EXPECT_GT(MarqueeText::offset, 0);
    paint("another line that does not fit", 40);
    EXPECT_EQ(MarqueeText::offset, 0);
    EXPECT_EQ(MarqueeText::ticks, 1);
    EXPECT_EQ(MarqueeText::text, "another line that does not fit");
}

TEST_F(MarqueeTextTest, ABoxNarrowerThanTheReturnInsetStillComesHome) {
    const std::string text = "a long line that does not fit";
    const int32_t width = font->stringWidth(text);
    ASSERT_GT(width, 60);
    for (int i = 0; i < 50 + width; ++i) paint(text, 20);
    EXPECT_TRUE(MarqueeText::returning);
    for (int i = 0; i < 3; ++i) paint(text, 20);
    EXPECT_EQ(MarqueeText::offset, 0);
    for (int i = 0; i < 150; ++i) paint(text, 20);
    EXPECT_FALSE(MarqueeText::returning) << "the next run starts";
    EXPECT_GT(MarqueeText::offset, 0);
}

}  // namespace
}  // namespace rpg
