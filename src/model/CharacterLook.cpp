#include "model/Character.h"

namespace rpg {

void Character::paint(CanvasGraphics&) {}

}  // namespace rpg
