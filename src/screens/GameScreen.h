#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/ActionListener.h"
#include "ui/ChatListener.h"
#include "store/LocalStore.h"
#include "core/Object.h"
#include "core/ObjectVector.h"
#include "ui/Screen.h"
#include "gfx/Fwd.h"
#include "ui/TouchScrollList.h"

namespace rpg {

class BodyPart;
class CanvasGraphics;
class Character;
class CharacterClassTemplate;
class Command;
class CountdownPopup;
class DartTemplate;
class EffectParticle;
class ImageEffectTemplate;
class HarvestNpc;
class ItemOptionTemplate;
class MapItem;
class MapObject;
class Monster;
class Message;
class Npc;
class ProjectileImageSet;
class Skill;
class SkillOptionTemplate;
class SkillPaint;
class SkillTemplate;
class SpecialSkillEffect;
class TeamIcon;
class TimedEffectIcon;
class VersusScoreBar;
class VirtualJoystick;

// The world screen, current while the player is on a map. One instance; nearly all of its
// state is class-wide: the lists of what stands on the map, the camera, the screen metrics
// every world part reads, the skill bars as storage, the HUD images and their metrics.
// It is also the action handler of its own commands and of every command without a
// listener, and the listener of the chat box it opens.
class GameScreen : public Screen, public ActionListener, public ChatListener {
public:
    static constexpr int32_t SKILL_BAR_LENGTH = 10;
    // The slots of one row of a computer's bar; the clock's place and its gap right of a bar
    // of two rows.
    static constexpr int32_t SLOTS_PER_ROW = 5;
    static constexpr int32_t CLOCK_X = 10;
    static constexpr int32_t CLOCK_GAP = 8;
    static constexpr int32_t FLOATING_TEXT_SLOTS = 5;
    static constexpr int32_t OPEN_SIDE_PANEL_ACTION = 11000;
    static constexpr int32_t NPC_MENU_ACTION = 11057;
    static constexpr const char* CENTRE_CAPTION = "Menu";
    // A world notice starting with this is urgent (its marker is dropped).
    static constexpr const char* URGENT_NOTICE_MARKER = "!";
    // The own character's first skill bar is stored under this key followed by its id.
    static constexpr const char* SKILL_BAR_KEY = "skillBar";
    // The stored setting read at canvas start: the world mask is drawn only when it is 1.
    static constexpr const char* WORLD_MASK_KEY = "worldMask";

    // The screen, made when missing.
    static std::shared_ptr<GameScreen> getInstance();
    // The screen if it has been made (null otherwise); reading it never makes one.
    static std::shared_ptr<GameScreen> instance;
    // True while the game screen is the canvas's current screen.
    static bool isCurrent();

    GameScreen();

    // --- the map's lists, filled by the message handlers ---
    // The other characters on the map; the own character is never in it.
    static ObjectVector<std::shared_ptr<Character>> characters;
    static ObjectVector<std::shared_ptr<Monster>> monsters;
    static ObjectVector<std::shared_ptr<MapItem>> mapItems;
    static ObjectVector<std::shared_ptr<Npc>> npcs;
    static ObjectVector<std::shared_ptr<TeamIcon>> teamIcons;
    // --- map entry ---
    // The map's harvest plant, when it has one; also in npcs.
    static std::shared_ptr<HarvestNpc> harvestNpc;
    // The own character's effect 30 is showing; a map entry ends it.
    static bool ownEffect30Shown;
    // Newest last.
    static ObjectVector<OptText> worldNotices;
    static ObjectVector<std::shared_ptr<TimedEffectIcon>> timedTexts;

    // --- data-pack and template tables; each reader replaces its whole table ---
    static std::vector<std::shared_ptr<SkillPaint>> skillPaints;
    static std::vector<std::shared_ptr<ProjectileImageSet>> projectileImageSets;
    static std::vector<std::shared_ptr<DartTemplate>> dartTemplates;
    static std::vector<std::shared_ptr<BodyPart>> bodyParts;
    static std::vector<std::shared_ptr<ImageEffectTemplate>> imageEffectTemplates;
    static std::vector<std::shared_ptr<CharacterClassTemplate>> classTemplates;
    std::vector<std::shared_ptr<SkillOptionTemplate>> skillOptionTemplates;
    std::vector<std::shared_ptr<ItemOptionTemplate>> itemOptionTemplates;
    // Cumulative experience per level.
    static std::vector<int64_t> levelExperience;
    // 0..3: the local versions of the four data blocks, as stored; 4..7: the server's.
    static std::array<int8_t, 8> dataVersions;
    // Game data: set once the screen has been shown, cleared by every outdated block at the
    // version check; while set, the check applies no stored templates and builds no packs.
    static bool gameScreenShown;
    // The last byte of the server's small notice 36; nothing reads it.
    static int8_t serverNoticeByte;

    // Two bars of ten skills each (empty slots null), never resized.
    static std::vector<std::shared_ptr<Skill>> skillBar1;
    static std::vector<std::shared_ptr<Skill>> skillBar2;
    static std::shared_ptr<VirtualJoystick> joystick;

    // Floating texts: five slots as parallel arrays; a slot whose travel is -1 is free.
    static std::array<std::string, FLOATING_TEXT_SLOTS> floatTextStrings;
    static std::array<int32_t, FLOATING_TEXT_SLOTS> floatTextX, floatTextY, floatTextDx, floatTextDy;
    static std::array<int32_t, FLOATING_TEXT_SLOTS> floatTextTravel, floatTextLimit, floatTextHold;
    // The font kind (0..10) of each slot; the array is longer than there are slots.
    static std::array<int32_t, 8> floatTextFont;

    // Position requests sent since the last movement report; the request service counts,
    // the tick's movement report reads and resets it.
    static int32_t moveReportCount;

    // Screen shake while shakeTicks is at least 1.
    static int32_t shakeTicks;
    static const std::array<int32_t, 4> shakeOffsetsX;
    static const std::array<int32_t, 4> shakeOffsetsY;

    static bool paintEnabled;
    static bool hudHidden;
    // The status panel is painted only while this is 1.
    static int32_t statusPanelMode;
    static bool skillBarShown;
    // While set, only the own character is painted.
    static bool hideOtherCharacters;
    static bool worldNoticeBarShown;
    // The world mask of the catch spot and the urgent notice is left out while set.
    static bool noWorldMask;
    // 1 on phones, else 0.
    static int32_t mobileFlag;
    // The action handler's zone choice.
    static int32_t chosenZone, chosenZoneIndex, pendingZone;
    // The character-creation screen's frame: its size, and where it stands on narrow screens.
    static int32_t creationFrameWidth, creationFrameHeight;
    static int32_t creationFrameX, creationFrameY;

    // --- the layout, written by layoutScreen and layoutSkillButtons ---
    static int32_t screenWidth, screenHeight;
    static int32_t halfWidth, halfHeight;
    static int32_t thirdWidth, thirdHeight, twoThirdsHeight;
    static int32_t threeQuarterWidth, threeQuarterHeight;
    static int32_t sixthWidth, sixthHeight;
    static int32_t tilesAcross, tilesDown;
    // Top-left of the camera, map pixels, eased toward its target.
    static int32_t cameraX, cameraY;
    static int32_t cameraTargetX, cameraTargetY;
    static int32_t cameraMaxX, cameraMaxY;
    static int32_t cameraYUnclamped;
    // The tile window the tile map paints: first inclusive, last exclusive.
    static int32_t firstTileColumn, lastTileColumn, firstTileRow, lastTileRow;
    static int32_t skillBarX, skillBarY;
    static int32_t skillSlotSize;
    static std::vector<int32_t> skillSlotOffsetsX, skillSlotOffsetsY;
    static int32_t potionButtonX, potionButtonY;
    static int32_t menuButtonX, menuButtonY;
    static int32_t touchButtonX1, touchButtonY1, touchButtonX2, touchButtonY2;
    static int32_t letterCellWidth;

    // Set to -1 whenever a new background is loaded.
    static int32_t backgroundMarker;
    // The canvas's shorter side plus 20, set once by the canvas when it knows its size.
    static int32_t shortSideSize;

    // The pointer gestures on the world: the time of a tap still waiting to count as a
    // single tap (0 none) and whether a drag of the camera runs. The canvas clears both
    // whenever it resets the pointer.
    static int64_t lastTapTime;
    static bool dragActive;

    // --- images, loaded once by loadImages ---
    static ImagePtr imgVersusStrip, imgVersusCentre, imgVersusMark, imgVersusSide, imgVersusSide2, imgVersusExtra;
    static ImagePtr imgHpShown, imgHpReal, imgMpShown, imgMpReal;
    static ImagePtr imgExtraBarBack, imgExtraBar, imgTargetHp;
    static ImagePtr imgSlot, imgSlotSelected;
    static ImagePtr imgFrame2, imgFrame2Pressed, imgFrame3, imgFrame3Pressed;
    static ImagePtr imgMenuButton;
    static ImagePtr imgWorldButton, imgWorldButtonPressed, imgTouchMenu, imgTouchMenuPressed;
    static ImagePtr imgPopupButton, imgPopupButtonPressed;
    // The wide button of the side panel's contents, plain and pressed.
    static ImagePtr wideButtonImage, wideButtonPressedImage;
    // The small button of the clan notices' and the trade's rows, 38 x 20, plain and pressed;
    // loaded on first use.
    static ImagePtr smallButtonImage, smallButtonPressedImage;
    static void loadSmallButtons();
    static ImagePtr imgArrow, imgWorldMask;
    static ImagePtr imgMonsterHpLow, imgMonsterHpMiddle, imgMonsterHpFrame, imgMonsterHpHigh;
    // The soft-key button of the bottom bar, normal and pressed; every screen's bar uses it.
    static ImagePtr imgSoftKey, imgSoftKeyPressed;
    // The touch controls' attack and action buttons, plain and pressed.
    static ImagePtr imgAttackButton, imgAttackButtonPressed, imgActionButton, imgActionButtonPressed;
    // Images the entry screens draw: the creation screen's choice buttons, the start menu's
    // status light (7 x 7 cells stacked: not connected, connecting, connected) and its
    // three-piece bars (background and fill, pieces of 15 x 13 side by side).
    static ImagePtr imgButton, imgButtonSelected, imgStatusLight, imgBarBack, imgBarFill;
    // A bar of three pieces clipped to its length: the left piece, middle pieces every 15 px
    // and the right piece at its end; the clip is put back after.
    static void paintBar(CanvasGraphics& g, const ImagePtr& bar, int32_t x, int32_t y, int32_t width,
                         int32_t length);

