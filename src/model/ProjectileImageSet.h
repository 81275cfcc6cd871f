#pragma once

#include <array>
#include <cstdint>

#include "core/Object.h"

namespace rpg {

// The three base-angle images of a skill projectile; the projectile turns them into its
// sixteen directions with transforms.
class ProjectileImageSet : public Object {
public:
    int32_t id = 0;
    // Small-image ids.
    std::array<int32_t, 3> images{};
};

}  // namespace rpg
