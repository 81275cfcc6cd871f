#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "model/Character.h"
#include "panel/SidePanel.h"
#include "support/TestFixture.h"
#include "text/UiText.h"
#include "ui/ActionListener.h"
#include "ui/Command.h"

namespace rpg {
namespace {

// Records each action with the focused player's chosen value at the moment it runs.
class ValueListener : public ActionListener {
public:
    void perform(int32_t actionId, const ObjectPtr&) override {
        const CharacterPtr focus = Character::myCharacter()->focusCharacter;
        performed.push_back({actionId, focus ? focus->chosenActionId : -1});
    }
    std::vector<std::pair<int32_t, int32_t>> performed;
};

// Content type 10: the commands about a character, two of the game screen's and the two the
// server listed last (their ids kept as texts).
class PanelCommandListTest : public test::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        UiText::setLanguage(0);
        SidePanel::basePanelWidth = SidePanel::CANVAS_PANEL_WIDTH;
        GameCanvas::isTouch = true;
        bo = std::make_shared<Character>();
        bo->charId = 40;
        Character::myCharacter()->focusCharacter = bo;
        listener = std::make_shared<ValueListener>();
    }
    SidePanelPtr openMenu(const std::vector<std::string>& argTexts) {
        const SidePanelPtr panel = SidePanel::mainPanel();
        panel->commandList.removeAllElements();
        panel->commandArgTexts.removeAllElements();
        for (int id : {100, 101, 102, 103}) {
            panel->commandList.addElement(std::make_shared<Command>("Row", listener, id, nullptr));
        }
        for (const std::string& text : argTexts) panel->commandArgTexts.addElement(OptText(text));
        panel->openCharacterMenu(bo);
        panel->show();
        for (int i = 0; i < 40; ++i) panel->update();
        return panel;
    }
    // The row chosen, then the slide-out to its end.
    void choose(SidePanel& panel, int row) {
        panel.selectedRow = row;
        panel.fireCountdown = 1;
        for (int i = 0; i < 60; ++i) panel.update();
    }

    CharacterPtr bo;
    std::shared_ptr<ValueListener> listener;
};

TEST_F(PanelCommandListTest, TheMenuOpensOnTheCharacterWithOneRowACommand) {
    const SidePanelPtr panel = openMenu({});
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_COMMANDS);
    EXPECT_EQ(panel->targetCharacter, bo);
    EXPECT_EQ(panel->rowCount, 4);
    EXPECT_EQ(panel->rowHeight, 24);
    EXPECT_EQ(panel->maxScroll, 0);
    // A desktop (on the touch layout too) opens on the first row, so Down then Return takes
    // the second entry, as shown; only a phone's touch layout opens with none.
    EXPECT_EQ(panel->selectedRow, 0) << "the first row is chosen as the menu opens";
}

TEST_F(PanelCommandListTest, AChosenRowRunsAfterTheSlideOutWithTheFocusedPlayersValue) {
    const struct Case {
        const char* name;
        std::vector<std::string> args;
        int row;
        std::vector<std::pair<int32_t, int32_t>> expect;
    } cases[] = {
        {"a row of the game screen passes its index", {"301", "302"}, 1, {{101, 1}}},
        {"the first server row passes its id", {"301", "302"}, 2, {{102, 301}}},
        {"the last server row passes its id", {"301", "302"}, 3, {{103, 302}}},
        {"without server rows every row passes its index", {}, 3, {{103, 3}}},
        {"a value that is not a number runs nothing", {"301", "bow"}, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listener->performed.clear();
        bo->chosenActionId = -7;
        const SidePanelPtr panel = openMenu(c.args);
        choose(*panel, c.row);
        EXPECT_EQ(listener->performed, c.expect);
        EXPECT_FALSE(panel->isShown);
        EXPECT_EQ(panel->commandList.size(), 0);
        EXPECT_EQ(panel->commandArgTexts.size(), 0);
        EXPECT_EQ(panel->targetCharacter, nullptr);
    }
}

// A row chosen in the panel's first moments, while it may not yet close (Return at once
// after the menu opened), waits for them and then runs, instead of being left armed for a
// close that never came.
TEST_F(PanelCommandListTest, ARowChosenAsTheMenuOpensRunsOnceThePanelMayClose) {
    const SidePanelPtr panel = openMenu({"301", "302"});
    panel->openGuardTicks = 5;
    choose(*panel, 1);
    EXPECT_EQ(listener->performed, (std::vector<std::pair<int32_t, int32_t>>{{101, 1}}));
    EXPECT_FALSE(panel->isShown);
    EXPECT_FALSE(panel->runCommandOnClose);
}

TEST_F(PanelCommandListTest, ARowThatNoLongerNamesACommandRunsNothing) {
    const SidePanelPtr panel = openMenu({"301"});
    panel->selectedRow = 2;
    panel->fireCountdown = 1;
    panel->update();
    ASSERT_TRUE(panel->runCommandOnClose);
    // The list shrinks under the slide-out.
    panel->commandList.removeElementAt(3);
    panel->commandList.removeElementAt(2);
    for (int i = 0; i < 60; ++i) panel->update();
    EXPECT_TRUE(listener->performed.empty());
    EXPECT_EQ(bo->chosenActionId, 0) << "nor is a value stored";
}

TEST_F(PanelCommandListTest, WithoutAFocusedPlayerTheRowStillRuns) {
    const SidePanelPtr panel = openMenu({"301"});
    Character::myCharacter()->focusCharacter.reset();
    choose(*panel, 3);
    EXPECT_EQ(listener->performed, (std::vector<std::pair<int32_t, int32_t>>{{103, -1}}));
}

TEST_F(PanelCommandListTest, RowsAreFilledOneAPitchWithTheSelectedOneMarked) {
    const SidePanelPtr panel = openMenu({});
    panel->selectedRow = 1;
    renderer.clear();
    panel->paintCommandList(*g);
    // A fill is a solid texture of its colour drawn over the row.
    std::vector<std::pair<float, platform::TextureId>> fills;
    for (const auto& call : renderer.calls()) {
        if (call.op != platform::RecordedCall::Op::DrawTexture) continue;
        if (call.rect.w != float(panel->contentWidth - 1) || call.rect.h != 23.0f) continue;
        fills.push_back({call.rect.y, call.texture});
    }
    ASSERT_EQ(fills.size(), 4u);
    for (size_t i = 0; i < fills.size(); ++i) {
        EXPECT_EQ(fills[i].first - fills[0].first, float(24 * int(i)));
        if (i != 1) {
            EXPECT_EQ(fills[i].second, fills[0].second) << "the plain rows share one fill";
        }
    }
    EXPECT_NE(fills[1].second, fills[0].second) << "the selected row has its own";
}

TEST_F(PanelCommandListTest, TheScoreBarsFontsByColour) {
    const struct Case {
        int colour;
        bool bold;
        int style;
    } cases[] = {
        {1, true, 7},   {1, false, 27}, {2, true, 3},   {2, false, 28}, {3, true, 13}, {3, false, 30},
        {4, true, 2},   {4, false, 29}, {5, true, 4},   {5, false, 26}, {6, true, 1},  {6, false, 25},
        {7, true, 5},   {7, false, 28}, {0, true, 3},   {99, false, 28},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SidePanel::fontStyleForColour(c.colour, c.bold), c.style) << c.colour << " " << c.bold;
    }
}

}  // namespace
}  // namespace rpg
