/*
 * Supplies compile-time strings in two groups: the slash words a typed line is matched against,
 * and the messages, captions and name fragments put on screen. The constants are plain character
 * pointers, so == between two of them compares addresses and + between two does not compile; one
 * side has to be a std::string. Some texts are whole sentences, some are formats with numbered
 * places, and some are fragments whose leading or trailing space belongs to the joined result.
 */
#pragma once

namespace rpg {

// The training's own words: its chat command words and the fixed texts it shows. The
// words sharing a beginning are told apart by their argument forms, tried in row order.
struct AutoTrainTexts {
    // A word that begins another one is kept apart by the number test in AutoTrainCommands::argOf.
    // "/mob 12" leaves "12" after this word and matches, while "/mobid 12" leaves "id 12", which
    // is no number, so the line stays free for the longer word. A new word made of this one plus
    // digits would break that: "/mob2" already reads as "/mob" with the argument 2.
    static constexpr const char* MONSTER_WORD = "/mob";
    static constexpr const char* TEMPLATE_WORD = "/kind";
    static constexpr const char* PICK_WORD = "/pick";
    static constexpr const char* OWNER_WORD = "/owner";
    static constexpr const char* TRIES_WORD = "/tries";
    static constexpr const char* ITEM_WORD = "/item";
    static constexpr const char* SKIP_WORD = "/skip";
    static constexpr const char* ITEM_TYPE_WORD = "/itemtype";
    static constexpr const char* SKIP_TYPE_WORD = "/skiptype";
    static constexpr const char* RESET_WORD = "/resetitems";
    static constexpr const char* SECOND_RESET_WORD = "/resetherbs";
    static constexpr const char* KEEPER_WORD = "/keeper";
    static constexpr const char* ELITE_WORD = "/elite";
    static constexpr const char* MONSTER_ID_WORD = "/mobid";
    static constexpr const char* TEMPLATE_ID_WORD = "/kindid";
    static constexpr const char* CLEAR_MONSTERS_WORD = "/clearmobs";
    static constexpr const char* SKILL_WORD = "/skill";
    // Skill ids are kept as int8_t, and argOf for that type refuses 128 and above instead of
    // wrapping it to a negative id.
    static constexpr const char* SKILL_ID_WORD = "/skillid";
    static constexpr const char* SKILL_RESET_WORD = "/skillreset";
    static constexpr const char* POTION_WORD = "/potion";
    static constexpr const char* STEP_WORD = "/step";

