#pragma once

#include "gfx/Fwd.h"

namespace rpg {

// What the character paint reads of the side panel, which does not carry it yet. Once the
// side panel has it, the character uses the panel's and this class goes.
class CharacterWorld {
public:
    // TODO(side-panel): whether the main side panel shows, and its marker image.
    static bool mainPanelOpen;
    static ImagePtr panelMarkerImage;

    static void resetStatics();
};

}  // namespace rpg
