/*
 * Checks the side panel's frame: its layout, sliding, guarded hide and close, tabs, flings, wheel,
 * list setups and the lifetime of the second panel. Most tests open the main panel, let the
 * opening guard run out, set a few fields by hand and then run update, updateMotion or updateKey
 * for a number of ticks. Row actions start from a countdown, and some wait further until the
 * slide-out has ended, so a result often shows many ticks after its cause. Requests are collected
 * by an observer into the fixture's sent list. Panels, pointer flags and keys are static, which is
 * why loops put them back between cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "core/ByteArrays.h"
#include "model/Character.h"
#include "model/CharacterClassTemplate.h"
#include "gfx/Image.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "panel/PanelActionTable.h"
#include "panel/PanelContentTable.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "support/TestFixture.h"
#include "text/UiText.h"
#include "ui/ActionListener.h"
#include "ui/Command.h"

namespace rpg {
namespace {

// A listener that counts what it is asked to do.
class CountingListener : public ActionListener {
public:
    // Keeps the ids in the order they arrive, so a test sees a repeated or early call as well as a
    // missing one. The object passed along is ignored.
    void perform(int32_t actionId, const ObjectPtr&) override { performed.push_back(actionId); }
    std::vector<int32_t> performed;
};

// Builds captions of two lines, "Tab" over the tab's number from 0. A count of 0 gives an empty
// set.
SidePanel::TabSet tabs(int count) {
    SidePanel::TabSet set;
    for (int i = 0; i < count; ++i) set.push_back({std::string("Tab"), std::to_string(i)});
    return set;
}

// The frame of the side panel on a 400 x 300 screen with the canvas's panel width, on the
// key layout unless a test says otherwise.
class SidePanelTest : public test::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        UiText::setLanguage(0);
        SidePanel::basePanelWidth = SidePanel::CANVAS_PANEL_WIDTH;
        // Tests of the touch layout set this to true before they open or lay out their panel.
        GameCanvas::isTouch = false;
        // The lambda holds this fixture's pointer, so TearDown has to remove it before sent is
        // destroyed. A message without data is kept as an empty body.
        RequestService::setObserver([this](const Message& m, bool) {
            sent.push_back({m.command, m.getData().value_or(ByteArray{})});
        });
    }
    void TearDown() override {
        RequestService::setObserver(nullptr);
        RecordingTest::TearDown();
    }

    // The main panel open on the main content, its opening guard run out.
    SidePanelPtr openMain(int tabCount = 4) {
        const SidePanelPtr panel = SidePanel::mainPanel();
        // Has to come before openMainPanel, which takes its tabs from here: 12 gives five tabs and
        // 2 gives four. A tabCount other than 5 gets the four.
        SidePanel::setMainTabsForTask(tabCount == 5 ? 12 : 2);
        panel->openMainPanel();
        panel->show();
        // The guard counts down in updateMotion, so the rest of a tick is not needed. The slide is
        // shorter than the guard and has settled by the end as well.
        for (int i = 0; i < SidePanel::OPEN_GUARD_TICKS; ++i) panel->updateMotion();
        return panel;
    }
    // Ticks until the slide settles (at most 40).
    static void settle(SidePanel& panel) {
        // The bound keeps a slide that does not settle from hanging the test. A panel that already
        // rests gets no tick at all.
        for (int i = 0; i < 40 && panel.slideOffset != panel.slideTarget; ++i) panel.update();
    }

    struct Sent {
        int8_t command;
        ByteArray body;
    };
    std::vector<Sent> sent;
};

TEST_F(SidePanelTest, SetTypeLaysOutTheWindowByEdgeStyleAndTabCount) {
    const struct Case {
        int position, style, tabs;
        // In these rows the content is 4 px narrower than the panel and starts 2 px inside it. The
        // tab bar is centred: four tabs of 39 px in 176 leave 20, so it starts at 10. On the right
        // the slide target is 400 - 176 = 224, and the panel starts from -(400 + 176) = -576.
        int panelX, panelWidth, contentX, contentWidth, tabWidth, tabBarX, slideTarget, slideOffset;
    } cases[] = {
        // Left: hidden at its width less 4, sliding to 0.
        {0, 2, 1, 0, 176, 2, 172, 39, 69, 0, 172},
        {0, 2, 4, 0, 176, 2, 172, 39, 10, 0, 172},
        {0, 2, 5, 0, 176, 2, 172, 34, 3, 0, 172},
        {0, 1, 5, 0, 186, 2, 182, 36, 3, 0, 182},
        // Right: from beyond the right edge to the screen width less the panel's.
        {1, 2, 1, 226, 176, 228, 172, 39, 295, 224, -576},
        {1, 1, 4, 216, 186, 218, 182, 41, 227, 214, -586},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("position " + std::to_string(c.position) + " style " + std::to_string(c.style) + " tabs " +
                     std::to_string(c.tabs));
        SidePanel::panelStyle = c.style;
        const SidePanelPtr panel = SidePanel::create();
        // The captions go into the table before setType, which takes the number of tabs, and with
        // it the tab widths and the per-tab vectors, from there.
        panel->tabNameTable[SidePanel::CONTENT_BAG] = tabs(c.tabs);
        panel->contentType = SidePanel::CONTENT_BAG;
        panel->setType(c.position);
        EXPECT_EQ(panel->panelX, c.panelX);
        EXPECT_EQ(panel->panelY, 0);
        EXPECT_EQ(panel->panelWidth, c.panelWidth);
        EXPECT_EQ(panel->panelHeight, 300);
        EXPECT_EQ(panel->contentX, c.contentX);
        EXPECT_EQ(panel->contentY, 80);
        EXPECT_EQ(panel->contentWidth, c.contentWidth);
        // The content starts at 80 on a 300 px screen, so 204 leaves 16 px free at the foot.
        EXPECT_EQ(panel->contentHeight, 204);
        EXPECT_EQ(panel->tabWidth, c.tabWidth);
        EXPECT_EQ(panel->tabBarX, c.tabBarX);
        EXPECT_EQ(panel->slideTarget, c.slideTarget);
        EXPECT_EQ(panel->slideOffset, c.slideOffset);
        EXPECT_EQ(panel->shopKind, -1);
        EXPECT_EQ(panel->tabSelection, std::vector<int32_t>(size_t(c.tabs), 0));
        EXPECT_EQ(panel->tabScroll, std::vector<int32_t>(size_t(c.tabs), 0));
    }
}

// A desktop uses the touch layout too; its lists start on their first row (only a phone's
// touch layout starts with none).
TEST_F(SidePanelTest, EveryTypeHasATabToStandOnAndListsStartOnTheFirstRow) {
    GameCanvas::isTouch = true;
    const SidePanelPtr panel = SidePanel::create();
    // The main panel before its task, the shop before its message, the two types never
    // opened and the two past the caption table: one empty tab each.
    for (int type : {0, 1, 5, 6, 27, 28}) {
        SCOPED_TRACE(type);
        panel->contentType = type;
        panel->setType(0);
        // The tab index is used directly on the per-tab vectors. With no tab at all, index 0 would
        // already be past their end, so setType supplies one with an empty caption.
        ASSERT_EQ(panel->tabCount(), 1);
        EXPECT_EQ(panel->tabNames[0][0], std::string());
        EXPECT_EQ(panel->tabIndex, 0);
        EXPECT_EQ(panel->tabSelection, std::vector<int32_t>{0});
    }
    // A shop message that lists no tabs leaves the shop one tab all the same.
    panel->tabNameTable[SidePanel::CONTENT_SHOP].clear();
    panel->contentType = SidePanel::CONTENT_SHOP;
    panel->setType(0);
    EXPECT_EQ(panel->tabCount(), 1);
    EXPECT_EQ(panel->tabScroll.size(), 1u);
}

TEST_F(SidePanelTest, ARememberedTabPastTheTabsIsClampedToTheLast) {
    SidePanelPtr panel = openMain(5);
    // The remembered tab is kept per content type and is read when the content opens, so the clamp
    // has to happen there.
    panel->rememberedTab[SidePanel::CONTENT_MAIN] = 4;
    panel->openMainPanel();
    EXPECT_EQ(panel->tabIndex, 4);
    // The task drops the main panel to four tabs: the options tab is now the fourth.
    SidePanel::setMainTabsForTask(2);
    panel->openMainPanel();
    EXPECT_EQ(panel->tabCount(), 4);
    EXPECT_EQ(panel->tabIndex, 3);
    // The index and the kind of a main tab are two things: the options are at index 4 among five
    // tabs and at index 3 among four. Code that needs to know what a tab shows has to ask
    // mainTabKind.
    EXPECT_EQ(panel->mainTabKind(), SidePanel::MAIN_TAB_OPTIONS);
    // The list was set up for the clamped tab and not for the remembered index.
    EXPECT_EQ(panel->rowCount, int32_t(SidePanel::optionTexts.size()));
    EXPECT_EQ(panel->rowCount, 9);
}

TEST_F(SidePanelTest, TheLeftPanelSlidesInHalfTheGapATickAndSnapsWithinNine) {
    const SidePanelPtr panel = SidePanel::mainPanel();
    SidePanel::setMainTabsForTask(2);
    panel->openMainPanel();
    panel->show();
    ASSERT_EQ(panel->slideOffset, 172);
    std::vector<int32_t> offsets;
    for (int i = 0; i < 6; ++i) {
        panel->updateMotion();
        offsets.push_back(panel->slideOffset);
    }
    // Half the gap goes each tick, with rounding: 172, 86, 43, 22, 12. The next half step would
    // leave about 6, which is within nine of the target, so the panel goes straight to 0 on the
    // fifth tick and stays there.
    EXPECT_EQ(offsets, (std::vector<int32_t>{86, 43, 22, 12, 0, 0}));
    EXPECT_TRUE(panel->isShown);
}

TEST_F(SidePanelTest, HideIsRefusedForTwentyTicksAfterShow) {
    const SidePanelPtr panel = SidePanel::mainPanel();
    SidePanel::setMainTabsForTask(2);
    panel->openMainPanel();
    panel->show();
    // One tick short of the guard, so hide is still refused. The single update further down takes
    // the last tick away, and the same call then works.
    for (int i = 0; i < SidePanel::OPEN_GUARD_TICKS - 1; ++i) panel->update();
    panel->closeRequested = true;
    panel->hide();
    EXPECT_FALSE(panel->closeRequested) << "a refused hide also drops a pending close";
    EXPECT_TRUE(panel->isShown);
    panel->update();
    EXPECT_EQ(panel->openGuardTicks, 0);
    panel->hide();
    EXPECT_TRUE(panel->closeRequested);
    // The slide-out to the left ends in the panel's close.
    for (int i = 0; i < 40 && panel->isShown; ++i) panel->update();
    EXPECT_FALSE(panel->isShown);
    // The close comes once the offset is within ten pixels of the hidden position, 162 of 172
    // here, and need not wait for the full width.
    EXPECT_GE(panel->slideOffset, panel->contentWidth - 10);
}

TEST_F(SidePanelTest, HideStepsBackToTheParentContentOrCloses) {
    const struct Case {
        int type;
        bool choicePending;
        int typeAfter;
        bool closing;
        // The parent opens in place (0) or slides in from hidden (172).
        int slideOffset;
    } cases[] = {
        {SidePanel::CONTENT_ZONES, true, SidePanel::CONTENT_ZONES, true, 0},
        {SidePanel::CONTENT_ZONES, false, SidePanel::CONTENT_MAIN, false, 0},
        {SidePanel::CONTENT_TEXT_PAIRS, false, SidePanel::CONTENT_MAIN, false, 0},
        {SidePanel::CONTENT_WORLD_MAP, false, SidePanel::CONTENT_MAIN, false, 0},
        {SidePanel::CONTENT_SERVER_ITEMS, false, SidePanel::CONTENT_MAIN, false, 0},
        {SidePanel::CONTENT_SETTINGS, false, SidePanel::CONTENT_MAIN, false, 0},
        {SidePanel::CONTENT_SYSTEM, false, SidePanel::CONTENT_MAIN, false, 0},
        {SidePanel::CONTENT_COMPANION, false, SidePanel::CONTENT_MAIN, false, 0},
        {SidePanel::CONTENT_TOPICS, false, SidePanel::CONTENT_MAIN, false, 172},
        {SidePanel::CONTENT_MAIN, false, SidePanel::CONTENT_MAIN, true, 0},
        {SidePanel::CONTENT_BAG, false, SidePanel::CONTENT_BAG, true, 0},
        {SidePanel::CONTENT_COMMANDS, false, SidePanel::CONTENT_COMMANDS, true, 0},
        {SidePanel::CONTENT_SHOP, false, SidePanel::CONTENT_SHOP, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + (c.choicePending ? " with a choice" : ""));
        const SidePanelPtr panel = openMain();
        panel->contentType = c.type;
        panel->setType(0);
        // setType leaves the panel at its hidden offset. Starting from rest shows which parents
        // open in place and which slide in again from 172.
        panel->slideOffset = panel->slideTarget = 0;
        panel->sendChoiceOnClose = c.choicePending;
        SidePanel::secondPanel = SidePanel::create();
        panel->hide();
        EXPECT_EQ(panel->contentType, c.typeAfter);
        EXPECT_EQ(panel->closeRequested, c.closing);
        EXPECT_EQ(panel->slideOffset, c.slideOffset);
        EXPECT_EQ(SidePanel::secondPanel, nullptr) << "every hide drops the second panel";
        // The next case uses the same panel, and a choice left pending would turn its step back
        // into a close.
        panel->sendChoiceOnClose = false;
        panel->closeRequested = false;
    }
}

TEST_F(SidePanelTest, AChosenCommandRunsOnceWhenTheSlideOutEnds) {
    const SidePanelPtr panel = openMain();
    // A command's listener can expire, as a later test checks, so the test keeps its own reference
    // for as long as the command may run.
    const auto listener = std::make_shared<CountingListener>();
    panel->commandList.addElement(std::make_shared<Command>("Wave", listener, 777, nullptr));
    panel->commandList.addElement(std::make_shared<Command>("Bow", listener, 778, nullptr));
    panel->contentType = SidePanel::CONTENT_COMMANDS;
    panel->setType(0);
    settle(*panel);
    panel->selectedRow = 1;
    // A countdown of 1 makes the next update fire the selected row. That only marks the command
    // and starts the hide.
    panel->fireCountdown = 1;
    panel->update();
    EXPECT_TRUE(panel->runCommandOnClose);
    EXPECT_TRUE(listener->performed.empty()) << "not before the slide-out";
    // Far more ticks than the slide-out takes, so a command that ran a second time would show up
    // as a second 778 in the list.
    for (int i = 0; i < 60; ++i) panel->update();
    EXPECT_EQ(listener->performed, std::vector<int32_t>{778});
    EXPECT_FALSE(panel->isShown);
    // The close empties the list and clears the flag, so a later showing has no old command to
    // run.
    EXPECT_EQ(panel->commandList.size(), 0);
    EXPECT_FALSE(panel->runCommandOnClose);
}

// A tap chooses its row ten ticks later; a panel closed meanwhile takes the choice with it,
// and a later showing never runs it on the row it then selects (here the options tab's
// second row, which would ask for the menu of the server's helper).
TEST_F(SidePanelTest, ARowTappedJustBeforeTheCloseIsNotRunWhenThePanelShowsAgain) {
    const SidePanelPtr panel = openMain();
    settle(*panel);
    panel->selectedRow = 0;
    panel->fireCountdown = 10;
    // Three ticks bring the countdown from 10 to 7, so the choice is still waiting when the panel
    // closes. close() works at once here, since openMain let the guard run out.
    for (int i = 0; i < 3; ++i) panel->update();
    panel->close();
    ASSERT_FALSE(panel->isShown);
    // It shows again on the tab it was left on.
    panel->rememberedTab[SidePanel::CONTENT_MAIN] = 3;
    panel->openMainPanel();
    ASSERT_EQ(panel->mainTabKind(), SidePanel::MAIN_TAB_OPTIONS);
    panel->show();
    panel->selectedRow = 1;
    sent.clear();
    // Longer than either the 7 ticks that were left or a fresh countdown of 10, so a surviving
    // choice would have fired by now.
    for (int i = 0; i < 30; ++i) panel->update();
    EXPECT_TRUE(sent.empty()) << "first request sent: " << (sent.empty() ? 0 : int(sent[0].command));
    EXPECT_EQ(panel->fireCountdown, 0);
}

TEST_F(SidePanelTest, AZoneChoiceGoesAfterTheSlideOutOnlyWhileTheCharacterLives) {
    for (const bool alive : {true, false}) {
        SCOPED_TRACE(alive ? "alive" : "dead");
        sent.clear();
        const SidePanelPtr panel = openMain();
        // The hit points decide whether the choice goes out. The dead case still marks the choice
        // and still clears it at the close, but sends no request.
        Character::myCharacter()->hp = alive ? 50 : 0;
        panel->contentType = SidePanel::CONTENT_ZONES;
        panel->setType(0);
        settle(*panel);
        panel->selectedRow = 2;
        panel->fireCountdown = 1;
        panel->update();
        EXPECT_TRUE(panel->sendChoiceOnClose);
        EXPECT_TRUE(sent.empty());
        for (int i = 0; i < 60; ++i) panel->update();
        EXPECT_FALSE(panel->isShown);
        EXPECT_FALSE(panel->sendChoiceOnClose);
        if (alive) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].command, 21);
            // The body is the selected row as one byte, here row 2.
            EXPECT_EQ(sent[0].body, (ByteArray{2}));
        } else {
            EXPECT_TRUE(sent.empty());
        }
    }
}

TEST_F(SidePanelTest, AFlingDecaysByATenthATickUntilNineTimesItIsNotAboveNineHundredNinetyNine) {
    const SidePanelPtr panel = openMain();
    settle(*panel);
    // Long enough that the end of the list does not cut the fling short. From 1000 the steps add
    // up to far less.
    panel->maxScroll = 10000;
    panel->flingVelocity = 1000;
    std::vector<int32_t> velocities{panel->flingVelocity};
    std::vector<int32_t> steps;
    while (panel->flingVelocity != 0 && velocities.size() < 40) {
        const int32_t before = panel->scrollTarget;
        panel->updateMotion();
        velocities.push_back(panel->flingVelocity);
        steps.push_back(panel->scrollTarget - before);
    }
    // A tick multiplies by 9 and divides by 10 in whole numbers: 729 * 9 = 6561 gives 656. The
    // fling ends when the product is 999 or less: 117 * 9 = 1053 still gives 105, but 105 * 9 =
    // 945 gives 0. Without that limit it would creep on at speeds too low to move a pixel.
    EXPECT_EQ(velocities, (std::vector<int32_t>{1000, 900, 810, 729, 656, 590, 531, 477, 429, 386, 347, 312, 280,
                                                252, 226, 203, 182, 163, 146, 131, 117, 105, 0}));
    // A step is a hundredth of the velocity before its decay, rounded down: 1000 moves 10 px, 656
    // moves 6, and both 590 and 531 move 5.
    EXPECT_EQ(std::vector<int32_t>(steps.begin(), steps.begin() + 8), (std::vector<int32_t>{10, 9, 8, 7, 6, 5, 5, 4}));
    // Within the list the drawn offset follows the target at once.
    EXPECT_EQ(panel->scrollOffset, panel->scrollTarget);
}

TEST_F(SidePanelTest, AFlingStopsAtTheEndsOfTheList) {
    const SidePanelPtr panel = openMain();
    settle(*panel);
    panel->maxScroll = 15;
    panel->flingVelocity = 1000;
    panel->updateMotion();
    panel->updateMotion();
    // The first two steps would be 10 and 9 px, 19 in all, and are held at 15.
    EXPECT_EQ(panel->scrollTarget, 15);
    panel->flingVelocity = -1000;
    for (int i = 0; i < 5; ++i) panel->updateMotion();
    // Back from 15, the steps of 10 and 9 would end at -4, and the target is held at 0.
    EXPECT_EQ(panel->scrollTarget, 0);
}

TEST_F(SidePanelTest, SwitchTabsByKeysAndTaps) {
    const struct Case {
        const char* name;
        int tabs;
        // The content type; 0 is the main content, and another value gets its own captions put
        // into the table below.
        int type;
        int tab;
        int selected;
        bool second;
        int8_t pages;
        int key;  // 23 left, 24 right, 0 a tap on tab `tapOn`
        int tapOn;
        int tabAfter;
        bool focusSecond;
    } cases[] = {
        {"right moves on", 4, 0, 0, 0, false, 0, 24, 0, 1, false},
        {"right on the last tab wraps to the first", 4, 0, 3, 0, false, 0, 24, 0, 0, false},
        {"right on the last tab hands the keys to the second panel", 4, 0, 3, 0, true, 0, 24, 0, 3, true},
        {"right on the bag tab without a row goes to the skills", 4, 0, 1, -1, false, 0, 24, 0, 2, false},
        {"right on the bag tab with a row pages the bag instead", 4, 0, 1, 3, false, 0, 24, 0, 1, false},
        {"left on the first tab goes to the last and takes the keys back", 5, 0, 0, 0, true, 0, 23, 0, 4, false},
        {"bag pages and row 0 block the keys", 4, 0, 2, 0, false, 2, 24, 0, 2, false},
        {"on one tab any row blocks the keys", 1, 7, 0, 5, false, 2, 23, 0, 0, false},
        {"a tap picks its tab", 5, 0, 0, 0, false, 0, 0, 3, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SidePanelPtr panel = openMain(c.tabs == 5 ? 5 : 4);
        if (c.type != 0) {
            panel->tabNameTable[size_t(c.type)] = tabs(c.tabs);
            panel->contentType = c.type;
            panel->setType(0);
        }
        settle(*panel);
        panel->tabIndex = c.tab;
        panel->selectedRow = c.selected;
        panel->inventoryPageCount = c.pages;
        // The focus starts on the second panel only in the case with a second panel and the left
        // key, which then shows that the main panel takes it back.
        GameCanvas::keyFocusSecond = !c.second ? false : c.key == 23;
        if (c.second) SidePanel::secondPanel = SidePanel::create();
        GameCanvas::keysPressed.fill(false);
        if (c.key != 0) GameCanvas::keysPressed[size_t(c.key)] = true;
        if (c.key == 0) {
            // Two pixels into the wanted tab, counted from the start of the tab bar.
            GameCanvas::pointerX = panel->tabBarX + c.tapOn * panel->tabWidth + 2;
            GameCanvas::pointerY = 60;
            GameCanvas::pointerReleased = GameCanvas::pointerTapped = true;
        }
        // Called directly instead of through updateKey, so the list and close button handling
        // cannot take the key or the tap first.
        panel->switchTabs();
        EXPECT_EQ(panel->tabIndex, c.tabAfter);
        EXPECT_EQ(GameCanvas::keyFocusSecond, c.focusSecond);
        if (c.tabAfter != c.tab) {
            EXPECT_EQ(panel->rememberedTab[size_t(c.type)], c.tabAfter);
        }
        if (c.key == 0) {
            EXPECT_EQ(panel->hoveredTab, c.tapOn);
            EXPECT_FALSE(GameCanvas::pointerTapped) << "the tab takes the tap";
        }
        // Keys, pointer flags and the second panel are static, and anything left set would act in
        // the next case.
        GameCanvas::keysPressed.fill(false);
        GameCanvas::pointerReleased = GameCanvas::pointerTapped = false;
        SidePanel::secondPanel.reset();
    }
}

TEST_F(SidePanelTest, ATapOnTheCurrentTabScrollsUpUnlessAFlingRuns) {
    GameCanvas::isTouch = true;
    for (const int fling : {0, 300}) {
        SCOPED_TRACE(fling);
        const SidePanelPtr panel = openMain();
        settle(*panel);
        panel->tabIndex = 2;
        panel->scrollTarget = 90;
        panel->selectedRow = 4;
        panel->tabSelection[2] = 4;
        panel->flingVelocity = fling;
        // Aims at tab 2, which is already the current one, so this tests the scroll to the top and
        // not a change of tab.
        GameCanvas::pointerX = panel->tabBarX + 2 * panel->tabWidth + 5;
        GameCanvas::pointerY = SidePanel::TAB_TOP + 24;
        GameCanvas::pointerReleased = GameCanvas::pointerTapped = true;
        panel->switchTabs();
        // With a fling running the tap leaves both the scroll and the selection as they were.
        EXPECT_EQ(panel->scrollTarget, fling == 0 ? 0 : 90);
        // Scrolled up, the list starts again on its first row.
        EXPECT_EQ(panel->selectedRow, fling == 0 ? 0 : 4);
        GameCanvas::pointerReleased = GameCanvas::pointerTapped = false;
    }
}

TEST_F(SidePanelTest, ATapOnTheCloseButtonHidesOnlyAfterTheGuard) {
    GameCanvas::isTouch = true;
    const SidePanelPtr panel = SidePanel::mainPanel();
    SidePanel::setMainTabsForTask(2);
    panel->openMainPanel();
    panel->show();
    // Taps through updateKey, the way a real tap gets to the button. The flags are set for that
    // one step and cleared after it, so the updates between the taps do not see them.
    const auto tapClose = [&] {
        GameCanvas::pointerX = panel->closeCommand->x + 4;
        GameCanvas::pointerY = panel->closeCommand->y + 4;
        GameCanvas::pointerReleased = GameCanvas::pointerUp = GameCanvas::pointerTapped = true;
        panel->updateKey();
        GameCanvas::pointerReleased = GameCanvas::pointerUp = GameCanvas::pointerTapped = false;
    };
    // The touch layouts put the button at the top, by inventory layout.
    EXPECT_EQ(panel->closeCommand->x, 180);
    EXPECT_EQ(panel->closeCommand->y, 3);
    // One tick uses up a single tick of the guard, so the first tap is refused. The loop below
    // lets the rest run out before the second.
    panel->update();
    tapClose();
    EXPECT_FALSE(panel->closeRequested);
    for (int i = 0; i < SidePanel::OPEN_GUARD_TICKS; ++i) panel->update();
    tapClose();
    EXPECT_TRUE(panel->closeRequested);
}

TEST_F(SidePanelTest, ThePerformTableHidesOn1003AndIgnoresOtherIds) {
    const SidePanelPtr panel = openMain();
    // Includes the ids right beside 1003, so a range check in place of an exact match would fail.
    // The guard has already run out, so it cannot be what keeps the panel open.
    for (const int32_t id : {0, 1, 1002, 1004, 99999}) panel->perform(id, nullptr);
    EXPECT_FALSE(panel->closeRequested);
    panel->perform(SidePanel::ACTION_HIDE, nullptr);
    EXPECT_TRUE(panel->closeRequested);
}

TEST_F(SidePanelTest, TheContentAndActionRowsAreSound) {
    // Compared with an empty list rather than tested for emptiness, so a failure prints the
    // problems it found.
    EXPECT_EQ(PanelContentTable::problems(), std::vector<std::string>{});
    EXPECT_EQ(PanelActionTable::problems(), std::vector<std::string>{});
    // A type's own tab row comes before its row for any tab; a type without rows has none.
    const PanelContentRow* bag = PanelContentTable::find(SidePanel::CONTENT_MAIN, SidePanel::MAIN_TAB_BAG);
    ASSERT_NE(bag, nullptr);
    EXPECT_NE(bag->header, nullptr);
    // The main panel has no row for any tab: a tab it never has finds none.
    EXPECT_EQ(PanelContentTable::find(SidePanel::CONTENT_MAIN, 7), nullptr);
    EXPECT_NE(PanelContentTable::find(27, 0), nullptr);
}

TEST_F(SidePanelTest, TheWheelScrollsTwelvePixelsAStepFromTheSelectedRow) {
    const SidePanelPtr panel = openMain();
    settle(*panel);
    panel->maxScroll = 100;
    panel->selectedRow = 5;
    GameCanvas::hoverX = 20;
    panel->scrollBySteps(-2);
    // A negative count scrolls down. The anchor starts from the selected row, 5, and moves to 7; 7
    // * 12 = 84.
    EXPECT_EQ(panel->stepAnchor, 7);
    EXPECT_EQ(panel->scrollTarget, 84);
    panel->scrollBySteps(-3);
    // Three steps further the anchor would give 10 * 12 = 120, and the target stops at maxScroll.
    EXPECT_EQ(panel->scrollTarget, 100) << "held within the list";
    panel->scrollBySteps(20);
    // Twenty steps up would take the anchor below zero, and it is held at 0, so the next step down
    // works straight away.
    EXPECT_EQ(panel->stepAnchor, 0);
    EXPECT_EQ(panel->scrollTarget, 0);
    // Beside the list the wheel does nothing.
    GameCanvas::hoverX = panel->contentWidth + 1;
    panel->scrollBySteps(-4);
    EXPECT_EQ(panel->scrollTarget, 0);
}

TEST_F(SidePanelTest, GradeColours) {
    // Grades 1 to 6 have a colour of their own; the values just outside that range give -1.
    const std::pair<int32_t, int32_t> grades[] = {{0, -1},       {1, 0x2A8600}, {2, 0x6C0099}, {3, 0xBF4E02},
                                                  {4, 0x135D9A}, {5, 0xCAA200}, {6, 0xB10000}, {7, -1}};
    for (const auto& [grade, colour] : grades) EXPECT_EQ(SidePanel::gradeColour(grade), colour) << grade;
}

TEST_F(SidePanelTest, CloseShutsAtOnceWithoutTheBackStepOrThePendingChoice) {
    const SidePanelPtr panel = SidePanel::mainPanel();
    SidePanel::setMainTabsForTask(2);
    panel->contentType = SidePanel::CONTENT_ZONES;
    panel->setType(0);
    panel->show();
    // Set beforehand to show that a refused close also drops a close that was already asked for,
    // as a refused hide does.
    panel->closeRequested = true;
    panel->close();
    EXPECT_TRUE(panel->isShown) << "refused while the opening guard runs";
    EXPECT_FALSE(panel->closeRequested);
    for (int i = 0; i < SidePanel::OPEN_GUARD_TICKS; ++i) panel->update();
    SidePanel::secondPanel = SidePanel::create();
    // The choice is ready to be sent and a row is selected, so what a finished slide-out would
    // need is in place. close() has to drop it.
    panel->sendChoiceOnClose = true;
    panel->selectedRow = 1;
    panel->close();
    EXPECT_FALSE(panel->isShown);
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_ZONES) << "no back step";
    EXPECT_EQ(SidePanel::secondPanel, nullptr);
    // Runs the motion on after the close, in case an end of the slide reached late would still
    // send the choice.
    for (int i = 0; i < 40; ++i) panel->updateMotion();
    EXPECT_TRUE(sent.empty()) << "the pending zone choice is not sent";
}

TEST_F(SidePanelTest, HidingWhileDeadGivesTheCentreKeyTheReviveMenu) {
    const std::shared_ptr<GameScreen> screen = GameScreen::getInstance();
    const CharacterPtr own = Character::myCharacter();
    for (const bool waiting : {false, true}) {
        SCOPED_TRACE(waiting ? "may revive" : "may not revive");
        // The game screen outlives a pass through the loop, so a command left from the pass before
        // has to go first.
        screen->centreCommand.reset();
        own->actionState = Character::STATE_DEAD;
        // A value other than 0, so the check at the end shows that hiding itself set the hit
        // points to 0.
        own->hp = 7;
        own->reviveWait = waiting;
        const SidePanelPtr panel = openMain();
        panel->hide();
        if (!waiting) {
            EXPECT_EQ(screen->centreCommand, nullptr);
            continue;
        }
        ASSERT_NE(screen->centreCommand, nullptr);
        EXPECT_EQ(screen->centreCommand->actionId, SidePanel::ACTION_REVIVE_MENU);
        EXPECT_TRUE(screen->centreCommand->listener.expired()) << "the game screen's action handler runs it";
        EXPECT_EQ(own->hp, 0);
    }
}

TEST_F(SidePanelTest, TheCloseButtonIsDrawnOnlyOnceTheSlideHasSettled) {
    GameCanvas::isTouch = true;
    SidePanel::loadImages();
    ASSERT_NE(SidePanel::closeImage, nullptr);
    // The button's draws are recognised by its texture, since the recorded calls hold texture ids
    // and not names.
    const platform::TextureId close = SidePanel::closeImage->texture();
    const SidePanelPtr panel = SidePanel::mainPanel();
    SidePanel::setMainTabsForTask(2);
    panel->openMainPanel();
    panel->show();
    // Clears the recording, paints one frame and counts the draws of the button's texture in it.
    // The comparison adds 1 for a match and 0 otherwise.
    const auto closeDraws = [&] {
        renderer.clear();
        g->beginFrame();
        panel->paint(*g);
        int draws = 0;
        for (const auto& call : renderer.calls()) {
            draws += call.op == platform::RecordedCall::Op::DrawTexture && call.texture == close;
        }
        return draws;
    };
    std::vector<int> draws;
    for (int i = 0; i < 6; ++i) {
        // Updated before it is painted, so the first frame already shows the offset of 86. The
        // fifth reaches 0, and the button appears in that same frame.
        panel->update();
        draws.push_back(closeDraws());
    }
    // The slide: 86, 43, 22, 12, then 0 where it rests.
    EXPECT_EQ(draws, (std::vector<int>{0, 0, 0, 0, 1, 1}));
}

TEST_F(SidePanelTest, TheBagListPagesByTwentyInTheFirstLayout) {
    const struct Case {
        int worn, carried, page;
        int rows, pageCount, pageAfter;
    } cases[] = {
        {15, 30, 2, 6, 3, 2},   // 45 items: the last page holds 5 and the page row
        {15, 30, 0, 21, 3, 0},
        {10, 30, 1, 21, 2, 1},  // 40 items: the last page is 1, and full
        {10, 30, 5, 21, 2, 1},  // a page past the last comes back to it
        {0, 0, 0, 21, 0, 0},    // before the own record: no pages, and page 0 (not -1)
    };
    // Set before the panel is opened, so the layout is made for this style.
    SidePanel::panelStyle = 0;
    const SidePanelPtr panel = openMain();
    const CharacterPtr own = Character::myCharacter();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.worn + c.carried) + " items, page " + std::to_string(c.page));
        // Empty entries will do: the paging depends on how many there are, worn and carried
        // together.
        own->equipment.assign(size_t(c.worn), nullptr);
        own->bag.assign(size_t(c.carried), nullptr);
        panel->inventoryPage = c.page;
        panel->setupInventoryList(true);
        EXPECT_EQ(panel->rowCount, c.rows);
        EXPECT_EQ(panel->inventoryPageCount, c.pageCount);
        EXPECT_EQ(panel->inventoryPage, c.pageAfter);
        // Full pages are 21 * 24 = 504 px tall and scroll. The last page of 6 rows is 144 px, and
        // its scroll range is held at 0 where the content is taller.
        EXPECT_EQ(panel->maxScroll, std::max(0, c.rows * 24 - panel->contentHeight));
    }
}

TEST_F(SidePanelTest, TheSkillsListKeepsAStoredScrollWithinItsEnd) {
    const SidePanelPtr panel = openMain();
    const CharacterPtr own = Character::myCharacter();
    own->classTemplate = std::make_shared<CharacterClassTemplate>(0, "Fighter");
    // Four skill templates give ten rows, so six rows come on top of the templates. Here too the
    // entries may be empty, as the count is what matters.
    own->classTemplate->skillTemplates.assign(4, nullptr);
    panel->tabIndex = SidePanel::MAIN_TAB_SKILLS;
    // A scroll stored while the list was longer. Taken over unchecked it would show the space
    // below the last row; ten rows of 30 allow 300 less the content height.
    panel->tabScroll[size_t(SidePanel::MAIN_TAB_SKILLS)] = 500;
    panel->setupSkillsList();
    EXPECT_EQ(panel->rowHeight, 30);
    EXPECT_EQ(panel->rowCount, 10);
    EXPECT_EQ(panel->maxScroll, 300 - panel->contentHeight);
    EXPECT_EQ(panel->scrollOffset, panel->maxScroll);
    EXPECT_EQ(panel->scrollTarget, panel->maxScroll);
}

// The second panel is held only by its static; whatever drops it mid-call must not free
// the object whose method still runs (AddressSanitizer reports a use after free if it does).
TEST_F(SidePanelTest, ASecondPanelThatHidesItselfInItsOwnUpdateOutlivesTheCall) {
    const SidePanelPtr main = openMain();
    settle(*main);
    SidePanel::secondPanel = SidePanel::create();
    // A weak reference watches the panel without keeping it alive. A shared copy held by the test
    // would cover up a panel freed too early and would keep expired() false.
    std::weak_ptr<SidePanel> second = SidePanel::secondPanel;
    const auto listener = std::make_shared<CountingListener>();
    SidePanel::secondPanel->commandList.addElement(std::make_shared<Command>("Wave", listener, 5, nullptr));
    SidePanel::secondPanel->contentType = SidePanel::CONTENT_COMMANDS;
    SidePanel::secondPanel->setType(1);
    SidePanel::secondPanel->show();
    // Ended by hand, because the guard set by show() would refuse the hide that this test is
    // about.
    SidePanel::secondPanel->openGuardTicks = 0;
    SidePanel::secondPanel->selectedRow = 0;
    SidePanel::secondPanel->fireCountdown = 1;
    // Its row action hides it, and the hide drops it.
    SidePanel::secondPanel->update();
    EXPECT_EQ(SidePanel::secondPanel, nullptr);
    // The reference held during the call is gone as well, so the panel is freed and not leaked.
    EXPECT_TRUE(second.expired());
}

TEST_F(SidePanelTest, TheMainPanelDroppingTheSecondMidCallLeavesItAliveForTheCall) {
    const SidePanelPtr main = openMain();
    settle(*main);
    SidePanel::secondPanel = SidePanel::create();
    std::weak_ptr<SidePanel> second = SidePanel::secondPanel;
    SidePanel::secondPanel->contentType = SidePanel::CONTENT_ZONES;
    SidePanel::secondPanel->setType(1);
    SidePanel::secondPanel->show();
    SidePanel::secondPanel->selectedRow = 1;
    // The second panel's own guard still runs and does not matter here: the hide is the main
    // panel's, and openMain let that guard run out.
    SidePanel::secondPanel->fireCountdown = 1;
    // The zone row hides the main panel, whose hide drops the second one.
    SidePanel::secondPanel->update();
    EXPECT_EQ(SidePanel::secondPanel, nullptr);
    EXPECT_TRUE(second.expired());
    EXPECT_TRUE(main->closeRequested);
    // And the right soft key of a second panel: its own hide, from inside its key step.
    SidePanel::secondPanel = SidePanel::create();
    second = SidePanel::secondPanel;
    SidePanel::secondPanel->contentType = SidePanel::CONTENT_BAG;
    SidePanel::secondPanel->setType(1);
    SidePanel::secondPanel->show();
    SidePanel::secondPanel->openGuardTicks = 0;
    GameCanvas::keysPressed[13] = true;
    // The same hazard by another way in: hide is reached from the key step, so updateKey needs to
    // keep its panel alive just as update does.
    SidePanel::secondPanel->updateKey();
    EXPECT_EQ(SidePanel::secondPanel, nullptr);
    EXPECT_TRUE(second.expired());
}

}  // namespace
}  // namespace rpg
