/*
 * Pins down how an item holds its options, copies itself, describes itself as text and paints its
 * upgrade glow. Options are built from an id and a value against a catalogue indexed by id, and
 * the text and lookup tests read them back through the item. The fixture's items share one
 * template, which the tests alter between checks. The glow tests use a separate fixture that sets
 * the tick, paints once and compares the recorded fills, since position and colour depend only on
 * tick and level there.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "gfx/CanvasGraphics.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/ItemOptionTemplate.h"
#include "model/ItemTemplate.h"
#include "platform/RecordingRenderer.h"
#include "support/TestFixture.h"
#include "text/UiText.h"

namespace rpg {
namespace {

using platform::RecordedCall;

// A small option catalogue, indexed by option id as the server's is.
class ItemTest : public test::RpgTest {
protected:
    // Fixes the language before any text is read, then builds the catalogue. Each entry must sit
    // at the position equal to its id, because ItemOption::fromId is given a bare id to look up. A
    // # marks where the value goes, and a leading $ marks an option shown by name only.
    void SetUp() override {
        test::RpgTest::SetUp();
        UiText::setLanguage(0);
        table.resize(80);
        for (int32_t id = 0; id < 80; ++id) {
            table[size_t(id)] = std::make_shared<ItemOptionTemplate>(id, "Option " + std::to_string(id) + " #", 0);
        }
        table[0]->optionName = "Attack +#";
        table[3]->optionName = "";  // shows nothing
        table[5]->optionName = "$Bound to its owner";
        table[6]->optionName = "Crit # to #";
        table[72]->optionName = "Upgrade +#";
        sword = std::make_shared<ItemTemplate>(int16_t(17), int8_t(1), int8_t(0), "Sword", "A plain blade.", int8_t(3), 0,
                                               int16_t(900), int16_t(-1), false);
    }

    // Builds an item on the shared sword. Passing nullopt leaves the options absent, while an
    // empty vector gives a present but empty list; the two are different states of the item.
    ItemPtr itemWith(std::optional<std::vector<std::array<int32_t, 2>>> options, int32_t strength = 0) {
        auto item = std::make_shared<Item>();
        // The strength is written to the shared template, so it also changes every item built
        // earlier in the same test. Describe an item before building the next one with another
        // strength.
        sword->strengthValue = strength;
        item->itemTemplate = sword;
        if (options) {
            item->options.emplace();
            for (const auto& [id, param] : *options) item->options->push_back(ItemOption::fromId(id, param, table));
        }
        return item;
    }

    std::vector<ItemOptionTemplatePtr> table;
    ItemTemplatePtr sword;
};

// --- records ---------------------------------------------------------------------------

TEST_F(ItemTest, ANewItemHasNoOptionsNoPreviewAndEmptyText) {
    Item item;
    EXPECT_FALSE(item.options.has_value());
    EXPECT_FALSE(item.optionList.has_value());
    EXPECT_EQ(item.quantity, 0);
    // A value of -1 in each slot stands for no preview part.
    EXPECT_EQ(item.previewParts, (std::array<int32_t, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(item.extraText, "");
    item.setPreviewParts(4, 5, 6, 7);
    EXPECT_EQ(item.previewParts, (std::array<int32_t, 4>{4, 5, 6, 7}));
}

TEST_F(ItemTest, OptionsTwentyTwoAndTwentyThreeAreKeptAsSixAndSevenInThousandths) {
    // Id 22 becomes 6 and its value is multiplied by 1000, so 3 turns into 3000; id 23 becomes 7
    // in the same way, sign included. An option that arrives as 6 already keeps its value as it
    // is.
    auto crit = ItemOption::fromId(22, 3, table);
    EXPECT_EQ(crit->templateId(), 6);
    EXPECT_EQ(crit->param, 3000);
    auto other = ItemOption::fromId(23, -2, table);
    EXPECT_EQ(other->templateId(), 7);
    EXPECT_EQ(other->param, -2000);
    auto plain = ItemOption::fromId(6, 3, table);
    EXPECT_EQ(plain->param, 3);
    // An id the catalogue does not have is a fault, not a read past the table.
    EXPECT_THROW(ItemOption::fromId(80, 1, table), Fault);
    EXPECT_THROW(ItemOption::fromId(-1, 1, table), Fault);
}

TEST_F(ItemTest, OptionTextsFillEveryPlaceholderAndLabelsDropTheMarker) {
    EXPECT_EQ(ItemOption(table[6], 4).getText(), "Crit 4 to 4");
    // The plus sign belongs to the option name and stays in front of a negative value.
    EXPECT_EQ(ItemOption(table[0], -7).getText(), "Attack +-7");
    EXPECT_EQ(ItemOption(table[5], 1).getLabel(), "Bound to its owner");
    EXPECT_TRUE(table[5]->isNameOnly());
    EXPECT_FALSE(table[0]->isNameOnly());
    EXPECT_THROW(ItemOption(nullptr, 1).getText(), Fault);
}

TEST_F(ItemTest, HasOptionLooksThroughThePresentEntries) {
    EXPECT_FALSE(itemWith(std::nullopt)->hasOption(72));
    auto item = itemWith({{{0, 5}, {72, 2}}});
    // A null entry at the front proves that the search skips it and goes on to the real ones
    // behind.
    item->options->insert(item->options->begin(), nullptr);
    EXPECT_TRUE(item->hasOption(72));
    EXPECT_TRUE(item->hasOption(0));
    EXPECT_FALSE(item->hasOption(6));
}

TEST_F(ItemTest, WearableTypes) {
    const std::vector<int> worn = {0, 1, 2, 3, 4, 5, 11, 23, 24, 32, 35, 36, 72, 74};
    // The range runs past both ends of the list, so negative types and the gaps between wearable
    // ones are checked as well.
    for (int type = -2; type <= 80; ++type) {
        sword->itemType = int8_t(type);
        const bool expected = std::find(worn.begin(), worn.end(), type) != worn.end();
        EXPECT_EQ(itemWith(std::nullopt)->isWearable(), expected) << type;
    }
    EXPECT_THROW(Item().isWearable(), Fault);
}

TEST_F(ItemTest, ACopyTakesTheShopValuesAndFreshOptionsOfTheDetailList) {
    auto item = itemWith({{{0, 5}}});
    item->shopEntryId = 31;
    item->bagIndex = 4;
    item->quantity = 9;
    item->price0 = 100;
    item->price1 = 200;
    item->price3 = 300;
    item->chosenQuantity = 2;
    item->compareValue = 1;
    item->setPreviewParts(1, 2, 3, 4);
    item->extraText = "note";
    // The detail list is filled with other options than the item's own list, so the copy shows
    // which of the two it was built from.
    item->optionList.emplace();
    item->optionList->addElement(std::make_shared<ItemOption>(table[6], 7000));
    item->optionList->addElement(std::make_shared<ItemOption>(table[72], 3));

    ItemPtr copy = item->copyItem();
    EXPECT_EQ(copy->itemTemplate, sword);
    EXPECT_EQ(copy->shopEntryId, 31);
    EXPECT_EQ(copy->bagIndex, 4);
    EXPECT_EQ(copy->quantity, 9);
    EXPECT_EQ(copy->price0, 100);
    EXPECT_EQ(copy->price1, 200);
    // From here on the source held other values, and the copy is back at the defaults of a new
    // item.
    EXPECT_EQ(copy->price3, 0);
    EXPECT_EQ(copy->chosenQuantity, 0);
    EXPECT_EQ(copy->compareValue, 0);
    EXPECT_EQ(copy->previewParts, (std::array<int32_t, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(copy->extraText, "");
    // The source has its own options, but the copy carries over only the detail list.
    EXPECT_FALSE(copy->options.has_value());
    ASSERT_TRUE(copy->optionList.has_value());
    ASSERT_EQ(copy->optionList->size(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        const ItemOptionPtr original = item->optionList->elementAt(i);
        const ItemOptionPtr fresh = copy->optionList->elementAt(i);
        // Each option is a new object with the same value, while the option template behind it is
        // shared.
        EXPECT_NE(fresh, original);
        EXPECT_EQ(fresh->optionTemplate, original->optionTemplate);
        EXPECT_EQ(fresh->param, original->param);
    }
    // Changing the copy's options leaves the original's alone.
    copy->optionList->elementAt(0)->param = 1;
    EXPECT_EQ(item->optionList->elementAt(0)->param, 7000);

    // Without a detail list the copy has none either, rather than an empty one.
    EXPECT_FALSE(itemWith(std::nullopt)->copyItem()->optionList.has_value());
}

// --- item text -------------------------------------------------------------------------

TEST_F(ItemTest, DescribeCases) {
    const std::string requirement = UiText::itemRequirementLabel;
    // With an empty label the rows below could not show that the requirement is labelled at all.
    ASSERT_FALSE(requirement.empty());
    // The expected text is the name, then one line per visible option, then the requirement, then
    // the description. For options {0, 10} and {72, 5}, option 72 moves up to the name as [+5] and
    // option 0 becomes the line "Attack +10".
    const struct {
        const char* name;
        std::optional<std::vector<std::array<int32_t, 2>>> options;
        int32_t strength;
        std::string text;
    } rows[] = {
        {"no options", std::nullopt, 0, "Sword\nA plain blade."},
        {"a requirement of 1 is not shown", std::nullopt, 1, "Sword\nA plain blade."},
        {"a requirement above 1", std::nullopt, 12, "Sword\n" + requirement + "12\nA plain blade."},
        {"an empty option list", std::vector<std::array<int32_t, 2>>{}, 0, "Sword\nA plain blade."},
        {"the upgrade after the name, not as a line", {{{0, 10}, {72, 5}}}, 0,
         "Sword [+5]\nAttack +10\nA plain blade."},
        {"the first upgrade option counts", {{{72, 3}, {72, 9}}}, 0, "Sword [+3]\nA plain blade."},
        {"a name-only option with 0 or 1 shows its name", {{{5, 1}, {5, 0}}}, 0,
         "Sword\nBound to its owner\nBound to its owner\nA plain blade."},
        {"a name-only option with another value shows nothing", {{{5, 2}}}, 0, "Sword\nA plain blade."},
        {"an option with no text shows nothing", {{{3, 8}}}, 0, "Sword\nA plain blade."},
        {"every placeholder is filled", {{{6, 4}}}, 0, "Sword\nCrit 4 to 4\nA plain blade."},
        {"options in their order, then the requirement", {{{1, 2}, {0, 3}}}, 40,
         "Sword\nOption 1 2\nAttack +3\n" + requirement + "40\nA plain blade."},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(itemWith(row.options, row.strength)->describe(), row.text) << row.name;
    }
}

TEST_F(ItemTest, DescribeNeedsATemplateAndWholeOptions) {
    EXPECT_THROW(Item().describe(), Fault);
    auto item = itemWith({{{0, 1}}});
    // Describing is stricter than hasOption: a null entry is a fault here, not something to skip.
    item->options->push_back(nullptr);
    EXPECT_THROW(item->describe(), Fault);
}

// --- upgrade glow ----------------------------------------------------------------------

// The glow on the recording renderer at zoom 1; every draw is a fill.
class UpgradeGlowTest : public test::RecordingTest {
protected:
    // At zoom 1 the recorded rectangles can be compared directly with the coordinates passed in.
    void SetUp() override {
        test::RecordingTest::SetUp();
        CanvasGraphics::zoom = 1;
    }
    struct Fill {
        std::array<int, 4> rect;
        uint32_t pixel;  // of the fill's colour texture
        bool operator==(const Fill&) const = default;
    };
    // Paints one frame of the glow round (100, 50) and returns its fills in drawing order.
    // Clearing the renderer first keeps earlier frames out, so an index in the result always
    // counts from the start of this paint.
    std::vector<Fill> paint(int32_t tick, int32_t level) {
        GameCanvas::tickCount = tick;
        renderer.clear();
        item.paintUpgradeGlow(*g, 100, 50, level);
        std::vector<Fill> out;
        for (const RecordedCall& c : renderer.draws()) {
            // A fill is drawn from a texture of its colour, so one pixel of that texture is enough
            // to identify it.
            out.push_back({{int(c.rect.x), int(c.rect.y), int(c.rect.w), int(c.rect.h)},
                           renderer.readPixels(c.texture).at(0, 0)});
        }
        return out;
    }
    // Goes through the canvas's own colour conversion and the packing used for pixels, so the
    // result compares equal to what readPixels returns.
    static uint32_t rgbOf(int32_t rgb) { return platform::packRgba(CanvasGraphics::rgbToColor(rgb)); }

    // It has no template; the glow is painted without one.
    Item item;
};

TEST_F(UpgradeGlowTest, DotsRunRoundTheBoxOnTheirPaths) {
    // The path across: 0..31 rising, held at 32, falling back, then resting at 0; down:
    // resting, rising to 22, held, falling; a negative phase down reads 22 - (r mod 22).
    const struct {
        int32_t phase, x, y;
    } rows[] = {{0, 0, 0},     {31, 31, 9},   {32, 32, 10},  {63, 32, 22},  {64, 32, 22}, {80, 16, 8},
                {95, 1, 0},    {96, 0, 0},    {127, 0, 17},  {128, 0, 18},  {150, 22, 22}, {21, 21, 0},
                {22, 22, 0},   {43, 32, 21},  {66, 30, 22},  {87, 9, 1},    {-4, 0, 26},  {-22, 0, 22},
                {-20, 0, 42}};
    // The path across repeats every 128 phases, four parts of 32, and the path down every 88, four
    // parts of 22. Phase 150 is therefore 22 across, still rising, and 62 down, where the offset
    // is held at 22.
    for (const auto& r : rows) {
        // A negative phase across gives 0, while the one down goes beyond the usual 22: phase -4
        // gives 22 + 4 = 26.
        EXPECT_EQ(Item::glowOffsetX(r.phase), r.x) << r.phase;
        EXPECT_EQ(Item::glowOffsetY(r.phase), r.y) << r.phase;
    }
}

TEST_F(UpgradeGlowTest, TheGlowAtGivenTicks) {
    // The digit is the dot's place in its chain: 0 is the head, 1 the dot after it and 5 the last.
    // Colours darken toward the tail.
    const uint32_t blue0 = rgbOf(0x0048FF), blue1 = rgbOf(0x0041E5), blue5 = rgbOf(0x002480);
    const uint32_t green0 = rgbOf(0x00B300), orange0 = rgbOf(0xFF7F00), red5 = rgbOf(0x80000D);
    // Each chain takes six fills, so without a box fill index 6 is the head of chain 1. At tick 0
    // its phase across is 68, giving 96 - 68 = 28, and its phase down is 48, held at 22. From the
    // corner (83, 38) that is (111, 60), and the 2-pixel head is drawn one pixel up and left, at
    // (110, 59).
    const struct {
        int32_t tick, level;
        size_t index;  // of the fill in the paint
        Fill fill;
    } rows[] = {
        // Chain 0 starts at the box corner (83, 38); its head is a 2-pixel square.
        {0, 1, 0, {{82, 37, 2, 2}, blue0}},
        // Its next dot, 4 ticks behind, is on the way up the left edge.
        {0, 1, 1, {{83, 64, 1, 1}, blue1}},
        // Chain 1 is 68 ticks ahead across and 48 down.
        {0, 1, 6, {{110, 59, 2, 2}, blue0}},
        {40, 1, 0, {{114, 55, 2, 2}, blue0}},
        {40, 1, 5, {{103, 38, 1, 1}, blue5}},
        {80, 2, 0, {{98, 45, 2, 2}, blue0}},
        // Level 3: chains 2 and 3 are green; chain 2 is 68 ahead across only.
        {40, 3, 12, {{82, 37 + 18, 2, 2}, green0}},
        // From level 4 the box is filled first.
        {0, 4, 0, {{82, 38, 34, 22}, rgbOf(0x092B09)}},
        {0, 5, 0, {{82, 38, 34, 22}, rgbOf(0x331200)}},
        {0, 5, 1, {{82, 37, 2, 2}, orange0}},
        {0, 6, 0, {{82, 38, 34, 22}, rgbOf(0x3C0033)}},
        {40, 7, 6, {{103, 38, 1, 1}, red5}},
    };
    for (const auto& row : rows) {
        const std::vector<Fill> fills = paint(row.tick, row.level);
        // Stops before an index past the end of the fills is read.
        ASSERT_LT(row.index, fills.size()) << row.tick << " " << row.level;
        EXPECT_EQ(fills[row.index], row.fill) << "tick " << row.tick << " level " << row.level << " fill " << row.index;
    }
}

TEST_F(UpgradeGlowTest, TheLevelChoosesChainsAndFill) {
    const struct {
        int32_t level;
        // Two chains of six dots make 12 fills and four chains make 24. From level 4 the box fill
        // comes on top, giving 25.
        size_t fills;
    } rows[] = {{0, 24}, {1, 12}, {2, 24}, {3, 24}, {4, 25}, {5, 25}, {6, 25}, {7, 25}};
    for (const auto& r : rows) EXPECT_EQ(paint(123, r.level).size(), r.fills) << r.level;
    // Level 0 paints as level 3: two blue chains and two green ones.
    EXPECT_EQ(paint(123, 0), paint(123, 3));
}

TEST_F(UpgradeGlowTest, LevelsOutsideZeroToSevenPaintAsTheNearestEnd) {
    // Several ticks are compared so that a match does not hang on one position of the dots.
    for (int32_t tick : {0, 57, 9999}) {
        EXPECT_EQ(paint(tick, 8), paint(tick, 7));
        EXPECT_EQ(paint(tick, 1000), paint(tick, 7));
        EXPECT_EQ(paint(tick, -1), paint(tick, 0));
        EXPECT_EQ(paint(tick, -50), paint(tick, 0));
    }
}

}  // namespace
}  // namespace rpg
