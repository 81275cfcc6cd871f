#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace rpg::test {

// The demo world of the protocol peer, written out as a peer script (the format of
// tools/peer/demo.peer): the connect, the data-pack download, a guest or typed login, the
// game data blocks, one character, its record, worn items and bag, a meadow with monsters,
// an NPC, items on the ground and an exit to a second map, and the answers to walking,
// attacking and picking up. Once the character is in the world the peer sends steady world
// messages. tools/demogen writes it; the committed tools/peer/demo.peer is its output.
// It needs nothing of the client, so the peer program and the tool can build it alone.
class DemoScript {
public:
    // The world as the script builds it, for the tests that walk it.
    static constexpr int32_t CHARACTER_ID = 501;
    static constexpr const char* CHARACTER_NAME = "Ann";
    static constexpr const char* GUEST_NAME = "guest-demo";
    static constexpr int32_t DATA_VERSION = 7;
    static constexpr int FIRST_MAP = 1;   // the packaged meadow
    static constexpr int SECOND_MAP = 2;  // the packaged platforms, behind the meadow's exit
    static constexpr int MONSTERS = 3;
    static constexpr int MAP_ITEMS = 2;
    static constexpr int16_t FIRST_MAP_ITEM_ID = 40;
    static constexpr int16_t START_X = 200;
    static constexpr int16_t START_Y = 288;  // the meadow's ground row (12) times the tile size
    // The meadow's exit: its right end, 60 tiles of 24 pixels.
    static constexpr int16_t EXIT_LEFT = 1380;
    static constexpr int16_t EXIT_RIGHT = 1440;
    static constexpr int32_t WORLD_PERIOD_MS = 250;
    // Every monster has this many hit points and every hit takes HIT of them; a killed
    // monster drops an item (FIRST_DROP_ID + its index) and is back after RESPAWN_MS.
    static constexpr int32_t MONSTER_HP = 150;
    static constexpr int32_t HIT = 30;
    static constexpr int32_t RESPAWN_MS = 8000;
    static constexpr int16_t FIRST_DROP_ID = 50;
    // The bag: five potions, two herbs and a cap to wear, which gives attack + CAP_ATTACK.
    // The second use of the herbs asks DROP_QUESTION.
    static constexpr int POTIONS = 5;
    static constexpr const char* CAP_NAME = "Leather Cap";
    static constexpr int CAP_ATTACK = 5;
    // The spare tunic (the worn tunic's template) in the bag's last slot, for the assist's
    // wear list.
    static constexpr int SPARE_TUNIC_SLOT = 3;
    static constexpr const char* DROP_QUESTION = "Drop the herbs?";
    // The second map: its ground (row 16), where one arrives, and its exit back at the left
    // wall; coming back, one arrives on the meadow just before its exit.
    static constexpr int16_t SECOND_GROUND_Y = 384;
    static constexpr int16_t SECOND_START_X = 440;
    static constexpr int16_t BACK_EXIT_LEFT = 48;
    static constexpr int16_t BACK_EXIT_RIGHT = 96;
    static constexpr int16_t RETURN_X = 1320;
    // The quarry's one monster, on the arrival's side of the brick wall.
    static constexpr int16_t QUARRY_MONSTER_X = 500;
    static constexpr int16_t QUARRY_DROP_ID = FIRST_DROP_ID + MONSTERS;
    // Where the meadow's two map effects of our own sheets stand: a flower that idles and
    // blooms when the character comes within 50 px, and a fluttering flag.
    static constexpr int16_t FLOWER_X = 330;
    static constexpr int16_t FLAG_X = 60;
    // The warden on the meadow, her menu and what it leads to.
    static constexpr int WARDEN_TEMPLATE = 0;
    static constexpr int16_t WARDEN_X = 120;
    static constexpr int16_t WARDEN_PORTRAIT = 20030;
    static constexpr const char* WARDEN_TITLE = "What brings you here?";
    static constexpr const char* WARDEN_OPTIONS[] = {"Tell me about the meadow", "Show me the rules", "Can I help?",
                                                     "Sign the guest book", "Go fishing"};
    // Fishing, the warden's last choice: it takes one to the reed bank, a map the server
    // sends the grid of, shaped for the catch game's fixed spot: the character stands at
    // (470, 408) on the bank's edge, with the water to its left. Once the grid is there a
    // turn of five fish starts, with the herb as bait and 10 gold for each hook beyond it; a
    // pull catches a perch, a carp and a trout. The bank's exit leads back to the meadow.
    static constexpr int FISHING_OPTION = 4;
    static constexpr int FISHING_TARGETS = 5;
    static constexpr int32_t FISHING_PRICE = 10;
    static constexpr int FISHING_MAP = 4;
    static constexpr const char* FISHING_MAP_NAME = "Reed Bank";
    static constexpr int16_t FISHING_SPOT_X = 470;
    static constexpr int16_t FISHING_GROUND_Y = 408;  // the bank's ground row (17)
    static constexpr int FISHING_COLUMNS = 36, FISHING_ROWS = 22;
    static constexpr int FISHING_BANK_COLUMN = 19;  // the first column of the bank
    static constexpr int16_t FISHING_EXIT_LEFT = 792, FISHING_EXIT_RIGHT = 840;
    // The turn comes this long after the client asked for the grid: the character has
    // landed on the bank by then.
    static constexpr int FISHING_TURN_MS = 1200;
    // The server's windows. "Name your slime" asks for a form of two fields (a name and an
    // age), answered by an info line. "Activity" tells where the feature window opens (z)
    // and sends its data: eight level columns (the player at level 3, the feature not
    // activated) and four goals; claims and the activation are answered by info lines.
    // Both come after the collection in the warden's menu (wardenMenu).
    static constexpr int SLIME_NAME_OPTION = 6;
    static constexpr const char* SLIME_NAME_CAPTION = "Name your slime";
    static constexpr const char* SLIME_FORM_TITLE = "Name your slime";
    static constexpr const char* SLIME_NAMED_ANSWER = "The warden writes the slime's name in her book.";
    static constexpr int ACTIVITY_OPTION = 7;
    static constexpr const char* ACTIVITY_CAPTION = "Activity";
    static constexpr int16_t ACTIVITY_LEVEL = 3;
    static constexpr int ACTIVITY_COLUMNS = 8;
    static constexpr int ACTIVITY_GOALS = 4;
    static constexpr const char* ACTIVITY_HINT = "Press z to open your activity book.";
    static constexpr const char* LEVEL_REWARD_ANSWER = "The warden hands you the level reward.";
    static constexpr const char* GOAL_REWARD_ANSWER = "The warden hands you the goal reward.";
    static constexpr const char* ACTIVATION_ANSWER = "Your activity book now holds the second rewards.";
    // The quarry's berry bush (the harvest plant, NPC template 4): six pieces, a countdown of
    // 30 s; its menu's "Pick" drops three pieces.
    static constexpr int16_t BUSH_X = 360;
    static constexpr int BUSH_PIECES = 6;
    static constexpr int BUSH_PICKED = 3;
    static constexpr int32_t BUSH_SECONDS = 30;
    static constexpr const char* BUSH_OPTIONS[] = {"Pick", "Leave"};
    static constexpr const char* WARDEN_LINK = "https://example.org/meadow-rules";
    // The collection, the warden's entry after the fishing: seven entries, the first two
    // owned, the first complete and previewing a slime, the second previewing Bo's outfit;
    // a claim (127 1 id) is answered with the entry's new level (127 2 id level).
    static constexpr int COLLECTION_OPTION = 5;
    static constexpr const char* COLLECTION_CAPTION = "Collection";
    static constexpr int COLLECTION_ENTRIES = 7;
    static constexpr int16_t FIRST_COLLECTION_ID = 11;
    // The level a claim of the entry with this id brings.
    static constexpr int8_t claimedLevel(int16_t id) { return id == FIRST_COLLECTION_ID ? 3 : id == FIRST_COLLECTION_ID + 1 ? 2 : 1; }
    // Bo, a second player standing on the meadow, and the two actions the server lists for
    // him in the character menu.
    static constexpr int32_t BO_ID = 502;
    static constexpr const char* BO_NAME = "Bo";
    static constexpr int16_t BO_X = 290;
    static constexpr int64_t BO_VALUE = 48210;
    static constexpr const char* BO_TITLE = "Meadow runner";
    // His team flag: the red one.
    static constexpr int8_t BO_TEAM = 2;
    static constexpr int16_t WAVE_ID = 301;
    static constexpr int16_t BOW_ID = 302;
    static constexpr const char* WAVE_CAPTION = "Wave";
    static constexpr const char* BOW_CAPTION = "Bow";
    static constexpr const char* BOW_DESCRIPTION = "A polite bow";
    static constexpr const char* WAVE_ANSWER = "Bo waves back.";
    // The system menu's code the demo server knows, and its answers to the options inputs.
    static constexpr int32_t DEMO_CODE = 123456;
    static constexpr const char* CODE_ANSWER = "Code accepted: a gift waits in your bag.";
    static constexpr const char* WORLD_CHAT_ANSWER = "Your message went out to everyone.";
    static constexpr const char* BOW_ANSWER = "Bo bows in return.";
    // The server's lists: the friends (Bo online, Cid not), the enemies, Bo's private line,
    // the ranking that Bo's bow brings, the two topics and the server's two items.
    static constexpr int32_t CID_ID = 503;
    static constexpr const char* CID_NAME = "Cid";
    static constexpr const char* BO_PRIVATE_LINE = "Meet me at the bridge!";
    static constexpr int32_t BO_LINE_PERIOD_MS = 40000;
    static constexpr const char* RANKING_KEY = "Bow";
    static constexpr int RANKING_PLAYERS = 3;
    static constexpr int TOPICS = 2;
    static constexpr int SERVER_ITEMS = 2;
    static constexpr int TEXT_TABS = 2;
    // The patrol task: its first step counts the slimes killed on the meadow, the peer
    // telling each count (43) and the step done (41) this long after the last.
    static constexpr int PATROL_KILLS = 3;
    static constexpr int32_t STEP_DONE_MS = 1500;
    static constexpr const char* SECOND_STEP_TEXT = "Look round the quarry";