    // --- instance fields ---
    // Skill slots marked in the bar.
    int32_t chosenBarSlot = -1;
    int32_t markedSlot = -1;
    // While either mode is on, the farthest background layer is a fill of overlayColor.
    bool overlayMode = false;
    // Set while a world notice that began with the fireworks marker is on its way.
    bool fireworksMode = false;
    static constexpr const char* FIREWORKS_NOTICE_MARKER = "[fireworks]";
    int32_t overlayColor = 0;
    // Set by an urgent world notice.
    bool urgentNotice = false;
    // The notice bar: the width of the first notice, and where its scrolling starts.
    bool noticeWidthKnown = false;
    int32_t noticeWidth = 0;
    int32_t noticeScrollX = 0;
    // A 20-tick pause of the MP bar's easing; the position request starts one when flying
    // costs MP; the HUD easing counts the ticks and clears the flag.
    bool mpFlash = false;
    int64_t mpFlashTicks = 0;

    // --- Controls: fire key, movement keys, touch input, targeting ---
    // The action of the command an approach leaves on the own character: act again on arrival.
    static constexpr int32_t APPROACH_ACTION = 8002;
    // The command floating over the focused character on touch layouts.
    static constexpr int32_t FOCUS_BUTTON_ACTION = 11111;
    // A server-listed action of the character menu: sent with the focused character's choice.
    static constexpr int32_t ACTION_CHOSEN_CHARACTER_ACTION = 11115;
    // Fire twice within this starts the repeated attack; it acts every REPEAT_EVERY ticks.
    static constexpr int64_t DOUBLE_FIRE_MS = 800;
    static constexpr int32_t REPEAT_EVERY = 5;
    // Two world taps within this are one double tap.
    static constexpr int64_t DOUBLE_TAP_MS = 300;
    // The texts of the skill test.
    static constexpr const char* NOT_ENOUGH_MP_TEXT = "Not enough MP";
    static constexpr const char* SKILL_NOT_LEARNED_TEXT = "You have not learned this skill yet";
    // The item lying on the map that opens a dialogue instead of being picked up.
    static constexpr int32_t SPECIAL_ITEM_TEMPLATE = 673;
    // The guide who asks about it, the icon of its bubble and the question.
    static constexpr int32_t SPECIAL_ITEM_SPEAKER = 5;
    static constexpr int32_t SPECIAL_ITEM_ICON = 5820;
    static constexpr const char* SPECIAL_ITEM_QUESTION = "Shall I keep this for you?";
    // Bag items the special use button uses.
    static constexpr int32_t SPECIAL_ITEM_A = 194;
    static constexpr int32_t SPECIAL_ITEM_B = 193;
    // 1 while the on-screen stick steers (phones), else 0.
    static int32_t joystickMode;
    // Set while the own character goes for a monster; auto-fight runs while it is set.
    static bool attackingMonster;
    // Button places of the touch HUD, set by the layout.
    static int32_t chatButtonX, chatButtonY;
    static int32_t fireButtonX, fireButtonY;
    static int32_t actionButtonX, actionButtonY;
    // 0 off; 10 when started, then counts down to 1 and stays there until stopped.
    int32_t repeatAttack = 0;
    int64_t lastFirePress = 0;
    bool autoFightOn = false;
    // A skill fired this tick from the skill keys; the stand-state keys skip the tick.
    bool skillActedThisTick = false;
    // Ticks until the next NPC talk request may go out.
    int32_t talkCooldown = 0;
    int32_t walkMarkerX = 0, walkMarkerY = 0;
    bool walkMarkerPending = false;
    int32_t approachEffectCooldown = 0;
    // Present while the server's letter challenge runs: only the NPC focus may be approached,
    // typed keys and tapped letters go to the challenge.
    std::shared_ptr<Monster> letterChallengeMonster;
    bool tapBlocked = false;
    bool cornerTapped = false;
    int32_t cornerTapTicks = 0;
    bool dragMoved = false;
    int32_t dragLastX = 0, dragLastY = 0, dragStartX = 0, dragStartY = 0, dragTicks = 0;
    bool tapConsumed = false;
    int32_t tapCameraX = 0, tapCameraY = 0;
    int32_t hoveredSlot = -1;
    // The three modes of the special use button.
    bool specialButtonRequest = false;
    bool specialButtonItemA = false;
    bool specialButtonItemB = false;
    // The pressed and the hovered HUD button (-1 none).
    int32_t pressedButton = -1;
    // The fire key of this tick came from the touch fire button: it strikes, and the centre
    // command (the side panel), which a fire key press also runs, leaves it alone.
    bool fireButtonTapped = false;
    int32_t hoveredButton = -1;
    // The skill of the previous selectSkill.
    std::shared_ptr<Skill> lastChosenSkill;

    // --- World keys, action handler, chat input, skill bars, auto-fight and the prompt
    // (GameScreenKeys.cpp, GameScreenActions.cpp, GameScreenChat.cpp, GameScreenSkillBar.cpp,
    // GameScreenAutoFight.cpp) ---
    static constexpr int32_t KEY_STAR = 10;
    static constexpr int32_t KEY_HASH = 11;
    static constexpr int32_t TYPED_SPACE = 32;
    static constexpr int32_t TYPED_YES = 121;
    static constexpr int32_t TYPED_CHAT = 114;
    static constexpr int32_t ACTION_SLOT_BAR1 = 11120;
    static constexpr int32_t ACTION_SLOT_BAR2 = 11121;
    static constexpr int32_t ACTION_REVIVE_MENU = 11038;
    static constexpr int32_t AUTO_FIGHT_RECOVERY_EVERY = 150;
    static constexpr const char* ACTION_LOG_TEXT = "game screen action ";
    static constexpr const char* CHAT_LOG_TEXT = "game screen chat input";
    static constexpr const char* SET_BAR_LOG_TEXT = "set skill bar";
    static constexpr const char* FILL_BAR_LOG_TEXT = "fill skill bar";
    static constexpr std::array<const char*, 3> REVIVE_CAPTIONS = {"Wait", "Revive in town", "Revive here"};
    static constexpr const char* SAME_ZONE_TEXT = "You are already in zone 0";
    // Set when another player's skill hits the own character during auto-fight; cleared on
    // every map entry.
    static bool autoFightSuspended;
    // The open yes/no prompt with its countdown; null when none.
    std::shared_ptr<CountdownPopup> yesNoPopup;
    void updateKey() override;
    void perform(int32_t actionId, const ObjectPtr& param) override;
    void onChatInput(const std::string& text, const std::string& title) override;
    void onChatCancel() override;
    std::shared_ptr<GameScreen> self();
    void showReviveMenu();
    void showMainPanel();
    void openChat();
    void typeChallengeCharacter(int32_t code);
    // The typed letters lose their first code point and gain this one; all upper case.
    void pushTypedLetter(char32_t letter);
    // Bar 1 or 2 from a layout list of template ids; none fills it from the learned skills
    // and sends it. Only the first ten ids count.
    void setSkillBar(int32_t bar, const std::optional<ByteArray>& ids);
    void fillSkillBar1FromLearned();
    void fillSkillBar2FromLearned();
    void sendSkillBar(int32_t bar);
    static ByteArray skillBarLayout(int32_t bar);
    // Puts the skill into the slot named by the text, out of any other slot of that bar.
    void assignSkillSlot(int32_t bar, const ObjectPtr& param);
    // Bar 1 as the per-character layout of the local store.
    static void storeSkillBarLayout();
    void usePotion();
    void autoFightTick();
    void resetHudInput();
    // The HUD's two finger-scrolled lists: they ease every tick with the camera and start
    // over with the HUD's input.
    static std::array<TouchScrollList, 2> hudScrollLists;
    void showYesNo(const std::string& text, const std::shared_ptr<Command>& yes, const std::shared_ptr<Command>& no);
    void updatePrompt();

    // The fire key, its repeat, and using a chosen skill (GameScreenFire.cpp).
    void updateRepeatAttack();
    void fireAction(int32_t mark, int32_t noZone);
    // The silent test of the current skill: learned and its MP cost met.
    bool canUseCurrentSkill() const;
    // The same test with its messages; a cost failure also ends the repeated attack.
    bool checkSkillUsable();
    void castSelfSkill(const std::shared_ptr<Skill>& skill);
    void useSkillOnFocus(const std::shared_ptr<Skill>& skill, int32_t mark);
    // Makes the skill current: a first pick of another skill only selects it, a second pick
    // of the same skill fires it where that is possible.
    void selectSkill(const std::shared_ptr<Skill>& skill, int32_t charge);

    // The movement keys of the own character by its action state (GameScreenMovement.cpp).
    void updateMovementKeys();
    void startJump(int32_t speedX);

    // Touch input of the game screen (GameScreenTouch.cpp).
    void handleWorldTouch();
    void updateHoverHighlight();
    void handleJoystickButtons();
    void dragCamera();
    void handleWorldPointer();
    void handleWorldTap();

    // Targeting, approach and attack (GameScreenTargeting.cpp).
    bool attackFocus();
    // The marker an approached object shows: 135 on a target that may be fought, 136 on another
    // focused object, its passes by the distance (1 to 4); at most once every 10 ticks.
    void showRangeMarker(const std::shared_ptr<MapObject>& target);
    void approachObject(const std::shared_ptr<MapObject>& object);
    bool tapWorld();
    void doubleTapWorld();
    void walkTo(int32_t x, int32_t y);
    static std::shared_ptr<MapObject> findObjectAt(int32_t x, int32_t y);
    void pickUpFocusItem();
    // Per tick: Tab and the right soft key (while the side panel is closed) move the focus on;
    // Q focuses the nearest item and picks it up.
    static constexpr int32_t TAB_KEY = 16, PICK_UP_KEY = 17;
    void updateFocusKeys();
    void buildCharacterMenu();
    bool canAttackMonster(const std::shared_ptr<Monster>& monster) const;
    bool isBlockedAbove(const std::shared_ptr<MapObject>& object);
    void updateWalkMarker();
    bool tapInfoBubble(int32_t x, int32_t y);
    void openSpecialItemDialog();
    // The game key numbers of left and right, as fireKey and upKey give the others.
    static int32_t leftKey();
    static int32_t rightKey();
    // The held and the pressed keys, all dropped.
    static void clearKeys();
    static void resetControlStatics();

    // Once at start-up, after the tile map and the interface painter.
    static void loadImages();
    // Lays the screen out for the canvas size and the map, and places the camera on the
    // world point (x, y), or on the own character when both are -1. The flag is not used.
    static void layoutScreen(bool keepFlag, int32_t x, int32_t y);
    // The mask over the whole screen at a catch spot or an urgent notice.
    void paintWorldMask(CanvasGraphics& g);

