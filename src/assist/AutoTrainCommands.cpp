#include "assist/AutoTrainCommands.h"

namespace rpg {

bool AutoTrainCommands::Chat(const std::string&) { return false; }

}  // namespace rpg
