#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Object.h"
#include "core/ObjectVector.h"
#include "core/WeakRef.h"
#include "fx/Fwd.h"
#include "gfx/Fwd.h"
#include "model/Fwd.h"
#include "model/MapObject.h"

namespace rpg {

class CanvasGraphics;
class Command;
class NpcDialog;
class WrappedTextEntry;
// Built by the update, skill and panel parts; the character only holds them.
class CharacterDart;
class EffectData;
class EffectParticle;
class ImageEffectTemplate;
class MoveStep;
class SkillHitEffect;
class SkillProjectile;
class TaskProgressEntry;
class TimedEffectIcon;
class Waypoint;

// Everything about one person on the map: the own character, the other players, the
// companion, and (through subclasses) the NPCs and the boss character. The server fills
// the fields; the update advances them and the paint draws them.
class Character : public MapObject, public std::enable_shared_from_this<Character> {
public:
    // Action states.
    static constexpr int32_t STATE_STAND = 1;
    static constexpr int32_t STATE_RUN = 2;
    static constexpr int32_t STATE_JUMP = 3;
    static constexpr int32_t STATE_FALL = 4;
    static constexpr int32_t STATE_DYING = 5;
    static constexpr int32_t STATE_IDLE = 6;
    static constexpr int32_t STATE_HOP = 9;
    static constexpr int32_t STATE_FLY = 10;
    static constexpr int32_t STATE_DRIFT = 12;
    static constexpr int32_t STATE_DEAD = 14;
    static constexpr int32_t STATE_HIDDEN = 15;
    static constexpr int32_t STATE_SPECIAL_MOVE = 16;

    // The body and leg parts a class wears without equipment.
    static constexpr int32_t DEFAULT_BODY_A = 57;
    static constexpr int32_t DEFAULT_LEG_A = 58;
    static constexpr int32_t DEFAULT_BODY_B = 59;
    static constexpr int32_t DEFAULT_LEG_B = 60;

    // A name that begins with this is grouped by its bracketed prefix.
    static constexpr const char* NAME_PREFIX_OPEN = "[";
    static constexpr const char* NAME_PREFIX_CLOSE = "]";
    // The group of names without a prefix.
    static constexpr const char* NO_NAME_PREFIX = "";
    // The level text: name, separator, percent with two decimals.
    static constexpr const char* LEVEL_SEPARATOR = " + ";
    static constexpr const char* LEVEL_DECIMAL_MARK = ".";
    static constexpr const char* LEVEL_PERCENT_SUFFIX = "%";
    // A level text this long or longer has its long word shortened.
    static constexpr int32_t LEVEL_TEXT_SHORTEN_AT = 24;
    static constexpr const char* LEVEL_LONG_WORD = "Grandmaster";
    static constexpr const char* LEVEL_SHORT_WORD = "GM";

    Character();
    ~Character() override;

    // ---- the two singletons ----
    // The own character, made on first use (it follows the camera).
    static CharacterPtr myCharacter();
    // The companion character shown by the interface, made on first use, never dropped.
    static CharacterPtr companionCharacter();
    // Forgets the own character, so the next myCharacter() builds a fresh one.
    static void clearOwnCharacter();
    // Lets go of the characters this one points at (the one it holds, its focus), so that a
    // character dropped from the map does not keep itself or a partner alive.
    virtual void releaseLinks();

    // ---- MapObject: fixed box sizes, whatever width and height hold ----
    int32_t getX() override { return x; }
    int32_t getY() override { return y; }
    int32_t getWidth() override { return 24; }
    int32_t getHeight() override { return 32; }
    void stopMoving() override {}
    bool isGone() override { return false; }

    virtual void paint(CanvasGraphics& g);
    // ---- per-tick update and movement (CharacterUpdate.cpp) ----
    // Advances the character by one game tick: its action state, its motion over the tile
    // map and, for the own character, its position reports and walk target.
    virtual void update();
    // A position of another character from the server: teleports when far (or mode 1),
    // else queues a step and waits in state 6.
    void addMoveStep(int32_t atX, int32_t atY, int32_t mode);
    // State 10 at the hover height of the current tile.
    void startHover();
    void updateGroundPoint();
    void updateFocusButton();
    // hoverTicks = 40 when no ground lies within 150 px below.
    void checkGroundBelow();
    // Standing in a map exit that is entered by walking into it.
    bool isInExitZone() const;
    // Command exits: the first waypoint holding the character that is entered by command with
    // (A) or without (B) the alternative request; null while the task holds exits back.
    std::shared_ptr<Waypoint> findCommandExitA() const;
    std::shared_ptr<Waypoint> findCommandExitB() const;
    void dismissArrivalCommand();
    // Dies and flies to (atX, atY).
    void die(int32_t atX, int32_t atY);
    static bool isOnSpecialMap();
    // Every 20th tick: whether nobody else stands on this character.
    void updateCrowding();
    // The own character on map 50 leads the first character of the map along beside it.
    void updateEscort();
    // Gone from sight and back, each with effect 107 at the feet.
    void vanishWithEffect();
    void reappearWithEffect();
    // Asks for the skill of that kind at the focused monster or character, (-1, -1) without one.
    void useSkillAtTarget(int32_t kind);
    // The own task changed: its hint, the soft keys, the skill bar and flying follow it.
    static void onTaskChanged(bool showHint);
    // Monster template 50's sprite, which the monster mount draws: packaged, else asked for.
    static std::shared_ptr<EffectData> ensureMonster50Sprite();

