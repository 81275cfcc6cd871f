#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/Object.h"
#include "model/Fwd.h"

namespace rpg {

class CanvasGraphics;

// A skill's projectile: it flies from its caster toward the caster's focus and, on
// arrival, finishes the skill's hit. The caster holds it; it lives at most `life` updates.
class SkillProjectile : public Object {
public:
    static constexpr int32_t LIFE_TICKS = 10;
    // Sector i covers the angles from bounds[i] to bounds[i + 1]; 16 (345 to 370) is 0 again.
    static const std::array<int32_t, 18> sectorBounds;
    // Which of the set's three images a sector shows, and with which transform.
    static const std::array<int8_t, 25> sectorImage;
    static const std::array<int32_t, 16> sectorTransform;

    SkillProjectile(const CharacterPtr& owner, const ProjectileImageSetPtr& imageSet);

    // One tick of flight; may arrive.
    void update();
    // Ends the flight and finishes the owner's hit.
    void arrive();
    void paint(CanvasGraphics& g);
    // 0..15 for an angle in whole degrees.
    static int32_t sectorOf(int32_t angle);

    // The caster holds the projectile, so the way back is weak.
    std::weak_ptr<Character> owner;
    ProjectileImageSetPtr imageSet;
    int32_t life = LIFE_TICKS;
    int32_t x = 0;
    int32_t y = 0;
    int32_t targetX = 0;
    int32_t targetY = 0;
    // The 4-bit remainders of the fixed-point motion.
    int32_t fractionX = 0;
    int32_t fractionY = 0;

private:
    // One axis: snap when within 4 px, else a shifted share of the gap with its remainder.
    static void step(int32_t& at, int32_t& fraction, int32_t gap, int32_t target, int32_t shift);
};

}  // namespace rpg
