/*
 * Reads message 127, whose first byte picks one of five bodies: the whole collection, a change of
 * one entry's owned value, level or progress, or two image ids of a character. The collection
 * lives in the static lists of MissionListScreen, allEntries and ownedEntries. Sub-code 0 hands
 * over a newly read list, while the later sub-codes look entries up by id and change them in
 * place. Read failures anywhere below are thrown and end in readMissionList.
 */
#include <cstdint>
#include <exception>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/Fault.h"
#include "core/ObjectVector.h"
#include "dispatch/MessageFamilies.h"
#include "model/Character.h"
#include "model/ItemOption.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "screens/CollectionEntry.h"
#include "screens/GameScreen.h"
#include "screens/MissionListScreen.h"

namespace rpg {

namespace {

constexpr int8_t SUB_LIST = 0, SUB_OWNED = 1, SUB_LEVEL = 2, SUB_PROGRESS = 3, SUB_IMAGES = 4;
// The fewest bytes an entry takes (a monster preview, two empty texts, no options), and
// the bytes of one option: counts are checked against what the body still holds before
// anything is made for them.
constexpr int32_t LEAST_ENTRY_BYTES = 17;
// An id byte, a two-byte parameter and a level byte.
constexpr int32_t OPTION_BYTES = 4;

// Throws when the announced count cannot fit in the rest of the body: 500 entries of 17 bytes need
// 8500, so a body with 100 left is refused. The product is taken in 64 bits and cannot overflow
// for the counts used here. Passing is no promise that the texts fit as well; the reads themselves
// still have to succeed.
void checkRoom(MessageReader& r, int64_t count, int32_t each, const char* what) {
    if (count * each > int64_t(r.available())) throw Fault(FaultKind::EndOfBody, what);
}

// No options is returned as nullopt, not as an empty vector. A negative count is refused before it
// could reach reserve as a huge size.
std::optional<std::vector<ItemOptionPtr>> readOptions(MessageReader& r) {
    const int8_t count = r.readByte();
    if (count < 0) throw Fault(FaultKind::IndexOutOfRange, "collection entry: negative option count");
    if (count == 0) return std::nullopt;
    checkRoom(r, count, OPTION_BYTES, "collection entry: options beyond the body");
    const auto& table = GameScreen::getInstance()->itemOptionTemplates;
    std::vector<ItemOptionPtr> options;
    options.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        // Both are read unsigned, giving ids from 0 to 255 and parameters from 0 to 65535.
        const int32_t optionId = r.readUnsignedByte();
        const int32_t param = r.readUnsignedShort();
        auto option = std::make_shared<ItemOption>(at(table, optionId), param);
        option->requiredLevel = r.readByte();
        options.push_back(std::move(option));
    }
    return options;
}

// Every field goes into a local first, because the body must be read in this order and C++ does
// not fix the order in which call arguments are evaluated. The smallest entry is 8 bytes of fixed
// fields, 2 for the monster, 4 for two empty texts, and 3 for level, owned and option count, 17 in
// all. A character preview takes 8 bytes in place of the monster's 2.
CollectionEntryPtr readEntry(MessageReader& r, int32_t position) {
    const int16_t id = r.readShort();
    const int16_t icon = r.readShort();
    const int8_t kind = r.readByte();
    const int8_t progress = r.readByte();
    const int8_t progressMax = r.readByte();
    const int8_t isCharacter = r.readByte();
    CharacterPtr character;
    // Stays -1 for an entry that shows a character.
    int32_t monsterTemplate = -1;
    if (isCharacter != 0) {
        const int16_t head = r.readShort();
        const int16_t body = r.readShort();
        const int16_t leg = r.readShort();
        const int16_t aura = r.readShort();
        character = CollectionEntry::makePreviewCharacter(head, body, leg, aura);
    } else {
        monsterTemplate = r.readShort();
    }
    const std::string name = r.readUTF();
    const std::string description = r.readUTF();
    const int8_t level = r.readByte();
    const int8_t owned = r.readByte();
    auto options = readOptions(r);
    auto entry = std::make_shared<CollectionEntry>();
    entry->setEntry(id, position, icon, kind, isCharacter, monsterTemplate, name, description, std::move(character),
                    std::move(options));
    entry->setLevel(level);
    entry->setOwned(owned);
    entry->setProgress(progress, progressMax);
    return entry;
}

// Sub-code 0: the whole collection. The screen's lists change only once every entry is
// read, so a body cut short leaves them as they were.
void readCollection(MessageReader& r) {
    const std::shared_ptr<MissionListScreen> screen = MissionListScreen::getInstance();
    const int16_t count = r.readShort();
    checkRoom(r, count > 0 ? count : 0, LEAST_ENTRY_BYTES, "collection: entries beyond the body");
    ObjectVector<CollectionEntryPtr> list;
    int32_t collected = 0;
    for (int32_t i = 0; i < count; ++i) {
        // Positions count from 1 in the order of the message.
        CollectionEntryPtr entry = readEntry(r, i + 1);
        if (entry->level > 0) ++collected;
        list.addElement(std::move(entry));
    }
    screen->setEntries(list, collected, count);
    screen->switchToMe();
}

// Sets the value on the entry in the full list and then has the owned list built again. The
// rebuild happens even when the id is unknown.
void readOwned(MessageReader& r) {
    const int16_t id = r.readShort();
    const int8_t value = r.readByte();
    if (const CollectionEntryPtr entry = CollectionEntry::findEntry(MissionListScreen::allEntries, id)) {
        entry->setOwned(value);
    }
    MissionListScreen::buildOwnedList();
}

// Sub-code 2: every entry of that id takes the level, and the owned count is taken again
// over the whole list.
void readLevel(MessageReader& r) {
    const int16_t id = r.readShort();
    const int8_t value = r.readByte();
    const ObjectVector<CollectionEntryPtr>& all = MissionListScreen::allEntries;
    int32_t obtained = 0;
    for (int32_t i = 0; i < all.size(); ++i) {
        const CollectionEntryPtr& entry = all.elementRef(i);
        if (!entry) continue;
        // The level is set before it is counted, so the change is in the total. With levels 0, 2,
        // 0 and the first entry raised to 1, obtained is 2 of 3.
        if (entry->id == id) entry->setLevel(value);
        if (entry->level > 0) ++obtained;
    }
    MissionListScreen::setCounts(obtained, all.size());
    // The owned list is not rebuilt here, so its entry is given the level separately.
    if (const CollectionEntryPtr entry = CollectionEntry::findEntry(MissionListScreen::ownedEntries, id)) {
        entry->setLevel(value);
    }
}

// Applies the progress in both lists; an id missing from one of them is skipped there.
void readProgress(MessageReader& r) {
    const int16_t id = r.readShort();
    const int8_t progress = r.readByte();
    const int8_t max = r.readByte();
    for (const auto* list : {&MissionListScreen::allEntries, &MissionListScreen::ownedEntries}) {
        if (const CollectionEntryPtr entry = CollectionEntry::findEntry(*list, id)) entry->setProgress(progress, max);
    }
}

// Sub-code 4: two image ids of a character; for one not on the map nothing more is read.
void readCharacterImages(MessageReader& r) {
    const int32_t charId = r.readInt();
    const int16_t imageId = r.readShort();
    const CharacterPtr me = Character::myCharacter();
    // The own character is matched first, and GameScreen is asked only for other ids.
    const CharacterPtr c = me->charId == charId ? me : GameScreen::findCharacter(charId);
    if (!c) return;
    c->idleImageId = imageId;
    c->footImageId = r.readByte();
}

// Message 127. Its failures end it quietly, with no log line: what was stored before stays.
void readMissionList(Message& message) {
    try {
        MessageReader& r = message.getReader();
        switch (r.readByte()) {
            case SUB_LIST: readCollection(r); break;
            case SUB_OWNED: readOwned(r); break;
            case SUB_LEVEL: readLevel(r); break;
            case SUB_PROGRESS: readProgress(r); break;
            case SUB_IMAGES: readCharacterImages(r); break;
            default: break;
        }
    } catch (const std::exception&) {
    }
}

// Registered for the Pre stage: 127 lies above MAIN_LAST, so a Main row for it would be rejected
// when the table is built.
const MessageRow rows[] = {
    {127, Stage::Pre, &readMissionList,
     "Mission list and collection entries (sub-codes 0-3), character idle/foot image ids (4)"},
};

}  // namespace

// The span refers to the static array above and stays valid for the whole run.
MessageRowSpan missionMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg
