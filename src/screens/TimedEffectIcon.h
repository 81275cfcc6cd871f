#pragma once

#include "app/Object.h"

namespace rpg {

// A countdown in whole seconds shown on the game screen: an icon of an effect on the own
// character (Character::timedIcons) or a server text line (GameScreen::timedTexts).
// TODO(world-paint-update): the HUD work builds the count, the paint and the lookups; the
// tick only steps the entries.
class TimedEffectIcon : public Object {
public:
    // One tick of the count; an entry that has run out takes itself out of its list.
    virtual void step() {}
};

}  // namespace rpg
