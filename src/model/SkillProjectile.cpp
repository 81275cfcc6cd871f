/*
 * Homes in on the caster's current focus, aimed again on each update, so a moving target is
 * followed. update moves both axes through step and calls arrive on contact, when life runs out or
 * when there is no focus; arrive detaches the projectile from the caster and then finishes the
 * hit. paint picks one of three images and a transform from the direction still to fly.
 */
#include "model/SkillProjectile.h"

#include <cstdlib>

#include "app/AnchorConstants.h"
#include "fx/SmallImageStore.h"
#include "model/Character.h"
#include "model/Monster.h"
#include "model/ProjectileImageSet.h"
#include "core/GameMath.h"

namespace rpg {

const std::array<int32_t, 18> SkillProjectile::sectorBounds = {0,   15,  37,  52,  75,  105, 127, 142, 165,
                                                               195, 217, 232, 255, 285, 307, 322, 345, 370};
const std::array<int8_t, 25> SkillProjectile::sectorImage = {0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0,
                                                             1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0};
const std::array<int32_t, 16> SkillProjectile::sectorTransform = {0, 0, 0, 7, 6, 6, 6, 2, 2, 3, 3, 4, 5, 5, 5, 1};

SkillProjectile::SkillProjectile(const CharacterPtr& owner, const ProjectileImageSetPtr& imageSet)
    : owner(owner), imageSet(imageSet) {}

int32_t SkillProjectile::sectorOf(int32_t angle) {
    for (int32_t i = 0; i + 1 < int32_t(sectorBounds.size()); ++i) {
        // A shared bound goes to the lower sector, so 15 gives 0; 350 falls in entry 16, folded to
        // 0 because the transform table has only 16 entries.
        if (sectorBounds[size_t(i)] <= angle && angle <= sectorBounds[size_t(i + 1)]) return i == 16 ? 0 : i;
    }
    return 0;
}

void SkillProjectile::step(int32_t& at, int32_t& fraction, int32_t gap, int32_t target, int32_t shift) {
    if (gap == 0) return;
    if (std::abs(gap) <= 4) {
        at = target;
        return;
    }
    // Fixed point in sixteenths: with shift 4, gap 50 and no remainder, t is 200, so the position
    // moves 12 and 8 is carried over.
    const int32_t t = fraction + 4 * gap;
    at += t >> shift;
    fraction = t & 15;
}

void SkillProjectile::update() {
    const CharacterPtr caster = owner.lock();
    if (!caster) return;
    int32_t w = 0;
    int32_t h = 0;
    if (caster->focusMonster) {
        const Monster& m = *caster->focusMonster;
        targetX = m.x;
        targetY = m.y - m.height / 4;
        w = m.width;
        h = m.height;
    } else if (caster->focusCharacter) {
        const Character& c = *caster->focusCharacter;
        targetX = c.x;
        targetY = c.y - c.height / 4;
        w = 22;
        h = c.height;
    } else {
        arrive();
        return;
    }
    const int32_t dx = targetX - x;
    const int32_t dy = targetY - y;
    const int32_t shift = dx + dy < 60 ? 3 : 4;
    step(x, fractionX, dx, targetX, shift);
    step(y, fractionY, dy, targetY, shift);
    if (life > 0) life -= 1;
    // The box reaches a quarter of the target's size each way: for a character's width, 22 / 4
    // gives 5 pixels.
    const bool inBox = std::abs(x - targetX) <= w / 4 && std::abs(y - targetY) <= h / 4;
    if (life == 0 || inBox) arrive();
}

void SkillProjectile::arrive() {
    const CharacterPtr caster = owner.lock();
    // The caster may hold the last reference to this projectile.
    const std::shared_ptr<SkillProjectile> keep = caster ? caster->projectile : nullptr;
    // Detached before the hit is finished; `keep` holds the object alive through the writes below.
    if (caster) caster->projectile.reset();
    x = y = targetX = targetY = fractionX = fractionY = 0;
    if (!caster) return;
    caster->finishSkillHit();
    if (caster->isMe) caster->onHitLanded();
}

void SkillProjectile::paint(CanvasGraphics& g) {
    if (!imageSet) return;
    const int32_t sector = sectorOf(GameMath::angle(targetX - x, y - targetY));
    SmallImageStore::drawSmallImage(g, imageSet->images[size_t(sectorImage[size_t(sector)])], x, y,
                                    sectorTransform[size_t(sector)], AnchorConstants::HCENTER_VCENTER);
}

}  // namespace rpg
