#pragma once

#include "app/Screen.h"

namespace rpg {

// The screen on which the player picks a server.
// TODO(texts-startmenu): the grid, the language chooser, tabs, scrolling and paint.
class ServerListScreen : public Screen {
public:
    // The panel layout is in use; while it shows, the canvas leaves a connected event for a
    // later tick.
    bool panelMode = false;
};

}  // namespace rpg
