// The small square exit button of the game screen, normal and pressed: 16 x 16 pixels.
#include <string>

#include "../Art.h"
#include "assist/ItemAutomationTexts.h"

namespace artgen {
namespace {

PixelBuffer button(bool pressed) {
    PixelBuffer p(16, 16);
    gradient(p, 1, 1, 14, 14, rgba(pressed ? 0xF2C14E : 0x7FB3E6), rgba(pressed ? 0xA8660F : 0x2F5C99));
    frame(p, 0, 0, 16, 16, 1, rgba(0x101A33));
    fill(p, 0, 0, 1, 1, 0);
    fill(p, 15, 0, 1, 1, 0);
    fill(p, 0, 15, 1, 1, 0);
    fill(p, 15, 15, 1, 1, 0);
    return p;
}

std::string packaged(const char* texture) { return std::string("res/") + texture; }

Register normal(packaged(rpg::ItemAutomationTexts::EDGE_BUTTON_TEXTURE), [] { return button(false); });
Register pressed(packaged(rpg::ItemAutomationTexts::EDGE_BUTTON_PRESSED_TEXTURE), [] { return button(true); });

}  // namespace
}  // namespace artgen
