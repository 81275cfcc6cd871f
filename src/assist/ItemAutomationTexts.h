/*
 * Holds the wordings, store keys and texture names of the item automations as compile-time
 * constants, with one helper that picks a state word. Many messages are cut into pieces with their
 * spaces kept at the cut, so that a value can be set straight between them. Some constants are
 * more than display text: they are compared with map names, searched for in item names or used as
 * keys, and changing those changes behaviour.
 */
#pragma once

#include <string>

namespace rpg {

// The fixed texts of the item automations: recovery, item use, the collector and the exit
// shortcuts.
struct ItemAutomationTexts {
    // The state words of the feature menus.
    static constexpr const char* STATE_ON = " [on]";
    static constexpr const char* STATE_OFF = " [off]";
    // The word brings its own leading space, so it follows a caption directly: "Every item"
    // becomes "Every item [on]".
    static std::string stateWord(bool on) { return on ? STATE_ON : STATE_OFF; }

    // --- item use ---
    static constexpr const char* BUFF_REMOVED = "Stopped keeping up ";
    static constexpr const char* BUFF_REMOVED_END = "";
    // With its end piece this frames a name: "Keeping up Haste from now on". The spaces at the cut
    // belong to the pieces.
    static constexpr const char* BUFF_ADDED = "Keeping up ";
    static constexpr const char* BUFF_ADDED_END = " from now on";
    static constexpr const char* TEMPLATE_MODE = "template";
    static constexpr const char* ICON_MODE = "icon";

    // --- recovery ---
    static constexpr const char* BOARD_REQUEST = "Board request";
    static constexpr const char* BOARD_ANSWER = "Answer board requests";
    static constexpr const char* HOME_STOCK = "Potion stock at home";
    // The label ends in a space and the units begin with one, so one label serves both rules: "HP
    // below 500 points" and "HP below 30 %".
    static constexpr const char* HP_LABEL = "HP below ";
    static constexpr const char* MP_LABEL = "MP below ";
    static constexpr const char* UNIT = " points";
    static constexpr const char* PERCENT = " %";
    // Put together with the seconds piece: "Check every 5 s".
    static constexpr const char* INTERVAL = "Check every ";
    static constexpr const char* SECONDS = " s";
    static constexpr const char* SAVE_SETTINGS = "Keep the settings";
    static constexpr const char* HP_BELOW_CLEARED = "HP points rule cleared";
    static constexpr const char* HP_PERCENT_CLEARED = "HP percent rule cleared";
    static constexpr const char* MP_BELOW_CLEARED = "MP points rule cleared";
    static constexpr const char* MP_PERCENT_CLEARED = "MP percent rule cleared";
    static constexpr const char* INTERVAL_SET = "Recovery check every ";
    static constexpr const char* INTERVAL_SET_END = " s";
    // The percent messages say "at most" and the points messages "below": by this wording the
    // typed value itself still counts for a percent, but not for points. Keep the words in step
    // with the comparisons.
    static constexpr const char* HP_PERCENT_SET = "Potion when HP is at most ";
    static constexpr const char* MP_PERCENT_SET = "Potion when MP is at most ";
    static constexpr const char* HP_BELOW_SET = "Potion when HP is below ";
    static constexpr const char* MP_BELOW_SET = "Potion when MP is below ";
    static constexpr const char* HP_PERCENT_ERROR = "The HP percent must be a number";
    static constexpr const char* MP_PERCENT_ERROR = "The MP percent must be a number";
    static constexpr const char* HP_BELOW_ERROR = "The HP points must be a number";
    static constexpr const char* MP_BELOW_ERROR = "The MP points must be a number";
    static constexpr const char* INTERVAL_ERROR = "The interval must be a number";
    // The store keys of the recovery settings.
    static constexpr const char* KEY_BOARD_REQUEST = "recoveryBoardRequest";
    // Keys must differ from one another, or two settings would share one stored value. Unlike the
    // captions they can't be reworded freely: a value saved under the old key would no longer be
    // found.
    static constexpr const char* KEY_BOARD_ANSWER = "recoveryBoardAnswer";
    static constexpr const char* KEY_HOME_STOCK = "recoveryHomeStock";
    static constexpr const char* KEY_HP_PERCENT = "recoveryHpPercent";
    static constexpr const char* KEY_MP_PERCENT = "recoveryMpPercent";
    static constexpr const char* KEY_HP_BELOW = "recoveryHpBelow";
    static constexpr const char* KEY_MP_BELOW = "recoveryMpBelow";
    static constexpr const char* KEY_SAVE = "recoverySave";

