/*
 * Checks the item info bubble at three stages: the text built from an item's options and
 * requirement, the popup laid out beside the panel, and the marks painted with it. Text tests pass
 * a local bubble to itemInfoText, which returns the text and writes star data into that bubble.
 * Layout tests call showItemInfo and read panel->infoPopup, whose position depends on the menu,
 * the panel side and the screen size set beforehand. The fixture puts the shared character, menu
 * and main panel into a known state before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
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
#include "panel/ItemInfoText.h"
#include "panel/SidePanel.h"
#include "platform/RecordingRenderer.h"
#include "screens/NpcDialog.h"
#include "support/TestFixture.h"
#include "text/UiText.h"
#include "screens/Menu.h"

namespace rpg {
namespace {

namespace T = ItemInfoText;

// The info bubble of an item on the main panel's bag tab, a 480 x 320 screen.
class ItemInfoTest : public test::RecordingTest {
protected:
    // The base set-up comes first, then the screen and fonts that the layout needs. The values set
    // here are the ones the expectations count on: menuY 280 is the line the bubble stands on,
    // class 0 is the own class, and experience 4999 is one short of the 5000 required in a text
    // case. Worn equipment is cleared so that an item is compared only with what a test puts on.
    void SetUp() override {
        RecordingTest::SetUp();
        useScreen(480, 320);
        UiText::setLanguage(0);
        GameFont::createFonts();
        SidePanel::basePanelWidth = SidePanel::CANVAS_PANEL_WIDTH;
        GameCanvas::menu = Menu::create();
        GameCanvas::menu->menuY = 280;
        const CharacterPtr me = Character::myCharacter();
        me->classIndex = 0;
        me->experience = 4999;
        me->equipment.clear();
        panel = SidePanel::mainPanel();
        panel->contentType = SidePanel::CONTENT_MAIN;
        panel->setType(0);
    }

    // An option whose template has that id and name.
    static ItemOptionPtr option(int id, const std::string& name, int value) {
        // The value takes the place of # in the name, so "Attack +#" with 7 reads "Attack +7".
        return std::make_shared<ItemOption>(std::make_shared<ItemOptionTemplate>(id, name, 0), value);
    }
    // Passing nullopt gives an item without an options list, which is not the same as an empty
    // list. Each call builds its own template, so a test can change or drop it without touching
    // another item. The 20305 is the icon number that the layout test expects back in popupIcon.
    static ItemPtr item(int8_t forClass, int32_t requirement, std::optional<std::vector<ItemOptionPtr>> options,
                        int8_t type = 2) {
        auto it = std::make_shared<Item>();
        it->itemTemplate = std::make_shared<ItemTemplate>(12, type, forClass, "Cap", "Warm.", 2, requirement, 20305, -1, false);
        it->options = std::move(options);
        return it;
    }
    // The name line of an item without a quality option, where 12 is the template id given in
    // item().
    static std::string plainName() { return std::string(T::TEMPLATE_ID_PREFIX) + "12]Cap"; }
    // The end of the text when the required power is 0 or 1: the prefix of the requirement line
    // with nothing after it.
    static std::string met() { return T::NORMAL_PREFIX; }

    SidePanelPtr panel;
};

// The text before the description, by 9.103's cases.
TEST_F(ItemInfoTest, TheBubbleTextOfEachCase) {
    const std::string attack = std::string(T::OPTION_PREFIX) + "Attack +7";
    // The expected texts share one order: class, name with its upgrade suffix, option lines,
    // requirement. Quality n takes QUALITY_PREFIXES[n - 1], so quality 2 uses entry 1, and it
    // replaces the template id. A name starting with $ is a switch: value 1 prints it as an
    // option, 0 prints it as switched off, and 2 prints nothing. The requirement is met when the
    // own power equals it, so 4999 gives one normal line while 5000 gives two warning lines.
    const struct Case {
        const char* name;
        ItemPtr item;
        std::string text;
    } cases[] = {
        {"an item of another class starts with its class", item(1, 0, std::nullopt),
         std::string(T::CLASS_PREFIX) + UiText::classNames[1] + plainName() + met()},
        {"an item of the own class has no class line", item(0, 0, std::nullopt), plainName() + met()},
        {"a class value of 3 names no class", item(3, 0, std::nullopt), plainName() + met()},
        {"quality 2 with upgrade 5", item(0, 0, std::vector{option(41, "", 2), option(72, "+#", 5)}),
         std::string(T::QUALITY_PREFIXES[1]) + "Cap [+5]" + met()},
        {"without a quality the template id comes first", item(0, 0, std::vector{option(0, "Attack +#", 7)}),
         plainName() + attack + met()},
        {"the last upgrade option wins", item(0, 0, std::vector{option(72, "+#", 1), option(72, "+#", 3)}),
         plainName() + " [+3]" + met()},
        {"a quality option with a name has its own line too", item(0, 0, std::vector{option(41, "Grade #", 3)}),
         std::string(T::QUALITY_PREFIXES[2]) + "Cap" + T::OPTION_PREFIX + "Grade 3" + met()},
        {"quality 6 writes no name line", item(0, 0, std::vector{option(41, "", 6), option(0, "Attack +#", 7)}),
         attack + met()},
        {"a switch that is on, one that is off, one of value 2",
         item(0, 0, std::vector{option(5, "$Bound", 1), option(6, "$Sealed", 0), option(7, "$Odd", 2)}),
         plainName() + T::OPTION_PREFIX + "Bound" + T::SWITCHED_OFF_PREFIX + "Sealed" + met()},
        {"an option whose text is empty adds nothing", item(0, 0, std::vector{option(9, "", 4)}), plainName() + met()},
        {"star options add no line", item(0, 0, std::vector{option(102, "Stars #", 2), option(107, "Slots #", 5)}),
         plainName() + met()},
        {"an empty option slot is passed over", item(0, 0, std::vector<ItemOptionPtr>{nullptr, option(0, "Attack +#", 7)}),
         plainName() + attack + met()},
        {"required power 1 leaves the line empty", item(0, 1, std::nullopt), plainName() + met()},
        {"required power 0 too", item(0, 0, std::nullopt), plainName() + met()},
        {"required 5000 against an own 4999", item(0, 5000, std::nullopt),
         plainName() + T::WARNING_PREFIX + "Power needed: 5000" + T::WARNING_PREFIX + "Your power: 4999"},
        {"required 4999 is met", item(0, 4999, std::nullopt), plainName() + T::NORMAL_PREFIX + "Power needed: 4999"},
    };
    for (const Case& c : cases) {
        // A new bubble for each case, since itemInfoText also writes to the bubble it is given.
        NpcDialog bubble;
        EXPECT_EQ(panel->itemInfoText(*c.item, bubble), c.text) << c.name;
    }
}

TEST_F(ItemInfoTest, StarOptionsFillTheBubblesStarFields) {
    // Option 102 gives the filled stars, 107 the number of stars, and 228 marks the slots from 7
    // up to its value minus one. A value of 10 therefore marks 7, 8 and 9, while 7 or less leaves
    // that range empty.
    const struct Case {
        const char* name;
        int marks;
        std::vector<int> marked;
    } cases[] = {
        {"option 228 of 10 marks slots 7, 8 and 9", 10, {7, 8, 9}},
        {"of 7 none", 7, {}},
        {"of 3 none", 3, {}},
        // The marks have 64 entries: a larger value marks up to the last, never past it.
        {"of 300 up to the last slot", 300, [] {
             // Built from the constant rather than written out, so the expectation follows the
             // size of the mark array.
             std::vector<int> all;
             for (int k = 7; k < NpcDialog::MARKED_STAR_SLOTS; ++k) all.push_back(k);
             return all;
         }()},
    };
    for (const Case& c : cases) {
        NpcDialog bubble;
        const ItemPtr starred =
            item(0, 0, std::vector{option(102, "Stars #", 3), option(107, "Slots #", 9), option(228, "Marks #", c.marks)});
        // The returned text is not needed here; only the fields written to the bubble are checked.
        panel->itemInfoText(*starred, bubble);
        EXPECT_EQ(bubble.filledStars, 3) << c.name;
        EXPECT_EQ(bubble.starCount, 9) << c.name;
        std::vector<int> marked;
        // Goes through every slot from 0, so a stray mark below slot 7 would fail the comparison
        // as well.
        for (int k = 0; k < NpcDialog::MARKED_STAR_SLOTS; ++k) {
            if (bubble.markedStars[size_t(k)]) marked.push_back(k);
        }
        EXPECT_EQ(marked, c.marked) << c.name;
    }
}

TEST_F(ItemInfoTest, TheBubbleIsLaidOutBesideThePanelWithItsIconAndComparison) {
    // The worn cap has attack 9 and the shown one 7, both of type 2, which gives the difference of
    // -2 checked below.
    Character::myCharacter()->equipment = {item(0, 0, std::vector{option(0, "Attack +#", 9)})};
    const ItemPtr shown = item(0, 0, std::vector{option(0, "Attack +#", 7), option(107, "Slots #", 2)});
    shown->extraText = "Made by Ann";
    // Filled in beforehand so that the check below proves showItemInfo empties it.
    panel->popupBodyParts = std::array<int32_t, 3>{1, 2, 3};
    panel->showItemInfo(shown);
    const std::shared_ptr<NpcDialog> bubble = panel->infoPopup;
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(shown->compareValue, -2) << "measured against the worn item of its type";
    EXPECT_FALSE(panel->compareNotWorse);
    EXPECT_EQ(panel->popupIcon, 20305);
    EXPECT_FALSE(panel->popupBodyParts);
    // The slots option has no line of its own; it only accounts for the empty lines at the end.
    const std::vector<std::string> lines = {"",         "~0~[#12]Cap",   "~2~Attack +7", "~1~", "~-1~", "Warm.",
                                            "~5~Made by Ann", "",  ""};
    EXPECT_EQ(bubble->lines, lines) << "the description and the extra text, then room for the stars";
    EXPECT_EQ(bubble->width, 180);
    EXPECT_EQ(bubble->x, 3) << "on the left panel";
    // Nine lines of 12 px plus 18 make 126, so the bubble's top lands at 280 - 126 = 154.
    EXPECT_EQ(bubble->height, 9 * 12 + 18);
    EXPECT_EQ(bubble->y, 280 - bubble->height) << "above the command menu";
    EXPECT_EQ(bubble->lineOffset, 7);
    EXPECT_EQ(bubble->buttonLift, 10);
    EXPECT_EQ(bubble->displayTicks, 10'000'000);
    EXPECT_FALSE(bubble->keyScroll);

    // On the right panel it stands over the panel's left edge.
    panel->position = 1;
    // The side and the panel's x must be set before the next call, which works out the position
    // from them. For a panel 170 px wide the expected x would be 300 - 10 - 5 = 285.
    panel->panelX = 300;
    panel->showItemInfo(shown);
    EXPECT_EQ(panel->infoPopup->x, 300 - std::abs(180 - panel->panelWidth) - 5);
}

TEST_F(ItemInfoTest, ALongBubbleIsCutScrollsAndPushesTheMenuDown) {
    std::vector<ItemOptionPtr> many;
    // Each option adds a line, so the text alone needs more than 40 * 12 = 480 px and cannot fit a
    // 320 px screen.
    for (int i = 0; i < 40; ++i) many.push_back(option(0, "Attack +#", i));
    // The scroll offset is static and outlives a bubble. Starting from 36 shows that opening a new
    // bubble takes it back to 0.
    NpcDialog::keyScrollOffset = 36;
    // With a height of 240, standing on a menu at 200 would put the top at -40. The top is held at
    // 10 instead, and the menu moves to 10 + 240 = 250.
    GameCanvas::menu->menuY = 200;
    panel->showItemInfo(item(0, 0, many));
    const std::shared_ptr<NpcDialog> bubble = panel->infoPopup;
    const int lines = int(bubble->lines.size());
    EXPECT_GT(lines, 40);
    EXPECT_EQ(bubble->height, 320 - 80);
    EXPECT_TRUE(bubble->keyScroll);
    // The range grows by 12 px a line: 45 lines, for example, would give 540 - 320 + 97 = 317.
    EXPECT_EQ(bubble->maxKeyScroll, lines * 12 - 320 + 97);
    EXPECT_EQ(NpcDialog::keyScrollOffset, 0);
    EXPECT_EQ(bubble->y, 10) << "the top stops at 10";
    EXPECT_EQ(GameCanvas::menu->menuY, 250) << "the menu moved down with it";
}

TEST_F(ItemInfoTest, AFailureLeavesAnEmptyBubbleAndThePopupFieldsAsTheyWere) {
    // A value no item here has as its icon, so any write to the field by the failing calls would
    // show.
    panel->popupIcon = 77;
    auto broken = item(0, 0, std::vector{option(0, "Attack +#", 1)});
    // Only this item's own template is dropped; the option keeps its template, so the failure
    // comes from the item itself.
    broken->itemTemplate.reset();
    panel->showItemInfo(broken);
    ASSERT_NE(panel->infoPopup, nullptr);
    EXPECT_TRUE(panel->infoPopup->lines.empty());
    EXPECT_EQ(panel->popupIcon, 77);
    // An option without its template fails the same way.
    panel->showItemInfo(item(0, 0, std::vector{std::make_shared<ItemOption>(nullptr, 1)}));
    // This item does have a template with icon 20305, yet 77 stays: an icon that could be read is
    // still not kept when the text fails.
    EXPECT_TRUE(panel->infoPopup->lines.empty());
    EXPECT_EQ(panel->popupIcon, 77);
}

// The mark of the popup item's level beside the icon: none for 0 and -1 nor for type 5, the
// plus or the minus mark otherwise.
TEST_F(ItemInfoTest, TheLevelMarkOfThePopupItem) {
    // Two separate images give two textures, by which the loop below tells the marks apart.
    SidePanel::plusMark = Image::createImage(9, 9);
    SidePanel::minusMark = Image::createImage(9, 9);
    enum Mark { None, Plus, Minus };
    const struct Case {
        int8_t level;
        int8_t type;
        Mark mark;
    } cases[] = {{0, 2, None}, {-1, 2, None}, {-3, 2, Minus}, {4, 2, Plus}, {4, 5, None}};
    for (const Case& c : cases) {
        const ItemPtr shown = item(0, 0, std::nullopt, c.type);
        // Written straight into the template that item() just made, so no other case sees this
        // level.
        shown->itemTemplate->level = c.level;
        panel->popupItem = shown;
        panel->showItemInfo(shown);
        // Has to follow showItemInfo, which sets the field to the item's icon.
        panel->popupIcon = -1;
        // Drops earlier draws, so that the loop sees this case's paint alone.
        renderer.clear();
        panel->paintInfoPopup(*g);
        Mark drawn = None;
        for (const auto& call : renderer.draws()) {
            // The popup may draw other things too; only textures are compared, and those that are
            // neither mark are passed over.
            if (call.op != platform::RecordedCall::Op::DrawTexture) continue;
            if (call.texture == SidePanel::plusMark->texture()) drawn = Plus;
            if (call.texture == SidePanel::minusMark->texture()) drawn = Minus;
        }
        // Without the casts an int8_t would be printed as a character instead of a number.
        EXPECT_EQ(drawn, c.mark) << int(c.level) << " type " << int(c.type);
    }
}

}  // namespace
}  // namespace rpg
