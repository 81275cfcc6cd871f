// The status visuals, the eyes-closed state, the special pose, the pet, the companion sprite,
// the idle aura and the face animations of a character: what they do on each tick.

#include <algorithm>

#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "core/IntOps.h"
#include "store/SystemUtil.h"
#include "data/TileMap.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "fx/ImageEffect.h"
#include "fx/SpecialSkillEffect.h"
#include "panel/SidePanel.h"
#include "model/Character.h"
#include "model/CharacterStateTable.h"
#include "model/CompanionSprite.h"
#include "model/Monster.h"
#include "core/GameMath.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {

constexpr int32_t EFFECT_IMMOBILE_A = 41;
constexpr int32_t EFFECT_BURST = 39;
constexpr int32_t EFFECT_MARKED = 33;
constexpr int32_t IMAGE_IMMOBILE_B = 113;
constexpr int32_t IMAGE_GLOW = 114;
// Same image as IMAGE_GLOW; the glow status and the idle aura also share the rhythm of one showing
// per 25 ticks.
constexpr int32_t IMAGE_AURA_A = 114;
constexpr int32_t IMAGE_AURA_B = 132;
constexpr int32_t IMAGE_AURA_C = 131;
// The tile flags of a wall on the left and on the right side of a tile.
constexpr int32_t WALL_FACING_RIGHT = 8;
constexpr int32_t WALL_FACING_LEFT = 4;
// The head that blinks.
constexpr int32_t BLINKING_HEAD = 934;

// True on one tick in n, counted on the global tick, so all characters with the same status show
// their effect on the same tick. n must not be 0.
bool every(int32_t n) { return GameCanvas::tickCount % n == 0; }

// An image effect following the character; one not held by a shared pointer (a stand-in
// made on the stack) gets it at its place instead.
void showOn(Character& c, int32_t id) {
    if (const CharacterPtr held = c.weak_from_this().lock()) {
        ImageEffect::playOnCharacter(id, held, 1);
    } else {
        ImageEffect::playAt(id, c.x, c.y, 1);
    }
}

void addEffect(int32_t id, int32_t x, int32_t y, int32_t loops) {
    EffectList::add(std::make_shared<Effect>(id, x, y, 3, loops, 1));
}

// The frame of a phase list: the tick's entry, or the last one once the list is used up.
int32_t clampedFrame(const std::vector<int32_t>& frames, int32_t tick) {
    // The size is made signed before 1 is taken off, so an empty list asks at() for index -1 and
    // not for a huge unsigned one. With four entries, tick 2 gives entry 2 and tick 9 gives entry
    // 3.
    return at(frames, std::min<int64_t>(tick, int64_t(frames.size()) - 1));
}

}  // namespace

int32_t Character::mountIdBase = 0;
bool Character::showOwnFootAura = true;
bool Character::showFootAuras = true;

// update() calls this before its frozen and vanished checks, so these effects go on while the rest
// of the character stands still.
void Character::updateStatusVisuals() {
    if (statusImmobileA && every(10)) addEffect(EFFECT_IMMOBILE_A, x, y, 1);
    // A one-shot: the flag is cleared as soon as the effect is added, so each setting of it gives
    // one burst.
    if (statusBurst) {
        addEffect(EFFECT_BURST, x, y, 3);
        statusBurst = false;
    }
    if (statusImmobileB && every(5)) showOn(*this, IMAGE_IMMOBILE_B);
    if (statusMarked) {
        // A fresh mark replaces the old one every fifth tick; in between, the same effect is
        // advanced and moved along with the character.
        if (every(5)) hitFlashEffect1 = std::make_shared<Effect>(EFFECT_MARKED, x, y + 37, 3, 3, 1);
        if (const EffectPtr mark = hitFlashEffect1) {
            mark->update();
            mark->x = x;
            mark->y = y + 37;
        }
    }
}

// Runs later in update(), after the special pose and the hidden-character checks. It shares
// hitFlashEffect1 with the first pass, so a character that reaches both advances the mark twice in
// a tick and leaves it at headTop + 73.
void Character::updateStatusVisualsSecond() {
    if (statusImmobileA && every(10)) addEffect(EFFECT_IMMOBILE_A, x, y, 1);
    if (statusImmobileB && every(5)) showOn(*this, IMAGE_IMMOBILE_B);
    if (statusMarked) {
        if (every(5)) hitFlashEffect1 = std::make_shared<Effect>(EFFECT_MARKED, x, headTop + 73, 3, 3, 1);
        if (const EffectPtr mark = hitFlashEffect1) {
            mark->update();
            mark->x = x;
            mark->y = headTop + 73;
        }
    }
    if (statusCounting) statusCountTicks += 1;
    if (statusGlow && every(25)) showOn(*this, IMAGE_GLOW);
}

