/*
 * Drives the clan emblem picker without painting it: sets go into the shared list, a picker is
 * opened, key flags are raised, and its cursor, position and recorded requests are checked. The
 * order is sets first, then open, then keys, because the row count is checked right after opening.
 * Sliding is stepped by hand through updateMotion, apart from key handling. The last test goes
 * through the side panel instead, to show that the panel passes its own tick and keys on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "dispatch/DispatchTestSupport.h"
#include "model/AnimatedImageSet.h"
#include "model/Character.h"
#include "model/Clan.h"
#include "panel/SidePanel.h"
#include "screens/ClanIconPicker.h"
#include "support/TestFixture.h"
#include "support/WorldFixture.h"
#include "screens/ChatInputBox.h"
#include "ui/Screen.h"
#include "ui/TextField.h"

namespace rpg {
namespace {

using test::Body;

// Ids start at 10, so the set at row 2 has id 12, the byte expected in the confirm requests. It
// appends to a shared list, so row counts match only if that list starts empty.
void addSets(int count) {
    for (int i = 0; i < count; ++i) {
        auto set = std::make_shared<AnimatedImageSet>(10 + i);
        set->name = "Emblem " + std::to_string(i);
        set->priceA = i == 0 ? 0 : 100 * i;
        set->priceB = 5;
        AnimatedImageSet::setList.addElement(set);
    }
}

class ClanIconPickerTest : public test::RpgTest {
protected:
    void SetUp() override {
        RpgTest::SetUp();
        GameCanvas::screenWidth = 480;
        GameCanvas::screenHeight = 300;
        requests.record();
    }
    // Raises the key flag and runs one key pass. The picker clears the flag it used, so a second
    // press of the same key counts as a new one.
    void press(int number) {
        GameCanvas::keysPressed[size_t(number)] = true;
        picker.updateKeys();
    }
    // 40 motion steps are enough for a full slide in or out. Closing is animated, so isOpen is
    // checked only after this.
    void settle() {
        for (int i = 0; i < 40; ++i) picker.updateMotion();
    }

    ClanIconPicker picker;
    test::SentRequests requests;
};

// With 4 rows, up from 0 gives 3 and down from 3 gives 0. The chosen row follows the cursor
// without a confirm.
TEST_F(ClanIconPickerTest, TheCursorWrapsAtBothEndsAndChoosesItsRow) {
    addSets(4);
    picker = ClanIconPicker();
    picker.open(false);
    EXPECT_EQ(picker.rowCount, 4);
    picker.cursor = 0;
    press(Screen::upKey());
    EXPECT_EQ(picker.cursor, 3);
    EXPECT_EQ(picker.chosen, 3);
    press(Screen::downKey());
    EXPECT_EQ(picker.cursor, 0);
    press(Screen::downKey());
    EXPECT_EQ(picker.chosen, 1);
    EXPECT_FALSE(GameCanvas::keysPressed[size_t(Screen::downKey())]);
}

// With zero rows the wrap has nothing to land on: chosen stays -1, and confirming neither sends
// nor closes.
TEST_F(ClanIconPickerTest, WithNoSetsNothingIsListedAndConfirmingSendsNothing) {
    picker = ClanIconPicker();
    picker.open(false);
    EXPECT_EQ(picker.rowCount, 0);
    press(Screen::upKey());
    EXPECT_EQ(picker.chosen, -1);
    press(Screen::LEFT_SOFT_KEY);
    EXPECT_TRUE(requests.sent.empty());
    EXPECT_TRUE(picker.isOpen());
}

// With a clan the chosen set goes out as kind 4 with an empty text; without one, as kind 2
// with the name typed for the new clan.
TEST_F(ClanIconPickerTest, ConfirmingSendsTheChosenSetForTheOwnClanOrTheNewOne) {
    addSets(3);
    struct Case {
        bool hasClan;
        std::vector<uint8_t> body;
    };
    // After kind and set id comes the text, led by a two-byte length: 0, 4 for "Oaks" and 0, 0 for
    // none.
    const Case cases[] = {{true, {4, 12, 0, 0}}, {false, {2, 12, 0, 4, 'O', 'a', 'k', 's'}}};
    for (const Case& c : cases) {
        Character::myCharacter()->clan = c.hasClan ? std::make_shared<Clan>() : nullptr;
        requests.sent.clear();
        picker = ClanIconPicker();
        picker.clanName = "Oaks";
        picker.open(false);
        EXPECT_EQ(picker.hasClan, c.hasClan);
        picker.chosen = 2;
        press(Screen::LEFT_SOFT_KEY);
        ASSERT_EQ(requests.sent.size(), 1u);
        EXPECT_EQ(requests.sent[0].command, -46);
        EXPECT_EQ(requests.sent[0].body, ByteArray(c.body.begin(), c.body.end()));
        // Confirming closes it: it slides out over the left edge and is gone.
        settle();
        EXPECT_FALSE(picker.isOpen());
    }
}

TEST_F(ClanIconPickerTest, ItSlidesInFromTheLeftEdgeToTheMiddle) {
    picker = ClanIconPicker();
    picker.open(false);
    // 240 - 85 = 155 and 150 - 85 = 65. The slide offset starts equal to x and shrinks to 0, which
    // means fully in place.
    EXPECT_EQ(picker.x, 480 / 2 - 85);
    EXPECT_EQ(picker.y, 300 / 2 - 85);
    EXPECT_EQ(picker.slideOffset, picker.x);
    picker.updateMotion();
    EXPECT_LT(picker.slideOffset, picker.x);
    EXPECT_GT(picker.slideOffset, 0);
    settle();
    EXPECT_EQ(picker.slideOffset, 0);
    EXPECT_TRUE(picker.isOpen());
    // Short screens lift it 10 px; the preview alone is 118 high.
    GameCanvas::screenHeight = 200;
    picker.open(false);
    // 100 - 85 = 15, less the lift of 10, gives 5. The preview below gets no lift: 100 - 59 = 41.
    EXPECT_EQ(picker.y, 5);
    picker.open(true);
    EXPECT_EQ(picker.height, 118);
    EXPECT_EQ(picker.y, 100 - 59);
    press(Screen::RIGHT_SOFT_KEY);
    settle();
    EXPECT_FALSE(picker.isOpen());
}

// Over the side panel the open picker takes the panel's tick and keys; the typed name and
// the closed text input come from the panel.
TEST_F(ClanIconPickerTest, TheSidePanelHandsItsTickAndKeysToTheOpenPicker) {
    addSets(2);
    const SidePanelPtr panel = SidePanel::mainPanel();
    panel->isShown = true;
    panel->chatBox = ChatInputBox::getInstance();
    panel->chatBox->textField->setText(std::string("Pines"));
    panel->chatBox->isOpen = true;
    panel->openClanIconPicker();
    ASSERT_TRUE(panel->iconPickerOpen());
    EXPECT_EQ(panel->iconPicker->clanName, "Pines");
    EXPECT_FALSE(panel->chatBox->isOpen);
    const int offset = panel->iconPicker->slideOffset;
    panel->update();
    EXPECT_LT(panel->iconPicker->slideOffset, offset);
    GameCanvas::keysPressed[size_t(Screen::downKey())] = true;
    panel->updateKey();
    // One press down lands on row 0, so a freshly opened picker has no row under its cursor yet;
    // from row 0 it would reach 1.
    EXPECT_EQ(panel->iconPicker->chosen, 0);
    panel->resetForScreen();
    EXPECT_FALSE(panel->iconPickerOpen());
}

}  // namespace
}  // namespace rpg
