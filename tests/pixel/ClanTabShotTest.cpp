/*
 * Drives the side panel through three clan views in a single test, saving a picture of each and
 * probing single pixels against known colours. The order matters: the list is painted while the
 * test has given the player no clan, then the clan, members and notices are filled in before the
 * tab is opened again, and the member view follows from there. Each stage changes the one panel
 * the fixture holds, so rows and selection are set anew before every paint.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/Character.h"
#include "model/CharacterStateTable.h"
#include "model/Clan.h"
#include "panel/ClanMember.h"
#include "panel/NoticeEntry.h"
#include "panel/SidePanel.h"
#include "pixel/SidePanelShotSupport.h"
#include "support/WorldFixture.h"
#include "text/UiText.h"

namespace rpg {
namespace {

// ROW and CHOSEN are the fills expected of a plain row and of the selected one.
constexpr int32_t ROW = 0xE7DFD2, CHOSEN = 0xF9FF4A, BUTTON = 0xEFECE7, ICON_CELL = 0x987B55, SKIN = 0xF2C9A0;

// Headless pictures of the clan tab's three views: the clan list, the notices and the
// members, on the software renderer.
class ClanTabShotTest : public test::SidePanelShotFixture {
protected:
    void SetUp() override {
        SidePanelShotFixture::SetUp();
        CharacterStateTable::loadImages();
        test::usePlaceholderBodyParts();
        SidePanel::setMainTabsForTask(12);
        panel = SidePanel::mainPanel();
        // Set before the test opens the panel, which picks no tab itself before the first picture.
        panel->rememberedTab[SidePanel::CONTENT_MAIN] = SidePanel::MAIN_TAB_CLAN;
    }
    static ClanPtr clan(int32_t id, const std::string& name, const std::string& motto, int members) {
        auto c = std::make_shared<Clan>();
        c->id = id;
        c->name = name;
        c->slogan = motto;
        c->memberCount = members;
        c->memberMax = 30;
        c->textA = std::string("Bo");
        c->textB = std::string("Green Meadow");
        return c;
    }
    // The info text is derived from the value, so 9 gives "3690" and 5 gives "2050".
    static ClanMemberPtr member(int32_t id, const std::string& name, int role, int value, int head) {
        auto m = std::make_shared<ClanMember>();
        m->id = id;
        m->headPart = head;
        m->name = name;
        m->role = int8_t(role);
        m->infoText = std::to_string(value * 410);
        m->rowValue = value;
        return m;
    }
    SidePanelPtr panel;
};

TEST_P(ClanTabShotTest, TheClanListTheNoticesAndTheMembers) {
    panel->openMainPanel();
    panel->show();
    panel->clanList = std::vector<ClanPtr>{clan(1, "Meadow Keepers", "We keep the meadow green", 3),
                                           clan(2, "The Very Long Named Clan Of The Hills", "Stone by stone", 5)};
    panel->refreshClanRows();
    // Two rows precede the entries, so row 2 is the first clan. The probes below read row 3, the
    // second clan, which must keep the unselected colour.
    panel->selectedRow = 2;
    paintSettled();
    keep("clan-tab-list");
    // Asserted rather than expected, since the probes' offsets of 24 pixels a row mean nothing if
    // the rows differ.
    ASSERT_EQ(panel->rowCount, 4);
    EXPECT_EQ(at(panel->contentX + 2, panel->contentY + 24 * 3 + 3, ICON_CELL), ICON_CELL);
    EXPECT_EQ(at(panel->contentX + 120, panel->contentY + 24 * 3 + 22, ROW), ROW);

    const CharacterPtr own = Character::myCharacter();
    // Matches the id and role of the second member added below, so the player is in the list too.
    own->charId = 501;
    own->clan = clan(1, "Meadow Keepers", "We keep the meadow green", 3);
    own->clanRole = 1;
    panel->ownClanMembers = std::make_shared<ObjectVector<ClanMemberPtr>>();
    panel->ownClanMembers->addElement(member(502, "Bo", 0, 9, 3));
    panel->ownClanMembers->addElement(member(501, "Rowan", 1, 5, 0));
    panel->ownClanMembers->addElement(member(503, "Cid", 2, 3, 6));
    auto message = std::make_shared<NoticeEntry>();
    message->noticeId = 1;
    message->senderName = "Bo";
    message->messageLines = {"Welcome to the Meadow", "Keepers!"};
    auto request = std::make_shared<NoticeEntry>();
    request->noticeId = 2;
    request->kind = NoticeEntry::KIND_REQUEST;
    request->senderName = "Bo";
    request->currentCount = 1;
    request->requiredCount = 3;
    request->buttons = {UiText::clanRequestAnswerButton};
    NoticeEntry::notices.addElement(message);
    NoticeEntry::notices.addElement(request);
    panel->openClanTab();
    // Row 3 is the second notice, the request, the only one given a button.
    panel->selectedRow = 3;
    panel->selectedButton = 0;
    paintSettled();
    keep("clan-tab-notices");
    ASSERT_EQ(panel->rowCount, 4);
    EXPECT_EQ(at(panel->contentX + panel->contentWidth / 2, panel->contentY + 2, BUTTON), BUTTON);
    // A notice row with buttons keeps the normal colour when selected.
    EXPECT_EQ(at(panel->contentX + 2, panel->contentY + 24 * 3 + 3, ROW), ROW);

    panel->showMemberView();
    // With three members after two leading rows, row 3 is the middle one, and its fill must now be
    // CHOSEN.
    panel->selectedRow = 3;
    paintSettled();
    keep("clan-tab-members");
    ASSERT_EQ(panel->rowCount, 5);
    EXPECT_EQ(at(panel->contentX + 120, panel->contentY + 24 * 3 + 22, CHOSEN), CHOSEN);
    // Each member's own head in its icon cell: the face's skin below the hair, in the hair
    // colour of the member's outfit.
    const int32_t hairs[3] = {0x1E1E24, 0x5A3A1E, 0xE0C060};
    // Members start at row 2: for i = 0 the cell's y is 51 below the content top, so the hair is
    // read at 54 and the skin at 64.
    for (int i = 0; i < 3; ++i) {
        const int y = panel->contentY + 24 * (2 + i) + 3;
        EXPECT_EQ(at(panel->contentX + 11, y + 13, SKIN), SKIN) << i;
        EXPECT_EQ(at(panel->contentX + 10, y + 3, hairs[i]), hairs[i]) << i;
    }
}

// The same probe coordinates have to hold in both runs, named zoom1 and zoom2.
INSTANTIATE_TEST_SUITE_P(Zooms, ClanTabShotTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "zoom" + std::to_string(info.param); });

}  // namespace
}  // namespace rpg
