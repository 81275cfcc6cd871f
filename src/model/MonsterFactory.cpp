/*
 * Turns the plain monster built from a map record into the object the monster list holds, either a
 * newly made special kind or the record itself.
 */
#include "model/MonsterFactory.h"

#include <memory>

#include "core/Fault.h"
#include "model/BossMonster70.h"
#include "model/BossMonster71.h"
#include "model/BossMonster72.h"
#include "model/LargeSpriteMonster.h"

namespace rpg {

MonsterPtr MonsterFactory::forRecord(const MonsterPtr& record, int32_t index) {
    const Monster& m = deref(record);
    // The flag is tested before the template id, so a large record with template 70 still becomes
    // a LargeSpriteMonster.
    if (m.isLarge) {
        return std::make_shared<LargeSpriteMonster>(index, m.x, m.y, m.templateId, m.hp, m.maxHp, m.variant);
    }
    switch (m.templateId) {
        case BossMonster70::TEMPLATE_ID:
            return std::make_shared<BossMonster70>(index, m.x, m.y, m.templateId, m.hp, m.maxHp, m.variant);
        case BossMonster71::TEMPLATE_ID:
            return std::make_shared<BossMonster71>(index, m.x, m.y, m.templateId, m.hp, m.maxHp);
        case BossMonster72::TEMPLATE_ID:
            return std::make_shared<BossMonster72>(index, m.x, m.y, m.templateId, m.hp, m.maxHp);
        default:
            // The same shared object goes back, so index is not used here and state already set on
            // the record stays.
            return record;
    }
}

}  // namespace rpg
