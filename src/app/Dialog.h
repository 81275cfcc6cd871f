#pragma once

#include <cstdint>

#include "app/Object.h"

namespace rpg {

class CanvasGraphics;

// Base of the modal dialogs; one shows at a time (the canvas's currentDialog).
// TODO(screens-store): the stock dialogs and their commands.
class Dialog : public Object {
public:
    virtual void update() {}
    virtual void paint(CanvasGraphics& g) = 0;
    virtual void keyPress(int32_t keyCode) {}
};

}  // namespace rpg
