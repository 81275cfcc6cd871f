// The small button the side panel draws on its rows (the achievements' claim), plain and
// pressed, loaded with the game screen's other images.
#include "core/StaticReset.h"
#include "gfx/Image.h"
#include "screens/GameScreen.h"
#include "screens/ScreensAssets.h"

namespace rpg {

ImagePtr GameScreen::smallButtonImage, GameScreen::smallButtonPressedImage;

namespace {
const StaticReset smallButtonsReset(StartupRank::Screens, [] {
    GameScreen::smallButtonImage.reset();
    GameScreen::smallButtonPressedImage.reset();
});
}  // namespace

void GameScreen::loadSmallButtons() {
    smallButtonImage = Image::loadImage(ScreensAssets::SMALL_BUTTON);
    smallButtonPressedImage = Image::loadImage(ScreensAssets::SMALL_BUTTON_PRESSED);
}

}  // namespace rpg
