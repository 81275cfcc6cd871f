/*
 * Fills an item record from ten constructor arguments; the two strings are taken by value and
 * moved in, so passing temporaries costs no text copy.
 */
#include "model/ItemTemplate.h"

#include <utility>

namespace rpg {

ItemTemplate::ItemTemplate(int16_t templateId, int8_t itemType, int8_t gender, std::string name,
                           std::string description, int8_t level, int32_t strengthValue, int16_t iconId,
                           int16_t partId, bool templateFlag)
    : templateId(templateId),
      itemType(itemType),
      gender(gender),
      name(std::move(name)),
      description(std::move(description)),
      level(level),
      strengthValue(strengthValue),
      iconId(iconId),
      partId(partId),
      templateFlag(templateFlag) {}

}  // namespace rpg
