#include "fx/Effect.h"

namespace rpg {

// TODO(fx): the current frame of the effect's sheet.
void Effect::paint(CanvasGraphics&) {}

void Effect::update() {}

}  // namespace rpg
