// TODO(control-combat): the skill model's useSkill, setSkillPaint, animation, hit and charges;
// what is here is what the game-screen controls call, done for the cases they need.
#include <memory>

#include "app/SystemUtil.h"
#include "app/ObjectVector.h"
#include "data/TileMap.h"
#include "model/Character.h"
#include "model/Skill.h"
#include "model/SkillPaint.h"
#include "model/SkillTemplate.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {
int32_t templateIdOf(const SkillPtr& skill) {
    return skill && skill->skillTemplate ? skill->skillTemplate->id : -1;
}
}  // namespace

SkillPaintPtr Character::skillPaintAt(int32_t index) {
    if (index < 0 || size_t(index) >= GameScreen::skillPaints.size()) return nullptr;
    return GameScreen::skillPaints[size_t(index)];
}

void Character::stopRepeatAttack() {
    if (GameScreen::instance) GameScreen::instance->repeatAttack = 0;
}

bool Character::isSupportSkill() const {
    return currentSkill && currentSkill->skillTemplate && currentSkill->skillTemplate->isTypeTwo();
}

bool Character::isSelfSkill() const {
    return currentSkill && currentSkill->skillTemplate && currentSkill->skillTemplate->isTypeThree();
}

SkillPtr Character::findLearnedSkill(int32_t templateId) const {
    for (int32_t i = 0; i < learnedSkills.size(); ++i) {
        const SkillPtr skill = learnedSkills.elementAt(i);
        if (templateIdOf(skill) == templateId) return skill;
    }
    return nullptr;
}

void Character::useSkill(const SkillPaintPtr& paint, bool inAir) {
    // TODO(control-combat): the own character's checks, cooldown, cost and the skills that
    // only send a request.
    skillPaint = paint;
    skillInAir = inAir;
    skillStep = 0;
    attackSent = false;
    vy = 0;
}

void Character::startCharge(bool held) {
    if (chargeReleased) return;
    stopRepeatAttack();
    chargeStart = SystemUtil::currentTimeMillis();
    chargeLimitMs = 50000;
    chargeTicks = actionTicks = 0;
    if (isMe) inputLocked = true;
    if (held) {
        chargingHold = true;
    } else {
        chargeFired = false;
        chargingRise = true;
    }
}

void Character::stopSkill() {
    // TODO(control-combat): the minimum hold times of a running charge.
    chargingHold = chargeFired = chargingRise = chargeReleased = false;
    if (isMe && actionState != STATE_DYING && actionState != STATE_DEAD) inputLocked = false;
    stopRepeatAttack();
}

void Character::useCurrentSkillPaint() {
    if (isMe) stopRepeatAttack();
    if (!currentSkill) return;
    useSkill(skillPaintAt(currentSkill->id), !TileMap::tileTypeAt(x, y, TileMap::T_GROUND));
}

void Character::requestCharge() {
    if (eyesClosed || noExit) {
        stopRepeatAttack();
        return;
    }
    if (!currentSkill) return;
    if (SystemUtil::currentTimeMillis() - currentSkill->lastUseMs < currentSkill->cooldownMs) {
        currentSkill->cooldownWarned = true;
        return;
    }
    const int32_t id = templateIdOf(currentSkill);
    if (id == 10) startCharge(false);
    if (id == 11) startCharge(true);
}

}  // namespace rpg
