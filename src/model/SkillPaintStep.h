#pragma once

#include <cstdint>

namespace rpg {

// One step of a skill animation: the caster's frame, up to three effects with their
// offsets, and what the step fires. Effects are 1-based indexes into the game screen's
// image-effect templates, 0 for none; x offsets are mirrored with the caster.
struct SkillPaintStep {
    // Projectiles below this are image sets plus one; from it on, dart templates plus it.
    static constexpr int32_t DART_BASE = 100;

    int32_t frame = 0;
    int32_t effect1 = 0;
    int32_t effect1X = 0;
    int32_t effect1Y = 0;
    int32_t effect2 = 0;
    int32_t effect2X = 0;
    int32_t effect2Y = 0;
    int32_t effect3 = 0;
    int32_t effect3X = 0;
    int32_t effect3Y = 0;
    // 0 none; 1 to 99 a projectile of image set `projectile` - 1; 100 and above a dart of
    // template `projectile` - 100.
    int32_t projectile = 0;
    int32_t projectileX = 0;
    int32_t projectileY = 0;

    bool operator==(const SkillPaintStep&) const = default;
};

}  // namespace rpg
