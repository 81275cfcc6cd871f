#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameCanvas.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/ItemOptionTemplate.h"
#include "model/ItemTemplate.h"
#include "panel/SidePanel.h"
#include "platform/RecordingRenderer.h"
#include "support/TestFixture.h"
#include "text/UiText.h"

namespace rpg {
namespace {

using platform::RecordedCall;

// The item marks on the recording renderer at zoom 1 (fills and images), with the packaged
// badge images of the build.
class ItemDecorationsTest : public test::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        CanvasGraphics::zoom = 1;
        GameCanvas::tickCount = 0;
    }

    struct Option {
        int id, value, type = 0;
    };
    static ItemPtr item(int8_t type, const std::vector<Option>& options, bool withArray = true) {
        auto it = std::make_shared<Item>();
        it->itemTemplate = std::make_shared<ItemTemplate>(12, type, 0, "Cap", "", 1, 0, 0, -1, false);
        if (withArray) {
            std::vector<ItemOptionPtr> list;
            for (const Option& o : options) {
                list.push_back(std::make_shared<ItemOption>(std::make_shared<ItemOptionTemplate>(o.id, "+#", int8_t(o.type)), o.value));
            }
            it->options = list;
        }
        return it;
    }

    // What a fill of an 0xRRGGBB colour records (the colour as the engine takes it).
    static int32_t recorded(int32_t rgb) { return int32_t(platform::packRgba(CanvasGraphics::rgbToColor(rgb)) >> 8); }
    struct Fill {
        int x, y, size;
        int32_t rgb;
        bool operator==(const Fill&) const = default;
    };
    // The draws since the last clear as fills (position, side, colour).
    std::vector<Fill> fills() const {
        std::vector<Fill> out;
        for (const RecordedCall& c : renderer.draws()) {
            const platform::PixelBuffer pixels = renderer.readPixels(c.texture);
            if (c.op != RecordedCall::Op::DrawTexture || pixels.empty()) continue;
            const uint32_t pixel = pixels.at(0, 0);
            out.push_back({int(c.rect.x), int(c.rect.y), int(c.rect.w), int32_t(pixel >> 8)});
        }
        return out;
    }
    // The textures drawn since the last clear, with their top-left corners.
    struct Drawn {
        platform::TextureId texture;
        int x, y;
        bool operator==(const Drawn&) const = default;
    };
    std::vector<Drawn> textures() const {
        std::vector<Drawn> out;
        for (const RecordedCall& c : renderer.draws()) {
            if (c.op == RecordedCall::Op::DrawTexture) out.push_back({c.texture, int(c.rect.x), int(c.rect.y)});
        }
        return out;
    }
};

TEST_F(ItemDecorationsTest, TheBorderPathRunsClockwiseFromTheTopLeftCorner) {
    // A 34 x 24 slot: perimeter 116. Inset 2 for the 2 px head, 1 for the trail.
    const struct Case {
        int offset, tick, inset, x, y;
    } cases[] = {
        {0, 0, 2, 0, 0},      {0, 33, 2, 33, 0},    {0, 34, 2, 32, 0},    {0, 57, 2, 32, 23},
        {0, 58, 2, 32, 22},   {0, 91, 2, -1, 22},    {0, 92, 2, 0, 22},    {0, 115, 2, 0, -1},
        {0, 116, 2, 0, 0},    {58, 0, 1, 33, 23},   {0, -4, 1, 0, 3},     {100, 1000, 1, 33, 22},
    };
    for (const Case& c : cases) {
        const std::string at = std::to_string(c.offset) + "+" + std::to_string(c.tick);
        EXPECT_EQ(SidePanel::sparkleOffsetX(c.offset, c.tick, 34, 24, c.inset), c.x) << at;
        EXPECT_EQ(SidePanel::sparkleOffsetY(c.offset, c.tick, 34, 24, c.inset), c.y) << at;
    }
    // Wider than tall: on the right edge y grows from 0 to h - 1 while the square descends.
    for (int p = 34; p < 58; ++p) {
        EXPECT_EQ(SidePanel::sparkleOffsetX(0, p, 34, 24, 1), 33) << p;
        EXPECT_EQ(SidePanel::sparkleOffsetY(0, p, 34, 24, 1), p - 34) << p;
    }
    // A rectangle without a border has no path.
    EXPECT_EQ(SidePanel::sparkleOffsetX(3, 5, 0, 0, 1), 0);
    EXPECT_EQ(SidePanel::sparkleOffsetY(3, 5, 0, 0, 1), 0);
}

