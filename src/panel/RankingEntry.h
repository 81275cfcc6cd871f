#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Object.h"

namespace rpg {

// One row of the side panel's ranking list: a player with head icon, name, score and a
// right-hand text, and a text only the row's info bubble shows.
class RankingEntry : public Object {
public:
    int32_t headPart = 0;
    // Small-image id of the row icon; -1 draws the head part's standing frame.
    int32_t faceIcon = -1;
    int16_t legPart = 0;
    int16_t bodyPart = 0;
    std::string name;
    std::string rightText;
    // The own character's id marks the own row.
    int32_t playerId = 0;
    int32_t score = 0;
    std::string extraText;
};

using RankingEntryPtr = std::shared_ptr<RankingEntry>;

}  // namespace rpg
