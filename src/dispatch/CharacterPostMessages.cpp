/*
 * Applies the server's character messages to the characters listed in GameScreen and to the own
 * character: entering and leaving, movement, speech, death and revival, money, experience and task
 * entries. Handlers for other characters look them up by id and do nothing to an id that is not
 * found. Entering is the longest path: readCharacterEnters builds a fresh object, readEntryTail
 * completes it and lists it if it is new, and copyEntryFields carries the result onto a character
 * already listed. The table binds the message numbers to the handlers in the Post stage.
 */
#include <iterator>
#include <memory>
#include <string>

#include "core/Fault.h"
#include "model/AmountText.h"
#include "store/SystemUtil.h"
#include "dispatch/CharacterUpdateHandler.h"
#include "dispatch/MessageFamilies.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "fx/ImageEffect.h"
#include "fx/TransportCapsule.h"
#include "model/BossCharacter.h"
#include "model/Character.h"
#include "model/CompanionSprite.h"
#include "model/Monster.h"
#include "model/TaskProgressEntry.h"
#include "core/GameMath.h"
#include "net/Log.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {

// Put before a positive amount of the floating gain texts.
constexpr const char* SIGN_TEXT = "+";
// The companion sprite kind that sparkles on an experience gain, and its sparkle.
constexpr int16_t GAIN_SPARKLE_COMPANION = 5002;
constexpr int32_t GAIN_SPARKLE_EFFECT = 55;

// A negative amount brings its own minus and zero gets no sign, so 5 gives "+5", 0 gives "0" and
// -5 gives "-5". With signAlways, 0 becomes "+0".
std::string signed_(int64_t amount, bool signAlways) {
    return (signAlways || amount >= 1 ? std::string(SIGN_TEXT) : std::string()) + std::to_string(amount);
}

// The fields of a character entering the map, copied onto the one already listed.
void copyEntryFields(const Character& from, Character& to) {
    // The listed object stays in place, so pointers held to it remain good, and what is not named
    // here keeps its old value. A field newly read for an entering character must be added to this
    // list, or it is lost for characters already listed. charId is left out because the lookup by
    // id already made it equal.
    to.clanId = from.clanId;
    to.specialMark = from.specialMark;
    to.level = from.level;
    to.notTargetable = from.notTargetable;
    to.fightMode = from.fightMode;
    to.classTemplate = from.classTemplate;
    to.classIndex = from.classIndex;
    to.headPart = from.headPart;
    to.name = from.name;
    to.hp = from.hp;
    to.shownHp = from.shownHp;
    to.maxHp = from.maxHp;
    // Only death is carried over. With any other state in the fresh object, the listed character
    // keeps the action state it has.
    if (from.actionState == Character::STATE_DEAD) to.actionState = Character::STATE_DEAD;
    to.nearMapBottom = from.nearMapBottom;
    to.bodyPart = from.bodyPart;
    to.legPart = from.legPart;
    to.backSetId = from.backSetId;
    to.auraEffectId = from.auraEffectId;
    to.partsLoaded = from.partsLoaded;
    to.x = from.x;
    to.y = from.y;
    to.lastPositionX = from.lastPositionX;
    to.lastPositionY = from.lastPositionY;
    to.hpRegen = from.hpRegen;
    to.mpRegen = from.mpRegen;
    to.timedEffects = from.timedEffects;
    to.departing = from.departing;
    to.capsuleArrival = from.capsuleArrival;
    to.petMonster = from.petMonster;
    to.disguiseKind = from.disguiseKind;
    to.lookShown = from.lookShown;
    to.lookAlt = from.lookAlt;
    to.lookFlag396 = from.lookFlag396;
    to.lookFlag532 = from.lookFlag532;
    to.mountId = from.mountId;
    to.groupNumber = from.groupNumber;
    to.idleImageId = from.idleImageId;
    to.footImageId = from.footImageId;
    to.overlayImageId = from.overlayImageId;
}

// Steps 4 to 12 of a character entering the map; `listed` is null for a new one, which is
// appended after its pet is found.
void readEntryTail(const CharacterPtr& fresh, bool listed, Message& message) {
    MessageReader& r = message.getReader();
    Character& c = *fresh;
    const int8_t arrival = r.readByte();
    // 0 enters plainly, 2 plays effect 107 at 25 below the character's y, and other values bring a
    // capsule, but only with y at most 10: arrival 1 at y = 200 enters like 0. The position must
    // therefore be set before this function runs.
    if (arrival == 2) {
        c.departing = false;
        EffectList::add(std::make_shared<Effect>(107, c.x, c.y + 25, 3, 10, 1));
    } else if (arrival != 0 && c.y <= 10) {
        if (Log::debugWrites()) {
            Log::info("character " + std::to_string(c.charId) + " arrives by capsule " + std::to_string(arrival));
        }
        c.capsuleArrival = true;
        TransportCapsule::arriveOther(fresh, TransportCapsule::kindFromByte(arrival, c.classIndex));
    }
    for (int32_t i = 0; i < GameScreen::monsters.size(); ++i) {
        const MonsterPtr& m = GameScreen::monsters.elementRef(i);
        // A pet carries its owner's character id as its monsterId. The first match is linked and
        // placed 40 above the owner, so an owner at y = 300 puts it at 260.
        if (m && m->isPet && m->monsterId == c.charId) {
            c.petMonster = m;
            m->x = c.x;
            m->y = c.y - 40;
            break;
        }
    }
    // Skipped for an id already listed, which would otherwise stand in the list twice; the caller
    // copies the fields across instead.
    if (!listed) GameScreen::addCharacter(fresh);
    c.disguiseKind = r.readByte();
    const int16_t look = r.readShort();
    if (Log::debugWrites()) Log::info("look " + std::to_string(look));
    if (look == -1) {
        c.lookShown = false;
    } else {
        c.lookShown = true;
        // 346 to 348 clear lookAlt and 349 to 351 set it, 396 and 532 have flags of their own, and
        // values from 30000 up to the short's limit of 32767 are kept whole as the mount id.
        // Another value, such as 400, changes nothing beyond lookShown.
        if (look >= 346 && look <= 348) c.lookAlt = false;
        else if (look >= 349 && look <= 351) c.lookAlt = true;
        else if (look == 396) c.lookFlag396 = true;
        else if (look == 532) c.lookFlag532 = true;
        else if (look >= 30000) c.mountId = look;
    }
    c.groupNumber = r.readByte();
    if (Log::debugWrites()) Log::info("group " + std::to_string(c.groupNumber));
    c.idleImageId = r.readShort();
    c.footImageId = r.readByte();
    c.overlayImageId = r.readShort();
    CharacterUpdateHandler::applyAura(c);
    GameScreen::applyGroupNumber(c.charId, c.groupNumber);
}

// -5: a character enters the map. A character already listed is read into a fresh object
// and updated only from a complete body, so a body cut short never half-changes it.
void readCharacterEnters(Message& message) {
    MessageReader& r = message.getReader();
    const int32_t id = r.readInt();
    const int32_t clan = r.readInt();
    // The first arm is converted to CharacterPtr by hand so that both arms have one type. The
    // class chosen here matters only for a new character: copying fields onto a listed one does
    // not change its class.
    CharacterPtr fresh = clan == -100 ? CharacterPtr(std::make_shared<BossCharacter>()) : std::make_shared<Character>();
    fresh->charId = id;
    fresh->clanId = clan;
    if (clan == -2) fresh->specialMark = true;
    // A false result is turned into a fault before the list is searched or changed, so incomplete
    // parts add no character.
    if (!CharacterUpdateHandler::readCharacterParts(fresh, message)) {
        throw Fault(FaultKind::EndOfBody, "character parts");
    }
    const CharacterPtr listed = GameScreen::findCharacter(id);
    readEntryTail(fresh, bool(listed), message);
    if (listed) copyEntryFields(*fresh, *listed);
}

// A character inside a capsule stays listed with its links, and nothing is played for it.
// Otherwise releaseLinks runs before the removal, and the local pointer c keeps the object alive
// through both.
void readCharacterLeaves(Message& message) {
    const int32_t id = message.getReader().readInt();
    const int32_t at = GameScreen::characterPosition(id);
    const CharacterPtr c = GameScreen::characters.elementAt(at);
    if (!c) return;
    if (!c->notTargetable && !c->inCapsule) ImageEffect::playAt(60, c->x, c->y, 1);
    if (!c->inCapsule) {
        c->releaseLinks();
        // The position was taken at the top of the handler, so nothing in between may add to or
        // remove from the list.
        GameScreen::removeCharacterAt(at);
    }
}

void readCharacterWalks(Message& message) {
    MessageReader& r = message.getReader();
    const int32_t id = r.readInt();
    const CharacterPtr walker = GameScreen::findCharacter(id);
    if (!walker) return;
    const int16_t x = r.readShort();
    const int16_t y = r.readShort();
    // The point is handed over as a move step; x and y are not written here, whereas readPositions
    // sets them at once.
    walker->addMoveStep(x, y, 0);
    walker->lastMoveTime = SystemUtil::currentTimeMillis();
}

void readPositions(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t n = r.readByte();
    for (int32_t i = 0; i < n; ++i) {
        const int32_t id = r.readInt();
        const int16_t x = r.readShort();
        const int16_t y = r.readShort();
        // All the fields of a record are read before the lookup, so an unknown id is skipped and
        // the next record still starts at the right byte. A count of zero or below reads no
        // record.
        const int64_t hp = message.readLongOrInt();
        const CharacterPtr c = GameScreen::findCharacter(id);
        if (!c) continue;
        c->hp = hp;
        c->x = x;
        c->y = y;
        c->lastMoveTime = SystemUtil::currentTimeMillis();
    }
}

void readCharacterKilled(Message& message) {
    MessageReader& r = message.getReader();
    const CharacterPtr c = GameScreen::findCharacter(r.readInt());
    if (!c) return;
    c->infoFlag = r.readByte();
    // Both shorts go into locals first because the order in which call arguments are evaluated is
    // open in C++.
    const int16_t a = r.readShort();
    const int16_t b = r.readShort();
    c->setDeathPoint(a, b);
}

void readCharacterSays(Message& message) {
    MessageReader& r = message.getReader();
    const int32_t id = r.readInt();
    const std::string text = r.readUTF();
    if (Log::debugWrites()) Log::info("character " + std::to_string(id) + " says " + text);
    // Unlike the plain search used for walking and killing, this lookup also covers the own
    // character, so its own speech gets a bubble too.
    const CharacterPtr c = CharacterUpdateHandler::ownOrListed(id);
    if (c) c->say(text);
}

void readOwnKilled(Message& message) {
    MessageReader& r = message.getReader();
    const CharacterPtr own = Character::myCharacter();
    own->deadMark = true;
    own->infoFlag = r.readByte();
    const int16_t a = r.readShort();
    const int16_t b = r.readShort();
    own->die(a, b);
    own->hp = 0;
    // The experience here is a new total that replaces the old one, while readExperience adds a
    // gain. Both call updateLevel after the write.
    own->experience = r.readLong();
    own->updateLevel();
    own->serverWordA = 0;
}

void readOwnRevived(Message&) {
    const CharacterPtr own = Character::myCharacter();
    // A death point of (0, 0) stands for none and leaves the position alone; one coordinate other
    // than zero is enough, so (240, 0) counts. The point is cleared after use so that a later
    // revival does not jump back to it.
    if (own->deathX != 0 || own->deathY != 0) {
        own->x = own->deathX;
        own->y = own->deathY;
        own->deathX = 0;
        own->deathY = 0;
    }
    own->reviveFull();
    own->stateChanged = false;
    own->deadMark = false;
}

void readExperience(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t kind = r.readByte();
    const int64_t amount = message.readLongOrInt();
    const CharacterPtr own = Character::myCharacter();
    // Kind 0 adds to experience, 1 to stat points and 2 to both: kind 2 with 50 raises each by 50.
    // Another kind adds to neither, yet the text below still shows.
    if (kind == 0 || kind == 2) own->experience += amount;
    if (kind == 1 || kind == 2) own->statPoints += amount;
    own->updateLevel();
    // In fight mode 3 the totals above are still updated; only the text and the sparkles are left
    // out.
    if (own->fightMode == 3) return;
    GameScreen::addFloatingText(signed_(amount, false), own->x, own->y - own->height, 0, -4, 2);
    if (amount < 1) return;
    // A companion sprite of the gain kind sparkles, and the own character with it.
    const CompanionSpritePtr sprite = own->companionSprite;
    if (sprite && sprite->spriteImageId == GAIN_SPARKLE_COMPANION) {
        ImageEffect::playAt(GAIN_SPARKLE_EFFECT, sprite->currentX, sprite->currentY, 1);
        ImageEffect::playAt(GAIN_SPARKLE_EFFECT, own->x, own->y, 1);
    }
}