// True tells update() to end the tick here, so no motion or state handler runs while the eyes are
// closed.
bool Character::updateEyesClosed() {
    if (!eyesClosed) return false;
    if (every(5)) ImageEffect::playAt(IMAGE_IMMOBILE_B, x, y, 1);
    frameIndex = 23;
    const int64_t now = SystemUtil::currentTimeMillis();
    // Counts by the clock and not by ticks. The state ends when the count drops below 0, so a
    // start value of 3 takes four steps: 2, 1, 0, -1.
    if (now - eyesClosedTick > 999) {
        eyesClosedTick = now;
        eyesClosedSeconds -= 1;
        if (eyesClosedSeconds < 0) {
            eyesClosed = false;
            chargeLimitMs = 0;
            // Input is locked and the screen's counters are kept for the own character alone, so
            // only that one releases them.
            if (isMe) {
                inputLocked = false;
                if (const std::shared_ptr<GameScreen> screen = GameScreen::instance) {
                    screen->skill6Ticks = 0;
                    screen->eyesClosedFlag = false;
                }
            }
        }
    }
    // The bob below applies only where the tile type at the character's point is 0.
    if (TileMap::tileTypeAtPixel(x, y) != 0) return true;
    bobTick += 1;
    // The direction turns every ten ticks, so bobOffset swings over about ten pixels and does not
    // wander off.
    if (bobTick >= 10) {
        bobTick = 0;
        bobDown = !bobDown;
    }
    bobOffset += bobDown ? 1 : -1;
    idleTicks += 1;
    return true;
}

// The tick that finds the pose over still runs one last pose step and returns true; the normal
// update resumes on the next tick.
bool Character::updateSpecialPoseStep() {
    if (!specialPose) return false;
    if (GameCanvas::tickTime > specialPoseEnd || actionState == STATE_DEAD || actionState == STATE_DYING) {
        specialPose = false;
        specialPoseEnd = 0;
    }
    updateSpecialPose();
    if (trackGround) updateGroundPoint();
    return true;
}

// Phase 0 plays the start frames, phase 1 loops the hold frames until the hold time is over, and
// phase 2 applies one end frame and clears the pose. Only phase 1 moves on by itself; it is
// entered through startParticleSkill.
void Character::updateSpecialPose() {
    const int32_t tick = specialPosePhaseTick;
    if (specialPosePhase == 0) {
        // Three pixels on each of the first 20 ticks lift the character 60 pixels in all.
        if (specialPoseAlt && tick < 20) {
            vy = -3;
            y -= 3;
        }
        frameIndex = clampedFrame(specialPoseStartFrames, tick);
    } else if (specialPosePhase == 1) {
        // The hold list repeats: with four entries, tick 5 shows entry 1. It must not be empty, as
        // its size is the divisor.
        frameIndex = at(specialPoseHoldFrames, imod(tick, int32_t(specialPoseHoldFrames.size())));
        if (SystemUtil::currentTimeMillis() > specialPoseHoldUntil) setSpecialPosePhase(2, 0, 0, 0, 0, 0, 0, {}, 0);
        if (tick % 5 == 0) GameScreen::shakeTicks = 5;
        // Recoil: one pixel against the facing direction on ticks 0 to 9, so at most ten, and none
        // while a wall stands one pixel beyond the body on that side.
        if (specialPoseMode == 1 && tick <= 9) {
            const int32_t wall = direction == 1 ? WALL_FACING_RIGHT : WALL_FACING_LEFT;
            if (!TileMap::tileTypeAt(x - direction * (halfWidth + 1), y, wall)) x -= direction;
        }
    } else if (specialPosePhase == 2) {
        frameIndex = clampedFrame(specialPoseEndFrames, tick);
        // The raised variant is still in the air when the pose ends, so it is handed to the fall
        // state with no speed left over.
        if (specialPoseAlt) {
            vx = 0;
            vy = 0;
            actionState = STATE_FALL;
        }
        specialPose = false;
    }
    specialPosePhaseTick += 1;
}

// Records a phase and restarts its tick count. Every field is overwritten, so moving to phase 2
// with zeros also drops the target and the caught ids.
void Character::setSpecialPosePhase(int32_t phase, int32_t kind, int32_t targetX, int32_t targetY,
                                    int32_t durationMs, int32_t extraA, int32_t extraB,
                                    const std::vector<int32_t>& targets, int32_t extraC) {
    specialPosePhase = phase;
    specialPoseKind = kind;
    specialPoseTargetX = targetX;
    specialPoseTargetY = targetY;
    specialPoseValue = extraA;
    specialPoseA = extraB;
    specialPoseB = extraC;
    specialPoseTargets = targets;
    specialPosePhaseTick = 0;
    // The duration is cut to 16 bits and must not exceed 32767 ms: 40000 would turn into -25536
    // and put the end of the hold in the past.
    specialPoseHoldUntil = SystemUtil::currentTimeMillis() + int16_t(durationMs);
    // The effects of phase 1 start from startParticleSkill, which has the aimed point and
    // the caught targets this record keeps only by id.
}

// Maps kinds 24 to 26 to a pair of effects three ids apart: kind 25 gives k = 1 and so effects 19
// and 22. Other kinds do nothing.
void Character::chargeSpecialSkill(int32_t kind, int32_t level, int32_t durationMs) {
    if (kind < 24 || kind > 26) return;
    // Each effect draws its own copy, so both stay where the caster stood.
    const int32_t k = kind - 24;
    GameScreen::createSpecialEffect(18 + k, 0, level, copyForEffect(), nullptr, 3, durationMs, 0);
    GameScreen::createSpecialEffect(21 + k, 0, level, copyForEffect(), nullptr, 1, durationMs, 0);
}

// Needs a character held by a shared pointer, since shared_from_this throws for one on the stack.
// Kinds 24 and 25 pass the aimed point on as an object, while kind 26 reads its coordinates, so
// there it must not be null.
void Character::releaseSpecialSkill(int32_t kind, const std::shared_ptr<EffectParticle>& targetPoint,
                                    int32_t durationMs, int32_t spread, int32_t variant,
                                    const std::vector<std::shared_ptr<EffectParticle>>& targets) {
    const CharacterPtr self = shared_from_this();
    const int32_t level = specialSkillLevel;
    switch (kind) {
        case 24:
            GameScreen::createSpecialEffect(18, 1, level, self, nullptr, 3, durationMs, 0);
            GameScreen::createSpecialEffect(24, 0, level, self, targetPoint, 1, durationMs, spread);
            break;
        case 25:
            GameScreen::createSpecialEffect(19, 0, level, self, nullptr, 3, durationMs, 0);
            GameScreen::createSpecialEffect(25, 0, level, self, targetPoint, 1, durationMs, spread);
            break;
        case 26:
            GameScreen::createSpecialEffect(20, 0, level, self, nullptr, 3, durationMs, 0);
            GameScreen::createSpecialEffectAt(26, variant, level, targetPoint->x, targetPoint->y, 1, 0, durationMs,
                                              targets);
            break;
        default: break;
    }
}

void Character::updatePet() {
    const MonsterPtr pet = petMonster;
    if (!pet) return;
    // A delay of 3 skips two ticks; the third brings it to 0 and already moves the pet.
    if (petDelay > 0) {
        const bool last = petDelay == 1;
        petDelay -= 1;
        if (!last) return;
    }
    pet->direction = direction;
    pet->homeX = direction == 1 ? x - 30 : x + 30;
    pet->homeY = y - 60;
    // Covers a quarter of the remaining way each tick, so the pet slows down as it nears its
    // place: 40 pixels away it moves 10.
    pet->x += idiv(pet->homeX - pet->x, 4);
    pet->y += idiv(y - 60 - pet->y, 4);
}

void Character::updateCompanion() {
    const CompanionSpritePtr sprite = companionSprite;
    if (!sprite) return;
    // The owner's place is passed on every third tick only, while the sprite itself advances on
    // each tick.
    if (every(3)) sprite->followOwner(x, y, direction);
    sprite->updateSprite();
}

void Character::updateIdleAura() {
    if (SidePanel::mainPanel()->isShown) return;
    if (form == 1 || statusCounting || teleportPending || auraMarked || nameMarkA || nameMarkB) return;
    // A foot aura replaces the idle aura, except on the own character while showOwnFootAura is
    // set.
    if (footAuraId >= 0 && !(isMe && showOwnFootAura)) return;
    idleTicks += 1;
    // The count goes on at other levels too, because updateFly and update() also read idleTicks.
    if (level < 9 || level > 13 || idleTicks <= 50) return;
    // Levels above 13 have already returned, so this means level 13 exactly. Class 0 then shows
    // image 114 every 25 ticks and 132 every 4.
    const bool high = level > 12;
    auto show = [this](int32_t id, int32_t n) {
        if (every(n)) showOn(*this, id);
    };
    switch (classIndex) {
        case 0:
            show(IMAGE_AURA_A, 25);
            if (high) show(IMAGE_AURA_B, 4);
            break;
        case 1:
            show(IMAGE_AURA_B, 4);
            if (high) show(IMAGE_AURA_C, 7);
            break;
        case 2:
            show(IMAGE_AURA_C, 7);
            if (high) show(IMAGE_AURA_A, 25);
            break;
        default:
            break;
    }
}

// Steps through eyeSeq once per blink, then rests at index 0 for a random pause.
void Character::updateBlink() {
    if (headPart != BLINKING_HEAD) return;
    if (GameCanvas::tickTime <= eyePauseUntil) {
        eyeSeqIndex = 0;
        return;
    }
    eyeSeqIndex += 1;
    // The signed size makes an empty sequence end at once and go to the pause.
    if (eyeSeqIndex > int32_t(eyeSeq.size()) - 1) {
        eyeSeqIndex = 0;
        eyePauseUntil = GameCanvas::tickTime + GameMath::randomRange(2000, 3500);
        // The sequence drawn now is the one played after the pause.
        eyeSeq = GameMath::randomBelow(2) == 0 ? eyeSeqLong : eyeSeqShort;
    }
}

bool Character::isAnimatedHead(int32_t headId) {
    for (const std::vector<int32_t>& row : CharacterStateTable::animatedPartTable) {
        if (!row.empty() && row[0] == headId) return true;
    }
    return false;
}

void Character::updateHeadAnimation() {
    if (!isAnimatedHead(headPart)) {
        headAnimTick = 0;
        return;
    }
    headAnimTick += 1;
    // Wraps to keep the counter bounded while the head is worn.
    if (headAnimTick >= 10000) headAnimTick = 0;
}

// Resolves the caught ids to positions, records phase 1 of the pose and then starts the effects
// with the same values.
void Character::startParticleSkill(int32_t skill, int32_t firstX, int32_t firstY, int32_t p, int32_t q, int32_t r,
                                   std::vector<std::pair<int32_t, int32_t>> particles) {
    particleSkill = skill;
    // The caught targets: a non-zero kind names a character by id, 0 a monster. One that has
    // left the map is not caught.
    std::vector<std::shared_ptr<EffectParticle>> targets;
    // Filled together with targets, so entry i of both lists is the same target, with the missing
    // ones left out.
    std::vector<int32_t> ids;
    const CharacterPtr own = myCharacter();
    for (const auto& [kind, id] : particles) {
        auto t = std::make_shared<EffectParticle>();
        t->isCharacter = kind != 0 ? 1 : 0;
        t->targetId = id;
        if (t->isCharacter == 1) {
            // The own character is matched by id first, before the search through the screen's
            // characters.
            const CharacterPtr c = own && own->charId == id ? own : GameScreen::findCharacter(id);
            if (!c) continue;
            t->x = c->x, t->y = c->y;
        } else {
            const MonsterPtr m = GameScreen::findMonster(id);
            if (!m) continue;
            t->x = m->x, t->y = m->y;
        }
        targets.push_back(std::move(t));
        ids.push_back(id);
    }
    // Moved only after the loop, which still refers into the list. The aimed point then goes to
    // the front, so given target i ends up at i + 1, including those that were not found.
    particleValues = std::move(particles);
    particleValues.insert(particleValues.begin(), {firstX, firstY});
    auto point = std::make_shared<EffectParticle>();
    point->x = firstX;
    point->y = firstY;
    // p is the skill's duration, q the scatter of its shots and r the variant of its effect.
    setSpecialPosePhase(1, skill, firstX, firstY, p, q, r, ids, 0);
    releaseSpecialSkill(skill, point, p, q, r, targets);
}

}  // namespace rpg
