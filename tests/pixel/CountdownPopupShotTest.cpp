#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "gfx/GameFont.h"
#include "pixel/PixelTestSupport.h"
#include "platform/Png.h"
#include "screens/CountdownPopup.h"
#include "screens/GameScreen.h"
#include "support/Screenshots.h"
#include "text/UiText.h"
#include "ui/Command.h"

namespace rpg {
namespace {

// The question at the top right of a 1024 x 600 window, with its packaged button, over a
// sky-blue field.
class CountdownPopupShotTest : public test::PixelTest {};

TEST_F(CountdownPopupShotTest, TheYesButtonStandsLeftOfTheQuestionAndLeavesItsTextFree) {
    open(1024, 600, 2);
    GameFont::createFonts();
    UiText::setLanguage(0);
    GameScreen::loadImages();
    ASSERT_TRUE(GameScreen::imgPopupButton) << "the packaged button loads";
    CountdownPopup popup;
    popup.show("Shall we walk the meadow tonight?", std::make_shared<Command>(UiText::yesCaption, nullptr, 1, nullptr),
               std::make_shared<Command>(UiText::noCaption, nullptr, 2, nullptr));
    popup.update();
    ASSERT_EQ(popup.x, 512 - CountdownPopup::WIDTH - 55);
    ASSERT_EQ(popup.yesCommand->x, popup.x - 35);
    // The button keeps to the 35 pixels left of the box, so the question's start shows.
    EXPECT_LE(popup.yesCommand->x + popup.yesCommand->width, popup.x);
    EXPECT_LE(popup.yesCommand->height, CountdownPopup::HEIGHT);

    g->beginFrame();
    g->setColor(0x7EC8F0);
    g->fillRect(0, 0, 512, 300);
    popup.paint(*g);
    const platform::PixelBuffer shot = screen();
    const auto path = dataDir() / "countdown-popup.png";
    ASSERT_TRUE(platform::writePngFile(path.string(), shot));
    test::keepScreenshot(path);
    // The box's white runs from its left edge: nothing of the button lies over it.
    const int mid = 2 * (popup.y + popup.height / 2);
    int white = 0;
    const auto isWhite = [](uint32_t rgba) {
        return (rgba >> 24) >= 0xFE && ((rgba >> 16) & 0xFF) >= 0xFE && ((rgba >> 8) & 0xFF) >= 0xFE;
    };
    for (int x = 2 * popup.x + 4; x < 2 * (popup.x + 5); ++x) white += isWhite(shot.at(x, mid));
    EXPECT_EQ(white, 6);
    // The button itself is drawn just left of the box.
    EXPECT_NE(shot.at(2 * (popup.x - 18), mid) >> 8, 0x7EC8F0u);
}

}  // namespace
}  // namespace rpg