void moneyText(Character& own, int32_t n, bool signAlways) {
    // Starts 10 above the experience text, so the two do not cover each other when they appear
    // together: with y = 300 and height 32, money starts at 258 and experience at 268.
    GameScreen::addFloatingText(signed_(n, signAlways), own.x, own.y - own.height - 10, 0, -2, 1);
}

void readPendingMoney(Message& message) {
    const int32_t n = message.getReader().readInt();
    const CharacterPtr own = Character::myCharacter();
    own->pendingMoney += n;
    moneyText(*own, n, false);
}

void readPendingPaid(Message& message) {
    const int32_t n = message.getReader().readInt();
    const CharacterPtr own = Character::myCharacter();
    // Moves n from money on hold to gold: with 800 on hold, a payment of 500 leaves 300. goldText
    // is a stored text of the total, so it has to be rebuilt after each change to gold, as
    // readMoneyGain does too.
    own->gold += n;
    own->goldText = AmountText::shortAmount(own->gold);
    own->pendingMoney -= n;
    moneyText(*own, n, true);
}

void readMoneyGain(Message& message) {
    const int32_t n = message.getReader().readInt();
    const CharacterPtr own = Character::myCharacter();
    own->gold += n;
    own->goldText = AmountText::shortAmount(own->gold);
    moneyText(*own, n, false);
}

void readServerWords(Message& message) {
    MessageReader& r = message.getReader();
    const CharacterPtr own = Character::myCharacter();
    // Read unsigned, so 65535 stays 65535 instead of becoming -1. The first word is also set back
    // to 0 when the own character is killed.
    own->serverWordA = r.readUnsignedShort();
    own->serverWordB = r.readUnsignedShort();
}

void readTaskEntry(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t entryId = r.readByte();
    const int16_t currentCount = r.readShort();
    const int16_t requiredCount = r.readShort();
    std::string title = r.readUTF();
    std::string text = r.readUTF();
    const int8_t targetKind = r.readByte();
    const int8_t extraByte = r.readByte();
    // Appended without a search for the same entryId. If two entries share an id, readTaskCount
    // updates the earlier one.
    Character::myCharacter()->taskEntries.addElement(std::make_shared<TaskProgressEntry>(
        entryId, currentCount, requiredCount, std::move(title), std::move(text), targetKind, extraByte));
}

void readTaskCount(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t key = r.readByte();
    const auto& list = Character::myCharacter()->taskEntries;
    for (int32_t i = 0; i < list.size(); ++i) {
        const auto entry = list.elementAt(i);
        if (entry && entry->entryId == key) {
            // The count is read only once the entry is found; for an unknown key it stays unread
            // and nothing changes.
            entry->currentCount = r.readShort();
            return;
        }
    }
}

// Post-stage character messages: deaths and revivals, walking, entering and leaving the map,
// speech, money and experience.
const MessageRow rows[] = {
    {-17, Stage::Post, &readOwnKilled, "The own character is killed (isDead, dying fly-off, experience)"},
    {-16, Stage::Post, &readOwnRevived, "The own character is revived (at the revive point)"},
    {-8, Stage::Post, &readCharacterKilled, "Another character is killed (infoFlag; dying fly-off started at its next update)"},
    {-7, Stage::Post, &readCharacterWalks, "A character walks to a point"},
    {-6, Stage::Post, &readCharacterLeaves, "A character leaves the map (effect 60 unless invisible or in a capsule; kept while in a capsule)"},
    {-5, Stage::Post, &readCharacterEnters, "A character enters the map (Character or BossCharacter, parts, capsule or effect 107, pet, looks, aura, group)"},
    {-3, Stage::Post, &readExperience, "Own experience or stat points gain with a floating text"},
    {-2, Stage::Post, &readPendingMoney, "Money on hold grows (pendingMoney)"},
    {-1, Stage::Post, &readPendingPaid, "Money on hold paid out into money"},
    {18, Stage::Post, &readPositions, "Positions and hit points of several characters"},
    {19, Stage::Post, &readServerWords, "Two unsigned shorts kept in the own character"},
    {44, Stage::Post, &readCharacterSays, "A character speaks (Info bubble)"},
    {95, Stage::Post, &readMoneyGain, "Money gain with a floating text"},
    {96, Stage::Post, &readTaskEntry, "New task-progress entry of the own character"},
    {97, Stage::Post, &readTaskCount, "Task-progress count by key"},
};

}  // namespace

// The rows have static storage, so the span handed out stays valid for the whole run.
MessageRowSpan characterPostMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg
