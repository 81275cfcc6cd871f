// The marks an item's options put on its cell in every item list of the side panel: the
// kind badges and the count badge (images each panel loads on first use), the animated
// aura of upgrade levels 1-8, the sparkle border of high star levels, the main-stat text
// and the upgrade suffix of the name. The sparkle border is a painter of its own that
// other screens call with their own rectangles and colour sets.
#include <algorithm>
#include <array>
#include <string>

#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/ItemOptionTemplate.h"
#include "model/ItemTemplate.h"
#include "net/Log.h"
#include "panel/PanelAssets.h"
#include "panel/SidePanel.h"
#include "screens/NpcDialog.h"

namespace rpg {

int32_t SidePanel::sparkleSquares = 1;

namespace {

StaticReset itemDecorationsReset(StartupRank::Panel, [] { SidePanel::sparkleSquares = 1; });

// The aura's frames: each of frames 0-6 of a set shows for 4 ticks.
constexpr int32_t AURA_FRAME_TICKS = 4;
constexpr int32_t AURA_FRAMES_USED = 7;
constexpr int32_t AURA_LEVELS = 8;
// Each square of a runner trails the one before it by this many ticks.
constexpr int32_t SPARKLE_TRAIL_TICKS = 4;
// Above this many runners each draws only its head and one trail square.
constexpr int32_t SPARKLE_FULL_RUNNERS = 4;
constexpr int32_t COUNT_FONT = 13, COUNT_SHADOW_FONT = 6;
constexpr int32_t MAIN_STAT_FONT = 16;
constexpr const char* AURA_MISSING_TEXT = "side panel: an upgrade aura frame is missing: set ";

// The option types and ids that make a main stat; of the ids, those with a text and its
// suffix (the others count for hasMainStat only).
constexpr std::array<int32_t, 3> MAIN_STAT_TYPES = {5, 6, 7};
constexpr std::array<int32_t, 13> MAIN_STAT_IDS = {50, 77, 78, 79, 80, 81, 94, 95, 96, 97, 101, 103, 104};
struct MainStatSuffix {
    int32_t id;
    const char* suffix;
};
constexpr std::array<MainStatSuffix, 10> MAIN_STAT_SUFFIXES = {{
    {50, " HP"},
    {77, " Atk"},
    {80, " HP/s"},
    {81, " MP/s"},
    {94, "% Res"},
    {95, " Crit"},
    {96, " Dodge"},
    {97, "% Pierce"},
    {101, "% Speed"},
    {103, " Def"},
}};
// The item types whose main stat is written.
constexpr int32_t MAIN_STAT_TYPE_LIMIT = 5, MAIN_STAT_EXTRA_TYPE = 32;

template <class Array>
bool isOneOf(const Array& values, int32_t v) {
    return std::find(values.begin(), values.end(), v) != values.end();
}

// The remainder in 0..m-1 (m > 0), so that a trail square behind tick 0 still lies on
// the border.
int32_t floorMod(int64_t a, int64_t m) {
    const int64_t r = a % m;
    return int32_t(r < 0 ? r + m : r);
}

// An image drawn from the next paint on: the call that finds it missing loads it.
bool loadedOrLoad(ImagePtr& image, const std::string& name) {
    if (image) return true;
    image = GameCanvas::loadImage(name);
    return false;
}
}  // namespace

std::string SidePanel::upgradeSuffix(const Item& item) {
    std::string suffix;
    if (!item.options) return suffix;
    for (const ItemOptionPtr& o : *item.options) {
        if (o && o->templateId() == Item::UPGRADE_OPTION) {
            suffix = std::string(Item::UPGRADE_OPENING) + std::to_string(o->param) + Item::UPGRADE_CLOSING;
        }
    }
    return suffix;
}

void SidePanel::paintOptionBadge(CanvasGraphics& g, int32_t optionId, int32_t x, int32_t y, int32_t cellHeight) {
    if (optionId < OPTION_KIND_FIRST || optionId > OPTION_KIND_LAST) return;
    if (loadedOrLoad(badgeFrameImage, PanelAssets::BADGE_FRAME)) {
        g.drawImage(badgeFrameImage, x, y + cellHeight - CanvasGraphics::getImageHeight(badgeFrameImage), 0);
    }
    ImagePtr& badge = badgeImages[size_t(optionId - OPTION_KIND_FIRST)];
    if (loadedOrLoad(badge, PanelAssets::KIND_BADGE_PREFIX + std::to_string(optionId))) {
        g.drawImage(badge, x, y + cellHeight - CanvasGraphics::getImageHeight(badge), 0);
    }
}

void SidePanel::paintCountBadge(CanvasGraphics& g, const std::string& text, int32_t x, int32_t y) {
    if (!loadedOrLoad(countBadgeImage, PanelAssets::COUNT_BADGE)) return;
    g.drawImage(countBadgeImage, x, y + 2, 0);
    if (const GameFontPtr f = GameFont::ofStyle(COUNT_FONT)) {
        f->drawStringShadow(g, text, x, y, GameFont::ALIGN_RIGHT, GameFont::ofStyle(COUNT_SHADOW_FONT));
    }
}

void SidePanel::paintUpgradeAura(CanvasGraphics& g, const ItemPtr& item, int32_t x, int32_t y) {
    if (!item || !item->options) return;
    const int32_t frame = floorMod(GameCanvas::tickCount / AURA_FRAME_TICKS, AURA_FRAMES_USED);
    for (const ItemOptionPtr& o : *item->options) {
        if (!o || o->templateId() != Item::UPGRADE_OPTION) continue;
        const int32_t level = o->param;
        if (level < 1 || level > AURA_LEVELS) continue;
        const size_t inner = size_t(AURA_LEVELS + level - 1), outer = size_t(level - 1);
        if (size_t(frame) >= slotFrameImages[inner].size() || size_t(frame) >= slotFrameImages[outer].size()) {
            Log::error(AURA_MISSING_TEXT + std::to_string(outer) + " frame " + std::to_string(frame));
            return;
        }
        g.drawImage(slotFrameImages[inner][size_t(frame)], x, y, 0);
        g.drawImage(slotFrameImages[outer][size_t(frame)], x - 1, y - 1, 0);
    }
}

void SidePanel::paintUpgradeSparkles(CanvasGraphics& g, int32_t optionId, int32_t value, int32_t x, int32_t y,
                                     int32_t w, int32_t h) {
    if (optionId != OPTION_STAR_LEVEL || value <= NpcDialog::firstSecondStarIndex) return;
    paintSparkleBorder(x, y, w, h, value - NpcDialog::firstSecondStarIndex, upgradeGrade(value), g);
}

int32_t SidePanel::sparkleOffsetX(int32_t offset, int32_t tick, int32_t w, int32_t h, int32_t inset) {
    const int64_t perimeter = 2 * (int64_t(w) + h);
    if (perimeter <= 0) return 0;
    const int32_t p = floorMod(int64_t(offset) + tick, perimeter);
    if (p < w) return p;
    if (p < w + h) return w - inset;
    if (p < 2 * w + h) return w - inset - (p - w - h);
    return 0;
}

int32_t SidePanel::sparkleOffsetY(int32_t offset, int32_t tick, int32_t w, int32_t h, int32_t inset) {
    const int64_t perimeter = 2 * (int64_t(w) + h);
    if (perimeter <= 0) return 0;
    const int32_t p = floorMod(int64_t(offset) + tick, perimeter);
    if (p < w) return 0;
    if (p < w + h) return p - w;
    if (p < 2 * w + h) return h - inset;
    return h - inset - (p - 2 * w - h);
}

void SidePanel::paintSparkleBorder(int32_t x, int32_t y, int32_t w, int32_t h, int32_t runners, int32_t colourSet,
                                   CanvasGraphics& g) {
    sparkleSquares = runners > SPARKLE_FULL_RUNNERS ? 2 : int32_t(SPARKLE_SIZES.size());
    if (runners <= 0 || w <= 0 || h <= 0 || colourSet < 0 || size_t(colourSet) >= SPARKLE_COLOURS.size()) return;
    const int32_t spacing = 2 * (w + h) / runners;
    // More runners than border pixels all stand on one spot, drawn over each other: one
    // of them draws the same, whatever count the server sent.
    const int32_t drawn = spacing == 0 ? 1 : runners;
    const std::array<int32_t, 6>& shades = SPARKLE_COLOURS[size_t(colourSet)];
    for (int32_t i = 0; i < drawn; ++i) {
        for (int32_t k = 0; k < sparkleSquares; ++k) {
            if (size_t(k) >= shades.size()) return;
            const int32_t size = SPARKLE_SIZES[size_t(k)];
            const int32_t inset = size > 1 ? size / 2 + 1 : 1;
            const int32_t tick = GameCanvas::tickCount - SPARKLE_TRAIL_TICKS * k;
            const int32_t offset = i * spacing;
            g.setColor(shades[size_t(k)]);
            g.fillRect(x + sparkleOffsetX(offset, tick, w, h, inset), y + sparkleOffsetY(offset, tick, w, h, inset), size,
                       size);
        }
    }
}

bool SidePanel::hasMainStat(const ItemPtr& item) {
    if (!item || !item->options) return false;
    return std::any_of(item->options->begin(), item->options->end(), [](const ItemOptionPtr& o) {
        return o && o->optionTemplate &&
               (isOneOf(MAIN_STAT_TYPES, o->optionTemplate->optionType) || isOneOf(MAIN_STAT_IDS, o->templateId()));
    });
}

std::string SidePanel::mainStatText(const ItemPtr& item) {
    if (!item || !item->itemTemplate || !hasMainStat(item)) return {};
    const int32_t type = item->itemTemplate->itemType;
    if (type >= MAIN_STAT_TYPE_LIMIT && type != MAIN_STAT_EXTRA_TYPE) return {};
    for (const ItemOptionPtr& o : *item->options) {
        if (!o) continue;
        const int32_t id = o->templateId();
        for (const MainStatSuffix& s : MAIN_STAT_SUFFIXES) {
            if (s.id == id) return std::to_string(o->param) + s.suffix;
        }
    }
    return {};
}

void SidePanel::paintMainStat(CanvasGraphics& g, const ItemPtr& item, int32_t rightX, int32_t y) {
    if (!hasMainStat(item)) return;
    const GameFontPtr f = GameFont::ofStyle(MAIN_STAT_FONT);
    if (!f) return;
    const std::string text = mainStatText(item);
    f->drawString(g, text, rightX - f->stringWidth(text), y, GameFont::ALIGN_LEFT);
}

}  // namespace rpg