    // --- the collector ---
    static constexpr const char* COLLECT_ANY_TEMPLATE = "Collect";
    static constexpr const char* COLLECT_ANY_ITEM = "Every item";
    static constexpr const char* COLLECT_LISTED = "Collect the listed";
    static constexpr const char* COLLECT_JUMP = "Jump to items";
    // Framed around the number: "Range 100 px".
    static constexpr const char* COLLECT_RANGE = "Range ";
    static constexpr const char* COLLECT_RANGE_END = " px";
    static constexpr const char* COLLECT_SHOW_LIST = "Show the list";
    static constexpr const char* COLLECT_CLEAR_LIST = "Empty the list";
    static constexpr const char* COLLECT_ADD_ID = "Add an id";
    // Three pieces around a name and an id: "Add Potion (13)".
    static constexpr const char* COLLECT_ADD_FOCUS = "Add ";
    static constexpr const char* COLLECT_ADD_FOCUS_ID = " (";
    static constexpr const char* COLLECT_ADD_FOCUS_END = ")";
    static constexpr const char* COLLECTOR_SWITCHED = "Collector ";
    static constexpr const char* ANY_ITEM_SWITCHED = "Every item ";
    static constexpr const char* JUMP_SWITCHED = "Jump to items ";
    static constexpr const char* LIST_EMPTY = "The collect list is empty";
    // The ids follow, with the separator between them: "Collecting: 13 14".
    static constexpr const char* LIST_SHOWN = "Collecting: ";
    static constexpr const char* LIST_SEPARATOR = " ";
    static constexpr const char* LIST_CLEARED = "The collect list is empty now";
    // The same framing as the menu's caption, with a longer end: "Added Potion (13) to the list".
    static constexpr const char* FOCUS_ADDED = "Added ";
    static constexpr const char* FOCUS_ADDED_ID = " (";
    static constexpr const char* FOCUS_ADDED_END = ") to the list";
    static constexpr const char* RANGE_SET = "Collect range: ";
    static constexpr const char* ID_ADDED = "Collecting id ";
    static constexpr const char* COLLECT_BAD_NUMBER = "Type a number";

    // --- exits and item shortcuts ---
    static constexpr const char* NO_RECALL_ITEM = "No recall item in the bag";
    // The five labels are single characters because they are drawn 6 or 7 units in from the left
    // side of a button 16 wide; a longer word would run over its edge.
    static constexpr const char* EXIT_LEFT_LABEL = "<";
    static constexpr const char* EXIT_MIDDLE_LABEL = "^";
    static constexpr const char* EXIT_RIGHT_LABEL = ">";
    static constexpr const char* ZONE_LABEL = "Z";
    static constexpr const char* MENU_LABEL = "A";
    // The maps without exit buttons.
    static constexpr const char* EXCLUDED_MAP_1 = "Arena";
    // Compared whole with the map's name, so case and spaces count: a map called "Arena 2" would
    // still show the buttons.
    static constexpr const char* EXCLUDED_MAP_2 = "Prison";
    static constexpr const char* EXCLUDED_MAP_3 = "Trial Hall";
    // Bag items the special button uses: their template name holds one of these.
    static constexpr const char* SPECIAL_ITEM_1 = "Teleport";
    // Matched anywhere in the name and with case: "Warp" finds "Warp stone" but not "warp stone".
    // A further word must also be added to the list in useSpecialItem().
    static constexpr const char* SPECIAL_ITEM_2 = "Scroll of return";
    static constexpr const char* SPECIAL_ITEM_3 = "Portal";
    static constexpr const char* SPECIAL_ITEM_4 = "Warp";
    // Relative to the resource root, Main::res; the extension is stripped before the image is
    // loaded.
    static constexpr const char* EDGE_BUTTON_TEXTURE = "assist/edge_button.png";
    // Loaded separately from the normal texture, so if one is missing, only that state of the
    // buttons goes without a picture.
    static constexpr const char* EDGE_BUTTON_PRESSED_TEXTURE = "assist/edge_button_pressed.png";
};

}  // namespace rpg