    // --- the world's extra layers (GameScreenWorldLayers.cpp) ---
    // Maps whose world shows the head-only characters, and the one with a foreground strip.
    static constexpr int32_t HEAD_ONLY_MAP = 128, FOREGROUND_STRIP_MAP = 48;
    // The two overlay images drawn over the world: an index into overlayImages (-1 none),
    // a world point and an orientation (1 as drawn, else mirrored). Open question: which
    // message fills them is not known.
    struct OverlaySlot {
        int32_t imageIndex = -1, x = 0, y = 0, orientation = 1;
    };
    static std::array<OverlaySlot, 2> overlaySlots;
    static std::vector<ImagePtr> overlayImages;
    // The world mask tinted by the map's last background colour while an arrival shows it.
    static ImagePtr tintedWorldMask;
    static void paintHeadsAlone(CanvasGraphics& g);
    static void paintWorldCommand(CanvasGraphics& g);
    static void paintOverlayImages(CanvasGraphics& g);
    static void paintForegroundStrip(CanvasGraphics& g);
    static void tintWorldMask();
    // The shared chat box's field 35 pixels above the bottom, this screen as its listener.
    static void layoutChatBox();
    static void layoutSkillButtons();
    // In joystick mode: the fire and target buttons where the touch controls draw them, at
    // the right edge, and the bar and potion button beside them.
    static void layoutJoystickButtons();
    static void clearMapLists();
    // Empties the character list, untying each character's links first: a character may hold
    // itself or another (its focus, its skill's targets), and a tie left would keep it alive.
    static void dropCharacters();
    // The monster at a list position (a signed byte); null outside the list.
    static std::shared_ptr<Monster> monsterAt(int8_t index);
    void addWorldNotice(const std::string& text);
    // Opens the NPC's menu: one command per caption, each carrying the NPC.
    void showNpcMenu(const std::vector<std::string>& captions, const ObjectPtr& npc);
    // The own character's learned skills in ascending template id.
    static void sortLearnedSkills();
    // The first skill bar as stored for the own character, when it is stored: slot k holds
    // the learned skill of the k-th stored template id; ids past the tenth are ignored.
    static void loadSkillBarLayout();
    // The own character's learned skill of its class's template with that id; null when the
    // class has no such template.
    static std::shared_ptr<Skill> learnedSkillFor(int32_t templateId);
    // The first character of the map with its fighter flag set, and the next one after it.
    static std::shared_ptr<Character> firstFighter();
    static std::shared_ptr<Character> secondFighter();
    // Special skill effects: cast by a character, or at a point (the targets may be empty);
    // both go to addSpecialEffect, which files them by their layer number.
    static void createSpecialEffect(int32_t kind, int32_t variant, int32_t level, const std::shared_ptr<Character>& source,
                                    const std::shared_ptr<EffectParticle>& targetPoint, int32_t layer, int32_t duration,
                                    int32_t spread);
    static void createSpecialEffectAt(int32_t kind, int32_t variant, int32_t level, int32_t x, int32_t y, int32_t layer,
                                      int32_t direction, int32_t duration,
                                      const std::vector<std::shared_ptr<EffectParticle>>& targets);
    static void addSpecialEffect(const std::shared_ptr<SpecialSkillEffect>& effect);

    // A tap at a map point: the first live popup whose box holds the point (edges included)
    // and that carries a command starts its countdown; true when one did.
    static bool tapMapPopup(int32_t x, int32_t y);

    // --- HUD: status panel, bars, skill bar, timed lines, floating texts, sparks, number
    // draw and notice ticker (GameScreenHud.cpp, GameScreenHpMpPanel.cpp and the files of
    // each animation) ---
    static constexpr int32_t HIT_SPARK_SLOTS = 2;
    static constexpr int32_t BAR_BACK_COLOUR = 0x939090;
    static constexpr int32_t POTION_COOLDOWN_COLOUR = 0x298861;
    static constexpr int32_t NOTICE_TICKER_STEP = 2;
    static constexpr int32_t POTION_COOLDOWN_MS = 10000;
    static constexpr int32_t SMALL_IMAGE_POTION = 542;
    static constexpr int32_t SMALL_IMAGE_ITEM_193 = 1087;
    static constexpr int32_t SMALL_IMAGE_ITEM_194 = 1088;
    static constexpr const char* EXTRA_BAR_JOINER = ": ";
    static constexpr const char* VALUE_SEPARATOR = "/";
    static constexpr const char* INFO_BOX_TITLE = "Info";
    static constexpr std::array<const char*, 10> SLOT_KEY_CAPTIONS = {"1", "2", "3", "4", "5",
                                                                      "6", "7", "8", "9", "0"};

    static int32_t hudPanelWidth, hpBarWidth, mpBarWidth, extraBarWidth;
    static ImagePtr hpPanelImage, compactFrameImage, compactBarsImage;
    static std::array<ImagePtr, 3> sparkImages;
    static std::array<int32_t, HIT_SPARK_SLOTS> sparkX, sparkY, sparkAge, sparkFrame, sparkDirection;
    static int64_t numberDrawSecondMark, numberDrawNow;
    static int32_t numberDrawSeconds;
    // The own bag holds an item of template 194, or of 193; set by the item messages.
    static bool ownsItem194, ownsItem193;
    static int32_t potionCount;
    static bool newsMarker;
    static int64_t clockOffset;

    // The eased values the bars draw under the real ones, and the pauses of their easing.
    int64_t shownHp = 0, shownMp = 0;
    bool hpFlash = false;
    int64_t hpFlashTicks = 0;
    int64_t lastPotionTime = 0;
    // The duel countdown: seconds left and the time of the last counted second.
    int32_t duelSeconds = 0;
    int64_t duelCountdownStart = 0, duelCountdownMark = 0;
    bool pointerBlink = false;
    int32_t pointerBlinkTicks = 0;
    bool infoBoxShown = false;
    std::vector<int32_t> infoBoxValues;
    // Skill slots the touch layout shows.
    int32_t visibleSlots = GameScreen::SKILL_BAR_LENGTH;
    std::vector<int32_t> numberDrawTargets, numberDrawDigits, numberDrawDelay, numberDrawCounters,
        numberDrawExtraDelay;
    int32_t numberDrawIndex = 0;
    int32_t numberDrawTicks = 0;
    std::string numberDrawMessage;
    std::string bannerText;
    std::vector<std::string> bannerLines;

    // Per tick, from the update: the easing of shownHp and shownMp toward the own values.
    void updateHpMpEasing();
    static void addFloatingText(const std::string& text, int32_t x, int32_t y, int32_t dx, int32_t direction,
                                int32_t fontKind);
    static void updateFloatingTexts();
    static void paintFloatingTexts(CanvasGraphics& g);
    static bool addHitSpark(int32_t x, int32_t y, int32_t direction);
    static void updateHitSparks();
    // In world pixels, under the camera.
    static void paintHitSparks(CanvasGraphics& g);
    static void loadSparkImages();
    static void setHudMetrics();
    void startNumberDraw(const std::string& digits, const std::string& message);
    void setBannerText(const std::string& text);
    void updateNumberDraw();
    void updateNoticeTicker();
    // The font the notice bar draws (and so measures) a notice in.
    static GameFontPtr noticeFont();
    static void resetHudStatics();

    // The HUD, in screen pixels, after the world.
    void paintHud(CanvasGraphics& g);
    // After the HUD, on a frame whose world was painted: the feature window and the reward
    // list.
    void paintWindows(CanvasGraphics& g);
    // One of those windows is open: the guide's hand and bubble keep off it.
    static bool windowOverWorld();
    // The boxes (x, y, width, height, screen pixels) of the buttons the HUD draws over the
    // world: the potion button, the assist buttons, the centre button, the skill slots and
    // the touch menu button. What floats over the world keeps off them.
    static std::vector<std::array<int32_t, 4>> hudButtonBoxes();
    void paintStatusPanel(CanvasGraphics& g);
    void paintHudLayer(CanvasGraphics& g);
    void paintPotionButtons(CanvasGraphics& g);
    void paintSkillBar(CanvasGraphics& g);
    // Where the clock starts: its place at the left edge, or right of a bar of two rows.
    static int32_t clockX();
    void paintTouchMenuButton(CanvasGraphics& g);
    void paintNoticeBar(CanvasGraphics& g);
    void paintTimedIcons(CanvasGraphics& g);
    void paintOffscreenClanMembers(CanvasGraphics& g);
    void paintInfoBox(CanvasGraphics& g);
    // The clock line, while the interface texts' clock setting shows it.
    static constexpr const char* CLOCK_SHOWN = "1";
    void paintClock(CanvasGraphics& g);
    // The HP and MP panels.
    void paintHpPanel(CanvasGraphics& g, const std::shared_ptr<Character>& character);
    void paintOpponentBars(CanvasGraphics& g, const std::shared_ptr<Character>& character);
    void paintCompactInfo(CanvasGraphics& g, int32_t x, int32_t y, const std::shared_ptr<Character>& character);
    static void paintSlicedBar(const ImagePtr& leftImage, const ImagePtr& middleImage, const ImagePtr& rightImage,
                               float x, float y, int32_t width, float clipWidth, CanvasGraphics& g);
    // value * width / maximum; 0 for a maximum of 0 or below.
    static int64_t barLength(int64_t value, int64_t width, int64_t maximum);

