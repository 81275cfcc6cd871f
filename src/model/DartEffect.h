#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/ObjectVector.h"
#include "fx/MapEffect.h"
#include "model/Fwd.h"

namespace rpg {

class CanvasGraphics;
class DartTemplate;
class DartTrailPoint;
using DartTrailPointPtr = std::shared_ptr<DartTrailPoint>;

// The motion both kinds of dart share: a heading that turns toward the target at most 15
// degrees a step, a speed that grows to 8192, and a velocity in 1/1024 px.
struct DartMotion {
    int32_t heading = 0;
    int32_t speed = 0;
    int32_t vx = 0;
    int32_t vy = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t dx = 0;
    int32_t dy = 0;
    ObjectVector<DartTrailPointPtr> trail;

    void setHeading(int32_t a);
    // Turns toward (dx, dy) unless the target is behind and near, speeds up and moves.
    void steer();
    // A new trail point here when the template draws one.
    void addTrailPoint(const DartTemplate& t);
    // Every point one older; those as old as the trail list go.
    void ageTrail(const DartTemplate& t);
    void paint(CanvasGraphics& g, const DartTemplate& t) const;
};

// A dart a monster or boss throws at a character: a map effect that deals its damage on
// arrival.
class DartEffect : public MapEffect {
public:
    static const std::array<int32_t, 18> sectorBounds;
    static const std::array<int32_t, 16> sectorTransforms;
    static const std::array<int32_t, 25> sectorFrames;
    // The mpLoss that shows only the hit effect; -1 deals no damage either.
    static constexpr int64_t MP_LOSS_EFFECT_ONLY = -100;
    static constexpr int64_t MP_LOSS_NONE = -1;

    DartEffect(int32_t x, int32_t y, bool strong, int64_t hpLoss, int64_t mpLoss, const CharacterPtr& target,
               int32_t templateIndex);

    // Makes the dart and puts it on the map.
    static void launchDartEffect(int32_t x, int32_t y, bool strong, int64_t hpLoss, int64_t mpLoss,
                                 const CharacterPtr& target, int32_t templateIndex);
    // 0..15; 16 and an angle outside every sector give 0.
    static int32_t sectorOf(int32_t a);

    void update() override { updateDartEffect(); }
    void paint(CanvasGraphics& g) override;
    void updateDartEffect();

    std::shared_ptr<DartTemplate> dartTemplate;
    DartMotion motion;
    CharacterPtr target;
    int64_t hpLoss = 0;
    int64_t mpLoss = 0;
    bool strong = false;
    int32_t stepCount = 0;
    bool hit = false;

private:
    void strike();
};

}  // namespace rpg
