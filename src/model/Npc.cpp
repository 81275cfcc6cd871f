#include "model/Npc.h"

#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"

namespace rpg {

void Npc::paint(CanvasGraphics& g) {
    if (image && state != STATE_HIDDEN) g.drawImage(image, x, y, CanvasGraphics::BOTTOM | CanvasGraphics::HCENTER);
}

}  // namespace rpg