    // --- World paint: the world half of the frame, in camera coordinates
    // (GameScreenPaint.cpp) ---
    static constexpr int32_t ARRIVAL_EFFECT = 17;
    static constexpr int32_t ARRIVAL_EFFECT_ALT = 25;
    static constexpr int32_t LEAVE_MAP_EFFECT = 20;
    static constexpr int32_t BURST_EFFECT_SMALL = 19;
    static constexpr int32_t BURST_EFFECT_LARGE = 18;
    static constexpr int32_t NPC_ARROW_FRAME_W = 13;
    static constexpr int32_t NPC_ARROW_FRAME_H = 16;
    static constexpr const char* PAINT_FAILED_TEXT = "game screen paint failed";
    static constexpr const char* SHADOW_FAILED_TEXT = "character shadow failed";
    static constexpr const char* NPC_ARROW_FAILED_TEXT = "npc arrow failed";
    // Events of one frame, counted by other parts; the paint starts it at 0.
    static int32_t frameEvents;
    // The flash keeps its sound from repeating while it runs; the HUD half advances it.
    static bool flashRunning;
    static int32_t flashRadius, flashSpeed, flashX, flashY;
    // The NPC template kind the task guide points at; -1 none.
    static int32_t guideNpcKind;
    bool arrivalPending = false;
    int32_t arrivalTicks = 0;
    bool arrivalAtPoint = false;
    int32_t arrivalX = 0, arrivalY = 0;
    // The map and zone of the catch spot the server named; the arrival effect waits there.
    // Open question: no message the client reads names that spot (the transfer notice keeps
    // its own map and zone), so they stay -1 and map entry starts no arrival effect.
    int32_t arrivalMapId = -1, arrivalZoneId = -1;
    bool catchSpotMode = false;
    bool altArrivalEffect = false;
    int8_t bossBarPercent = 100;
    bool bossBurst = false;
    int32_t bossBurstTicks = 0;
    // Entities stand this much lower than the tile map.
    static int32_t groundLift();
    // The world half; false when the frame ended early (blank flicker frame or the arrival
    // frame), so the HUD half is not painted.
    bool paintWorld(CanvasGraphics& g);
    void startArrivalEffect(int32_t x, int32_t y);
    void clearArrivalEffects();
    void startFlash(int32_t x, int32_t y);
    // One painted frame of the running flash; it ends 20 frames after its ring passed the map.
    static void advanceFlash();
    static constexpr int32_t FLASH_END = -20;
    void paintNpcArrow(CanvasGraphics& g);
    void paintBossBar(CanvasGraphics& g);
    void updateBossBurst();
    void paintParallaxDecoration(CanvasGraphics& g);
    void paintArrivalFrame(CanvasGraphics& g);

    // --- Camera, touch controls, letter challenge and input guards (GameScreenUpdate.cpp) ---
    static std::array<int32_t, 2> cameraFraction;
    static std::array<int32_t, 2> cameraStep;
    static bool cameraFrozen;
    static int32_t optionBoxX, optionBoxY, optionBoxWidth, optionBoxHeight;
    std::string challengeLetters;
    std::string typedLetters;
    std::vector<int32_t> letterHighlight;
    // The letter challenge: its picture (none when the server's did not decode) and the
    // letter cells; what the typed letters start as.
    static ImagePtr challengeImage, letterCellImage, letterCellPressedImage;
    static constexpr const char* TYPED_LETTERS_START = "_____";
    // Starts a challenge: the picture, the letters offered, a fresh highlight per letter.
    void startLetterChallenge(const ImagePtr& picture, const std::string& letters);
    // The right soft key the challenge took away, put back when it ends.
    std::shared_ptr<Command> challengeRightCommand;
    // The mascot with the picture and the typed letters, and on touch layouts the letter row;
    // the HUD layer paints this instead of its buttons while the challenge runs.
    void paintMascotAndLetters(CanvasGraphics& g);
    static void updateCamera();
    static void updateTileWindow();
    void paintTouchControls(CanvasGraphics& g);
    static void layoutOptionBox(int32_t width, int32_t height);
    static bool isOverlayOpen();
    void updateLetterChallenge();
    bool isLetterBarTouched() const;
    static bool isWorldInputBlocked();

    // --- Per-tick update (GameScreenUpdate.cpp) ---
    static constexpr int32_t MOVE_REPORT_CYCLE = 100;
    static constexpr int32_t SHAKING_MAP = 137;
    static int64_t moveReportStart, moveReportEnd;
    static int32_t holdReleaseTicks;
    // The own-character object the character-info message kept.
    static std::shared_ptr<Character> extraCharacter;
    int32_t skillBarCount = 0;
    bool leavingMap = false;
    void updateMovementReport();
    void updateSkillBarCount();
    static void purgeImageCache();

