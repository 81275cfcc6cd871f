#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Object.h"
#include "fx/FrameImage.h"
#include "model/Fwd.h"

namespace rpg {

class CanvasGraphics;
class SpecialSkillEffect;
using SpecialSkillEffectPtr = std::shared_ptr<SpecialSkillEffect>;

// A moving point of a special skill effect; it also carries a target (a character or a
// monster by id) or the point a skill is aimed at.
class EffectParticle : public Object {
public:
    static const std::array<int32_t, 24> DIRECTION_BY_SECTOR;
    static const std::array<int32_t, 24> GROUP_BY_DIRECTION;
    static const std::array<int32_t, 24> TRANSFORM_BY_DIRECTION;

    int8_t isCharacter = 0;
    int32_t x = 0, y = 0;
    int32_t stepSpeed = 0;
    int32_t velocityX = 0, velocityY = 0;
    int32_t targetX = 0, targetY = 0;
    int32_t age = 0;
    int32_t delay = 0;
    int32_t direction = 0;
    int32_t targetId = 0;
    bool done = false, launched = false, arrived = false;
    FrameImagePtr flightStrip, hitStrip;

    void step() {
        x += velocityX;
        y += velocityY;
        age += 1;
    }
    void aimAt(int32_t speed);
    void setVelocityTo(int32_t dx, int32_t dy);
    static int32_t directionOfAngle(int32_t angle);
    void moveToward(int32_t tx, int32_t ty);
    void drawDirectional(CanvasGraphics& g, const FrameImagePtr& strip, int32_t anchor, bool byAge) const;
};
using EffectParticlePtr = std::shared_ptr<EffectParticle>;

// A short coloured line that moves; its ends are kept in thousandths of a pixel.
struct EffectSpark {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t dx = 0, dy = 0;
    int32_t age = 0;
    bool thick = false;

    void set(int32_t ax1, int32_t ay1, int32_t ax2, int32_t ay2, int32_t adx, int32_t ady, bool athick) {
        x1 = ax1, y1 = ay1, x2 = ax2, y2 = ay2, dx = adx, dy = ady, thick = athick;
    }
    void step() {
        age += 1;
        x1 += dx, x2 += dx, y1 += dy, y2 += dy;
    }
};

// One animated effect of a special skill (or of a result banner), by kind code 0-26.
class SpecialSkillEffect : public Object {
public:
    // Cast by a character.
    SpecialSkillEffect(int32_t kind, int32_t variant, int32_t level, const CharacterPtr& source,
                       const EffectParticlePtr& targetPoint, int32_t layer, int32_t duration, int32_t spread);
    // At a point; the targets may be empty.
    SpecialSkillEffect(int32_t kind, int32_t variant, int32_t level, int32_t x, int32_t y, int32_t layer,
                       int32_t direction, int32_t duration, const std::vector<EffectParticlePtr>& targets);

    void update();
    void paint(CanvasGraphics& g);

    // The kinds' frame sequences.
    static const std::vector<int8_t> SEQ_A, SEQ_B, SEQ_C, SEQ_D, SEQ_E, SEQ_F, SEQ_G, SEQ_H;
    static const std::array<std::array<int32_t, 3>, 3> SPARK_PALETTES;
    static constexpr float SOUND_VOLUME = 0.5f;

    std::vector<EffectParticlePtr> particles;
    std::vector<EffectSpark> sparks;
    FrameImagePtr strip;
    std::vector<int8_t> sequence, sequence2;
    int32_t level = 0, kind = 0, variant = 0, spread = 0, lifetime = 0, interval = 0, ticksPerFrame = 4;
    int32_t x = 0, y = 0, extentX = 0, extentY = 0, direction = 0, transform = 0, layer = 0;
    int32_t age = 0, frameIndex = 0, frameIndex2 = 0, speed = 0, originX = 0, originY = 0, acceleration = 0;
    int32_t stopY = 0, spin = 0, cutoffY = 0, state = 0, dropLift = 0;
    int16_t duration = 0;
    int64_t startTime = 0;
    bool finished = false, latched = false;
    CharacterPtr source;
    std::vector<EffectParticlePtr> targets;
    EffectParticlePtr targetPoint;
    int32_t radius = 0, angle = 0, baseAngle = 0, angleStep = 0, targetCount = 0;
    std::vector<int32_t> ringDx, ringDy, ringX, ringY;
    std::array<int32_t, 4> colours{};
    int32_t palette = 0, sparkLengthMin = 0, sparkLengthMax = 0;
    std::vector<FrameImagePtr> strips;

    // The name of a special skill's own strip at a level, which the server sends into the
    // image cache; until it is there the kind draws its packaged fallback.
    static std::string stripName(int32_t group, int32_t level, int32_t index);

private:
    void begin();
    void loadStrips();
    void setUp();
    void runUpdate();
    void runPaint(CanvasGraphics& g);
    const FrameImage& stripAt(size_t i) const;
    int64_t elapsed() const;
    void play(int32_t sound) const;
    void startEffect(int32_t kind, int32_t variant, int32_t x, int32_t y, int32_t layer, int32_t direction,
                     int32_t duration) const;

    void setUpVortex();
    void updateVortex();
    void paintVortex(CanvasGraphics& g);
    void placeTargets();
    void holdTargets(bool held);
    void hideTargets(bool hidden);

    void updateBanner();
    void setUpPops();
    void updatePops();
    void burstSparks();
    void updateSparks();
    void setUpMotes();
    void updateMotes();
    void updateOnce();
    void updateAura();
    void setUpBurst();
    void setUpBeam();
    void updateBeam();
    void paintBeam(CanvasGraphics& g);
    void setUpVolley();
    void updateVolley();
    void paintVolley(CanvasGraphics& g);
};

// The four lists of live special skill effects, painted at four points of the world paint.
class SpecialEffectLayer {
public:
    static constexpr int32_t LAYERS = 4;
    static std::array<std::vector<SpecialSkillEffectPtr>, LAYERS> layers;

    // Into layer 0, 1 or 2 by the effect's layer number, any other number into layer 3.
    static void add(const SpecialSkillEffectPtr& effect);
    // Layers 0, 2, 1, 3, each from its last effect down; a finished effect leaves its list.
    static void updateAll();
    static void clearAll();
    static void paint(int32_t layer, CanvasGraphics& g);
    static void resetStatics();
};

}  // namespace rpg
