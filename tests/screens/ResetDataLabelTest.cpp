/*
 * Paints the reset-data label on the recording renderer and checks, from the recorded text call,
 * how low its line reaches.
 */
#include <gtest/gtest.h>

#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "screens/SplashScreen.h"
#include "screens/StartMenuScreen.h"
#include "support/TestFixture.h"
#include "text/UiText.h"
#include "ui/Command.h"

namespace rpg {
namespace {

class ResetDataLabelTest : public test::RecordingTest {};

// At zoom 2 with a 13-pixel line the label's line ends a margin above the bottom edge.
TEST_F(ResetDataLabelTest, TheLabelKeepsClearOfTheWindowsBottomEdge) {
    CanvasGraphics::zoom = 2;
    // The 26 is in device pixels, which zoom 2 makes the 13-pixel line.
    renderer.setFontMetrics(12, 26);
    GameFont::createFonts();
    StartMenuScreen::resetDataCommand = std::make_shared<Command>();
    SplashScreen::paintResetDataLabel(*g, GameFont::font03);
    const platform::RecordedCall* text = nullptr;
    // Runs through all calls, so the last text drawn is the one checked.
    for (const auto& call : renderer.calls())
        if (call.op == platform::RecordedCall::Op::DrawText) text = &call;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, UiText::resetDataLabel);
    const float bottom = text->rect.y + 26.0f;
    // The limit is scaled to device pixels like the recorded position, with 2 of them, one canvas
    // pixel, as slack.
    EXPECT_LE(bottom, float(2 * (300 - SplashScreen::LABEL_EDGE_MARGIN)) + 2);
}

}  // namespace
}  // namespace rpg
