/*
 * Paints the tasks tab of the main SidePanel through a recording renderer and checks the texts,
 * styles and positions it leaves behind, then drives the same tab with pointer and key state. A
 * test usually gives the own character a task record, paints, and reads the recorded calls back as
 * lines. Panel positions are in unscaled pixels while recorded ones are multiplied by the zoom, so
 * comparisons between the two carry a ZOOM factor. The canvas, map, image and character state is
 * static and shared, which is why SetUp assigns it before opening the panel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "data/TileMap.h"
#include "fx/SoundManager.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "model/CharacterClassTemplate.h"
#include "panel/SidePanel.h"
#include "platform/RecordingRenderer.h"
#include "screens/GameScreen.h"
#include "support/TestFixture.h"
#include "text/UiText.h"
#include "ui/TouchScrollList.h"
#include "ui/WrappedTextEntry.h"

namespace rpg {
namespace {

using platform::RecordedCall;

constexpr int ZOOM = 2;

// The tasks tab of the main panel on a 400 x 300 screen at zoom 2 (engine fonts, so every
// line is one recorded text with its font's colour), on the key layout.
class PanelTasksTest : public test::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        CanvasGraphics::zoom = ZOOM;
        GameFont::createFonts();
        UiText::setLanguage(0);
        SidePanel::basePanelWidth = SidePanel::CANVAS_PANEL_WIDTH;
        GameCanvas::isTouch = false;
        // Tick 0 is one of the ticks at which the open step line is not shifted, so tests that
        // compare x positions start from a line at rest.
        GameCanvas::tickCount = 0;
        // Images are sized in device pixels: the 70 x 22 button becomes 140 x 44 at zoom 2. The
        // button test finds its draws by these two textures, so they have to exist before it
        // paints.
        GameScreen::wideButtonImage = Image::createImage(70 * ZOOM, 22 * ZOOM);
        GameScreen::wideButtonPressedImage = Image::createImage(70 * ZOOM, 22 * ZOOM);
        SidePanel::arrowImage = Image::createImage(9 * ZOOM, 6 * ZOOM);
        // Map 1 is below 53, so the world map button is painted. Its caption is then the first
        // recorded text, and tests that index the drawn lines count on that.
        TileMap::mapId = 1;
        panel = SidePanel::mainPanel();
        SidePanel::setMainTabsForTask(2);
        panel->openMainPanel();
    }

    // The own task: steps with their texts (absent for none) and counts.
    void giveTask(int step, const std::vector<OptText>& texts, const std::vector<int16_t>& counts, int progress,
                  const std::string& description = "Keep the meadow green.") {
        auto task = std::make_shared<WrappedTextEntry>(2, step, "Meadow Patrol", description, std::vector<std::string>{},
                                                       counts, progress, std::vector<std::string>{});
        // The texts are assigned after construction because an element may be absent, which the
        // plain string vectors passed above cannot express. An absent text and an empty one are
        // different inputs here.
        task->stepTexts = texts;
        Character::myCharacter()->taskRecord = task;
    }

    void paint() {
        // The recording grows with each paint. Without clearing it, lines() would also return
        // texts from earlier paints, and a search by text would find the oldest position first.
        renderer.clear();
        // As the frame leaves it before the content: the whole screen.
        g->setClip(0, 0, GameCanvas::screenWidth, GameCanvas::screenHeight);
        panel->paintTaskTab(*g);
    }

    // The texts drawn, in order, with the font style whose colour each is drawn in (-1 when
    // none of the tab's styles).
    struct Line {
        std::string text;
        // A style number from the list in lines(), not a colour. Two styles may share a font or a
        // colour, so a match needs both to agree.
        int style;
        float x, y;
        bool operator==(const Line&) const = default;
    };
    // Rebuilds the text lines from the recording of the latest paint, in drawing order. The x and
    // y values stay in device pixels, so a gap of 12 panel pixels reads as 24.
    std::vector<Line> lines() const {
        std::vector<Line> out;
        for (const RecordedCall& c : renderer.calls()) {
            if (c.op != RecordedCall::Op::DrawText) continue;
            int style = -1;
            // The loop does not stop at a match: if two listed styles had the same font and
            // colour, the later one would be reported. A text drawn in a style outside this list
            // keeps -1.
            for (int s : {5, 10, 12, 14, 16, 18}) {
                const GameFontPtr f = GameFont::ofStyle(s);
                if (f && c.style.font == f->engineFont() && c.style.colour == GameFont::styleColor(s)) style = s;
            }
            out.push_back({c.text, style, c.rect.x, c.rect.y});
        }
        return out;
    }
    // The step lines only: the drawn texts that begin with the step prefix.
    std::vector<std::pair<std::string, int>> stepLines() const {
        std::vector<std::pair<std::string, int>> out;
        for (const Line& l : lines()) {
            // rfind with position 0 can match only at the start, so this is a prefix test. A step
            // with no text at all is still drawn as the bare prefix and is kept as "- ".
            if (l.text.rfind("- ", 0) == 0) out.push_back({l.text, l.style});
        }
        return out;
    }

    // The shared main panel, fetched again in SetUp for each test and opened there, so a test can
    // paint without opening it first.
    SidePanelPtr panel;
};

using Steps = std::vector<std::pair<std::string, int>>;

TEST_F(PanelTasksTest, TheStepLoopDrawsEachStepByItsRule) {
    // Each row gives the task record and the step lines expected from it. Style 18 marks a
    // finished step, 16 the first open one, 14 a later one and 10 a current step whose count is
    // reached. In the first row step 1 is current with count 5 and progress 2, so it reads "- b
    // (2/5)", while step 3 still lies ahead and reads "- d x3". Counts of -1 and 1 add no numbers.
    const struct Case {
        const char* name;
        int step;
        std::vector<OptText> texts;
        std::vector<int16_t> counts;
        // Used for the current step only. A finished step shows its full count instead: with step
        // 2, counts {-1, 3} and progress 0, the second line is still "- b (3/3)".
        int progress;
        Steps expected;
        // How many steps add to taskLineCount, which can be fewer than the lines drawn. With texts
        // a, absent, c, absent and step 1, four lines appear because absent texts repeat the last
        // one shown, but only the two present texts are counted.
        int countedSteps;
    } cases[] = {
        {"a finished step, the current one with its numbers, an open one and a later counted one", 1,
         {"a", "b", "c", "d"}, {-1, 5, -1, 3}, 2,
         {{"- a", 18}, {"- b (2/5)", 16}, {"- c", 14}, {"- d x3", 14}}, 4},
        {"the current count reached: the next step wobbles", 1, {"a", "b", "c", "d"}, {-1, 5, -1, 3}, 5,
         {{"- a", 18}, {"- b (5/5)", 10}, {"- c", 16}, {"- d x3", 14}}, 4},
        {"a count of 1 shows no numbers, finished, current or later", 1, {"a", "b", "c"}, {1, 1, 1}, 0,
         {{"- a", 18}, {"- b", 16}, {"- c", 14}}, 3},
        {"an absent text at and after the current step repeats the last step shown", 1,
         {"a", std::nullopt, "c", std::nullopt}, {-1, -1, -1, -1}, 0,
         {{"- a", 18}, {"- a", 16}, {"- c", 14}, {"- c", 14}}, 2},
        {"an absent text before the current step is passed over", 1, {std::nullopt, "b"}, {-1, -1}, 0,
         {{"- b", 16}}, 1},
        {"an absent first text at the current step shows step 0's text: none", 0, {std::nullopt, "b"}, {-1, -1}, 0,
         {{"- ", 16}, {"- b", 14}}, 1},
        // The server's arrays and step are not trusted.
        {"texts longer than the counts draw as many steps as there are counts", 0, {"a", "b", "c"}, {4}, 1,
         {{"- a (1/4)", 16}}, 1},
        {"counts longer than the texts draw as many steps as there are texts", 0, {"a"}, {-1, 2, 2}, 0,
         {{"- a", 16}}, 1},
        {"a step past the last draws every step finished", 2, {"a", "b"}, {-1, 3}, 0,
         {{"- a", 18}, {"- b (3/3)", 18}}, 2},
        {"a negative step leaves every step to come", -56, {"a", "b"}, {-1, 3}, 0, {{"- a", 16}, {"- b x3", 14}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        giveTask(c.step, c.texts, c.counts, c.progress);
        paint();
        EXPECT_EQ(stepLines(), c.expected);
        const auto& task = *Character::myCharacter()->taskRecord;
        // The line count feeds the scroll range and the touch list, so it is checked along with
        // the drawing. It is the wrapped title lines plus the counted steps plus the wrapped
        // description lines.
        EXPECT_EQ(panel->taskLineCount,
                  int32_t(task.titleLines.size()) + c.countedSteps + int32_t(task.textLines.size()));
    }
}

TEST_F(PanelTasksTest, TheNameIsCentredThenStepsAndDescriptionFollowTwelvePixelsApart) {
    giveTask(1, {"a", "b"}, {-1, 5}, 2, "Keep the meadow green.");
    paint();
    const std::vector<Line> drawn = lines();
    // The button's caption in style 5, then the name, the two steps and the description.
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(drawn[0].text, UiText::worldMapButtonCaption);
    EXPECT_EQ(drawn[0].style, 5);
    // The name in style 14, 5 px above the first line's position.
    EXPECT_EQ(drawn[1].text, "Meadow Patrol");
    EXPECT_EQ(drawn[1].style, 14);
    EXPECT_EQ(drawn[2].text, "- a");
    // Lines are 12 pixels apart and the name is raised by 5, hence 17 panel pixels, or 34 on the
    // device. The description gets the same 5 extra below the last step.
    EXPECT_EQ(drawn[2].y - drawn[1].y, 17.0f * ZOOM);
    EXPECT_EQ(drawn[3].text, "- b (2/5)");
    EXPECT_EQ(drawn[3].y - drawn[2].y, 12.0f * ZOOM);
    // The description 5 px further, in style 12, as far right as the steps.
    EXPECT_EQ(drawn[4].text, "Keep the meadow green.");
    EXPECT_EQ(drawn[4].style, 12);
    EXPECT_EQ(drawn[4].y - drawn[3].y, 17.0f * ZOOM);
    EXPECT_EQ(drawn[4].x, drawn[2].x);
    // These two are panel coordinates, unlike the drawn positions above, so no zoom factor
    // applies.
    EXPECT_EQ(panel->taskTextX, panel->contentX + 5);
    EXPECT_EQ(panel->taskTextTop, panel->contentY + 14);
}

TEST_F(PanelTasksTest, TheFirstOpenLineWobblesOnItsTicksAndATaskChangeShowsAtTheNextPaint) {
    giveTask(1, {"a", "b", "c"}, {-1, 5, -1}, 2);
    // Searches the latest recording for an exact text and returns -1 when it is not there. The
    // numbers are part of the text, so a changed progress needs a new search string.
    const auto xOf = [this](const std::string& text) {
        for (const Line& l : lines()) {
            if (l.text == text) return l.x;
        }
        return -1.0f;
    };
    // The rows fit a shift of one panel pixel while tick % 20 is above 10 and tick % 4 is above 1.
    // Tick 11 gives 11 and 3, so it shifts; 12 gives 12 and 0, so it does not; 34 gives 14 and 2
    // and shifts; 22 gives 2 and 2 and stays.
    const struct Case {
        int tick;
        int shift;
    } cases[] = {{0, 0}, {10, 0}, {11, 1}, {12, 0}, {14, 1}, {15, 1}, {16, 0}, {19, 1}, {22, 0}, {34, 1}};
    GameCanvas::tickCount = 0;
    paint();
    // Both reference positions are taken at tick 0, where the shift is zero. The loop then
    // compares every tick with them instead of with fixed coordinates.
    const float still = xOf("- b (2/5)");
    const float later = xOf("- c");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tick);
        GameCanvas::tickCount = c.tick;
        paint();
        EXPECT_EQ(xOf("- b (2/5)"), still + float(c.shift * ZOOM));
        EXPECT_EQ(xOf("- c"), later) << "only the first open line wobbles";
    }
    // The record is read at every paint: progress from the server shows at once.
    Character::myCharacter()->taskRecord->progressCount = 3;
    paint();
    EXPECT_NE(xOf("- b (3/5)"), -1.0f);
}

TEST_F(PanelTasksTest, WithoutATaskOnlyTheHintOfStageNineClassZeroShows) {
    const struct Case {
        int stage;
        int classIndex;
        bool hint;
    } cases[] = {{9, 0, true}, {9, 1, false}, {8, 0, false}, {10, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " " + std::to_string(c.classIndex));
        // Opening the panel again drops the touch list. Otherwise the list made in the hint case
        // would still be there when the later cases expect none.
        panel->openMainPanel();
        const CharacterPtr own = Character::myCharacter();
        own->taskRecord.reset();
        own->progressStage = int8_t(c.stage);
        own->classTemplate = std::make_shared<CharacterClassTemplate>(c.classIndex, "Fighter");
        paint();
        const std::vector<Line> drawn = lines();
        // The expected lines come from wrapping the hint with the same font at width 150, so the
        // test holds for whatever language text and line count the hint has.
        const std::vector<std::string> wrapped = GameFont::ofStyle(18)->wrapToArray(UiText::noTaskHint, 150);
        if (c.hint) {
            ASSERT_EQ(drawn.size(), wrapped.size() + 1);  // the hint's lines and the button's caption
            for (size_t k = 0; k < wrapped.size(); ++k) {
                EXPECT_EQ(drawn[k + 1].text, wrapped[k]);
                EXPECT_EQ(drawn[k + 1].style, 18);
                if (k > 0) {
                    EXPECT_EQ(drawn[k + 1].y - drawn[k].y, 12.0f * ZOOM);
                }
            }
            ASSERT_NE(panel->touchScroll, nullptr);
            EXPECT_EQ(panel->touchScroll->itemCount, 0);
        } else {
            ASSERT_EQ(drawn.size(), 1u) << "the button's caption only";
            EXPECT_EQ(drawn[0].text, UiText::worldMapButtonCaption);
            EXPECT_EQ(panel->touchScroll, nullptr);
        }
    }
}

TEST_F(PanelTasksTest, TheButtonShowsAndAnswersOnlyOffTheMapsFromFiftyThree) {
    giveTask(0, {"a"}, {-1}, 0);
    // Maps 52 and 53 stand on either side of the limit, and heights 300 and 301 on either side of
    // the change in lift. The lift is the distance from the content's bottom edge up to the
    // button's centre; hidden cases need it too, since the tap goes to where the button would be.
    const struct Case {
        int mapId;
        int screenHeight;
        bool shown;
        int lift;
    } cases[] = {
        {1, 300, true, 15}, {1, 301, true, 20}, {52, 300, true, 15}, {53, 300, false, 15},
        {62, 301, false, 20}, {63, 300, false, 15}, {120, 300, false, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("map " + std::to_string(c.mapId) + " height " + std::to_string(c.screenHeight));
        useScreen(400, c.screenHeight);
        TileMap::mapId = c.mapId;
        panel->openMainPanel();
        panel->isShown = true;
        paint();
        const int32_t centreY = panel->contentY + panel->contentHeight - c.lift;
        const int32_t centreX = panel->contentX + panel->contentWidth / 2;
        const auto draws = renderer.calls();
        int buttons = 0;
        for (const RecordedCall& call : draws) {
            // Plain, or pressed after the last case's release.
            const bool button = call.texture == GameScreen::wideButtonImage->texture() ||
                                call.texture == GameScreen::wideButtonPressedImage->texture();
            if (call.op != RecordedCall::Op::DrawTexture || !button) continue;
            ++buttons;
            // The recorded rectangle is in device pixels, so its middle is compared with the
            // panel's centre multiplied by the zoom.
            EXPECT_EQ(call.rect.x + call.rect.w / 2, float(centreX * ZOOM));
            EXPECT_EQ(call.rect.y + call.rect.h / 2, float(centreY * ZOOM));
        }
        EXPECT_EQ(buttons, c.shown ? 1 : 0);

        // A release on the button's centre presses it and arms the fire.
        panel->fireCountdown = 0;
        GameCanvas::pointerX = centreX;
        GameCanvas::pointerY = centreY;
        GameCanvas::pointerReleased = GameCanvas::pointerTapped = true;
        panel->updateTaskTabKeys();
        EXPECT_EQ(panel->mapButtonPressed, c.shown ? 1 : -1);
        EXPECT_EQ(panel->fireCountdown, c.shown ? 2 : 0);
        // Pointer state is static; a release left set would be seen again by the next case.
        GameCanvas::resetPointer();
        panel->fireCountdown = 0;
    }
}

TEST_F(PanelTasksTest, ATapOnTheButtonOpensTheWorldMapTwoTicksLater) {
    giveTask(0, {"a"}, {-1}, 0);
    panel->show();
    // Runs past the ticks during which a freshly opened panel is guarded, so the tap below meets a
    // settled panel.
    for (int i = 0; i < SidePanel::OPEN_GUARD_TICKS + 10; ++i) panel->update();
    paint();
    const int32_t x = panel->contentX + panel->contentWidth / 2;
    const int32_t y = panel->contentY + panel->contentHeight - 15;
    // Just beside the button's box nothing is hit.
    GameCanvas::pointerX = x + 36;
    GameCanvas::pointerY = y;
    GameCanvas::pointerReleased = GameCanvas::pointerTapped = true;
    panel->updateTaskTabKeys();
    EXPECT_EQ(panel->mapButtonPressed, -1);
    // Read after the miss, so the increase of one belongs to the hit alone.
    const auto sounds = SoundManager::getInstance()->playCount;
    GameCanvas::pointerX = x + 35;
    GameCanvas::pointerY = y + 15;
    GameCanvas::pointerReleased = GameCanvas::pointerTapped = true;
    panel->updateTaskTabKeys();
    EXPECT_EQ(panel->mapButtonPressed, 1);
    EXPECT_FALSE(GameCanvas::pointerTapped) << "the tap is taken";
    EXPECT_EQ(SoundManager::getInstance()->playCount, sounds + 1) << "the button sound";
    // The press arms a countdown of 2: the first update leaves the main content in place and the
    // second switches to the world map.
    panel->update();
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_MAIN);
    panel->update();
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_WORLD_MAP);
}

TEST_F(PanelTasksTest, TheKeysScrollByFiveWithinTheText) {
    // A long description: many more lines than the list area holds.
    std::string longText;
    for (int i = 0; i < 40; ++i) longText += "The slimes keep coming back to the meadow. ";
    giveTask(0, {"a"}, {-1}, 0, longText);
    // Painting has to come before the keys: it sets the line count from which the range is worked
    // out and makes the touch list that the keys move.
    paint();
    // The scroll range is the text height at 12 pixels a line, less the content height, plus 60. A
    // result below zero means no scrolling, as the short task at the end shows.
    const int32_t max = panel->taskLineCount * 12 - panel->contentHeight + 60;
    ASSERT_GT(max, 50);
    const int down = 22, up = 21;
    GameCanvas::keysHeld[size_t(down)] = true;
    panel->updateTaskTabKeys();
    EXPECT_EQ(panel->taskKeyScroll, 5);
    EXPECT_EQ(panel->touchScroll->shownY, 5) << "the keys move the touch list on key layouts";
    // With the first call this makes 401 steps of 5, up to 2005 pixels, enough to run into the
    // bound. The scroll must stop exactly at max even when max is not a multiple of 5.
    for (int i = 0; i < 400; ++i) panel->updateTaskTabKeys();
    EXPECT_EQ(panel->taskKeyScroll, max);
    GameCanvas::keysHeld[size_t(down)] = false;
    GameCanvas::keysHeld[size_t(up)] = true;
    for (int i = 0; i < 400; ++i) panel->updateTaskTabKeys();
    EXPECT_EQ(panel->taskKeyScroll, 0);
    GameCanvas::keysHeld[size_t(up)] = false;

    // A short task cannot scroll at all.
    giveTask(0, {"a"}, {-1}, 0, "Short.");
    // The touch list keeps the line count it was made with, so the panel is opened again to drop
    // the long text's list before the short task is painted.
    panel->openMainPanel();
    paint();
    GameCanvas::keysHeld[size_t(down)] = true;
    panel->updateTaskTabKeys();
    EXPECT_EQ(panel->taskKeyScroll, 0);
}

TEST_F(PanelTasksTest, TheTouchListIsMadeOnceWithTheFirstPaintsLineCount) {
    giveTask(0, {"a", "b"}, {-1, -1}, 0, "Short.");
    paint();
    ASSERT_NE(panel->touchScroll, nullptr);
    // The second task has one step more, so a list that followed the record would show first + 1.
    // The old count staying in place is what proves the list is reused.
    const int32_t first = panel->taskLineCount;
    EXPECT_EQ(panel->touchScroll->itemCount, first);
    EXPECT_EQ(panel->touchScroll->viewHeight, panel->contentHeight - 15 - 40);
    giveTask(0, {"a", "b", "c"}, {-1, -1, -1}, 0, "Short.");
    paint();
    EXPECT_EQ(panel->touchScroll->itemCount, first) << "until the next setType";
    panel->openMainPanel();
    EXPECT_EQ(panel->touchScroll, nullptr);
}

}  // namespace
}  // namespace rpg
