// The server's pre-stage orders for one character or NPC.

#include "model/Character.h"
#include "fx/ImageEffect.h"
#include "model/Npc.h"

namespace rpg {

void Character::showMark(int16_t atX, int16_t atY, int8_t flag) {
    markEffectId = flag != 0 ? MARK_EFFECT_ON : MARK_EFFECT_OFF;
    if (const CharacterPtr self = weak_from_this().lock()) ImageEffect::playOnCharacter(markEffectId, self, 1);
    markX = atX;
    markY = atY;
    markFlag = flag;
}

void Npc::applyUpdate(int8_t kind, int32_t value) {
    updateKind = kind;
    updateValue = value;
}

}  // namespace rpg
