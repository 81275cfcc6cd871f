#pragma once

#include <cstdint>
#include <string>

#include "core/Object.h"
#include "model/Fwd.h"

namespace rpg {

// The fixed record of one kind of item, from the server's item catalogue.
class ItemTemplate : public Object {
public:
    // Items of this type orbit their spot on the map.
    static constexpr int8_t ORBITING_TYPE = 22;

    ItemTemplate() = default;
    ItemTemplate(int16_t templateId, int8_t itemType, int8_t gender, std::string name, std::string description,
                 int8_t level, int32_t strengthValue, int16_t iconId, int16_t partId, bool templateFlag);

    int16_t templateId = 0;
    int8_t itemType = 0;
    int8_t gender = 0;
    std::string name;
    std::string description;
    int8_t level = 0;
    // A requirement, shown in the item text when above 1.
    int32_t strengthValue = 0;
    // Small-image id of the icon.
    int16_t iconId = 0;
    // The body part worn; negative for none.
    int16_t partId = 0;
    bool templateFlag = false;
};

}  // namespace rpg
