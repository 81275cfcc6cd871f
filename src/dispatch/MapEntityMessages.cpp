/*
 * Applies the messages about things on the map: skills played on targets, monster looks and
 * maximum HP, items dropped, picked up and removed, and the start of a map change. Each handler
 * reads its body in wire order and writes straight into shared state, chiefly the lists of
 * GameScreen and the own Character, so what it changed before a Fault stays changed. A map item's
 * life runs across several handlers: a drop adds it to GameScreen::mapItems, a pick-up only sends
 * it flying, and message -21 takes it out. The rows at the end bind the handlers to their
 * commands, all in the Main stage.
 */
#include <exception>
#include <iterator>
#include <string>
#include <vector>

#include "core/Fault.h"
#include "fx/InfoPanel.h"
#include "model/AmountText.h"
#include "store/SystemUtil.h"
#include "data/TileMap.h"
#include "dispatch/MessageFamilies.h"
#include "fx/ImageEffect.h"
#include "fx/SoundManager.h"
#include "model/Character.h"
#include "model/CompanionSprite.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/SkillPaint.h"
#include "core/GameMath.h"
#include "net/Log.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"

namespace rpg {

namespace {

// A skill plays on at most this many targets of one kind.
constexpr size_t MAX_TARGETS = 10;
// The money-carrying item types and what their floating text starts with.
constexpr int32_t TYPE_MONEY = 9;
constexpr int32_t TYPE_MONEY_B = 10;
constexpr int32_t TYPE_MONEY_C = 34;
constexpr const char* MONEY_SIGN = "+";
// Floating text colours of the three currencies (font kinds of the floating texts).
constexpr int32_t FONT_MONEY = 3;
constexpr int32_t FONT_MONEY_B = 4;
constexpr int32_t FONT_MONEY_C = 5;
constexpr const char* PICKED_PREFIX = "Picked up";
constexpr const char* PICKED_SEPARATOR = " ";
// The companion that sparkles when the own character picks something up.
constexpr int32_t SPARKLING_COMPANION = 4683;
constexpr int32_t PICK_SPARKLE_EFFECT = 55;
constexpr const char* LIST_END_TEXT = "target list ends: ";

// Compares with the own character first and asks GameScreen only for other ids. The result may be
// null, so callers test it before use.
CharacterPtr ownOrFound(int32_t id) {
    const CharacterPtr own = Character::myCharacter();
    if (own && own->charId == id) return own;
    return GameScreen::findCharacter(id);
}

// In the air means that the tile at the character's own x and y lacks the T_GROUND flag.
bool inAirAt(const Character& c) { return !TileMap::tileTypeAt(c.x, c.y, TileMap::T_GROUND); }

void playSkill(Character& c, int32_t number) {
    const SkillPaintPtr paint = at(GameScreen::skillPaints, number);
    c.useSkill(paint, inAirAt(c));
}

// Direction 1 points toward larger x, and an equal x counts as that side: from x 100, a target at
// 100 gives 1 and one at 99 gives -1.
void faceToward(Character& c, int32_t targetX) { c.direction = c.x <= targetX ? 1 : -1; }

// -4: a skill on monsters (counted) and then on characters (until the body ends).
void readSkillOnTargets(Message& message) {
    MessageReader& reader = message.getReader();
    const CharacterPtr c = GameScreen::findCharacter(reader.readInt());
    if (!c) return;
    // Read unsigned so that skill numbers above 127 stay positive: byte 0xC8 is 200, not -56.
    playSkill(*c, reader.readUnsignedByte());
    const int8_t n = reader.readByte();
    // Must come before the cast below: -1 turned into size_t would ask for a gigantic vector.
    if (n < 0) throwFault(FaultKind::IndexOutOfRange, "negative monster count");
    std::vector<MonsterPtr> monsters(static_cast<size_t>(n));
    // A monster that is not found stays in the list as null, so positions match the message. Only
    // the first one turns the character.
    for (size_t i = 0; i < monsters.size(); ++i) {
        monsters[i] = GameScreen::monsterAt(reader.readByte());
        if (i == 0 && monsters[0]) faceToward(*c, monsters[0]->x);
    }
    // The monsters are stored before any character id is read, so a message that names no
    // characters still leaves them as the targets.
    c->targetMonsters = monsters;
    c->focusCharacter.reset();
    c->focusMonster = at(monsters, 0);
    std::vector<CharacterPtr> targets;
    // No count is sent for the characters, so running out of body is the normal end of a list
    // shorter than ten. With three ids the fourth readInt throws, the catch logs it, and the three
    // already read are kept.
    try {
        while (targets.size() < MAX_TARGETS) {
            // Each target that is found turns the character again, so the last one found decides
            // the facing. Ids that are not found are stored as null and still count toward the
            // limit.
            const CharacterPtr t = ownOrFound(reader.readInt());
            if (t) faceToward(*c, t->x);
            targets.push_back(t);
        }
    } catch (const Fault& end) {
        Log::info(std::string(LIST_END_TEXT) + end.what());
    }
    if (targets.empty()) return;
    // Once characters were listed, the focus moves from the monster to the first of them.
    // targetMonsters keeps the list set above.
    c->targetCharacters = targets;
    c->focusCharacter = targets[0];
    c->focusMonster.reset();
}

// 54: a skill on monsters until the body ends.
void readSkillOnMonsters(Message& message) {
    MessageReader& reader = message.getReader();
    const CharacterPtr c = GameScreen::findCharacter(reader.readInt());
    Character& character = deref(c);
    playSkill(character, reader.readUnsignedByte());
    std::vector<MonsterPtr> monsters;
    // Ends like the character list of message -4: at ten entries or when the body runs out,
    // whichever comes first. Here too the last monster found decides the facing.
    try {
        while (monsters.size() < MAX_TARGETS) {
            const MonsterPtr m = GameScreen::monsterAt(reader.readByte());
            if (m) faceToward(character, m->x);
            monsters.push_back(m);
        }
    } catch (const Fault& end) {
        Log::info(std::string(LIST_END_TEXT) + end.what());
    }
    // With no monster listed the earlier targets and focus stay as they were, although the skill
    // has already been started.
    if (monsters.empty()) return;
    character.targetMonsters = monsters;
    character.focusCharacter.reset();
    character.focusMonster = monsters[0];
}

// -112: a monster drawn as a small image, or as its sprite again.
void readMonsterLook(Message& message) {
    MessageReader& reader = message.getReader();
    const int8_t mode = reader.readByte();
    // Mode 0 carries only the monster index, mode 1 the index and then an image id. Any other mode
    // changes nothing.
    if (mode == 0) {
        deref(GameScreen::monsterAt(reader.readByte())).clearImageMode();
    } else if (mode == 1) {
        const int8_t index = reader.readByte();
        const int16_t id = reader.readShort();
        deref(GameScreen::monsterAt(index)).setImageMode(id);
    }
}

// -84: the index is read unsigned, so 128 to 255 address the far end of a long list.
void readMonsterMaxHp(Message& message) {
    const MonsterPtr monster = GameScreen::monsters.elementAt(message.getReader().readUnsignedByte());
    if (!monster) return;
    monster->maxHp = message.readLongOrInt();
}

// -14: another character drops an item.
void readOtherDrop(Message& message) {
    MessageReader& reader = message.getReader();
    const CharacterPtr c = GameScreen::findCharacter(reader.readInt());
    if (!c) return;
    const int16_t id = reader.readShort();
    const int16_t templateId = reader.readShort();
    const int16_t toX = reader.readShort();
    const int16_t toY = reader.readShort();
    // The item gets both the character's present position and the landing point from the message.
    GameScreen::mapItems.addElement(MapItem::dropped(id, templateId, c->x, c->y, toX, toY));
}

// -18: the own character drops the item of a bag slot.
void readOwnDrop(Message& message) {
    MessageReader& reader = message.getReader();
    const CharacterPtr own = Character::myCharacter();
    const int8_t slot = reader.readByte();
    const int16_t id = reader.readShort();
    const int16_t toX = reader.readShort();
    const int16_t toY = reader.readShort();
    // A reference to the bag slot itself, not a copy of the pointer, so that the reset at the end
    // empties the slot.
    ItemPtr& item = at(own->bag, slot);
    const Item& dropped = deref(item);
    const int32_t templateId = deref(dropped.itemTemplate).templateId;
    GameScreen::mapItems.addElement(MapItem::dropped(id, templateId, own->x, own->y, toX, toY));
    // Comes last: the template id is taken from this item, and a Fault in an earlier step leaves
    // the item in the bag.
    item.reset();
}

// Gives the index of the first item with that id, or -1. Stored ids are cut to 16 bits to match
// what the messages carry: a stored 70000 is compared as 4464. Empty slots are skipped.
int32_t indexOfMapItem(int16_t id) {
    for (int32_t i = 0; i < GameScreen::mapItems.size(); ++i) {
        const MapItemPtr& item = GameScreen::mapItems.elementRef(i);
        if (item && int16_t(item->mapItemId) == id) return i;
    }
    return -1;
}

// -19: another character picks up a map item.
void readOtherPickUp(Message& message) {
    MessageReader& reader = message.getReader();
    const int16_t id = reader.readShort();
    const int32_t charId = reader.readInt();
    const MapItemPtr item = GameScreen::mapItems.elementAt(indexOfMapItem(id));
    if (!item) return;
    const CharacterPtr c = GameScreen::findCharacter(charId);
    if (!c) return;
    // Aims 10 above the character's y. The item stays in the map list until its removal message
    // arrives.
    item->flyTo(c->x, c->y - 10);
    // Unlike faceToward, an equal x keeps the direction the character already has.
    if (item->x < c->x) {
        c->direction = -1;
    } else if (item->x > c->x) {
        c->direction = 1;
    }
}

// -20: the own character picks up a map item.
void readOwnPickUp(Message& message) {
    MessageReader& reader = message.getReader();
    const CharacterPtr own = Character::myCharacter();
    // Cleared before the lookup, so the focus goes even when the item is no longer on the map.
    own->focusItem.reset();
    const MapItemPtr item = GameScreen::mapItems.elementAt(indexOfMapItem(reader.readShort()));
    if (!item) return;
    item->flyTo(own->x, own->y - 10);
    const std::string text = reader.readUTF();
    const ItemTemplate& templ = deref(item->itemTemplate);
    const int32_t type = templ.itemType;
    const bool money = type == TYPE_MONEY || type == TYPE_MONEY_B || type == TYPE_MONEY_C;
    int32_t amount = 0;
    // Every item may carry one short, and the money types a second one that replaces it. For gold
    // with the shorts 1 and 500, amount ends as 500 and gold grows by 500. A body that stops early
    // is caught here: amount keeps the last value read, and a balance whose short is missing is
    // not touched.
    try {
        amount = reader.readShort();
        if (type == TYPE_MONEY) {
            amount = reader.readShort();
            own->gold += amount;
            own->goldText = AmountText::shortAmount(own->gold);
        } else if (type == TYPE_MONEY_B) {
            amount = reader.readShort();
            own->secondCurrency += amount;
            own->secondCurrencyText = SystemUtil::formatShortNumber(own->secondCurrency);
        } else if (type == TYPE_MONEY_C) {
            amount = reader.readShort();
            own->thirdCurrency += amount;
            own->thirdCurrencyText = SystemUtil::formatShortNumber(own->thirdCurrency);
        }
    } catch (const Fault& end) {
        Log::info(std::string("pick-up amount: ") + end.what());
    }
    // A text from the server takes the place of the standard message, the sound and the sparkle,
    // but the balances above are already updated. A text of a single byte goes to the log only.
    if (!text.empty()) {
        if (text.size() == 1) {
            Log::info(text);
        } else {
            InfoPanel::getInstance()->showMessage(text, 0);
        }
        return;
    }
    if (money) {
        // A negative number brings its own minus sign, so only the others get the plus: 50 shows
        // as "+50", 0 as "+0" and -50 as "-50".
        const std::string shown = (amount < 0 ? std::string() : std::string(MONEY_SIGN)) + std::to_string(amount);
        const int32_t font = type == TYPE_MONEY ? FONT_MONEY : (type == TYPE_MONEY_B ? FONT_MONEY_B : FONT_MONEY_C);
        GameScreen::addFloatingText(shown, own->x, own->y - own->height, 0, -2, font);
    } else {
        std::string line = std::string(PICKED_PREFIX) + PICKED_SEPARATOR;
        // The number is left out below 1: amount 5 gives "Picked up 5 " and the name, amount 0
        // gives "Picked up " and the name.
        if (amount >= 1) line += std::to_string(amount) + PICKED_SEPARATOR;
        line += templ.name;
        InfoPanel::getInstance()->showMessage(line, 0);
    }
    SoundManager::getInstance()->playEffect0();
    // The effect plays twice, at the companion and at the character, and only for an amount of at
    // least 1.
    if (amount >= 1 && own->companionSprite && own->companionSprite->spriteImageId == SPARKLING_COMPANION) {
        const CompanionSprite& sprite = *own->companionSprite;
        ImageEffect::playAt(PICK_SPARKLE_EFFECT, sprite.currentX, sprite.currentY, 1);
        ImageEffect::playAt(PICK_SPARKLE_EFFECT, own->x, own->y, 1);
    }
}

// -21: a map item is removed.
void readMapItemRemoved(Message& message) {
    const int32_t index = indexOfMapItem(message.getReader().readShort());
    // An unknown id gives -1 and is ignored, so a second removal of the same item does no harm.
    if (index >= 0) GameScreen::mapItems.removeElementAt(index);
}

// -22: a map change begins; the own character lets go of everything it aimed at.
void readTargetingReset(Message&) {
    // Both switches are only set here; no handler among these rows clears them again.
    Character::positionReportsStopped = true;
    Character::inputBlocked = true;
    const CharacterPtr own = Character::myCharacter();
    own->focusMonster.reset();
    own->focusNpc.reset();
    own->focusCharacter.reset();
    own->focusItem.reset();
    own->focusCandidates.removeAllElements();
    own->sentX = -9999;
    own->sentY = -9999;
    // Open question: two counters of the world input are set to 0 here, and which two of
    // the game screen's they are is not known; none is touched.
    if (const auto screen = GameScreen::instance) {
        // Even the revive command the input reset may have just placed goes.
        screen->resetHudInput();
        screen->centreCommand.reset();
    }
}

// Map entity messages: skills played, looks, drops and pick-ups.
const MessageRow rows[] = {
    {-112, Stage::Main, &readMonsterLook, "A monster drawn as a small image or as its sprite"},
    {-84, Stage::Main, &readMonsterMaxHp, "A monster's maximum HP"},
    {-22, Stage::Main, &readTargetingReset, "The own character's targeting is reset (map exit pending)"},
    {-21, Stage::Main, &readMapItemRemoved, "A map item is removed"},
    {-20, Stage::Main, &readOwnPickUp, "The own character picks up a map item (money, texts, effects)"},
    {-19, Stage::Main, &readOtherPickUp, "Another character picks up a map item"},
    {-18, Stage::Main, &readOwnDrop, "The own character drops an item from its bag slot"},
    {-14, Stage::Main, &readOtherDrop, "Another character drops an item on the map"},
    {-4, Stage::Main, &readSkillOnTargets, "A character plays a skill on monsters (counted) and characters (until the end, max 10)"},
    {54, Stage::Main, &readSkillOnMonsters, "A character plays a skill on monsters (until the end, max 10)"},
};

}  // namespace

// The span points into the static rows above, which live as long as the program, so callers may
// keep it.
MessageRowSpan mapEntityMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg
