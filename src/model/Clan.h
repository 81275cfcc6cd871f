#pragma once

#include <cstdint>
#include <string>

#include "core/Object.h"

namespace rpg {

// The own character's clan as the server describes it.
class Clan : public Object {
public:
    // The member limit a clan has until the server says otherwise.
    static constexpr int32_t DEFAULT_MEMBER_MAX = 50;

    // Other characters whose clan id equals this are clan mates.
    int32_t id = 0;
    // The image set of the clan icon (0 to 255); the icon is the set's first image.
    int32_t iconSetId = 0;
    std::string name;
    std::string slogan;
    // Seconds since 1970.
    int32_t createdAt = 0;
    OptText textA;
    OptText textB;
    int32_t memberCount = 0;
    int32_t memberMax = DEFAULT_MEMBER_MAX;
    int32_t valueA = 0;
    int32_t valueB = 0;

    // "members / limit", as the clan page shows it.
    std::string memberText() const;
};

}  // namespace rpg
