#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Routine.h"
#include "core/Object.h"
#include "core/ObjectVector.h"
#include "fx/AudioSource.h"
#include "gfx/Fwd.h"
#include "platform/Audio.h"
#include "ui/ActionListener.h"

namespace rpg {

class CanvasGraphics;
class Character;
class Item;
class Monster;

// One template the automatic removal takes out of the bag.
struct RemoveItemEntry {
    int32_t IdItemRemove = 0;
};

// The settings of the player-assist features and the small behaviours that run on every
// assist tick: the abort key, companion care, the companion refresh, the nearby-player list,
// item removal, two anti-idle movements, the zone-by-zone boss search, two repeated chat
// texts, a buff keeper, the skill-slot refresh, the silent zone list and automatic revival.
// All values are class-wide; the one instance only names the features' owner and listens to
// the assist's bottom menus.
class AssistFeatures : public Object, public ActionListener {
public:
    // --- store keys and fixed texts ---
    static constexpr const char* REMOVAL_LIST_KEY = "assistRemovalList";
    static constexpr const char* REMOVAL_LIST_SEPARATOR = ",";
    static constexpr const char* ZONE_SEARCH_NAME_KEY = "assistZoneSearchName";
    static constexpr const char* SERVER_CHAT_KEY = "assistServerChat";
    static constexpr const char* AUTO_CHAT_KEY = "assistAutoChat";
    // The key that stops the boss search and the repeat buy while held.
    static constexpr const char* ABORT_KEY_NAME = "escape";
    static constexpr int32_t TEMPLATE_457 = 457;
    static constexpr int32_t OPTION_107 = 107;
    static constexpr int32_t BUFF_SKILL_HEAL = 720;
    static constexpr int32_t BUFF_SKILL_AURA = 539;
    static constexpr int32_t BUFF_RACE = 2;
    // The zone change request carries the zone as one byte.
    static constexpr int32_t LAST_ZONE = 127;
    static constexpr int64_t REMOVE_EVERY_MS = 500;
    static constexpr int64_t IDLE_WALK_EVERY_MS = 5000;
    static constexpr int64_t IDLE_HOP_EVERY_MS = 500;
    static constexpr int32_t IDLE_OFFSET = 50;
    static constexpr int64_t ZONE_SEARCH_EVERY_MS = 999;
    static constexpr int64_t SERVER_CHAT_EVERY_MS = 5000;
    static constexpr int64_t AUTO_CHAT_EVERY_MS = 1999;
    static constexpr int64_t AUTO_BUFF_EVERY_MS = 1000;
    static constexpr int64_t REVIVE_EVERY_MS = 300;
    static constexpr int64_t REPEAT_BUY_EVERY_MS = 500;
    static constexpr int32_t COMPANION_INFO_EVERY = 50;
    static constexpr int32_t SKILL_BAR_REFRESH_EVERY = 20;
    static constexpr int32_t COMPANION_LOW_RESERVE = 500;

    // --- the nearby-player list: marker prefixes, excluded names, tags, rows ---
    static constexpr const char* NAME_MARKER_A = "$";
    static constexpr const char* NAME_MARKER_B = "#";
    static constexpr const char* EXCLUDED_NAME_A = "Guard";
    static constexpr const char* EXCLUDED_NAME_B = "Shopkeeper";
    static constexpr const char* TAG_OPEN = "[";
    static constexpr const char* TAG_CLOSE = "]";
    static constexpr const char* ROW_NUMBER_SEPARATOR = ". ";
    static constexpr const char* ROW_HP_SEPARATOR = " - ";
    static constexpr const char* ROW_END = " HP";
    static constexpr const char* FLAG_LABEL_OPEN = " (";
    static constexpr const char* FLAG_LABEL_CLOSE = ")";

    static std::shared_ptr<AssistFeatures> getInstance();

    // --- the settings ---
    static bool abortKeyHeld;
    static bool companionGuardOn;
    static bool autoRemoveOn;
    static std::vector<RemoveItemEntry> removalList;
    static std::string removalListText;
    static bool idleWalkOn, idleHopOn;
    static int32_t idleAnchorX, idleAnchorY;
    static bool zoneSearchOn;
    static int32_t zoneSearchNext;
    static std::string zoneSearchName;
    static bool serverChatOn;
    static std::string serverChatText;
    static bool autoChatOn;
    static std::string autoChatText;
    static bool autoBuffOn;
    static bool skillBarRefreshOn;
    // While set the zone list is asked for on every tick and its reply opens no panel.
    static bool silentZoneList;
    static bool autoReviveOn;
    // Read by the start menu, which logs in again by itself while it is set.
    static bool autoReloginOn;
    static int32_t valueLimit;
    static int32_t upgradeCurrentPercent;

