/*
 * Copies the server's figures for the own character and its companion into the shared Character
 * objects that other code reads. Handlers are reached through the table at the end, which
 * ownCharacterMessages() hands out. Most values arrive as absolute figures and simply replace the
 * old ones, so the order and width of the reads must match the message exactly. Cooldowns are the
 * exception: they arrive as time remaining and are turned into a time of last use. Counted skill
 * and name lists are checked against the bytes left before room is made for them.
 */
#include <iterator>
#include <memory>
#include <string>

#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "model/AmountText.h"
#include "screens/NoticeBox.h"
#include "store/SystemUtil.h"
#include "dispatch/CharacterUpdateHandler.h"
#include "dispatch/MessageFamilies.h"
#include "model/Character.h"
#include "model/Clan.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "model/Skill.h"
#include "core/GameMath.h"
#include "net/Log.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "model/SkillTable.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {

// Sub-codes 0 and 1 change just the hasCompanion flag and leave the record alone; 2 replaces the
// record without touching the flag. Other sub-codes are ignored.
void readCompanion(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t subCode = r.readByte();
    if (subCode == 0 || subCode == 1) {
        Character::myCharacter()->hasCompanion = subCode == 1;
        return;
    }
    if (subCode != 2) return;
    NoticeBox::hide();
    const CharacterPtr pet = Character::companionCharacter();
    pet->headPart = r.readShort();
    // The defaults have to be set before the items are read, since a worn item of type 0 or 1 then
    // replaces the body or leg part. Set afterwards, they could undo the worn looks.
    pet->setDefaultParts();
    const int32_t n = r.readUnsignedByte();
    pet->equipment.assign(size_t(n), nullptr);
    for (int32_t i = 0; i < n; ++i) {
        ItemPtr item = CharacterUpdateHandler::readItem(message, true);
        // The item is stored even when it is null, so that the position in the list remains the
        // slot number.
        pet->equipment[size_t(i)] = item;
        if (!item || !item->itemTemplate) continue;
        if (item->itemTemplate->itemType == 0) pet->bodyPart = item->itemTemplate->partId;
        else if (item->itemTemplate->itemType == 1) pet->legPart = item->itemTemplate->partId;
    }
    pet->hp = message.readLongOrInt();
    pet->maxHp = message.readLongOrInt();
    pet->mp = message.readLongOrInt();
    pet->maxMp = message.readLongOrInt();
    pet->shownStatA = message.readLongOrInt();
    pet->name = r.readUTF();
    pet->statusText = r.readUTF();
    pet->experience = r.readLong();
    pet->statPoints = r.readLong();
    pet->companionKind = r.readByte();
    pet->stamina = r.readShort();
    pet->maxStamina = r.readShort();
    pet->shownStatC = r.readByte();
    pet->shownStatB = r.readShort();
    const int8_t slots = r.readByte();
    // The count is tested before it sizes the list. One byte per slot is a loose bound, as a slot
    // takes at least two, but it stops a count of 100 with 10 bytes left.
    if (slots > r.available()) throw Fault(FaultKind::EndOfBody, "companion skills");
    // The count is signed: a negative one passes the test above, becomes an empty list here, and
    // the loop below does not run.
    pet->skillSlots.assign(size_t(std::max<int32_t>(slots, 0)), nullptr);
    Log::info("companion skills " + std::to_string(slots));
    for (int32_t i = 0; i < slots; ++i) {
        const int16_t id = r.readShort();
        // An id of -1 marks a slot without a skill, and only then does a text follow in the body.
        // Reading it for another id would shift the slots after it.
        if (id == -1) {
            auto empty = std::make_shared<Skill>();
            empty->text = r.readUTF();  // shown in place of the skill
            pet->skillSlots[size_t(i)] = empty;
        } else {
            pet->skillSlots[size_t(i)] = SkillTable::get(id);
        }
    }
    // The item tab counts its rows when it is set up: an open one takes the new record's
    // rows, so that they can be chosen.
    const SidePanelPtr panel = SidePanel::mainPanel();
    if (panel->isShown && panel->contentType == SidePanel::CONTENT_COMPANION && panel->tabIndex == 0) {
        panel->setupCompanionItemList();
    }
}

// The last two values are an int and a short here but a short and a byte in readOwnStats, so the
// two handlers cannot share one reader.
void readCompanionStats(Message& message) {
    MessageReader& r = message.getReader();
    const CharacterPtr pet = Character::companionCharacter();
    pet->baseStatA = message.readLongOrInt();
    pet->baseStatB = message.readLongOrInt();
    pet->baseStatC = message.readLongOrInt();
    pet->baseStatD = r.readInt();
    pet->baseStatE = r.readShort();
}

