/*
 * Drives a side panel through simulated keys and pointer gestures and checks row selection,
 * scrolling, flings, hit tests and the page requests that result. The gesture helpers write the
 * static GameCanvas flags; the panel sees them when tick runs its update and then its key step, so
 * a gesture reads press, tick, drag, tick, release, tick. Requests that leave the client pass
 * through an observer into the fixture's sent list. The main panel is shared, so a test that loops
 * over cases puts the paging fields back before the next one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "core/ByteArrays.h"
#include "fx/SoundManager.h"
#include "model/Character.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "panel/NoticeEntry.h"
#include "panel/SidePanel.h"
#include "platform/RecordingAudio.h"
#include "support/TestFixture.h"
#include "text/UiText.h"
#include "screens/NoticeBox.h"

namespace rpg {
namespace {

// The list navigation of a side panel on a 400 x 300 screen: its content area is 172 x 204
// at (2, 80), rows of 24.
class SidePanelNavigationTest : public test::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        UiText::setLanguage(0);
        SidePanel::basePanelWidth = SidePanel::CANVAS_PANEL_WIDTH;
        GameCanvas::isTouch = true;
        // The observer keeps this fixture's pointer until TearDown clears it. A message without
        // data is stored with an empty body, so a test can compare bodies without checking for a
        // missing one.
        RequestService::setObserver([this](const Message& m, bool) {
            sent.push_back({m.command, m.getData().value_or(ByteArray{})});
        });
    }
    void TearDown() override {
        // Cleared before the fixture goes away: the lambda writes into sent, and a request made
        // after that would reach a destroyed vector.
        RequestService::setObserver(nullptr);
        RecordingTest::TearDown();
    }

    // The main panel open on a plain list of `rows` rows (the history list's type), its
    // opening guard and slide run out.
    SidePanelPtr openList(int rows, int type = SidePanel::CONTENT_HISTORY) {
        // The type picks the key and tap rules, while the row figures are overwritten after
        // setType and the ticks, so the type's own row count has no say. Thirty rows give 30 * 24
        // - 204 = 516 px of scroll; seven give 168 - 204, which is negative and is held at 0.
        const SidePanelPtr panel = SidePanel::mainPanel();
        panel->contentType = type;
        panel->setType(0);
        panel->show();
        for (int i = 0; i < 40; ++i) panel->update();
        panel->rowHeight = 24;
        panel->rowCount = rows;
        panel->maxScroll = std::max(0, rows * 24 - panel->contentHeight);
        // No row is selected at the start, so a test can tell a row that a gesture chose from one
        // that was there already.
        panel->selectedRow = -1;
        return panel;
    }

    // One tick of the canvas on the panel: its update, its key step, the tap flag's end.
    void tick(SidePanel& panel) {
        panel.update();
        panel.updateKey();
        // Cleared here so that one release counts as a tap for one tick. pointerReleased is left
        // alone on purpose: expectDragStateClear uses it to see that the panel itself took the
        // release.
        GameCanvas::pointerTapped = false;
    }
    // Runs the key step without an update, so no easing or countdown mixes into the result. The
    // key is an index into keysPressed and has to be in its range; the whole array is cleared
    // before and after, so the key lasts for one step.
    void key(SidePanel& panel, int32_t k) {
        GameCanvas::keysPressed.fill(false);
        GameCanvas::keysPressed[size_t(k)] = true;
        panel.updateKey();
        GameCanvas::keysPressed.fill(false);
    }

    // The canvas's pointer flags, as its input sets them.
    static void press(int x, int y) {
        GameCanvas::pointerDown = true;
        GameCanvas::pointerUp = GameCanvas::pointerReleased = GameCanvas::pointerTapped = false;
        GameCanvas::pointerDragging = false;
        // The press point is kept in the fixture as well, because drag measures its distance from
        // there and not from the previous position.
        GameCanvas::pointerX = pressX = x;
        GameCanvas::pointerY = pressY = y;
    }
    static void drag(int x, int y) {
        GameCanvas::pointerTapped = false;
        // More than 9 px from the press on either axis turns the gesture into a drag: 130 to 133
        // does not, 200 to 180 does. The flag then stays set until release or a new press, even if
        // the pointer moves back.
        if (std::abs(x - pressX) > 9 || std::abs(y - pressY) > 9) GameCanvas::pointerDragging = true;
        GameCanvas::pointerX = x;
        GameCanvas::pointerY = y;
    }
    static void release(int x, int y) {
        // Has to read pointerDragging before it is cleared below; otherwise the end of a drag
        // would count as a tap.
        if (!GameCanvas::pointerDragging) GameCanvas::pointerTapped = true;
        GameCanvas::pointerDown = false;
        GameCanvas::pointerUp = GameCanvas::pointerReleased = true;
        GameCanvas::pointerDragging = false;
        GameCanvas::pointerX = x;
        GameCanvas::pointerY = y;
    }
    // A drag through the y values, one a tick, from a press at the first; released at the
    // last on the next tick.
    void dragThrough(SidePanel& panel, const std::vector<int>& ys) {
        // The list needs at least one value, as front() and back() are undefined on an empty
        // vector. A press outside y 80 to 284 misses the list, so the values used here start
        // inside it.
        press(60, ys.front());
        tick(panel);
        for (size_t i = 1; i < ys.size(); ++i) {
            drag(60, ys[i]);
            tick(panel);
        }
        // Released where the last drag step left the pointer, so the release adds no movement of
        // its own to the flick samples.
        release(60, ys.back());
        tick(panel);
    }
    static void expectDragStateClear(const SidePanel& panel) {
        EXPECT_FALSE(panel.isDragging);
        EXPECT_EQ(panel.holdTicks, 0);
        EXPECT_FALSE(GameCanvas::pointerReleased) << "the list took the release";
    }

    struct Sent {
        int8_t command;
        ByteArray body;
    };
    std::vector<Sent> sent;
    // Static because press and drag are static. These are the fixture's own values and have
    // nothing to do with the panel's pressY field.
    static inline int pressX = 0, pressY = 0;
};

// Indices into GameCanvas::keysPressed.
constexpr int32_t UP = 21, DOWN = 22;

// When a page request goes out the selected row stays where it was; when none does, the new row is
// also stored for the tab. A body such as {4, 2, 1} ends in the tab and the page asked for.
TEST_F(SidePanelNavigationTest, KeysWrapStepAndAskForShopPages) {
    const struct Case {
        const char* name;
        int type;
        int rows;
        int from;
        int32_t key;
        int pageCountsOfTab2;  // 0: not a paged shop
        int currentPage;
        int inventoryPages;
        int expectRow;
        ByteArray expectPageRequest;  // -100's body, empty for none
    } cases[] = {
        {"up on row 0 of seven wraps to row 6", SidePanel::CONTENT_HISTORY, 7, 0, UP, 0, 0, 0, 6, {}},
        {"down on row 6 of seven wraps to row 0", SidePanel::CONTENT_HISTORY, 7, 6, DOWN, 0, 0, 0, 0, {}},
        {"down moves one row", SidePanel::CONTENT_HISTORY, 7, 2, DOWN, 0, 0, 0, 3, {}},
        {"up with no selection wraps to the last", SidePanel::CONTENT_HISTORY, 7, -1, UP, 0, 0, 0, 6, {}},
        {"the topic text steps three rows down", SidePanel::CONTENT_TOPIC_TEXT, 10, 3, DOWN, 0, 0, 0, 6, {}},
        {"the topic text stops at its last row", SidePanel::CONTENT_TOPIC_TEXT, 10, 8, DOWN, 0, 0, 0, 9, {}},
        {"the topic text stops at its first row", SidePanel::CONTENT_TOPIC_TEXT, 10, 1, UP, 0, 0, 0, 0, {}},
        {"the topic text never wraps", SidePanel::CONTENT_TOPIC_TEXT, 10, 9, DOWN, 0, 0, 0, 9, {}},
        {"a paged inventory gives no selection off the top", SidePanel::CONTENT_BAG, 7, 0, UP, 0, 0, 2, -1, {}},
        {"up on page 0 of a paged shop asks for the last page", SidePanel::CONTENT_SHOP, 7, 0, UP, 3, 0, 0, 0,
         {4, 2, 2}},
        {"up on page 2 asks for page 1", SidePanel::CONTENT_SHOP, 7, 0, UP, 3, 2, 0, 0, {4, 2, 1}},
        {"down on the last row of the last page asks for page 0", SidePanel::CONTENT_SHOP, 7, 6, DOWN, 3, 2, 0, 6,
         {4, 2, 0}},
        {"down on the last row of page 0 asks for page 1", SidePanel::CONTENT_SHOP, 7, 6, DOWN, 3, 0, 0, 6, {4, 2, 1}},
        {"a shop of one page wraps", SidePanel::CONTENT_SHOP, 7, 6, DOWN, 1, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        const SidePanelPtr panel = openList(c.rows, c.type);
        // The paged shop has three pages on tab 2. Up on page 0 wraps to page 2, and down on the
        // last row of page 2 wraps to page 0.
        if (c.pageCountsOfTab2 > 0) {
            panel->shopKind = 2;
            panel->tabNames = {{std::string("a"), std::string()}, {std::string("b"), std::string()},
                               {std::string("c"), std::string()}, {std::string("d"), std::string()}};
            // The captions were replaced after setType ran, so the vectors that run parallel to
            // them must be resized by hand. Tab 2 indexes the selection, the scroll, the page
            // counts and the current pages, and a shorter vector would be read past its end.
            panel->tabSelection.assign(4, -1);
            panel->tabScroll.assign(4, 0);
            panel->tabIndex = 2;
            panel->pageCounts = {1, 1, c.pageCountsOfTab2, 1};
            panel->currentPages = {0, 0, c.currentPage, 0};
        }
        panel->inventoryPageCount = int8_t(c.inventoryPages);
        panel->selectedRow = c.from;
        panel->navigateList();  // nothing without a key
        key(*panel, c.key);
        EXPECT_EQ(panel->selectedRow, c.expectRow);
        if (c.expectPageRequest.empty()) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(panel->tabSelection[size_t(panel->tabIndex)], c.expectRow);
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].command, -100);
            EXPECT_EQ(sent[0].body, c.expectPageRequest);
            EXPECT_TRUE(NoticeBox::noticeVisible) << "the wait notice";
            // The notice's state is static, so it is taken down before the next case; left up, it
            // would satisfy that case's check by itself.
            NoticeBox::hide();
        }
        // The next case gets the same main panel. A shop kind or page count left over would make
        // its plain list page where it should wrap.
        panel->inventoryPageCount = 0;
        panel->shopKind = -1;
        panel->pageCounts.clear();
    }
}

// The own character's text list is no shop: its last tab is a list like the others, so a
// page key on its first row leaves a page count that an earlier bag left behind alone.
TEST_F(SidePanelNavigationTest, TheTextListsLastTabTakesTheListKeysNotTheBagPages) {
    const CharacterPtr own = Character::myCharacter();
    // The tabs hold two and three rows. Tab 1 is used below, so a step down from row 1 can reach
    // row 2.
    own->tabRowTexts = {{"a", "b"}, {"c", "d", "e"}};
    const SidePanelPtr panel = SidePanel::mainPanel();
    panel->openCharacterTextList();
    panel->show();
    for (int i = 0; i < 40; ++i) panel->update();
    panel->tabNames = {{std::string("one"), std::string()}, {std::string("two"), std::string()}};
    panel->tabSelection.assign(2, -1);
    panel->tabScroll.assign(2, 0);
    panel->tabIndex = 1;
    // Run again because the tab was changed by hand: the row count has to come from tab 1 and its
    // three texts, not from the tab the list was opened on.
    panel->setupCharacterTextList();
    ASSERT_EQ(panel->shopKind, -1);
    // A count as a bag of three pages would leave it. If the last tab were taken for a bag, key 24
    // on row 0 would move inventoryPage off 0.
    panel->inventoryPageCount = 3;
    panel->inventoryPage = 0;
    const struct Case {
        int from;
        int32_t key;
        int expectRow;
    } cases[] = {{0, 24, 0}, {0, DOWN, 1}, {1, DOWN, 2}, {1, UP, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key) + " on row " + std::to_string(c.from));
        panel->selectedRow = c.from;
        key(*panel, c.key);
        EXPECT_EQ(panel->selectedRow, c.expectRow);
        EXPECT_EQ(panel->inventoryPage, 0) << "no bag page turns";
        EXPECT_EQ(panel->tabIndex, 1);
    }
    panel->inventoryPageCount = 0;
}

TEST_F(SidePanelNavigationTest, AKeyMoveKeepsTheSelectedRowInTheMiddleOfTheView) {
    const SidePanelPtr panel = openList(30);  // maxScroll 720 - 204 = 516
    panel->selectedRow = 19;
    key(*panel, DOWN);
    // Row 20 starts at 20 * 24 = 480, and half of the 204 px view is 102, so the view starts at
    // 378. The target is set to the same value: a key move jumps there without easing.
    EXPECT_EQ(panel->scrollOffset, 20 * 24 - 102);
    EXPECT_EQ(panel->scrollTarget, panel->scrollOffset);
    key(*panel, UP);
    panel->selectedRow = 0;
    key(*panel, UP);  // wraps to row 29: the view stops at its end
    // Row 29 would ask for 29 * 24 - 102 = 594, which is past the end and is held at 516.
    EXPECT_EQ(panel->scrollOffset, 516);
}

TEST_F(SidePanelNavigationTest, FlicksFlingAndSlowDragsDoNot) {
    const struct Case {
        const char* name;
        std::vector<int> ys;
        int expectVelocity;
    } cases[] = {
        {"a flick 11 px up over the last samples", {200, 180, 175, 169}, 1000},
        {"a flick 11 px down", {120, 140, 145, 151}, -1000},
        {"10 px is not a flick", {200, 180, 175, 170}, 0},
        {"a slow drag", {200, 198, 196, 194, 192, 190, 188, 186, 184, 182, 180, 178}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SidePanelPtr panel = openList(30);
        // Starts in the middle of the 516 px range, so neither end of the list holds back a drag
        // or a fling.
        panel->scrollTarget = panel->scrollOffset = 200;
        panel->flingVelocity = 0;
        dragThrough(*panel, c.ys);
        EXPECT_EQ(panel->flingVelocity, c.expectVelocity);
        EXPECT_EQ(panel->fireCountdown, 0) << "a drag chooses no row";
        // A finished drag arms the page pull, which updateMotion later checks against the distance
        // past the ends of a paged list.
        EXPECT_TRUE(panel->pagePullArmed);
        expectDragStateClear(*panel);
    }
}

TEST_F(SidePanelNavigationTest, TheListFollowsADragAndAtHalfSpeedPastItsTop) {
    const SidePanelPtr panel = openList(30);
    press(60, 100);
    tick(*panel);
    drag(60, 130);  // 30 down at the top: the list goes 30 above it
    tick(*panel);
    // The list was still at its top when the move began, so all 30 px count in full. The target
    // stays at 0 and is where the list will return to.
    EXPECT_EQ(panel->scrollOffset, -30);
    EXPECT_EQ(panel->scrollTarget, 0);
    drag(60, 150);  // past the top, half speed
    tick(*panel);
    // The list is now above its top, so 20 px of pointer movement become 10: -30 - 10 = -40.
    EXPECT_EQ(panel->scrollOffset, -40);
    release(60, 150);
    tick(*panel);
    expectDragStateClear(*panel);
    EXPECT_EQ(panel->scrollTarget, 0);
    // No fling comes of this release, although the last move alone was 20 px.
    EXPECT_EQ(panel->flingVelocity, 0);
    for (int i = 0; i < 60; ++i) tick(*panel);
    EXPECT_EQ(panel->scrollOffset, 0) << "eased back to the top";
}

TEST_F(SidePanelNavigationTest, PulledBelowItsEndTheListEasesBackToItsEnd) {
    const SidePanelPtr panel = openList(30);
    panel->scrollTarget = panel->scrollOffset = panel->maxScroll;
    // Pulls 60 px up from the very end, so the offset passes maxScroll while the target stays on
    // it as the place to ease back to.
    dragThrough(*panel, {250, 220, 200, 190});
    EXPECT_GT(panel->scrollOffset, panel->maxScroll);
    EXPECT_EQ(panel->scrollTarget, panel->maxScroll);
    for (int i = 0; i < 60; ++i) tick(*panel);
    EXPECT_EQ(panel->scrollOffset, panel->maxScroll);
}

TEST_F(SidePanelNavigationTest, ALongPressSelectsAfterSixStillTicksAndFiresTheTickAfterItsRelease) {
    const SidePanelPtr panel = openList(20);
    // y 157 is 77 px into the list, and 77 / 24 gives row 3.
    press(60, 80 + 3 * 24 + 5);  // row 3
    tick(*panel);                // the press
    for (int i = 0; i < 5; ++i) tick(*panel);
    EXPECT_EQ(panel->selectedRow, -1) << "five still ticks are not yet a long press";
    tick(*panel);
    EXPECT_EQ(panel->selectedRow, 3);
    EXPECT_EQ(panel->fireCountdown, 0) << "chosen, not yet fired";
    release(60, 80 + 3 * 24 + 5);
    tick(*panel);
    expectDragStateClear(*panel);
    // A long press has already shown its choice, so it waits one tick where a tap waits ten. The
    // release is handled in the key step, after this tick's update, so the countdown runs out in
    // the next tick's update.
    EXPECT_EQ(panel->fireCountdown, 1);
    // This is the panel's own pressY. After the release it holds -1000, far outside the screen, so
    // no press point is left over.
    EXPECT_EQ(panel->pressY, -1000);
    tick(*panel);
    EXPECT_EQ(panel->fireCountdown, 0) << "the row action ran on the next tick";
    // Firing the row also stores it as the selection remembered for tab 0.
    EXPECT_EQ(panel->tabSelection[0], 3);
}

TEST_F(SidePanelNavigationTest, APointerHeldAwayFromThePressIsNoLongPress) {
    const SidePanelPtr panel = openList(20);
    press(60, 130);
    tick(*panel);
    drag(60, 133);
    // Eight ticks would be enough for a long press if the pointer were still at its press point; 3
    // px away from it is enough to rule that out.
    for (int i = 0; i < 8; ++i) tick(*panel);
    EXPECT_EQ(panel->selectedRow, -1);
    release(60, 133);
    tick(*panel);
    // 133 - 80 = 53 px into the list, and 53 / 24 gives row 2. The move stayed under the canvas's
    // drag threshold, so the release still carries the tap flag.
    EXPECT_EQ(panel->selectedRow, 2) << "a release within 19 px is a tap";
    EXPECT_EQ(panel->fireCountdown, 10);
}

TEST_F(SidePanelNavigationTest, ATapChoosesTheRowAndFiresItTenTicksLater) {
    const SidePanelPtr panel = openList(20);
    panel->scrollTarget = panel->scrollOffset = 30;
    press(60, 80 + 50);
    tick(*panel);
    SoundManager::getInstance()->loadSounds(0);
    // Drops what was recorded up to here, so the calls counted after the release come from the tap
    // itself.
    audio().clear();
    release(60, 80 + 50);
    tick(*panel);
    expectDragStateClear(*panel);
    // The hit test adds the scroll to the position in the view: 80 / 24 gives row 3, while the 50
    // px alone would give row 2.
    EXPECT_EQ(panel->selectedRow, (30 + 50) / 24);
    EXPECT_EQ(panel->fireCountdown, 10);
    // The tap sounds as a tab change does.
    const auto plays = audio().callsOf(platform::AudioCall::Op::PlayOnce);
    audio().clear();
    // Played once as a reference, so the comparison is between two recorded calls and the test
    // names no sound.
    SoundManager::getInstance()->playPanelSelect();
    const auto tabChange = audio().callsOf(platform::AudioCall::Op::PlayOnce);
    ASSERT_EQ(plays.size(), 1u);
    ASSERT_EQ(tabChange.size(), 1u);
    EXPECT_EQ(plays[0].str(), tabChange[0].str());
    EXPECT_FALSE(GameCanvas::pointerTapped);
    for (int i = 0; i < 9; ++i) tick(*panel);
    EXPECT_EQ(panel->fireCountdown, 1);
    tick(*panel);
    EXPECT_EQ(panel->fireCountdown, 0);
}

TEST_F(SidePanelNavigationTest, AReleaseAfterADragWithoutTheTapFlagStillFlings) {
    const SidePanelPtr panel = openList(30);
    panel->scrollTarget = panel->scrollOffset = 200;
    press(60, 200);
    tick(*panel);
    drag(60, 180);
    tick(*panel);
    drag(60, 175);
    tick(*panel);
    drag(60, 169);
    tick(*panel);
    release(60, 169);
    ASSERT_FALSE(GameCanvas::pointerTapped) << "the canvas marks a release after a drag as no tap";
    tick(*panel);
    EXPECT_EQ(panel->flingVelocity, 1000);
    expectDragStateClear(*panel);
    // The fling then carries the list on.
    const int before = panel->scrollOffset;
    tick(*panel);
    EXPECT_GT(panel->scrollOffset, before);
}

TEST_F(SidePanelNavigationTest, APressOutsideTheListIsNotItsDrag) {
    const SidePanelPtr panel = openList(30);
    press(60, 60);  // the tab bar
    tick(*panel);
    // The place of the press decides who owns the gesture. It began at y 60, above the list's top
    // at 80, so moving into the list afterwards does not scroll it.
    EXPECT_FALSE(panel->isDragging);
    drag(60, 120);
    tick(*panel);
    EXPECT_EQ(panel->scrollOffset, 0);
}

// A tap while the list eases back from above its top can land above row 0; it chooses no
// row, as a tap past the last row does (the division itself truncates towards zero).
TEST_F(SidePanelNavigationTest, HitTestsGiveNoRowAboveTheTopOrPastTheEnd) {
    const SidePanelPtr panel = openList(5);
    const struct Case {
        int scroll;
        int y;
        int expect;
    } cases[] = {
        {0, 80, 0},      {0, 80 + 23, 0}, {0, 80 + 24, 1},  {0, 80 + 119, 4}, {0, 80 + 120, -1},
        {-10, 80, 0},    {-30, 80, -1},   {-60, 80 + 10, -1}, {0, 80 + 200, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scroll " + std::to_string(c.scroll) + " y " + std::to_string(c.y));
        GameCanvas::pointerY = c.y;
        EXPECT_EQ(panel->rowAt(c.scroll), c.expect);
    }
    // The same through a tap on a list pulled 40 above its top.
    panel->scrollTarget = panel->scrollOffset = -40;
    // Starts on a real row, so the -1 at the end shows that the tap took the selection away and
    // did not just leave it alone.
    panel->selectedRow = 2;
    press(60, 82);
    tick(*panel);
    panel->scrollOffset = -40;  // the ease-back runs while the pointer is down
    release(60, 82);
    tick(*panel);
    EXPECT_EQ(panel->selectedRow, -1);
}

TEST_F(SidePanelNavigationTest, TheClanTabsRowsHaveButtons) {
    SidePanel::setMainTabsForTask(12);
    const SidePanelPtr panel = SidePanel::mainPanel();
    panel->openMainPanel();
    panel->tabIndex = SidePanel::MAIN_TAB_CLAN;
    panel->clanButtons = {{"A"}, {"B"}, {"C"}};
    auto notice = std::make_shared<NoticeEntry>();
    notice->buttons = {"Yes", "No"};
    // The first notice has no button texts and the second has two. Rows 0 and 1 come before the
    // notices, so these are rows 2 and 3.
    NoticeEntry::notices.addElement(std::make_shared<NoticeEntry>());
    NoticeEntry::notices.addElement(notice);
    const struct Case {
        int row;
        bool members, clanList;
        bool expectButtons;
        std::vector<int32_t> expectIndexes;
    } cases[] = {
        {0, false, false, true, {0, 1, 2}}, {0, true, false, false, {0, 1, 2}}, {1, false, false, false, {}},
        {2, false, false, true, {0}},       {2, false, true, false, {}},        {-1, false, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        // Emptied by hand, so an expected empty list cannot be upset by the indexes of the case
        // before.
        panel->rowButtonIndexes.clear();
        panel->selectedRow = c.row;
        panel->showingMembers = c.members;
        panel->showingClanList = c.clanList;
        panel->updateRowButtons();
        EXPECT_EQ(panel->rowHasButtons, c.expectButtons);
        EXPECT_EQ(panel->rowButtonIndexes, c.expectIndexes);
    }
    // Row 0's buttons are a tab wide, centred; a notice's are 40 wide at the row's right end.
    const int a = panel->contentX + panel->contentWidth / 2 - panel->tabWidth * 3 / 2;
    panel->selectedRow = 0;
    GameCanvas::pointerX = a + panel->tabWidth + 1;
    panel->pickRowButton();
    EXPECT_EQ(panel->selectedButton, 1);
    GameCanvas::pointerX = a - 1;
    panel->pickRowButton();
    EXPECT_EQ(panel->selectedButton, -1);
    panel->selectedRow = 3;  // the second notice
    EXPECT_EQ(panel->selectedNotice(), notice);
    // Two buttons of 40 px end 2 px before the content's right edge. An x of 45 from their start
    // is 5 px into the second one.
    const int right = panel->contentX + panel->contentWidth - 2 * 40 - 2;
    GameCanvas::pointerX = right + 45;
    panel->pickRowButton();
    EXPECT_EQ(panel->selectedButton, 1);
    panel->selectedRow = 2;  // a notice without buttons keeps the button
    panel->pickRowButton();
    EXPECT_EQ(panel->selectedButton, 1);
    // Row 4 would be a third notice, and there are two, so the lookup returns null instead of
    // reading past the list.
    panel->selectedRow = 4;  // past the notices
    EXPECT_EQ(panel->selectedNotice(), nullptr);
}

}  // namespace
}  // namespace rpg
