#pragma once

#include <cstdint>

#include "model/Fwd.h"

namespace rpg {

// The object a monster record of the map puts into the monster list: the boss kinds and the
// large-sprite monster are made from the plain monster the record built.
class MonsterFactory {
public:
    // By the first rule that applies: isLarge gives a LargeSpriteMonster, template 70, 71 and
    // 72 their bosses, anything else the record's monster itself. index is the record's place
    // in the list; the record's x is taken as it stands (after any spread of a group).
    static MonsterPtr forRecord(const MonsterPtr& record, int32_t index);
};

}  // namespace rpg
