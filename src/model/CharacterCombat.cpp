// TODO(control-combat): the combat model's focus, fight rules, damage and death; what is
// here is what the game-screen controls call, done for the cases they need.
#include <memory>

#include "app/GameCanvas.h"
#include "app/Menu.h"
#include "data/TileMap.h"
#include "model/Character.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/Npc.h"
#include "model/Skill.h"
#include "model/SkillTemplate.h"
#include "screens/GameScreen.h"

namespace rpg {

void Character::clearNpcFocus() {
    if (!focusNpc) return;
    if (!(GameCanvas::menu && GameCanvas::menu->isOpen)) npcDialog.reset();
    focusNpc.reset();
}

void Character::setFocus(const ObjectPtr& object) {
    if (!object) return;
    if (auto monster = std::dynamic_pointer_cast<Monster>(object)) {
        focusMonster = monster;
        clearNpcFocus();
        focusCharacter.reset();
        focusItem.reset();
    } else if (auto npc = std::dynamic_pointer_cast<Npc>(object)) {
        focusMonster.reset();
        clearNpcFocus();
        focusNpc = npc;
        focusCharacter.reset();
        focusItem.reset();
    } else if (auto character = std::dynamic_pointer_cast<Character>(object)) {
        focusMonster.reset();
        clearNpcFocus();
        focusCharacter = character;
        focusItem.reset();
    } else if (auto item = std::dynamic_pointer_cast<MapItem>(object)) {
        focusMonster.reset();
        clearNpcFocus();
        focusCharacter.reset();
        focusItem = item;
    }
}

void Character::autoFocus() {
    // TODO(control-combat): the focus cycle over the characters, items, monsters and NPCs on
    // the screen.
}

bool Character::canAttackCharacter(const CharacterPtr& a) const {
    const CharacterPtr own = myCharacter();
    const SkillPtr& skill = own->currentSkill;
    if (!a || !skill || !skill->skillTemplate || skill->skillTemplate->isTypeTwo()) return false;
    const bool aDead = a->actionState == STATE_DEAD || a->actionState == STATE_DYING;
    if (skill->skillTemplate->isTypeFour() && !aDead) return false;
    // TODO(control-combat): feuds do not count on truce maps.
    const bool truceMap = false;
    const bool allowed =
        (own->fightMode == 3 && a->fightMode == 3) || own->fightMode == 5 || a->fightMode == 5 ||
        (own->fightMode == 1 && a->fightMode == 1) || (own->fightMode == 4 && a->fightMode == 4) ||
        (own->duelPartner >= 0 && own->duelPartner == a->charId) ||
        (own->feudPartner >= 0 && own->feudPartner == a->charId && !truceMap) ||
        (a->feudPartner >= 0 && a->feudPartner == own->charId && !truceMap) || (own->team == 8 && a->team != 0) ||
        (own->team != 0 && a->team == 8) || (own->team != 0 && a->team != 0 && own->team != a->team);
    return allowed && !aDead;
}

bool Character::hasAttackTarget() const {
    return focusMonster != nullptr || (focusCharacter && canAttackCharacter(focusCharacter));
}

}  // namespace rpg