    // ---- the handlers of the action states ----
    void updateStand();
    void updateRun();
    void updateJump();
    void updateFall();
    void updateDying();
    void updateIdle();
    void updateHop();
    void updateFly();
    void updateDrift();
    void updateDead();
    void updateSpecialMove();
    void updateOwnPosition(bool& stop);
    // The own character walking into a map exit: reports, asks for the map change, holds
    // further reports and input. True when it left.
    bool leaveByExit();
    void updateMoveQueue();
    // To stop: motion, counters and the state back to idle.
    void stopInPlace();
    // The walk target is done with: cleared, its command performed, motion zeroed.
    void endWalk();
    // A fall from the current point: state 4 with vy 1.
    void startFall();
    // Clamps vx so a character walking to its step never passes it.
    void clampToStep();
    // The flight towards (targetX, targetY) of states 5 and 16; true on arrival.
    bool flyToTarget();
    void startQueuedStep();
    void wallsJumpFall();
    // A puff of dust on each side of the feet.
    void landingDust();
    void wallsFly();

    // ---- look ----
    // Each argument other than -1 replaces its part id.
    void setParts(int32_t head, int32_t body, int32_t leg, int32_t backSet);
    // Keeps the look before a preview; restoreLook puts back what was kept, once.
    void saveLook();
    void restoreLook();
    void setDefaultBody();
    void setDefaultLeg();
    void setDefaultParts();
    // The portrait icon paired with a head id, or -1.
    static int32_t findHeadIcon(int32_t head);
    int32_t headIcon() const;

    // ---- progression and money ----
    // Level and progress (hundredths of a percent) from `experience` and the thresholds.
    void updateLevel();
    void updateLevel(const std::vector<int64_t>& thresholds);
    std::string levelText() const;
    int32_t secondCurrencyTotal() const { return secondCurrency + thirdCurrency; }
    // The bracketed start of the name (through the first closing bracket; empty without
    // one), or the no-prefix group.
    std::string namePrefix() const;
    // The game screen calls it when it walks the own character to a target.
    void onApproachTarget() {}

    // ---- items ----
    // Joins stacks of the same stackable kind in the box and closes the gaps.
    void mergeBoxStacks();
    // Drops the task items from the own character's bag, whatever character it is called on.
    void clearTaskItems();
    // A character to draw a special effect from: same place, facing and id, copies of the
    // worn items.
    CharacterPtr copyForEffect() const;

    // ---- position and state orders from the server ----
    void serverMoveTo(int32_t newX, int32_t newY);
    void startTeleport(int32_t toX, int32_t toY, int32_t kind);
    void startTimedLabel(const std::string& text, int32_t value, int32_t max, int32_t seconds);
    void showAfterimage(int32_t atX, int32_t atY, int32_t ticks);
    void setDeathPoint(int32_t atX, int32_t atY);
    void reviveFull();

    // ---- attached effects ----
    void attachEffect(const EffectPtr& effect);
    // Mode -1 removes them all; otherwise the first with that effect id.
    void removeEffects(int32_t mode, int32_t effectId);
    EffectPtr findAttachedEffect(int32_t effectId) const;

    // ---- statuses ----
    void catchCharacter(const CharacterPtr& other);
    void catchMonster(const MonsterPtr& monster);
    // Ends a link: a catch when there is one, else the hold in place; both catchers let go.
    void clearLink();
    void clearStatuses();
    void resetStatusMarked();
    void resetStatusImmobileA() { statusImmobileA = false; }
    void resetStatusImmobileB() { statusImmobileB = false; }
    void resetStatusBurst() { statusBurst = false; }
    void startStatusCount(int32_t kind);
    void endStatusCount();

