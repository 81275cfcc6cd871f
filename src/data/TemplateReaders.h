#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/Fwd.h"

namespace rpg {

// The readers of the template blocks of the game data: map names, NPC and monster
// templates; skill options, classes with their skills and levels; item options, item
// templates and the animated part table. Each reads one block from the reader's position,
// the same for a received message and a stored copy, first taking the block's version as
// the local one. Every count is held against the bytes left before anything is made for
// it, so a damaged count fails at once instead of allocating for records that cannot come.
class TemplateReaders {
public:
    // Where the stored parts of the item block live, by part kind.
    static constexpr int8_t ITEM_OPTIONS = 0;
    static constexpr int8_t ITEM_TEMPLATES = 1;
    static constexpr int8_t ITEM_TEMPLATE_RANGE = 2;
    static constexpr int8_t ANIMATED_PARTS = 100;
    static constexpr const char* ITEM_OPTIONS_KEY = "itemData0";
    static constexpr const char* ITEM_TEMPLATES_KEY = "itemData1";
    static constexpr const char* ITEM_TEMPLATE_RANGE_KEY = "itemData2";
    static constexpr const char* ANIMATED_PARTS_KEY = "itemData100";
    // The long descriptions of skills wrap to this width, or the narrow one on small screens.
    static constexpr int32_t DESCRIPTION_WIDTH = 130;
    static constexpr int32_t NARROW_DESCRIPTION_WIDTH = 100;

    // Block 2. Faults pass on to the caller; the tables replaced so far stay replaced.
    static void readTemplates(MessageReader& r);
    // Block 3, likewise.
    static void readSkillTemplates(MessageReader& r);
    // One part of block 4. With `store`, a part that read whole is also kept in the store
    // (the range part also finishes the block). A fault ends the part: what was read stays,
    // nothing is stored, and the result is false.
    static bool readItemData(MessageReader& r, bool store);
    // The kind-100 body.
    static std::vector<std::vector<int32_t>> readAnimatedPartTable(MessageReader& r);

    // The stored key of an item part kind; empty for a kind that has none.
    static std::string itemPartKey(int8_t kind);

    // The count as a length, 0 when negative; a fault when `count` records of at least
    // `minBytes` each cannot fit in what the reader has left.
    static size_t checkedCount(const MessageReader& r, int64_t count, int32_t minBytes);
};

}  // namespace rpg
