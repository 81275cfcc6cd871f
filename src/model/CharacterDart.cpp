/*
 * Flies a dart from its launch point to the thrower's focus and then settles the skill on the
 * thrower. The constructor fixes template, speed and first heading; each update runs several
 * steering steps and, on arrival or once the focus is gone, hands over to the finishing method,
 * which clears the thrower's dart and skill state. The target is looked up anew on every update,
 * so the dart follows a change of focus in flight.
 */
#include "model/CharacterDart.h"

#include <cstdlib>

#include "core/Fault.h"
#include "fx/DartTemplate.h"
#include "fx/SoundManager.h"
#include "model/Character.h"
#include "model/Monster.h"
#include "core/GameMath.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {

// The monster wins when both focuses are set; null means there is nothing to fly at.
MapObjectPtr dartTarget(const Character& owner) {
    if (owner.focusMonster) return owner.focusMonster;
    return owner.focusCharacter;
}

}  // namespace

CharacterDart::CharacterDart(const CharacterPtr& owner, int32_t templateIndex, const SkillPaintPtr& paint, int32_t x,
                             int32_t y)
    : owner(owner), skillPaint(paint) {
    dartTemplate = at(GameScreen::dartTemplates, templateIndex);
    motion.speed = deref(dartTemplate).speed;
    motion.x = x;
    motion.y = y;
    const MapObjectPtr target = owner ? dartTarget(*owner) : nullptr;
    if (target) motion.setHeading(GameMath::angle(target->getX() - x, target->getY() - y) % 360);
}

void CharacterDart::updateDart() {
    if (!active) return;
    const CharacterPtr thrower = owner.lock();
    if (!thrower) {
        active = false;
        return;
    }
    const MapObjectPtr target = dartTarget(*thrower);
    if (!target) {
        finishDart();
        return;
    }
    const DartTemplate& t = deref(dartTemplate);
    bool arrived = false;
    for (int32_t i = 0; i < t.stepsPerTick; ++i) {
        motion.addTrailPoint(t);
        const int32_t tx = target->getX();
        // The aim point lies 10 px to the thrower's side of the target: a thrower at x 100 and a
        // target at 200 give 190, so a dart at 171 has a gap of 19 and counts as arrived on this
        // axis.
        motion.dx = tx + (thrower->x <= tx ? -10 : 10) - motion.x;
        motion.dy = target->getY() - target->getHeight() / 2 - motion.y;
        if (std::abs(motion.dx) <= ARRIVAL_GAP && std::abs(motion.dy) <= ARRIVAL_GAP) {
            arrived = true;
            break;
        }
        motion.steer();
    }
    if (!arrived) {
        motion.ageTrail(t);
        return;
    }
    const CharacterPtr me = Character::myCharacter();
    // Damage is applied here for the own character alone; other hits are left to finishSkillHit.
    if (thrower->focusCharacter && thrower->focusCharacter == me) {
        me->takeDamage(me->pendingHpLoss, 0, me->criticalHit, me->forcedText);
    }
    finishDart();
}

void CharacterDart::finishDart() {
    active = false;
    const CharacterPtr thrower = owner.lock();
    if (!thrower) return;
    // The thrower may hold the last reference to this dart.
    const std::shared_ptr<CharacterDart> keep = thrower->dart;
    const int32_t x = motion.x;
    // A dart that ends beside the view, or one from a fired charge, ends without this sound.
    if (!thrower->chargeFired && x >= GameScreen::cameraX && x <= GameScreen::cameraX + GameScreen::screenWidth) {
        SoundManager::getInstance()->playDartEnd();
    }
    thrower->finishSkillHit();
    if (thrower->isMe) thrower->onHitLanded();
    if (thrower->chargeFired) {
        thrower->chargeFired = false;
        if (thrower->isMe && thrower->inputLocked && !thrower->isDead()) thrower->inputLocked = false;
        if (GameScreen::instance) GameScreen::instance->startFlash(motion.x, motion.y);
    }
    thrower->dart.reset();
    thrower->chargeReleased = false;
    thrower->skillPaint.reset();
    thrower->skillPaintPlaying.reset();
}

void CharacterDart::paintDart(CanvasGraphics& g) {
    if (dartTemplate) motion.paint(g, *dartTemplate);
}

}  // namespace rpg
