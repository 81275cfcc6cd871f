#pragma once

namespace rpg {

// Keeps buff items up and uses timed items.
// TODO(item-automation): the buff list and the timed uses.
class AutoUseItems {
public:
    // TODO(item-automation): the per-tick item uses.
    static void Update();
};

}  // namespace rpg
