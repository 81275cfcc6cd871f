#include "screens/SplashScreen.h"

#include "app/StaticReset.h"
#include "gfx/Image.h"

namespace rpg {

std::shared_ptr<SplashScreen> SplashScreen::instance;
ImagePtr SplashScreen::splashImage;
int32_t SplashScreen::splashTicks = 0;

namespace {
StaticReset splashReset(StartupRank::Screens, &SplashScreen::resetStatics);
}

void SplashScreen::resetStatics() {
    instance.reset();
    splashImage.reset();
    splashTicks = 0;
}

}  // namespace rpg
