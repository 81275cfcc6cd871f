#pragma once

#include <array>

namespace rpg {

// The fixed texts of the boss notices: the server's wordings, which the parsers must match,
// and the client's own rows, lines and menu captions. Every parser splits at SEPARATOR.
struct BossNoticeTexts {
    // An appearance notice, as the world notice bar gets it:
    //   "Boss appeared: Stone Golem has appeared at Old Quarry"
    // A kill notice:
    //   "Bo has defeated the boss Stone Golem and claimed its reward"
    static constexpr const char* PREFIX_1 = "Boss: ";
    static constexpr const char* PREFIX_2 = "Boss appeared: ";
    static constexpr const char* PREFIX_3 = "Boss sighted: ";
    static constexpr std::array<const char*, 3> PREFIXES = {PREFIX_1, PREFIX_2, PREFIX_3};

    static constexpr const char* KILL_MARKER = " has defeated the boss ";
    static constexpr const char* KILL_PHRASE_1 = " has defeated the boss ";
    static constexpr const char* KILL_PHRASE_2 = " and claimed its reward";
    static constexpr const char* CUT_1 = "Boss appeared: ";
    static constexpr const char* CUT_2 = "Boss sighted: ";
    static constexpr const char* SIGHT_PHRASE_1 = " has appeared at ";
    static constexpr const char* SIGHT_PHRASE_2 = " was seen at ";

    static constexpr const char* SEPARATOR = "|";
    static constexpr const char* BLANK = "";
    static constexpr const char* NONE = "-";

    // A time line, the time of day and the time since, short enough for the side panel's
    // sighting rows: "14:03:09 (5 min)".
    static constexpr const char* FIRST_JOINER = ":";
    static constexpr const char* SECOND_JOINER = " (";
    static constexpr const char* CLOSING = ")";
    static constexpr const char* MINUTES_UNIT = " min";
    static constexpr const char* SECONDS_UNIT = " s";

    // A notice row: "Stone Golem - Old Quarry - 12 s ago".
    static constexpr const char* ROW_SEPARATOR = " - ";
    static constexpr const char* ROW_END = " ago";

    // Kind-5 characters whose name begins so are never focused on by the boss focus.
    static constexpr const char* EXCLUDED_PREFIX = "Clone ";

    // The menu's captions, each followed by the assist menus' state word.
    static constexpr const char* MENU_LIST = "Boss list";
    static constexpr const char* MENU_LINES = "Lines to bosses";
    static constexpr const char* MENU_FOCUS = "Focus on bosses";
};

}  // namespace rpg