    // Formats hold {0} and {1}.
    static constexpr const char* MONSTER_REMOVED = "No longer attacking monster ";
    // Belongs to a toggle that returned true, the value having been appended; the removal text
    // belongs to false.
    static constexpr const char* MONSTER_ADDED = "Attacking monster ";
    static constexpr const char* ITEM_REMOVED = "No longer picking {0} ({1})";
    static constexpr const char* ITEM_ADDED = "Picking {0} ({1})";
    static constexpr const char* TEMPLATE_REMOVED = "No longer attacking every {0} ({1})";
    static constexpr const char* TEMPLATE_ADDED = "Attacking every {0} ({1})";
    // One text serves both directions of a toggle, so unlike the item pair above it does not tell
    // whether the type went in or out.
    static constexpr const char* ITEM_TYPE_TOGGLED = "Picked item types changed: ";
    static constexpr const char* NOTHING_FOCUSED = "Nothing is focused";
    static constexpr const char* PICK_SWITCH = "Picking up items: ";
    static constexpr const char* OWNER_SWITCH = "Own items only: ";
    static constexpr const char* TRIES_SWITCH = "Pick tries: ";
    // The leading space keeps this apart from the text it is appended to.
    static constexpr const char* TRIES_LIMITED = " (limited)";
    static constexpr const char* TRIES_UNLIMITED = " (not limited)";
    static constexpr const char* TRIES_SET = "Pick tries limit: ";
    // Format A and format B of the skip list: A reads right on removal, B on addition.
    static constexpr const char* SKIP_A = "Picking {0} ({1}) again";
    // The sense is the reverse of the pick list's: adding an item to the skip list means it stays
    // on the ground, so this one goes with a toggle that returned true.
    static constexpr const char* SKIP_B = "Leaving {0} ({1}) on the ground";
    static constexpr const char* NO_ITEM_FOCUSED = "No item is focused";
    static constexpr const char* SKIP_TYPE_TOGGLED = "Skipped item types changed: ";
    static constexpr const char* ITEMS_RESET = "Item choices reset";
    static constexpr const char* ITEMS_RESET_HERBS = "Item choices reset, herbs picked";
    static constexpr const char* ELITE_SWITCH = "Avoiding elites: ";
    static constexpr const char* MONSTERS_CLEARED = "Attacking any monster";
    static constexpr const char* SKILL_REMOVED = "Not using {0} ({1})";
    static constexpr const char* SKILL_ADDED = "Using {0} ({1})";
    static constexpr const char* NO_SUCH_SKILL = "The class has no such skill";
    static constexpr const char* NO_CURRENT_SKILL = "No skill is chosen";
    static constexpr const char* SKILL_ID_TOGGLED = "Training skills changed: ";
    static constexpr const char* SKILLS_RESET = "Training skills reset";
    static constexpr const char* POTIONS_OFF = "Potion thresholds are off";
    // The percent signs are literal and stand outside the places: 20 and 30 give "Potions at HP
    // 20% and MP 30%".
    static constexpr const char* POTIONS_SET = "Potions at HP {0}% and MP {1}%";
    // Has a single place, so an MP value handed to it would not be shown.
    static constexpr const char* POTION_HP_SET = "Potions at HP {0}%";
    static constexpr const char* STEP_SWITCH = "High ground steps: ";
    // What a typed id that no template has is called.
    static constexpr const char* UNKNOWN_NAME = "unknown";
    // A skill with this in its lower-cased name strikes from where the character stands.
    static constexpr const char* RANGED_SKILL_WORD = "shot";

    // The training spot keeper.
    static constexpr const char* KEEPER_STOP_FIGHT = "Stop the server's fight";
    // Three fragments that enclose a name and a number: with Wolf and 500 they read "Train on Wolf
    // (HP 500)". The spaces inside them are the only ones in the result.
    static constexpr const char* KEEPER_TEMPLATE_PREFIX = "Train on ";
    static constexpr const char* KEEPER_TEMPLATE_HP = " (HP ";
    static constexpr const char* KEEPER_TEMPLATE_END = ")";
    static constexpr const char* KEEPER_ALL = "Train on every monster";
    static constexpr const char* KEEPER_CHOSEN = "Train on the chosen monsters";
    static constexpr const char* KEEPER_FLAG = "Spot mark: ";
    static constexpr const char* KEEPER_STOP = "Stop training";
    static constexpr const char* KEEPER_JUMPS_ON = "Move by jumps";
    static constexpr const char* KEEPER_JUMPS_OFF = "Move by walking";
    // Built like the template caption, with an id in the brackets: "Add Wolf (#31)".
    static constexpr const char* KEEPER_FOCUS_PREFIX = "Add ";
    static constexpr const char* KEEPER_FOCUS_ID = " (#";
    static constexpr const char* KEEPER_FOCUS_END = ")";
    static constexpr const char* KEEPER_STATE_ON = "on";
    static constexpr const char* KEEPER_STATE_OFF = "off";
    static constexpr const char* KEEPER_CLEARED = "Training choices cleared";
    static constexpr const char* KEEPER_STOPPED = "Training stopped";
    static constexpr const char* KEEPER_NOTHING_FOCUSED = "No monster is focused";
    static constexpr const char* KEEPER_ADDED = "Added monster ";
    static constexpr const char* KEEPER_JUMPS = "Moving by jumps: ";
    static constexpr const char* KEEPER_NOTHING_CHOSEN = "No monster is chosen";
    static constexpr const char* LOW_MP_TITLE = "Low MP";
    static constexpr const char* LOW_MP_HINT = "Go home below this MP percent";
    static constexpr const char* LOW_MP_SET = "Going home below MP ";
    static constexpr const char* LOW_MP_UNIT = "%";
    static constexpr const char* LOW_MP_ERROR = "Type a whole number";
};

}  // namespace rpg