TEST_F(ItemDecorationsTest, SparkleRunnersSquaresAndSpacing) {
    const struct Case {
        int runners, colourSet, squares;
        size_t fills;
    } cases[] = {
        {0, 0, 3, 0}, {-2, 0, 3, 0}, {1, 4, 3, 3}, {2, 1, 3, 6}, {4, 6, 3, 12}, {5, 2, 2, 10}, {9, 5, 2, 18},
        // A colour set outside the table draws nothing.
        {2, 7, 3, 0}, {2, -1, 3, 0},
    };
    GameCanvas::tickCount = 40;
    for (const Case& c : cases) {
        const std::string at = std::to_string(c.runners) + " in set " + std::to_string(c.colourSet);
        renderer.clear();
        SidePanel::paintSparkleBorder(10, 20, 34, 24, c.runners, c.colourSet, *g);
        EXPECT_EQ(SidePanel::sparkleSquares, c.squares) << at;
        const std::vector<Fill> drawn = fills();
        ASSERT_EQ(drawn.size(), c.fills) << at;
        for (size_t k = 0; k < drawn.size(); ++k) {
            // Head first, 2 px in shade 0, then the 1 px trail in shades 1 and 2.
            const size_t square = k % size_t(c.squares);
            EXPECT_EQ(drawn[k].size, SidePanel::SPARKLE_SIZES[square]) << at << " square " << k;
            EXPECT_EQ(drawn[k].rgb, recorded(SidePanel::SPARKLE_COLOURS[size_t(c.colourSet)][square])) << at << " square " << k;
        }
    }
    // Two runners on a 34 x 24 slot stay 58 px of border apart: at tick 40 the first head
    // is 6 px down the right edge, the second 6 px up the left edge.
    renderer.clear();
    SidePanel::paintSparkleBorder(10, 20, 34, 24, 2, 0, *g);
    const std::vector<Fill> two = fills();
    ASSERT_EQ(two.size(), 6U);
    EXPECT_EQ((Fill{10 + 32, 20 + 6, 2, recorded(0xFFFFFF)}), two[0]);
    EXPECT_EQ((Fill{10 + SidePanel::sparkleOffsetX(58, 40, 34, 24, 2), 20 + SidePanel::sparkleOffsetY(58, 40, 34, 24, 2), 2,
                     recorded(0xFFFFFF)}),
              two[3]);
    EXPECT_EQ((Fill{10, 20 + 16, 2, recorded(0xFFFFFF)}), two[3]);
    // Each trail square is 4 ticks behind the one before it: 2 px down the right edge, then
    // the top edge's last pixels.
    EXPECT_EQ((Fill{10 + 33, 20 + 2, 1, recorded(0xE4E4E5)}), two[1]);
    EXPECT_EQ((Fill{10 + 32, 20, 1, recorded(0xCDCECF)}), two[2]);
    // With one runner the head comes back after 116 ticks.
    renderer.clear();
    SidePanel::paintSparkleBorder(10, 20, 34, 24, 1, 0, *g);
    const Fill start = fills()[0];
    GameCanvas::tickCount += 116;
    renderer.clear();
    SidePanel::paintSparkleBorder(10, 20, 34, 24, 1, 0, *g);
    EXPECT_EQ(fills()[0], start);
}

TEST_F(ItemDecorationsTest, AHugeRunnerCountDrawsTheOneSpotItsRunnersShare) {
    // Far more runners than border pixels stand together at offset 0: drawn once, the same
    // picture, and a star level of two billion does not stall the frame.
    GameCanvas::tickCount = 10;
    renderer.clear();
    SidePanel::paintSparkleBorder(0, 0, 34, 24, 117, 6, *g);
    const std::vector<Fill> some = fills();
    renderer.clear();
    SidePanel::paintUpgradeSparkles(*g, SidePanel::OPTION_STAR_LEVEL, 2147483647, 0, 0, 34, 24);
    EXPECT_EQ(fills(), some);
    ASSERT_EQ(some.size(), 2U);
    EXPECT_EQ((Fill{10, 0, 2, recorded(0xFF0000)}), some[0]);
}

TEST_F(ItemDecorationsTest, StarLevelsAboveSevenSparkleInTheirGradesColours) {
    const struct Case {
        int id, value;
        size_t fills;
        int32_t head;
    } cases[] = {
        {102, 7, 0, 0},
        {102, 0, 0, 0},
        {102, 8, 3, 0xFFFFFF},
        {102, 9, 6, 0x0090FF},
        {102, 10, 9, 0x00F200},
        {102, 11, 12, 0xFFFC00},
        {102, 12, 10, 0xFF7F00},
        {102, 13, 12, 0xCE00FF},
        {102, 14, 14, 0xFF0000},
        // Other options never sparkle.
        {107, 12, 0, 0},
        {72, 12, 0, 0},
    };
    for (const Case& c : cases) {
        const std::string at = std::to_string(c.id) + "=" + std::to_string(c.value);
        renderer.clear();
        SidePanel::paintUpgradeSparkles(*g, c.id, c.value, 2, 80, 34, 23);
        const std::vector<Fill> drawn = fills();
        ASSERT_EQ(drawn.size(), c.fills) << at;
        if (!drawn.empty()) {
            EXPECT_EQ(drawn[0].rgb, recorded(c.head)) << at;
        }
    }
}

TEST_F(ItemDecorationsTest, TheAuraShowsEachFrameFor4TicksAndLevels1To8) {
    for (size_t set = 0; set < SidePanel::slotFrameImages.size(); ++set) {
        for (size_t f = 0; f < SidePanel::slotFrameImages[set].size(); ++f) SidePanel::slotFrameImages[set][f] = Image::createImage(4, 4);
    }
    const auto frameOf = [](size_t set, size_t f) { return SidePanel::slotFrameImages[set][f]->texture(); };
    const struct Case {
        int level, tick;
        int frame;  // -1: no aura
    } cases[] = {
        {1, 0, 0}, {1, 3, 0}, {1, 4, 1}, {1, 27, 6}, {1, 28, 0}, {5, 57, 0}, {8, 100, 4},
        {0, 4, -1}, {9, 4, -1}, {-1, 4, -1},
    };
    for (const Case& c : cases) {
        const std::string at = "level " + std::to_string(c.level) + " tick " + std::to_string(c.tick);
        GameCanvas::tickCount = c.tick;
        renderer.clear();
        SidePanel::paintUpgradeAura(*g, item(0, {{72, c.level}}), 40, 90);
        if (c.frame < 0) {
            EXPECT_TRUE(textures().empty()) << at;
            continue;
        }
        // The inner set first at the cell, then the outer set 1 px up and left.
        const size_t f = size_t(c.frame), level = size_t(c.level);
        EXPECT_EQ(textures(), (std::vector<Drawn>{{frameOf(8 + level - 1, f), 40, 90}, {frameOf(level - 1, f), 39, 89}})) << at;
    }
    // Every upgrade option of the item has its aura; a null item and an item without
    // options draw nothing.
    GameCanvas::tickCount = 8;
    renderer.clear();
    SidePanel::paintUpgradeAura(*g, item(0, {{72, 2}, {0, 5}, {72, 3}}), 0, 0);
    EXPECT_EQ(textures(), (std::vector<Drawn>{{frameOf(9, 2), 0, 0}, {frameOf(1, 2), -1, -1}, {frameOf(10, 2), 0, 0},
                                              {frameOf(2, 2), -1, -1}}));
    renderer.clear();
    SidePanel::paintUpgradeAura(*g, nullptr, 0, 0);
    SidePanel::paintUpgradeAura(*g, item(0, {}, false), 0, 0);
    EXPECT_TRUE(renderer.draws().empty());
}

TEST_F(ItemDecorationsTest, BadgesLoadOnTheirFirstUseAndShowFromTheNextPaint) {
    GameFont::createFonts();
    const SidePanelPtr panel = SidePanel::create();
    // The first count badge of a new panel draws nothing at all, not even its number.
    panel->paintCountBadge(*g, "3", 60, 100);
    EXPECT_TRUE(renderer.draws().empty());
    ASSERT_NE(panel->countBadgeImage, nullptr);
    panel->paintCountBadge(*g, "3", 60, 100);
    const std::vector<Drawn> count = textures();
    ASSERT_FALSE(count.empty());
    EXPECT_EQ(count[0], (Drawn{panel->countBadgeImage->texture(), 60, 102}));
    EXPECT_GT(renderer.draws().size(), count.size() == 1 ? 1U : 0U);  // the number, left of the image

    // A kind badge: its frame and itself load on the first paint; then both sit on the
    // cell's bottom edge (a 12 px image on a 23 px cell).
    renderer.clear();
    panel->paintOptionBadge(*g, 35, 2, 80, 23);
    EXPECT_TRUE(renderer.draws().empty());
    ASSERT_NE(panel->badgeFrameImage, nullptr);
    ASSERT_NE(panel->badgeImages[1], nullptr);
    EXPECT_EQ(panel->badgeImages[0], nullptr);
    panel->paintOptionBadge(*g, 35, 2, 80, 23);
    EXPECT_EQ(textures(), (std::vector<Drawn>{{panel->badgeFrameImage->texture(), 2, 91}, {panel->badgeImages[1]->texture(), 2, 91}}));
    // Another kind has its own badge over the frame already loaded.
    renderer.clear();
    panel->paintOptionBadge(*g, 34, 2, 80, 23);
    EXPECT_EQ(textures(), (std::vector<Drawn>{{panel->badgeFrameImage->texture(), 2, 91}}));
    // Other options have no badge and load nothing.
    renderer.clear();
    panel->paintOptionBadge(*g, 33, 2, 80, 23);
    panel->paintOptionBadge(*g, 37, 2, 80, 23);
    EXPECT_TRUE(renderer.draws().empty());
    EXPECT_EQ(panel->badgeImages[2], nullptr);
    // Each panel loads its own copies.
    const SidePanelPtr other = SidePanel::create();
    renderer.clear();
    other->paintCountBadge(*g, "3", 60, 100);
    EXPECT_TRUE(renderer.draws().empty());
    EXPECT_NE(other->countBadgeImage, panel->countBadgeImage);
}

TEST_F(ItemDecorationsTest, TheMainStatOfAnItem) {
    const struct Case {
        const char* name;
        ItemPtr item;
        bool has;
        std::string text;
    } cases[] = {
        {"no item", nullptr, false, ""},
        {"no options array", item(0, {}, false), false, ""},
        {"no stat option", item(0, {{0, 5}, {72, 3}}), false, ""},
        {"defence of armour", item(1, {{0, 5}, {103, 40}}), true, "40 Def"},
        {"the first option with a text wins", item(2, {{95, 3}, {50, 90}}), true, "3 Crit"},
        {"type 5 is never written", item(5, {{50, 90}}), true, ""},
        {"type 32 skips 104, which has no text", item(32, {{104, 1}, {77, 12}}), true, "12 Atk"},
        {"an option of type 6 counts but writes nothing", item(0, {{3, 1, 6}}), true, ""},
        {"a negative type is below 5", item(-2, {{80, 7}}), true, "7 HP/s"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SidePanel::hasMainStat(c.item), c.has) << c.name;
        EXPECT_EQ(SidePanel::mainStatText(c.item), c.text) << c.name;
    }
}

TEST_F(ItemDecorationsTest, GradeColoursOfTheIconCellAndQualityFonts) {
    const struct Cell {
        const char* name;
        std::vector<Option> options;
        int32_t colour;
    } cells[] = {
        {"level 9", {{72, 9}}, 0x135D9A},
        {"level 10", {{72, 10}}, 0x2A8600},
        {"level 11", {{72, 11}}, 0xCAA200},
        {"level 12", {{72, 12}}, 0xBF4E02},
        {"level 13", {{72, 13}}, 0x6C0099},
        {"level 14", {{72, 14}}, 0xB10000},
        {"level 40", {{72, 40}}, 0xB10000},
        {"level 8", {{72, 8}}, 0x111111},
        {"level 0", {{72, 0}}, 0x111111},
        {"the grade beats the kind", {{35, 1}, {72, 11}}, 0xCAA200},
        {"the first kind present decides", {{36, 1}, {34, 1}}, 0x2382D0},
    };
    for (const Cell& c : cells) EXPECT_EQ(SidePanel::iconCellColour(*item(0, c.options), false, 0x111111), c.colour) << c.name;
    for (int grade = 0; grade <= 7; ++grade) {
        const int32_t wanted[] = {-1, 0x2A8600, 0x6C0099, 0xBF4E02, 0x135D9A, 0xCAA200, 0xB10000, -1};
        EXPECT_EQ(SidePanel::gradeColour(grade), wanted[grade]) << grade;
    }
    const int styles[] = {5, 7, 2, 15, 17, 16, 10, 1, 4, 10};
    for (int index = 0; index < 10; ++index) EXPECT_EQ(SidePanel::qualityFontStyle(index), styles[index]) << index;
    EXPECT_EQ(SidePanel::qualityFontStyle(-1), 10);
    // Quality 5 keeps the row's default name font; the last quality option wins.
    EXPECT_EQ(SidePanel::nameFontStyle(*item(0, {{41, 5}}), 12), 12);
    EXPECT_EQ(SidePanel::nameFontStyle(*item(0, {{41, 1}, {41, 4}}), 12), 1);
}

TEST_F(ItemDecorationsTest, TheLastUpgradeOptionNamesTheSuffix) {
    EXPECT_EQ(SidePanel::upgradeSuffix(*item(0, {{72, 3}, {0, 1}, {72, 5}})), " [+5]");
    EXPECT_EQ(SidePanel::upgradeSuffix(*item(0, {{0, 1}})), "");
    EXPECT_EQ(SidePanel::upgradeSuffix(*item(0, {}, false)), "");
}