    // --- the worker loops: routines on the main thread that repeat a request sequence
    // until a value the server reports reaches the player's target ---
    // The combine loop runs while this is set (its wanted value is combineTargetCount, the
    // item worked on comboItem); the upgrade loop while upgradeLoopOn (its watched text
    // skillsNoteText, its wanted percent noteCount).
    static bool comboLoopOn;
    static bool upgradeLoopOn;
    // Start the loop unless its routine runs already (one routine a loop: two would send
    // every request twice); a loop ends by itself once its switch is off.
    static void startComboLoop();
    static void startUpgradeLoop();
    static Routine comboLoop();
    static Routine upgradeLoop();
    // The upgrade loop's percent: in the side panel's note text, the number between the last
    // space before the first '%' and that '%'; kept as it was when there is none.
    static void readUpgradePercent();
    // The quick menu, the graphics menu and the display toggles open in the bottom menu.
    static void showQuickMenu();
    static void showGraphicsMenu();
    static void showDisplayToggles();
    // The stat raise: the base statistic 0-4 raised (-1 none), whether the companion's is
    // watched, the wanted value; the typed text of the chat input box whose title is
    // STAT_RAISE_TITLE starts it. An index outside 0-4, the companion's statistic without a
    // companion, or a text that is no number above 0 is refused with a message.
    static constexpr const char* STAT_RAISE_TITLE = "Raise statistic to";
    static constexpr int32_t STAT_RAISE_STEP = 100;
    static int32_t statRaiseIndex;
    static bool statRaiseOwner;
    static int32_t statRaiseTarget;
    static void startStatRaise(const std::string& text);
    static Routine statRaiseLoop();
    // Base statistic 0-4 of a character; 0 for any other index.
    static int64_t baseStatistic(const Character& c, int32_t index);
    static constexpr int64_t COMBO_GOLD_FLOOR = 200000000;
    static constexpr int32_t COMBINE_NPC = 21;
    static constexpr int32_t UPGRADE_NPC = 5;
    static constexpr int64_t COMBINE_WAIT_MS = 500;
    static constexpr int64_t COMBO_STEP_MS = 100;
    static constexpr int64_t UPGRADE_STEP_MS = 500;
    static constexpr int64_t STAT_RAISE_STEP_MS = 100;
    // --- the player's own background picture and music (AssistMedia.cpp) ---
    // A picture file larger than this, or of more pixels a side, is refused unread.
    static constexpr uint64_t MAX_PICTURE_BYTES = uint64_t(16) * 1024 * 1024;
    static constexpr uint32_t MAX_PICTURE_SIDE = 4096;
    // While on, a loaded clip loops on the music player; off, it is stopped.
    static bool musicOn;
    // The source of the player's music; it holds the last clip loaded.
    static AudioSource musicPlayer;
    // The open-file dialog (a phone's gallery picker) for a picture, then its load.
    static void pickBackgroundPicture();
    // The picture at the path becomes the background picture; a file that is too large or
    // does not decode changes nothing (false).
    static bool loadBackgroundPicture(const std::string& path);
    // The open-file dialog (a phone's file picker) for music, then its load.
    static void pickMusicFile();
    // Starts a LoadMusicTask on the path.
    static void startMusicLoad(const std::string& path);
    // The format the extension names (any case); Unknown for any other.
    static platform::AudioFormat audioFormatOf(const std::string& path);
    static void toggleMusic();
    static void resetMediaStatics();
    static std::shared_ptr<Item> comboItem;
    static int32_t comboCurrent;
    // The counts the player types into the panel's assist inputs (the combine target among
    // them, -1 until one is typed).
    static int32_t combineTargetCount;
    static int32_t noteCount;
    static int32_t buyCount;
    // The shop item the repeat buy asks for; nothing chooses one yet, so the step never sends.
    static std::shared_ptr<Item> repeatBuyItem;

