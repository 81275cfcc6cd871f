#pragma once

#include <cstdint>
#include <string>

#include "core/Object.h"

namespace rpg {

// One entry of the own character's achievement list. The side panel offers the claim for
// an entry that is done and not yet claimed.
class AchievementEntry : public Object {
public:
    AchievementEntry() = default;
    AchievementEntry(std::string title, std::string text, int32_t reward, bool done, bool claimed)
        : title(std::move(title)), text(std::move(text)), reward(reward), done(done), claimed(claimed) {}

    std::string title;
    std::string text;
    int32_t reward = 0;
    bool done = false;
    // Set by the server, by entry index, once the reward is taken.
    bool claimed = false;

    bool canClaim() const { return done && !claimed; }
};

}  // namespace rpg
