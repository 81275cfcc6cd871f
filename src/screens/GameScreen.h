#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Object.h"
#include "app/ObjectVector.h"
#include "app/Screen.h"
#include "gfx/Fwd.h"

namespace rpg {

class BodyPart;
class CanvasGraphics;
class Character;
class CharacterClassTemplate;
class DartTemplate;
class ImageEffectTemplate;
class ItemOptionTemplate;
class MapItem;
class Monster;
class Message;
class Npc;
class ProjectileImageSet;
class Skill;
class SkillOptionTemplate;
class SkillPaint;
class TeamIcon;
class TimedEffectIcon;
class VirtualJoystick;

// The world screen, current while the player is on a map. One instance; nearly all of its
// state is class-wide: the lists of what stands on the map, the camera, the screen metrics
// every world part reads, the skill bars as storage, the HUD images and their metrics.
// TODO(world-paint-update): the HUD paint; TODO(world-keys-actions): input and the action
// handler; TODO(control-combat): targeting and the skill bars' content.
class GameScreen : public Screen {
public:
    static constexpr int32_t SKILL_BAR_LENGTH = 10;
    static constexpr int32_t FLOATING_TEXT_SLOTS = 5;
    static constexpr int32_t OPEN_SIDE_PANEL_ACTION = 11000;
    static constexpr int32_t NPC_MENU_ACTION = 11057;
    static constexpr const char* CENTRE_CAPTION = "Menu";
    // A world notice starting with this is urgent (its marker is dropped).
    static constexpr const char* URGENT_NOTICE_MARKER = "!";
    // World notices starting with one of these are boss notices.
    static constexpr std::array<const char*, 3> BOSS_NOTICE_PREFIXES = {"Boss: ", "Boss appeared: ", "Boss defeated: "};
    static constexpr int32_t MAX_BOSS_NOTICES = 5;
    // The own character's first skill bar is stored under this key followed by its id.
    static constexpr const char* SKILL_BAR_KEY = "skillBar";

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

    // Two bars of ten skills each (empty slots null), never resized.
    static std::vector<std::shared_ptr<Skill>> skillBar1;
    static std::vector<std::shared_ptr<Skill>> skillBar2;
    static std::shared_ptr<VirtualJoystick> joystick;

    // Floating texts: five slots as parallel arrays; a slot whose age is -1 is free.
    static std::array<std::string, FLOATING_TEXT_SLOTS> floatingTexts;
    static std::array<int32_t, FLOATING_TEXT_SLOTS> floatingX, floatingY, floatingFont, floatingColour;
    static std::array<int32_t, FLOATING_TEXT_SLOTS> floatingSpeedX, floatingSpeedY, floatingAge;
    static std::array<int32_t, 8> floatingSpare;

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
    // 1 on phones, else 0.
    static int32_t mobileFlag;
    // The action handler's zone choice.
    static int32_t chosenZone, chosenZoneIndex, pendingZone;
    // The character-creation screen's frame size.
    static int32_t creationFrameWidth, creationFrameHeight;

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
    static ImagePtr imgArrow, imgWorldMask;
    static ImagePtr imgMonsterHpLow, imgMonsterHpMiddle, imgMonsterHpFrame, imgMonsterHpHigh;
    // The soft-key button of the bottom bar, normal and pressed; every screen's bar uses it.
    static ImagePtr imgSoftKey, imgSoftKeyPressed;

    // --- instance fields ---
    // Skill slots marked in the bar.
    int32_t chosenBarSlot = -1;
    int32_t markedSlot = -1;
    // While either mode is on, the farthest background layer is a fill of overlayColor.
    bool overlayMode = false;
    bool fireworksMode = false;
    int32_t overlayColor = 0;
    // Set by an urgent world notice.
    bool urgentNotice = false;
    // The notice bar: the width of the first notice, and where its scrolling starts.
    bool noticeWidthKnown = false;
    int32_t noticeWidth = 0;
    int32_t noticeScrollX = 0;
    // A 20-tick pause of the MP bar's easing; the position request starts one when flying
    // costs MP. TODO(world-paint-update): the HUD easing counts the ticks and clears the flag.
    bool mpFlash = false;
    int64_t mpFlashTicks = 0;

