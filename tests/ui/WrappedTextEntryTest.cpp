/*
 * Checks what a text entry holds once constructed: title and text already wrapped to the panel
 * width, numbers narrowed to their field sizes, and the step lists kept as given. Wrapping needs
 * the fonts and the base panel width, so the fixture creates the fonts first and the width test
 * sets the panel before building an entry. Expected lines come from the same font wrapping calls,
 * not from fixed strings.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "ui/WrappedTextEntry.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "platform/RecordingRenderer.h"
#include "support/TestFixture.h"
#include "panel/SidePanel.h"

namespace rpg {
namespace {

class WrappedTextEntryTest : public test::RpgTest {
protected:
    void SetUp() override {
        RpgTest::SetUp();
        CanvasGraphics::setRenderer(&renderer);
        GameCanvas::screenWidth = 400;
        GameFont::createFonts();
    }

    static WrappedTextEntry entry(const std::string& title, const std::string& text) {
        return WrappedTextEntry(3, 1, title, text, {"find the well", "bring water"}, {-1, 5}, 2, {"a", "b"});
    }

    platform::RecordingRenderer renderer;
};

const std::string LONG_TITLE = "The long road over the mountains to the old lighthouse by the sea";

TEST_F(WrappedTextEntryTest, TitleAndTextAreWrappedToThePanelWidthLessTwenty) {
    const struct {
        int32_t screenWidth, wrapWidth;
    } rows[] = {{400, 156}, {176, 156}, {120, 100}};
    // The panel is capped at 176, so screens of 400 and 176 both give 176 - 20 = 156, while a
    // screen of 120 gives 100.
    for (const auto& r : rows) {
        GameCanvas::screenWidth = r.screenWidth;
        // As the canvas sets it from the screen.
        SidePanel::basePanelWidth = std::min(SidePanel::CANVAS_PANEL_WIDTH, r.screenWidth);
        EXPECT_EQ(WrappedTextEntry::wrapWidth(), r.wrapWidth) << r.screenWidth;
        const WrappedTextEntry task = entry(LONG_TITLE, LONG_TITLE + " " + LONG_TITLE);
        EXPECT_EQ(task.titleLines, GameFont::font07->wrapToArray(LONG_TITLE, r.wrapWidth));
        EXPECT_EQ(task.textLines, GameFont::font11->wrapToArray(LONG_TITLE + " " + LONG_TITLE, r.wrapWidth));
        // Guards the comparison above: a title that fitted on one line would not show that
        // wrapping took place.
        EXPECT_GT(task.titleLines.size(), 1u) << r.screenWidth;
        for (const std::string& line : task.titleLines) EXPECT_LE(GameFont::font07->stringWidth(line), r.wrapWidth);
    }
}

TEST_F(WrappedTextEntryTest, AnEmptyTitleGivesTheLinesOfAnEmptyText) {
    const WrappedTextEntry task = entry("", "short");
    EXPECT_EQ(task.titleLines, GameFont::font07->wrapToArray("", WrappedTextEntry::wrapWidth()));
    EXPECT_EQ(task.textLines, (std::vector<std::string>{"short"}));
}

TEST_F(WrappedTextEntryTest, NumbersAreCutToTheirWidthsAndTheStepsKept) {
    // The id and the count keep their low 16 bits, the step index its low 8 as a signed value:
    // 70000 - 65536 = 4464, 65537 - 65536 = 1 and 200 - 256 = -56.
    const WrappedTextEntry task(70000, 200, "t", "x", {"one"}, {-1}, 65537, {"note"});
    EXPECT_EQ(task.taskId, 4464);
    EXPECT_EQ(task.stepIndex, -56);
    EXPECT_EQ(task.progressCount, 1);
    EXPECT_EQ(task.stepTexts, (std::vector<OptText>{"one"}));
    EXPECT_EQ(task.stepTargets, (std::vector<int16_t>{-1}));
    EXPECT_EQ(task.stepNotes, (std::vector<std::string>{"note"}));
}

TEST_F(WrappedTextEntryTest, WithoutFontsTheEntryIsAFault) {
    // Only the title's font is removed, which is enough to make construction throw. SetUp creates
    // the fonts again for the next test of this fixture.
    GameFont::font07 = nullptr;
    EXPECT_THROW(entry("t", "x"), Fault);
}

}  // namespace
}  // namespace rpg