    // ---- visibility and targets ----
    bool isOnScreen() const;
    bool isOffScreenX() const;
    bool isVisibleTarget() const;
    static bool hasTeamIcon(int32_t teamCode);
    bool isInFightMode() const { return fightMode == 3 || fightMode == 4; }
    // The current skill is a charge (template 10 or 11) that has not fired yet.
    bool isChargeSkill() const;
    bool isTypeFourSkill() const;
    // The steps of the playing skill animation (flying or standing); null when none plays.
    const std::vector<SkillPaintStep>* skillSteps() const;
    // A dead character is in state 14 or 5.
    bool isDead() const { return actionState == STATE_DEAD || actionState == STATE_DYING; }

    // ---- combat: skill use and animation (CharacterSkillUse.cpp) ----
    // Starts a skill on this character; the own character checks, pays and sends.
    void useSkill(const SkillPaintPtr& paint, bool inAir);
    // Chooses the played variant of a paint and starts it.
    void setSkillPaint(const SkillPaintPtr& paint, bool inAir);
    void updateSkillAnimation();
    // The hit list of the played paint; the own character also sends the attack.
    void finishSkillHit();
    void startCharge(bool held);
    void stopSkill();
    bool isSupportSkill() const;
    bool isSelfSkill() const;
    bool isRandomVariantPaint() const;
    SkillPtr findLearnedSkill(int32_t templateId) const;
    // One tick of the hit list, and of the two hit flashes.
    void updateHitEffects();
    // The exclusive branches of the update; each runs only while its flag is on.
    void updateGuardStance();
    void updateHeldCharge();
    void updateRisingCharge();
    // After the state handler, while regenCharging.
    void updateRegenCharge();
    // Movement ends the regeneration charge.
    void endRegenCharge();
    // The current skill's template id, -1 without one.
    int32_t currentTemplateId() const;
    // The game screen's table entry, null outside it.
    static SkillPaintPtr skillPaintAt(int32_t index);
    // The game screen's repeat attack ends.
    static void stopRepeatAttack();
    // On each short pulse: the timed effects by their template's kind.
    void applyTimedEffects();

    // ---- combat: focus, damage and fight rules (CharacterCombat.cpp) ----
    void setFocus(const ObjectPtr& object);
    void clearFocusExcept(int32_t kind);
    void clearNpcFocus();
    void autoFocus();
    void pickNearestItem();
    bool canAttackCharacter(const CharacterPtr& target) const;
    static bool isTruceMap();
    bool hasAttackTarget() const;
    void takeDamage(int64_t hpLoss, int64_t mpLoss, bool critical, bool forceText);
    void hurt();
    bool usePotionItem();
    void say(const std::string& text);
    void onHitLanded() {}
    // The own character casts its current skill on itself.
    void useCurrentSkillPaint();
    // Starts the current skill's charge: rising for template 10, held for 11.
    void requestCharge();

    // ---- special pose ----
    void startSpecialPose(int32_t kind, bool alt, int32_t mode, int32_t argA, int32_t dir, int32_t effectArg,
                          int32_t argB);

    // ---- paint (the look) ----
    void paintFrame(CanvasGraphics& g);
    void paintBody(CanvasGraphics& g, int32_t atX, int32_t atY, int32_t d, int32_t e, bool withBackSet);
    void paintBackSet(CanvasGraphics& g, const std::vector<int16_t>& list, int32_t atX, int32_t atY, int32_t d,
                      bool fromBody);
    void paintSkillPose(CanvasGraphics& g);
    // A skill animation plays and its step is inside its step list.
    bool skillStepsLeft() const;
    void paintNamePlate(CanvasGraphics& g);
    void paintHpBar(CanvasGraphics& g, int32_t atX, int32_t atY);
    void drawHeadIcon(CanvasGraphics& g, int32_t atX, int32_t atY, bool mirrored);
    void drawHeadAt(CanvasGraphics& g, int32_t atX, int32_t atY, int32_t transform);
    // The head of frame 0 at the character's head point, facing its way.
    void paintHeadAlone(CanvasGraphics& g);
    void paintTeamIcon(CanvasGraphics& g);
    void paintGuideArrow(CanvasGraphics& g);
    void paintLevelAura(CanvasGraphics& g);
    void paintStandAura(CanvasGraphics& g);
    void holdFootAuras();
    void paintFootAura(CanvasGraphics& g);
    void paintHalo(CanvasGraphics& g);
    void paintHaloFront(CanvasGraphics& g);
    void paintEffectsBehind(CanvasGraphics& g);
    void paintEffectsFront(CanvasGraphics& g);
    void paintHighEffects(CanvasGraphics& g);
    void paintAuraBack(CanvasGraphics& g, int32_t e, int32_t bodyY);
    void paintAuraFront(CanvasGraphics& g, int32_t e, int32_t bodyY);
    void paintHeadOverlay(CanvasGraphics& g, int32_t hx, int32_t hy, int32_t transform, int32_t anchor);
    void paintMountBack(CanvasGraphics& g);
    void paintMountFront(CanvasGraphics& g);
    // The tile map's shadow image on the ground point, clipped by the tiles beside it.
    void paintShadow(CanvasGraphics& g);