    // Combat: the repeat-attack countdown, which the skill model stops, and the tap marker's
    // pending flag, which the end of a walk clears.
    // TODO(control-combat): the fire key's repeat that counts it down; the marker itself.
    int32_t repeatAttack = 0;
    bool walkMarkerPending = false;

    // Once at start-up, after the tile map and the interface painter.
    static void loadImages();
    // Lays the screen out for the canvas size and the map, and places the camera on the
    // world point (x, y), or on the own character when both are -1. The flag is not used.
    static void layoutScreen(bool keepFlag, int32_t x, int32_t y);
    static void layoutSkillButtons();
    static void clearMapLists();
    // The monster at a list position (a signed byte); null outside the list.
    static std::shared_ptr<Monster> monsterAt(int8_t index);
    void addWorldNotice(const std::string& text);
    // Opens the NPC's menu: one command per caption, each carrying the NPC.
    void showNpcMenu(const std::vector<std::string>& captions, const ObjectPtr& npc);
    // The own character's learned skills in ascending template id.
    static void sortLearnedSkills();
    // The first skill bar as stored for the own character, when it is stored: slot k holds
    // the learned skill of the k-th stored template id. More than ten stored ids is a fault.
    static void loadSkillBarLayout();
    // The own character's learned skill of its class's template with that id; null when the
    // class has no such template.
    static std::shared_ptr<Skill> learnedSkillFor(int32_t templateId);
    // The first character of the map with its fighter flag set, and the next one after it.
    static std::shared_ptr<Character> firstFighter();
    static std::shared_ptr<Character> secondFighter();
    // TODO(world-paint-update): addSpecialEffect, into the four special-effect layers.

    // A tap at a map point: the first live popup whose box holds the point (edges included)
    // and that carries a command starts its countdown; true when one did.
    static bool tapMapPopup(int32_t x, int32_t y);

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
    // TODO(world-keys-actions): the task guide sets it.
    static int32_t guideNpcKind;
    // The boss progress bar of maps of kind 120, empty and full.
    // TODO(bosses): loaded with the boss images.
    static ImagePtr imgBossBarEmpty, imgBossBarFull;
    bool arrivalPending = false;
    int32_t arrivalTicks = 0;
    bool arrivalAtPoint = false;
    int32_t arrivalX = 0, arrivalY = 0;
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
    std::shared_ptr<Monster> letterChallengeMonster;
    // The button the pointer holds down: 5 the attack button, 13 the action button.
    // TODO(control-combat): the touch handling sets it.
    static int32_t pressedButton;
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
    int32_t npcTalkCooldown = 0;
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
    static std::shared_ptr<Monster> findMonster(int32_t monsterId);
    static std::shared_ptr<Npc> findNpc(int32_t templateId);
    static std::shared_ptr<Npc> findTaskNpc();
    static int32_t taskStepMapId();
    static int8_t taskStepNpcId();
    void setCurrentSkill(const std::vector<int8_t>& templateIds);
    void startLeaveMapEffect(bool withEffect);
    void clearLeaveMapEffect();
    bool isLeavingMap() const { return leavingMap; }
    static bool isDuelView();
    void readZoneList(Message& message);
    static bool isNarrowScreen();
    static bool isMapAbove62();
    static bool isMapInBand();
    static bool isBagFull();
    static void clearInstance();
    void switchToMe() override;

    // --- HUD entry points the tick and the paint call; the HUD work owns them ---
    // TODO(world-paint-update): the HUD work replaces this block and GameScreenHud.cpp.
    bool hpFlash = false;
    int64_t hpFlashTicks = 0;
    int64_t shownHp = 0, shownMp = 0;
    int32_t duelSeconds = 0;
    int64_t duelCountdownStart = 0, duelCountdownMark = 0;
    void updateHpMpEasing();
    static void updateFloatingTexts();
    static void paintFloatingTexts(CanvasGraphics& g);
    static void updateHitSparks();
    void updateNumberDraw();
    void updateNoticeTicker();
    void paintHud(CanvasGraphics& g);
    void paintStatusPanel(CanvasGraphics& g);
    void paintHudLayer(CanvasGraphics& g);
    void startDuelCountdown();

    void paint(CanvasGraphics& g) override;
    void update() override;

    static void resetStatics();
};

}  // namespace rpg
