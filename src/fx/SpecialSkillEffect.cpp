/*
 * Runs the timed skill effects: banners, sparks, auras, a beam, a volley of shots and a vortex
 * that holds its targets. A constructor copies the position and calls begin, which loads the image
 * strips and then sets up the chosen kind; after that update advances age and paint draws, both
 * branching on kind. The kinds share one set of fields and give them different meanings, so spin
 * is a beam's length but a vortex's turning rate. An exception in any of these stages marks the
 * effect finished, and SpecialEffectLayer, which keeps four lists, drops finished effects as it
 * updates them.
 */
#include "fx/SpecialSkillEffect.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <stdexcept>

#include "app/GameCanvas.h"
#include "net/Log.h"
#include "store/SystemUtil.h"
#include "core/IntOps.h"
#include "core/StaticReset.h"
#include "data/TileMap.h"
#include "fx/FxAssets.h"
#include "fx/SoundManager.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/ImageCache.h"
#include "gfx/ImageCacheEntry.h"
#include "model/Character.h"
#include "model/Monster.h"
#include "core/GameMath.h"
#include "screens/GameScreen.h"

namespace rpg {

using G = CanvasGraphics;

// Indexed by the 15-degree sector that directionOfAngle works out. Directions count down as the
// angle grows and wrap from 0 to 23.
const std::array<int32_t, 24> EffectParticle::DIRECTION_BY_SECTOR{12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1,
                                                                   0,  23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13};
// Picks one of three frame groups for a direction. The pattern repeats after six directions, and
// the transform table below turns the same frames to cover the full circle.
const std::array<int32_t, 24> EffectParticle::GROUP_BY_DIRECTION{0, 0, 2, 1, 1, 2, 0, 0, 2, 1, 1, 2,
                                                                  0, 0, 2, 1, 1, 2, 0, 0, 2, 1, 1, 2};
const std::array<int32_t, 24> EffectParticle::TRANSFORM_BY_DIRECTION{2, 2, 3, 3, 3, 4, 5, 5, 5, 5, 5, 1,
                                                                      0, 0, 0, 0, 0, 7, 6, 6, 6, 6, 6, 2};

namespace {

// A frame count used as a divisor: a strip without frames shows its frame 0.
int32_t wrap(int32_t n, int32_t count) { return count > 0 ? imod(n, count) : 0; }

// Bounds-checked access for frame sequences. It is used while painting, where the exception is
// caught in paint and ends the effect instead of reading past the list.
template <typename T>
const T& checkedAt(const std::vector<T>& list, int32_t i) {
    if (i < 0 || i >= int32_t(list.size())) throw std::out_of_range("effect frame index");
    return list[size_t(i)];
}

// Expands pairs of value and run length into one entry per tick: {0, 17} followed by {3, 3} gives
// seventeen 0s and then three 3s.
std::vector<int8_t> repeat(std::initializer_list<std::pair<int8_t, int32_t>> runs) {
    std::vector<int8_t> out;
    for (const auto& [value, count] : runs) out.insert(out.end(), size_t(count), value);
    return out;
}

// The strip the server sends for the skill's level, through the image cache (its stored
// copy, or asked of the server while it is missing); the entry's kind is the strip's frame
// count. Nothing until the image is there.
FrameImagePtr loadNamedStrip(const std::string& name) {
    const ImageCacheEntryPtr entry = ImageCache::getImage(name, ImageCache::images);
    if (!entry || !entry->image) return nullptr;
    // Frames are stacked vertically, so an image 120 high with kind 4 gives frames 30 high. A kind
    // of zero or less counts as one frame, which keeps the division below valid.
    const int32_t frames = std::max<int32_t>(1, entry->kind);
    return std::make_shared<FrameImage>(entry->image, CanvasGraphics::getImageWidth(entry->image),
                                        CanvasGraphics::getImageHeight(entry->image) / frames);
}

// A failure to get the own character is treated as having none, so a target lookup can go on to
// the characters known to GameScreen.
CharacterPtr ownCharacterOrNull() {
    try {
        return Character::myCharacter();
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

// ---------------------------------------------------------------- particles

void EffectParticle::aimAt(int32_t speed) {
    // The speed has to be set first, because setVelocityTo divides the distance by it.
    stepSpeed = speed;
    setVelocityTo(targetX - x, targetY - y);
}

// Splits the offset into whole steps of about stepSpeed and fixes the velocity for the flight. For
// an offset with dx 100, dy 10 and a distance of 100 at speed 9, there are 11 steps, velocityX is
// 9 and velocityY is raised from 0 to 1. A zero speed, or a target closer than two steps, gives
// one step that covers the whole offset.
void EffectParticle::setVelocityTo(int32_t dx, int32_t dy) {
    direction = directionOfAngle(GameMath::angle(dx, dy));
    int32_t steps = stepSpeed == 0 ? 0 : GameMath::distance(dx, dy) / stepSpeed;
    if (steps <= 1) steps = 1;
    auto perStep = [steps](int32_t d) {
        const int32_t v = d / steps;
        // A nonzero offset keeps a velocity of at least 1 in its direction. Integer division could
        // otherwise give 0, which moveToward takes as permission to jump straight to the target on
        // that axis.
        return v == 0 && d != 0 ? (d > 0 ? 1 : -1) : v;
    };
    velocityX = perStep(dx);
    velocityY = perStep(dy);
}

int32_t EffectParticle::directionOfAngle(int32_t angle) {
    // Angles on both sides of 0 share direction 12. The rest index the table from 1 to 23: 90
    // gives 75 / 15 + 1 = 6 and so direction 6, and 345 gives the last index, 23.
    if (angle < 16 || angle > 345) return 12;
    return DIRECTION_BY_SECTOR[size_t((angle - 15) / 15 + 1)];
}

void EffectParticle::moveToward(int32_t tx, int32_t ty) {
    if (tx - x >= 2) direction = directionOfAngle(GameMath::angle(tx - x, ty - y));
    // Each axis snaps to the target once the remaining distance is smaller than a step, so a shot
    // cannot overshoot. At x 95 with target 100 and velocity 9, x becomes 100 and the velocity 0,
    // which holds the axis there on later calls.
    if (velocityX == 0 || std::abs(x - tx) < std::abs(velocityX)) {
        x = tx;
        velocityX = 0;
    } else {
        x += velocityX;
    }
    if (velocityY == 0 || std::abs(y - ty) < std::abs(velocityY)) {
        y = ty;
        velocityY = 0;
    } else {
        y += velocityY;
    }
}

void EffectParticle::drawDirectional(CanvasGraphics& g, const FrameImagePtr& strip, int32_t anchor,
                                     bool byAge) const {
    if (!strip) return;
    const int32_t n = strip->frameCount;
    const int32_t perGroup = n >= 3 ? n / 3 : 1;
    // The clamp keeps the two table lookups in range whatever value direction holds.
    const size_t d = size_t(std::clamp(direction, 0, 23));
    int32_t frame = 0;
    // One or two frames cannot cover the three groups, so such a strip just cycles with age,
    // changing every three ticks. With exactly three frames the group number is the frame number
    // and the phase stays 0.
    if (n <= 2 || byAge) {
        frame = wrap(age / 3, n);
    } else {
        const int32_t phase = n == 3 ? 0 : ((age / 3) % 2 != 0 ? 3 : 0);
        frame = perGroup * GROUP_BY_DIRECTION[d] + phase;
    }
    strip->drawFrame(g, frame, x, y, TRANSFORM_BY_DIRECTION[d], anchor);
}

// ---------------------------------------------------------------- the effect record

const std::vector<int8_t> SpecialSkillEffect::SEQ_A{0, 0, 0, 1, 1, 1, 2, 2, 2};
// In these sequences an entry is a strip frame and the index advances by one per update, so
// repeating a value holds its frame for that many ticks.
const std::vector<int8_t> SpecialSkillEffect::SEQ_B{3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6};
const std::vector<int8_t> SpecialSkillEffect::SEQ_C{0, 0, 0, 1, 1, 1};
const std::vector<int8_t> SpecialSkillEffect::SEQ_D{2, 2, 2, 3, 3, 3};
const std::vector<int8_t> SpecialSkillEffect::SEQ_E{1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0,
                                                    0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 2};
const std::vector<int8_t> SpecialSkillEffect::SEQ_F{3, 3, 3, 3, 3, 4, 4, 4, 5, 5, 5};
const std::vector<int8_t> SpecialSkillEffect::SEQ_G{2, 2, 1, 1, 0, 0, 3, 3, 3, 0, 0, 0, 4, 4, 4, 0, 0};
const std::vector<int8_t> SpecialSkillEffect::SEQ_H =
    repeat({{0, 17}, {3, 3}, {0, 3}, {4, 3}, {0, 19}, {3, 2}, {0, 2}, {4, 2}});
// The row is chosen by the variant of kind 9. burstSparks relies on there being three colours in a
// row and favours the last.
const std::array<std::array<int32_t, 3>, 3> SpecialSkillEffect::SPARK_PALETTES{{
    {0xF8E020, 0xF8B048, 0xFFFFFF},
    {0x6B8000, 0xC0EE78, 0xFFFFFF},
    {0x24BBFF, 0xB6E8FF, 0xFFFFFF},
}};

std::string SpecialSkillEffect::stripName(int32_t group, int32_t level, int32_t index) {
    return FxAssets::specialStripName(group, level, index);
}

// Used for effects tied to a caster: position and facing are copied from the source, and without
// one the fields keep their defaults. Spread and duration are narrowed to 16 bits, so callers must
// keep them at 32767 or below.
SpecialSkillEffect::SpecialSkillEffect(int32_t kind, int32_t variant, int32_t level, const CharacterPtr& source,
                                       const EffectParticlePtr& targetPoint, int32_t layer, int32_t duration,
                                       int32_t spread)
    : level(level), kind(kind), variant(variant), spread(int16_t(spread)), layer(layer), duration(int16_t(duration)),
      source(source), targetPoint(targetPoint) {
    if (source) {
        x = source->x;
        y = source->y;
        direction = source->direction;
    }
    begin();
}

// Used for effects at a fixed point. It takes no caster and no target point, but it is the
// constructor that fills the target list, which the vortex needs to hold anyone.
SpecialSkillEffect::SpecialSkillEffect(int32_t kind, int32_t variant, int32_t level, int32_t x, int32_t y,
                                       int32_t layer, int32_t direction, int32_t duration,
                                       const std::vector<EffectParticlePtr>& targets)
    : level(level), kind(kind), variant(variant), x(x), y(y), direction(direction), layer(layer),
      duration(int16_t(duration)), targets(targets) {
    begin();
}

// Runs last in both constructors because it reads direction and the position. The strips are
// loaded before setUp, which measures them for kinds 17, 24 and 26. A failure leaves a finished
// effect rather than an exception in the code that created it.
void SpecialSkillEffect::begin() {
    sequence.assign(10, 0);
    sequence2.assign(10, 0);
    transform = direction == -1 ? G::TRANS_MIRROR : G::TRANS_NONE;
    startTime = SystemUtil::currentTimeMillis();
    try {
        loadStrips();
        setUp();
    } catch (const std::exception& e) {
        Log::error(std::string("special effect set-up: ") + e.what());
        finished = true;
    }
}

// Chooses the level-dependent strips of a kind, with a numbered local image for each as a
// fallback. The two lists of an entry run in parallel and must have equal length. A kind or
// variant without an entry ends up with no strips.
void SpecialSkillEffect::loadStrips() {
    struct Entry {
        int32_t group;
        std::vector<int32_t> indexes, fallbacks;
    };
    Entry entry{0, {}, {}};
    switch (kind) {
        case 16:
            if (variant == 0) entry = {26, {7}, {28}};
            if (variant == 1) entry = {26, {2}, {23}};
            break;
        case 17: entry = {25, {2}, {16}}; break;
        case 18: entry = {24, {0}, {9}}; break;
        case 19: entry = {25, {0}, {14}}; break;
        case 20: entry = {26, {0}, {21}}; break;
        case 21: entry = {24, {1}, {10}}; break;
        case 22: entry = {25, {1}, {15}}; break;
        case 23: entry = {26, {1}, {22}}; break;
        // The order is fixed by paintBeam: start cap, body, end cap.
        case 24: entry = {24, {2, 3, 4}, {11, 12, 13}}; break;
        // setUpVolley expects this order: flight strip, last shot's flight strip, hit strip, last
        // shot's hit strip.
        case 25: entry = {25, {3, 4, 5, 6}, {17, 18, 19, 20}}; break;
        case 26: {
            // Variants 0 to 2 select their own mark: variant 2 gives strip 6 with fallback 27. Any
            // other variant uses 0 for both. The mark becomes strips[0] and the falling piece
            // strips[1].
            const int32_t mark = variant >= 0 && variant <= 2 ? 4 + variant : 0;
            const int32_t fallback = variant >= 0 && variant <= 2 ? 25 + variant : 0;
            entry = {26, {mark, 3}, {fallback, 24}};
            break;
        }
        default: break;
    }
    for (size_t i = 0; i < entry.indexes.size(); ++i) {
        const int32_t fallback = entry.fallbacks[i];
        FrameImagePtr s = loadNamedStrip(stripName(entry.group, level, entry.indexes[i]));
        // The choice is made once, so an effect that starts with the fallback keeps it even if the
        // server's strip arrives while it runs.
        if (!s) s = std::make_shared<FrameImage>(fallback);
        strips.push_back(std::move(s));
    }
    // These kinds draw from the single strip field and do not use the strips list.
    if (kind >= 0 && kind <= 2) strip = std::make_shared<FrameImage>(4 + kind);
    if (kind == 10 || kind == 11) strip = std::make_shared<FrameImage>(8);
}

// Throws for a missing strip instead of returning null, so callers can use the reference directly;
// the handlers in begin, update and paint turn the exception into a finished effect.
const FrameImage& SpecialSkillEffect::stripAt(size_t i) const {
    if (i >= strips.size() || !strips[i]) throw std::out_of_range("special effect strip");
    return *strips[i];
}

// Milliseconds since begin. startTime comes from SystemUtil and the current value from the canvas
// tick, so the two have to share one time base.
int64_t SpecialSkillEffect::elapsed() const { return GameCanvas::tickTime - startTime; }

void SpecialSkillEffect::play(int32_t sound) const {
    SoundManager::getInstance()->playSoundAt(x, y, sound, SOUND_VOLUME);
}

// Starts a follow-up effect at this effect's own level and with an empty target list.
void SpecialSkillEffect::startEffect(int32_t k, int32_t v, int32_t px, int32_t py, int32_t l, int32_t dir,
                                     int32_t dur) const {
    GameScreen::createSpecialEffectAt(k, v, level, px, py, l, dir, dur, {});
}

void SpecialSkillEffect::setUp() {
    switch (kind) {
        case 0:
        case 1:
        case 2:
            // The banner falls from the top edge and rests a little below a third of the screen
            // height: a height of 240 gives a stopY of 90.
            lifetime = 100;
            originY = 0;
            speed = 10;
            latched = false;
            stopY = GameCanvas::screenHeight / 3 + 10;
            break;
        case 3: setUpPops(); break;
        case 9:
            // The variant becomes an index into SPARK_PALETTES, so values outside its three rows
            // end the effect here.
            if (variant < 0 || variant > 2) {
                finished = true;
                return;
            }
            palette = variant;
            // Sparks work in thousandths of a pixel, so their sine and cosine steps keep their
            // fractions; painting divides by 1000 again.
            originX = x * 1000;
            originY = y * 1000;
            lifetime = GameMath::randomRange(4, 6);
            spin = 5;
            sparkLengthMin = 10;
            sparkLengthMax = 20;
            burstSparks();
            break;
        case 10:
        case 11: setUpMotes(); break;
        case 17:
            // For kind 17 direction carries the transform that updateVolley passes in, not a
            // facing. The frame is drawn from its left edge, so a nonzero transform moves it one
            // frame width to put it on the other side of the point.
            if (direction != 0) x -= stripAt(0).frameWidth;
            break;
        case 18:
        case 19:
        case 20:
            ticksPerFrame = 3;
            // An empty sequence makes painting cycle through the whole strip by age, which is what
            // kinds 19 and 20 do. Kind 18 plays a chosen part of its strip instead.
            sequence.clear();
            if (kind == 18) sequence = variant != 0 ? SEQ_B : SEQ_A;
            break;
        case 21:
        case 22:
        case 23: setUpBurst(); break;
        case 24: setUpBeam(); break;
        case 25: setUpVolley(); break;
        case 26: setUpVortex(); break;
        default: break;
    }
}

void SpecialSkillEffect::update() {
    if (finished) return;
    try {
        // age grows before the branch, so the handlers see 1 on the first update when it starts
        // from 0.
        age += 1;
        runUpdate();
    } catch (const std::exception& e) {
        Log::error(std::string("special effect update: ") + e.what());
        finished = true;
    }
}

void SpecialSkillEffect::runUpdate() {
    switch (kind) {
        case 0:
        case 1:
        case 2: updateBanner(); break;
        case 3: updatePops(); break;
        case 9: updateSparks(); break;
        case 10:
        case 11: updateMotes(); break;
        case 16:
        case 17: updateOnce(); break;
        case 18:
        case 19:
        case 20: updateAura(); break;
        case 21:
        case 22:
        case 23: {
            const FrameImage& s = stripAt(0);
            // With a duration of zero or less the strip plays once at four ticks per frame, so
            // five frames end at age 20, in step with the age / 4 used for painting. A positive
            // duration is measured in milliseconds instead.
            if (duration <= 0 ? age >= s.frameCount * 4 : elapsed() >= duration) finished = true;
            break;
        }
        case 24: updateBeam(); break;
        case 25: updateVolley(); break;
        case 26: updateVortex(); break;
        default: break;
    }
}

void SpecialSkillEffect::paint(CanvasGraphics& g) {
    if (finished || age < 0) return;
    try {
        runPaint(g);
    } catch (const std::exception& e) {
        Log::error(e.what());
        finished = true;
    }
}

void SpecialSkillEffect::runPaint(CanvasGraphics& g) {
    switch (kind) {
        case 0:
        case 1:
        case 2:
            strip->drawFrame(g, wrap(age / 5, strip->frameCount), x, y, G::TRANS_NONE, G::HCENTER | G::BOTTOM);
            break;
        case 3:
            for (const EffectParticlePtr& p : particles) {
                // A negative difference means that this pop is still waiting for its delay, so it
                // is not drawn yet.
                const int32_t d = p->age - p->delay;
                if (d < 0 || !p->flightStrip) continue;
                p->flightStrip->drawFrame(g, wrap(d / 3, p->flightStrip->frameCount), p->x, p->y, G::TRANS_NONE,
                                          G::HCENTER | G::VCENTER);
            }
            break;
        case 9:
            for (size_t i = 0; i < sparks.size(); ++i) {
                const EffectSpark& s = sparks[i];
                // Sparks are added in opposite pairs, and a pair shares a colour: sparks 0 and 1
                // take colour 0, sparks 6 and 7 take colour 3.
                g.setColor(colours[std::min<size_t>(i / 2, 3)]);
                g.drawLine(s.x1 / 1000, s.y1 / 1000, s.x2 / 1000, s.y2 / 1000);
                if (s.thick) g.drawLine(s.x1 / 1000 + 1, s.y1 / 1000, s.x2 / 1000 + 1, s.y2 / 1000);
            }
            break;
        case 10:
        case 11:
            // For motes direction holds the strip frame picked at set-up, so a mote keeps one
            // picture while it rises.
            for (const EffectParticlePtr& p : particles)
                strip->drawFrame(g, p->direction, p->x, p->y, G::TRANS_NONE, G::HCENTER | G::VCENTER);
            break;
        case 16:
        case 17: {
            const FrameImage& s = stripAt(0);
            // The anchor says what x and y mean: the left edge for kind 17, the foot for kind 16
            // with variant 0, and the centre for its other variants.
            const int32_t anchor = kind == 17 ? G::VCENTER | G::LEFT
                                   : variant == 0 ? G::HCENTER | G::BOTTOM
                                                  : G::HCENTER | G::VCENTER;
            s.drawFrame(g, wrap(age / 4, s.frameCount), x, y, direction, anchor);
            break;
        }
        case 18:
        case 19:
        case 20: {
            const FrameImage& s = stripAt(0);
            const int32_t frame = !sequence.empty() ? checkedAt(sequence, imod(age, int32_t(sequence.size())))
                                                    : wrap(age / 3, s.frameCount);
            s.drawFrame(g, frame, x, y, transform, G::HCENTER | G::BOTTOM);
            break;
        }
        case 21:
        case 22:
        case 23: {
            const FrameImage& s = stripAt(0);
            s.drawFrame(g, wrap(age / 4, s.frameCount), x, y, transform, G::HCENTER | G::VCENTER);
            break;
        }
        case 24: paintBeam(g); break;
        case 25: paintVolley(g); break;
        case 26: paintVortex(g); break;
        default: break;
    }
}

// ---------------------------------------------------------------- kind 26, the vortex

void SpecialSkillEffect::setUpVortex() {
    sequence = SEQ_A;
    interval = 10;
    originX = x;
    // The mark lies 12 below the given point while y is raised above it. extentY is the gap
    // between them: with a drop strip 40 high and variant 0, stopY is 19, y rises by 59, and 59 +
    // 12 gives an extentY of 71.
    originY = y + 12;
    dropLift = 25;
    stopY = variant == 1 ? 21 : variant == 2 ? 31 : 19;
    const int32_t h1 = stripAt(1).frameHeight;
    extentY = h1 + 50 - stopY;
    y = y + stopY - h1 - 38;
    baseAngle = angle = 25;
    radius = 90;
    speed = acceleration = spin = 1;
    // An empty list counts as one target, which avoids dividing by zero. Five targets stand 72
    // degrees apart, and the ring arrays have one slot per target.
    targetCount = targets.empty() ? 1 : int32_t(targets.size());
    angleStep = 360 / targetCount;
    ringDx.assign(size_t(targetCount), 0);
    ringDy.assign(size_t(targetCount), 0);
    ringX.assign(size_t(targetCount), 0);
    ringY.assign(size_t(targetCount), 0);
    startEffect(16, 0, originX, originY, 1, 0, -1);
    play(35);
}

// Puts the ring slots on a circle around x and y, starting at angle and going back by angleStep.
// The caller must set angle to baseAngle first, since the loop leaves it changed. Offsets are made
// positive and then signed by quadrant, with y reduced for the upper half because screen y grows
// downward.
void SpecialSkillEffect::placeTargets() {
    for (int32_t i = 0; i < targetCount; ++i) {
        // The subtraction at the end of the loop can leave a negative angle, and the quadrant
        // tests below need one in the normal range.
        angle = GameMath::normalizeAngle(angle);
        const size_t k = size_t(i);
        ringDy[k] = std::abs(radius * GameMath::sin(angle) / 1024);
        ringDx[k] = std::abs(radius * GameMath::cos(angle) / 1024);
        if (angle < 90) {
            ringX[k] = x + ringDx[k], ringY[k] = y - ringDy[k];
        } else if (angle < 180) {
            ringX[k] = x - ringDx[k], ringY[k] = y - ringDy[k];
        } else if (angle < 270) {
            ringX[k] = x - ringDx[k], ringY[k] = y + ringDy[k];
        } else {
            ringX[k] = x + ringDx[k], ringY[k] = y + ringDy[k];
        }
        angle -= angleStep;
    }
}

namespace {
// The character or monster a target names, when it is still on the map.
template <typename OnCharacter, typename OnMonster>
void withTarget(const EffectParticle& t, OnCharacter onCharacter, OnMonster onMonster) {
    // A target that can no longer be found runs neither callback, so the effect goes on without
    // it.
    if (t.isCharacter == 1) {
        const CharacterPtr own = ownCharacterOrNull();
        const CharacterPtr c = own && own->charId == t.targetId ? own : GameScreen::findCharacter(t.targetId);
        if (c) onCharacter(*c);
    } else if (const MonsterPtr m = GameScreen::findMonster(t.targetId)) {
        onMonster(*m);
    }
}
}  // namespace

// Target i belongs to ring slot i, so a null entry is skipped without moving the others. The call
// also clears the vanished or hidden flag whatever held is, which is how the final call with false
// brings back targets that hideTargets removed from view.
void SpecialSkillEffect::holdTargets(bool held) {
    for (size_t i = 0; i < targets.size() && i < ringX.size(); ++i) {
        if (!targets[i]) continue;
        const int32_t hx = ringX[i], hy = ringY[i];
        withTarget(
            *targets[i],
            [&](Character& c) {
                c.frozen = held;
                c.vanished = false;
                c.frozenX = hx;
                c.frozenY = hy;
            },
            [&](Monster& m) {
                m.heldByEffect = held;
                m.hidden = false;
                m.heldX = hx;
                m.heldY = hy;
            });
    }
}

void SpecialSkillEffect::hideTargets(bool hidden) {
    for (const EffectParticlePtr& t : targets) {
        if (!t) continue;
        withTarget(
            *t, [&](Character& c) { c.vanished = hidden; }, [&](Monster& m) { m.hidden = hidden; });
    }
}

// Works through five states: the ring closes in, the drop plays its opening and falls, the drop
// lands, the mark changes, and the mark loops until the time is up. Targets are held from the
// first state and released in the last.
void SpecialSkillEffect::updateVortex() {
    const int32_t last = int32_t(sequence.size()) - 1;
    switch (state) {
        case 0:
            if (age == 3) play(36);
            if (frameIndex < last) frameIndex += 1;
            // With an interval of 10 the second effect starts at age 14, and the ring begins to
            // shrink one update later.
            if (age == interval + 4) startEffect(16, 1, x, y, 3, 0, 2945);
            if (age <= interval + 4) return;
            // The radius loses 1 per update: 89 at age 15, 0 at age 104, and -1 at age 105, which
            // leads to the next state. Meanwhile spin grows by 2 up to 41, so the targets circle
            // faster as they close in.
            radius -= 1;
            if (radius >= 0) {
                if (spin < 40) spin += 2;
                baseAngle = GameMath::normalizeAngle(baseAngle - spin);
                angle = baseAngle;
                placeTargets();
                holdTargets(true);
            }
            if (radius == -1) {
                radius = 0;
                age = 0;
                frameIndex2 = 0;
                sequence2 = SEQ_E;
                // The targets remain held at the centre but disappear from view until the effect
                // ends.
                hideTargets(true);
                state = 1;
            }
            return;
        case 1: {
            frameIndex2 += 1;
            if (frameIndex2 < int32_t(sequence2.size())) return;
            // The opening sequence runs once and then stays on its last entry while the fall below
            // goes on.
            frameIndex2 = int32_t(sequence2.size()) - 1;
            // speed is the distance fallen so far, not a rate. acceleration is added to it on each
            // update and itself grows on even canvas ticks, so the fall gets steeper.
            if (GameCanvas::tickCount % 2 == 0) acceleration += 1;
            speed += acceleration;
            // The drop is painted with its bottom at y + dropLift + speed, and y + extentY is the
            // mark's foot. At this limit the bottom therefore rests stopY below the top edge of
            // the mark strip.
            const int32_t end = extentY + stopY - dropLift - stripAt(0).frameHeight;
            if (speed >= end) {
                speed = end;
                age = 0;
                frameIndex2 = 0;
                sequence2 = SEQ_F;
                state = 2;
            }
            return;
        }
        case 2:
            frameIndex2 += 1;
            if (frameIndex2 >= int32_t(sequence2.size())) {
                state = 3;
                // The index is reset together with the sequence, since painting reads the entry at
                // frameIndex on the next draw.
                frameIndex = 0;
                sequence = SEQ_G;
            }
            return;
        case 3:
            frameIndex += 1;
            if (frameIndex == 3) play(36);
            if (frameIndex >= int32_t(sequence.size())) {
                frameIndex = 0;
                sequence = SEQ_H;
                state = 4;
            }
            return;
        default:
            frameIndex += 1;
            if (frameIndex >= int32_t(sequence.size())) frameIndex = 0;
            // The time counts from the start of the effect and is tested in this state, so a short
            // duration cannot cut off the earlier states; it ends the loop at its first update.
            if (elapsed() >= duration) {
                startEffect(16, 0, originX, originY, 1, 0, -1);
                holdTargets(false);
                finished = true;
            }
            return;
    }
}

void SpecialSkillEffect::paintVortex(CanvasGraphics& g) {
    if (!sequence.empty())
        strips[0]->drawFrame(g, checkedAt(sequence, frameIndex), originX, originY, G::TRANS_NONE,
                             G::HCENTER | G::BOTTOM);
    // frameIndex2 stands one past the end of its sequence once state 3 begins. Leaving here keeps
    // the lookup below from throwing and ending the effect early.
    if (state != 1 && state != 2) return;
    const int32_t f = checkedAt(sequence2, frameIndex2);
    const FrameImage& drop = stripAt(1);
    // Frames 0 and 1 are placed by their centre; later frames are placed by their bottom edge,
    // dropLift lower, which is the position the fall limit is computed for.
    if (f > 1) {
        drop.drawFrame(g, f, x, y + dropLift + speed, G::TRANS_NONE, G::HCENTER | G::BOTTOM);
    } else {
        drop.drawFrame(g, f, x, y + speed, G::TRANS_NONE, G::HCENTER | G::VCENTER);
    }
}

// ---------------------------------------------------------------- kinds 0-2, 3, 9, 10-11

void SpecialSkillEffect::updateBanner() {
    const int32_t half = GameCanvas::screenWidth / 2;
    x = half;
    y = originY;
    if (age > lifetime) finished = true;
    // The fall speeds up by 1 per update and is capped at 15. With a stopY of 90 the positions are
    // 11, 23, 36, 50, 65 and 80; the next step would reach 95, so it snaps to 90.
    speed = speed + 1 >= 15 ? 15 : speed + 1;
    if (originY + speed < stopY) {
        originY += speed;
        return;
    }
    const int32_t before = originY;
    originY = stopY;
    // The resting position is reached again on each later update, and the latch makes the
    // follow-up start once. The variant is that effect's kind, with -1 for none, and it starts at
    // the height held before the snap.
    if (latched) return;
    latched = true;
    if (variant != -1) startEffect(variant, 0, half, before, layer, 0, -1);
}

void SpecialSkillEffect::setUpPops() {
    lifetime = 90;
    const int32_t n = GameMath::randomRange(3, 5);
    for (int32_t i = 0; i < n; ++i) {
        auto p = std::make_shared<EffectParticle>();
        p->x = x + GameMath::randomNonZero(4);
        p->y = y + GameMath::randomNonZero(5);
        // Variant 0 is the one that gets strips and delays. updatePops ends the others at their
        // first update.
        if (variant == 0) {
            p->delay = GameMath::randomBelow(10);
            const int32_t dx = GameMath::randomBelow(45);
            // Odd pops go to the right of the centre and even ones to the left, so the group
            // covers both sides.
            p->x = i % 2 != 0 ? x + dx : x - dx;
            p->y = y - GameMath::randomBelow(34);
            p->flightStrip = std::make_shared<FrameImage>(7);
        }
        particles.push_back(std::move(p));
    }
}

void SpecialSkillEffect::updatePops() {
    if (variant != 0) {
        finished = true;
        return;
    }
    for (size_t i = 0; i < particles.size(); ++i) {
        EffectParticle& p = *particles[i];
        p.step();
        if (p.age == p.delay) play(30);
        const int32_t frames = p.flightStrip ? p.flightStrip->frameCount : 0;
        // A pop runs for three ticks per frame after its delay, so four frames last through tick
        // 11. It is then reused with a new delay and place until the lifetime of the whole effect
        // is over.
        if (p.age - p.delay > 3 * frames - 1) {
            p.age = 0;
            p.delay = GameMath::randomBelow(10);
            const int32_t dx = GameMath::randomBelow(45);
            p.x = i % 2 != 0 ? x + dx : x - dx;
            p.y = y - GameMath::randomBelow(34);
        }
    }
    if (age >= lifetime) finished = true;
}

// Adds four pairs of sparks to the list, which has to be emptied first. Half of the colour draws
// take the palette's last colour directly, and the rest pick among all three.
void SpecialSkillEffect::burstSparks() {
    const std::array<int32_t, 3>& pal = SPARK_PALETTES[size_t(palette)];
    for (int32_t& c : colours) c = GameMath::randomBelow(2) != 0 ? pal[2] : pal[size_t(GameMath::randomBelow(3))];
    for (const int32_t s : {40, 85, 130, 175}) {
        // The upper bound is kept at least one above the lower, so the range is not empty even if
        // the maximum is set too low.
        const int32_t length = GameMath::randomRange(sparkLengthMin, std::max(sparkLengthMax, sparkLengthMin + 1));
        const int32_t v = GameMath::randomRange(spin, spin + 3);
        const int32_t h = GameMath::randomRange(s - 35, s);
        const int32_t inner = GameMath::randomRange(13, 23);
        const bool thick = GameMath::randomBelow(4) == 0;
        auto add = [&](int32_t r) {
            EffectSpark spark;
            const int32_t sn = GameMath::sin(r), cs = GameMath::cos(r);
            // The line runs along one ray, from inner to inner + length away from the origin,
            // which leaves a gap in the middle of the burst.
            spark.set(originX - sn * (length + inner), originY - cs * (length + inner), originX - sn * inner,
                      originY - cs * inner, v * sn, v * cs, thick);
            sparks.push_back(spark);
        };
        const int32_t r = GameMath::normalizeAngle(h % 360);
        add(r);
        // The partner points the opposite way with a slight random turn, so four base angles on
        // one half are enough to fill the circle.
        add(GameMath::normalizeAngle((r + GameMath::randomSigned(2, 5) + 180) % 360));
    }
}

void SpecialSkillEffect::updateSparks() {
    const bool ending = age >= lifetime;
    for (EffectSpark& s : sparks) s.step();
    if (ending) sparks.clear();
    if (!ending) return;
    // Bursts repeat with fresh lifetimes until the duration in milliseconds has passed. The
    // current burst finishes its lifetime first, so the end can come a little after the duration.
    if (elapsed() < duration) {
        lifetime = GameMath::randomRange(4, 6);
        age = 0;
        burstSparks();
    } else {
        sparks.clear();
        finished = true;
    }
}

void SpecialSkillEffect::setUpMotes() {
    lifetime = GameMath::randomRange(23, 27);
    cutoffY = y - 40;
    const int32_t n = GameMath::randomRange(1, 3);
    const int32_t frames = strip ? strip->frameCount : 0;
    for (int32_t i = 0; i < n; ++i) {
        auto p = std::make_shared<EffectParticle>();
        p->x = x + GameMath::randomSigned(0, 20);
        p->y = y + GameMath::randomNonZero(7);
        p->velocityY = -GameMath::randomRange(1, 4);
        // direction stores a strip frame here. Kind 10 draws it from the start of the strip and
        // kind 11 skips the first two frames.
        p->direction = kind == 10 ? GameMath::randomRange(0, frames - 2) : GameMath::randomRange(2, frames);
        particles.push_back(std::move(p));
    }
}

void SpecialSkillEffect::updateMotes() {
    // Going backwards lets a mote be erased without skipping its neighbour. Motes leave once they
    // are more than 40 above the start, but the effect itself ends by age even if none are left.
    for (size_t i = particles.size(); i-- > 0;) {
        particles[i]->step();
        if (particles[i]->y < cutoffY) particles.erase(particles.begin() + std::ptrdiff_t(i));
    }
    if (age >= lifetime) finished = true;
}

// ---------------------------------------------------------------- kinds 16-23

void SpecialSkillEffect::updateOnce() {
    const FrameImage& s = stripAt(0);
    if (duration <= 0 ? age >= s.frameCount * ticksPerFrame : elapsed() >= duration) finished = true;
}

void SpecialSkillEffect::updateAura() {
    // The aura follows its caster from update to update; without one it stays where it was
    // created.
    if (source) {
        x = source->x;
        y = source->y + 13;
    }
    const FrameImage& s = stripAt(0);
    if (duration > 0) {
        if (elapsed() >= duration) finished = true;
    } else if (sequence.empty()) {
        if (age >= s.frameCount * 3) finished = true;
    } else if (age > int32_t(sequence.size())) {
        finished = true;
    }
}

// Takes the place from the caster once, so the burst does not follow later movement. Kind 21 can
// also run at its own point without a caster, while kinds 22 and 23 end at once.
void SpecialSkillEffect::setUpBurst() {
    const int32_t facing = source ? source->direction : direction;
    if (kind == 21) {
        // The offset runs against the facing, so the burst sits slightly behind the caster.
        if (source) x = source->x - 3 * facing, y = source->y;
        play(31);
        return;
    }
    if (!source) {
        finished = true;
        return;
    }
    if (kind == 22) {
        x = source->x + 20 * facing;
        y = source->y - 4;
        play(38);
    } else {
        x = source->x;
        y = source->y - 50;
        play(37);
    }
}

// ---------------------------------------------------------------- kind 24, the beam

void SpecialSkillEffect::setUpBeam() {
    if (!targetPoint) {
        finished = true;
        return;
    }
    // extentX is the visible length and starts at the width of the start cap; spin is the full
    // horizontal distance to the target, fixed here for the life of the beam. latched marks the
    // closing phase.
    extentX = stripAt(0).frameWidth;
    extentY = stripAt(0).frameHeight;
    spin = std::abs(x - targetPoint->x);
    sequence = SEQ_C;
    latched = false;
    play(32);
}

void SpecialSkillEffect::updateBeam() {
    if (!source) throw std::runtime_error("beam without a caster");
    // The visible part grows by 20 per update up to the full length: from a cap of 30 and a
    // distance of 100 it goes 50, 70, 90, 100.
    extentX = std::min(extentX + 20, spin);
    // x is the left edge of the visible part, so a beam to the left moves it outward as it grows,
    // while the other end stays 10 from the caster.
    x = direction == -1 ? source->x - extentX - 10 : source->x + 10;
    y = source->y - 3;
    // The opening sequence loops until the duration is over and then the closing one plays once.
    // age restarts with the switch because it is the index into the sequence.
    if (!latched && elapsed() >= duration) {
        age = 0;
        sequence = SEQ_D;
        latched = true;
    }
    // Keeps age inside the sequence, which paintBeam relies on when it looks up the frame.
    if (age > int32_t(sequence.size()) - 1) {
        if (latched) {
            finished = true;
        } else {
            age = 0;
        }
    }
}

void SpecialSkillEffect::paintBeam(CanvasGraphics& g) {
    if (!source) throw std::runtime_error("beam without a caster");
    // The frame and the strips are looked up before the clip is changed, because these lookups can
    // throw and would otherwise skip the restore.
    const int32_t f = checkedAt(sequence, age);
    const FrameImage& start = stripAt(0);
    const FrameImage& body = stripAt(1);
    const FrameImage& end = stripAt(2);
    const bool left = direction == -1;
    const CanvasGraphics::ClipState found = g.saveClip();
    // The beam is laid out at its full length and the clip shows the first extentX of it, so
    // growth needs no new layout.
    g.setClip(x, y - extentY / 2, extentX, extentY);
    // The body between the caps, in pieces of its own width; the last piece ends flush.
    const bool caps = start.image && end.image;
    const int32_t length = spin;
    const int32_t inner = caps ? length - start.frameWidth - end.frameWidth : length;
    if (inner > 0) {
        const int32_t w = body.frameWidth;
        // Rounds up so that the pieces cover the whole gap: 100 with pieces of 30 needs four, and
        // the last overlaps the third. A body of zero width counts as one piece instead of
        // dividing by zero.
        const int32_t n = w == 0 ? 1 : inner / w + (inner % w != 0 ? 1 : 0);
        for (int32_t i = 0; i < n; ++i) {
            const int32_t px = i == n - 1 ? x + length - w - (caps ? end.frameWidth : 0)
                                          : x + i * w + (caps ? start.frameWidth : 0);
            body.drawFrame(g, f, px, y - body.frameHeight / 2, G::TRANS_NONE, G::TOP | G::LEFT);
        }
    }
    if (start.image) {
        start.drawFrame(g, f, x, y - start.frameHeight / 2, G::TRANS_NONE, G::TOP | G::LEFT);
        if (end.image)
            end.drawFrame(g, f, x + length - end.frameWidth, y - start.frameHeight / 2, G::TRANS_NONE,
                          G::TOP | G::LEFT);
    }
    // This end cap travels with the tip of the visible part, mirrored at the left edge or plain at
    // the right one.
    if (left) {
        end.drawFrame(g, f, x, y - end.frameHeight / 2, G::TRANS_MIRROR, G::TOP | G::LEFT);
    } else {
        end.drawFrame(g, f, x + extentX - end.frameWidth, y - end.frameHeight / 2, G::TRANS_NONE, G::TOP | G::LEFT);
    }
    g.restoreClip(found);
    // The start cap at the caster is drawn after the clip is restored, so it shows in full
    // whatever the current length.
    if (left) {
        start.drawFrame(g, f, source->x - start.frameWidth - 10, y - start.frameHeight / 2, G::TRANS_MIRROR,
                        G::TOP | G::LEFT);
    } else {
        start.drawFrame(g, f, x, y - start.frameHeight / 2, G::TRANS_NONE, G::TOP | G::LEFT);
    }
}

// ---------------------------------------------------------------- kind 25, the volley

void SpecialSkillEffect::setUpVolley() {
    if (!targetPoint) {
        finished = true;
        return;
    }
    // A missing target ends the effect quietly, while a missing caster throws and is logged by
    // begin; both leave it finished.
    if (!source) throw std::runtime_error("volley without a caster");
    x = source->x + 20 * source->direction;
    y = source->y;
    // Shots leave at even steps over the duration: 1500 milliseconds puts them 100 apart. A
    // duration below 15 gives 0, and then all of them leave at the first update.
    interval = duration / 15;
    for (int32_t i = 0; i < 15; ++i) {
        auto p = std::make_shared<EffectParticle>();
        p->x = x;
        p->y = y;
        // The last shot has its own strips, flies straight at the target point without spread and
        // takes a fixed speed.
        const bool lastShot = i == 14;
        p->flightStrip = strips.at(lastShot ? 1 : 0);
        p->hitStrip = strips.at(lastShot ? 3 : 2);
        p->targetX = targetPoint->x;
        p->targetY = targetPoint->y;
        if (!lastShot && spread > 0) {
            p->targetX += GameMath::randomSigned(0, spread);
            p->targetY += GameMath::randomSigned(0, spread);
        }
        p->aimAt(lastShot ? 9 : GameMath::randomRange(9, 12));
        particles.push_back(std::move(p));
    }
}

// Moves a shot through four stages: waiting, flying, showing its hit and done. allDone starts true
// and any shot not yet done clears it, so the effect ends when the slowest has finished.
void SpecialSkillEffect::updateVolley() {
    if (!source) throw std::runtime_error("volley without a caster");
    bool allDone = true;
    for (size_t i = 0; i < particles.size(); ++i) {
        EffectParticle& p = *particles[i];
        const bool lastShot = i + 1 == particles.size();
        if (!p.launched) {
            // The index is widened to 64 bits before multiplying, to match elapsed. A shot
            // launched here goes on below and makes its first move in the same update.
            if (elapsed() >= int64_t(i) * interval) {
                p.launched = true;
                // The muzzle flash appears at the caster's present position, not where the volley
                // began, and gets the transform in its direction argument.
                GameScreen::createSpecialEffectAt(17, 0, level, source->x, source->y - 3, 2, transform, -1, {});
                play(lastShot ? 34 : 33);
            }
            if (!p.launched) {
                allDone = false;
                continue;
            }
        }
        if (p.done) continue;
        p.age += 1;
        if (!p.arrived) {
            // The push is one pixel per update for the first nine updates of the flight, so at
            // most nine in all, and the tile behind the caster is tested before each.
            if (lastShot && p.age <= 9) {
                // The last shot's recoil pushes the caster back, never into a wall behind it.
                const int32_t facing = source->direction == -1 ? -1 : 1;
                const int32_t wall = facing == 1 ? 8 : 4;
                if (!TileMap::tileTypeAt(source->x - facing * (source->halfWidth + 1), source->y, wall))
                    source->x -= facing;
            }
            p.moveToward(p.targetX, p.targetY);
            if (p.x == p.targetX) {
                p.arrived = true;
                // age restarts so that the hit strip plays from its first frame.
                p.age = 0;
            } else {
                allDone = false;
                continue;
            }
        }
        // Without a hit strip the frame count is 0, so the shot is done as soon as it arrives.
        const int32_t frames = p.hitStrip ? p.hitStrip->frameCount : 0;
        if (p.age >= ticksPerFrame * frames) p.done = true;
        if (!p.done) allDone = false;
    }
    if (allDone) finished = true;
}

void SpecialSkillEffect::paintVolley(CanvasGraphics& g) {
    for (const EffectParticlePtr& p : particles) {
        if (!p->launched || p->done) continue;
        if (!p->arrived) {
            p->drawDirectional(g, p->flightStrip, G::HCENTER | G::VCENTER, false);
        } else if (p->hitStrip) {
            p->hitStrip->drawFrame(g, wrap(p->age / 4, p->hitStrip->frameCount), p->x, p->y, transform,
                                   G::HCENTER | G::VCENTER);
        }
    }
}

// ---------------------------------------------------------------- the four layers

std::array<std::vector<SpecialSkillEffectPtr>, SpecialEffectLayer::LAYERS> SpecialEffectLayer::layers;

namespace {
StaticReset specialEffectLayerReset(StartupRank::Effects, &SpecialEffectLayer::resetStatics);
}

void SpecialEffectLayer::add(const SpecialSkillEffectPtr& effect) {
    if (!effect) return;
    const int32_t n = effect->layer;
    // Layers outside 0 to 2 are collected in the fourth list, so an unusual layer number still
    // gets updated.
    layers[size_t(n >= 0 && n <= 2 ? n : 3)].push_back(effect);
}

// Updates the layers in the order 0, 2, 1, 3, from the back of each list. An effect added to the
// current list waits for the next round, while one added to a layer still to come is updated in
// this round.
void SpecialEffectLayer::updateAll() {
    for (const size_t l : {size_t(0), size_t(2), size_t(1), size_t(3)}) {
        std::vector<SpecialSkillEffectPtr>& list = layers[l];
        for (size_t i = list.size(); i-- > 0;) {
            if (i >= list.size()) continue;
            // An update can start effects or clear the layers, so the pointer is copied to keep
            // the effect alive, and before erasing the slot is checked again to be sure it still
            // holds the same effect.
            const SpecialSkillEffectPtr effect = list[i];
            effect->update();
            if (effect->finished && i < list.size() && list[i] == effect)
                list.erase(list.begin() + std::ptrdiff_t(i));
        }
    }
}

void SpecialEffectLayer::clearAll() {
    for (const size_t l : {size_t(0), size_t(3), size_t(1), size_t(2)}) {
        std::vector<SpecialSkillEffectPtr> list;
        // The list is emptied before its effects are marked finished, so the layer is already
        // clear when they are released, and anyone still holding one sees that it is over.
        list.swap(layers[l]);
        for (const SpecialSkillEffectPtr& e : list) e->finished = true;
    }
}

void SpecialEffectLayer::paint(int32_t layer, CanvasGraphics& g) {
    if (layer < 0 || layer >= LAYERS) return;
    // Works on a copy, so a change to the layer during painting does not disturb the loop.
    const std::vector<SpecialSkillEffectPtr> list = layers[size_t(layer)];
    for (const SpecialSkillEffectPtr& e : list) {
        if (!e->finished) e->paint(g);
    }
}

// Empties the layers without marking the effects finished, unlike clearAll.
void SpecialEffectLayer::resetStatics() {
    for (auto& list : layers) list.clear();
}

}  // namespace rpg
