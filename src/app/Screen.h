#pragma once

#include <cstdint>
#include <memory>

#include "app/Object.h"

namespace rpg {
class Command;
}

namespace rpg {

class CanvasGraphics;

// Base of all screens: the canvas drives the current one every tick and paints it.
// TODO(screens-store): soft-key commands, switchToMe's full behaviour, the soft-key bar.
class Screen : public Object, public std::enable_shared_from_this<Screen> {
public:
    // Makes this the current screen; the screen it replaces is told it is left.
    virtual void switchToMe();
    virtual void paint(CanvasGraphics& g) = 0;
    virtual void update() {}
    virtual void updateKey() {}
    virtual void keyPress(int32_t keyCode) {}
    virtual void onLeave() {}

    // The three soft-key commands.
    std::shared_ptr<Command> leftCommand;
    std::shared_ptr<Command> centreCommand;
    std::shared_ptr<Command> rightCommand;

    static int32_t softKeyBarHeight;
    static int32_t softKeyWidth;
    static int32_t softKeyHeight;
    // The soft key under the pointer: -1 none, 0 left, 1 centre, 2 right.
    static int32_t focusedSoftKey;
    static void resetStatics();
};

}  // namespace rpg
