/*
 * Draws guide and contest graphics over a map background and saves each result as a PNG. SetUp
 * opens the window, loads the art and puts the shared static state at known values. Each test then
 * sets the statics or screen fields its painter reads, and shoot() paints one frame and reads the
 * pixels back. keep() writes them to disk, and that write is the only thing expected, as no pixel
 * is compared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PixelTestSupport.h"
#include "app/GameCanvas.h"
#include "store/SystemUtil.h"
#include "data/TileMap.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "model/Character.h"
#include "model/MapItem.h"
#include "panel/SidePanel.h"
#include "platform/Png.h"
#include "screens/GameScreen.h"
#include "screens/GuideMascot.h"
#include "screens/TaskGuideArrow.h"
#include "screens/VersusScoreBar.h"
#include "support/Screenshots.h"
#include "ui/WrappedTextEntry.h"

namespace rpg {
namespace {

using A = TaskGuideArrow;

// The guide's hand, its edge marker, the letter game and the versus bar over the meadow's
// background, with their packaged art, as a player sees them.
class GuideShotTest : public test::PixelTest {
protected:
    void SetUp() override {
        test::PixelTest::SetUp();
        open(960, 560, 2);
        GameFont::createFonts();
        GameScreen::loadImages();
        MapItem::loadImages();
        SidePanel::loadImages();
        // Copied after open(), which sets the view: 960 by 560 pixels at zoom 2 is 480 by 280
        // logical units.
        GameScreen::screenWidth = GameCanvas::screenWidth;
        GameScreen::screenHeight = GameCanvas::screenHeight;
        GameScreen::letterCellWidth = 40;
        // With the camera at the origin, world and screen coordinates coincide, so slime(), which
        // applies no camera offset, lands where the arrow's world position points.
        GameScreen::cameraX = GameScreen::cameraY = 0;
        GameCanvas::isTouch = true;
        GameCanvas::currentScreen = GameScreen::getInstance();
        TileMap::lastBackgroundKind = -1;
        MapBackground::loadMapBackground(2);
        own = Character::myCharacter();
        own->x = 120;
        own->y = 200;
        own->direction = 1;
    }

    // The background goes down first because it would cover whatever the callback paints.
    platform::PixelBuffer shoot(const std::function<void(CanvasGraphics&)>& paint) {
        g->beginFrame();
        MapBackground::paintMapBackground(*g);
        paint(*g);
        return screen();
    }
    void keep(const platform::PixelBuffer& shot, const std::string& name) {
        const std::filesystem::path path = dataDir() / (name + ".png");
        // A failed write is recorded without ending the test, so the following call still runs.
        EXPECT_TRUE(platform::writePngFile(path.string(), shot));
        test::keepScreenshot(path);
    }
    // A stand-in slime: a green blob on the ground at (x, y).
    static void slime(CanvasGraphics& g, int x, int y) {
        g.setColor(0x58C848);
        // y is the ground line: for (300, 200) the blob fills x 290 to 309 and y 188 to 199.
        g.fillRect(x - 10, y - 12, 20, 12);
    }
    CharacterPtr own;
};

TEST_F(GuideShotTest, TheHandPointsAtASlime) {
    A::arrowX = 300;
    A::arrowY = 205;
    A::arrowInWorld = A::arrowVisible = A::arrowRing = true;
    const auto shot = shoot([](CanvasGraphics& g) {
        slime(g, 300, 200);
        A::paint(g);
    });
    keep(shot, "guide-hand-on-slime");
}

TEST_F(GuideShotTest, TheEdgeMarkerLeadsToASlimeOffScreen) {
    // Far beyond the 480 units in view, so the target is off screen to the right.
    A::arrowX = 1400;
    A::arrowY = 205;
    A::arrowInWorld = A::arrowEdgeHint = true;
    // Cleared explicitly, since the hand test sets this static to true.
    A::arrowVisible = false;
    GameCanvas::tickCount = 7;
    keep(shoot([](CanvasGraphics& g) { A::paint(g); }), "guide-edge-marker");
}

TEST_F(GuideShotTest, TheLetterGameShowsTheMascotAndTheRow) {
    const auto screen = GameScreen::getInstance();
    // The server's picture: a small green slime.
    platform::PixelBuffer picture(16, 12);
    for (int y = 2; y < 12; ++y) {
        for (int x = 1; x < 15; ++x) picture.set(x, y, 0x4CC05AFF);
    }
    const std::vector<uint8_t> png = platform::encodePng(picture);
    screen->startLetterChallenge(Image::createImage(ByteArray(png.begin(), png.end())), "SLIME");
    // Five characters to match SLIME: three blanks, then two letters.
    screen->typedLetters = "___SL";
    screen->letterHighlight[2] = 1;
    platform::PixelBuffer shot;
    // The mascot eases in over a few paints.
    for (int paint = 0; paint < 12; ++paint) {
        // Each pass paints a whole frame and replaces the last shot, so only the twelfth is kept.
        shot = shoot([&](CanvasGraphics& g) {
            slime(g, own->x, own->y);
            screen->paintMascotAndLetters(g);
        });
    }
    keep(shot, "letter-game");
}

TEST_F(GuideShotTest, TheVersusBarShowsItsSidesPipsAndTime) {
    TileMap::mapId = 2;
    GameScreen::versusBar = std::make_shared<VersusScoreBar>(0, 2, "Meadow", "Quarry", 3, 120);
    GameScreen::versusBar->pipCount = 3;
    GameScreen::versusBar->setPips(0, 1, 0);
    const auto screen = GameScreen::getInstance();
    const int W = GameCanvas::screenWidth;
    // With W at 480 the bar is centred on 240 and the last argument is 200; a view narrower than
    // 400 would pass half its width.
    keep(shoot([&](CanvasGraphics& g) { screen->paintVersusBar(g, W / 2, 0, std::min(W / 2, 200)); }), "versus-bar");
}

}  // namespace
}  // namespace rpg
