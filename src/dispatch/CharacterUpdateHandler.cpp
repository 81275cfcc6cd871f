/*
 * Applies the server's character updates to the own character, the listed characters and the
 * panels that show them. handleCharacterUpdate reads a sub-code and either handles it in place or
 * passes the message to a helper. All of them advance the same reader, so fields must be read in
 * wire order and a skipped field shifts the rest. Item, skill and body-part helpers are shared
 * between the sub-codes, and some are public for other message readers. Lists are cleared before a
 * full record refills them. Some records have optional tails, where a body that ends early is
 * accepted and other faults are passed on.
 */
#include "dispatch/CharacterUpdateHandler.h"
#include "fx/InfoPanel.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/Fault.h"
#include "model/AmountText.h"
#include "store/LocalStore.h"
#include "fx/ImageEffect.h"
#include "ui/Command.h"
#include "screens/NoticeBox.h"
#include "store/SystemUtil.h"
#include "data/TileMap.h"
#include "fx/Effect.h"
#include "fx/SoundManager.h"
#include "fx/SpecialSkillEffect.h"
#include "fx/TransportCapsule.h"
#include "gfx/ImageCache.h"
#include "model/CompanionSprite.h"
#include "model/DartEffect.h"
#include "model/Character.h"
#include "model/CharacterEffect.h"
#include "model/CharacterEffectTemplate.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/ItemTemplate.h"
#include "model/Monster.h"
#include "model/Skill.h"
#include "model/SkillTemplate.h"
#include "core/GameMath.h"
#include "net/Log.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "requests/RequestService.h"
#include "model/SkillTable.h"
#include "panel/SidePanel.h"
#include "model/TemplateTableById.h"
#include "screens/GameScreen.h"
#include "screens/MissionListScreen.h"
#include "text/UiText.h"

