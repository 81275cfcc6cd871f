#pragma once

#include <cstdint>
#include <memory>

#include "core/Object.h"
#include "model/DartEffect.h"
#include "model/Fwd.h"

namespace rpg {

class CanvasGraphics;
class DartTemplate;

// A homing dart a character's skill throws at the thrower's focus. The thrower holds it,
// advances it every tick and paints it.
class CharacterDart : public Object {
public:
    // Arrival within this many px of the aim point on both axes.
    static constexpr int32_t ARRIVAL_GAP = 19;

    CharacterDart(const CharacterPtr& owner, int32_t templateIndex, const SkillPaintPtr& paint, int32_t x, int32_t y);

    void updateDart();
    void paintDart(CanvasGraphics& g);
    void finishDart();

    // The thrower holds the dart, so the way back is weak.
    std::weak_ptr<Character> owner;
    std::shared_ptr<DartTemplate> dartTemplate;
    // The thrower's played skill paint: its hit effect is the one shown.
    SkillPaintPtr skillPaint;
    DartMotion motion;
    bool active = true;
};

}  // namespace rpg
