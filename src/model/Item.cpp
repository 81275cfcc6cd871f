/*
 * Implements an item's queries, its copy, its info text and the animated glow of its upgrade
 * level. The queries and the text read `options`, while copying reads the separate `optionList`,
 * so a change to one list does not show in the other. The glow keeps no state of its own: each
 * dot's place is computed from the canvas tick, a starting phase per chain and a lag per dot.
 */
#include "model/Item.h"

#include <algorithm>

#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "core/IntOps.h"
#include "gfx/CanvasGraphics.h"
#include "model/ItemOption.h"
#include "model/ItemOptionTemplate.h"
#include "model/ItemTemplate.h"
#include "panel/SidePanel.h"
#include "text/UiText.h"

namespace rpg {

namespace {

// The glow's chains: each starts this far along the horizontal and vertical paths.
constexpr std::array<int32_t, 4> CHAIN_PHASE_X = {0, 68, 68, 0};
// Read as pairs with the other table, the phases place the chains at tick 0 at offsets (0, 0),
// (28, 22), (28, 0) and (0, 22), so they start spread over the box's top and bottom edges.
constexpr std::array<int32_t, 4> CHAIN_PHASE_Y = {0, 48, 0, 48};
// Each dot of a chain trails the one before by this many ticks.
constexpr int32_t DOT_LAG = 4;

// The colour set of each chain at an upgrade level; -1 for a chain not drawn.
std::array<int32_t, 4> chainColours(int32_t level) {
    // Expects a level already limited to 0..7. Level 1 draws two chains and the other levels four.
    switch (level) {
        case 1: return {Item::GLOW_BLUE, Item::GLOW_BLUE, -1, -1};
        case 2: return {Item::GLOW_BLUE, Item::GLOW_BLUE, Item::GLOW_BLUE, Item::GLOW_BLUE};
        case 4: return {Item::GLOW_GREEN, Item::GLOW_GREEN, Item::GLOW_GREEN, Item::GLOW_GREEN};
        case 5: return {Item::GLOW_ORANGE, Item::GLOW_ORANGE, Item::GLOW_ORANGE, Item::GLOW_ORANGE};
        case 6: return {Item::GLOW_PURPLE, Item::GLOW_PURPLE, Item::GLOW_PURPLE, Item::GLOW_PURPLE};
        case 7: return {Item::GLOW_RED, Item::GLOW_RED, Item::GLOW_RED, Item::GLOW_RED};
        default: return {Item::GLOW_BLUE, Item::GLOW_BLUE, Item::GLOW_GREEN, Item::GLOW_GREEN};  // 0 and 3
    }
}

}  // namespace

bool Item::hasOption(int32_t optionId) const {
    if (!options) return false;
    for (const ItemOptionPtr& option : *options) {
        if (option && option->templateId() == optionId) return true;
    }
    return false;
}

bool Item::isWearable() const {
    const int8_t type = deref(itemTemplate).itemType;
    return (type >= 0 && type <= 5) || type == 11 || type == 23 || type == 24 || type == 32 || type == 35 ||
           type == 36 || type == 72 || type == 74;
}

ItemPtr Item::copyItem() const {
    auto copy = std::make_shared<Item>();
    // The template is shared with the copy, while the options below are new objects, so changing
    // an option's value on one item leaves the other alone.
    copy->itemTemplate = itemTemplate;
    copy->shopEntryId = shopEntryId;
    copy->bagIndex = bagIndex;
    copy->quantity = quantity;
    copy->price0 = price0;
    copy->saleKind = saleKind;
    copy->highlight = highlight;
    copy->specialPrice = specialPrice;
    copy->shopText = shopText;
    copy->paysWithItem = paysWithItem;
    copy->itemPriceIcon = itemPriceIcon;
    copy->itemPriceCount = itemPriceCount;
    copy->newMark = newMark;
    copy->price1 = price1;
    // Only `optionList` is carried over. The copy's `options` stays absent, so hasOption gives
    // false on it and describe writes no option lines.
    if (optionList) {
        copy->optionList.emplace();
        for (int32_t i = 0; i < optionList->size(); ++i) {
            const ItemOption& option = deref(optionList->elementAt(i));
            copy->optionList->addElement(std::make_shared<ItemOption>(option.optionTemplate, option.param));
        }
    }
    return copy;
}

void Item::updateCompareValue(const ItemPtr& item) { deref(item).compareValue = SidePanel::mainPanel()->compareWithWorn(item); }

std::string Item::describe() const {
    const ItemTemplate& kind = deref(itemTemplate);
    std::string text = kind.name;
    if (options) {
        // A pass of its own, so the level stands right after the name wherever the option is in
        // the list: "Sword" at level 5 becomes "Sword [+5]". Only the first such option counts.
        for (const ItemOptionPtr& option : *options) {
            if (deref(option).templateId() == UPGRADE_OPTION) {
                text += UPGRADE_OPENING + std::to_string(option->param) + UPGRADE_CLOSING;
                break;
            }
        }
        for (const ItemOptionPtr& entry : *options) {
            const ItemOption& option = deref(entry);
            if (deref(option.optionTemplate).isNameOnly()) {
                // A name-only option shows its label for the values 0 and 1 and nothing for
                // others.
                if (option.param == 0 || option.param == 1) text += LINE_BREAK + option.getLabel();
                continue;
            }
            const std::string line = option.getText();
            // The upgrade option is left out here because the name line already shows it.
            if (!line.empty() && option.templateId() != UPGRADE_OPTION) text += LINE_BREAK + line;
        }
    }
    if (kind.strengthValue > 1) {
        text += LINE_BREAK + UiText::itemRequirementLabel + REQUIREMENT_SEPARATOR + std::to_string(kind.strengthValue);
    }
    return text + LINE_BREAK + kind.description;
}

void Item::setPreviewParts(int32_t a, int32_t b, int32_t c, int32_t d) { previewParts = {a, b, c, d}; }

int32_t Item::glowOffsetX(int32_t phase) {
    // The offset rises for 32 ticks, holds at 32, falls back and rests at 0, a quarter of the
    // cycle each. A negative phase keeps its sign in the remainder and gives 0.
    const int32_t q = phase % 128;
    if (q >= 0 && q <= 31) return q;
    if (q >= 32 && q <= 63) return 32;
    if (q >= 64 && q <= 95) return 96 - q;
    return 0;
}

int32_t Item::glowOffsetY(int32_t phase) {
    // Quarters of 22 ticks: rest at 0, rise, hold at 22, fall. As 88 and 128 differ, the two
    // offsets drift against each other and the joint motion repeats after 1408 ticks.
    const int32_t r = phase % 88;
    if (r < 0) return toByte(22 - r % 22);
    if (r <= 21) return 0;
    if (r <= 43) return r - 22;
    if (r <= 65) return 22;
    return 88 - r;
}

void Item::paintUpgradeGlow(CanvasGraphics& g, int32_t x, int32_t y, int32_t level) const {
    const int32_t tick = GameCanvas::tickCount;
    const int32_t k = std::clamp(level, 0, 7);
    if (k >= 4) {
        // Levels 4 to 7 map to tints 0 to 3; the clamp above keeps the index in range.
        g.setColor(GLOW_TINTS[size_t(k - 4)]);
        g.fillRect(x - 18, y - 12, 34, 22);
    }
    const std::array<int32_t, 4> chains = chainColours(k);
    for (size_t c = 0; c < chains.size(); ++c) {
        if (chains[c] < 0) continue;
        const std::array<int32_t, 6>& colours = glowColours[size_t(chains[c])];
        for (int32_t j = 0; j < 6; ++j) {
            // At tick 40, dot 0 of the first chain has phase 40 and offsets (32, 18), and dot 1
            // has phase 36 and offsets (32, 14), so it follows 4 px behind down the right side.
            const int32_t px = x - 17 + glowOffsetX(tick + CHAIN_PHASE_X[c] - DOT_LAG * j);
            const int32_t py = y - 12 + glowOffsetY(tick + CHAIN_PHASE_Y[c] - DOT_LAG * j);
            const int32_t size = glowDotSizes[size_t(j)];
            g.setColor(colours[size_t(j)]);
            g.fillRect(px - size / 2, py - size / 2, size, size);
        }
    }
}

}  // namespace rpg
