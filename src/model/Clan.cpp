/*
 * Formats the member count against the limit, such as 12/50.
 */
#include "model/Clan.h"

namespace rpg {

std::string Clan::memberText() const { return std::to_string(memberCount) + "/" + std::to_string(memberMax); }

}  // namespace rpg
