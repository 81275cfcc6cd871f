// A character's skills: starting one (the own character's checks, cooldown and payment),
// the played variant, the animation with its projectiles and darts, the hit, and the skills
// that are held instead of played (the charges, the guard stance, the regeneration charge).
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "store/SystemUtil.h"
#include "data/TileMap.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "fx/ImageEffect.h"
#include "fx/ImageEffectTemplate.h"
#include "fx/SoundManager.h"
#include "model/BossMonster70.h"
#include "model/Character.h"
#include "model/CharacterDart.h"
#include "model/Monster.h"
#include "model/MoveStep.h"
#include "model/Skill.h"
#include "model/SkillHitEffect.h"
#include "model/SkillPaint.h"
#include "model/SkillProjectile.h"
#include "model/SkillTemplate.h"
#include "core/GameMath.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"

namespace rpg {

namespace {

// Tests the ground flag of the tile under a map point. The callers pass the character's own
// position to tell standing from airborne.
bool groundAt(int32_t px, int32_t py) { return TileMap::tileTypeAt(px, py, TileMap::T_GROUND); }

void sendSkillState(int32_t kind) { RequestService::getInstance().sendSkillState(kind); }

// Bounds-checked lookup: an index below zero or past the end gives null. Callers with one-based
// ids pass id - 1, so an id of 0 turns into -1 and comes back as null instead of reading outside
// the table.
template <class T>
std::shared_ptr<T> tableAt(const std::vector<std::shared_ptr<T>>& table, int32_t index) {
    if (index < 0 || index >= int32_t(table.size())) return nullptr;
    return table[size_t(index)];
}

// Whole seconds of the charges' timers.
constexpr int64_t CHARGE_RELEASE_MS = 10000;
// A charge ends once it is held longer than either the release time or its own limit. With this
// limit of 50000 the release time of 10000 is passed first.
constexpr int32_t CHARGE_LIMIT_MS = 50000;
// Compared with a post-incremented counter, so a count that starts at 0 and grows by one per call
// matches on the 500th call.
constexpr int32_t LAST_ACTION_TICK = 499;
// The regeneration charge's gain texts: the prefix, and the font kinds of the HP and MP
// gains (those of the server's own gain texts).
constexpr const char* REGEN_GAIN_PREFIX = "+";
constexpr int32_t REGEN_HP_FONT = 0, REGEN_MP_FONT = 1;

}  // namespace

// ---------------------------------------------------------------- small queries

int32_t Character::currentTemplateId() const {
    // -1 stands for no skill or a skill without a template; it matches none of the template ids
    // tested in useSkill, stopSkill or requestCharge.
    if (!currentSkill || !currentSkill->skillTemplate) return -1;
    return currentSkill->skillTemplate->id;
}

// useSkill refuses such a skill without a focused character, and updateSkillAnimation lets it hit
// a character that canAttackCharacter rejects.
bool Character::isSupportSkill() const {
    return currentSkill && currentSkill->skillTemplate && currentSkill->skillTemplate->isTypeTwo();
}

// finishSkillHit still shows the hit effect for such a skill, but leaves the target monster out of
// the entry and sends no attack.
bool Character::isSelfSkill() const {
    return currentSkill && currentSkill->skillTemplate && currentSkill->skillTemplate->isTypeThree();
}

// Looks at the requested paint, not the variant drawn for playing. The four ranges are ones
// setSkillPaint draws variants for; its range 107 to 109 is not counted here.
bool Character::isRandomVariantPaint() const {
    if (!skillPaint) return false;
    const int32_t id = skillPaint->id;
    return (id >= 0 && id <= 6) || (id >= 14 && id <= 20) || (id >= 28 && id <= 34) || (id >= 63 && id <= 69);
}

// Returns the first match and passes over empty slots and skills without a template; null means
// the skill is not learned.
SkillPtr Character::findLearnedSkill(int32_t templateId) const {
    for (int32_t i = 0; i < learnedSkills.size(); ++i) {
        const SkillPtr skill = learnedSkills.elementAt(i);
        if (skill && skill->skillTemplate && skill->skillTemplate->id == templateId) return skill;
    }
    return nullptr;
}

// An index outside the table gives null, and setSkillPaint accepts null as no animation.
SkillPaintPtr Character::skillPaintAt(int32_t index) { return tableAt(GameScreen::skillPaints, index); }

void Character::stopRepeatAttack() {
    if (GameScreen::instance) GameScreen::instance->repeatAttack = 0;
}

// ---------------------------------------------------------------- useSkill

void Character::useSkill(const SkillPaintPtr& paint, bool inAir) {
    // Allows finishSkillHit one attack request for this use. It is cleared ahead of the checks, so
    // a refused use clears it as well.
    attackSent = false;
    if (serverFrozen) return;
    const int32_t templateId = currentTemplateId();
    if (isMe) {
        // Skill 9 is refused at a tenth of the maximum HP or less: with maxHp 1000, 100 HP is
        // refused and 101 goes on.
        if (templateId == 9 && hp <= maxHp / 10) return;
        const bool noTarget = !focusMonster && !focusCharacter;
        const bool monsterGone =
            focusMonster && (focusMonster->monsterState == Monster::DEAD || focusMonster->monsterState == Monster::DYING);
        const bool characterGone = focusCharacter && focusCharacter->isDead();
        // Without a living target a running charge is called off, subject to the minimum hold in
        // stopSkill. The use itself is not refused here.
        if (noTarget || monsterGone || characterGone) stopSkill();
        if (templateId == 23) {
            if (focusCharacter && focusCharacter->heldInPlace != 0) return;
            if (focusMonster && focusMonster->statusEffectId != 0) return;
            if (heldInPlace != 0) return;
        }
        if (statusImmobileA || statusImmobileB) return;
        // One dart at a time: while the own character's last dart is set, no new skill starts.
        // endAnimation does not clear it.
        if (dart) return;
    }
    if (TileMap::isNoSkillMap()) return;
    // Cooldown, payment and state messages concern the own character alone; for others the code
    // goes straight on to choosing the paint.
    if (isMe && currentSkill) {
        const int64_t now = SystemUtil::currentTimeMillis();
        if (isSupportSkill() && !focusCharacter) return;
        // The cooldown is over when the elapsed time equals it: with 1000 ms, a use after 999 ms
        // is refused and one after 1000 ms passes.
        if (now - currentSkill->lastUseMs < currentSkill->cooldownMs) {
            currentSkill->cooldownWarned = true;
            return;
        }
        // Comes before the switch, so it also runs for the skills whose case returns without
        // playing a paint, and for the use of skill 8 that ends the regeneration.
        payCurrentSkill();
        switch (templateId) {
            case 7:
                SoundManager::getInstance()->playSkillKind7();
                break;
            case 6:
                sendSkillState(0);
                if (const std::shared_ptr<GameScreen> screen = GameScreen::instance) {
                    screen->eyesClosedFlag = true;
                    screen->skill6Ticks = 0;
                }
                SoundManager::getInstance()->playSkillKind6();
                break;
            case 8:
                // Skill 8 is a toggle: the first use starts the regeneration with state 1, the
                // next ends it with state 3. updateRegenCharge sends state 2 for each gain in
                // between.
                if (regenCharging) {
                    sendSkillState(3);
                    regenCharging = false;
                } else {
                    sendSkillState(1);
                    regenCharging = true;
                    // The regeneration shares chargeStart with the held and rising charges; here
                    // it marks the start of the wait for the next gain.
                    chargeStart = now;
                    chargeNow = now;
                }
                break;
            case 14:
                SoundManager::getInstance()->playSkillEffect();
                sendSkillState(7);
                // When updateHeldCharge releases a class 1 charge it comes through useSkill again.
                // chargeReleased makes startCharge return at once then, so the release does not
                // begin another charge.
                startCharge(true);
                break;
            case 13:
                if (form != 0) {
                    stopRepeatAttack();
                } else if (!chargeReleased) {
                    SoundManager::getInstance()->playSkillEffect();
                    sendSkillState(6);
                    // updateGuardStance counts this up to end the stance, so it has to start from
                    // zero.
                    actionTicks = 0;
                    guardStance = true;
                }
                // The stance is held rather than played, so no paint is set.
                return;
            case 12: sendSkillState(8); break;
            case 21: sendSkillState(10); return;
            case 19: sendSkillState(9); return;
            default: break;
        }
    }
    SkillPaintPtr played = paint;
    if (played && form == 1 && played->id >= 35 && played->id <= 41) played = skillPaintAt(106);
    if (played && played->id >= 128 && played->id <= 134) {
        // Maps 128 to 134 onto 63 to 69, for example 130 to 65, after which setSkillPaint draws a
        // variant from that range. This applies to other characters as well as the own one.
        played = skillPaintAt(played->id - 65);
        if (focusCharacter) {
            x = focusCharacter->x;
            y = focusCharacter->y;
        } else if (focusMonster) {
            x = focusMonster->x;
            y = focusMonster->y;
        }
        // The caster has just been put on the target's position, so a step still pending from the
        // old place is dropped.
        moveStep.reset();
        ImageEffect::playAt(60, x, y, 1);
        skillTeleported = true;
    }
    if (played && played->id >= 107 && played->id <= 113) {
        // Maps 107 to 113 onto 63 to 69, for example 110 to 66. The lookup can give null, which
        // the next steps accept.
        played = skillPaintAt(played->id - 44);
        EffectList::add(std::make_shared<Effect>(23, x, y + height / 2, 3, 2, 1));
    }
    setSkillPaint(played, inAir);
}

// ---------------------------------------------------------------- the played variant

void Character::setSkillPaint(const SkillPaintPtr& paint, bool inAir) {
    // skillPaint keeps the paint asked for and marks an animation as running; skillPaintPlaying
    // may be replaced below by a variant, and finishSkillHit takes the hit effect from that one.
    skillPaint = paint;
    skillPaintPlaying = paint;
    if (paint) {
        const int32_t id = paint->id;
        int32_t n = 0;
        int32_t base = 0;
        if (id >= 0 && id <= 6) {
            // A higher id within the range gives a larger n, so more of the range's seven paints
            // can be drawn: id 0 gives 4, id 6 gives 10.
            n = id + 4;
            base = 0;
        } else if (id >= 14 && id <= 20) {
            n = id - 10;
            base = 14;
        } else if (id >= 28 && id <= 34) {
            n = id - 24;
            base = 28;
        } else if (id >= 63 && id <= 69) {
            n = id - 59;
            base = 63;
        } else if (id >= 107 && id <= 109) {
            n = id - 103;
            base = 107;
        }
        // Each range above yields at least 4, so zero means the paint has no variants and plays as
        // it is.
        if (n > 0) {
            // Draws of 0 and 1 both end at 0, which favours the first paint. For id 17, n is 7 and
            // base 14: a draw of 1 plays paint 14, a draw of 5 plays 18.
            const int32_t c = std::max(GameMath::randomBelow(n) - 1, 0);
            // The cap keeps the result within the seven paints from base: a draw of 9 gives 8,
            // which is cut to 6.
            skillPaintPlaying = skillPaintAt(base + std::min(c, 6));
            // In form 1 this range has a single paint, which replaces whatever was drawn.
            if (base == 28 && form == 1) skillPaintPlaying = skillPaintAt(105);
        }
    }
    skillInAir = inAir;
    // A new paint restarts from the first step, and effects left from an interrupted animation are
    // dropped. This also happens when the paint is null.
    skillStep = 0;
    stepEffect1.reset();
    stepEffect2.reset();
    stepEffect3.reset();
    stepEffectDx = {};
    stepEffectDy = {};
    stepEffectFrame = {};
    vy = 0;
}

// ---------------------------------------------------------------- the animation

namespace {

void endAnimation(Character& c) {
    // Only other characters get their stand or idle state set here; the own character's state is
    // left as it is.
    if (!c.isMe) {
        c.actionState = groundAt(c.x, c.y) ? Character::STATE_STAND : Character::STATE_IDLE;
        c.targetY = 0;
    }
    c.skillStep = 0;
    c.skillPaint.reset();
    c.skillPaintPlaying.reset();
    c.stepEffect1.reset();
    c.stepEffect2.reset();
    c.stepEffect3.reset();
    // The projectile goes with the animation, but a dart stays set, and finishSkillHit can still
    // take the paint from it.
    c.projectile.reset();
    if (!groundAt(c.x, c.y)) c.hoverTicks = 5;
}

void startStepEffect(Character& c, int32_t slot, int32_t effect) {
    // Zero means the step starts nothing in this slot, so an effect begun by an earlier step keeps
    // running. Other ids are one-based.
    if (effect == 0) return;
    std::shared_ptr<ImageEffectTemplate> t = tableAt(GameScreen::imageEffectTemplates, effect - 1);
    if (slot == 0) c.stepEffect1 = t;
    if (slot == 1) c.stepEffect2 = t;
    if (slot == 2) c.stepEffect3 = t;
    c.stepEffectFrame[size_t(slot)] = 0;
    c.stepEffectDx[size_t(slot)] = 0;
    c.stepEffectDy[size_t(slot)] = 0;
}

// The focus target of a throw: the monster, else the character.
MapObjectPtr focusTarget(const Character& c) {
    // The monster wins when both are focused; null is returned when neither is.
    if (c.focusMonster) return c.focusMonster;
    return c.focusCharacter;
}

}  // namespace

void Character::updateSkillAnimation() {
    if (actionState == STATE_DYING || actionState == STATE_DEAD || !skillPaint) return;
    // A target that has reached DEAD cuts the animation short and clears both focuses; one that is
    // still DYING does not.
    if (focusMonster && focusMonster->monsterState == Monster::DEAD) {
        endAnimation(*this);
        focusMonster.reset();
        focusCharacter.reset();
        hitEffects.clear();
        moveStep.reset();
        projectile.reset();
        return;
    }
    const std::vector<SkillPaintStep>* steps = skillSteps();
    const int32_t length = steps ? int32_t(steps->size()) : 0;
    // A projectile keeps the animation alive past its last step. With no steps at all the length
    // is 0, so the animation ends at once unless a projectile is set.
    if (!projectile && skillStep >= length) {
        endAnimation(*this);
        return;
    }
    if (steps && skillStep >= 0 && skillStep < length) {
        const SkillPaintStep step = (*steps)[size_t(skillStep)];
        startStepEffect(*this, 0, step.effect1);
        startStepEffect(*this, 1, step.effect2);
        startStepEffect(*this, 2, step.effect3);
        const int32_t p = step.projectile;
        // One field encodes both kinds of throw: DART_BASE and above is a dart whose kind is the
        // excess, 1 up to DART_BASE is a one-based projectile image set, and 0 is no throw.
        if (p >= SkillPaintStep::DART_BASE) {
            const MapObjectPtr target = focusTarget(*this);
            if (target) {
                int32_t v = 0;
                const int32_t tx = target->getX();
                const int32_t ty = target->getY();
                // The start height shifts by 3 toward the target only if the vertical distance is
                // at least a quarter of the horizontal. At 40 across, 10 up gives -3, while 9 up
                // gives 0.
                if (std::abs(ty - y) * 4 >= std::abs(tx - x)) v = ty < y ? -3 : 3;
                // The first form of the boss of template 70 stands tall: aim high.
                const auto boss = std::dynamic_pointer_cast<BossMonster70>(target);
                if (boss && !boss->altForm) v = -20;
                // Multiplying by direction mirrors the start point: with projectileX 30 the dart
                // begins 20 to the right of the character, or 20 to the left when direction is -1.
                dart = std::make_shared<CharacterDart>(weak_from_this().lock(), p - SkillPaintStep::DART_BASE,
                                                       skillPaintPlaying, x + direction * (step.projectileX - 10),
                                                       y + v + step.projectileY);
                switch (p - SkillPaintStep::DART_BASE) {
                    case 1: SoundManager::getInstance()->playDartClass1(); break;
                    case 3: SoundManager::getInstance()->playDartClass3(); break;
                    case 5: SoundManager::getInstance()->playDartClass5(); break;
                    case 11: SoundManager::getInstance()->playDartClass11(); break;
                    default: break;
                }
            } else if (chargingRise || chargeFired) {
                // A rising or just fired charge with nothing to throw at is called off, which also
                // unlocks the living own character's input.
                stopSkill();
            }
        } else if (p >= 1) {
            auto shot = std::make_shared<SkillProjectile>(weak_from_this().lock(),
                                                          tableAt(GameScreen::projectileImageSets, p - 1));
            shot->life = SkillProjectile::LIFE_TICKS;
            shot->x = x + step.projectileX;
            shot->y = y + step.projectileY;
            projectile = shot;
        }
        // The hit belongs to the last step. For the own character, a hit on a focused character is
        // held back while a projectile or dart is set, whereas a focused monster counts at once.
        if (length == skillStep + 1) {
            bool hits = focusMonster != nullptr;
            if (!isMe && focusCharacter) hits = true;
            if (isMe && focusCharacter && (canAttackCharacter(focusCharacter) || isSupportSkill()) && !projectile &&
                !dart) {
                hits = true;
            }
            if (hits) finishSkillHit();
        }
    }
    if (!isMe) {
        const MapObjectPtr target = focusTarget(*this);
        if (target) {
            const int32_t tx = target->getX();
            // Another character standing within 9 of its target is moved 10 away before being
            // turned to face it: at x 100 with the target at 105, it goes to 90 and faces right.
            if (std::abs(x - tx) <= 9) x += x < tx ? -10 : 10;
            direction = x < tx ? 1 : -1;
        }
    }
}

// ---------------------------------------------------------------- the hit

void Character::finishSkillHit() {
    if (!isMe) return;
    // The dart's own paint comes first because endAnimation may already have cleared
    // skillPaintPlaying while the dart was still flying.
    const SkillPaintPtr paint = dart ? dart->skillPaint : skillPaintPlaying;
    if (!paint) return;
    std::vector<CharacterPtr> characterTargets;
    std::vector<MonsterPtr> monsterTargets;
    if (focusCharacter) {
        characterTargets.push_back(focusCharacter);
    } else if (focusMonster) {
        monsterTargets.push_back(focusMonster);
    }
    // hitEffect is one-based, so 0 gives a null template; the entries below are created all the
    // same.
    const std::shared_ptr<ImageEffectTemplate> effect = tableAt(GameScreen::imageEffectTemplates, paint->hitEffect - 1);
    hitEffects.clear();
    for (const MonsterPtr& m : monsterTargets) {
        auto entry = std::make_shared<SkillHitEffect>();
        entry->effectTemplate = effect;
        if (!isSelfSkill()) entry->targetMonster = m;
        hitEffects.push_back(entry);
    }
    for (const CharacterPtr& c : characterTargets) {
        auto entry = std::make_shared<SkillHitEffect>();
        entry->effectTemplate = effect;
        entry->targetCharacter = c;
        hitEffects.push_back(entry);
    }
    if (characterTargets.empty() && monsterTargets.empty()) stopSkill();
    // attackSent stays set until the next useSkill, so a repeated call for the same use refreshes
    // the hit effects without sending a second attack.
    if (isSelfSkill() || attackSent) return;
    const int32_t kind = focusMonster ? 1 : (focusCharacter ? 2 : 0);
    RequestService::getInstance().attack(monsterTargets, characterTargets, kind);
    attackSent = true;
}

// ---------------------------------------------------------------- charges

void Character::startCharge(bool held) {
    if (chargeReleased) return;
    stopRepeatAttack();
    // Set before the tests for a charge already running, so a second call restarts the clock
    // without repeating the state message or the sound.
    chargeStart = SystemUtil::currentTimeMillis();
    if (held) {
        if (chargingHold) return;
        chargeLimitMs = CHARGE_LIMIT_MS;
        chargeTicks = 0;
        actionTicks = 0;
        if (isMe) {
            inputLocked = true;
            // A held charge reports its start for class 1 only, while a rising one reports it for
            // every class.
            if (classIndex == 1) sendSkillState(4);
        }
        if (classIndex == 1) SoundManager::getInstance()->playClass1Action();
        chargingHold = true;
        return;
    }
    if (chargingRise) return;
    if (isMe) {
        stopRepeatAttack();
        inputLocked = true;
        sendSkillState(4);
    }
    chargeFired = false;
    chargingRise = true;
    // updateRisingCharge uses this count to climb for the first 20 updates, so it must begin at
    // zero.
    chargeTicks = 0;
    actionTicks = 0;
    chargeLimitMs = CHARGE_LIMIT_MS;
}

void Character::stopSkill() {
    const bool charging = chargingHold || chargingRise;
    // The minimum hold binds only the living own character; death or a call for another character
    // ends the charge at once.
    if (isMe && charging && !isDead()) {
        const int32_t templateId = currentTemplateId();
        // For skill 11, a stop after 1999 ms is ignored and one after 2000 ms takes effect.
        const int64_t minimum = templateId == 10 ? 4000 : (templateId == 11 ? 2000 : 3000);
        // An early release does nothing: the charge goes on.
        if (SystemUtil::currentTimeMillis() - chargeStart < minimum) return;
    }
    chargingHold = false;
    chargeFired = false;
    chargingRise = false;
    // startCharge refuses to begin while this is set, so clearing it is what makes the next charge
    // possible.
    chargeReleased = false;
    if (isMe && !isDead()) inputLocked = false;
    stopRepeatAttack();
}

void Character::updateGuardStance() {
    // Set again on each update, so input stays locked for the whole stance even if something else
    // unlocks it.
    inputLocked = true;
    frameIndex = 17;
    if (GameCanvas::tickCount % 5 == 0) {
        ImageEffect::playAt(154, x, y - 10, 2);
        ImageEffect::playAt(1, x, y + 10, 1);
    }
    if (actionTicks++ == LAST_ACTION_TICK) {
        guardStance = false;
        inputLocked = false;
    }
}

void Character::updateHeldCharge() {
    // Together with the increment at the end this adds two per call. From zero, the final test
    // sees 1, 3, 5 and so on, and matches 499 on the 250th call.
    actionTicks += 1;
    const bool onGround = groundAt(x, y);
    updateHitEffects();
    updateSkillAnimation();
    // Pending movement is dropped on each update so that it cannot carry the charging character
    // away.
    delayedTeleport.reset();
    moveStep.reset();
    frameIndex = (!onGround && classIndex != 2) ? 12 : 17;
    if (classIndex == 2) {
        if (GameCanvas::tickCount % 3 == 0) ImageEffect::playAt(154, x, y - height / 2 + 10, 1);
        if (GameCanvas::tickCount % 5 == 0) {
            ImageEffect::playAt(114, x + GameMath::randomRange(-20, 20), y + GameMath::randomRange(-20, 20), 1);
        }
    } else if (classIndex == 1 && GameCanvas::tickCount % 2 == 0) {
        ImageEffect::playAt(70, direction == 1 ? x - 18 : x + 18, y - height / 2 + 8, 1);
        ImageEffect::playAt(70, direction == 1 ? x + 23 : x - 23, y - height / 2 + 15, 1);
    }
    const int64_t now = SystemUtil::currentTimeMillis();
    chargeNow = now;
    const int64_t held = now - chargeStart;
    // The comparison is strict: 10000 ms still holds and 10001 ms releases.
    if (held > CHARGE_RELEASE_MS || held > chargeLimitMs) {
        // Must precede the release below, since stopSkill clears chargeReleased and the class 1
        // branch sets it for useSkill.
        stopSkill();
        const bool inAir = !onGround;
        if (isMe) {
            stopRepeatAttack();
            const SkillPaintPtr paint = currentSkill ? skillPaintAt(currentSkill->id) : nullptr;
            if (classIndex == 2) {
                // Class 2 plays its paint directly, so the checks and payment in useSkill are not
                // run for this release.
                setSkillPaint(paint, inAir);
                sendSkillState(8);
            } else if (classIndex == 1) {
                chargeReleased = true;
                useSkill(paint, inAir);
            }
        } else if (classIndex == 2) {
            setSkillPaint(skillPaintAt(serverPaintId), inAir);
        }
        if (classIndex == 2 && !isDead() && GameScreen::instance) GameScreen::instance->startFlash(x, y);
    }
    if (actionTicks++ == LAST_ACTION_TICK) stopSkill();
}

void Character::updateRisingCharge() {
    updateHitEffects();
    updateSkillAnimation();
    delayedTeleport.reset();
    moveStep.reset();
    chargeTicks += 1;
    // A ceiling ends the climb. If stopSkill ignores the call because the minimum hold is not
    // reached, the return still prevents rising in this update.
    if (TileMap::tileTypeAt(x, y - height, TileMap::T_CEILING)) {
        stopSkill();
        return;
    }
    const int64_t now = SystemUtil::currentTimeMillis();
    // Restarts the clock at the end of the climb, so the hold time is counted from there and not
    // from the key press.
    if (chargeTicks == 20) chargeStart = now;
    // Updates 1 to 20 each lift the character by 3, which makes 60 in all if no ceiling
    // interrupts.
    if (chargeTicks < 21) {
        if (actionState != STATE_DEAD) actionState = STATE_JUMP;
        vy = -3;
        frameIndex = 7;
        y -= 3;
        return;
    }
    chargeNow = now;
    const int64_t held = now - chargeStart;
    if (held > CHARGE_RELEASE_MS || held > chargeLimitMs) {
        // The flag is cleared directly instead of through stopSkill, as the own character still
        // needs chargeReleased and chargeFired during the use that follows.
        chargingRise = false;
        if (isMe) {
            chargeReleased = true;
            // Lets updateSkillAnimation call off the throw if the target is gone by the time the
            // dart step comes.
            chargeFired = true;
            useSkill(currentSkill ? skillPaintAt(currentSkill->id) : nullptr, !groundAt(x, y));
        }
        return;
    }
    frameIndex = 32;
    if (classIndex == 0 && GameCanvas::tickCount % 3 == 0) ImageEffect::playAt(153, x, y - height, 1);
    // Reached only after the climb, so the climbing updates do not count toward this end.
    if (actionTicks++ == LAST_ACTION_TICK) stopSkill();
}

void Character::updateRegenCharge() {
    if (!regenCharging) return;
    frameIndex = 17;
    if (GameCanvas::tickCount % 4 == 0) ImageEffect::playAt(1, x, y, 1);
    if (!isMe) return;
    const int64_t now = SystemUtil::currentTimeMillis();
    // Gains come at least 1000 ms apart. The clock restarts from now, so extra delay is not made
    // up by a later gain.
    if (now - chargeStart <= 999) return;
    chargeStart = now;
    const int64_t p = currentSkill ? currentSkill->percentValue : 0;
    // Multiplying before dividing keeps small gains: 3 percent of 50 gives 1, where dividing first
    // would give 0. Without a current skill p is 0.
    mp += p * maxMp / 100;
    hp += p * maxHp / 100;
    // The gains rise over the head while there is still room to fill; the labels are the
    // HP and MP suffixes of the server's own gain texts, in their fonts.
    if (hp < maxHp) {
        GameScreen::addFloatingText(REGEN_GAIN_PREFIX + std::to_string(maxHp * p / 100) + UiText::gainSuffixA, x,
                                    y - height - 20, 0, -1, REGEN_HP_FONT);
    }
    if (mp < maxMp) {
        GameScreen::addFloatingText(REGEN_GAIN_PREFIX + std::to_string(maxMp * p / 100) + UiText::gainSuffixB, x,
                                    y - height - 20, 0, -1, REGEN_MP_FONT);
    }
    sendSkillState(2);
}

void Character::endRegenCharge() {
    // Calling this with no regeneration running does nothing, so the end state is not sent twice.
    if (!regenCharging) return;
    regenCharging = false;
    if (isMe) sendSkillState(3);
}

// The fire key's use of the chosen skill: a normal skill plays its paint at once.
void Character::useCurrentSkillPaint() {
    if (isMe) stopRepeatAttack();
    if (!currentSkill) return;
    // The paint is looked up by the skill's own id, not its template's. A null paint still passes
    // through the checks and payment in useSkill.
    useSkill(skillPaintAt(currentSkill->id), !groundAt(x, y));
}

// The fire key's use of a charge skill: rising for template 10, held for 11, once the
// cooldown allows it.
void Character::requestCharge() {
    if (eyesClosed || noExit) {
        stopRepeatAttack();
        return;
    }
    if (!currentSkill) return;
    // The same cooldown rule as in useSkill, but nothing is paid at this point; a release that
    // goes through useSkill pays then.
    if (SystemUtil::currentTimeMillis() - currentSkill->lastUseMs < currentSkill->cooldownMs) {
        currentSkill->cooldownWarned = true;
        return;
    }
    const int32_t id = currentTemplateId();
    // Other template ids start no charge.
    if (id == 10) startCharge(false);
    if (id == 11) startCharge(true);
}

}  // namespace rpg
