#pragma once

#include <array>
#include <cstdint>

namespace rpg {

// The fixed texts of the assist settings page and of its value inputs.
struct AssistSettingsTexts {
    // Two caption lines per tab: help, buffs, switches, values, bosses.
    static constexpr std::array<std::array<const char*, 2>, 5> TAB_CAPTIONS = {{
        {"Read", "me"},
        {"Buff", "items"},
        {"On/", "off"},
        {"Your", "setup"},
        {"Boss", "list"},
    }};

    // The help page, fifteen pixels a line.
    static constexpr int32_t HELP_LINE_COUNT = 48;
    static constexpr std::array<const char*, HELP_LINE_COUNT> HELP_LINES = {{
        "The assist helps you",
        "play. Each tab above",
        "holds a part of it.",
        "",
        "Buff items:",
        "Choose a row to keep",
        "that buff up: once it",
        "runs out, an item of",
        "it is used from your",
        "bag, one in ten",
        "seconds at most.",
        "Choose it again to",
        "stop keeping it up.",
        "",
        "On/off:",
        "Each row switches one",
        "feature. The idle hop",
        "and walk stay near",
        "where you stood when",
        "you switched them on.",
        "The combine loop works",
        "on the item chosen in",
        "the combine menu.",
        "The last two rows open",
        "menus for your own",
        "picture and music.",
        "",
        "Your setup:",
        "Choose a row and type",
        "its new value in the",
        "box below. Chat texts,",
        "the boss name and the",
        "typing line are kept",
        "for the next start. A",
        "number that does not",
        "read changes nothing.",
        "",
        "Boss list:",
        "The bosses the server",
        "told of. Choose one to",
        "see when and where it",
        "was seen and fell.",
        "",
        "Chat commands and",
        "letter keys switch",
        "most of these too; x",
        "opens the assist menu.",
        "Good hunting!",
    }};

    // The buff rows: the icon each buff's item and effect show, and the name of the item
    // template with that icon (the server sends these names).
    static constexpr int32_t BUFF_COUNT = 20;
    static constexpr std::array<int32_t, BUFF_COUNT> BUFF_ICONS = {
        2755, 2756, 2754, 2757, 2760, 6324, 6325, 6326, 6327, 6328,
        2758, 7149, 8060, 8061, 8062, 10714, 10715, 10716, 10712, 10717};
    static constexpr std::array<const char*, BUFF_COUNT> BUFF_CAPTIONS = {{
        "Strength Tonic", "Guard Tonic",   "Swift Tonic",   "Focus Tonic",   "Vigour Tonic",
        "Ember Draught",  "Frost Draught", "Storm Draught", "Stone Draught", "Wind Draught",
        "Lucky Clover",   "Hunter Charm",  "Gold Scroll",   "Silver Scroll", "Bronze Scroll",
        "Sun Elixir",     "Moon Elixir",   "Star Elixir",   "Dawn Elixir",   "Dusk Elixir",
    }};
    static constexpr const char* BUFF_NONE = "none in the bag";
    static constexpr const char* BUFF_COUNT_LABEL = "In the bag: ";
    static constexpr const char* BUFF_ACTIVE = "kept up";
    static constexpr const char* BUFF_NO_ITEM = "You have no such item";

    // The switch rows.
    static constexpr int32_t FEATURE_COUNT = 15;
    static constexpr std::array<const char*, FEATURE_COUNT> FEATURE_LABELS = {{
        "Skill bar refresh", "Silent zone list", "Combine loop", "Idle hop",     "Idle walk",
        "Buff keeper",       "Auto chat",        "Server chat",  "Pet guard",    "Auto remove",
        "Centred logo",      "Clock",            "Typing line",  "Own picture",  "Own music",
    }};
    // What rows 0 to 9 report, before the ON or OFF caption.
    static constexpr std::array<const char*, 10> FEATURE_REPORTS = {{
        "Skill bar refresh ", "Silent zone list ", "Combine loop ", "Idle hop ",  "Idle walk ",
        "Buff keeper ",       "Auto chat ",        "Server chat ",  "Pet guard ", "Auto remove ",
    }};
    static constexpr const char* NUMBER_JOINER = ". ";
    static constexpr const char* STATUS_PREFIX = "State: ";
    // The status that marks a row as on (the on text of the switches' second pair).
    static constexpr const char* ON_MARKER = "enabled";

    // The menus of the rows.
    static constexpr const char* REMOVAL_ADD = "Add an id";
    static constexpr const char* REMOVAL_SHOW = "Show list";
    static constexpr const char* REMOVAL_CLEAR = "Empty list";
    static constexpr const char* PICTURE_PICK = "Choose picture";
    static constexpr const char* MUSIC_PICK = "Choose music";
    static constexpr const char* REMOVAL_CLEARED = "Removal list emptied";
    static constexpr const char* LIST_SEPARATOR = ", ";

    // The value inputs, kinds 0 to 8: the box's title (which names the kind when the text
    // comes back) and the hint in the empty field.
    static constexpr int32_t KIND_COUNT = 9;
    static constexpr std::array<const char*, KIND_COUNT> INPUT_TITLES = {{
        "Assist: walk speed", "Assist: time scale", "Assist: auto chat text", "Assist: server chat text",
        "Assist: remove item", "Assist: boss to search", "Assist: limit number", "Assist: typing line",
        "Assist: frame rate",
    }};
    static constexpr std::array<const char*, KIND_COUNT> INPUT_HINTS = {{
        "Walk speed", "Time scale", "Chat text", "Server chat text", "Item id to remove", "Boss name", "Limit",
        "Typing line text", "Frame rate",
    }};
    // The confirmations, before the value.
    static constexpr const char* WALK_SPEED_SET = "Walk speed: ";
    static constexpr const char* TIME_SCALE_SET = "Time scale: ";
    static constexpr const char* AUTO_CHAT_SET = "Auto chat text: ";
    static constexpr const char* SERVER_CHAT_SET = "Server chat text: ";
    static constexpr const char* REMOVAL_ADDED = "Removing item ";
    static constexpr const char* REMOVAL_ADDED_END = " from now on";
    static constexpr const char* ZONE_SEARCH_NAME_SET = "Boss to search: ";
    static constexpr const char* LIMIT_SET = "Limit number: ";
    static constexpr const char* MARQUEE_SET = "Typing line: ";
    static constexpr const char* FRAME_RATE_SET = "Frame rate: ";
    // The failures, before the typed text.
    static constexpr const char* NOT_A_WHOLE_NUMBER = "Not a whole number: ";
    static constexpr const char* NOT_A_NUMBER = "Not a number: ";

    // The value rows: labels (those of 900, 904 and 908 are the hints of kinds 0, 4 and 8)
    // and the joiners between label and value.
    static constexpr std::array<const char*, KIND_COUNT> ROW_LABELS = {{
        INPUT_HINTS[0], "Time scale", "Auto chat", "Server chat", INPUT_HINTS[4], "Boss", "Limit", "Typing line",
        INPUT_HINTS[8],
    }};
    static constexpr std::array<const char*, 15> JOINERS = {{
        " ", ",", ";", ":", " - ", "=", "/", "|", "(", ")", "[", "]", "+", "#", "*",
    }};
};

}  // namespace rpg
