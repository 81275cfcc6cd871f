#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Object.h"

namespace rpg {

// One row of a clan's member list: the own clan's or another clan's, as the server lists it.
class ClanMember : public Object {
public:
    int32_t id = 0;
    int16_t headPart = 0;
    // The small image of the row's icon; -1 draws the head part instead.
    int16_t icon = -1;
    int16_t bodyPart = 0;
    int16_t legPart = 0;
    std::string name;
    // 0, 1 or 2, on the scale of the own clan role: lower is higher rank.
    int8_t role = 0;
    // Shown after a fixed caption on the row's second line.
    std::string infoText;
    // The figure at the row's right end and the three further figures of the member's popup.
    int32_t rowValue = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    // The join date, already formatted.
    std::string dateText;
};

using ClanMemberPtr = std::shared_ptr<ClanMember>;

}  // namespace rpg