// The rows of the bag tab draw the marks of their items' options: each layout its own.
TEST_F(ItemDecorationsTest, EachInventoryLayoutDrawsItsMarks) {
    CanvasGraphics::zoom = 2;
    GameFont::createFonts();
    UiText::setLanguage(0);
    SidePanel::basePanelWidth = SidePanel::CANVAS_PANEL_WIDTH;
    SidePanel::loadFrameImages();
    GameCanvas::isTouch = true;
    GameCanvas::tickCount = 9;
    const CharacterPtr me = Character::myCharacter();
    me->equipment = {item(1, {{0, 5}, {103, 40}, {107, 4}, {72, 3}})};
    const ItemPtr herbs = item(6, {{34, 1}, {102, 9}, {72, 5}});
    herbs->quantity = 12500;
    me->bag = {herbs};
    // The main panel opened on its bag tab.
    SidePanel::setMainTabsForTask(2);
    const SidePanelPtr panel = SidePanel::mainPanel();
    panel->rememberedTab[SidePanel::CONTENT_MAIN] = SidePanel::MAIN_TAB_BAG;
    panel->openMainPanel();
    panel->show();
    for (int i = 0; i < 40; ++i) panel->update();
    ASSERT_EQ(panel->tabIndex, SidePanel::MAIN_TAB_BAG);
    panel->selectedRow = -1;
    struct Frame {
        std::vector<std::string> texts;
        std::vector<Fill> fills;
        std::vector<platform::TextureId> textures;
        bool has(const std::string& t) const { return std::find(texts.begin(), texts.end(), t) != texts.end(); }
        bool drew(const ImagePtr& image) const {
            return image && std::find(textures.begin(), textures.end(), image->texture()) != textures.end();
        }
        size_t count(int32_t rgb) const {
            return size_t(std::count_if(fills.begin(), fills.end(), [rgb](const Fill& f) { return f.rgb == rgb; }));
        }
    };
    // The second paint of a layout: the first loads the badge images.
    const auto paint = [&](int style) {
        SidePanel::panelStyle = style;
        panel->paintInventory(*g);
        renderer.clear();
        g->setClip(0, 0, GameCanvas::screenWidth, GameCanvas::screenHeight);
        panel->paintInventory(*g);
        Frame f;
        for (const RecordedCall& c : renderer.draws()) {
            if (c.op == RecordedCall::Op::DrawText) f.texts.push_back(c.text);
            if (c.op == RecordedCall::Op::DrawTexture) f.textures.push_back(c.texture);
        }
        f.fills = fills();
        return f;
    };
    const ImagePtr& kindBadge = panel->badgeImages[0];
    const int32_t glowTint = recorded(Item::GLOW_TINTS[1]), sparkleHead = recorded(SidePanel::SPARKLE_COLOURS[4][0]);
    const int frame = 9 / 4;

    // The list rows: the upgrade glow (the level 5 box tint), two star-level runners, the
    // kind badge, the name's suffix; the plain amount on layout 0, the compact one on 3.
    for (int style : {0, 3}) {
        const Frame f = paint(style);
        const std::string at = "layout " + std::to_string(style);
        EXPECT_EQ(f.count(glowTint), 1U) << at;
        EXPECT_EQ(f.count(sparkleHead), 2U) << at;
        EXPECT_TRUE(f.drew(kindBadge)) << at;
        EXPECT_TRUE(f.drew(panel->badgeFrameImage)) << at;
        EXPECT_TRUE(f.has(style == 0 ? "12500" : "12.5k")) << at;
        EXPECT_FALSE(f.has(style == 0 ? "12.5k" : "12500")) << at;
        EXPECT_TRUE(f.has("4 left")) << at;
        // The list rows draw no aura, no count badge and no main stat.
        EXPECT_FALSE(f.drew(SidePanel::slotFrameImages[10][size_t(frame)])) << at;
        EXPECT_FALSE(f.has("40 Def")) << at;
    }
    // Worn rows over the bag grid: the aura of both items (level 3 worn, level 5 in the
    // bag), the worn item's count badge, main stat and kind badges; no glow, no sparkles.
    {
        const Frame f = paint(1);
        EXPECT_TRUE(f.drew(SidePanel::slotFrameImages[10][size_t(frame)]));
        EXPECT_TRUE(f.drew(SidePanel::slotFrameImages[2][size_t(frame)]));
        EXPECT_TRUE(f.drew(SidePanel::slotFrameImages[12][size_t(frame)]));
        EXPECT_TRUE(f.drew(SidePanel::slotFrameImages[4][size_t(frame)]));
        EXPECT_TRUE(f.drew(panel->countBadgeImage));
        EXPECT_TRUE(f.has("4"));
        EXPECT_TRUE(f.has("40 Def"));
        EXPECT_FALSE(f.drew(kindBadge));  // the bag cells have none
        EXPECT_EQ(f.count(glowTint), 0U);
        EXPECT_EQ(f.count(sparkleHead), 0U);
    }
    // The figure's slots carry no marks.
    {
        const Frame f = paint(2);
        EXPECT_FALSE(f.drew(SidePanel::slotFrameImages[10][size_t(frame)]));
        EXPECT_FALSE(f.drew(panel->countBadgeImage));
        EXPECT_EQ(f.count(glowTint), 0U);
        EXPECT_EQ(f.count(sparkleHead), 0U);
    }
}

}  // namespace
}  // namespace rpg
