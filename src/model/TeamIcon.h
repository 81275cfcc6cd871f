#pragma once

#include <cstdint>

#include "core/Object.h"

namespace rpg {

// A team and the small image drawn over the heads of its members.
class TeamIcon : public Object {
public:
    TeamIcon() = default;
    TeamIcon(int8_t team, int32_t iconId) : team(team), iconId(iconId) {}

    int8_t team = 0;
    // Small-image id.
    int32_t iconId = 0;
};

}  // namespace rpg
