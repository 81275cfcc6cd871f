/*
 * Holds the soft-key measures shared by all screens and swaps the current screen.
 */
#include "app/Screen.h"

#include "app/Fwd.h"
#include "app/GameCanvas.h"
#include "app/StaticReset.h"

namespace rpg {

int32_t Screen::softKeyBarHeight = 0;
int32_t Screen::softKeyWidth = 68;
int32_t Screen::softKeyHeight = 26;
int32_t Screen::focusedSoftKey = -1;

namespace {
StaticReset screenReset(StartupRank::Application, &Screen::resetStatics);
}

void Screen::resetStatics() {
    softKeyBarHeight = 0;
    softKeyWidth = 68;
    softKeyHeight = 26;
    focusedSoftKey = -1;
}

// The old screen's onLeave runs while it is still the current one, and switching to the screen
// already shown skips it. shared_from_this needs this screen to be owned by a shared_ptr.
void Screen::switchToMe() {
    ScreenPtr previous = GameCanvas::currentScreen;
    if (previous && previous.get() != this) previous->onLeave();
    GameCanvas::currentScreen = shared_from_this();
}

}  // namespace rpg
