/*
 * Fills a class entry's index and name; skills stay empty.
 */
#include "model/CharacterClassTemplate.h"

#include <utility>

namespace rpg {

CharacterClassTemplate::CharacterClassTemplate(int32_t index, std::string name) : index(index), name(std::move(name)) {}

}  // namespace rpg
