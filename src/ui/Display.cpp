/*
 * Picks the zoom once, when the display is built, from the sizes in ScreenMetrics, which must be
 * set by then. The logical sizes are worked out from the current zoom on each call.
 */
#include "ui/Display.h"

#include "core/StaticReset.h"
#include "gfx/CanvasGraphics.h"
#include "net/Log.h"
#include "core/Hook.h"
#include "ui/UiHooks.h"

namespace rpg {

std::shared_ptr<Display> Display::display;

namespace {
StaticReset displayReset(StartupRank::Application, &Display::resetStatics);
}  // namespace

Display::Display() {
    chooseZoom(ScreenMetrics::physicalWidth, ScreenMetrics::physicalHeight, callHook(UiHooks::isMobile, false));
}

// On a desktop 799 x 600 stays at zoom 1 and 800 x 600 gets 2. On mobile 1280 x 720 gets 3 and
// 1920 x 1080 gets 4; at 153600 pixels or fewer the zoom keeps its earlier value.
void Display::chooseZoom(float width, float height, bool mobile) {
    const int64_t p = int64_t(width) * int64_t(height);
    if (!mobile) {
        CanvasGraphics::zoom = p <= 479999 ? 1 : 2;
        return;
    }
    if (p >= 2073600) {
        CanvasGraphics::zoom = 4;
    } else if (p >= 691200) {
        CanvasGraphics::zoom = 3;
    } else if (p >= 153601) {
        CanvasGraphics::zoom = 2;
    }
}

int32_t Display::logicalSize(int32_t physical, int32_t zoom) { return physical / zoom + physical % zoom; }

int32_t Display::getWidth() const { return logicalSize(getScreenWidth(), CanvasGraphics::zoom); }

int32_t Display::getHeight() const { return logicalSize(getScreenHeight(), CanvasGraphics::zoom); }

void Display::resetStatics() { display.reset(); }

}  // namespace rpg