    // --- display switches other subsystems read ---
    // The map background is a plain sky-blue fill.
    static bool plainBackground;
    // The map background is the player's own picture.
    static bool customBackgroundOn;
    // The tile map and its water are not drawn.
    static bool hideMap;
    // Monsters, NPCs and map particles are not drawn; map items are plain markers.
    static bool lightEntities;
    // The exit buttons, the two small buttons and the special-item button are shown.
    static bool showEdgeButtons;
    // 16 x 16 logical pixels, made by EdgeWaypointMover::loadEdgeButtonImages.
    static ImagePtr edgeButtonImage, edgeButtonPressedImage;
    // The note a character text row gave (its part before the '%'), which the skills
    // content is watched for.
    static std::string skillsNoteText;

    // --- the bottom menus' actions (the start menu's display menu among them) ---
    static constexpr int32_t ACTION_NEARBY_LIST = 1, ACTION_AUTO_REVIVE = 2, ACTION_AUTO_RELOGIN = 3,
                             ACTION_OWN_STATS = 4, ACTION_COMPANION_STATS = 5;
    static constexpr int32_t ACTION_PLAIN_BACKGROUND = 6, ACTION_HIDE_MAP = 7, ACTION_LIGHT_ENTITIES = 8;
    static constexpr int32_t ACTION_WEAR_LIST_A = 9, ACTION_WEAR_LIST_B = 10, ACTION_AUTO_ATTACK = 11,
                             ACTION_ITEM_LIST = 12;
    static constexpr int32_t ACTION_WINDOW_SMALL = 17, ACTION_WINDOW_MEDIUM = 18, ACTION_WINDOW_LARGE = 19,
                             ACTION_FULL_SCREEN = 20, ACTION_ZOOM_1 = 21, ACTION_ZOOM_2 = 22, ACTION_ZOOM_3 = 23;
    // A statistic row of the side panel: its text names the statistic and its owner.
    static constexpr int32_t ACTION_STAT_RAISE = 100;
    // The start menu's display menu: window sizes, full screen and zoom.
    static void showDisplayMenu();
    void perform(int32_t actionId, const ObjectPtr& param) override;
    // The chat box as a number input for the game screen: the title and hint given, empty,
    // open and focused, digits only and at most 10 of them.
    static void openValueInput(const std::string& title, const std::string& hint);

    // --- the nearby-player list ---
    static ObjectVector<std::shared_ptr<Character>> nearbyPlayers;
    static bool showNearbyList;
    static int32_t nearbyRowWidth, nearbyRowHeight;

    // The per-tick behaviours, in their order.
    static void Update();
    static void autoReviveStep();
    static void repeatBuyStep();
    static int32_t optionValue107(const std::shared_ptr<Item>& item);
    static int32_t countItem457();
    static void saveRemovalList();

    static void companionGuardStep();
    static void autoRemoveStep();
    static void idleWalkStep();
    static void idleHopStep();
    static void zoneSearchStep();
    static void serverChatStep();
    static void autoChatStep();
    static void autoBuffStep();
    static void refreshSkillBar();

    // The nearby-player list.
    static void rebuildNearbyPlayers();
    static void groupByTag();
    static std::string nameTag(const Character& character);
    static bool hasProperName(const Character& character);
    static std::string teamFlagLabel(int32_t flag);
    // The square's colour of a team flag; -1 for a flag without one.
    static int32_t teamFlagColour(int32_t flag);
    static void paintTeamFlag(CanvasGraphics& g, const Character& character, int32_t x, int32_t y);
    static int32_t nearbyListTop();
    static void paintNearbyList(CanvasGraphics& g);
    static void updateNearbyTaps();
    static void jumpToPlayer(const std::shared_ptr<Character>& character);

    // The stored texts, read from the store on first use of the class.
    static void loadStoredTexts();
    static void resetStatics();

private:
    static bool storedTextsLoaded;
    // The tick whose companion request went out: a tick run twice asks once.
    static int32_t companionInfoTick;
    static std::shared_ptr<AssistFeatures> instance;
    static RoutineRunner::Id comboRoutine, upgradeRoutine, statRaiseRoutine;
    static int64_t lastRemove, lastIdleWalk, lastIdleHop, lastZoneSearch, lastServerChat, lastAutoChat, lastAutoBuff,
        lastRevive, lastRepeatBuy;
};

}  // namespace rpg
