#include "screens/VirtualJoystick.h"

#include "app/GameCanvas.h"

namespace rpg {

VirtualJoystick::VirtualJoystick() {
    const int32_t w = GameCanvas::screenWidth;
    mode = w < 300 ? Mode::Small : w <= 380 ? Mode::Medium : Mode::Large;
}

}  // namespace rpg
