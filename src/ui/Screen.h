#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Object.h"

namespace rpg {

class CanvasGraphics;
class Command;

// Base of all screens: the canvas drives the current one every tick and paints it. The base
// owns the three soft-key commands of the bottom bar, their tap areas and the keys that
// fire them.
class Screen : public Object, public std::enable_shared_from_this<Screen> {
public:
    // Makes this the current screen; the screen it replaces is told it is left, and no key
    // held across the switch counts as pressed on the new screen.
    virtual void switchToMe();
    // Base: the soft-key bar.
    virtual void paint(CanvasGraphics& g);
    // The soft-key bar, its centre key left out when `withCentre` is false.
    void paintSoftKeyBar(CanvasGraphics& g, bool withCentre);
    // Base: fires the soft-key commands from their keys and taps.
    virtual void updateKey();
    virtual void keyPress(int32_t) {}
    virtual void update() {}
    virtual void onLeave() {}

    // The three soft-key commands.
    std::shared_ptr<Command> leftCommand;
    std::shared_ptr<Command> centreCommand;
    std::shared_ptr<Command> rightCommand;

    // Whether this tick's pointer taps the command: its own button when it has a position,
    // else its soft-key area (the open dialog's commands own the areas while it shows).
    // Sets focusedSoftKey while the pointer is over an area, pressed or released.
    static bool isCommandTapped(const std::shared_ptr<Command>& command);

    // The game key numbers of fire, up and down: the digit keys on phones, the arrow
    // numbers elsewhere.
    static int32_t fireKey();
    static int32_t upKey();
    static int32_t downKey();
    static constexpr int32_t LEFT_SOFT_KEY = 12;
    static constexpr int32_t RIGHT_SOFT_KEY = 13;

    // The name the switch log gives this screen.
    std::string textForm() const;

    static int32_t softKeyBarHeight;
    static int32_t softKeyWidth;
    static int32_t softKeyHeight;
    // The soft key under the pointer: -1 none, 0 left, 1 centre, 2 right.
    static int32_t focusedSoftKey;
    static void resetStatics();
};

}  // namespace rpg
