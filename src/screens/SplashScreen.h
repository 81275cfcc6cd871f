#pragma once

#include <cstdint>
#include <memory>

#include "app/Screen.h"
#include "gfx/Fwd.h"

namespace rpg {

// The first screen: the splash picture, then the wait spinner while the main session
// connects.
// TODO(texts-startmenu): update and paint, the settings and server-list step at tick 30,
// the hand-over to the start menu.
class SplashScreen : public Screen {
public:
    static std::shared_ptr<SplashScreen> instance;
    static ImagePtr splashImage;
    static int32_t splashTicks;

    SplashScreen() = default;
    static void resetStatics();
};

}  // namespace rpg
