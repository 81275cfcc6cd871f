#include <gtest/gtest.h>

#include <filesystem>

#include "ui/Command.h"
#include "ui/Dialog.h"
#include "app/GameCanvas.h"
#include "screens/Menu.h"
#include "app/Midlet.h"
#include "screens/NoticeBox.h"
#include "ui/Screen.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "panel/SidePanel.h"
#include "screens/NpcDialog.h"
#include "platform/Png.h"
#include "platform/RecordingRenderer.h"
#include "support/Screenshots.h"
#include "support/ClientHarness.h"
#include "support/TestFixture.h"
#include "text/UiText.h"
#include "ui/UiPainter.h"

namespace rpg {
namespace {

class Listener final : public ActionListener {
public:
    std::vector<int32_t> calls;
    void perform(int32_t actionId, const ObjectPtr&) override { calls.push_back(actionId); }
};

class BlankScreen final : public Screen {
public:
    void paint(CanvasGraphics&) override {}
};

// Entry i fires action 100 + i on the listener.
ObjectVector<CommandPtr> entries(int count, const std::shared_ptr<Listener>& listener,
                                 const std::vector<std::string>& captions = {}) {
    ObjectVector<CommandPtr> list;
    for (int i = 0; i < count; ++i) {
        const std::string caption = i < int(captions.size()) ? captions[size_t(i)] : "Entry " + std::to_string(i);
        list.addElement(std::make_shared<Command>(caption, listener, 100 + i, nullptr));
    }
    return list;
}

// The bar on its own, driven as the canvas drives it: update, then the key handling. The
// pointer is set as the canvas input leaves it, in logical pixels.
class MenuTest : public test::RpgTest {
protected:
    void SetUp() override {
        test::RpgTest::SetUp();
        CanvasGraphics::setRenderer(&renderer);
        layout(480, 320);
    }
    void layout(int32_t width, int32_t height) {
        GameCanvas::screenWidth = width;
        GameCanvas::screenHeight = height;
        GameCanvas::isTouch = true;
        menu = Menu::create();
    }
    void open(int count) {
        menu->startAt(entries(count, listener));
        settle();
    }
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            menu->update();
            menu->updateKey();
        }
    }
    // Runs the slide to its end.
    void settle() {
        for (int i = 0; i < 100 && menu->isAnimating(); ++i) step();
        ASSERT_FALSE(menu->isAnimating());
    }
    void press(int32_t x, int32_t y) {
        GameCanvas::pointerDown = true;
        GameCanvas::pointerUp = GameCanvas::pointerReleased = false;
        GameCanvas::pointerX = x;
        GameCanvas::pointerY = y;
    }
    void moveTo(int32_t x) { GameCanvas::pointerX = x; }
    void release() {
        GameCanvas::pointerDown = false;
        GameCanvas::pointerUp = GameCanvas::pointerReleased = true;
    }
    int32_t barY() const { return menu->menuY + 30; }

    platform::RecordingRenderer renderer;
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    MenuPtr menu;
};

TEST_F(MenuTest, EntryLayoutsOnA480PixelScreen) {
    const struct {
        int count;
        int32_t menuX, scrollMax, hitWidth;
    } cases[] = {
        {1, 210, 0, 59}, {3, 150, 0, 179}, {7, 30, 0, 419}, {8, 1, 0, 478}, {9, 1, 60, 478}, {12, 1, 240, 478},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        layout(480, 320);
        menu->startAt(entries(c.count, listener));
        EXPECT_TRUE(menu->isOpen);
        EXPECT_EQ(menu->menuX, c.menuX);
        EXPECT_EQ(Menu::scrollMax, c.scrollMax);
        EXPECT_EQ(menu->hitWidth, c.hitWidth);
        // The touch layout stands 38 above the 24-pixel soft bar; every entry starts below.
        EXPECT_EQ(menu->menuY, 320 - 24 - 38);
        EXPECT_EQ(Menu::itemY, std::vector<int32_t>(size_t(c.count), 320));
        EXPECT_EQ(menu->selected, 0);  // a desktop build preselects the first entry
    }
}

TEST_F(MenuTest, TheRowStandsLowerWithoutTheTouchLayoutAndOnSmallScreens) {
    const struct {
        int32_t height;
        bool touch;
        int32_t menuY;
    } cases[] = {{320, false, 320 - 24 - 35}, {320, true, 320 - 24 - 38}, {160, true, 160 - 15 - 38},
                 {161, false, 161 - 24 - 35}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        layout(480, c.height);
        GameCanvas::isTouch = c.touch;
        menu->startAt(entries(2, listener));
        EXPECT_EQ(menu->menuY, c.menuY);
    }
}

