#include <gtest/gtest.h>

#include <memory>

#include "assist/AssistFeatures.h"
#include "assist/EdgeWaypointMover.h"
#include "data/TileMap.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "platform/Png.h"
#include "screens/GameScreen.h"
#include "support/Screenshots.h"
#include "text/UiText.h"
#include "ui/WrappedTextEntry.h"
#include "pixel/PixelTestSupport.h"

namespace rpg {
namespace {

// The exit buttons at the bottom left, the two small buttons by the chat button and the
// special-item button, over a meadow-green field.
class EdgeButtonsShotTest : public test::PixelTest {};

TEST_F(EdgeButtonsShotTest, TheButtonsOverTheMeadow) {
    open(960, 640, 2);
    GameFont::createFonts();
    UiText::setLanguage(0);
    GameScreen::loadImages();
    ASSERT_TRUE(AssistFeatures::edgeButtonImage) << "the packaged textures load";
    EXPECT_EQ(AssistFeatures::edgeButtonImage->getWidth(), 16) << "16 logical pixels";
    GameScreen::mobileFlag = 1;
    GameScreen::chatButtonX = 300;
    GameScreen::chatButtonY = 270;
    TileMap::mapName = "Meadow";
    const CharacterPtr me = Character::myCharacter();
    me->taskRecord = std::make_shared<WrappedTextEntry>(2, 0, "Task", "text", std::vector<std::string>{},
                                                        std::vector<int16_t>{}, 0, std::vector<std::string>{});
    me->taskProgressLevel = 2;
    GameScreen::getInstance()->pressedButton = EdgeWaypointMover::MIDDLE_BUTTON;

    g->beginFrame();
    g->setColor(0x5FA84A);
    g->fillRect(0, 0, 480, 320);
    EdgeWaypointMover::paintEdgeButtons(*g);
    const platform::PixelBuffer shot = screen();
    const auto path = dataDir() / "edge-buttons.png";
    ASSERT_TRUE(platform::writePngFile(path.string(), shot));
    test::keepScreenshot(path);
    // The pressed middle button is gold, the others blue (inside, below the frame).
    const auto colourAt = [&](int x, int y) { return int32_t(shot.at(x, y) >> 8); };
    EXPECT_NE(colourAt(2 * 40 + 8, 2 * (320 - 100) + 8), colourAt(2 * 10 + 8, 2 * (320 - 100) + 8));
    EXPECT_NE(colourAt(2 * 10 + 8, 2 * (320 - 100) + 8), 0x5FA84A) << "a button is drawn there";
}

// The desktop layout has no chat button: the zone-list and assist-menu buttons stand where
// the phones' chat button is, on the screen, and a click there reaches them.
TEST_F(EdgeButtonsShotTest, TheDesktopsZoneAndMenuButtonsStandOnTheScreen) {
    open(1024, 600, 2);
    GameFont::createFonts();
    UiText::setLanguage(0);
    GameScreen::loadImages();
    GameScreen::mobileFlag = 0;
    GameScreen::chatButtonX = 0;
    GameScreen::chatButtonY = 0;
    TileMap::mapName = "Meadow";
    const CharacterPtr me = Character::myCharacter();
    me->taskRecord = std::make_shared<WrappedTextEntry>(2, 0, "Task", "text", std::vector<std::string>{},
                                                        std::vector<int16_t>{}, 0, std::vector<std::string>{});
    me->taskProgressLevel = 2;

    g->beginFrame();
    g->setColor(0x5FA84A);
    g->fillRect(0, 0, 512, 300);
    EdgeWaypointMover::paintEdgeButtons(*g);
    const platform::PixelBuffer shot = screen();
    const auto path = dataDir() / "edge-buttons-desktop.png";
    ASSERT_TRUE(platform::writePngFile(path.string(), shot));
    test::keepScreenshot(path);
    const auto colourAt = [&](int x, int y) { return int32_t(shot.at(x, y) >> 8); };
    // Inside each small button, below its label: the zone list's at (W - 60, H - 125), the
    // assist menu's at (W - 80, H - 125), 16 logical pixels square.
    const int32_t field = colourAt(2 * 250, 2 * 150);
    EXPECT_NE(colourAt(2 * (512 - 60) + 4, 2 * (300 - 125) + 28), field) << "the zone-list button is drawn";
    EXPECT_NE(colourAt(2 * (512 - 80) + 4, 2 * (300 - 125) + 28), field) << "the assist-menu button is drawn";
}

}  // namespace
}  // namespace rpg
