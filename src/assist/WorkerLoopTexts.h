#pragma once

#include <array>

namespace rpg {

// The words of the assist's repeating loops (combine, upgrade, stat raise) and of the item
// trade orders: messages, captions and dialog texts.
struct WorkerLoopTexts {
    // The combine loop's endings.
    static constexpr const char* COMBO_ABORTED = "Combine loop stopped";
    static constexpr const char* COMBO_REACHED = "Combine loop done: the wanted value is reached";
    static constexpr const char* COMBO_NO_GOLD = "Combine loop stopped: not enough gold";
    // The upgrade loop's endings.
    static constexpr const char* UPGRADE_NO_TARGET = "Upgrade loop stopped: no wanted percent set";
    static constexpr const char* UPGRADE_REACHED = "Upgrade loop done: the wanted percent is reached";
    static constexpr const char* UPGRADE_ABORTED = "Upgrade loop stopped";
    // The stat raise: start (text, statistic, text, value), end and refusal.
    static constexpr const char* STAT_RAISE_START = "Raising ";
    static constexpr const char* STAT_RAISE_TO = " to ";
    static constexpr const char* STAT_RAISE_DONE = "Statistic raised";
    static constexpr const char* STAT_RAISE_ERROR = "No statistic raise: choose a statistic and type a number above 0";
    static constexpr std::array<const char*, 5> STAT_NAMES = {"Strength", "Vitality", "Energy", "Agility", "Luck"};
    // The panel's assist count inputs: what was set.
    static constexpr const char* COMBINE_COUNT_SET = "Combine ";
    static constexpr const char* COMBINE_COUNT_UNTIL = " until its value is ";
    static constexpr const char* COMBINE_COUNT_END = "";
    static constexpr const char* NOTE_COUNT_SET = "Upgrade until ";
    static constexpr const char* NOTE_COUNT_END = "%";
    static constexpr const char* BUY_COUNT_SET = "Buy ";
    static constexpr const char* BUY_COUNT_OF = " of ";
    static constexpr const char* NO_ITEM_NAME = "-";
    static constexpr const char* COMBINE_COUNT_CAPTION = "Auto combine";

    // The item trade: the bag and shop menus' captions.
    static constexpr const char* TIMED_USE_ADD = "Use every...";
    static constexpr const char* TIMED_USE_REMOVE = "Stop timed use";
    static constexpr const char* WEAR_LIST_A_ADD = "Add to wear list A";
    static constexpr const char* WEAR_LIST_A_REMOVE = "Remove from wear list A";
    static constexpr const char* WEAR_LIST_B_ADD = "Add to wear list B";
    static constexpr const char* WEAR_LIST_B_REMOVE = "Remove from wear list B";
    // The three dialogs (the two counts share their hint).
    static constexpr const char* INTERVAL_TITLE = "Use interval";
    static constexpr const char* INTERVAL_HINT = "Seconds between two uses";
    static constexpr const char* SELL_COUNT_TITLE = "Sell how many";
    static constexpr const char* BUY_COUNT_TITLE = "Buy how many";
    static constexpr const char* COUNT_HINT = "Count";
    // The item trade's messages.
    static constexpr const char* TIMED_USE_SET = "Using ";
    static constexpr const char* TIMED_USE_EVERY = " every ";
    static constexpr const char* TIMED_USE_SECONDS = " s";
    static constexpr const char* TRADE_BAD_NUMBER = "Not a number";
    static constexpr const char* TRADE_BAD_COUNT = "Type a count of 1 or more";
    static constexpr const char* SELL_SLOT_CHANGED = "Selling stopped: the bag slot changed";
    static constexpr const char* SELL_FINISHED = "Selling finished";
    static constexpr const char* WEAR_RUN_BUSY = "Already putting on items";
};

}  // namespace rpg