namespace rpg {

namespace {

// The texts of the floating HP and MP changes of the own character.
constexpr const char* GAIN_PREFIX = "+";
constexpr const char* LOSS_PREFIX = "-";
// The companion kinds that greet an HP or an MP gain with a dart, and the dart they throw.
constexpr int16_t HP_GAIN_COMPANION = 5003;
constexpr int16_t MP_GAIN_COMPANION = 5001;
// Also an index into dartTemplates, so that list must hold at least 30 entries before the dart can
// be thrown.
constexpr int32_t GAIN_DART_TEMPLATE = 29;
// The saved-option flag is kept under the character's name followed by this.
constexpr const char* SAVED_OPTION_SUFFIX = "_option";

bool isOwn(int32_t id) { return id == Character::myCharacter()->charId; }

CharacterClassTemplatePtr classTemplateAt(int32_t index) { return at(GameScreen::classTemplates, index); }

// A message whose reader is at its end: the optional tails stop there.
bool atEnd(Message& message) { return message.getReader().available() <= 0; }

// Adds a counted list of skill ids to the own character and sorts once at the end. addOwnSkill
// appends without looking for duplicates, so the caller must empty the lists first. A negative
// count adds nothing.
void readSkillList(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t n = r.readByte();
    for (int32_t i = 0; i < n; ++i) {
        CharacterUpdateHandler::addOwnSkill(SkillTable::get(r.readShort()));
    }
    GameScreen::sortLearnedSkills();
}

// The current skill is left alone on purpose of the refill: addOwnSkill swaps it for the incoming
// skill of the same template. A caller that wants it gone has to reset it as well, as sub-code 1
// does.
void clearOwnSkills(Character& own) {
    own.learnedSkills.removeAllElements();
    own.usableSkills.removeAllElements();
}

// Sub-code 0: the complete own record when the player enters the world.
void readOwnRecord(Message& message) {
    // What belonged to the previous world is dropped first, then the body is read strictly in
    // order: identity, skills, money, equipment, bag, box, icons, looks and clock. Writes go
    // straight to the own character, so a fault midway leaves the fields read so far in place.
    MessageReader& r = message.getReader();
    const CharacterPtr ownPtr = Character::myCharacter();
    Character& own = *ownPtr;
    // A new world: the collection is asked for again when the list opens.
    MissionListScreen::allEntries = ObjectVector<CollectionEntryPtr>();
    TransportCapsule::capsules.clear();
    GameScreen::dropCharacters();
    GameScreen::mapItems.removeAllElements();
    Character::timedIcons.removeAllElements();
    TileMap::loadTileEffectImages();
    own.cameraFollows = true;

    own.charId = r.readInt();
    own.progressStage = r.readByte();
    own.classIndex = r.readByte();
    own.headPart = r.readShort();
    own.name = r.readUTF();
    own.infoFlag = r.readByte();
    own.fightMode = r.readByte();
    own.experience = r.readLong();
    // Runs once the new experience is stored and before anything later in the record is applied.
    own.updateLevel();
    own.hpRegen = r.readShort();
    own.mpRegen = r.readShort();
    own.classTemplate = classTemplateAt(r.readByte());

    clearOwnSkills(own);
    // This record brings no current HP or MP, so the shown values start from what the character
    // holds at this moment.
    if (GameScreen::instance) {
        GameScreen::instance->shownHp = own.hp;
        GameScreen::instance->shownMp = own.mp;
    }
    readSkillList(message);

    // The third amount comes before the second.
    own.gold = r.readLong();
    own.thirdCurrency = r.readInt();
    own.secondCurrency = r.readInt();
    own.goldText = AmountText::shortAmount(own.gold);
    own.secondCurrencyText = SystemUtil::formatShortNumber(own.secondCurrency);
    own.thirdCurrencyText = SystemUtil::formatShortNumber(own.thirdCurrency);

    const int8_t worn = r.readByte();
    // The count is a signed byte. A negative one gives an empty list, and the loop below then does
    // not run.
    own.equipment.assign(size_t(std::max<int32_t>(worn, 0)), nullptr);
    // Defaults go in before the items are read, so a worn item of type 0 or 1 overrides the body
    // or leg part and a missing one leaves the default standing.
    own.setDefaultParts();
    for (int32_t i = 0; i < worn; ++i) {
        ItemPtr item = CharacterUpdateHandler::readItem(message, true);
        // An empty slot is stored as null, which keeps the list index equal to the slot number.
        // Worn items send their option count as an unsigned byte, unlike those in the bag and box.
        own.equipment[size_t(i)] = item;
        if (!item || !item->itemTemplate) continue;
        if (item->itemTemplate->itemType == 0) own.bodyPart = item->itemTemplate->partId;
        else if (item->itemTemplate->itemType == 1) own.legPart = item->itemTemplate->partId;
    }

    const int8_t bagSize = r.readByte();
    own.bag.assign(size_t(std::max<int32_t>(bagSize, 0)), nullptr);
    // The bag loop adds to the count and sets the flags just for items it meets, so old values
    // must go first.
    GameScreen::potionCount = 0;
    GameScreen::ownsItem193 = false;
    GameScreen::ownsItem194 = false;
    for (int32_t i = 0; i < bagSize; ++i) {
        ItemPtr item = CharacterUpdateHandler::readItem(message, false);
        own.bag[size_t(i)] = item;
        if (!item) continue;
        item->bagIndex = i;
        // The bag rows colour the option line by the comparison with what is worn.
        if (item->options) Item::updateCompareValue(item);
        if (!item->itemTemplate) continue;
        // Potions are summed over all stacks: 5 in one slot and 7 in another give 12.
        if (item->itemTemplate->itemType == 6) GameScreen::potionCount += item->quantity;
        if (item->itemTemplate->templateId == GameScreen::SPECIAL_ITEM_A) GameScreen::ownsItem194 = item->quantity >= 1;
        // An owned SPECIAL_ITEM_A in an earlier slot keeps this flag from being set. The outcome
        // therefore depends on slot order, as in the recount after a disguise.
        if (item->itemTemplate->templateId == GameScreen::SPECIAL_ITEM_B && !GameScreen::ownsItem194)
            GameScreen::ownsItem193 = item->quantity >= 1;
    }

    const int8_t boxSize = r.readByte();
    own.box.assign(size_t(std::max<int32_t>(boxSize, 0)), nullptr);
    // The box header counts the occupied slots.
    const SidePanelPtr boxPanel = SidePanel::mainPanel();
    boxPanel->boxUsedSlots = 0;
    for (int32_t i = 0; i < boxSize; ++i) {
        ItemPtr item = CharacterUpdateHandler::readItem(message, false);
        own.box[size_t(i)] = item;
        if (item) boxPanel->boxUsedSlots += 1;
        // The box rows colour the option line as the bag rows do.
        if (item && item->options) Item::updateCompareValue(item);
    }

    own.actionState = Character::STATE_FALL;
    // The name has been read by now, which the key needs. A stored value of 1 or more turns the
    // flag on.
    GameScreen::savedOptionFlag = LocalStore::readInt(own.name + SAVED_OPTION_SUFFIX) >= 1;

    const int16_t pairs = r.readShort();
    // A pair takes four bytes, so a count above the bytes left cannot be true. Refusing it here
    // avoids sizing the lists for data that will not come; a smaller count that is still too large
    // fails in the reads below.
    if (pairs > r.available()) throw Fault(FaultKind::EndOfBody, "head icon pairs");
    Character::headIcons.assign(size_t(std::max<int32_t>(pairs, 0)), 0);
    Character::headIconIds.assign(size_t(std::max<int32_t>(pairs, 0)), 0);
    for (int32_t i = 0; i < pairs; ++i) {
        Character::headIcons[size_t(i)] = r.readShort();
        Character::headIconIds[size_t(i)] = r.readShort();
    }
    // The class's mascot frames and head, for the info panel and the speakers without one.
    const std::shared_ptr<InfoPanel> panel = InfoPanel::getInstance();
    // All rows are zeroed so that looks from an earlier class do not remain.
    for (auto& row : panel->mascotImages) row.fill(0);
    std::array<int32_t, 3> looks{};
    for (int32_t i = 0; i < 3; ++i) looks[size_t(i)] = r.readShort();
    // The three values were read regardless, so a class outside the table loses its looks but does
    // not shift the fields that follow.
    if (own.classIndex >= 0 && own.classIndex < InfoPanel::CLASS_COUNT) panel->mascotImages[size_t(own.classIndex)] = looks;
    own.statusFlag = r.readByte() == 1;
    const int32_t seconds = r.readInt();
    // The offset is local time minus server time in milliseconds. With a local clock of 5,000,000
    // and 4,990 server seconds it is 10,000, and local time minus the offset gives server time
    // again. The seconds are widened before multiplying, since 32 bits overflow from 2,147,484
    // seconds on.
    GameScreen::clockOffset = SystemUtil::currentTimeMillis() - int64_t(seconds) * 1000;
    GameScreen::serverModeByte = r.readByte();

    RequestService& requests = RequestService::getInstance();
    // The answers go out before the optional tail is touched, so a record without one is answered
    // too.
    requests.sendClassIndex(int8_t(own.classIndex));
    requests.sendClientText();

    // Older values of the three image ids stay when the tail is absent. If it breaks off partway,
    // the ids already read are kept.
    if (atEnd(message)) return;
    try {
        own.idleImageId = r.readShort();
        own.footImageId = r.readByte();
        own.overlayImageId = r.readShort();
    } catch (const Fault& fault) {
        if (!CharacterUpdateHandler::endedEarly(fault)) throw;
    }
}

// Sub-codes 5 and 6: the own HP or MP with its floating change.
void readOwnVital(Message& message, bool isHp) {
    const CharacterPtr ownPtr = Character::myCharacter();
    Character& own = *ownPtr;
    // An MP change for a dead character is dropped whole, value included. An HP change must pass,
    // since the character may have died with it at 0.
    if (!isHp && own.isDead()) return;
    // A reference into the character, so the assignment below changes the real field. The old
    // value has to be copied before that to work out the difference.
    int64_t& value = isHp ? own.hp : own.mp;
    const int64_t old = value;
    value = message.readLongOrInt();
    const std::string suffix = isHp ? UiText::gainSuffixA : UiText::gainSuffixB;
    const int32_t textY = own.y - own.height - (isHp ? 20 : 23);
    const int32_t font = isHp ? 0 : 1;
    // From 120 to 150 the text is +30, from 150 to 120 it is -30, and an equal value shows
    // nothing. An MP gain in fight mode 4 also passes without text, sound or dart, though the new
    // value is stored.
    if (value > old && (!isHp || own.fightMode != 4)) {
        GameScreen::addFloatingText(GAIN_PREFIX + std::to_string(value - old) + suffix, own.x, textY, 0,
                                    isHp ? -1 : -2, font);
        SoundManager::getInstance()->playEffect20();
        // A companion of the matching kind throws a harmless dart at its owner; without the
        // dart's template from the server there is none, and the rest of the message stands.
        const CompanionSpritePtr sprite = own.companionSprite;
        const bool dartKnown = size_t(GAIN_DART_TEMPLATE) < GameScreen::dartTemplates.size() &&
                               GameScreen::dartTemplates[size_t(GAIN_DART_TEMPLATE)];
        if (sprite && dartKnown && sprite->spriteImageId == (isHp ? HP_GAIN_COMPANION : MP_GAIN_COMPANION)) {
            // The dart starts 10 to the side the companion faces and 10 below its position.
            DartEffect::launchDartEffect(sprite->currentX + (sprite->spriteFacing == 1 ? 10 : -10), sprite->currentY + 10,
                                         true, DartEffect::MP_LOSS_NONE, DartEffect::MP_LOSS_NONE, ownPtr,
                                         GAIN_DART_TEMPLATE);
        }
    } else if (value < old) {
        GameScreen::addFloatingText(LOSS_PREFIX + std::to_string(old - value) + suffix, own.x, textY, 0,
                                    isHp ? -1 : -2, font);
    }
    // The screen's copy is set in every case that gets this far, including an unchanged value.
    if (GameScreen::instance) (isHp ? GameScreen::instance->shownHp : GameScreen::instance->shownMp) = value;
}

// Sub-codes 10, 11 and 12 share one layout and differ in where the last short goes: back set, body
// or leg. A part of -1 means none was sent, and defaultMissingParts then fills it in.
void readOnePart(Message& message, int32_t subCode) {
    MessageReader& r = message.getReader();
    const CharacterPtr c = GameScreen::findCharacter(r.readInt());
    if (!c) return;
    c->hp = message.readLongOrInt();
    c->maxHp = message.readLongOrInt();
    c->hpRegen = r.readShort();
    c->mpRegen = r.readShort();
    const int16_t part = r.readShort();
    if (subCode == 10) c->backSetId = part;
    else if (subCode == 11) c->bodyPart = part;
    else c->legPart = part;
    CharacterUpdateHandler::defaultMissingParts(*c);
}

// Sub-code 35: the fight flag of a character, and the own focus by it.
void readCombatFlag(Message& message) {
    MessageReader& r = message.getReader();
    const int32_t id = r.readInt();
    const std::shared_ptr<GameScreen> screen = GameScreen::getInstance();
    // On this map the countdown starts for any such message, before it is known whom it concerns.
    if (TileMap::mapId == 130) screen->startDuelCountdown();
    const CharacterPtr ownPtr = Character::myCharacter();
    Character& own = *ownPtr;
    if (id == own.charId) {
        own.fightMode = r.readByte();
        // An active fight starts its countdown over; the fight's test is the duel view's.
        if (GameScreen::isDuelView() && own.fightMode != 0) screen->startDuelCountdown();
        own.focusNpc.reset();
        // The monster focus survives if the new flag still allows an attack on it, so the flag has
        // to be stored first.
        if (!screen->canAttackMonster(own.focusMonster)) own.focusMonster.reset();
        own.focusItem.reset();
    } else if (const CharacterPtr c = GameScreen::findCharacter(id)) {
        c->fightMode = r.readByte();
        // Flags 3 and 4 draw the own focus to that character; other values leave the focus as it
        // was.
        if (c->fightMode == 3 || c->fightMode == 4) own.focusCharacter = c;
    }
    // Looks for one listed character that shares the own flag, zero excepted. With an own flag of
    // 1 and others at 0, 2 and 1, the third matches. The own flag must be up to date here, so this
    // runs after the branch above. One match is enough, because a second would clear the same
    // fields.
    for (int32_t i = 0; i < GameScreen::characters.size(); ++i) {
        const CharacterPtr& c = GameScreen::characters.elementRef(i);
        if (!c || c->fightMode == 0 || c->fightMode != own.fightMode) continue;
        // A focused pet is kept; any other monster gives way.
        if (own.focusMonster && !own.focusMonster->isPet) own.focusMonster.reset();
        own.focusNpc.reset();
        own.focusItem.reset();
        break;
    }
}

// Sub-code 63: the actions the server offers on the focused character. Their ids replace the
// panel's action-id list and each becomes one more command of the character menu.
void readCharacterActions(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t n = r.readByte();
    // Without actions the panel keeps its present list and commands.
    if (n < 1) return;
    const SidePanelPtr panel = SidePanel::mainPanel();
    // The id list is replaced, whereas the commands below are appended to those the menu already
    // has.
    panel->commandArgTexts.removeAllElements();
    NoticeBox::showWait();
    for (int32_t i = 0; i < n; ++i) {
        const std::string caption = r.readUTF();
        const std::string description = r.readUTF();
        const int16_t actionId = r.readShort();
        panel->commandArgTexts.addElement(OptText(std::to_string(actionId)));
        const CharacterPtr focus = Character::myCharacter()->focusCharacter;
        deref(focus).chosenActionId = actionId;
        auto command = std::make_shared<Command>(caption, GameScreen::ACTION_CHOSEN_CHARACTER_ACTION, focus);
        command->subText = description;
        panel->commandList.addElement(command);
    }
    NoticeBox::hide();
    panel->rowHeight = 24;
    // Counts the whole menu, including commands that were there before this message.
    panel->rowCount = panel->commandList.size();
    // The scroll range is what does not fit: 10 rows of 24 in a height of 180 leave 60, while 5
    // rows need 120 and leave 0. Without the lower bound a short menu would get a negative range.
    panel->maxScroll = std::max(0, panel->rowCount * 24 - panel->contentHeight);
    panel->scrollTarget = panel->scrollOffset = 0;
}

}  // namespace

// Tells a body that simply stopped from a real failure. Callers rethrow whatever this refuses, so
// a new fault kind is passed on unless it is added here.
bool CharacterUpdateHandler::endedEarly(const Fault& fault) {
    return fault.kind() == FaultKind::EndOfBody || fault.kind() == FaultKind::IndexOutOfRange;
}

// The own character is tested first, then the list. The result is null when neither matches, so
// callers must check it, and must decide whether remaining fields still have to be read.
CharacterPtr CharacterUpdateHandler::ownOrListed(int32_t characterId) {
    if (isOwn(characterId)) return Character::myCharacter();
    return GameScreen::findCharacter(characterId);
}

// A part of -1 means not given. The back set has a default for class 0 alone; with other classes
// -1 stays, as a valid value for none.
void CharacterUpdateHandler::defaultMissingParts(Character& c) {
    if (c.backSetId == -1 && c.classIndex == 0) c.backSetId = 0;
    if (c.bodyPart == -1) c.setDefaultBody();
    if (c.legPart == -1) c.setDefaultLeg();
}

// Takes off old auras before attaching the one named by auraEffectId, so calling it twice does not
// stack two. An id that is no aura effect just clears. The id must be stored on the character
// beforehand.
void CharacterUpdateHandler::applyAura(Character& c) {
    // Most characters carry no effect at all: nothing to look for.
    for (int32_t id = 201; id <= 254 && !c.attachedEffects.isEmpty(); ++id) {
        // Removal can empty the list, which the loop condition notices and ends on.
        if (c.findAttachedEffect(id)) c.removeEffects(0, id);
    }
    if (!isAuraEffect(c.auraEffectId)) return;
    // The effect needs a shared pointer, but this method gets a plain reference. Locking the weak
    // one yields null for a character that is not owned by a shared pointer, so callers must pass
    // an owned one.
    auto aura = std::make_shared<Effect>(c.auraEffectId, c.weak_from_this().lock(), 2, -1, 10, 1);
    // Mode 5 is none of the play modes: the aura keeps the frame its first update picks.
    aura->mode = 5;
    c.attachEffect(aura);
}

// Reads one item slot. A template id of -1 stands for an empty slot and has no further bytes. The
// flag chooses how the option count is read: the byte 0xC8 is 200 options when unsigned, but -56
// and so none when signed. Passing the wrong one shifts everything after the item.
ItemPtr CharacterUpdateHandler::readItem(Message& message, bool unsignedOptionCount) {
    MessageReader& r = message.getReader();
    const int16_t templateId = r.readShort();
    if (templateId == -1) return nullptr;
    auto item = std::make_shared<Item>();
    item->itemTemplate = TemplateTableById::get(templateId);
    item->quantity = r.readInt();
    item->infoText = r.readUTF();
    item->detailText = r.readUTF();
    const int32_t n = unsignedOptionCount ? r.readUnsignedByte() : r.readByte();
    // The options member is left unset here, which callers test before comparing the item.
    if (n <= 0) return item;
    readItemOptions(message, *item, n);
    return item;
}

// Reads n options of an id and a parameter each. An id of -1 leaves a null entry, so the list
// keeps its length and readers of it must expect gaps. The parameter is read even then, as it is
// always in the body.
void CharacterUpdateHandler::readItemOptions(Message& message, Item& item, int32_t n) {
    // Each option takes at least two bytes: a count the body cannot hold is refused first.
    if (n > message.getReader().available()) throw Fault(FaultKind::EndOfBody, "item options");
    std::vector<ItemOptionPtr> options(static_cast<size_t>(std::max(n, 0)));
    const auto& table = GameScreen::getInstance()->itemOptionTemplates;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t optionId = message.readUByteOrInt();
        const int32_t param = message.readUShortOrInt();
        if (optionId != -1) options[size_t(i)] = ItemOption::fromId(optionId, param, table);
    }
    // Assigned after the last option is read, so a fault on the way leaves the item's earlier
    // options whole.
    item.options = std::move(options);
}