    // The warden's menu as sent: her options, then the blocks of the later entries.
    static std::vector<std::string> wardenMenu();
    // --- The warden's letter game and the quarry's versus bar ---
    // The warden's menu ends with the letter game: the server sends a picture and a word, each
    // tapped letter is answered (-85 1), the word's last letter ends the game (-85 2).
    static constexpr const char* LETTER_GAME_OPTION_TEXT = "Letter game";
    static constexpr int LETTER_GAME_OPTION = ACTIVITY_OPTION + 1;
    static constexpr const char* LETTER_GAME_WORD = "SLIME";
    // The warden's three services, after the letter game: a shop (-44 kind 0) of a cap, a
    // potion and a herb, whose cap bought (6) comes with the bag and the money anew; the box
    // (-35) of a few stored items, whose moves are answered with box and bag; the combine
    // (-81), where the herbs and the potions make a potion in an animation around her.
    static constexpr int SHOP_OPTION = LETTER_GAME_OPTION + 2;  // after the way to the pond
    static constexpr int BOX_OPTION = SHOP_OPTION + 1;
    static constexpr int COMBINE_OPTION = BOX_OPTION + 1;
    static constexpr const char* SHOP_CAPTION = "Shop";
    static constexpr const char* BOX_CAPTION = "Box";
    static constexpr const char* COMBINE_CAPTION = "Combine";
    static constexpr const char* SHOP_TAB = "Goods";
    static constexpr int32_t CAP_PRICE = 100, POTION_PRICE = 20, HERB_PRICE = 5;
    static constexpr int64_t MONEY = 2500;
    // The experience of the own record, which the panel and the character list show as power.
    static constexpr int64_t POWER = 150;
    static constexpr int64_t MONEY_AFTER_CAP = 2400;
    static constexpr int BOX_SLOTS = 6;
    static constexpr int BOX_POTIONS = 3, BOX_HERBS = 4;
    static constexpr const char* COMBINE_HELP = "Put herbs and potions in, then press Combine.";
    static constexpr const char* COMBINE_HEADER = "The warden's brew";
    // Entering the quarry starts a race of three pips; each slime killed there fills one of
    // the left side's, the third ends the race won (result 1).
    static constexpr const char* VERSUS_LEFT = "Meadow";
    static constexpr const char* VERSUS_RIGHT = "Quarry";
    static constexpr int VERSUS_PIPS = 3;
    static constexpr int VERSUS_SECONDS = 120;

