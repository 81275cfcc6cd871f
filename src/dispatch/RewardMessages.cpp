// The reward list message: the groups with their rows and items, the player's value per group
// and the claim state per entry. Every count is checked against the bytes still left before
// anything is made for it, and each array is stored as soon as it is made, so a body that
// fails keeps what was read before the failure.
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/Fault.h"
#include "dispatch/MessageFamilies.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/TemplateTableById.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "screens/GameScreen.h"
#include "screens/RewardListPanel.h"

namespace rpg {

namespace {

// The fewest bytes each record can take: a group up to its entry count, an entry that
// carries no row, a row after its entry, an item slot, and one option.
constexpr int64_t GROUP_BYTES = 19;
constexpr int64_t ENTRY_BYTES = 8;
constexpr int64_t SLOT_BYTES = 2;
constexpr int64_t OPTION_BYTES = 5;
constexpr int16_t EMPTY_SLOT = -1;

void checkRoom(const MessageReader& r, int64_t count, int64_t each, const char* what) {
    if (count * each > int64_t(r.available())) throw Fault(FaultKind::EndOfBody, what);
}

// A present item after its template id. Its fields are read even when the id names no
// template, so the next slot follows in the right place; such an item is left out.
ItemPtr readItem(MessageReader& r, int16_t templateId, int32_t slot) {
    auto item = std::make_shared<Item>();
    item->itemTemplate = TemplateTableById::get(templateId);
    item->quantity = r.readInt();
    item->infoText = r.readUTF();
    item->detailText = r.readUTF();
    item->bagIndex = slot;
    const int32_t optionCount = r.readUnsignedByte();
    if (optionCount != 0) {
        checkRoom(r, optionCount, OPTION_BYTES, "reward list: options beyond the body");
        const auto& table = GameScreen::getInstance()->itemOptionTemplates;
        item->options.emplace();
        item->options->reserve(size_t(optionCount));
        for (int32_t k = 0; k < optionCount; ++k) {
            const int32_t id = r.readUnsignedByte();
            const int32_t param = r.readInt();
            item->options->push_back(std::make_shared<ItemOption>(at(table, id), param));
        }
    }
    return item->itemTemplate ? item : nullptr;
}

void readRow(MessageReader& r, RewardRow& row, int32_t groupIndex, Character& me) {
    row.keptValue = r.readInt();
    row.rewardIndex = r.readInt();
    row.caption = r.readUTF();
    row.threshold = r.readInt();
    row.special = r.readByte();
    // Every row of the group carries the group's value again; the last one stays.
    me.groupValues[size_t(groupIndex)] = r.readInt();
    const int32_t itemCount = r.readInt();
    if (itemCount < 0) throw Fault(FaultKind::IndexOutOfRange, "reward list: negative item count");
    checkRoom(r, itemCount, SLOT_BYTES, "reward list: items beyond the body");
    row.items.assign(size_t(itemCount), nullptr);
    for (int32_t k = 0; k < itemCount; ++k) {
        const int16_t templateId = r.readShort();
        if (templateId == EMPTY_SLOT) continue;
        row.items[size_t(k)] = readItem(r, templateId, k);
    }
}

void readGroup(MessageReader& r, RewardGroup& group, int32_t groupIndex, Character& me) {
    group.title = r.readUTF();
    group.rowCount = r.readInt();
    group.groupId = r.readInt();
    group.description = r.readUTF();
    group.kind = r.readInt();
    group.valueLabel = r.readUTF();
    const int32_t entryCount = r.readUnsignedByte();
    checkRoom(r, entryCount, ENTRY_BYTES, "reward list: entries beyond the body");
    // Made again for every group: the last group's states are the ones that stay.
    me.entryStates.assign(size_t(entryCount), 0);
    if (group.rowCount < 0) throw Fault(FaultKind::IndexOutOfRange, "reward list: negative row count");
    // A slot takes a row's bytes once filled; more slots than bytes left is no list.
    checkRoom(r, group.rowCount, 1, "reward list: rows beyond the body");
    group.rows.assign(size_t(group.rowCount), nullptr);
    int32_t skipped = 0;
    for (int32_t j = 0; j < entryCount; ++j) {
        me.entryStates[size_t(j)] = r.readInt();
        if (r.readInt() != group.groupId) {
            ++skipped;
            continue;
        }
        // Rows are packed: the n-th entry that carries one fills slot n - 1.
        const int32_t slot = j - skipped;
        if (slot >= group.rowCount) throw Fault(FaultKind::IndexOutOfRange, "reward list: more rows than slots");
        auto row = std::make_shared<RewardRow>();
        group.rows[size_t(slot)] = row;
        readRow(r, *row, groupIndex, me);
    }
}

void readRewardList(Message& message) {
    MessageReader& r = message.getReader();
    r.readUnsignedByte();  // nothing uses it
    const int32_t groupCount = r.readUnsignedByte();
    const CharacterPtr me = Character::myCharacter();
    std::vector<RewardGroupPtr>& groups = RewardListPanel::rewardGroups;
    checkRoom(r, groupCount, GROUP_BYTES, "reward list: groups beyond the body");
    groups.assign(size_t(groupCount), nullptr);
    me->groupValues.assign(size_t(groupCount), 0);
    for (int32_t g = 0; g < groupCount; ++g) {
        auto group = std::make_shared<RewardGroup>();
        groups[size_t(g)] = group;
        readGroup(r, *group, g, *me);
    }
}

const MessageRow rows[] = {
    {103, Stage::Main, &readRewardList, "Reward list: groups, entries with claim states, rows with items (answer to request 103)"},
};

}  // namespace

MessageRowSpan rewardMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg
