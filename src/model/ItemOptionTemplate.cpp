/*
 * Holds an option's id, name pattern and type, and tells by the start of the name whether it is
 * name-only.
 */
#include "model/ItemOptionTemplate.h"

#include <string_view>
#include <utility>

namespace rpg {

ItemOptionTemplate::ItemOptionTemplate(int32_t optionId, std::string optionName, int8_t optionType)
    : optionId(optionId), optionName(std::move(optionName)), optionType(optionType) {}

bool ItemOptionTemplate::isNameOnly() const { return std::string_view(optionName).starts_with(NAME_ONLY_MARKER); }

}  // namespace rpg