TEST_F(MenuTest, EntriesSlideUpOneAfterTheOtherLoseTheirClickAndGetWrappedCaptions) {
    CanvasGraphics::zoom = 2;  // an engine font: 3 logical pixels a code point here
    GameFont::font15 = std::make_shared<GameFont>(int8_t(12));
    auto list = entries(3, listener, {"A rather long caption", "B", "C"});
    menu->startAt(list);
    for (const CommandPtr& entry : list) EXPECT_FALSE(entry->playsSound);
    EXPECT_EQ(list.elementAt(0)->captionLines, (std::vector<std::string>{"A rather long", "caption"}));
    EXPECT_EQ(list.elementAt(1)->captionLines, std::vector<std::string>{"B"});

    // From 320 to 258 the step is half the distance, at least 1; entry i moves from tick i+1.
    const std::vector<std::vector<int32_t>> expected = {
        {289, 320, 320}, {274, 289, 320}, {266, 274, 289}, {262, 266, 274},
        {260, 262, 266}, {259, 260, 262}, {258, 259, 260}, {258, 258, 259}, {258, 258, 258},
    };
    for (size_t t = 0; t < expected.size(); ++t) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(menu->isAnimating());
        step();
        EXPECT_EQ(Menu::itemY, expected[t]);
    }
    EXPECT_FALSE(menu->isAnimating());
}

