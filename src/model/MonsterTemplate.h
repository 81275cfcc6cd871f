#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Object.h"

namespace rpg {

class EffectData;

// One monster kind: how it roams and moves, the HP it lies dead with, its name and the
// sprite every monster of the kind shares.
class MonsterTemplate : public Object {
public:
    // Move kinds.
    static constexpr int8_t MOVE_NONE = 0;
    static constexpr int8_t MOVE_FLY = 4;
    static constexpr int8_t MOVE_HOP = 5;

    int8_t id = 0;
    // Roaming half-width in px around the monster's home.
    int8_t range = 0;
    // Step in px per tick.
    int8_t speed = 0;
    // 0 still; 1, 2 and 3 walk; 4 flies; 5 hops; anything else has no own movement.
    int8_t moveKind = 0;
    int32_t hp = 0;
    std::string name;
    // Null until loaded, and again after the sprite cache dropped it.
    std::shared_ptr<EffectData> sprite;
    int8_t dartKind = 0;

    bool walks() const { return moveKind >= 1 && moveKind <= 3; }
};

}  // namespace rpg
