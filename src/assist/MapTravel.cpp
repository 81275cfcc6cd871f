#include "assist/MapTravel.h"

namespace rpg {

bool MapTravel::Chat(const std::string&) { return false; }

}  // namespace rpg