// Adds a skill to the learned list and, if it can be used, to the usable list as well. A null
// skill, such as one the table does not have, is ignored. Duplicates are not looked for.
void CharacterUpdateHandler::addOwnSkill(const SkillPtr& skill) {
    const CharacterPtr ownPtr = Character::myCharacter();
    Character& own = *ownPtr;
    if (!skill) return;
    // The first skill to arrive becomes the current one if there is none. Later ones replace it
    // just when they share its template, which brings in a new level without changing the
    // selection.
    if (!own.currentSkill || skill->skillTemplate == own.currentSkill->skillTemplate) own.currentSkill = skill;
    own.learnedSkills.addElement(skill);
    const SkillTemplatePtr t = skill->skillTemplate;
    if (!t || t->type < 1 || t->type > 4) return;
    // With maxPoints 0 the points do not matter. With maxPoints 7 a skill at 0 points stays
    // learned but not usable, and at 1 point it is usable. A negative maximum is never usable.
    if (t->maxPoints != 0 && (t->maxPoints < 0 || skill->point <= 0)) return;
    // The server hears the selected skill again whenever a skill of its template comes in.
    if (own.currentSkill && own.currentSkill->skillTemplate == t) RequestService::getInstance().selectSkill(t->id);
    own.usableSkills.addElement(skill);
}

