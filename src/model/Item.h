#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Object.h"
#include "core/ObjectVector.h"
#include "gfx/Fwd.h"
#include "model/Fwd.h"

namespace rpg {

// One item the own character owns, wears, sees in a shop or trades: a template with its
// options, quantity, slot and prices.
class Item : public Object {
public:
    // The option whose value is the item's upgrade level.
    static constexpr int32_t UPGRADE_OPTION = 72;

    // The fixed texts of the item text. The upgrade level after the name is written
    // between the opening and the closing.
    static constexpr const char* UPGRADE_OPENING = " [+";
    static constexpr const char* UPGRADE_CLOSING = "]";
    static constexpr const char* LINE_BREAK = "\n";
    // Between the requirement caption and the value; the caption ends in its own colon
    // and space.
    static constexpr const char* REQUIREMENT_SEPARATOR = "";

    // The colour sets of the upgrade glow's dot chains, blue, green, orange, purple and
    // red; dot j of a chain has colour j of its set and size glowDotSizes[j].
    static constexpr int32_t GLOW_BLUE = 0, GLOW_GREEN = 1, GLOW_ORANGE = 2, GLOW_PURPLE = 3, GLOW_RED = 4;
    static constexpr std::array<std::array<int32_t, 6>, 5> glowColours = {{
        {0x0048FF, 0x0041E5, 0x003ACC, 0x0033B3, 0x002B99, 0x002480},
        {0x00B300, 0x009900, 0x008000, 0x006600, 0x004D00, 0x003300},
        {0xFF7F00, 0xE57300, 0xCC6600, 0xB35900, 0x994C00, 0x804000},
        {0xCE00FF, 0xB800E5, 0xA300CC, 0x8F00B3, 0x7A0099, 0x660080},
        {0xFF0019, 0xE50017, 0xCC0014, 0xB30012, 0x99000F, 0x80000D},
    }};
    static constexpr std::array<int32_t, 6> glowDotSizes = {2, 1, 1, 1, 1, 1};
    // The box fill of upgrade levels 4 to 7.
    static constexpr std::array<int32_t, 4> GLOW_TINTS = {0x092B09, 0x331200, 0x3C0033, 0x66000A};

    ItemTemplatePtr itemTemplate;
    // The options read with the item; none when absent.
    std::optional<std::vector<ItemOptionPtr>> options;
    // The options of the equipment-detail message; none when absent.
    std::optional<ObjectVector<ItemOptionPtr>> optionList;
    // The two texts the character messages send with an item record.
    std::string infoText;
    std::string detailText;
    // Slot in its container.
    int32_t bagIndex = 0;
    int32_t quantity = 0;
    // Typed in a buy or sell dialog.
    int32_t chosenQuantity = 0;
    // Sent with a buy request.
    int32_t shopEntryId = 0;
    // Prices in the currencies 0, 1 and 3.
    int32_t price0 = 0;
    int32_t price1 = 0;
    int32_t price3 = 0;
    // The side panel's comparison with the worn item of its type (compareWithWorn):
    // negative when it is weaker. Written by the item messages as they read the options.
    int32_t compareValue = 0;
    // Part ids of a preview of the own character wearing the item; -1 for none.
    std::array<int32_t, 4> previewParts = {-1, -1, -1, -1};
    // Appended by the side panel to the item's info.
    std::string extraText;
    // The two shop flag bytes of an entry: how a kind-2 shop entry sells (0 by an entered
    // count, 1 two choices, 2 one choice, 3 label only; -1 for other entries), and whether
    // its name is highlighted. Box stacks merge only by equal sale kinds and never when
    // highlighted.
    int8_t saleKind = -1;
    int8_t highlight = 0;
    // Chosen for combining (an entry of the side panel's combine list).
    bool marked = false;
    // ---- the shop entry, written by the shop messages ----
    // A kind-1 entry's one 64-bit price (0 for none).
    int64_t specialPrice = 0;
    // A kind-4 entry's text.
    std::string shopText;
    // A kind-3 entry is paid with a count of another item, shown by its small image.
    bool paysWithItem = false;
    int32_t itemPriceIcon = -1;
    int32_t itemPriceCount = 0;
    // The entry is flagged new: a blinking mark on its icon.
    bool newMark = false;
    // A paged-shop sale of an own entry: the count and the price typed for it.
    int32_t saleCount = 0;
    int32_t salePrice = 0;
    // The two numbers of the worn-item detail message.
    int32_t detailNumber = 0;
    int8_t detailByte = 0;

    // The item's compareValue measured by the main side panel against what is worn.
    static void updateCompareValue(const ItemPtr& item);

    // Some option of `options` has that option id; empty entries are passed over.
    bool hasOption(int32_t optionId) const;
    // The template's type is one of the kinds worn.
    bool isWearable() const;
    // A new item with this one's template, shop entry, slot, quantity, first two prices, the
    // shop values between them and a fresh `optionList` of fresh options with the same
    // templates and values.
    ItemPtr copyItem() const;
    // The item text: the name with its upgrade level, the option lines, the requirement
    // when above 1 and the description, one a line.
    std::string describe() const;
    void setPreviewParts(int32_t a, int32_t b, int32_t c, int32_t d);
    // Dots running round the item box centred near (x, y), more and warmer the higher the
    // upgrade level (limited to 0..7), with the box filled from level 4 up; animated by the
    // canvas tick.
    void paintUpgradeGlow(CanvasGraphics& g, int32_t x, int32_t y, int32_t level) const;

    // Where a glow dot stands on a path phase: the offset across the 32-pixel width on a
    // cycle of 128 ticks, and down the 22-pixel height on a cycle of 88 ticks.
    static int32_t glowOffsetX(int32_t phase);
    static int32_t glowOffsetY(int32_t phase);
};

}  // namespace rpg
