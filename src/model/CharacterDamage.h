#pragma once

#include <cstdint>

namespace rpg {

class Character;

// The damage a character takes from a monster's blow.
// TODO(control-combat): becomes Character::takeDamage, with the floating text, image effect
// 80, the HUD redraw and the death on the next hit.
class CharacterDamage {
public:
    // HP and MP fall by the losses, never below 0; a real HP loss starts the hurt pose.
    static void takeDamage(Character& c, int64_t hpLoss, int64_t mpLoss, bool critical, bool forceText);
};

}  // namespace rpg
