/*
 * Flies homing darts from a start point to a target character. launchDartEffect puts a dart in the
 * shared effect list; each update then runs several steps that record a trail point, aim, and
 * either strike or steer. DartMotion holds position, heading and trail, and its paint picks head
 * images through the sector tables. A strike takes the dart off the list and applies its outcome.
 */
#include "model/DartEffect.h"

#include <cstdlib>

#include "app/AnchorConstants.h"
#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "data/TileMap.h"
#include "fx/DartTemplate.h"
#include "fx/ImageEffect.h"
#include "fx/SmallImageStore.h"
#include "fx/SoundManager.h"
#include "model/Character.h"
#include "model/DartTrailPoint.h"
#include "core/GameMath.h"
#include "screens/GameScreen.h"

namespace rpg {

// The bounds are in degrees and overlap at their ends. They make 17 sectors, but the last, 345 to
// 370, counts as sector 0, so 16 transforms are enough.
const std::array<int32_t, 18> DartEffect::sectorBounds = {0,   15,  37,  52,  75,  105, 127, 142, 165,
                                                          195, 217, 232, 255, 285, 307, 322, 345, 370};
const std::array<int32_t, 16> DartEffect::sectorTransforms = {0, 0, 0, 7, 6, 6, 6, 2, 2, 3, 3, 4, 5, 5, 5, 1};
const std::array<int32_t, 25> DartEffect::sectorFrames = {0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0,
                                                          1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0};

namespace {

constexpr int32_t MAX_TURN = 15;
constexpr int32_t TOP_SPEED = 8192;
constexpr int32_t SPEED_STEP = 1024;

// The angle of a step in whole degrees 0..359, y pointing down the map.
int32_t headingOf(int32_t dx, int32_t dy) { return GameMath::angle(dx, dy) % 360; }

// Gives -1 past the end, which drawCentred skips, so a trail point simply stops showing in a list
// shorter than its age.
int16_t listAt(const std::vector<int16_t>& list, int32_t i) {
    if (i < 0 || i >= int32_t(list.size())) return -1;
    return list[size_t(i)];
}

void drawCentred(CanvasGraphics& g, int32_t id, int32_t x, int32_t y, int32_t transform) {
    if (id < 0) return;
    SmallImageStore::drawSmallImage(g, id, x, y, transform, AnchorConstants::HCENTER_VCENTER);
}

}  // namespace

// ---------------------------------------------------------------- the shared motion

void DartMotion::setHeading(int32_t a) {
    heading = a;
    // Uses the current speed, which must therefore be set before the heading.
    vx = (speed * GameMath::cos(a)) >> 10;
    vy = (speed * GameMath::sin(a)) >> 10;
}

void DartMotion::steer() {
    const int32_t a = headingOf(dx, dy);
    int32_t d = std::abs(a - heading);
    // Folds the difference to the shorter arc: 350 against 20 gives 330, then 30.
    if (d > 180) d = 360 - d;
    const int64_t distanceSquared = int64_t(dx) * dx + int64_t(dy) * dy;
    // Within 64 px of a target that lies 90 degrees or more off course, the dart keeps its heading
    // instead of turning.
    if (d < 90 || distanceSquared > 4096) {
        if (d >= MAX_TURN) {
            // The shorter way round.
            const int32_t ahead = (a - heading + 360) % 360;
            // From 350 towards 20, ahead is 30, so the heading becomes 725 % 360 = 5. Adding 360
            // keeps the result from going negative.
            heading = (heading + (ahead <= 180 ? MAX_TURN : -MAX_TURN) + 360) % 360;
        } else {
            heading = a;
        }
    }
    if (speed < TOP_SPEED) speed += SPEED_STEP;
    vx = (speed * GameMath::cos(heading)) >> 10;
    vy = (speed * GameMath::sin(heading)) >> 10;
    // The velocity is in 1/1024 px while dx is in whole pixels, so dx only nudges the sum: dx 100
    // with vx 8192 moves x by 8.
    x += (dx + vx) >> 10;
    y += (dy + vy) >> 10;
}

void DartMotion::addTrailPoint(const DartTemplate& t) {
    if (!t.trailFrames.empty()) trail.addElement(std::make_shared<DartTrailPoint>(x, y));
}

void DartMotion::ageTrail(const DartTemplate& t) {
    const int32_t limit = int32_t(t.trailFrames.size());
    // Goes backwards so that a removal does not shift points still to be visited. Ageing is per
    // tick, so points added in the same tick expire together.
    for (int32_t i = trail.size() - 1; i >= 0; --i) {
        const DartTrailPointPtr p = trail.elementAt(i);
        if (!p) continue;
        p->frame += 1;
        if (p->frame >= limit) trail.removeElementAt(i);
    }
}

void DartMotion::paint(CanvasGraphics& g, const DartTemplate& t) const {
    // The heading is mirrored because y points down. Heading 90 becomes 270, which is sector 12:
    // column 0, transform 5.
    const int32_t s = DartEffect::sectorOf(360 - heading);
    const int32_t column = DartEffect::sectorFrames[size_t(s)];
    const int32_t transform = DartEffect::sectorTransforms[size_t(s)];
    const int32_t count = trail.size();
    // Layers are drawn from back to front: inner trail, under-head, trail, head, sparks. The inner
    // trail covers only the later half of the list; with 5 points it starts at index 2.
    for (int32_t i = count / 2; i < count; ++i) {
        const DartTrailPointPtr p = trail.elementAt(i);
        if (p) drawCentred(g, listAt(t.innerTrailFrames, p->frame), p->x, p->y, 0);
    }
    const auto head = [&](const std::vector<std::vector<int16_t>>& rows) {
        if (rows.empty()) return;
        const int32_t r = GameCanvas::tickCount % int32_t(rows.size());
        drawCentred(g, listAt(rows[size_t(r < 0 ? -r : r)], column), x, y, transform);
    };
    head(t.underHeadFrames);
    for (int32_t i = 0; i < count; ++i) {
        const DartTrailPointPtr p = trail.elementAt(i);
        if (p) drawCentred(g, listAt(t.trailFrames, p->frame), p->x, p->y, 0);
    }
    head(t.headFrames);
    const bool odd = GameCanvas::tickCount % 2 != 0;
    for (int32_t i = 0; i < count; ++i) {
        const DartTrailPointPtr p = trail.elementAt(i);
        // Rolled anew for each point on each paint, so the sparks flicker.
        if (!p || GameMath::randomBelow(100) >= t.sparkChance) continue;
        drawCentred(g, listAt(odd ? t.altSparkFrames : t.sparkFrames, p->frame), p->x, p->y, 0);
    }
}

// ---------------------------------------------------------------- DartEffect

int32_t DartEffect::sectorOf(int32_t a) {
    for (int32_t i = 0; i + 1 < int32_t(sectorBounds.size()); ++i) {
        // The first match wins, so an angle on a shared bound belongs to the lower sector: 15
        // gives 0.
        if (sectorBounds[size_t(i)] <= a && a <= sectorBounds[size_t(i + 1)]) return i == 16 ? 0 : i;
    }
    return 0;
}

DartEffect::DartEffect(int32_t x, int32_t y, bool strong, int64_t hpLoss, int64_t mpLoss, const CharacterPtr& target,
                       int32_t templateIndex)
    : target(target), hpLoss(hpLoss), mpLoss(mpLoss), strong(strong) {
    dartTemplate = at(GameScreen::dartTemplates, templateIndex);
    motion.speed = deref(dartTemplate).speed;
    motion.x = x;
    motion.y = y;
    motion.setHeading(headingOf(deref(target).x - x, target->y - y));
    // Only the horizontal camera range decides whether the sound plays.
    if (x >= GameScreen::cameraX && x <= GameScreen::cameraX + GameScreen::screenWidth) {
        SoundManager::getInstance()->playDartStart(templateIndex);
    }
}

void DartEffect::launchDartEffect(int32_t x, int32_t y, bool strong, int64_t hpLoss, int64_t mpLoss,
                                  const CharacterPtr& target, int32_t templateIndex) {
    MapEffect::mapEffects.addElement(
        std::make_shared<DartEffect>(x, y, strong, hpLoss, mpLoss, target, templateIndex));
}

void DartEffect::updateDartEffect() {
    if (hit || !target || !dartTemplate) return;
    const DartTemplate& t = *dartTemplate;
    // Counts steps, not ticks: at two steps per tick, 60 steps last 30 ticks. Going over the limit
    // forces a strike wherever the dart is.
    const int32_t limit = TileMap::mapId == 0 ? 600 : 60;
    for (int32_t i = 0; i < t.stepsPerTick; ++i) {
        motion.addTrailPoint(t);
        motion.dx = target->x - motion.x;
        // Aims 10 px above the target's y. The strike test below uses these offsets, taken before
        // the halving for a dead target.
        motion.dy = target->y - motion.y - 10;
        stepCount += 1;
        if (target->isDead()) {
            motion.x += (target->x - motion.x) / 2;
            motion.y += (target->y - motion.y) / 2;
        }
        if ((std::abs(motion.dx) <= 15 && std::abs(motion.dy) <= 15) || stepCount > limit) {
            strike();
            // The dart may already be destroyed once strike returns, so no member may be touched
            // after it.
            return;
        }
        motion.steer();
    }
    motion.ageTrail(t);
}

void DartEffect::strike() {
    // Makes later updates return at once, so the damage cannot be applied twice.
    hit = true;
    // The list may hold the last reference to this dart.
    MapEffectPtr keep;
    for (int32_t i = 0; i < MapEffect::mapEffects.size() && !keep; ++i) {
        if (MapEffect::mapEffects.elementAt(i).get() == this) keep = MapEffect::mapEffects.elementAt(i);
    }
    if (target->charId >= 0) {
        // mpLoss doubles as a mode. The effect-only value plays effect 80 without damage, and the
        // none value skips takeDamage altogether, so hpLoss is not applied either. Targets with a
        // negative charId get neither.
        if (mpLoss == MP_LOSS_EFFECT_ONLY) {
            ImageEffect::playOnCharacter(80, target, 1);
        } else if (mpLoss != MP_LOSS_NONE) {
            target->takeDamage(hpLoss, mpLoss, false, true);
        }
    }
    if (keep) MapEffect::mapEffects.removeElement(keep);
    // Still runs for negative ids and for the none value; only the effect-only mode goes without
    // effect 81 and the hit sound.
    if (mpLoss != MP_LOSS_EFFECT_ONLY) {
        ImageEffect::playOnCharacter(81, target, 1);
        if (motion.x >= GameScreen::cameraX && motion.x <= GameScreen::cameraX + GameScreen::screenWidth) {
            SoundManager::getInstance()->playDartHit();
        }
    }
}

void DartEffect::paint(CanvasGraphics& g) {
    if (dartTemplate) motion.paint(g, *dartTemplate);
}

}  // namespace rpg
