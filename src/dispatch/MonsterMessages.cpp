/*
 * Applies server messages about monsters, their drops and NPC visibility to the lists that
 * GameScreen shares with the rest of the program. The table at the end pairs a command number with
 * a handler, and monsterMessages() hands that table out, so a handler is reached through its row.
 * A monster handler finds its monster by an index byte and returns without a change when there is
 * none; it then reads the fields in body order and writes them straight into the shared object.
 * Drops pass through readDrop and placeDrop, damage figures through damageText and textAt.
 */
#include <iterator>
#include <memory>
#include <string>

#include "dispatch/MessageFamilies.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "fx/ImageEffect.h"
#include "model/Character.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/Npc.h"
#include "model/NpcTemplate.h"
#include "core/GameMath.h"
#include "net/Log.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"

namespace rpg {

namespace {

// The damage text is this prefix followed by the number.
constexpr const char* DAMAGE_PREFIX = "-";
constexpr int32_t FONT_CRITICAL = 3;
constexpr int32_t FONT_MISS = 4;
constexpr int32_t FONT_HIT = 5;
// A drop landing this close to the own character on both axes ends its character focus.
constexpr int32_t DROP_NEAR = 23;

// By an unsigned index into the map's monsters; null outside the list.
MonsterPtr monsterByIndex(MessageReader& r) { return GameScreen::monsters.elementAt(r.readUnsignedByte()); }

// Starts the text at the monster's upper edge, its y less its height, so tall and short monsters
// both get it above the body.
void textAt(const Monster& m, const std::string& text, int32_t font) {
    GameScreen::addFloatingText(text, m.x, m.y - m.height, 0, -2, font);
}

// A damage of 250 becomes "-250". Zero would become "-0", which is why a plain zero hit takes the
// miss text instead.
std::string damageText(int64_t damage) { return DAMAGE_PREFIX + std::to_string(damage); }

// A drop of a monster: the item record (id, template, target point), appended to the map.
MapItemPtr readDrop(MessageReader& r, const Monster& m) {
    // The four shorts are read in separate statements because C++ does not fix the order in which
    // call arguments are evaluated; reads inside the call could swap the fields.
    const int16_t a = r.readShort();
    const int16_t b = r.readShort();
    const int16_t c = r.readShort();
    const int16_t d = r.readShort();
    return MapItem::dropped(a, b, m.x, m.y, c, d);
}

// Both axes must be within the limit, and the limit itself counts: a drop 23 away on x and 10 on y
// clears the focus, one 24 away on x leaves it.
void placeDrop(const MapItemPtr& item) {
    GameScreen::mapItems.addElement(item);
    const CharacterPtr own = Character::myCharacter();
    if (std::abs(item->y - own->y) <= DROP_NEAR && std::abs(item->x - own->x) <= DROP_NEAR) own->focusCharacter.reset();
}

void readDiesWithDrop(Message& message) {
    MessageReader& r = message.getReader();
    const MonsterPtr m = monsterByIndex(r);
    // A monster that is already dead ends the handler before the drop is read, so a repeated death
    // message adds no second item.
    if (!m || m->monsterState == Monster::DEAD) return;
    m->monsterState = Monster::DEAD;
    ImageEffect::playAt(60, m->x, m->y, 1);
    placeDrop(readDrop(r, *m));
}

void readEliteMark(Message& message) {
    MessageReader& r = message.getReader();
    const MonsterPtr m = monsterByIndex(r);
    if (!m) return;
    m->eliteLevel = r.readByte();
    // Level 0 or below leaves the old eliteAura value in place; from level 1 up a new one is
    // drawn.
    if (m->eliteLevel >= 1) m->eliteAura = GameMath::randomRange(0, 3);
}

void readRespawn(Message& message) {
    MessageReader& r = message.getReader();
    const int32_t index = r.readUnsignedByte();
    // The index is tested against the list here before the lookup: with five monsters, 4 is the
    // last one accepted.
    if (index > GameScreen::monsters.size() - 1) return;
    const MonsterPtr m = GameScreen::monsters.elementAt(index);
    if (!m) return;
    m->variant = r.readByte();
    m->eliteLevel = r.readByte();
    if (m->eliteLevel != 0) m->eliteAura = GameMath::randomRange(0, 3);
    m->monsterState = Monster::MOVE;
    // The monster goes back to its home point before the effect is played below, so the effect
    // appears there and not where the monster last stood.
    m->x = m->homeX;
    m->y = m->homeY;
    m->killed = false;
    m->hp = message.readLongOrInt();
    // The message carries a single hit point value, which serves as both current and maximum;
    // updateHpBar() must follow both assignments to see a full bar.
    m->maxHp = m->hp;
    m->updateHpBar();
    ImageEffect::playAt(60, m->x, m->y, 1);
}

void readKilled(Message& message) {
    MessageReader& r = message.getReader();
    const MonsterPtr m = monsterByIndex(r);
    // This test has to come before startDying(), or a second kill message would restart the death
    // and place its drops again.
    if (!m || m->monsterState == Monster::DEAD) return;
    m->startDying();
    const int64_t damage = message.readLongOrInt();
    const bool critical = r.readBoolean();
    textAt(*m, damageText(damage), critical ? FONT_CRITICAL : FONT_HIT);
    // The count is a signed byte, so zero or a negative value means no drops and the loop does not
    // run.
    const int8_t n = r.readByte();
    for (int32_t i = 0; i < n; ++i) {
        MapItemPtr item = readDrop(r, *m);
        // The owner id follows each drop's record in this message, whereas readDiesWithDrop has
        // none. It is set before the item joins the map list.
        item->ownerId = r.readInt();
        placeDrop(item);
    }
}

void readHitsOwn(Message& message) {
    MessageReader& r = message.getReader();
    const MonsterPtr m = monsterByIndex(r);
    if (!m) return;
    const CharacterPtr own = Character::myCharacter();
    own->hitFlagA = false;
    // Only the second of the two exit flags: the position reports stay as they were.
    Character::inputBlocked = false;
    // Both losses are read before the branch because the two paths need them: one applies them at
    // once, the other leaves them on the monster for its attack.
    const int64_t hpLoss = message.readLongOrInt();
    const int64_t mpLoss = message.readLongOrInt();
    if (m->hitPending) {
        own->takeDamage(hpLoss, mpLoss, false, true);
    } else {
        m->hpDamage = hpLoss;
        m->mpDamage = mpLoss;
        m->attackCharacter(own);
    }
}

void readHitsOther(Message& message) {
    MessageReader& r = message.getReader();
    const MonsterPtr m = monsterByIndex(r);
    if (!m) return;
    const CharacterPtr c = GameScreen::findCharacter(r.readInt());
    if (!c) return;
    const int64_t newHp = message.readLongOrInt();
    // The message gives the new hit points, not the loss, so the loss is derived: 500 before and
    // 420 now gives 80. c->hp is not written here; the new value waits in pendingHp.
    m->hpDamage = c->hp - newHp;
    c->pendingHp = newHp;
    c->mp = message.readLongOrInt();
    // The mp loss is passed as 0 because the new mp was already stored directly above.
    if (m->hitPending) c->takeDamage(m->hpDamage, 0, false, true);
    else m->attackCharacter(c);
}

void readOwnHit(Message& message) {
    MessageReader& r = message.getReader();
    const MonsterPtr m = monsterByIndex(r);
    if (!m) return;
    m->hp = message.readLongOrInt();
    m->updateHpBar();
    const int64_t damage = message.readLongOrInt();
    // A damage of 1 updates the hit points and the bar but shows no text, effect or hurt reaction,
    // and the rest of the body stays unread.
    if (damage == 1) return;
    if (damage >= 2) m->hurt();
    const bool critical = r.readBoolean();
    const int8_t effectId = r.readByte();
    if (effectId != -1) EffectList::add(std::make_shared<Effect>(effectId, m->x, m->y, 3, 1, -1));
    if (critical) {
        textAt(*m, damageText(damage), FONT_CRITICAL);
    } else if (damage == 0) {
        // A plain hit of 0 counts as a miss and also puts the monster back at its home point,
        // which readMiss does not do.
        m->x = m->homeX;
        m->y = m->homeY;
        textAt(*m, UiText::missFloatText, FONT_MISS);
    } else if (damage >= 2) {
        textAt(*m, damageText(damage), FONT_HIT);
    }
}

void readMiss(Message& message) {
    MessageReader& r = message.getReader();
    const MonsterPtr m = monsterByIndex(r);
    if (!m) return;
    m->hp = message.readLongOrInt();
    m->updateHpBar();
    textAt(*m, UiText::missFloatText, FONT_MISS);
}

void readImagePostPart(Message& message) { Log::info("image message " + std::to_string(message.command) + " done"); }

void readNpcHidden(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t templateId = r.readByte();
    for (int32_t i = 0; i < GameScreen::npcs.size(); ++i) {
        const NpcPtr npc = GameScreen::npcs.elementAt(i);
        // The flag byte is read once, after the first match, and the loop then ends; going on to a
        // second NPC with the same template would read past that one flag.
        if (!npc || npc->templateId() != templateId) continue;
        // A hidden NPC stands in the hidden state, which is neither drawn nor walked to.
        if (r.readByte() == 0) npc->actionState = Character::STATE_HIDDEN;
        else if (npc->actionState == Character::STATE_HIDDEN) npc->actionState = Character::STATE_STAND;
        return;
    }
}

// Post-stage monster messages: elite marks, respawns, kills, hits and drops, hidden NPCs.
const MessageRow rows[] = {
    {-75, Stage::Post, &readEliteMark, "Elite mark of a monster by index (eliteFlag, random auraVariant)"},
    {-73, Stage::Post, &readNpcHidden, "NPC hidden or shown by template id (flag byte 0 hides)"},
    {-13, Stage::Post, &readRespawn, "Monster respawns at home with full hit points (variant, eliteFlag, effect 60)"},
    {-12, Stage::Post, &readKilled, "Monster killed: damage text and a list of drops with owner ids"},
    {-11, Stage::Post, &readHitsOwn, "A monster hits the own character (hp and mp loss, now or when its attack lands)"},
    {-10, Stage::Post, &readHitsOther, "A monster hits another character (new hp, mp)"},
    {-9, Stage::Post, &readOwnHit, "The own hit on a monster (hp, damage, critical, effect, texts)"},
    {45, Stage::Post, &readMiss, "Monster hit points with the miss text"},
    {66, Stage::Post, &readImagePostPart, "Post part: debug log only (main part in 4.124)"},
    {74, Stage::Post, &readDiesWithDrop, "Monster dies with a drop (new MapItem)"},
};

}  // namespace

// The table has static storage, so the span stays valid after the return, and std::size keeps the
// count right when rows are added.
MessageRowSpan monsterMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg
