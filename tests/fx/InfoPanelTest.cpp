/*
 * Exercises the message bubble: how long a line stays, which lines the queue drops, where the box
 * goes and what each mode paints. Text enters through showMessage. Each update then counts the
 * current line down, and the drawn position closes on its target over several updates. The panel
 * holds the position, while its Info holds the queue, the current line and the wrapped text. Most
 * tests use the fixture's own panel; the last two use the two shared panels, whose state outlives
 * a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameCanvas.h"
#include "fx/Info.h"
#include "fx/InfoPanel.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "panel/SidePanel.h"
#include "screens/ExtraFeatureWindow.h"
#include "screens/GameScreen.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

class InfoPanelTest : public test::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        // The expected positions below are worked out for this width of 480.
        useScreen(480, 320);
        // The fonts have to exist before a message is shown, since its text is laid out with them.
        GameFont::createFonts();
        panel = std::make_shared<InfoPanel>();
    }
    // Update steps until the current line is no longer `text`.
    int stepsShown(const std::string& text) {
        int steps = 0;
        // The line is recognised by its text, so the message that follows must have a different
        // one. The bound ends the loop for a line that never goes.
        while (panel->info->current && panel->info->current->text == text && steps < 100000) {
            panel->update();
            ++steps;
        }
        return steps;
    }
    std::shared_ptr<InfoPanel> panel;
};

TEST_F(InfoPanelTest, ALineStaysForItsLengthInCharactersAndAtLeastSeventySteps) {
    // The time is the larger of 70 and the number of characters, not bytes. The last row has 12
    // groups of 6 letters and 11 spaces, 83 characters, though each letter takes two bytes in
    // UTF-8, 155 in all.
    const struct {
        std::string text;
        int steps;
    } rows[] = {
        {"hello", 70},
        {std::string(150, 'x'), 150},
        {std::string(69, 'y'), 70},
        {"ÄÖÜäöü ÄÖÜäöü ÄÖÜäöü ÄÖÜäöü ÄÖÜäöü ÄÖÜäöü ÄÖÜäöü ÄÖÜäöü ÄÖÜäöü ÄÖÜäöü ÄÖÜäöü ÄÖÜäöü", 83},
    };
    for (const auto& r : rows) {
        panel = std::make_shared<InfoPanel>();
        panel->showMessage(r.text, 0);
        // A second line has to wait behind the first, because a line with none after it parks
        // instead of giving way.
        panel->showMessage("after", 0);
        EXPECT_EQ(stepsShown(r.text), r.steps) << r.text.size() << " bytes";
        ASSERT_TRUE(panel->info->current);
        EXPECT_EQ(panel->info->current->text, "after");
    }
}

TEST_F(InfoPanelTest, TheLastLineParksFliesAwayForTwentyStepsAndEmpties) {
    panel->showMessage("alone", 0);
    // Update 70 parks the panel. The message stays in the queue for 19 more updates while the box
    // flies off, and update 90 removes it.
    for (int i = 0; i < 69; ++i) panel->update();
    EXPECT_FALSE(panel->parked);
    panel->update();
    EXPECT_TRUE(panel->parked);
    EXPECT_EQ(panel->targetY, InfoPanel::PARKED_Y);
    for (int i = 0; i < 19; ++i) panel->update();
    EXPECT_EQ(panel->info->messages.size(), 1);
    panel->update();
    EXPECT_TRUE(panel->info->messages.isEmpty());
    EXPECT_EQ(panel->info->hideCountdown, InfoPanel::HIDE_TICKS);
}

TEST_F(InfoPanelTest, ARepeatIsDroppedAndAFullQueueLosesItsFiveOldest) {
    panel->showMessage("same", 0);
    panel->showMessage("same", 0);
    EXPECT_EQ(panel->info->messages.size(), 1);
    panel->showMessage("other", 0);
    panel->showMessage("same", 0);
    // A new text is compared with the newest entry only, so "same" is accepted again once "other"
    // stands between.
    EXPECT_EQ(panel->info->messages.size(), 3) << "only a repeat of the newest is dropped";

    panel = std::make_shared<InfoPanel>();
    for (int i = 0; i < 11; ++i) panel->showMessage("line " + std::to_string(i), 0);
    ASSERT_EQ(panel->info->messages.size(), 11);
    panel->showMessage("new", 0);
    ASSERT_EQ(panel->info->messages.size(), 7);
    EXPECT_EQ(panel->info->messages.firstElement()->text, "line 5");
    EXPECT_EQ(panel->info->messages.lastElement()->text, "new");
}

TEST_F(InfoPanelTest, TheBubbleKeepsInsideTheScreenBesideTheOwnCharacter) {
    const CharacterPtr me = Character::myCharacter();
    GameScreen::cameraX = 1000;
    GameScreen::cameraY = 0;
    me->y = 200;
    // The target is 20 behind the character: 200 - 20 = 180 facing right and 200 + 20 = 220 facing
    // left. Near an edge half the box, 50, is added or taken off rather than used as a limit, so
    // -10 becomes 40 and 490 becomes 440, while 50 stays as it is.
    const struct {
        int screenX, direction, targetX;
    } rows[] = {
        {10, 1, -10 + 50},      // facing right, left of it, pushed back in by half the box
        {200, 1, 180},
        {200, -1, 220},
        {470, -1, 490 - 50},    // near the right edge
        {30, -1, 50},
    };
    for (const auto& r : rows) {
        panel = std::make_shared<InfoPanel>();
        me->x = GameScreen::cameraX + r.screenX;
        me->direction = r.direction;
        panel->showMessage("where am I", 0);
        GameCanvas::tickCount = 3;
        panel->update();
        EXPECT_EQ(panel->targetX, r.targetX) << r.screenX << " facing " << r.direction;
        // 40 above the character's y of 200.
        EXPECT_EQ(panel->targetY, 160);
    }
}

// Beside an open side panel the bubble moves onto the world's side of it, from its first
// position on; over an open window it keeps to the top edge.
TEST_F(InfoPanelTest, TheBubbleKeepsOffAnOpenSidePanelAndAboveAnOpenWindow) {
    const CharacterPtr me = Character::myCharacter();
    GameScreen::cameraX = 1000;
    GameScreen::cameraY = 0;
    me->y = 200;
    me->x = GameScreen::cameraX + 60;
    me->direction = -1;
    const SidePanelPtr side = SidePanel::mainPanel();
    side->panelX = 0;
    // The panel covers x from 0 to 175. The bubble's usual place, 60 + 20 = 80, would lie under
    // it.
    side->panelWidth = 175;
    side->position = 0;
    side->isShown = true;
    panel->showMessage("The flag on the map marks where your task leads.", 0);
    // The least distance from the panel's edge to the middle of the bubble.
    const int32_t half = panel->info->boxWidth / 2 + InfoPanel::SIDE_PANEL_GAP;
    // Checked before any update: showMessage itself already places the bubble clear of the panel.
    EXPECT_EQ(panel->currentX, 175 + half);
    GameCanvas::tickCount = 3;
    panel->update();
    EXPECT_EQ(panel->targetX, 175 + half);
    const int32_t lines = int32_t(panel->info->lines.size());
    EXPECT_EQ(panel->targetY, 160);
    // A panel on the right pushes it left of the panel.
    side->panelX = 480 - 175;
    // The panel now covers 305 to 480, and the usual place, 400 + 20 = 420, lies inside it, so the
    // bubble goes to the left of 305.
    side->position = 1;
    me->x = GameScreen::cameraX + 400;
    panel->update();
    EXPECT_EQ(panel->targetX, 480 - 175 - half);
    // Closed, the bubble is back beside the character.
    side->isShown = false;
    panel->update();
    EXPECT_EQ(panel->targetX, 420);
    ExtraFeatureWindow::shown = true;
    panel->update();
    // Above an open window the height depends on the text, 12 for each wrapped line plus 22, and
    // no longer on the character.
    EXPECT_EQ(panel->targetY, 12 * lines + 22);
    // The flag is static, so the test puts it back itself.
    ExtraFeatureWindow::shown = false;
}

TEST_F(InfoPanelTest, SmoothingClosesAQuarterOfTheGapWithTheFractionCarried) {
    panel->showMessage("moving", 0);
    // Showing the message has already placed the bubble, so position and target are set to known
    // values.
    panel->currentY = 0;
    panel->targetY = 0;
    panel->parked = true;  // keep the target where the test puts it
    panel->targetY = 10;
    panel->update();
    EXPECT_EQ(panel->currentY, 2);
    // The fraction counts sixteenths: a quarter of 10 is 2.5, kept as 2 and 8/16. The next gap is
    // 8, whose quarter 2 is added to give 4, and the 8/16 stays.
    EXPECT_EQ(panel->fractionY, 8);
    panel->update();
    EXPECT_EQ(panel->currentY, 4);
    EXPECT_EQ(panel->fractionY, 8);
}

TEST_F(InfoPanelTest, AHoldLineOfModeOneDrawsNoTextButTheMascot) {
    GameScreen::instance = GameScreen::getInstance();
    GameCanvas::currentScreen = GameScreen::instance;
    Character::waitingForMap = false;
    panel->mascotImages[0] = {11, 12, 13};
    panel->showMessage("", 1);
    panel->currentX = 200;
    panel->currentY = 100;
    // An empty line in mode 1 gets the fixed holding time instead of one based on its length.
    EXPECT_EQ(panel->info->messages.firstElement()->displayTicks, Info::HOLD_TICKS);
    panel->paint(*g);  // the first draw of a small image only asks for it
    renderer.clear();
    panel->paint(*g);
    const auto held = renderer.draws();
    ASSERT_EQ(held.size(), 1u) << "the mascot alone";
    panel->info->mode = 0;
    panel->info->messages.firstElement()->text = "now shown";
    // The text was changed behind the panel's back, so the lines have to be wrapped again before
    // they can be drawn.
    panel->info->layout();
    renderer.clear();
    panel->paint(*g);
    const auto shown = renderer.draws();
    std::string drawn;
    for (const auto& line : renderer.lines()) drawn += line + "\n";
    EXPECT_GT(shown.size(), held.size() + 4) << "the box, its tail and the text come in mode 0 only\n" << drawn;
    // The lines are not drawn in mode 1 even when there are some.
    panel->info->mode = 1;
    renderer.clear();
    panel->paint(*g);
    std::string seen;
    for (const auto& line : renderer.lines()) seen += line + "\n";
    // The text is still there, yet the draws fall back to the mascot's alone: the mode decides,
    // not an empty line.
    EXPECT_EQ(renderer.draws().size(), held.size()) << seen;
}

TEST_F(InfoPanelTest, TheSharedInstanceIsTheNoticeChannel) {
    const auto shared = InfoPanel::getInstance();
    EXPECT_EQ(shared, InfoPanel::getInstance());
    EXPECT_NE(shared, InfoPanel::getSecond());
    shared->mascotImages[1] = {1, 2, 3};
    // The head is the last of the three image numbers; an index that was never filled, such as 7,
    // gives 0.
    EXPECT_EQ(shared->classHead(1), 3);
    EXPECT_EQ(shared->classHead(7), 0);
    // The panel is shared, so the entry set above would otherwise stay for later users.
    shared->resetMascots();
    EXPECT_EQ(shared->classHead(1), 0);
}

// A notice in the first panel and a player's line in the second: the second bubble stands
// beside the first instead of over it, on the side with room, and goes back beside the own
// character once the first has flown off.
TEST_F(InfoPanelTest, TheSecondBubbleStandsBesideTheFirstInsteadOfOverIt) {
    const CharacterPtr me = Character::myCharacter();
    GameScreen::cameraX = 1000;
    GameScreen::cameraY = 0;
    me->y = 200;
    me->direction = 1;
    const std::shared_ptr<InfoPanel> first = InfoPanel::getInstance();
    const std::shared_ptr<InfoPanel> second = InfoPanel::getSecond();
    // The distance between the two middles: half of each box and the gap. The widths are read
    // before a message is shown, so the figure holds only for texts that leave the boxes at that
    // width.
    const int32_t step = first->info->boxWidth / 2 + second->info->boxWidth / 2 + InfoPanel::BUBBLE_GAP;
    const struct {
        int screenX, secondX;
    } rows[] = {{200, 180 + step}, {440, 420 - step}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.screenX);
        // Both panels still hold the previous row's message, which would otherwise stay in the
        // queue ahead of the new one.
        first->clear();
        second->clear();
        me->x = GameScreen::cameraX + r.screenX;
        first->showMessage("A warm wind crosses the meadow.", 0);
        second->showMessage("Bo: see you at the quarry!", 0);
        GameCanvas::tickCount = 3;
        // Both panels are updated in one call, since the second takes its place from the first.
        InfoPanel::updateBoth();
        EXPECT_EQ(first->targetX, r.screenX - 20);
        EXPECT_EQ(second->targetX, r.secondX);
        const int32_t apart = second->targetX > first->targetX ? second->targetX - first->targetX
                                                                 : first->targetX - second->targetX;
        EXPECT_GE(apart, step) << "the two boxes do not overlap";
    }
    // A parked panel no longer claims its place, so the second returns to 440 - 20 = 420.
    first->parked = true;
    InfoPanel::updateBoth();
    EXPECT_EQ(second->targetX, 420) << "alone again, beside the character";
    // The shared panels live on after this test, so their messages are removed here.
    first->clear();
    second->clear();
}

}  // namespace
}  // namespace rpg
