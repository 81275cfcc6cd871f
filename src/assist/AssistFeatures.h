#pragma once

#include <cstdint>
#include <string>

namespace rpg {

// The switches of the player-assist features.
// TODO(assist): the features themselves, their settings and menus; only the two background
// switches the map background reads, the hide-map switch the tile map reads and the light
// entities switch the creation screen reads are here.
class AssistFeatures {
public:
    // The map background is a plain sky-blue fill.
    static bool plainBackground;
    // The map background is the player's own picture.
    static bool customBackgroundOn;
    // The tile map and its water are not drawn.
    static bool hideMap;
    // Monsters, NPCs and map particles are not drawn; map items are plain markers.
    static bool lightEntities;
    // The counts the player types into the panel's assist inputs.
    static int32_t combineTargetCount;
    static int32_t noteCount;
    static int32_t buyCount;
    // The note a character text row gave (its part before the '%'), which the skills
    // content is watched for.
    static std::string skillsNoteText;

    static void resetStatics();
};

}  // namespace rpg
