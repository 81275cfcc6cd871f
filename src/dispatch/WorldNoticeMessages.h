#pragma once

#include <cstdint>

namespace rpg {

// The server message that carries one world notice text (for the notice bar, the boss
// tracker and the boss rows).
inline constexpr int8_t WORLD_NOTICE_MESSAGE = -58;

}  // namespace rpg