    // --- The clan world (tools/peer/clan.peer, ./run --world clan) ---
    // Ann's task is of id 12 there, which brings the clan tab. She starts without a clan:
    // opening the tab searches with the empty text (-47), answered with two clans. Joining
    // the first (-51 kind 2 with its id) is answered with the own clan (-53): Ann of role 1
    // beside Bo (the leader) and Cid (role 2), and two notices, a message of Bo's and a
    // request of his at 1 of 3. A message written to the clan (-51 kind 0) comes back as
    // Ann's notice of CLAN_MESSAGE; Cid's menu makes him a deputy (-52 replace) or expels
    // him (-52 remove).
    static constexpr int CLAN_TASK_ID = 12;
    static constexpr int32_t MEADOW_CLAN_ID = 3201;
    static constexpr const char* MEADOW_CLAN_NAME = "Meadow Keepers";
    static constexpr int32_t QUARRY_CLAN_ID = 3202;
    static constexpr const char* QUARRY_CLAN_NAME = "Quarry Diggers";
    // The icon sets the clan world offers a new clan, one per packaged banner from this id on.
    static constexpr int32_t FIRST_ICON_SET = 11;
    static constexpr const char* BO_CLAN_MESSAGE = "Welcome to the Meadow Keepers!";
    static constexpr int32_t BO_MESSAGE_ID = 41;
    static constexpr int32_t BO_REQUEST_ID = 42;
    static constexpr int32_t ANN_MESSAGE_ID = 43;
    static constexpr const char* CLAN_MESSAGE = "See you at the quarry";

