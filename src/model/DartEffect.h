#pragma once

#include <cstdint>
#include <memory>

#include "fx/MapEffect.h"
#include "model/Fwd.h"

namespace rpg {

class CanvasGraphics;

// A dart a monster or boss throws at a character: a map effect that deals its damage on
// arrival.
// TODO(control-combat): the flight toward the target, the trail, the paint and the strike;
// only the launch onto the map with its target and losses is here.
class DartEffect : public MapEffect {
public:
    DartEffect(int32_t x, int32_t y, bool strong, int64_t hpLoss, int64_t mpLoss, const CharacterPtr& target,
               int32_t templateIndex);

    // Makes the dart and puts it on the map.
    static void launchDartEffect(int32_t x, int32_t y, bool strong, int64_t hpLoss, int64_t mpLoss,
                                 const CharacterPtr& target, int32_t templateIndex);

    void update() override {}
    void paint(CanvasGraphics&) override {}

    int32_t startX = 0;
    int32_t startY = 0;
    CharacterPtr target;
    int64_t hpLoss = 0;
    int64_t mpLoss = 0;
    bool strong = false;
    int32_t templateIndex = 0;
};

}  // namespace rpg