// Fills a listed character from its full record. False means the body ended early: fields read up
// to there are kept, and the caller should read no further. Other faults pass through.
bool CharacterUpdateHandler::readCharacterParts(const CharacterPtr& character, Message& message) {
    Character& c = deref(character);
    MessageReader& r = message.getReader();
    try {
        c.level = r.readByte();
        c.notTargetable = r.readBoolean();
        c.fightMode = r.readByte();
        c.classTemplate = classTemplateAt(r.readByte());
        c.classIndex = r.readByte();
        c.headPart = r.readShort();
        c.name = r.readUTF();
        c.hp = message.readLongOrInt();
        // Shown and real HP start equal, so a newly listed character has no difference between
        // them to catch up.
        c.shownHp = c.hp;
        if (c.hp == 0) c.actionState = Character::STATE_DEAD;
        c.maxHp = message.readLongOrInt();
        if (c.y >= TileMap::pixelHeight - 100) c.nearMapBottom = true;
        c.bodyPart = r.readShort();
        c.legPart = r.readShort();
        c.auraEffectId = r.readUnsignedByte();
        c.partsLoaded = true;
        // Not used, but it has to be taken off the body before the position.
        r.readByte();
        // Needs the class index and both parts, so it cannot move above their reads.
        defaultMissingParts(c);
        c.x = r.readShort();
        c.y = r.readShort();
        // The last position starts at the new one, so entering the map does not count as a move.
        c.lastPositionX = c.x;
        c.lastPositionY = c.y;
        c.hpRegen = r.readShort();
        c.mpRegen = r.readShort();
        const int8_t n = r.readByte();
        for (int32_t i = 0; i < n; ++i) {
            const int8_t kind = r.readByte();
            const int32_t start = r.readInt();
            const int32_t duration = r.readInt();
            const int16_t value = r.readShort();
            auto effect = std::make_shared<CharacterEffect>(kind, start, duration, value);
            c.timedEffects.addElement(effect);
            // An invisibility effect overrides the targetable flag read near the start of the
            // record.
            if (effect->effectTemplate && effect->effectTemplate->makesInvisible()) c.notTargetable = true;
        }
    } catch (const Fault& fault) {
        if (!CharacterUpdateHandler::endedEarly(fault)) throw;
        return false;
    }
    return true;
}

// Changes a skill in one of three ways. Without a mode byte, or with -1, the held skill is
// replaced by the one with this id. Mode 0 sets its percent value, and mode 1 loads effect images.
// Other modes do nothing.
void CharacterUpdateHandler::handleSkillUpdate(Message& message) {
    MessageReader& r = message.getReader();
    const int16_t id = r.readShort();
    int8_t mode = -1;
    if (r.available() > 0) mode = r.readByte();
    const CharacterPtr ownPtr = Character::myCharacter();
    Character& own = *ownPtr;
    if (mode == -1) {
        const SkillPtr skill = SkillTable::get(id);
        if (!skill) return;
        // The match goes by template and not by id, so a record with a different id can take the
        // place of the one held. Null entries never match.
        const auto sameTemplate = [&](const SkillPtr& s) { return s && s->skillTemplate == skill->skillTemplate; };
        // Each list is searched on its own and its first match replaced. A skill missing from a
        // list is not added to it.
        for (auto* list : {&own.learnedSkills, &own.usableSkills}) {
            for (int32_t i = 0; i < list->size(); ++i) {
                if (sameTemplate(list->elementAt(i))) {
                    list->setElementAt(skill, i);
                    break;
                }
            }
        }
        // Both bars hold their own pointers to the skill, so they would keep the old record if
        // just the lists were changed.
        for (auto* bar : {&GameScreen::skillBar1, &GameScreen::skillBar2}) {
            for (auto& slot : *bar) {
                if (sameTemplate(slot)) {
                    slot = skill;
                    break;
                }
            }
        }
        if (sameTemplate(own.currentSkill)) own.currentSkill = skill;
        if (skill && skill->skillTemplate) {
            InfoPanel::getInstance()->showMessage(UiText::skillLearnedPrefix + skill->skillTemplate->name +
                                                      UiText::skillLearnedMiddle + std::to_string(skill->point),
                                                  0);
        }
    } else if (mode == 0) {
        const int16_t value = r.readShort();
        for (int32_t i = 0; i < own.learnedSkills.size(); ++i) {
            const SkillPtr s = own.learnedSkills.elementAt(i);
            if (s && s->id == id) {
                // Set on the shared skill object, so the usable list and any bar slot with the
                // same pointer see it without a search.
                s->percentValue = value;
                break;
            }
        }
    } else if (mode == 1) {
        const int8_t level = r.readByte();
        // The skill's own effect strips at this level are fetched ahead of its first use.
        for (int32_t i = 0; i < own.learnedSkills.size(); ++i) {
            const SkillPtr s = own.learnedSkills.elementAt(i);
            if (!s || s->id != id) continue;
            // The frames 0 to 19 are requested; the returned images are not needed here, since the
            // cache passed in is where they are kept.
            for (int32_t frame = 0; frame < 20; ++frame)
                ImageCache::getImage(SpecialSkillEffect::stripName(id, level, frame), ImageCache::images);
            break;
        }
    }
}

// The first byte is the sub-code and the rest of the body depends on it. Sub-codes for other
// characters give up when the id is not listed, which is harmless to later messages because each
// has its own body. An unknown sub-code is ignored.
void CharacterUpdateHandler::handleCharacterUpdate(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t subCode = r.readByte();
    const CharacterPtr ownPtr = Character::myCharacter();
    Character& own = *ownPtr;
    switch (subCode) {
        case 0: readOwnRecord(message); break;
        case 1:
            // A new class makes the old skills invalid, current one included. The new skills are
            // not in this message.
            own.classTemplate = classTemplateAt(r.readByte());
            own.statPoints = r.readLong();
            clearOwnSkills(own);
            own.currentSkill.reset();
            break;
        case 2:
            // A dead character is not refilled, as that would give it HP without a revival. Its
            // skill list is still replaced.
            if (!own.isDead()) {
                own.hp = own.maxHp;
                own.mp = own.maxMp;
            }
            clearOwnSkills(own);
            readSkillList(message);
            // The game screen's option mode, which this sub-code would end, is never entered by this
            // client: nothing sets it, so there is no option index or soft key to take back.
            break;
        case 4:
            // The order differs from the full record: HP and MP lie between the second and third
            // amounts.
            own.gold = r.readLong();
            own.secondCurrency = r.readInt();
            own.hp = message.readLongOrInt();
            own.mp = message.readLongOrInt();
            own.thirdCurrency = r.readInt();
            own.goldText = AmountText::shortAmountFine(own.gold);
            own.secondCurrencyText = SystemUtil::formatShortNumber(own.secondCurrency);
            own.thirdCurrencyText = SystemUtil::formatShortNumber(own.thirdCurrency);
            break;
        case 5: readOwnVital(message, true); break;
        case 6: readOwnVital(message, false); break;
        case 7: {
            const CharacterPtr c = GameScreen::findCharacter(r.readInt());
            if (!c) return;
            c->clanId = r.readInt();
            if (c->clanId == -2) c->specialMark = true;
            // On an early end the image ids cannot follow, so nothing more is tried.
            if (!readCharacterParts(c, message)) return;
            if (atEnd(message)) return;
            try {
                c->idleImageId = r.readShort();
                c->footImageId = r.readByte();
                c->overlayImageId = r.readShort();
            } catch (const Fault& fault) {
                if (!CharacterUpdateHandler::endedEarly(fault)) throw;
                return;
            }
            if (c->auraEffectId >= 201) {
                auto aura = std::make_shared<Effect>(c->auraEffectId, c, 2, -1, 10, 1);
                aura->mode = 5;
                c->attachEffect(aura);
            } else {
                c->removeEffects(0, 201);
            }
            break;
        }
        case 8: {
            const CharacterPtr c = GameScreen::findCharacter(r.readInt());
            if (c) c->speed = r.readByte();
            break;
        }
        case 9: {
            const CharacterPtr c = GameScreen::findCharacter(r.readInt());
            if (!c) return;
            c->hp = message.readLongOrInt();
            c->maxHp = message.readLongOrInt();
            break;
        }
        case 10:
        case 11:
        case 12: readOnePart(message, subCode); break;
        case 13: {
            // This vitals update accepts the own id too, whereas sub-codes 9, 14 and 15 search the
            // list of characters alone.
            const CharacterPtr c = ownOrListed(r.readInt());
            if (!c) return;
            c->hp = message.readLongOrInt();
            c->maxHp = message.readLongOrInt();
            c->hpRegen = r.readShort();
            c->mpRegen = r.readShort();
            break;
        }
        case 14: {
            const CharacterPtr c = GameScreen::findCharacter(r.readInt());
            if (!c) return;
            c->hp = message.readLongOrInt();
            // Kind 1 plays two effects and kind 2 shows the character hurt. Any other value
            // changes HP silently.
            const int8_t kind = r.readByte();
            if (kind == 1) {
                ImageEffect::playOnCharacter(11, c, 1);
                ImageEffect::playOnCharacter(104, c, 1);
            }
            if (kind == 2) c->hurt();
            // The maximum is optional. Four bytes are the least a number read this way can take,
            // so fewer mean it was not sent.
            if (r.available() >= 4) c->maxHp = message.readLongOrInt();
            break;
        }
        case 15: {
            const CharacterPtr c = GameScreen::findCharacter(r.readInt());
            if (!c) return;
            c->hp = message.readLongOrInt();
            c->maxHp = message.readLongOrInt();
            c->x = r.readShort();
            c->y = r.readShort();
            c->targetY = 3;
            c->actionState = Character::STATE_STAND;
            ImageEffect::playOnCharacter(109, c, 1);
            break;
        }
        case 19: own.mergeBoxStacks(); break;
        case 21: {
            const int32_t n = r.readInt();
            // The amount moves from the reserve to the gold at hand: 500 and 1,000 with 200 moved
            // become 300 and 1,200. A negative amount moves the other way, and the sum stays the
            // same.
            own.reserveGold -= n;
            own.gold += n;
            own.goldText = SystemUtil::formatShortNumber(own.gold);
            break;
        }
        case 23: {
            const int16_t id = r.readShort();
            const SkillPtr learned = SkillTable::get(id);
            addOwnSkill(learned);
            // The skill is added for any id the table knows, but these three ids arrive without a
            // notice.
            if (id != 0 && id != 14 && id != 28 && learned && learned->skillTemplate) {
                InfoPanel::getInstance()->showMessage(UiText::skillNewText + ": " + learned->skillTemplate->name, 0);
            }
            break;
        }
        case 35: readCombatFlag(message); break;
        case 61: {
            const std::string key = r.readUTF();
            const int32_t length = r.readInt();
            // Checked before the buffer is made. A negative length would turn into a huge size in
            // the cast, and one beyond the body could not be filled.
            if (length < 0 || length > r.available()) throw Fault(FaultKind::EndOfBody, "client data");
            ByteArray bytes(static_cast<size_t>(length));
            r.readFully(bytes);
            Log::info("client data " + key + " of " + std::to_string(length) + " bytes");
            // An empty block is no record: the bar then fills from the learned skills.
            const std::optional<ByteArray> block = bytes.empty() ? std::nullopt : std::optional<ByteArray>(bytes);
            const std::shared_ptr<GameScreen> screen = GameScreen::getInstance();
            if (key == SKILL_BAR2_KEY) {
                screen->setSkillBar(2, block);
            } else if (key == SKILL_BAR1_KEY) {
                screen->setSkillBar(1, block);
            } else if (key == SELECTED_SKILL_KEY) {
                // The selected skill takes the raw bytes, so it gets an empty block as such, where
                // the bars are given no value instead.
                screen->selectSkillFromBytes(bytes);
            }
            break;
        }
        case 62: handleSkillUpdate(message); break;
        case 63: readCharacterActions(message); break;
        default: break;
    }
}

}  // namespace rpg
