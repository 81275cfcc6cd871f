#pragma once

namespace rpg {

// The switches of the player-assist features.
// TODO(assist): the features themselves, their settings and menus; only the two background
// switches the map background reads and the hide-map switch the tile map reads are here.
class AssistFeatures {
public:
    // The map background is a plain sky-blue fill.
    static bool plainBackground;
    // The map background is the player's own picture.
    static bool customBackgroundOn;
    // The tile map and its water are not drawn.
    static bool hideMap;
    // NPCs and map items are drawn as plain markers.
    // TODO(assist): the menu entry that switches it.
    static bool simplifiedEntities;

    static void resetStatics();
};

}  // namespace rpg