    // =================== identity and progression ===================
    int32_t charId = 0;
    std::string name;
    bool nameMarkA = false;
    bool nameMarkB = false;
    int32_t classIndex = 0;
    CharacterClassTemplatePtr classTemplate;
    int64_t experience = 0;
    int32_t level = 0;
    // Hundredths of a percent, 0 to 9999 (more at the last level).
    int32_t levelProgress = 0;
    std::vector<std::string> levelNames;
    int32_t clanId = 0;
    ClanPtr clan;
    int8_t clanRole = 0;
    int8_t fightMode = 0;
    // 0 none, 8 fights every team.
    int8_t team = 0;
    int32_t teamIcon = 0;
    int8_t storedByte = 0;
    // One of the two sides of an arena fight: a fight mode other than 0, which the fight-mode
    // message sets. The arena's status panels show these.
    bool isFighter() const { return fightMode != 0; }

    // =================== vital values and currencies ===================
    int64_t hp = 0;
    int64_t maxHp = 0;
    int64_t mp = 0;
    int64_t maxMp = 0;
    int64_t shownHp = 0;
    // HUD: another character's MP in percent, as its panel draws it.
    int32_t mpPercent = 0;
    int32_t hpRegen = 0;
    int32_t mpRegen = 0;
    int64_t gold = 0;
    int32_t secondCurrency = 0;
    int32_t thirdCurrency = 0;
    OptText goldText;
    OptText secondCurrencyText;
    OptText thirdCurrencyText;
    int32_t reserveGold = 0;
    int32_t hpBarScale = 100;
    bool canFly = true;
    // The own-stats message writes it; the position request reads it as the MP cost of flying
    // (per 100).
    int64_t baseStatB = 0;
    // Kept by the mount check of the jump and fly handlers; while set, flying costs no MP.
    bool mountWorn = false;
    bool reviveWait = false;

    // =================== position and motion ===================
    int32_t x = 24;
    int32_t y = 24;
    int32_t vx = 0;
    int32_t vy = 0;
    int32_t stateTicks = 0;
    int32_t targetX = 0;
    int32_t targetY = 0;
    int32_t actionState = STATE_IDLE;
    // 1 right, -1 left.
    int32_t direction = 1;
    int32_t speed = 4;
    int32_t width = 22;
    int32_t height = 32;
    int32_t halfWidth = 11;
    int32_t halfHeight = 16;
    int32_t frameIndex = 0;
    int32_t headTop = 32;
    int32_t groundX = 0;
    int32_t groundY = 0;
    bool trackGround = true;
    std::shared_ptr<MoveStep> moveStep;
    ObjectVector<std::shared_ptr<MoveStep>> moveQueue;
    int32_t stateBeforeQueue = 0;
    std::shared_ptr<Command> arrivalCommand;
    int32_t sentX = 0;
    int32_t sentY = 0;
    int32_t sentDirection = 1;
    int32_t sentState = 5;
    bool inputLocked = false;
    int32_t hoverTicks = 0;
    int32_t hoverStartY = 0;
    int32_t idleTicks = 0;
    int32_t bobTick = 0;
    int32_t bobOffset = 0;
    bool bobDown = false;
    int32_t hopSpeed = 0;
    int8_t hurtTicks = 0;
    bool shaking = false;
    int32_t shakeTicks = 0;
    bool teleportPending = false;
    int16_t teleportX = 0;
    int16_t teleportY = 0;
    int8_t teleportKind = 0;
    int32_t teleportTicks = 0;
    bool skillTeleported = false;
    // Counter, x, y of a teleport ten ticks later; absent when none.
    std::optional<std::array<int16_t, 3>> delayedTeleport;
    int16_t deathX = 0;
    int16_t deathY = 0;
    bool ascending = false;
    bool frozen = false;
    int16_t frozenTicks = 0;
    int32_t frozenX = 0;
    int32_t frozenY = 0;
    bool vanished = false;
    bool suspended = false;
    bool inTransport = false;
    bool serverFrozen = false;
    bool standsFree = true;
    // The world paint draws this character's ground shadow.
    bool hasShadow = true;
    // On maps of kind 128 the world paint draws this character's head alone under the
    // background objects. Open question: which message sets it is not known.
    bool headOnly = false;
    // The escort of map 50 goes to the own character's right side next (else its left).
    bool escortRight = false;
    bool noExit = false;
    int32_t trailX = 0;
    int32_t trailY = 0;
    int32_t trailTicks = 0;
    bool cameraFollows = false;
    bool isMe = false;