    // The whole script; `steadyWorld` adds the world messages sent at a steady rate, and
    // `clanWorld` makes it the clan world.
    static std::string text(bool steadyWorld = true, bool clanWorld = false);
    // --- The reward list ---
    // The HUD's gift button asks for the list (103): a kill count group (kind 1) and a daily
    // group (kind 2), each listing all seven entries, of which its own carry rows of herbs and
    // potions. A claim (105 index) is answered with the list again, that entry stamped; the
    // list asked for later keeps the last claim.
    static constexpr int REWARD_ENTRIES = 7;
    static constexpr int REWARD_HUNT_ROWS = 3;
    static constexpr int REWARD_DAILY_ROWS = 4;
    static constexpr int32_t REWARD_HUNT_ID = 10;
    static constexpr int32_t REWARD_DAILY_ID = 20;
    static constexpr int32_t REWARD_HUNT_VALUE = 12;
    static constexpr int32_t REWARD_DAILY_VALUE = 2;
    static constexpr const char* REWARD_HUNT_TITLE = "Hunter";
    static constexpr const char* REWARD_DAILY_TITLE = "Daily";
    // --- The still pond, the third map ---
    // The warden's last entry takes one to the pond (its map info answers the choice on the
    // meadow); the pond's exit, on its left bank, leads back to the meadow.
    static constexpr int THIRD_MAP = 3;  // the packaged pond between two banks
    static constexpr const char* POND_NAME = "Still Pond";
    static constexpr const char* POND_OPTION_TEXT = "Take me to the still pond";
    static constexpr int POND_OPTION = LETTER_GAME_OPTION + 1;
    static constexpr int16_t POND_GROUND_Y = 240;  // the banks' ground row (10)
    static constexpr int16_t POND_START_X = 300;

    // --- The skills tab, the achievements and the zones ---
    // Ann's points to spend: enough for one raise of the first stat (FIRST_STAT + 1000),
    // too little for ten; the raise (-30 16 0 1) is answered with the new stats (-42).
    static constexpr int64_t STAT_POINTS = 5000;
    static constexpr int64_t FIRST_STAT = 12;
    static constexpr int64_t FIRST_STAT_COST = FIRST_STAT + 1000;
    // The options row that sends request 33 with this value is answered with the
    // achievements: three entries, the second done and not claimed yet; its claim (-76 with
    // its index) is answered with the entry claimed (-76 1 index).
    static constexpr int OPTIONS_NPC_MENU_VALUE = 54;
    static constexpr int ACHIEVEMENTS = 3;
    static constexpr int DONE_ACHIEVEMENT = 1;
    static constexpr const char* ACHIEVEMENT_NAMES[] = {"First steps", "Slime hunter", "Old friend"};
    // The zones row (request 29) is answered with three zones of the meadow; choosing one
    // (request 21) is answered with the meadow's map info.
    static constexpr int MEADOW_ZONES = 3;

    // Message -82: the tile-type rules of the packaged maps' legend, for each of their tile
    // sets.
    static std::vector<uint8_t> tileRulesBody();

    // --- Boss notices ---
    // Every 40 s the world tells of a boss on the quarry (-25), and 20 s later that Bo
    // killed it: the rows at the right edge and the panel's boss lists.
    static constexpr const char* BOSS_NAME = "Stone Golem";
    static constexpr const char* BOSS_MAP = "Old Quarry";
    static constexpr int32_t BOSS_PERIOD_MS = 40000;
    static constexpr int32_t BOSS_FIRST_MS = 5000;
    static constexpr int32_t BOSS_KILL_AFTER_MS = 20000;
    static std::string bossAppearanceText();
    static std::string bossKillText();
};

}  // namespace rpg::test