void readOwnStats(Message& message) {
    MessageReader& r = message.getReader();
    const CharacterPtr own = Character::myCharacter();
    own->baseStatA = message.readLongOrInt();
    own->baseStatB = message.readLongOrInt();
    own->baseStatC = message.readLongOrInt();
    // Both maximums come before the current values here, while the companion record sends each
    // current value before its maximum.
    own->maxHp = message.readLongOrInt();
    own->maxMp = message.readLongOrInt();
    own->hp = message.readLongOrInt();
    own->mp = message.readLongOrInt();
    own->speed = r.readByte();
    own->statStepA = r.readByte();
    own->statStepB = r.readByte();
    own->statStepC = r.readByte();
    own->shownStatA = message.readLongOrInt();
    own->shownStatB = r.readInt();
    own->shownStatC = r.readByte();
    own->statPoints = r.readLong();
    own->statCostFactor = r.readShort();
    own->baseStatD = r.readShort();
    own->baseStatE = r.readByte();
    NoticeBox::hide();
}

void readSecondaryPoints(Message& message) { Character::myCharacter()->secondaryPoints = message.getReader().readInt(); }
void readMaxStamina(Message& message) { Character::myCharacter()->maxStamina = message.getReader().readShort(); }
void readStamina(Message& message) { Character::myCharacter()->stamina = message.getReader().readShort(); }

void readLevelNames(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t n = r.readByte();
    // Each name takes at least its two length bytes.
    if (n > r.available()) throw Fault(FaultKind::EndOfBody, "level names");
    std::vector<std::string>& names = Character::myCharacter()->levelNames;
    // The old table is replaced as a whole. The names start out empty, so if a read fails midway
    // the remaining entries are empty strings and no old name is left.
    names.assign(size_t(std::max<int32_t>(n, 0)), std::string());
    for (int32_t i = 0; i < n; ++i) names[size_t(i)] = r.readUTF();
    Log::info("level names " + std::to_string(n));
}

void readMoney(Message& message) {
    MessageReader& r = message.getReader();
    const CharacterPtr own = Character::myCharacter();
    own->gold = r.readLong();
    own->secondCurrency = r.readInt();
    own->thirdCurrency = r.readInt();
    // The texts are stored beside the amounts, so they must be rebuilt whenever an amount changes.
    // Gold is a long and has its own formatter; the two int currencies share another.
    own->goldText = AmountText::shortAmount(own->gold);
    own->secondCurrencyText = SystemUtil::formatShortNumber(own->secondCurrency);
    own->thirdCurrencyText = SystemUtil::formatShortNumber(own->thirdCurrency);
    GameCanvas::closeDialog();
}

void readClanId(Message& message) {
    MessageReader& r = message.getReader();
    const int32_t id = r.readInt();
    const CharacterPtr own = Character::myCharacter();
    if (id == own->charId) {
        // The own clan id lives in the Clan record; without one, the new id is neither read nor
        // stored. Other characters hold it in their clanId field.
        if (own->clan) own->clan->id = r.readInt();
        return;
    }
    const CharacterPtr c = GameScreen::findCharacter(id);
    if (!c) return;
    c->clanId = r.readInt();
    if (c->clanId == -2) c->specialMark = true;
}

// The body has no count: pairs of a short and an int, six bytes each, are read until nothing is
// left. A skill that has not been learned is passed over, but its pair is still consumed.
void readCooldowns(Message& message) {
    MessageReader& r = message.getReader();
    const CharacterPtr own = Character::myCharacter();
    while (r.available() > 0) {
        const int16_t id = r.readShort();
        const int32_t remaining = r.readInt();
        for (int32_t i = 0; i < own->learnedSkills.size(); ++i) {
            const SkillPtr skill = own->learnedSkills.elementAt(i);
            if (!skill || skill->id != id) continue;
            // A remaining time equal to or above the full cooldown leaves the last use as it was.
            if (remaining < skill->cooldownMs) {
                // The last use is dated back so that the usual cooldown ends at the right moment:
                // with a cooldown of 10000 ms and 4000 remaining, it becomes 6000 ms ago. With 0
                // remaining it lies a full cooldown back.
                skill->lastUseMs = SystemUtil::currentTimeMillis() - (skill->cooldownMs - remaining);
            }
            Log::info("skill " + std::to_string(id) + " ready in " + std::to_string(remaining));
        }
    }
}

// Own character and companion messages.
const MessageRow rows[] = {
    {-109, Stage::Main, &readCompanionStats, "Companion base stats (five values)"},
    {-107, Stage::Main, &readCompanion, "Companion: sub-code 0 no companion, 1 has companion, 2 complete companion record (parts, worn items, vitals, name, points, stamina, skills)"},
    {-97, Stage::Main, &readSecondaryPoints, "Own secondaryPoints"},
    {-94, Stage::Main, &readCooldowns, "Skill cooldown sync (skill id, remaining ms) until the body ends"},
    {-69, Stage::Main, &readMaxStamina, "Own maxStamina"},
    {-68, Stage::Main, &readStamina, "Own stamina"},
    {-61, Stage::Main, &readClanId, "Clan id of a character (own: its Clan record)"},
    {-42, Stage::Main, &readOwnStats, "Own stats, vitals, raise steps, points"},
    {-41, Stage::Main, &readLevelNames, "Level names table"},
    {6, Stage::Main, &readMoney, "Own money amounts and texts; closes the dialog"},
};

}  // namespace

// The span points into the static table above, so the caller may keep it but does not own it.
MessageRowSpan ownCharacterMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg
