#pragma once

#include <cstdint>
#include <memory>

#include "core/Object.h"
#include "core/WeakRef.h"
#include "model/Fwd.h"

namespace rpg {

class CanvasGraphics;
class ImageEffectTemplate;

// One entry of a caster's hit list: an animation on one target that, on its first tick,
// shows the target's hit reaction.
class SkillHitEffect : public Object {
public:
    // The small image of the current frame; 0 without a frame to show.
    int32_t currentImage() const;
    // Bottom-centred on the target; nothing without one.
    void paint(CanvasGraphics& g);
    // How far above a monster's point the animation stands: the three scripted bosses are
    // drawn high above theirs; 0 for any other monster.
    static int32_t bossLift(const MonsterPtr& monster);

    int32_t frame = 0;
    // The caster keeps this entry; its target may be the caster itself.
    WeakRef<Monster> targetMonster;
    WeakRef<Character> targetCharacter;
    std::shared_ptr<ImageEffectTemplate> effectTemplate;
    bool applied = false;
};

}  // namespace rpg
