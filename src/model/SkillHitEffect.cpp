/*
 * Draws the current frame of a hit animation at its target's position, read anew on each paint; a
 * monster target takes precedence over a character.
 */
#include "model/SkillHitEffect.h"

#include "app/AnchorConstants.h"
#include "fx/ImageEffectTemplate.h"
#include "fx/SmallImageStore.h"
#include "model/BossMonster70.h"
#include "model/BossMonster71.h"
#include "model/BossMonster72.h"
#include "model/Character.h"
#include "model/Monster.h"

namespace rpg {

int32_t SkillHitEffect::bossLift(const MonsterPtr& monster) {
    if (std::dynamic_pointer_cast<BossMonster70>(monster)) return 60;
    if (std::dynamic_pointer_cast<BossMonster72>(monster)) return 50;
    if (std::dynamic_pointer_cast<BossMonster71>(monster)) return 40;
    return 0;
}

int32_t SkillHitEffect::currentImage() const {
    // A missing template or a frame outside the list gives image 0, so the index below stays in
    // range.
    if (!effectTemplate || frame < 0 || frame >= int32_t(effectTemplate->frames.size())) return 0;
    return effectTemplate->frames[size_t(frame)].imageId;
}

void SkillHitEffect::paint(CanvasGraphics& g) {
    int32_t atX = 0;
    int32_t atY = 0;
    if (targetMonster) {
        atX = targetMonster->x;
        // Screen y grows downward, so subtracting the lift raises the image; characters get no
        // lift.
        atY = targetMonster->y - bossLift(targetMonster);
    } else if (targetCharacter) {
        atX = targetCharacter->x;
        atY = targetCharacter->y;
    } else {
        return;
    }
    SmallImageStore::drawSmallImage(g, currentImage(), atX, atY, 0, AnchorConstants::BOTTOM_HCENTER);
}

}  // namespace rpg
