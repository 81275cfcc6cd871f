/*
 * Turns the byte stream of the template blocks into shared tables for map names, NPCs, monsters,
 * skills, classes and items. The public readers walk a block front to back, and small helpers
 * build one record each, so the order of the read calls is the wire format itself. A record's
 * position in its list mostly serves as its id. Tables are held in statics or on the game screen
 * and are largely filled in place, so a fault halfway leaves the records read up to then. Only the
 * item parts are written to the local store, after the whole part has been read.
 */
#include "data/TemplateReaders.h"

#include <memory>

#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "assist/AssistController.h"
#include "data/GameDataBlocks.h"
#include "data/TileMap.h"
#include "gfx/GameFont.h"
#include "model/CharacterClassTemplate.h"
#include "model/CharacterStateTable.h"
#include "model/ItemOptionTemplate.h"
#include "model/ItemTemplate.h"
#include "model/Monster.h"
#include "model/MonsterTemplate.h"
#include "model/Npc.h"
#include "model/NpcTemplate.h"
#include "model/Skill.h"
#include "model/SkillOptionTemplate.h"
#include "model/SkillTemplate.h"
#include "net/MessageReader.h"
#include "model/SkillTable.h"
#include "model/TemplateTableById.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {

// The fewest bytes each record can take on the wire (a text takes at least its length).
constexpr int32_t TEXT_MIN = 2;
// Name, three shorts for head, body and leg, and the menu count byte: 2 + 6 + 1 = 9. The id is not
// sent. A field added to a reader below has to be added to its minimum here as well.
constexpr int32_t NPC_MIN = TEXT_MIN + 6 + 1;
constexpr int32_t MONSTER_MIN = 1 + TEXT_MIN + 4 + 3;
constexpr int32_t SKILL_TEMPLATE_MIN = 1 + TEXT_MIN + 3 + 2 + TEXT_MIN + TEXT_MIN + 1;
// The 8 is the long powerRequired and the 4 the int cooldownMs; the sum is 28 bytes with an empty
// text.
constexpr int32_t SKILL_LEVEL_MIN = 2 + 1 + 8 + 2 + 4 + 2 + 2 + 1 + 2 + 2 + TEXT_MIN;
constexpr int32_t CLASS_MIN = TEXT_MIN + 1;
constexpr int32_t ITEM_OPTION_MIN = TEXT_MIN + 1;
// Type and gender, two texts, level, strength, icon with part, flag: 2 + 2 + 2 + 1 + 4 + 4 + 1 =
// 16 bytes.
constexpr int32_t ITEM_TEMPLATE_MIN = 2 + TEXT_MIN + TEXT_MIN + 1 + 4 + 4 + 1;

std::vector<std::string> readTexts(MessageReader& r, int64_t count) {
    std::vector<std::string> texts(TemplateReaders::checkedCount(r, count, TEXT_MIN));
    for (std::string& text : texts) text = r.readUTF();
    return texts;
}

NpcTemplatePtr readNpcTemplate(MessageReader& r, int32_t id) {
    auto npc = std::make_shared<NpcTemplate>();
    npc->templateId = id;
    npc->name = r.readUTF();
    npc->head = r.readShort();
    npc->body = r.readShort();
    npc->leg = r.readShort();
    // The count byte is consumed before checkedCount looks at the bytes left. A menu row takes at
    // least one byte, its own text count, hence the minimum of 1.
    npc->menuTexts.resize(TemplateReaders::checkedCount(r, r.readByte(), 1));
    for (auto& menu : npc->menuTexts) menu = readTexts(r, r.readByte());
    return npc;
}

std::shared_ptr<MonsterTemplate> readMonsterTemplate(MessageReader& r, int32_t id) {
    auto monster = std::make_shared<MonsterTemplate>();
    // The id is the place in the list. The list's count is a signed byte, so ids stop at 126 and
    // fit the cast.
    monster->id = int8_t(id);
    monster->moveKind = r.readByte();
    monster->name = r.readUTF();
    monster->hp = r.readInt();
    monster->range = r.readByte();
    monster->speed = r.readByte();
    monster->dartKind = r.readByte();
    return monster;
}

std::vector<std::string> wrapDescription(const std::string& text) {
    // A 128 x 160 screen wraps at 100, a 240 x 320 one at 130. The width test is for exactly 128,
    // while the height test takes anything under 209.
    const int32_t width = GameCanvas::screenWidth == 128 || GameCanvas::screenHeight < 209
                              ? TemplateReaders::NARROW_DESCRIPTION_WIDTH
                              : TemplateReaders::DESCRIPTION_WIDTH;
    return deref(GameFont::font11).wrapToArray(text, width);
}

