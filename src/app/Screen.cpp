#include "app/Screen.h"

#include "app/Fwd.h"
#include "app/GameCanvas.h"
#include "app/StaticReset.h"

namespace rpg {

int32_t Screen::softKeyHeight = 26;
int32_t Screen::softKeyBarHeight = 0;

namespace {
StaticReset screenReset(StartupRank::Application, &Screen::resetStatics);
}

void Screen::resetStatics() {
    softKeyHeight = 26;
    softKeyBarHeight = 0;
}

void Screen::switchToMe() {
    ScreenPtr previous = GameCanvas::currentScreen;
    if (previous && previous.get() != this) previous->onLeave();
    GameCanvas::currentScreen = shared_from_this();
}

}  // namespace rpg