    // =================== look ===================
    int32_t headPart = 0;
    int32_t bodyPart = 0;
    int32_t legPart = 0;
    // -1 none.
    int32_t backSetId = 0;
    BodyPartPtr headPartData;
    BodyPartPtr bodyPartData;
    BodyPartPtr legPartData;
    int32_t savedHead = -1;
    int32_t savedBody = -1;
    int32_t savedLeg = -1;
    int32_t savedBackSet = -1;
    int16_t auraId = -1;
    int16_t footAuraId = -1;
    int8_t haloId = -1;
    std::string auraBackName;
    std::string auraFrontName;
    std::string auraMoveInfix;
    std::string footAuraName;
    std::string haloName;
    std::string mountImageName;
    std::vector<int8_t> mountFrameSeq{0, 0, 1, 1, 2, 2, 1, 1};
    std::vector<int32_t> mountMonsterSeq{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 2, 2, 2};
    std::vector<int32_t> eyeSeq;
    std::vector<int32_t> eyeSeqLong;
    std::vector<int32_t> eyeSeqShort;
    int32_t mountId = 0;
    int32_t mountX = 0;
    int32_t mountY = 0;
    int32_t mountTransform = 0;
    int32_t mountSeqIndex = 0;
    int32_t mountTicks = 0;
    int32_t mountKind = 0;
    bool mountAlt = false;
    bool mountLarge = false;
    bool mountMonster = false;
    bool mountShown = false;
    bool mountShownOwnA = false;
    bool mountShownOwnB = false;
    int32_t mountOffsetX = 0;
    int32_t mountOffsetY = 0;
    int32_t mountMonsterSeqIndex = 0;
    int32_t mountMonsterFrame = 0;
    int32_t eyeSeqIndex = 0;
    int64_t eyePauseUntil = 0;
    int32_t headAnimTick = 0;
    int64_t footAuraHoldUntil = 0;
    int32_t standAuraFrame = 0;
    int32_t backSetTicks = 0;
    FrameImagePtr titleFrameImage;
    int32_t titleFrame = 0;
    bool eyesClosed = false;
    bool noBlink = false;
    // Decoration strips, made on first use and kept by the character.
    FrameImagePtr haloBackImage;
    FrameImagePtr haloFrontImage;
    FrameImagePtr auraBackImage;
    FrameImagePtr auraBackMovingImage;
    FrameImagePtr auraFrontImage;
    FrameImagePtr auraFrontMovingImage;
    FrameImagePtr footAuraImage;
    FrameImagePtr mountBackImage;
    FrameImagePtr mountFrontImage;

    // =================== items ===================
    // Indexed by slot; a slot may be empty. The server replaces a whole container.
    std::vector<ItemPtr> equipment;
    std::vector<ItemPtr> bag;
    std::vector<ItemPtr> box;
    std::vector<std::vector<ItemPtr>> itemPages;

    // =================== skills ===================
    std::vector<SkillPtr> skills;
    ObjectVector<SkillPtr> learnedSkills;
    ObjectVector<SkillPtr> usableSkills;
    SkillPtr currentSkill;
    SkillPaintPtr skillPaint;
    SkillPaintPtr skillPaintPlaying;
    bool skillInAir = false;
    int32_t skillStep = 0;
    std::shared_ptr<ImageEffectTemplate> stepEffect1;
    std::shared_ptr<ImageEffectTemplate> stepEffect2;
    std::shared_ptr<ImageEffectTemplate> stepEffect3;
    // Per effect slot: the offsets taken from the step and the frame shown.
    std::array<int32_t, 3> stepEffectDx{};
    std::array<int32_t, 3> stepEffectDy{};
    std::array<int32_t, 3> stepEffectFrame{};
    std::shared_ptr<SkillProjectile> projectile;
    std::shared_ptr<CharacterDart> dart;
    std::vector<std::shared_ptr<SkillHitEffect>> hitEffects;
    bool attackSent = false;
    bool chargingRise = false;
    bool chargingHold = false;
    bool chargeFired = false;
    bool chargeReleased = false;
    int64_t chargeStart = 0;
    int64_t chargeNow = 0;
    int32_t chargeLimitMs = 0;
    int32_t chargeTicks = 0;
    int32_t actionTicks = 0;
    bool regenCharging = false;
    int32_t serverPaintId = 0;
    int32_t actionCount = 0;