SkillPtr readSkillLevel(MessageReader& r, const SkillTemplatePtr& owner) {
    auto skill = std::make_shared<Skill>();
    skill->skillTemplate = owner;
    skill->id = r.readShort();
    skill->point = r.readByte();
    skill->powerRequired = r.readLong();
    skill->manaUse = r.readShort();
    skill->cooldownMs = r.readInt();
    skill->rangeX = r.readShort();
    skill->rangeY = r.readShort();
    skill->maxTargets = r.readByte();
    skill->strength = r.readShort();
    skill->price = r.readShort();
    skill->text = r.readUTF();
    return skill;
}

SkillTemplatePtr readSkillTemplate(MessageReader& r) {
    auto skill = std::make_shared<SkillTemplate>();
    skill->id = r.readByte();
    skill->name = r.readUTF();
    skill->maxPoints = r.readByte();
    skill->manaUseKind = r.readByte();
    skill->type = r.readByte();
    skill->iconId = r.readShort();
    skill->description = r.readUTF();
    // The wrapped lines come from a second text that follows the description on the wire, not from
    // the description itself.
    skill->descriptionLines = wrapDescription(r.readUTF());
    const size_t levels = TemplateReaders::checkedCount(r, r.readByte(), SKILL_LEVEL_MIN);
    for (size_t i = 0; i < levels; ++i) {
        SkillPtr level = readSkillLevel(r, skill);
        skill->levels.push_back(level);
        // The same Skill object goes into its template and into the table of all skills. After a
        // fault in a later level, the levels added before it are still in that table.
        SkillTable::add(level);
    }
    return skill;
}

ItemTemplatePtr readItemTemplate(MessageReader& r, int16_t id) {
    // The fields are read into locals one statement at a time because C++ leaves the evaluation
    // order of function arguments open; reads placed inside the make_shared call could take the
    // fields in the wrong order.
    const int8_t itemType = r.readByte();
    const int8_t gender = r.readByte();
    std::string name = r.readUTF();
    std::string description = r.readUTF();
    const int8_t level = r.readByte();
    const int32_t strength = r.readInt();
    const int16_t iconId = r.readShort();
    const int16_t partId = r.readShort();
    const bool flag = r.readBoolean();
    return std::make_shared<ItemTemplate>(id, itemType, gender, std::move(name), std::move(description), level,
                                          strength, iconId, partId, flag);
}

}  // namespace

size_t TemplateReaders::checkedCount(const MessageReader& r, int64_t count, int32_t minBytes) {
    if (count <= 0) return 0;
    // The product is taken in 64 bits, so a large int count cannot wrap past the test. With a
    // minimum of 9, a count of 100 needs 900 bytes and faults when 899 are left. Passing is no
    // promise that the records are complete: longer texts can still run out later.
    if (count * int64_t(minBytes) > int64_t(r.available())) {
        throwFault(FaultKind::IndexOutOfRange, "count beyond the bytes left");
    }
    return size_t(count);
}

void TemplateReaders::readTemplates(MessageReader& r) {
    GameScreen::dataVersions[1] = r.readByte();
    // The map-name count is unsigned; the NPC and monster counts are signed, so a count
    // byte above 127 gives an empty table and reading goes on.
    TileMap::mapNames = readTexts(r, r.readUnsignedByte());

    const size_t npcs = checkedCount(r, r.readByte(), NPC_MIN);
    // The old table is dropped and the new one starts as nulls, so after a fault the slots not
    // reached stay null.
    Npc::npcTemplates.assign(npcs, nullptr);
    for (size_t i = 0; i < npcs; ++i) Npc::npcTemplates[i] = readNpcTemplate(r, int32_t(i));

    const size_t monsters = checkedCount(r, r.readByte(), MONSTER_MIN);
    Monster::monsterTemplates.assign(monsters, nullptr);
    for (size_t i = 0; i < monsters; ++i) Monster::monsterTemplates[i] = readMonsterTemplate(r, int32_t(i));
}

void TemplateReaders::readSkillTemplates(MessageReader& r) {
    GameScreen::dataVersions[2] = r.readByte();
    const std::shared_ptr<GameScreen> screen = GameScreen::getInstance();

    const size_t options = checkedCount(r, r.readByte(), TEXT_MIN);
    screen->skillOptionTemplates.assign(options, nullptr);
    for (size_t i = 0; i < options; ++i) {
        screen->skillOptionTemplates[i] = std::make_shared<SkillOptionTemplate>(int32_t(i), r.readUTF());
    }

    const size_t classes = checkedCount(r, r.readByte(), CLASS_MIN);
    GameScreen::classTemplates.assign(classes, nullptr);
    for (size_t i = 0; i < classes; ++i) {
        auto characterClass = std::make_shared<CharacterClassTemplate>(int32_t(i), r.readUTF());
        // The class enters the table before its skills are read, so a fault among them leaves it
        // there with null entries for the skills not finished.
        GameScreen::classTemplates[i] = characterClass;
        characterClass->skillTemplates.resize(checkedCount(r, r.readByte(), SKILL_TEMPLATE_MIN));
        for (SkillTemplatePtr& skill : characterClass->skillTemplates) skill = readSkillTemplate(r);
    }
}

std::vector<std::vector<int32_t>> TemplateReaders::readAnimatedPartTable(MessageReader& r) {
    // A row needs at least its count byte and an id two bytes. The table is built aside and
    // returned whole, so a fault here leaves the caller's current table as it was.
    std::vector<std::vector<int32_t>> table(checkedCount(r, r.readShort(), 1));
    for (auto& row : table) {
        row.resize(checkedCount(r, r.readByte(), 2));
        for (int32_t& id : row) id = r.readShort();
    }
    return table;
}

std::string TemplateReaders::itemPartKey(int8_t kind) {
    switch (kind) {
    case ITEM_OPTIONS: return ITEM_OPTIONS_KEY;
    case ITEM_TEMPLATES: return ITEM_TEMPLATES_KEY;
    case ITEM_TEMPLATE_RANGE: return ITEM_TEMPLATE_RANGE_KEY;
    case ANIMATED_PARTS: return ANIMATED_PARTS_KEY;
    default: return {};
    }
}

bool TemplateReaders::readItemData(MessageReader& r, bool store) {
    // Taken before the version byte, so the stored copy begins with the version and can be read
    // back by this same method.
    const int32_t start = r.position();
    int8_t kind = 0;
    try {
        GameScreen::dataVersions[3] = r.readByte();
        kind = r.readByte();
        switch (kind) {
        case ITEM_OPTIONS: {
            // The count is four bytes or one depending on the flag. A stored copy keeps the form
            // it arrived in, so the flag must have the same value when it is read back.
            const int64_t count = AssistController::compactCounts ? int64_t(r.readInt()) : r.readUnsignedByte();
            const size_t n = checkedCount(r, count, ITEM_OPTION_MIN);
            std::vector<ItemOptionTemplatePtr> options(n);
            const std::shared_ptr<GameScreen> screen = GameScreen::getInstance();
            // The screen gets the table of nulls first and the loop fills it there; the old
            // options are gone even if a read fails.
            screen->itemOptionTemplates = options;
            for (size_t i = 0; i < n; ++i) {
                std::string name = r.readUTF();
                const int8_t type = r.readByte();
                screen->itemOptionTemplates[i] = std::make_shared<ItemOptionTemplate>(int32_t(i), std::move(name), type);
            }
            break;
        }
        case ITEM_TEMPLATES: {
            // Empties the whole table, so this part has to be read before the range part, which
            // only adds to it.
            TemplateTableById::templates.clear();
            const size_t n = checkedCount(r, r.readShort(), ITEM_TEMPLATE_MIN);
            for (size_t i = 0; i < n; ++i) TemplateTableById::add(readItemTemplate(r, int16_t(i)));
            break;
        }
        case ITEM_TEMPLATE_RANGE: {
            const int16_t first = r.readShort();
            const int16_t end = r.readShort();
            // Called for its fault alone. The end is exclusive: 100 to 103 reads ids 100, 101 and
            // 102, and an end at or below the first reads nothing.
            checkedCount(r, int64_t(end) - first, ITEM_TEMPLATE_MIN);
            for (int32_t id = first; id < end; ++id) TemplateTableById::add(readItemTemplate(r, int16_t(id)));
            break;
        }
        case ANIMATED_PARTS: CharacterStateTable::animatedPartTable = readAnimatedPartTable(r); break;
        default: return true;  // not a part of the block: nothing read, nothing kept
        }
    } catch (const std::exception&) {
        // Leaves before the store is touched, so a part that failed to read does not replace the
        // stored copy.
        return false;
    }
    if (store) {
        const std::span<const int8_t> body = r.body();
        // Copies from the version byte to the end of the body. The key is not empty here, since an
        // unknown kind has already returned.
        LocalStore::writeBytes(itemPartKey(kind), ByteArray(body.begin() + start, body.end()));
        if (kind == ITEM_TEMPLATE_RANGE) GameDataBlocks::blockArrived(GameDataBlocks::ITEM_BLOCK);
    }
    return true;
}

}  // namespace rpg
