// The small buttons that the clan notices' rows draw at their right end.
#include "core/StaticReset.h"
#include "gfx/Image.h"
#include "screens/GameScreen.h"
#include "screens/ScreensAssets.h"

namespace rpg {

ImagePtr GameScreen::smallButtonImage, GameScreen::smallButtonPressedImage;

namespace {
void resetSmallButtons() {
    GameScreen::smallButtonImage.reset();
    GameScreen::smallButtonPressedImage.reset();
}
StaticReset smallButtonReset(StartupRank::Screens, &resetSmallButtons);
}  // namespace

void GameScreen::loadSmallButtons() {
    if (!smallButtonImage) smallButtonImage = Image::loadImage(ScreensAssets::SMALL_BUTTON);
    if (!smallButtonPressedImage) smallButtonPressedImage = Image::loadImage(ScreensAssets::SMALL_BUTTON_PRESSED);
}

}  // namespace rpg