    // =================== combat ===================
    // The own character does not die by `die` while set; its next damage kills it.
    bool diesOnNextHit = false;
    // The flags of the last takeDamage; a dart arriving at the own character reuses them.
    bool criticalHit = false;
    bool forcedText = false;
    // The HP loss a dart thrown at the own character deals when it arrives.
    // Open question: which combat message stores it (a character's hit on the own character
    // delivered by a dart) is not known; nothing sets it yet.
    int64_t pendingHpLoss = 0;

    // =================== steering ===================
    // Added to the run speed while running.
    int32_t runDrift = 0;
    // The character follows another one; walking by the keys ends it.
    bool following = false;

    // =================== focus ===================
    MonsterPtr focusMonster;
    CharacterPtr focusCharacter;
    NpcPtr focusNpc;
    MapItemPtr focusItem;
    ObjectVector<MapObjectPtr> focusCandidates;
    std::shared_ptr<Command> focusButton;
    // The action chosen for this character from the server-listed menu entries; sent back
    // when the entry is performed.
    int16_t chosenActionId = 0;
    // The text the server gave for this character while the side panel showed it.
    std::string viewText;
    int32_t duelPartner = -9999;
    int32_t feudPartner = -9999;
    MonsterPtr petMonster;

    // =================== status, effects and attachments ===================
    ObjectVector<EffectPtr> attachedEffects{"attachedEffects"};
    ObjectVector<CharacterEffectPtr> timedEffects;
    EffectPtr hitFlashEffect1;
    EffectPtr hitFlashEffect2;
    int32_t heldInPlace = 0;
    bool caught = false;
    // The catcher is kept by its map list (and often holds this one in its focus).
    WeakRef<Character> caughtByCharacter;
    WeakRef<Monster> caughtByMonster;
    bool statusImmobileA = false;
    bool statusImmobileB = false;
    bool statusMarked = false;
    // The server's status 42, kept for the own character only.
    bool effect42On = false;
    bool statusBurst = false;
    bool statusGlow = false;
    bool statusCounting = false;
    int32_t statusCountTicks = 0;
    // Also: invisible.
    bool notTargetable = false;
    bool guardStance = false;
    int32_t form = 0;
    InfoPtr bubble;
    CompanionSpritePtr companionSprite;
    int16_t guidePointX = 0;
    int16_t guidePointY = 0;
    bool auraMarked = false;
    bool specialPose = false;
    int32_t specialPoseKind = 0;
    bool specialPoseAlt = false;
    int32_t specialPoseMode = 0;
    int32_t specialPosePhase = 0;
    int32_t specialPosePhaseTick = 0;
    int64_t specialPoseEnd = 0;
    int32_t specialPoseA = 0;
    int32_t specialPoseB = 0;
    std::vector<int32_t> specialPoseStartFrames;
    std::vector<int32_t> specialPoseHoldFrames;
    std::vector<int32_t> specialPoseEndFrames;

    // =================== tasks and records ===================
    // The own character's current task; null while it has none.
    std::shared_ptr<WrappedTextEntry> taskRecord;
    ObjectVector<std::shared_ptr<TaskProgressEntry>> taskEntries;
    // The own character's tabbed text list (message 112): per tab its row texts and the
    // small image of each row.
    std::vector<std::vector<std::string>> tabRowTexts;
    std::vector<std::vector<int16_t>> tabRowIcons;
    // The small-image head icon a server list sends with a player, -1 for none (the head
    // part's standing frame is drawn instead).
    int32_t headIconId = -1;
    std::vector<AchievementEntryPtr> achievements;
    std::vector<int32_t> groupValues;
    std::vector<int32_t> entryStates;
    OptText timedLabelText;
    int32_t timedLabelValue = 0;
    int32_t timedLabelMax = 0;
    int16_t timedLabelSeconds = 0;
    int64_t timedLabelStart = 0;
    int64_t timedLabelTick = 0;

    // =================== kept by the character messages ===================
    // What the server tells about a character entering the map, its updates, its state and
    // the own character's numbers; the panels and the paint read them.
    int8_t progressStage = 0;
    int8_t infoFlag = 0;
    // An attached effect of 201..254 shows it; other values show none.
    int32_t auraEffectId = 0;
    bool specialMark = false;
    bool partsLoaded = false;
    bool nearMapBottom = false;
    bool statusFlag = false;
    int32_t idleImageId = -1;
    int8_t footImageId = -1;
    int32_t overlayImageId = -1;
    int32_t lastPositionX = 0;
    int32_t lastPositionY = 0;
    int64_t statPoints = 0;
    int32_t pendingMoney = 0;
    // The own character was killed and is not revived yet.
    bool deadMark = false;
    int32_t serverWordA = 0;
    int32_t serverWordB = 0;
    int64_t lastMoveTime = 0;
    bool disguised = false;
    int8_t disguiseKind = 0;
    bool stateChanged = false;
    bool shapeFlag = false;
    bool lookShown = false;
    bool lookAlt = false;
    bool lookFlag396 = false;
    bool lookFlag532 = false;
    int8_t groupNumber = 0;
    bool inCapsule = false;
    bool capsuleArrival = false;
    bool departing = false;
    // The last hit the server reported on this character.
    int64_t hitValue = 0;
    bool hitFlagA = false;
    bool hitFlagB = false;
    bool hitShown = false;
    // The own character's special value, as the server's keyed-values message sets it.
    int16_t specialValue = 0;
    int16_t taskHintA = 0;
    int16_t taskHintB = 0;
    int32_t secondaryPoints = 0;
    // The companion: whether the own character has one (the options list then shows its row),
    // and the companion's own record.
    bool hasCompanion = false;
    std::string statusText;
    int8_t companionKind = 0;
    int16_t stamina = 0;
    int16_t maxStamina = 0;
    std::vector<SkillPtr> skillSlots;
    int64_t baseStatA = 0;
    int64_t baseStatC = 0;
    int64_t baseStatD = 0;
    int64_t baseStatE = 0;
    int8_t statStepA = 0;
    int8_t statStepB = 0;
    int8_t statStepC = 0;
    int16_t statCostFactor = 0;
    int64_t shownStatA = 0;
    int64_t shownStatB = 0;
    int64_t shownStatC = 0;
    int32_t serverValue = 0;
    // Another character's pending hit points, applied when a monster's blow lands.
    int64_t pendingHp = 0;
    // Set by the server's fight messages; the fight rules read it.
    static bool fightModeOn;
    // The own character's task progress level: the number of its current task, set by the
    // task message; the guest register row needs it above 1.
    int32_t taskProgressLevel = 0;

    // =================== entity, combat and item messages; status visuals, mount, pet ===================
    // The targets of the skill a character plays, as the server named them (entries may be
    // null: a target not on the map).
    std::vector<MonsterPtr> targetMonsters;
    std::vector<CharacterPtr> targetCharacters;
    // Hit points to take once a monster's attack lands.
    // 4: no damage texts on this character.
    int32_t combatFlag = 0;
    int32_t petSummonTicks = 0;
    int32_t petDelay = 0;
    // Held and charged skills.
    bool holdFlag = false;
    bool chargeFlag = false;
    bool chargeMarker = false;
    int32_t chargeTargetId = 0;
    int32_t skillTimer = 0;
    int32_t holdDuration = 0;
    int64_t skillTimerStart = 0;
    int64_t holdStart = 0;
    int64_t holdStartB = 0;
    int32_t airPoseTicks = 0;
    // The special pose's hold phase and what it hands to its effects.
    int64_t specialPoseHoldUntil = 0;
    int32_t specialPoseTargetX = 0, specialPoseTargetY = 0;
    int32_t specialPoseValue = 0;
    std::vector<int32_t> specialPoseTargets;
    // The particle skill the server started on this character.
    int32_t particleSkill = -1;
    std::vector<std::pair<int32_t, int32_t>> particleValues;
    // The eyes-closed countdown.
    int32_t eyesClosedSeconds = 0;
    int64_t eyesClosedTick = 0;
    // The mount's trigger: where the character was last near its ground point, how far it
    // went from there, and the speed and owner of an arriving mount.
    int32_t mountTakeoffX = 0;
    int32_t mountTravel = 0;
    int32_t mountSpeed = 30;
    int32_t mountOwnerId = 0;
    static int32_t mountIdBase;
    static bool showOwnFootAura;
    // The foot auras of every character are drawn; nothing switches it off yet.
    static bool showFootAuras;

    // Status visuals: the first half runs first in the update, the second after the pose.
    void updateStatusVisuals();
    void updateStatusVisualsSecond();
    void setSpecialPosePhase(int32_t phase, int32_t kind, int32_t targetX, int32_t targetY, int32_t durationMs,
                             int32_t extraA, int32_t extraB, const std::vector<int32_t>& targets, int32_t extraC);
    void updateSpecialPose();
    // The special pose's share of the update: true when it ran (and the update ends).
    bool updateSpecialPoseStep();
    // The eyes-closed branch of the update: true when it ran.
    bool updateEyesClosed();
    bool wearsMountItem();
    void checkMount();
    void callMount(int32_t ownerId, int32_t d, int32_t kind);
    void updateMount();
    void updatePet();
    void updateCompanion();
    void updateIdleAura();
    void updateBlink();
    static bool isAnimatedHead(int32_t headId);
    void updateHeadAnimation();
    void startParticleSkill(int32_t skill, int32_t firstX, int32_t firstY, int32_t p, int32_t q, int32_t r,
                            std::vector<std::pair<int32_t, int32_t>> particles);
    // A special skill (24, 25 or 26): the aura and burst of its charge, the effects of its
    // release at the aimed point and its caught targets.
    void chargeSpecialSkill(int32_t kind, int32_t level, int32_t durationMs);
    void releaseSpecialSkill(int32_t kind, const std::shared_ptr<EffectParticle>& targetPoint, int32_t durationMs,
                             int32_t spread, int32_t variant, const std::vector<std::shared_ptr<EffectParticle>>& targets);
    int32_t specialSkillLevel = 0;

    // =================== class-wide ===================
    static CharacterPtr ownCharacter;
    static CharacterPtr companionSlot;
    static ObjectVector<std::shared_ptr<TimedEffectIcon>> timedIcons;
    // The world is hidden until the map of a login or a map change is entered.
    static bool waitingForMap;
    // The two character display options of the settings, read from the store at canvas
    // start (on when the stored value is 1).
    static constexpr const char* DISPLAY_OPTION_A_KEY = "displayOptionA";
    static constexpr const char* DISPLAY_OPTION_B_KEY = "displayOptionB";
    static bool displayOptionA;
    static bool displayOptionB;
    static bool positionReportsStopped;
    static bool inputBlocked;
    // A map change has been asked for: further position reports and input wait for the new
    // map (or the server's move), so that standing in an exit does not ask a second time.
    static void holdForMapChange();
    // Head id to portrait icon id, pairwise.
    static std::vector<int16_t> headIcons;
    static std::vector<int16_t> headIconIds;
    static std::shared_ptr<NpcDialog> npcDialog;

    // --- the server's pre-stage orders for one character ---
    // The image effect the server last showed on the character (-1 none), with the point
    // and mark byte it came with.
    static constexpr int32_t MARK_EFFECT_ON = 173;
    static constexpr int32_t MARK_EFFECT_OFF = 60;
    int32_t markEffectId = -1;
    int32_t markX = 0, markY = 0;
    int8_t markFlag = 0;
    void showMark(int16_t atX, int16_t atY, int8_t flag);
    // The action kind the server gave the character.
    int8_t serverActionKind = 0;
    // A text and three numbers the server keeps in the own character.
    std::string serverNote;
    int16_t serverNoteA = 0, serverNoteB = 0, serverNoteC = 0;

    static void resetStatics();

private:
    // The own character's use of its current skill: the skill's last use now, MP by the
    // template's mana kind, one action fewer.
    void payCurrentSkill();
    void paintSteps(CanvasGraphics& g);
    // The body part of an id, or a fault: a part id without a part is the data's error and
    // stops this character's paint.
    static BodyPartPtr partAt(int32_t partId);
    // The head drawn now: the animated part when the head heads a row, else the own head.
    BodyPartPtr currentHead() const;
    void paintPart(CanvasGraphics& g, const BodyPartPtr& part, int32_t imageIndex, int32_t tableDx, int32_t tableDy,
                   int32_t atX, int32_t atY, int32_t s, int32_t transform, int32_t anchor);
    void paintDeadPose(CanvasGraphics& g, int32_t atX, int32_t atY, int32_t e, int32_t s, int32_t transform,
                       int32_t anchor, int32_t bodyY);
    void paintTitleFrame(CanvasGraphics& g, int32_t h, int32_t b);
    bool footAuraGuard() const;
    bool standing() const { return actionState == STATE_STAND || actionState == STATE_IDLE; }
    void paintAura(CanvasGraphics& g, int32_t e, int32_t bodyY, bool front);
    void paintMount(CanvasGraphics& g, bool front);
    // The front of the monster mount: template 50's sprite, its frames in mountMonsterSeq.
    void paintMonsterMount(CanvasGraphics& g);
    void paintCaughtLines(CanvasGraphics& g);
};

}  // namespace rpg
