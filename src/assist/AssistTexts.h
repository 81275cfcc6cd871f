#pragma once

#include <array>
#include <cstdint>

namespace rpg {

// The assist layer's own words: its chat command words, in the order they are tried, and
// the fixed texts it shows. No word contains the rename word, and no word begins with an
// earlier prefix word, so every command stays reachable.
struct AssistTexts {
    enum class Match { Equal, Prefix, Contains };
    struct Command {
        const char* word;
        Match match;
    };
    static constexpr int32_t COMMAND_COUNT = 39;
    static constexpr std::array<Command, COMMAND_COUNT> COMMANDS = {{
        {"/spot", Match::Equal},          // 1 the training spot keeper's menu
        {"%nick%", Match::Contains},      // 2 the own displayed name
        {"/edge", Match::Equal},          // 3 the edge buttons
        {"/quick", Match::Equal},         // 4 the quick menu
        {"/bag0", Match::Equal},          // 5-8 the inventory layout
        {"/bag1", Match::Equal},
        {"/bag2", Match::Equal},
        {"/bag3", Match::Equal},
        {"/backdrop", Match::Prefix},     // 9 the own background picture
        {"/bossname ", Match::Prefix},    // 10 the boss the zone search looks for
        {"/logo", Match::Equal},          // 11 the centred logo
        {"/zonefrom", Match::Prefix},     // 12 the zone search's next zone
        {"/zonereset", Match::Equal},     // 13 the zone search from zone 0
        {"/zonesearch", Match::Equal},    // 14 the zone search
        {"/autochat ", Match::Prefix},    // 15 the repeated chat text
        {"/serverchat ", Match::Prefix},  // 16 the repeated server chat text
        {"/serverchaton", Match::Equal},  // 17
        {"/autochaton", Match::Equal},    // 18
        {"/remove ", Match::Prefix},      // 19 a template for the automatic removal
        {"/combo", Match::Equal},         // 20 the combine loop
        {"/upgrade", Match::Equal},       // 21 the upgrade loop
        {"/joystick", Match::Equal},      // 22 the on-screen stick
        {"/mystats", Match::Equal},       // 23
        {"/petstats", Match::Equal},      // 24
        {"/nearby", Match::Equal},        // 25
        {"/autoremove", Match::Equal},    // 26
        {"/relogin", Match::Equal},       // 27
        {"/revive", Match::Equal},        // 28
        {"/attack", Match::Equal},        // 29
        {"/skillbar", Match::Equal},      // 30
        {"/zonelist", Match::Equal},      // 31
        {"/bosslist", Match::Equal},      // 32
        {"/spotguard", Match::Equal},     // 33
        {"/bossfocus", Match::Equal},     // 34
        {"/bosslines", Match::Equal},     // 35
        {"/zone ", Match::Prefix},        // 36 a zone change
        {"/timescale ", Match::Prefix},   // 37 the game's time scale
        {"/speed ", Match::Prefix},       // 38 the own walk speed
        {"/window", Match::Prefix},       // 39 the extra feature window
    }};

    // Toggle feedback: the text, then the ON or OFF caption.
    static constexpr const char* EDGE_BUTTONS = "Edge buttons ";
    static constexpr const char* CUSTOM_BACKGROUND = "Own background ";
    static constexpr const char* CENTRE_LOGO = "Centred logo ";
    static constexpr const char* ZONE_SEARCH = "Boss search ";
    static constexpr const char* SERVER_CHAT = "Server chat ";
    static constexpr const char* AUTO_CHAT = "Auto chat ";
    static constexpr const char* COMBO_LOOP = "Combine loop ";
    static constexpr const char* UPGRADE_LOOP = "Upgrade loop ";
    static constexpr const char* OWN_STATS = "Own stats ";
    static constexpr const char* COMPANION_STATS = "Companion stats ";
    static constexpr const char* NEARBY_LIST = "Nearby players ";
    static constexpr const char* AUTO_REMOVE = "Auto remove ";
    static constexpr const char* AUTO_RELOGIN = "Auto relogin ";
    static constexpr const char* AUTO_REVIVE = "Auto revive ";
    static constexpr const char* SKILL_BAR_REFRESH = "Skill bar refresh ";
    static constexpr const char* SILENT_ZONE_LIST = "Silent zone list ";
    // Messages: a text, then the value where one follows.
    static constexpr const char* ZONE_SEARCH_NAME_SET = "Boss to search: ";
    static constexpr const char* ZONE_SEARCH_NEXT_SET = "Boss search from zone ";
    static constexpr const char* ZONE_SEARCH_RESET = "Boss search from zone 0";
    static constexpr const char* AUTO_CHAT_SET = "Auto chat text: ";
    static constexpr const char* SERVER_CHAT_SET = "Server chat text: ";
    static constexpr const char* REMOVAL_ADDED = "Removing: ";
    static constexpr const char* TIME_SCALE_SET = "Time scale: ";
    static constexpr const char* MOVE_SPEED_SET = "Walk speed: ";
    static constexpr const char* BAD_NUMBER = "Not a number";
    static constexpr const char* AUTO_ATTACK_ON = "Auto attack on";
    static constexpr const char* AUTO_ATTACK_OFF = "Auto attack off";
    static constexpr const char* BOSS_LIST_ON = "Boss list shown";
    static constexpr const char* BOSS_LIST_OFF = "Boss list hidden";
    static constexpr const char* SPOT_GUARD_ON = "Spot guard on";
    static constexpr const char* SPOT_GUARD_OFF = "Spot guard off";
    static constexpr const char* BOSS_FOCUS_ON = "Boss focus on";
    static constexpr const char* BOSS_FOCUS_OFF = "Boss focus off";
    static constexpr const char* BOSS_LINES_ON = "Boss lines on";
    static constexpr const char* BOSS_LINES_OFF = "Boss lines off";
    static constexpr const char* TRADE_INVITED = "Trade asked of ";
    static constexpr const char* TRADE_NO_FOCUS = "Choose a player to trade with first";
    static constexpr const char* ZONE_SEARCH_NO_NAME = "Name the boss to search for first";
    static constexpr const char* ZONE_SEARCH_ABORTED = "Boss search stopped";
    static constexpr const char* ZONE_SEARCH_FOUND = "Boss found!";
    static constexpr const char* ZONE_SEARCH_END = "Boss search ended: no zone after 127";
    static constexpr const char* SERVER_CHAT_EMPTY = "No server chat text set";
    static constexpr const char* AUTO_CHAT_EMPTY = "No auto chat text set";
    static constexpr const char* AUTO_BUFF_WRONG_CLASS = "The buff keeper needs the third class";
    static constexpr const char* AUTO_BUFF_OFF = "Buff keeper off";
    static constexpr const char* REPEAT_BUY_DONE = "Buying done";
    static constexpr const char* REPEAT_BUY_ABORTED = "Buying stopped";

    // The assist menu's captions, by action.
    static constexpr const char* MENU_TRAVEL = "Travel";
    static constexpr const char* MENU_TRAINING = "Training";
    static constexpr const char* MENU_BOSSES = "Bosses";
    static constexpr const char* MENU_COLLECTOR = "Collector";
    static constexpr const char* MENU_DISPLAY = "Display";
    static constexpr const char* MENU_GRAPHICS = "Graphics";
    static constexpr const char* MENU_RECOVERY = "Recovery";

    // The overlay's texts.
    static constexpr const char* CLOCK_LABEL = "Time: ";
    static constexpr const char* FIGHTS_YOU = " attacks you";
    static constexpr const char* FIGHTS_OTHER = " attacks ";
    static constexpr const char* BOSS_SEPARATOR = " - ";
    static constexpr const char* BOSS_HP = " HP";
    static constexpr const char* BOSS_FAR = " (far)";
    static constexpr const char* BOSS_NEAR = " (near)";
    static constexpr const char* TRAINING_LINE = MENU_TRAINING;
    static constexpr const char* REVIVE_LINE = "Auto revive";
    static constexpr const char* ATTACK_LINE = "Auto attack";
    static constexpr const char* BOSS_LINES_LINE = "Boss lines";
    static constexpr const char* BOSS_FOCUS_LINE = "Boss focus";
    static constexpr const char* COLLECTOR_LINE = MENU_COLLECTOR;
    static constexpr const char* RELOGIN_LINE = "Auto relogin";
    static constexpr const char* COMBO_NO_ITEM = "No item chosen";
    static constexpr const char* COMBO_CURRENT = "Now: ";
    static constexpr const char* COMBO_NO_CURRENT = "Now: -";
    static constexpr const char* COMBO_TARGET = "Wanted: ";
    static constexpr const char* COMBO_TARGET_SUFFIX = " stars";
    static constexpr const char* COMBO_GOLD = "Gold: ";
    static constexpr const char* COMBO_CURRENCY = "Gems: ";
    static constexpr const char* COMBO_STONES = "Stones: ";
    static constexpr const char* OWN_STATS_TITLE = "Me";
    static constexpr const char* COMPANION_STATS_TITLE = "Companion";
    static constexpr std::array<const char*, 4> STAT_LABELS = {"Power: ", "Attack: ", "Defence: ", "Points: "};
    static constexpr const char* STAT_SEPARATOR = " / ";
    static constexpr const char* HP_LABEL = "HP: ";
    static constexpr const char* MP_LABEL = "MP: ";
    static constexpr const char* RESERVE_LABEL = "Reserve: ";
    static constexpr const char* MAP_ZONE = " zone ";
    static constexpr const char* MAP_X = " x ";
    static constexpr const char* MAP_Y = " y ";
    static constexpr const char* MAP_SEPARATOR = ",";
    static constexpr const char* FPS_LABEL = "FPS: ";
    static constexpr const char* TARGET_SEPARATOR = " ";
    static constexpr const char* TARGET_JOIN = "/";
    static constexpr const char* TARGET_END = "";
    static constexpr const char* PROGRESS_SEPARATOR = " / ";
    static constexpr const char* HP_BAR_SEPARATOR = " / ";
    static constexpr std::array<const char*, 6> TARGET_STATES = {"Stunned", "Held", "Marked", "Caught", "Counting ",
                                                                 "Glowing"};
    static constexpr const char* TARGET_COUNT_SUFFIX = "s";
    // Team flag labels, flags 1 to 11.
    static constexpr std::array<const char*, 11> TEAM_FLAG_LABELS = {
        "Blue", "Red", "Purple", "Gold", "Green", "Pink", "Orange", "Black", "Nine", "Ten", "Eleven"};

    // Resources of the start-up loading.
    static constexpr const char* LINK_TEXT_RESOURCE = "text/link.txt";
    static constexpr const char* LINK_TEXT_MISSING = "";
    // The pictures on the two assist buttons (the assist menu and the assist settings).
    static constexpr const char* ASSIST_ICON_1 = "/hud/assist_icon_1";
    static constexpr const char* ASSIST_ICON_2 = "/hud/assist_icon_2";
    static constexpr const char* MARQUEE_KEY = "assistMarquee";
    static constexpr const char* INVENTORY_MODE_PREFERENCE = "inventoryMode";
};

}  // namespace rpg
