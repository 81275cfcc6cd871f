/*
 * Turns messages 101 and 102 into orders for boss monsters looked up through Monster. A sub-code
 * byte picks the branch, which reads the fields it needs in body order and then sets the monster's
 * state directly or calls one of its order methods. Sub-codes that carry an attack share
 * readTargets, whose two lists are moved on into the boss's attackOrder. When the lookup finds no
 * boss, the handler returns and leaves the rest of the body unread. The row table binds both
 * numbers to their handlers in the Pre stage.
 */
#include <exception>
#include <iterator>
#include <string>
#include <vector>

#include "core/Fault.h"
#include "dispatch/MessageFamilies.h"
#include "model/BossMonster70.h"
#include "model/BossMonster71.h"
#include "model/BossMonster72.h"
#include "model/Character.h"
#include "model/LargeSpriteMonster.h"
#include "net/Log.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {

// The debug lines of the template-70 boss message.
constexpr const char* BOSS70_TEXT = "boss 70 order";
constexpr const char* TARGET_COUNT_TEXT = "boss targets: ";
constexpr const char* TARGET_ID_TEXT = "target id: ";

// Parallel lists of equal length: values[i] belongs to targets[i]. An empty target keeps its slot,
// so dropping it from one list alone would shift the later pairs.
struct TargetList {
    std::vector<CharacterPtr> targets;
    std::vector<int32_t> values;
};

// A count byte, then per target a character id and a value. A negative count fails the
// message; an id that names no character leaves an empty entry.
TargetList readTargets(MessageReader& reader, bool logged) {
    // The count is signed, so 127 is the longest list. A byte of 200 reads as -56 and is refused
    // before size_t(n) could turn it into a huge size.
    const int8_t n = reader.readByte();
    if (logged) Log::info(TARGET_COUNT_TEXT + std::to_string(n));
    if (n < 0) throwFault(FaultKind::IndexOutOfRange, "negative target count");
    TargetList list;
    list.targets.resize(size_t(n));
    list.values.resize(size_t(n));
    const CharacterPtr own = Character::myCharacter();
    for (size_t i = 0; i < size_t(n); ++i) {
        const int32_t id = reader.readInt();
        if (logged) Log::info(TARGET_ID_TEXT + std::to_string(id));
        // Groups as (own && same id) ? own : search, so the own character is matched without the
        // search, and with no own character the id goes straight to it.
        list.targets[i] = own && own->charId == id ? own : GameScreen::findCharacter(id);
        // Read even when the id named nobody; skipping it would make the next id start at this
        // value.
        list.values[i] = reader.readInt();
    }
    return list;
}

// 101: the boss of template 70.
void readBoss70(Message& message) {
    Log::info(BOSS70_TEXT);
    const BossMonster70Ptr boss = Monster::findBossMonster70();
    if (!boss) return;
    MessageReader& reader = message.getReader();
    const int32_t sub = uint8_t(reader.readByte());
    switch (sub) {
        case 0:
        case 1:
        case 2:
        case 4: {
            TargetList list = readTargets(reader, true);
            // The sub-code doubles as the attack kind: 0, 1, 2 or 4.
            boss->attackOrder(std::move(list.targets), std::move(list.values), int8_t(sub));
            break;
        }
        case 3: {
            // Flies off the top of the map and drops onto the point.
            const int16_t a = reader.readShort();
            const int16_t b = reader.readShort();
            boss->homeX = boss->dropX = a;
            boss->homeY = b;
            boss->monsterState = Monster::PAUSE;
            boss->flyingUp = true;
            break;
        }
        case 5:
            boss->altForm = true;
            boss->monsterState = Monster::STAND;
            break;
        case 6: {
            boss->loadSheet100();
            const int16_t x = reader.readShort();
            boss->x = x;
            boss->y = reader.readShort();
            break;
        }
        case 7:
            boss->attackOrder({}, {}, BossMonster70::CHARGE);
            break;
        case 8: {
            // Glides to the point.
            const int16_t a = reader.readShort();
            const int16_t b = reader.readShort();
            boss->homeX = boss->dropX = a;
            boss->homeY = b;
            // Stores the same point as sub-code 3; the state, and flyingUp left as it is, make the
            // difference between the two orders.
            boss->monsterState = Monster::STAND;
            break;
        }
        case 9:
            boss->sendAway();
            break;
        default:
            break;
    }
}

// 102 sub-codes 10 to 29: the large-sprite monster at a list position. Its own failures end
// the order quietly; what was set before stays.
void readBossTargets(Message& message, int32_t sub) {
    try {
        MessageReader& reader = message.getReader();
        const LargeSpriteMonsterPtr boss = Monster::largeMonsterAt(reader.readByte());
        if (!boss) return;
        if (sub == 10) {
            // x is read in its own statement because C++ leaves the order of argument evaluation
            // open; two reads inside the call could swap x and y.
            const int16_t x = reader.readShort();
            boss->moveOrder(x, reader.readShort());
        } else if (sub >= 11 && sub <= 20) {
            TargetList list = readTargets(reader, false);
            const int8_t direction = reader.readByte();
            // Sub-codes 11 to 20 become attack kinds 1 to 10. The direction byte follows the
            // target list in the body, so it can be read only after the whole list.
            boss->attackOrder(std::move(list.targets), std::move(list.values), int8_t(sub - 10), direction);
        } else if (sub == 21) {
            const int16_t x = reader.readShort();
            boss->glideX = x;
            boss->glideY = reader.readShort();
            boss->monsterState = Monster::PAUSE;
        } else if (sub == 23) {
            boss->monsterState = Monster::DEAD;
        }
    } catch (const std::exception&) {
    }
}

// 102: the bosses of templates 71 and 72, and the large-sprite monsters.
void readBoss71And72(Message& message) {
    MessageReader& reader = message.getReader();
    // The cast keeps the byte in 0 to 255. As a signed value, 0xFF would be -1 and pass the sub <=
    // 2 test below as an attack of BossMonster72; as 255 it matches no branch.
    const int32_t sub = uint8_t(reader.readByte());
    if (sub <= 2 || sub == 6) {
        const BossMonster72Ptr boss = Monster::findBossMonster72();
        if (!boss) return;
        if (sub == 6) {
            boss->sendAway();
            return;
        }
        TargetList list = readTargets(reader, false);
        boss->attackOrder(std::move(list.targets), std::move(list.values), int8_t(sub));
    } else if (sub == 3 || sub == 4 || sub == 5 || sub == 7) {
        const BossMonster71Ptr boss = Monster::findBossMonster71();
        if (!boss) return;
        if (sub == 5) {
            boss->moveTo(reader.readShort());
        } else if (sub == 7) {
            boss->sendAway();
        } else {
            TargetList list = readTargets(reader, false);
            // Kinds 3 and 4 are passed on unchanged, not renumbered from zero.
            boss->attackOrder(std::move(list.targets), std::move(list.values), int8_t(sub));
        }
    } else if (sub >= 10 && sub <= 29) {
        readBossTargets(message, sub);
    }
}

// Boss monster messages.
const MessageRow rows[] = {
    {101, Stage::Pre, &readBoss70, "BossMonster70 sub-codes 0-9 (attack lists, destination, landing, sprite reload, hide)"},
    {102, Stage::Pre, &readBoss71And72, "BossMonster72 (0,1,2,6), BossMonster71 (3,4,5,7), LargeSpriteMonster via readBossTargets (10-29)"},
};

}  // namespace

MessageRowSpan bossMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg
