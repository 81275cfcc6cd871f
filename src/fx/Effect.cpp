#include "fx/Effect.h"

namespace rpg {

// TODO(world-paint-update): the current frame of the effect's sheet.
void Effect::paint(CanvasGraphics&) {}

void Effect::update() {}

}  // namespace rpg
