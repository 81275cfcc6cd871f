#pragma once

#include <cstdint>

#include <memory>

#include "app/Object.h"

namespace rpg {
class Command;
}

namespace rpg {

class CanvasGraphics;

// Base of the modal dialogs; one shows at a time (the canvas's currentDialog).
// TODO(screens-store): the stock dialogs and their commands.
class Dialog : public Object {
public:
    virtual void update() {}
    virtual void paint(CanvasGraphics& g) = 0;
    virtual void keyPress(int32_t keyCode) {}
    virtual void show() {}

    // The commands bound to the three soft-key areas.
    std::shared_ptr<Command> leftCommand;
    std::shared_ptr<Command> centreCommand;
    std::shared_ptr<Command> rightCommand;
};

}  // namespace rpg
