#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/GameCanvas.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "model/MoveStep.h"
#include "screens/GameScreen.h"
#include "screens/RewardListPanel.h"
#include "support/TestFixture.h"
#include "support/WorldFixture.h"
#include "text/UiText.h"

namespace rpg {
namespace {

using P = RewardListPanel;

ItemPtr item(int quantity, int type = 12) {
    auto i = std::make_shared<Item>();
    i->itemTemplate = std::make_shared<ItemTemplate>(7, int8_t(type), 2, "Herb", "Smells of summer.", 1, 0, 5, -1, false);
    i->quantity = quantity;
    return i;
}

RewardRowPtr row(int rewardIndex, int threshold, int items = 2, int special = 0) {
    auto r = std::make_shared<RewardRow>();
    r->rewardIndex = rewardIndex;
    r->threshold = threshold;
    r->special = int8_t(special);
    r->caption = "Row " + std::to_string(rewardIndex);
    for (int k = 0; k < items; ++k) r->items.push_back(item(k + 1));
    return r;
}

RewardGroupPtr group(const std::string& title, int kind, int rows = 0, int itemsPerRow = 2) {
    auto g = std::make_shared<RewardGroup>();
    g->title = title;
    g->kind = kind;
    g->description = "How " + title + " works.";
    g->valueLabel = "points";
    for (int i = 0; i < rows; ++i) g->rows.push_back(row(i, 5 * (i + 1), itemsPerRow));
    g->rowCount = rows;
    return g;
}

// The panel over a 600 x 300 canvas at zoom 2, on the recording renderer.
class RewardListPanelTest : public test::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        CanvasGraphics::zoom = 2;
        useScreen(600, 300);
        UiText::setLanguage(0);
        GameFont::createFonts();
        requests.record();
        panel = P::getInstance();
    }

    void open(std::vector<RewardGroupPtr> groups, std::vector<int32_t> values = {}) {
        P::rewardGroups = std::move(groups);
        Character::myCharacter()->groupValues = std::move(values);
        panel->perform(P::ACTION_OPEN, nullptr);
        requests.sent.clear();
    }
    // A canvas tick and a frame, as the host runs them: the tick's end drops the tap flag
    // before the paint.
    void frame() {
        panel->updateScrolling();
        GameCanvas::pointerTapped = false;
        g->beginFrame();
        renderer.clear();
        panel->paint(*g);
    }
    // The pointer flags as the canvas's input sets them, a move of more than 9 pixels from
    // the press being a drag.
    void press(int x, int y) {
        GameCanvas::pointerUsed = GameCanvas::pointerDown = true;
        GameCanvas::pointerUp = GameCanvas::pointerReleased = false;
        GameCanvas::pointerTapped = GameCanvas::pointerDragging = false;
        GameCanvas::pressX = GameCanvas::dragOriginX = GameCanvas::pointerX = x;
        GameCanvas::pressY = GameCanvas::dragOriginY = GameCanvas::pointerY = y;
        frame();
        GameCanvas::pointerUsed = false;
    }
    void dragTo(int x, int y) {
        GameCanvas::pointerTapped = false;
        if (std::abs(x - GameCanvas::dragOriginX) > 9 || std::abs(y - GameCanvas::dragOriginY) > 9) {
            GameCanvas::pointerDragging = true;
        }
        GameCanvas::pointerX = x;
        GameCanvas::pointerY = y;
        frame();
    }
    void release(int x, int y) {
        GameCanvas::pointerTapped = !GameCanvas::pointerDragging;
        GameCanvas::pointerDown = GameCanvas::pointerDragging = false;
        GameCanvas::pointerUp = GameCanvas::pointerReleased = true;
        GameCanvas::pointerX = x;
        GameCanvas::pointerY = y;
        frame();
    }
    // A press, slow moves through the points (one a tick) and the release at the last.
    void drag(int x, int y, const std::vector<std::pair<int, int>>& moves) {
        press(x, y);
        for (const auto& [mx, my] : moves) dragTo(mx, my);
        const auto [ex, ey] = moves.empty() ? std::pair<int, int>{x, y} : moves.back();
        release(ex, ey);
    }
    void tap(int x, int y) {
        press(x, y);
        release(x, y);
    }
    // The claims sent (the cells also ask for their small images).
    std::vector<test::WireRequest> claims() const {
        std::vector<test::WireRequest> out;
        for (const auto& r : requests.sent) {
            if (r.command == P::REQUEST_CLAIM) out.push_back(r);
        }
        return out;
    }
    bool drew(const std::string& text) const {
        const auto& calls = renderer.calls();
        return std::any_of(calls.begin(), calls.end(), [&](const platform::RecordedCall& c) {
            return c.op == platform::RecordedCall::Op::DrawText && c.text == text;
        });
    }
    // The middle of row i's button and of item j of row i, the lists unscrolled.
    int buttonX() const { return panel->panelX + panel->tabW + 25 + panel->rowW - panel->stampW + 7 + panel->btnW / 2; }
    int rowY(int i) const { return panel->panelY + 75 + i * (panel->rowH + 5) + panel->btnH / 2; }
    int cellX(int j) const { return panel->panelX + panel->tabW + 40 + j * (panel->cellW + 5) + panel->cellW / 2; }
    int tabY(int v) const { return panel->panelY + 60 + v * (panel->tabH + 2) + panel->tabH / 2; }
    int tabX() const { return panel->panelX + 23 + panel->tabW / 2; }

    test::SentRequests requests;
    std::shared_ptr<P> panel;
};

TEST_F(RewardListPanelTest, TheButtonFollowsTheGroupsKindTheRowAndTheClaims) {
    struct Case {
        const char* name;
        int kind, special, threshold, value;
        bool claimed;
        RewardButton form;
    };
    const Case cases[] = {
        {"kind 1 below the threshold", 1, 0, 10, 9, false, RewardButton::Unreached},
        {"kind 1 at the threshold", 1, 0, 10, 10, false, RewardButton::Reached},
        {"kind 1 above it", 1, 0, 10, 11, false, RewardButton::Reached},
        {"kind 1 claimed", 1, 0, 10, 11, true, RewardButton::Stamp},
        {"kind 2 only at equal threshold", 2, 0, 10, 10, false, RewardButton::Reached},
        {"kind 2 above it", 2, 0, 10, 11, false, RewardButton::Unreached},
        {"kind 2 below it", 2, 0, 10, 9, false, RewardButton::Unreached},
        {"kind 2 claimed", 2, 0, 10, 10, true, RewardButton::Stamp},
        {"special reached, never stamped", 2, 1, 10, 12, true, RewardButton::Reached},
        {"special unreached", 1, 1, 10, 9, false, RewardButton::Unreached},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Character::myCharacter()->entryStates = {0, 0, c.claimed ? 1 : 0};
        const RewardGroupPtr g = group("G", c.kind);
        const RewardRowPtr r = row(2, c.threshold, 0, c.special);
        EXPECT_EQ(P::buttonFor(*g, *r, c.value), c.form);
    }
    // An index past the states (the message keeps only the last group's) is not claimed.
    Character::myCharacter()->entryStates = {1};
    EXPECT_FALSE(P::isClaimed(5));
    EXPECT_FALSE(P::isClaimed(-1));
    EXPECT_TRUE(P::isClaimed(0));
}

TEST_F(RewardListPanelTest, OpeningAsksForTheListAndSelectsTheFirstListedGroup) {
    P::rewardGroups = {group("Hidden", 0), group("Daily", 2)};
    panel->perform(P::ACTION_OPEN, nullptr);
    EXPECT_TRUE(panel->shown);
    EXPECT_EQ(panel->selectedGroup, 1);
    EXPECT_EQ(requests.sent, (std::vector<test::WireRequest>{{103, {}}}));
    // With no group of positive kind the selection stays where it was.
    panel->selectedGroup = 1;
    P::rewardGroups = {group("A", 0), group("B", -1)};
    panel->perform(P::ACTION_OPEN, nullptr);
    EXPECT_EQ(panel->selectedGroup, 1);
    // Other actions do nothing.
    requests.sent.clear();
    panel->perform(5, nullptr);
    EXPECT_TRUE(requests.sent.empty());
}

// A group of kind 0 draws no tab and takes no place among the tabs, but the tab list scrolls
// over all groups.
TEST_F(RewardListPanelTest, AKindZeroGroupHasNoTabButCountsInTheTabRange) {
    open({group("First", 1, 1), group("Hidden", 0, 1), group("Third", 1, 1)});
    frame();
    EXPECT_TRUE(drew("First"));
    EXPECT_TRUE(drew("Third"));
    EXPECT_FALSE(drew("Hidden"));
    ASSERT_TRUE(panel->tabScroll);
    EXPECT_EQ(panel->tabScroll->itemCount, 3);
    // The second tab shown is the third group.
    tap(tabX(), tabY(1));
    EXPECT_EQ(panel->selectedGroup, 2);
}

TEST_F(RewardListPanelTest, TheHeaderAndTheNoDataTexts) {
    open({group("Hunt", 1, 2), group("Daily", 2, 2), group("Empty", 1, 0)}, {12345, 2, 0});
    frame();
    EXPECT_TRUE(drew(UiText::rewardValueHeader + "12,345 points") || drew(UiText::rewardValueHeader + "12.345 points"));
    panel->selectedGroup = 1;
    frame();
    EXPECT_TRUE(drew(UiText::rewardDailyHeader));
    // A group without rows, and a selection past a shorter new list, show the no-data text.
    panel->selectedGroup = 2;
    frame();
    EXPECT_TRUE(drew(UiText::rewardNoDataText));
    P::rewardGroups = {group("Hunt", 1, 2)};
    panel->selectedGroup = 2;
    frame();
    EXPECT_TRUE(drew(UiText::rewardNoDataText));
    EXPECT_TRUE(panel->shown);
    // A message that failed part way leaves groups it never made: they get no tab, the
    // selection on one shows the no-data text, and the panel stays open.
    P::rewardGroups = {group("Hunt", 1, 2), nullptr};
    panel->perform(P::ACTION_OPEN, nullptr);
    panel->selectedGroup = 1;
    frame();
    EXPECT_TRUE(drew("Hunt"));
    EXPECT_TRUE(drew(UiText::rewardNoDataText));
    EXPECT_TRUE(panel->shown);
    // No groups: the no-data text, no header.
    P::rewardGroups.clear();
    frame();
    EXPECT_TRUE(drew(UiText::rewardNoDataText));
    EXPECT_FALSE(drew(UiText::rewardDailyHeader));
}

// Whatever the button shows, a tap on it asks the server; the row's index goes out.
TEST_F(RewardListPanelTest, ATapOnAnyButtonSendsTheClaim) {
    open({group("Hunt", 1, 3)}, {7});
    Character::myCharacter()->entryStates = {1, 0, 0};
    panel->rewardGroups[0]->rows[2]->rewardIndex = 0x01020304;
    frame();
    tap(buttonX(), rowY(0));  // stamped
    tap(buttonX(), rowY(1));  // reached
    tap(buttonX(), rowY(2));  // unreached
    EXPECT_EQ(claims(), (std::vector<test::WireRequest>{
                                 {105, {0, 0, 0, 0}}, {105, {0, 0, 0, 1}}, {105, {1, 2, 3, 4}}}));
    EXPECT_TRUE(panel->shown);
}

TEST_F(RewardListPanelTest, AnItemOpensItsBoxAnEmptySlotDoesNot) {
    open({group("Hunt", 1, 1, 0)});
    RewardRow& r = *panel->rewardGroups[0]->rows[0];
    r.items = {nullptr, item(4, 5)};
    panel->buildItemScroll();
    frame();
    tap(cellX(0), rowY(0));
    EXPECT_FALSE(panel->infoShown);
    tap(cellX(1), rowY(0));
    EXPECT_TRUE(panel->infoShown);
    EXPECT_EQ(panel->infoItem, r.items[1]);
    frame();
    EXPECT_TRUE(drew("Herb"));
    EXPECT_TRUE(drew(UiText::rewardQuantityLabel + "4"));
    // Its cross closes it.
    const P::Rect box = panel->boxArea();
    tap(box.x + box.w - panel->closeW - 5 + 5, box.y + 3 + 5);
    EXPECT_FALSE(panel->infoShown);
    EXPECT_EQ(panel->infoItem, nullptr);
    // The help button opens the help box with the group's text; the panel's cross closes all.
    tap(panel->panelX + 23 + panel->tabW / 2, panel->panelY + 55 - panel->helpH / 2);
    EXPECT_TRUE(panel->helpShown);
    frame();
    EXPECT_TRUE(drew("How Hunt works."));
    // The item under the help box takes no tap through it.
    tap(cellX(1), rowY(0));
    EXPECT_FALSE(panel->infoShown);
    tap(panel->panelX + panel->bgW - panel->closeW / 2, panel->panelY + panel->closeW);
    EXPECT_FALSE(panel->shown);
}

// A drag in the item strip moves the items only; one in the button column moves the rows only.
TEST_F(RewardListPanelTest, ADragMovesOneListOnly) {
    open({group("Hunt", 1, 10, 12)});
    ASSERT_GT(panel->itemScroll->maxX, 0);
    ASSERT_GT(panel->rowScroll->maxY, 0);
    // Slow drags, so that neither list flings on.
    press(cellX(3), rowY(0));
    for (int step = 1; step <= 10; ++step) dragTo(cellX(3) - 3 * step, rowY(0));
    EXPECT_EQ(panel->itemScroll->shownX, 30);
    EXPECT_EQ(panel->rowScroll->shownY, 0);
    release(cellX(3) - 30, rowY(0));
    press(buttonX(), rowY(2));
    for (int step = 1; step <= 10; ++step) dragTo(buttonX(), rowY(2) - 3 * step);
    EXPECT_EQ(panel->rowScroll->shownY, 30);
    EXPECT_EQ(panel->itemScroll->shownX, 30);
    release(buttonX(), rowY(2) - 30);
    // A drag is no tap: its release claims nothing.
    EXPECT_TRUE(claims().empty());
}

// A claim comes from a tap on the button. A touch that moved beyond the canvas's drag
// distance claims nothing where it ends, also when the list took it for a tap (a move across
// the rows, or one short of the list's own tap slop) and when it came back to where it began.
TEST_F(RewardListPanelTest, OnlyATapOnAButtonClaims) {
    open({group("Hunt", 1, 10)}, {7});
    ASSERT_GT(panel->rowScroll->maxY, 0);
    ASSERT_GE(panel->btnW, 24);
    ASSERT_GE(panel->btnH, 16);
    const int x = buttonX(), y = rowY(1);
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> moves;
        size_t claims;
    };
    const std::vector<Case> cases = {
        {"a tap", {}, 1},
        {"a wobble within the drag distance", {{x + 3, y}, {x + 6, y + 2}, {x + 9, y}}, 1},
        {"sideways along the button", {{x - 4, y}, {x - 8, y}, {x - 12, y}}, 0},
        {"down by less than the list's tap slop", {{x, y + 5}, {x, y + 10}, {x, y + 15}}, 0},
        {"quickly up and back to the start", {{x, y - 10}, {x, y - 20}, {x, y - 10}, {x, y}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each from the list at rest.
        panel->buildRowScroll();
        frame();
        requests.sent.clear();
        drag(x, y, c.moves);
        EXPECT_EQ(claims().size(), c.claims);
        for (int t = 0; t < 40; ++t) frame();
    }
}

// The item strips cover most of each row and scroll sideways: a drag up or down over them
// moves the rows, and one sideways the items, and neither opens an item's box.
TEST_F(RewardListPanelTest, TheRowsScrollUnderTheItemStrips) {
    open({group("Hunt", 1, 10, 12)});
    ASSERT_GT(panel->rowScroll->maxY, 0);
    ASSERT_GT(panel->itemScroll->maxX, 0);
    std::vector<std::pair<int, int>> up, left;
    for (int step = 1; step <= 10; ++step) {
        up.push_back({cellX(1), rowY(2) - 3 * step});
        left.push_back({cellX(3) - 3 * step, rowY(0)});
    }
    drag(cellX(1), rowY(2), up);
    EXPECT_EQ(panel->rowScroll->shownY, 30);
    EXPECT_EQ(panel->itemScroll->shownX, 0);
    EXPECT_FALSE(panel->infoShown);
    drag(cellX(3), rowY(0), left);
    EXPECT_EQ(panel->itemScroll->shownX, 30);
    EXPECT_EQ(panel->rowScroll->shownY, 30);
    EXPECT_FALSE(panel->infoShown);
    EXPECT_TRUE(claims().empty());
    // Both lists ended their touch: a tap then opens the item under it, the lists staying put.
    const RewardRow& r = *panel->rewardGroups[0]->rows[3];
    const int step = panel->cellW + 5, under = (cellX(1) + 30 - cellX(0) + panel->cellW / 2) / step;
    tap(cellX(1), rowY(3) - 30);
    EXPECT_TRUE(panel->infoShown);
    EXPECT_EQ(panel->infoItem, r.items[size_t(under)]);
    EXPECT_EQ(panel->rowScroll->shownY, 30);
    EXPECT_EQ(panel->itemScroll->shownX, 30);
}

// A drag that comes back to where it started ends over an item without opening it: it was
// a drag all the same.
TEST_F(RewardListPanelTest, ADragThatEndsOnAnItemOpensNoBox) {
    open({group("Daily", 1, 2, 2)});
    // Slowly, a few pixels a tick, 45 pixels down from the first row's second item and back.
    std::vector<std::pair<int, int>> moves;
    for (int step = 1; step <= 15; ++step) moves.push_back({cellX(1), rowY(0) + 3 * step});
    for (int step = 14; step >= 1; --step) moves.push_back({cellX(1), rowY(0) + 3 * step});
    drag(cellX(1), rowY(0), moves);
    EXPECT_FALSE(panel->infoShown);
    for (int t = 0; t < 10; ++t) frame();  // the lists spring back into place
    tap(cellX(1), rowY(0));
    EXPECT_TRUE(panel->infoShown);
}

// Past either end a list springs back by half its overshoot each tick.
TEST_F(RewardListPanelTest, AListPastItsEndSpringsBackByHalf) {
    open({group("Hunt", 1, 10)});
    TouchScrollList& rows = *panel->rowScroll;
    const int max = rows.maxY;
    ASSERT_GT(max, 0);
    rows.shownY = -40;
    std::vector<int> seen;
    for (int t = 0; t < 4; ++t) {
        panel->updateScrolling();
        seen.push_back(rows.shownY);
    }
    EXPECT_EQ(seen, (std::vector<int>{-20, -10, -5, -3}));
    rows.shownY = rows.targetY = max + 40;
    panel->updateScrolling();
    EXPECT_EQ(rows.shownY, max + 40 - 23);
    panel->updateScrolling();
    EXPECT_EQ(rows.shownY, max + 17 - 11);
}

// The wheel turns the list under the pointer by 25 pixels a notch, within its ends.
TEST_F(RewardListPanelTest, TheWheelScrollsTheListUnderThePointer) {
    std::vector<RewardGroupPtr> many;
    for (int i = 0; i < 12; ++i) many.push_back(group("G" + std::to_string(i), 1, 10));
    open(many);
    ASSERT_GT(panel->tabScroll->maxY, 50);
    GameCanvas::hoverX = tabX();
    GameCanvas::hoverY = tabY(1);
    GameCanvas::wheelDelta = -2;
    panel->updateScrolling();
    EXPECT_EQ(panel->tabScroll->shownY, 50);
    EXPECT_EQ(panel->rowScroll->shownY, 0);
    // Taken once: the next tick does not turn it again.
    panel->updateScrolling();
    EXPECT_EQ(panel->tabScroll->shownY, 50);
    GameCanvas::hoverX = buttonX();
    GameCanvas::hoverY = rowY(1);
    GameCanvas::wheelDelta = -1000;
    panel->updateScrolling();
    EXPECT_EQ(panel->rowScroll->shownY, panel->rowScroll->maxY);
    EXPECT_EQ(panel->tabScroll->shownY, 50);
    GameCanvas::wheelDelta = 1;
    panel->updateScrolling();
    EXPECT_EQ(panel->rowScroll->shownY, panel->rowScroll->maxY - 25);
}

TEST_F(RewardListPanelTest, WrapTextBreaksAtSpacesAndLineBreaks) {
    const GameFontPtr font = GameFont::ofStyle(P::SMALL_STYLE);
    ASSERT_TRUE(font);
    const int c = font->stringWidth("a");
    ASSERT_GT(c, 0);
    struct Case {
        const char* name;
        std::string text;
        int chars;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"empty text", "", 10, {}},
        {"one line", "aa bb", 10, {"aa bb"}},
        {"breaks before the word that does not fit", "aaa bbb ccc", 8, {"aaa bbb", "ccc"}},
        {"spaces in a row count once", "aa   bb  ", 10, {"aa bb"}},
        {"a line break inside a word", "aa\nbb cc", 10, {"aa", "bb cc"}},
        {"the other two breaks", "aa\r\nbb\rcc", 10, {"aa", "bb", "cc"}},
        {"a word wider than the width stands alone", "a bbbbbbbbbbbb c", 5, {"a", "bbbbbbbbbbbb", "c"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(P::wrapText(k.text, k.chars * c, font.get()), k.lines);
    }
    EXPECT_THROW(P::wrapText("a", 0, font.get()), std::invalid_argument);
    EXPECT_THROW(P::wrapText("a", 10, nullptr), std::invalid_argument);
}

// While the list shows, the world takes no walk and no approach.
TEST_F(RewardListPanelTest, TheWorldIgnoresWalksWhileTheListShows) {
    test::layFlatGroundMap();
    const auto screen = GameScreen::getInstance();
    const CharacterPtr me = Character::myCharacter();
    open({group("Hunt", 1, 1)});
    me->moveStep.reset();
    screen->walkTo(200, 100);
    EXPECT_EQ(me->moveStep, nullptr);
    panel->closePanel();
    screen->walkTo(200, 100);
    EXPECT_NE(me->moveStep, nullptr);
}

}  // namespace
}  // namespace rpg