    // --- Services: lookups, prompts, the look table, the current skill, the zone list,
    // screen effects (GameScreenServices.cpp) ---
    static constexpr int32_t ACTION_REQUEST_ACCEPT = 12002;
    static constexpr int32_t ACTION_REQUEST_DECLINE = 12003;
    static constexpr int32_t ACTION_TRADE_ACCEPT = 11114;
    static constexpr int32_t ACTION_REFUSE = 2009;
    static constexpr int32_t ACTION_PLAYER_REQUEST_KIND4 = 2005;
    static constexpr int32_t ACTION_PLAYER_REQUEST_KIND3 = 2000;
    static constexpr int32_t DUEL_SECONDS = 180;
    static constexpr const char* ZONE_LIST_FAILED_TEXT = "zone list read failed";
    // Per step of the own task: the NPC template to visit and that step's map.
    static std::vector<int8_t> taskStepNpcIds;
    static std::vector<int16_t> taskStepMapIds;
    static bool overlayScreenShown, enteredOnce;
    std::vector<int32_t> zoneNumbers, zoneLoads, zonePlayers, zoneCapacities;
    std::vector<OptText> zoneDetailA, zoneDetailB;
    std::vector<int32_t> zoneDetailANumber, zoneDetailBNumber;
    bool teleportPending = false;
    bool screenFlash = false;
    int32_t flashColour = 0;
    static std::shared_ptr<Character> findCharacter(int32_t characterId);
    // Where the first character of the id stands in `characters`, or -1.
    static int32_t characterPosition(int32_t characterId);
    // Characters come and go through these, which keep the id index in step with the list
    // (a change made any other way is seen by the index and answered by a rebuild).
    static void addCharacter(std::shared_ptr<Character> character);
    static void removeCharacterAt(int32_t position);
    static std::shared_ptr<Monster> findMonster(int32_t monsterId);
    static std::shared_ptr<Npc> findNpc(int32_t templateId);
    static std::shared_ptr<Npc> findTaskNpc();
    static int32_t taskStepMapId();
    static int8_t taskStepNpcId();
    void setCurrentSkill(const std::vector<int8_t>& templateIds);
    // A stored selected-skill record: its first byte is the template id (no bytes: the first
    // usable skill); the choice is sent as for setCurrentSkill.
    void selectSkillFromBytes(const ByteArray& bytes);
    // The saved-option flag (the character's stored option value is 1 or more) and the
    // server's mode byte, both from the own record.
    static bool savedOptionFlag;
    static int8_t serverModeByte;
    // The character's group byte, or a flag type, against the look table (teamIcons): an
    // empty table, or a byte it does not know, asks the server for its entries.
    static void applyGroupNumber(int32_t characterId, int8_t groupNumber);
    static void applyFlagImage(int32_t characterId, int8_t flagType);
    void startLeaveMapEffect(bool withEffect);
    void clearLeaveMapEffect();
    // A map transfer the server announces: its point and flag, the map and zone it leads to,
    // and whether the screen fades out meanwhile (another character leaving for elsewhere).
    int32_t transferX = 0, transferY = 0;
    bool transferFlag = false;
    bool transferFade = false;
    int32_t transferMapId = -1, transferZoneValue = -1, transferZone = -1;
    void startFade() { transferFade = true; }
    // The transfer ends: on the map it led to, the leave-map effect's end; elsewhere only the
    // fade and the flag are dropped.
    void endTransfer();
    // The own character wore the special aura (30) at least once.
    static bool specialAuraSeen;
    // The skill-6 screen effect: its tick count, and the flag set while the own character's
    // eyes are closed by it.
    int32_t skill6Ticks = 0;
    bool eyesClosedFlag = false;
    bool isLeavingMap() const { return leavingMap; }
    static bool isDuelView();
    // The server's versus score bar (null none) and its pip picture.
    static std::shared_ptr<VersusScoreBar> versusBar;
    static ImagePtr versusPipImage;
    // The bar is on the current map and in pip mode.
    static bool isVersusBarShown();
    // The first y below the versus bar and its captions where it is drawn at the top, else 0.
    static int32_t versusBarBottom();
    static void paintVersusPips(CanvasGraphics& g, int32_t count, int32_t leftFilled, int32_t leftX,
                                int32_t rightFilled, int32_t rightX, int32_t y);
    void paintVersusBar(CanvasGraphics& g, int32_t x, int32_t y, int32_t width);
    void readZoneList(Message& message);
    // The slot menus of the two skill bars for a learned skill's template: ten entries, one
    // a slot, each moving the skill there (actions 11120 and 11121) (GameScreenSlotMenus.cpp).
    void showSkillBar1SlotMenu(const std::shared_ptr<SkillTemplate>& skill);
    void showSkillBar2SlotMenu(const std::shared_ptr<SkillTemplate>& skill);
    static constexpr const char* SLOT_MENU_LOG_TEXT = "skill bar 2 slot menu";
    // The server's yes/no question (answered with the two numbers) and another player's
    // request of kind 3 or 4 (GameScreenPrompts.cpp).
    void showRequestPrompt(const std::string& text, int32_t a, int32_t b);
    void showPlayerRequestPrompt(int32_t characterId, int32_t ignored, const std::string& text, int32_t kind);
    // A character on the map asks to trade: accept (11114) or refuse (2009); nothing for a
    // character that is not on the map.
    void showTradeInvite(int32_t characterId);
    // The two load counters; the wait text shows once both are done (2).
    static int32_t firstLoadCounter, secondLoadCounter;
    static bool isNarrowScreen();
    static bool isMapAbove62();
    static bool isMapInBand();
    static bool isBagFull();
    static void clearInstance();
    void switchToMe() override;

    void startDuelCountdown();

    void paint(CanvasGraphics& g) override;
    void update() override;

    // --- Entity, combat and item messages (GameScreenEntityState.cpp) ---
    // The own character is held by a skill.
    static bool ownHeld;
    // The summed quantity of the bag's type-6 items.
    static int32_t bagType6Total;
    // The automatic reply to a player's hit on the own character (a zone change to -1), sent
    // once while both flags allow it; off by default.
    static bool autoReplyOnHit, autoReplyZoneChange;
    static bool autoReplySent;
    static void resetEntityStatics();
    static void resetStatics();

    // --- what the server's pre-stage orders leave on the game screen (GameScreenServerOrders.cpp) ---
    // The overlay text is the number draw's banner (bannerText, bannerLines); the roll is its
    // draw, started with the digits up to the first one that is not a digit.
    static constexpr int32_t OVERLAY_X = 5, OVERLAY_TOP = 85, OVERLAY_STEP = 18;
    void setOverlayText(const std::string& text);
    // The gauge of maps 127 and 128 (0 hides it; 50 fills it). Open question: which message
    // sets it is not known.
    static int8_t gaugeValue;
    static void paintMapGauge(CanvasGraphics& g);
    void startNumberRoll(const std::string& digits, const std::string& resultText);
    void paintOverlayLines(CanvasGraphics& g);
    // The server's state byte and the two marks it sets with it.
    int8_t serverState = 0;
    bool serverStateBusy = false;
    bool serverStateMark = false;
    void setServerState(int8_t state);
    // The server's text and setting byte for the screen.
    std::string serverText;
    int8_t serverSetting = 0;
};

}  // namespace rpg
