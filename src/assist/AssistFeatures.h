#pragma once

namespace rpg {

// The switches of the player-assist features.
// TODO(assist): the features themselves, their settings and menus; only the two background
// switches the map background reads are here.
class AssistFeatures {
public:
    // The map background is a plain sky-blue fill.
    static bool plainBackground;
    // The map background is the player's own picture.
    static bool customBackgroundOn;

    static void resetStatics();
};

}  // namespace rpg
