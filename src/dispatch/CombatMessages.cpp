/*
 * Applies hits, misses, pets and held or charged skills to the characters and monsters of the map.
 * A reader takes ids and figures from the body, resolves them through ownOrFound or the monster
 * list, then changes the objects and adds floating texts or effects. Messages -95 and -45 start
 * with a sub-code that picks the layout of the rest. A pet stands in the monster list under its
 * owner's id and is also linked from the owner, so both places matter when it comes or leaves.
 * Some unknown ids are ignored, while those passed through deref fail the message.
 */
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/Fault.h"
#include "core/IntOps.h"
#include "store/SystemUtil.h"
#include "data/TileMap.h"
#include "dispatch/MessageFamilies.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "fx/SoundManager.h"
#include "model/Character.h"
#include "model/Monster.h"
#include "model/SkillPaint.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"

namespace rpg {

namespace {

// The damage text is this followed by the number.
constexpr const char* DAMAGE_PREFIX = "-";
// Floating text colours by role (font kinds of the floating texts).
constexpr int32_t FONT_OWN_MISS = 0;
constexpr int32_t FONT_OTHER_MISS = 1;
constexpr int32_t FONT_CRITICAL = 2;
constexpr int32_t FONT_OWN_DAMAGE = 6;
constexpr int32_t FONT_OTHER_DAMAGE = 7;
constexpr int32_t FONT_MONSTER_MISS = 8;
constexpr int32_t FONT_MONSTER_DAMAGE = 9;
// No damage texts over a character with this combat flag.
constexpr int32_t SILENT_COMBAT = 4;
constexpr int32_t PET_SUMMON_EFFECT = 18;
// Skill numbers that hold their targets.
constexpr int32_t FIRST_HOLDING_SKILL = 42;
constexpr int32_t LAST_HOLDING_SKILL = 48;

// The own character is tested before the map's characters are searched. The result can be null, so
// callers either test it or pass it through deref.
CharacterPtr ownOrFound(int32_t id) {
    const CharacterPtr own = Character::myCharacter();
    if (own && own->charId == id) return own;
    return GameScreen::findCharacter(id);
}

// Compares pointers, not ids, which works because ownOrFound hands back the own character's own
// pointer. The null test keeps an unknown character from matching when there is no own character.
bool isOwn(const CharacterPtr& c) { return c && c == Character::myCharacter(); }

// In the air means that the tile at the character's position lacks the ground type.
bool inAirAt(const Character& c) { return !TileMap::tileTypeAt(c.x, c.y, TileMap::T_GROUND); }

int64_t now() { return SystemUtil::currentTimeMillis(); }

// The hit or miss over a monster after a pet's or a skill's hit.
void showMonsterHit(Monster& m, int64_t damage) {
    // Zero damage is a miss: the monster is put back at its home position and the text appears
    // there. A hit leaves it where it stands.
    if (damage == 0) {
        m.x = m.homeX;
        m.y = m.homeY;
        GameScreen::addFloatingText(UiText::missFloatText, m.homeX, m.homeY - m.height, 0, -2, FONT_MONSTER_MISS);
    } else {
        GameScreen::addFloatingText(DAMAGE_PREFIX + std::to_string(damage), m.x, m.y - m.height, 0, -2,
                                    FONT_MONSTER_DAMAGE);
    }
}

// The target takes the hit now when the attacker's blow has landed already, else the
// attacker keeps the damage for its blow.
void monsterHits(Monster& attacker, const CharacterPtr& target, int64_t damage) {
    if (attacker.hitPending) {
        target->takeDamage(damage, 0, false, true);
    } else {
        attacker.hpDamage = damage;
        attacker.attackCharacter(target);
    }
}

// 56: a character's hit points after a hit.
void readCharacterHit(Message& message) {
    MessageReader& reader = message.getReader();
    const CharacterPtr held = ownOrFound(reader.readInt());
    // An unknown id fails here, before the figures are read and before anything has changed.
    Character& c = deref(held);
    const bool own = isOwn(held);
    // The hit points arrive as the final value; the damage is never subtracted and only drives the
    // hurt reaction and the text.
    c.hp = message.readLongOrInt();
    const int64_t damage = message.readLongOrInt();
    if (damage != 0) c.hurt();
    const bool critical = reader.readBoolean();
    const int8_t effect = reader.readByte();
    // An effect id of -1 means none; other ids play at the character's position.
    if (effect != -1) EffectList::add(std::make_shared<Effect>(effect, c.x, c.y, 3, 1, -1));
    // Hit points, reaction and effect have been applied by now, so this flag suppresses the text
    // alone.
    if (c.combatFlag == SILENT_COMBAT) return;
    if (damage == 0) {
        GameScreen::addFloatingText(UiText::missFloatText, c.x, c.y - c.height, 0, -3,
                                    own ? FONT_OWN_MISS : FONT_OTHER_MISS);
    } else {
        // Critical outranks ownership: 120 damage to the own character shows -120 in font 6, but
        // in font 2 when critical.
        const int32_t font = critical ? FONT_CRITICAL : (own ? FONT_OWN_DAMAGE : FONT_OTHER_DAMAGE);
        GameScreen::addFloatingText(DAMAGE_PREFIX + std::to_string(damage), c.x, c.y - c.height, 0, -3, font);
    }
}

// The owner's id becomes the pet's monster id, which is how findMonster and removePets reach it
// later. The one hp figure is passed for both hit point arguments, so the pet starts at full.
MonsterPtr makePet(int32_t ownerId, int16_t templateId, int64_t hp, int32_t atX, int32_t atY) {
    auto pet = std::make_shared<Monster>(ownerId, false, false, false, false, false, toByte(templateId), int8_t(0), hp,
                                         int8_t(1), hp, toShort(atX), toShort(atY), int8_t(Monster::PAUSE), int8_t(0));
    pet->isPet = true;
    return pet;
}

void readPetCame(Message& message) {
    MessageReader& reader = message.getReader();
    const int32_t ownerId = reader.readInt();
    const int16_t templateId = reader.readShort();
    const int64_t hp = message.readLongOrInt();
    // The pet's sound is the sound manager's character event, which is silent.
    SoundManager::getInstance()->onCharacterEvent();
    const CharacterPtr owner = ownOrFound(ownerId);
    if (isOwn(owner)) {
        // The own pet appears 40 to the side the character faces: at x 100 it stands at 140 for
        // direction 1, else at 60.
        const MonsterPtr pet = makePet(ownerId, templateId, hp, owner->x + (owner->direction == 1 ? 40 : -40), owner->y);
        owner->petMonster = pet;
        EffectList::add(std::make_shared<Effect>(PET_SUMMON_EFFECT, pet->x, pet->y, 2, 10, -1));
        owner->petSummonTicks = 30;
        GameScreen::monsters.addElement(pet);
    } else if (owner) {
        // Another character's pet starts on its owner's position, without the summon effect.
        const MonsterPtr pet = makePet(ownerId, templateId, hp, owner->x, owner->y);
        owner->petMonster = pet;
        GameScreen::monsters.addElement(pet);
    } else if (!GameScreen::findMonster(ownerId)) {
        // With the owner not on the map the pet is parked at -100, -100 and linked to no one. The
        // test above keeps a second monster from being listed under the same id.
        GameScreen::monsters.addElement(makePet(ownerId, templateId, hp, -100, -100));
    }
}

void readMonsterHitsCharacter(Message& message) {
    MessageReader& reader = message.getReader();
    const int32_t attackerId = reader.readInt();
    const int32_t targetId = reader.readInt();
    const int64_t damage = message.readLongOrInt();
    const int64_t hp = message.readLongOrInt();
    const CharacterPtr own = Character::myCharacter();
    // The own character's id as attacker stands for its pet, which is taken from the petMonster
    // link and must exist, or the message fails. Other attackers are looked up in the monster
    // list.
    if (own && attackerId == own->charId) {
        const CharacterPtr target = GameScreen::findCharacter(targetId);
        if (!target) return;
        // Must be stored before monsterHits, which may call takeDamage at once.
        target->pendingHp = hp;
        monsterHits(deref(own->petMonster), target, damage);
        return;
    }
    const MonsterPtr attacker = GameScreen::findMonster(attackerId);
    if (!attacker) return;
    const CharacterPtr target = ownOrFound(targetId);
    if (!target) return;
    target->pendingHp = hp;
    monsterHits(*attacker, target, damage);
}

void readPetHitsMonster(Message& message) {
    MessageReader& reader = message.getReader();
    const CharacterPtr owner = ownOrFound(reader.readInt());
    const int32_t monsterId = reader.readInt();
    const int64_t hp = message.readLongOrInt();
    const int64_t damage = message.readLongOrInt();
    // Tested only after the whole record is read, so an unknown owner or monster drops the hit
    // without leaving figures unread.
    if (!owner) return;
    const MonsterPtr monster = GameScreen::findMonster(monsterId);
    if (!monster) return;
    // The pet is optional here: without one the monster still gets its new hit points and the
    // text.
    if (const MonsterPtr pet = owner->petMonster) pet->attackMonster(monster);
    monster->hp = hp;
    monster->updateHpBar();
    showMonsterHit(*monster, damage);
}

void readSkillHitsMonster(Message& message) {
    MessageReader& reader = message.getReader();
    const CharacterPtr c = ownOrFound(reader.readInt());
    const int32_t skill = reader.readByte();
    const int32_t monsterId = reader.readInt();
    const int64_t damage = message.readLongOrInt();
    const int64_t hp = message.readLongOrInt();
    if (!c) return;
    // The skill starts before the monster is looked up, so the animation has begun even when an
    // unknown monster id fails the message two lines on.
    c->useSkill(at(GameScreen::skillPaints, skill), inAirAt(*c));
    const MonsterPtr monster = GameScreen::findMonster(monsterId);
    Monster& m = deref(monster);
    c->focusMonster = monster;
    // Turns the character toward its target: a monster at 80 and a character at 100 give -1, while
    // equal positions give 1.
    c->direction = m.x < c->x ? -1 : 1;
    m.hp = hp;
    m.updateHpBar();
    showMonsterHit(m, damage);
}

// Sub-code 7: every monster carrying the owner's id leaves, also two side by side.
void removePets(int32_t ownerId) {
    ObjectVector<MonsterPtr>& list = GameScreen::monsters;
    // Walks from the end because a removal shifts later elements down: once slot 3 is removed, the
    // old slot 4 takes its place and has been checked already.
    for (int32_t i = list.size() - 1; i >= 0; --i) {
        const MonsterPtr m = list.elementAt(i);
        if (m && m->monsterId == ownerId) list.removeElementAt(i);
    }
}

// -95: pets and monster hits, by sub-code.
void readPetsAndHits(Message& message) {
    MessageReader& reader = message.getReader();
    const int8_t sub = reader.readByte();
    switch (sub) {
        case 0: readPetCame(message); break;
        case 1: {
            const CharacterPtr owner = ownOrFound(reader.readInt());
            const int8_t monsterId = reader.readByte();
            const MonsterPtr monster = GameScreen::findMonster(monsterId);
            if (monster && owner && owner->petMonster) owner->petMonster->attackMonster(monster);
            break;
        }
        case 2: readMonsterHitsCharacter(message); break;
        case 3: readPetHitsMonster(message); break;
        case 5: readSkillHitsMonster(message); break;
        case 6: {
            const CharacterPtr owner = ownOrFound(reader.readInt());
            // Starts the death only; the list entry and the owner's link are taken away by
            // sub-code 7.
            if (owner && owner->petMonster) owner->petMonster->startDying();
            break;
        }
        case 7: {
            const int32_t ownerId = reader.readInt();
            // The list is cleared even when the owner is unknown. A known owner must lose its link
            // too, or later attacks would still reach the removed pet.
            removePets(ownerId);
            if (const CharacterPtr owner = ownOrFound(ownerId)) owner->petMonster.reset();
            break;
        }
        default: break;
    }
}

// 83: a pet attacks the monster at a list position (read unsigned).
void readPetAttack(Message& message) {
    MessageReader& reader = message.getReader();
    const CharacterPtr owner = ownOrFound(reader.readInt());
    // The byte is a position in the current list, not a monster id, so the order of the list
    // matters here.
    const MonsterPtr monster = GameScreen::monsters.elementAt(reader.readUnsignedByte());
    Monster& pet = deref(deref(owner).petMonster);
    // The owner, its pet and the monster are all checked before the attack, so a missing one fails
    // with nothing changed.
    deref(monster);
    pet.attackMonster(monster);
}

// Either charging flag exempts a character from being held.
bool isCharging(const Character& c) { return c.chargingRise || c.chargingHold; }

void readHeldSkillStart(Message& message, const CharacterPtr& c, int32_t skill) {
    MessageReader& reader = message.getReader();
    // Only other characters start the skill here; in the air they also take a pose for 20 ticks.
    if (c && !isOwn(c)) {
        const bool inAir = inAirAt(*c);
        c->useSkill(at(GameScreen::skillPaints, skill), inAir);
        if (inAir) c->airPoseTicks = 20;
    }
    // Both ends count: skills 42 and 48 hold their targets, 49 does not.
    const bool holds = skill >= FIRST_HOLDING_SKILL && skill <= LAST_HOLDING_SKILL;
    const int8_t n = reader.readByte();
    for (int32_t i = 0; i < n; ++i) {
        const int8_t index = reader.readByte();
        const int8_t duration = reader.readByte();
        // The pairs are read even when the skill holds nobody, since the second target list
        // follows the first in the body.
        if (!holds) continue;
        // An index without a monster fails the message; monsters marked before it stay held.
        Monster& m = deref(GameScreen::monsterAt(index));
        m.holdFlag = true;
        m.holdDuration = duration;
        m.holdStart = m.holdStartB = now();
    }
    const int8_t count = reader.readByte();
    const CharacterPtr own = Character::myCharacter();
    for (int32_t i = 0; i < count; ++i) {
        const int32_t id = reader.readInt();
        const int8_t duration = reader.readByte();
        if (!holds) continue;
        if (own && id == own->charId) {
            // Skipped only after id and duration are read, so the next pair starts at the right
            // byte.
            if (isCharging(*own)) continue;
            GameScreen::ownHeld = true;
            own->holdFlag = true;
            own->holdDuration = duration;
            own->holdStart = own->holdStartB = now();
            own->stateChanged = true;
        } else if (const CharacterPtr other = GameScreen::findCharacter(id)) {
            if (isCharging(*other)) continue;
            other->holdFlag = true;
            // For others the duration also goes into the skill timer, which the own character's
            // branch leaves alone.
            other->skillTimer = other->holdDuration = duration;
            other->holdStart = other->holdStartB = now();
        }
    }
}

void readParticleSkill(Message& message, const CharacterPtr& c, int32_t skill) {
    MessageReader& reader = message.getReader();
    const int16_t firstX = reader.readShort();
    const int16_t firstY = reader.readShort();
    const int16_t p = reader.readShort();
    const int16_t q = reader.readShort();
    const int8_t r = reader.readByte();
    const int8_t n = reader.readByte();
    // Every target takes at least two bytes; a count the body cannot hold fails the message.
    if (n < 0 || 2 * int32_t(n) > reader.available()) throw Fault(FaultKind::EndOfBody, "special skill targets");
    // Collected locally and handed over at the end, so a body that runs out in the middle starts
    // no skill.
    std::vector<std::pair<int32_t, int32_t>> particles;
    for (int32_t i = 0; i < n; ++i) {
        const int8_t kind = reader.readByte();
        // Kind 0 takes two bytes in all and other kinds five. The check above is thus a lower
        // bound: 5 targets pass with 10 bytes left, yet may still run out.
        const int32_t value = kind != 0 ? reader.readInt() : reader.readByte();
        particles.emplace_back(kind, value);
    }
    deref(c).startParticleSkill(skill, firstX, firstY, p, q, r, std::move(particles));
}

// -45: held and charged skills, special moves and particle skills.
void readHeldSkill(Message& message) {
    MessageReader& reader = message.getReader();
    const int8_t sub = reader.readByte();
    // The character id and the skill number precede the branches, so they are present for every
    // sub-code, even those that use neither.
    const CharacterPtr c = ownOrFound(reader.readInt());
    const int16_t skill = reader.readShort();
    const bool own = isOwn(c);
    if (sub == 20) {
        // The values are read into locals one by one because the call below takes them in another
        // order, and C++ does not fix the order in which arguments are evaluated.
        const int8_t a = reader.readByte();
        const int8_t facing = reader.readByte();
        const int16_t b = reader.readShort();
        const int8_t flag = reader.readByte();
        const int8_t cValue = reader.readByte();
        const int8_t d = reader.readByte();
        deref(c).startSpecialPose(skill, flag != 0, a, cValue, facing, b, d);
    } else if (sub == 21) {
        readParticleSkill(message, c, skill);
    } else if (sub == 0) {
        readHeldSkillStart(message, c, skill);
    } else if (sub == 1) {
        // Sets the flag on others only, whereas sub-code 3 clears it on the own character too.
        if (c && !own) c->chargeFlag = true;
    } else if (sub == 3) {
        if (c) c->chargeFlag = false;
    } else if (sub == 4) {
        if (own) {
            // The own timer is cut by 1000, so a value of 3000 runs as 2000; other characters get
            // the full value.
            c->skillTimer = reader.readShort() - 1000;
            c->skillTimerStart = now();
        } else if (c) {
            // Class 1 starts the charge with true and class 0 with false; other classes start none
            // but still get the marker and the timer.
            if (c->classIndex == 0 || c->classIndex == 1) c->startCharge(c->classIndex == 1);
            c->chargeTargetId = c->charId;
            c->chargeMarker = true;
            c->skillTimer = reader.readShort();
            c->skillTimerStart = now();
        }
    } else if (sub == 5) {
        if (c) c->stopSkill();
    } else if (sub == 6) {
        if (c) c->setSkillPaint(at(GameScreen::skillPaints, skill), false);
    } else if (sub == 7) {
        if (own) {
            // Here the own timer takes the value uncut and no charge is started, unlike for
            // others, who start one with sound.
            c->skillTimer = reader.readShort();
            c->skillTimerStart = now();
        } else if (c) {
            c->startCharge(true);
            c->skillTimer = reader.readShort();
            c->skillTimerStart = now();
            SoundManager::getInstance()->playSkillEffect();
        }
    } else if (sub == 8) {
        if (c && !own) c->setSkillPaint(at(GameScreen::skillPaints, skill), false);
    }
}

// Combat messages: pets, monster hits on characters, held and charged skills.
const MessageRow rows[] = {
    {-95, Stage::Main, &readPetsAndHits, "Pets (appear, attack, hit, die, leave) and monster hits on characters; sub-codes 0-7"},
    {-45, Stage::Main, &readHeldSkill, "Held and charged skills, special moves; sub-codes 0,1,3-8,20,21"},
    {56, Stage::Main, &readCharacterHit, "A character's HP after a hit, damage or miss text"},
    {83, Stage::Main, &readPetAttack, "A character's pet attacks a monster by index"},
};

}  // namespace

MessageRowSpan combatMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg
