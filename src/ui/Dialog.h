#pragma once

#include <cstdint>
#include <memory>

#include "core/Object.h"

namespace rpg {

class CanvasGraphics;
class Command;

// Base of the modal dialogs; one shows at a time (the canvas's currentDialog). Its three
// commands own the soft-key areas while it shows, and it consumes every key of the tick.
class Dialog : public Object, public std::enable_shared_from_this<Dialog> {
public:
    // Base: the (empty) background and the soft keys.
    virtual void paint(CanvasGraphics& g);
    // Base: the canvas maps no keys while a dialog is open, so the dialog sets the few it
    // reads itself.
    virtual void keyPress(int32_t keyCode);
    // Base: fires the commands from their keys and taps, then clears every key.
    virtual void update();
    virtual void show() {}

    // The commands bound to the three soft-key areas.
    std::shared_ptr<Command> leftCommand;
    std::shared_ptr<Command> centreCommand;
    std::shared_ptr<Command> rightCommand;
};

}  // namespace rpg