TEST_F(MenuTest, CaptionsBreakOnlyBetweenWordsUnlessAWordIsWiderThanTheEntry) {
    CanvasGraphics::zoom = 2;  // 3 logical pixels a code point: 16 fit the 50-pixel wrap, 18 the face
    GameFont::font15 = std::make_shared<GameFont>(int8_t(12));
    const struct {
        const char* caption;
        std::vector<std::string> lines;
    } cases[] = {
        {"Go to Sandcastlecovered beach", {"Go to", "Sandcastlecovered", "beach"}},  // 17: whole on its own line
        {"Abcdefghijklmnopqr", {"Abcdefghijklmnopqr"}},                              // 18 still fits the face
        {"Abcdefghijklmnopqrstuvwxy", {"Abcdefghijklmnopqr", "stuvwxy"}},            // 25 cannot but be cut
        {"Train on the chosen monsters", {"Train on the", "chosen monsters"}},
        {"Two\nlines", {"Two", "lines"}},
        {"  spaced   out  ", {"spaced out"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        menu->isOpen = false;
        auto list = entries(1, listener, {c.caption});
        menu->startAt(list);
        EXPECT_EQ(list.elementAt(0)->captionLines, c.lines);
    }
}

TEST_F(MenuTest, TheWholeLastEntryComesIntoViewWhenTheRowScrollsToIt) {
    layout(512, 300);
    GameCanvas::isTouch = false;
    open(9);  // 540 pixels of entries on 512: the row scrolls
    ASSERT_EQ(Menu::scrollMax, 28);
    for (int i = 0; i < 8; ++i) {
        GameCanvas::keysPressed[24] = true;
        step();
    }
    ASSERT_EQ(menu->selected, 8);
    const int32_t faceLeft = menu->menuX + Menu::ITEM_SPAN * 8 + 1 - Menu::scrollPos;
    EXPECT_GE(faceLeft, 0);
    EXPECT_LE(faceLeft + 58, 512) << "the entry face is 58 wide";
}

TEST_F(MenuTest, OpeningAgainChangesNothingButAPositionStillMovesTheRow) {
    open(3);
    auto other = entries(5, listener);
    menu->startAt(other);
    EXPECT_EQ(menu->items.size(), 3);
    EXPECT_EQ(menu->menuX, 150);

    // The row is moved up in steps of 2 until it fits above the screen bottom.
    const struct {
        int32_t y, menuY;
    } cases[] = {{100, 100}, {260, 260}, {261, 259}, {270, 260}, {271, 259}, {1000, 260}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        menu->startAt(other, 7, c.y);
        EXPECT_EQ(menu->menuX, 7);
        EXPECT_EQ(menu->menuY, c.menuY);
        EXPECT_EQ(menu->items.size(), 3);
    }
}

TEST_F(MenuTest, AnEmptyListOpensNothingButStillClearsTheNotice) {
    NoticeBox::show(std::string("Saved"), std::nullopt, 0);
    menu->startAt(ObjectVector<CommandPtr>());
    EXPECT_FALSE(menu->isOpen);
    EXPECT_EQ(menu->items.size(), 0);
    EXPECT_FALSE(NoticeBox::noticeVisible);
}

TEST_F(MenuTest, ALoneContinueEntryFiresAtOnceWithoutOpening) {
    UiText::setLanguage(1);
    menu->startAt(entries(1, listener, {UiText::immediateCaption}));
    EXPECT_FALSE(menu->isOpen);
    EXPECT_EQ(listener->calls, std::vector<int32_t>{100});
    EXPECT_TRUE(NoticeBox::noticeVisible);
    EXPECT_TRUE(NoticeBox::noticeIsWait);
    EXPECT_EQ(NoticeBox::noticeLine1, UiText::waitText);
    EXPECT_EQ(NoticeBox::noticeTicks, 1000);

    // With a second entry, or another caption, the bar opens as usual.
    menu->startAt(entries(2, listener, {UiText::immediateCaption, UiText::immediateCaption}));
    EXPECT_TRUE(menu->isOpen);
    layout(480, 320);
    menu->startAt(entries(1, listener, {"Talk"}));
    EXPECT_TRUE(menu->isOpen);
    EXPECT_EQ(listener->calls.size(), 1u);
}

TEST_F(MenuTest, ArrowKeysWrapAndScrollTheSelectionIntoView) {
    open(12);  // scrollMax 240
    const struct {
        size_t key;
        int32_t selected, scrollTarget;
        bool jumps;
    } cases[] = {
        {21, 11, 240, true},   // up from the first entry wraps to the last; the row jumps there
        {22, 0, 0, true},      // down from the last wraps to the first
        {24, 1, 0, false},     // 60 x 2 - 240 is below 0
        {24, 2, 0, false},
        {24, 3, 0, false},     // 240 - 240
        {24, 4, 60, false},
        {23, 3, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        const int32_t posBefore = Menu::scrollPos;
        GameCanvas::keysPressed[c.key] = true;
        menu->updateKey();
        EXPECT_EQ(menu->selected, c.selected);
        EXPECT_EQ(Menu::scrollTarget, c.scrollTarget);
        EXPECT_EQ(Menu::scrollPos, c.jumps ? c.scrollTarget : posBefore);
        EXPECT_FALSE(GameCanvas::keysPressed[c.key]);  // the bar swallows every key
    }
}

TEST_F(MenuTest, TheFireKeyFiresAfterTwoTicksAndTheClosingSlide) {
    open(3);
    GameCanvas::keysPressed[25] = true;
    menu->updateKey();
    EXPECT_EQ(menu->fireCountdown, 2);
    step();
    EXPECT_FALSE(menu->closing);
    step();
    EXPECT_TRUE(menu->closing);
    EXPECT_TRUE(menu->closeAndFire);
    int slide = 0;
    while (menu->isOpen && slide < 100) {
        EXPECT_TRUE(listener->calls.empty());
        step();
        ++slide;
    }
    // 258 -> 291 -> 307 -> 315 -> 319 -> 321 for each entry; the last one starts on the
    // third tick.
    EXPECT_EQ(slide, 7);
    EXPECT_EQ(listener->calls, std::vector<int32_t>{100});
    EXPECT_EQ(menu->selected, 0);
}

TEST_F(MenuTest, SoftKeysSelectOrCloseWithoutFiring) {
    open(3);
    GameCanvas::keysPressed[12] = true;
    menu->updateKey();
    EXPECT_EQ(menu->fireCountdown, 2);

    layout(480, 320);
    open(3);
    GameCanvas::keysPressed[13] = true;
    menu->updateKey();
    EXPECT_TRUE(menu->closing);
    EXPECT_TRUE(menu->closeOnly);
    for (int i = 0; i < 20 && menu->isOpen; ++i) step();
    EXPECT_FALSE(menu->isOpen);
    EXPECT_TRUE(listener->calls.empty());
}

// The bar's touch area and the close button both include their right and bottom edges.
TEST_F(MenuTest, CommandHitEdgesAreInclusive) {
    // Three entries: the bar spans x 150..329, y 258..318.
    const struct {
        int32_t x, y;
        bool closes;
    } barCases[] = {
        {150, 258, false}, {329, 318, false}, {149, 280, true}, {330, 280, true}, {200, 257, true}, {200, 319, true},
    };
    for (const auto& c : barCases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        layout(480, 320);
        open(3);
        GameCanvas::pointerX = c.x;
        GameCanvas::pointerY = c.y;
        release();
        menu->updateKey();
        EXPECT_EQ(menu->closing, c.closes);
        EXPECT_EQ(menu->closeOnly, c.closes);
        if (c.closes) {
            EXPECT_FALSE(GameCanvas::pointerReleased);
        }
    }

    // Twelve entries cover the whole bottom; the close button (68 x 26 at 409, 295) lies inside
    // the bar, so only the button closes there.
    const struct {
        int32_t x, y;
        bool closes;
    } closeCases[] = {
        {409, 295, true}, {477, 318, true}, {408, 300, false}, {478, 300, false}, {420, 294, false},
    };
    for (const auto& c : closeCases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        layout(480, 320);
        open(12);
        GameCanvas::pointerX = c.x;
        GameCanvas::pointerY = c.y;
        release();
        menu->updateKey();
        EXPECT_EQ(menu->closeOnly, c.closes);
    }
}

// A quick click, pressed and released between two ticks, comes as a release alone: it picks
// and fires the entry under it as a slower tap does.
TEST_F(MenuTest, AQuickClickPicksAndFiresTheEntryUnderIt) {
    open(3);  // the bar spans x 150..329: entry 1 from 210
    GameCanvas::pointerX = 240;
    GameCanvas::pointerY = barY();
    release();
    GameCanvas::pointerTapped = true;
    step();
    GameCanvas::pointerTapped = false;
    EXPECT_EQ(menu->selected, 1);
    EXPECT_TRUE(menu->isOpen) << "a tap on the bar does not close it unfired";
    for (int i = 0; i < 40 && menu->isOpen; ++i) step();
    EXPECT_FALSE(menu->isOpen);
    EXPECT_EQ(listener->calls, (std::vector<int32_t>{101}));
}

TEST_F(MenuTest, ATouchOutsideTheBarIsIgnoredUntilTheFingerComesOnIt) {
    open(3);  // the bar spans x 150..329
    press(100, barY());
    step(3);
    EXPECT_FALSE(menu->dragging);
    EXPECT_EQ(menu->selected, 0);
    EXPECT_TRUE(menu->isOpen);
    moveTo(200);
    step();
    EXPECT_TRUE(menu->dragging);
    EXPECT_EQ(menu->dragStartX, 200);
}

// The side panel's scrolling item bubble under the pointer takes the drag, and a tap on it
// does not close the bar; the same tap beside it does.
TEST_F(MenuTest, TheScrollingItemBubbleTakesThePointerFromTheBar) {
    open(3);
    auto bubble = std::make_shared<NpcDialog>();
    bubble->x = 3;
    bubble->y = 20;
    bubble->width = 180;
    bubble->height = 200;
    bubble->keyScroll = true;
    bubble->maxKeyScroll = 100;
    SidePanel::mainPanel()->infoPopup = bubble;
    NpcDialog::keyScrollOffset = 0;
    press(50, 150);
    step();
    press(50, 120);
    step();
    EXPECT_EQ(NpcDialog::keyScrollOffset, 30) << "the drag scrolled the bubble";
    release();
    step();
    EXPECT_TRUE(menu->isOpen);
    EXPECT_FALSE(menu->closing);
    // A bubble that does not scroll takes nothing: the tap closes the bar.
    bubble->keyScroll = false;
    press(50, 150);
    step();
    release();
    step();
    EXPECT_TRUE(menu->closing);
}

TEST_F(MenuTest, ASmallMoveDeselectsButTheReleaseStillPicksTheEntryUnderTheFinger) {
    open(3);  // entries at 150, 210, 270
    press(215, barY());
    step();
    EXPECT_TRUE(menu->dragging);
    moveTo(216);
    step();
    EXPECT_EQ(menu->selected, -1);
    moveTo(234);  // 19 from the start
    step();
    release();
    step();
    EXPECT_FALSE(menu->dragging);
    EXPECT_EQ(menu->selected, 1);
    EXPECT_EQ(menu->fireCountdown, Menu::TAP_FIRE_TICKS);
    EXPECT_FALSE(GameCanvas::pointerReleased);

    // 20 pixels from the start is no tap: with nothing selected and no end passed, it flings
    // only after a move of more than 10 over the last two ticks.
    layout(480, 320);
    open(3);
    press(215, barY());
    step();
    for (int32_t x : {220, 225, 230, 235}) {
        moveTo(x);
        step();
    }
    release();
    step();
    EXPECT_EQ(menu->fireCountdown, 0);
    EXPECT_EQ(menu->selected, -1);
    EXPECT_EQ(menu->flingSpeed, 0);
}

TEST_F(MenuTest, AFlingDecaysAndStops) {
    open(12);
    press(400, barY());
    step();
    for (int32_t x : {385, 370}) {
        moveTo(x);
        step();
    }
    EXPECT_EQ(Menu::scrollPos, 30);
    EXPECT_EQ(Menu::scrollTarget, 30);
    release();
    step();
    ASSERT_EQ(menu->flingSpeed, Menu::FLING_START_SPEED);  // the finger went left: the row goes right

    const std::vector<int32_t> moves = {10, 9, 8, 7, 6, 5, 5, 4, 4, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1};
    for (size_t t = 0; t < moves.size(); ++t) {
        SCOPED_TRACE(t);
        const int32_t before = Menu::scrollPos;
        step();
        EXPECT_EQ(Menu::scrollPos - before, moves[t]);
        EXPECT_EQ(Menu::scrollTarget, Menu::scrollPos);
    }
    EXPECT_EQ(menu->flingSpeed, 0);
    step(5);
    EXPECT_EQ(Menu::scrollPos, 30 + 81);
    EXPECT_TRUE(menu->isOpen);
    EXPECT_TRUE(listener->calls.empty());
}

TEST_F(MenuTest, AFlingStopsAtTheEndAndTheRowEasesThere) {
    open(12);
    Menu::scrollTarget = Menu::scrollPos = 235;
    menu->flingSpeed = Menu::FLING_START_SPEED;
    step();
    EXPECT_EQ(Menu::scrollTarget, 240);
    // The shown offset covers a quarter of the distance, the fraction carried in sixteenths.
    EXPECT_EQ(Menu::scrollPos, 236);
    for (int i = 0; i < 30; ++i) step();
    EXPECT_EQ(Menu::scrollPos, 240);
}

TEST_F(MenuTest, ATouchDuringAFlingStopsItAndNeverPicks) {
    open(12);
    menu->flingSpeed = -Menu::FLING_START_SPEED;
    Menu::scrollTarget = Menu::scrollPos = 200;
    press(300, barY());
    step();
    EXPECT_TRUE(menu->touchedDuringFling);
    EXPECT_EQ(menu->flingSpeed, 0);
    step(8);  // held still: no long press either
    EXPECT_EQ(menu->selected, 0);
    release();
    step();
    EXPECT_EQ(menu->fireCountdown, 1);  // the long-press rule still counts down, with entry 0
    EXPECT_FALSE(menu->dragging);
}

TEST_F(MenuTest, ALongPressPicksWithoutFiringAndTheReleaseFires) {
    open(3);
    press(275, barY());
    step(6);
    EXPECT_EQ(menu->selected, 0);  // five further ticks are not yet a long press
    GameCanvas::keysPressed[22] = true;
    step();
    EXPECT_EQ(menu->selected, 2);
    EXPECT_EQ(menu->dragStartX, Menu::CONSUMED_DRAG_START);
    EXPECT_EQ(menu->fireCountdown, 0);
    step(3);
    release();
    step();
    EXPECT_EQ(menu->fireCountdown, 1);
    step();
    EXPECT_TRUE(menu->closing);
    for (int i = 0; i < 20 && menu->isOpen; ++i) step();
    EXPECT_EQ(listener->calls, std::vector<int32_t>{102});
}

TEST_F(MenuTest, BeyondEitherEndTheRowFollowsAtHalfSpeedAndSpringsBack) {
    open(12);
    press(100, barY());
    step();
    for (int32_t x : {120, 140, 160}) {
        moveTo(x);
        step();
    }
    // The first 20 pixels take the row to -20; past the end each move counts half.
    EXPECT_EQ(Menu::scrollPos, -40);
    EXPECT_EQ(Menu::scrollTarget, 0);
    release();
    step();
    EXPECT_EQ(menu->flingSpeed, 0);
    for (int i = 0; i < 40; ++i) step();
    EXPECT_EQ(Menu::scrollPos, 0);

    // The other end: dragged 240 to the end, then 40 more at half speed.
    press(460, barY());
    step();
    for (int32_t x = 440; x >= 180; x -= 20) {
        moveTo(x);
        step();
    }
    EXPECT_EQ(Menu::scrollTarget, 240);
    // The move that reaches 260 started at the end, inside the range: it counts in full.
    EXPECT_EQ(Menu::scrollPos, 240 + 20 + 10);
    release();
    step();
    for (int i = 0; i < 40; ++i) step();
    EXPECT_EQ(Menu::scrollPos, 240);
}

// A release that something else consumed (an open dialog takes every key and release)
// still ends the touch: the next touch starts afresh instead of scrolling from a stale one.
TEST_F(MenuTest, ATouchWhoseReleaseWasTakenElsewhereStillEnds) {
    open(12);
    press(300, barY());
    step();
    ASSERT_TRUE(menu->dragging);
    GameCanvas::pointerDown = false;  // released, and the release consumed before the bar saw it
    step();
    EXPECT_FALSE(menu->dragging);
    EXPECT_EQ(menu->fireCountdown, 0);
    press(100, barY());
    step();
    EXPECT_EQ(menu->dragStartX, 100);
    EXPECT_EQ(Menu::scrollPos, 0);
}

TEST_F(MenuTest, TheCountdownWithNothingSelectedKeepsTheBarOpen) {
    open(3);
    menu->selected = -1;
    menu->fireCountdown = 1;
    step();
    EXPECT_FALSE(menu->closing);
    EXPECT_TRUE(menu->isOpen);
}

TEST_F(MenuTest, AnEntryPastTheEndFiresNothing) {
    open(12);
    Menu::scrollTarget = Menu::scrollPos = 300;  // rubber band past the end
    press(470, barY());
    step();
    release();
    step();
    EXPECT_EQ(menu->selected, (300 + 470 - 1) / 60);  // 12: there is no such entry
    for (int i = 0; i < 40 && menu->isOpen; ++i) step();
    EXPECT_FALSE(menu->isOpen);
    EXPECT_TRUE(listener->calls.empty());
}

TEST_F(MenuTest, EachEntryPaintsItsBackgroundAtTheScrolledPosition) {
    Menu::itemImage = Image::createImage(58, 60);
    Menu::selectedItemImage = Image::createImage(58, 60);
    open(12);
    menu->selected = 1;
    Menu::scrollPos = 30;
    CanvasGraphics g;
    g.translate(5, 7);  // whatever the screen left behind
    renderer.clear();
    menu->paint(g);
    std::vector<platform::RecordedCall> images;
    const auto entryPicture = [](platform::TextureId t) {
        return t == Menu::itemImage->texture() || t == Menu::selectedItemImage->texture();
    };
    for (const auto& call : renderer.draws()) {
        if (call.op == platform::RecordedCall::Op::DrawTexture && entryPicture(call.texture)) images.push_back(call);
    }
    // Entries 9 to 11 lie right of the screen, outside the clip.
    ASSERT_EQ(images.size(), 9u);
    const float zoom = float(CanvasGraphics::zoom);
    // menuX 1: entry i's background at 1 + 60 i + 1, less the scroll offset, at the row's y.
    // The first one is cut at the screen's left edge.
    EXPECT_FLOAT_EQ(images[0].rect.x, 0);
    EXPECT_FLOAT_EQ(images[0].rect.x + images[0].rect.w, (2 - 30 + 58) * zoom);
    EXPECT_FLOAT_EQ(images[1].rect.x, (62 - 30) * zoom);
    EXPECT_FLOAT_EQ(images[2].rect.x, (122 - 30) * zoom);
    EXPECT_FLOAT_EQ(images[0].rect.y, 258 * zoom);
    EXPECT_NE(images[1].texture, images[0].texture);
    EXPECT_EQ(images[2].texture, images[0].texture);
    EXPECT_EQ(g.getTranslateX(), 0);
    EXPECT_EQ(g.getTranslateY(), 0);
}

// An entry cut by a screen edge carries an arrowhead at that edge, on the entry's middle;
// a row that fits, or one scrolled to its end, shows none on that side.
TEST_F(MenuTest, AnEntryCutByTheScreenEdgeCarriesAScrollCue) {
    Menu::itemImage = Image::createImage(58, 60);
    const float zoom = float(CanvasGraphics::zoom);
    // Fills are drawn as a stretched pixel of their colour: the head's are one pixel wide.
    const auto cueFills = [&] {
        std::vector<platform::RecordedCall> fills;
        for (const auto& call : renderer.draws()) {
            const bool column = call.op == platform::RecordedCall::Op::DrawTexture &&
                                call.texture != Menu::itemImage->texture() && call.rect.w == zoom;
            if (column) fills.push_back(call);
        }
        return fills;
    };
    struct Case {
        int entries;
        int32_t scroll;
        bool right, left;
    };
    // 480 px: 12 entries scroll 240 px; 8 fit exactly (menuX 0 + 1).
    for (const Case c : {Case{12, 0, true, false}, Case{12, 120, true, true}, Case{12, 240, false, true},
                         Case{8, 0, false, false}}) {
        open(c.entries);
        Menu::scrollPos = c.scroll;
        CanvasGraphics g;
        renderer.clear();
        menu->paint(g);
        bool right = false, left = false;
        for (const auto& call : cueFills()) {
            // The head's rows stand around the entries' middle, 30 px below the row's top.
            EXPECT_NEAR(call.rect.y + call.rect.h / 2, float(Menu::itemY[0] + 30) * zoom + zoom / 2, zoom);
            right = right || call.rect.x >= float(480 - 10) * zoom;
            left = left || call.rect.x < 10 * zoom;
        }
        EXPECT_EQ(right, c.right) << c.entries << " entries at " << c.scroll;
        EXPECT_EQ(left, c.left) << c.entries << " entries at " << c.scroll;
        menu->isOpen = false;
    }
}

// --- on the canvas ---------------------------------------------------------------------

class MenuOnCanvasTest : public test::RpgTest {
protected:
    void SetUp() override {
        test::RpgTest::SetUp();
        client = std::make_unique<test::ClientHarness>();  // 1024 x 600: zoom 2, 512 x 300
        client->start();
        GameCanvas::currentScreen = std::make_shared<BlankScreen>();
        ASSERT_TRUE(GameCanvas::menu);
    }
    void TearDown() override {
        client.reset();
        test::RpgTest::TearDown();
    }
    std::unique_ptr<test::ClientHarness> client;
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(MenuOnCanvasTest, ATapFiresAfterItsDelayAndTheClosingSlide) {
    MenuPtr menu = GameCanvas::menu;
    menu->startAt(entries(3, listener));
    // 512 x 300: menuX 166, menuY 300 - 24 - 38 = 238.
    ASSERT_EQ(menu->menuX, 166);
    ASSERT_EQ(menu->menuY, 238);
    client->tick(12);
    ASSERT_FALSE(menu->isAnimating());

    // Entry 1 spans x 226..285; the harness takes physical pixels.
    client->tap(2 * 250, 2 * 260);
    client->tick();  // the tick that sees the release
    ASSERT_EQ(menu->selected, 1);
    ASSERT_EQ(menu->fireCountdown, 10);
    for (int t = 1; t < 10; ++t) {
        client->tick();
        EXPECT_FALSE(menu->closing) << t;
    }
    client->tick();
    EXPECT_TRUE(menu->closing);
    EXPECT_EQ(Menu::itemY, std::vector<int32_t>(3, 238));

    // 238 -> 271 -> 287 -> 295 -> 299 -> 301; the last entry starts two ticks late.
    const std::vector<std::vector<int32_t>> slide = {
        {271, 238, 238}, {287, 271, 238}, {295, 287, 271}, {299, 295, 287}, {301, 299, 295}, {301, 301, 299},
    };
    for (size_t t = 0; t < slide.size(); ++t) {
        SCOPED_TRACE(t);
        client->tick();
        EXPECT_EQ(Menu::itemY, slide[t]);
        EXPECT_TRUE(menu->isOpen);
        EXPECT_TRUE(listener->calls.empty());
    }
    client->tick();
    EXPECT_FALSE(menu->isOpen);
    EXPECT_EQ(listener->calls, std::vector<int32_t>{101});
    EXPECT_EQ(menu->selected, 1);
}

TEST_F(MenuOnCanvasTest, AnOpenDialogHoldsTheBar) {
    class QuietDialog final : public Dialog {
    public:
        void paint(CanvasGraphics&) override {}
    };
    MenuPtr menu = GameCanvas::menu;
    menu->startAt(entries(3, listener));
    GameCanvas::currentDialog = std::make_shared<QuietDialog>();
    client->tick(5);
    EXPECT_EQ(Menu::itemY, std::vector<int32_t>(3, 300));
    GameCanvas::currentDialog.reset();
    client->tick();
    EXPECT_LT(Menu::itemY[0], 300);
}

TEST_F(MenuOnCanvasTest, ScreenshotOfTheOpenMenuOverAnEmptyScreen) {
    MenuPtr menu = GameCanvas::menu;
    menu->startAt(entries(5, listener, {"Talk", "Trade", "Follow the guide", "Invite to clan", "Close"}));
    client->tick(15);
    client->frameWithoutTick();
    ASSERT_FALSE(menu->isAnimating());
    const auto shot = dataDir() / "menu.png";
    ASSERT_TRUE(client->writeScreenshot(shot.string()));

    // Pixels of the entries' placeholder art stand where the bar is, and nowhere above it.
    const platform::PixelBuffer pixels = client->screen();
    auto lit = [&](int x, int y) { return (pixels.pixels[size_t(y) * size_t(pixels.width) + size_t(x)] >> 8) != 0; };
    const int left = 2 * (menu->menuX + 1), top = 2 * menu->menuY;
    EXPECT_TRUE(lit(left + 20, top + 20));
    EXPECT_FALSE(lit(left + 20, top - 20));

    test::keepScreenshot(shot);
}

TEST(MenuCaptionTest, LongCaptionsComeCloserAndKeepClearOfTheEntrysEdges) {
    struct Case {
        int32_t lines;
        Menu::CaptionPlacement want;
    };
    const Case cases[] = {
        {1, {24, 14, 1}},  // up to three lines: the 14-pixel pitch about the middle
        {3, {10, 14, 3}},
        {4, {5, 13, 4}},   // four: closer, clear of both edges
        {5, {7, 12, 4}},   // what still does not fit is left out
        {9, {7, 12, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lines) + " lines");
        const Menu::CaptionPlacement got = Menu::placeCaption(c.lines);
        EXPECT_EQ(got.firstY, c.want.firstY);
        EXPECT_EQ(got.pitch, c.want.pitch);
        EXPECT_EQ(got.shown, c.want.shown);
        EXPECT_GE(got.firstY, Menu::CAPTION_EDGE);
        EXPECT_LE(got.firstY + got.shown * got.pitch, Menu::ITEM_SPAN - Menu::CAPTION_EDGE + 1);
    }
}

// On the drawn frame: an entry whose caption wraps to four lines shows them all, and one that
// wraps to more its first four; neither puts ink on its entry's top and bottom edges.
TEST_F(MenuOnCanvasTest, ACaptionOfManyLinesKeepsClearOfItsEntrysEdges) {
    MenuPtr menu = GameCanvas::menu;
    const std::vector<std::string> captions{"Tell me about the meadow",
                                            "Tell me all about the old quarry beyond the hills and the river", "Go"};
    auto shot = [&](const std::vector<std::string>& shown) {
        menu->isOpen = false;
        menu->startAt(entries(3, listener, shown));
        client->tick(15);
        client->frameWithoutTick();
        EXPECT_FALSE(menu->isAnimating());
        return client->screen();
    };
    const platform::PixelBuffer bare = shot({" ", " ", " "});
    const platform::PixelBuffer written = shot(captions);
    ASSERT_GE(menu->items.elementAt(0)->captionLines.size(), 4u);
    ASSERT_GT(menu->items.elementAt(1)->captionLines.size(), 4u);
    const auto dataShot = dataDir() / "menu-long-captions.png";
    ASSERT_TRUE(client->writeScreenshot(dataShot.string()));
    test::keepScreenshot(dataShot);
    for (int32_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(captions[size_t(i)]);
        const int32_t left = 2 * (menu->menuX + Menu::ITEM_SPAN * i + 1), top = 2 * menu->menuY;
        int inkInside = 0, inkAtEdges = 0;
        for (int32_t y = top; y < top + 2 * Menu::ITEM_SPAN; ++y) {
            for (int32_t x = left; x < left + 2 * (Menu::ITEM_SPAN - 2); ++x) {
                if (bare.at(x, y) == written.at(x, y)) continue;
                const int32_t fromTop = (y - top) / 2, fromBottom = Menu::ITEM_SPAN - 1 - (y - top) / 2;
                if (fromTop < Menu::CAPTION_EDGE - 1 || fromBottom < Menu::CAPTION_EDGE - 1) {
                    ++inkAtEdges;
                } else {
                    ++inkInside;
                }
            }
        }
        EXPECT_GT(inkInside, 50);
        EXPECT_EQ(inkAtEdges, 0);
    }
}

}  // namespace
}  // namespace rpg
