#pragma once

#include <array>
#include <cstdint>

namespace rpg {

// The words of the assist's four bottom menus (the display toggles, the graphics menu, the
// quick menu and the start menu's display menu) and of what their entries report.
struct AssistMenuTexts {
    // A display toggle's caption: the first text while its setting is on, the second while off.
    struct TwoCaptions {
        const char* on;
        const char* off;
    };
    static constexpr TwoCaptions NEARBY_LIST_CAPTIONS{"Hide nearby players", "Show nearby players"};
    static constexpr TwoCaptions AUTO_REVIVE_CAPTIONS{"Stop auto revive", "Start auto revive"};
    static constexpr TwoCaptions AUTO_RELOGIN_CAPTIONS{"Stop auto relogin", "Start auto relogin"};
    static constexpr TwoCaptions OWN_STATS_CAPTIONS{"Hide own stats", "Show own stats"};
    static constexpr TwoCaptions COMPANION_STATS_CAPTIONS{"Hide companion stats", "Show companion stats"};

    // The graphics menu: a caption, then the switch's ON or OFF word.
    static constexpr const char* PLAIN_BACKGROUND = "Plain sky: ";
    static constexpr const char* HIDE_MAP = "Hide map: ";
    static constexpr const char* LIGHT_ENTITIES = "Light world: ";
    // What a graphics switch reports when it turned on, and when it turned off.
    static constexpr TwoCaptions PLAIN_BACKGROUND_SAID{"Plain sky behind the map", "The map's own sky again"};
    static constexpr TwoCaptions HIDE_MAP_SAID{"The map's tiles are hidden", "The map's tiles are shown"};
    static constexpr TwoCaptions LIGHT_ENTITIES_SAID{"Monsters, NPCs and particles hidden; items as markers",
                                                     "Monsters, NPCs, particles and items shown again"};

    // The quick menu.
    static constexpr const char* WEAR_LIST_A = "Wear list A";
    static constexpr const char* WEAR_LIST_B = "Wear list B";
    static constexpr const char* AUTO_ATTACK = "Auto attack: ";
    static constexpr const char* ITEM_LIST = "Server item list";

    // The start menu's display menu, in its order; two captions lead to the same zoom.
    static constexpr std::array<const char*, 8> DISPLAY_MENU = {
        "Window 1024 x 600", "Window 1280 x 720", "Window 1920 x 1080", "Full screen",
        "Zoom 1",            "Zoom 2",            "Standard zoom",      "Zoom 3"};

    // The stat raise's number input, opened from a statistic row of the side panel. The row
    // writes its statistic number, the separator and whether the companion's is meant.
    static constexpr const char* STAT_ROW_SEPARATOR = "|";
    static constexpr const char* TRUE_TEXT = "true";
    static constexpr const char* FALSE_TEXT = "false";
    static constexpr const char* STAT_RAISE_HINT = "Raise until this value";
    static constexpr int32_t VALUE_INPUT_MAX_LENGTH = 10;
};

}  // namespace rpg
