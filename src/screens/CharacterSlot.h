#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Object.h"

namespace rpg {

// One row of the character list the server sends after a login.
class CharacterSlot : public Object {
public:
    CharacterSlot(int32_t id, std::string name, int16_t headPart, int16_t bodyPart, int16_t legPart, int64_t value)
        : id(id), name(std::move(name)), headPart(headPart), bodyPart(bodyPart), legPart(legPart), value(value) {}

    int32_t id;
    std::string name;
    int16_t headPart;
    int16_t bodyPart;
    int16_t legPart;
    int64_t value;
};

using CharacterSlotPtr = std::shared_ptr<CharacterSlot>;

}  // namespace rpg
