/*
 * Checks the side panel's skills tab: what firing a row opens, which requests leave as a result,
 * and what the painters draw. The firing tests run against the whole client. They set the points
 * and the selected row, call the panel's own row handler, then read the shared dialog, menu and
 * bubble, and perform the commands found there. The painting tests run the painters on a recording
 * renderer and read the recorded texts and rectangles back by row position and font slot. Both
 * fixtures start from the same five stats and from small generated skills, so the expected costs
 * can be worked out by hand. The class template and the learned skills have to be in place before
 * the skills list is set up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "store/FormatUtil.h"
#include "app/GameCanvas.h"
#include "app/Main.h"
#include "app/Midlet.h"
#include "assist/AssistFeatures.h"
#include "dispatch/DispatchTestSupport.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/AmountText.h"
#include "model/Character.h"
#include "model/CharacterClassTemplate.h"
#include "model/Skill.h"
#include "model/SkillTemplate.h"
#include "core/GameMath.h"
#include "app/GameSession.h"
#include "panel/PanelPaintRecords.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "screens/NpcDialog.h"
#include "support/ProtocolPeer.h"
#include "support/TestFixture.h"
#include "text/UiText.h"
#include "screens/ChatInputBox.h"
#include "ui/Command.h"
#include "screens/Menu.h"
#include "ui/MessageDialog.h"

namespace rpg {
namespace {

using test::ProtocolPeer;

// A class skill with `levels` level records (the template keeps them weakly: `keep` holds
// them), learnable up to `maxPoints`.
struct ClassSkill {
    // Owned here as well as by the class template's list. The fixtures keep these structs as
    // members, so the records in `keep` live as long as the test.
    SkillTemplatePtr skill;
    std::vector<SkillPtr> keep;
};

// Builds the template and its level records with values that follow from the index: makeSkill(2,
// "Strike", 3, 3) gives ids 20, 21, 22 for points 1, 2, 3 that need 1000, 2000, 3000 power.
// keep[i] is therefore level i + 1. `levels` may be smaller than `maxPoints`, which makes a skill
// whose next level has no record.
ClassSkill makeSkill(int8_t id, const std::string& name, int8_t maxPoints, int levels, int8_t type = 1) {
    ClassSkill c;
    c.skill = std::make_shared<SkillTemplate>();
    c.skill->id = id;
    c.skill->name = name;
    c.skill->maxPoints = maxPoints;
    c.skill->type = type;
    c.skill->description = "Hits for #.";
    for (int l = 0; l < levels; ++l) {
        auto level = std::make_shared<Skill>();
        level->skillTemplate = c.skill;
        level->id = int16_t(id * 10 + l);
        level->point = l + 1;
        level->powerRequired = 1000 * (l + 1);
        level->strength = int16_t(10 * (l + 1));
        level->text = "a trainer";
        c.keep.push_back(level);
        c.skill->levels.push_back(level);
    }
    return c;
}

// The five stats of the fixture: V0..V4, the gains of the first three, the cost factor.
void giveStats(Character& own, int64_t v4 = 20) {
    // The cost expectations rest on these numbers: 12 and 30 give 1012 and 1030 for the first two
    // rows, 5 x 7 = 35 is the check of row 2, and 2 x 1000 + 50000 = 52000 that of row 3. Changing
    // one of them means working out the case table again.
    own.baseStatA = 12;
    own.baseStatB = 30;
    own.baseStatC = 5;
    own.baseStatD = 2;
    own.baseStatE = v4;
    own.statStepA = 1;
    own.statStepB = 2;
    own.statStepC = 3;
    own.statCostFactor = 7;
}

// The skills tab's row actions with the whole client: its dialogs, its menus and what they
// send, recorded as the requests leave.
class SkillsTabFireTest : public test::DispatchTest {
protected:
    // The class and the learned skills are set first, because the list is built from them. The tab
    // index is set again after the panel opens, so that setupSkillsList runs with the skills tab
    // selected whatever opening did to the index.
    void SetUp() override {
        DispatchTest::SetUp();
        GameCanvas::isTouch = false;
        const CharacterPtr own = Character::myCharacter();
        giveStats(*own);
        auto cls = std::make_shared<CharacterClassTemplate>(0, "Fighter");
        skills = {makeSkill(2, "Strike", 3, 3), makeSkill(3, "Guard", 3, 2), makeSkill(4, "Focus", 2, 2, 4),
                  makeSkill(5, "Leap", 3, 3)};
        // The order in `skills` is the order of the rows: skill k is fired as FIRST_SKILL_ROW + k.
        for (const ClassSkill& c : skills) cls->skillTemplates.push_back(c.skill);
        own->classTemplate = cls;
        // Strike at level 1 of 3, Guard at 2 of 3 with no third level record, Focus at its
        // maximum; Leap is not learned.
        own->learnedSkills.addElement(skills[0].keep[0]);
        own->learnedSkills.addElement(skills[1].keep[1]);
        own->learnedSkills.addElement(skills[2].keep[1]);
        panel = SidePanel::mainPanel();
        SidePanel::setMainTabsForTask(2);
        panel->tabIndex = SidePanel::MAIN_TAB_SKILLS;
        panel->openMainPanel();
        panel->tabIndex = SidePanel::MAIN_TAB_SKILLS;
        panel->setupSkillsList();
        panel->show();
    }

    // Fires row `row` with `points` to spend, from a closed dialog and menu.
    void fire(int32_t row, int64_t points) {
        // Everything an earlier call left behind is cleared before the row fires, so a dialog,
        // menu or bubble found afterwards comes from this row alone. The row is set directly,
        // which lets a test pass -1 for no selection.
        Character::myCharacter()->statPoints = points;
        GameCanvas::closeDialog();
        GameCanvas::menu->isOpen = false;
        GameCanvas::menu->items.removeAllElements();
        panel->infoPopup.reset();
        panel->selectedRow = row;
        panel->fireSkillsRow();
    }
    // Null when no dialog is open and also when the open one is of another kind, so tests assert
    // it before they read its commands.
    static MessageDialogPtr dialog() { return std::dynamic_pointer_cast<MessageDialog>(GameCanvas::currentDialog); }
    // Joins the dialog's wrapped lines with single spaces, so the expected text does not depend on
    // where the dialog broke it. Gives an empty string when there is no message dialog.
    static std::string dialogText() {
        std::string all;
        if (const MessageDialogPtr d = dialog()) {
            for (const std::string& line : d->lines) all += (all.empty() ? "" : " ") + line;
        }
        return all;
    }
    // A closed menu gives an empty list even if it still holds entries, so comparing with {} means
    // that no menu is open.
    static std::vector<std::string> menuCaptions() {
        std::vector<std::string> out;
        if (!GameCanvas::menu->isOpen) return out;
        for (int32_t i = 0; i < GameCanvas::menu->items.size(); ++i) out.push_back(GameCanvas::menu->items.elementAt(i)->caption);
        return out;
    }
    // The caption of one purchase entry for rows 0 to 2, the only rows the stat array covers. Row
    // 2 gains in percent, so purchase(2, 30, 665) has "+30%" where purchase(0, 10, 11020) has
    // "+10". Row 3 words its entries by count, and the cases spell those out.
    static std::string purchase(int32_t row, int64_t gain, int64_t cost) {
        const std::string* stats[] = {&UiText::statCaptionA, &UiText::statCaptionB, &UiText::statCaptionC};
        return UiText::panelActionCaption9000 + " +" + std::to_string(gain) + (row == 2 ? "%" : "") + " " + *stats[row] +
               ": " + AmountText::shortAmountFine(cost);
    }

    std::vector<ClassSkill> skills;
    SidePanelPtr panel;
};

// Fires each row at the edges of its thresholds and compares the outcome with the table. An
// affordable single purchase asks in a dialog, larger amounts open a menu, and one point too few
// gives a refusal. Nothing may be sent at this stage.
TEST_F(SkillsTabFireTest, TheCostTableDecidesBetweenTheDialogsAndTheMenus) {
    const std::string have = UiText::amountHaveLabel, need = UiText::amountNeedLabel;
    const std::string raise = "Raise automatically";
    struct Case {
        const char* what;
        int32_t row;
        int64_t points;
        std::string dialog;  // empty: no dialog
        bool yesNo;          // the dialog asks (yes = one purchase)
        std::vector<std::string> menu;
    };
    // The costs of ten and a hundred match a run of purchases that are each 20 dearer than the one
    // before: 10 x 1012 + 20 x 45 = 11020 and 100 x 1012 + 20 x 4950 = 200200. In row 2 the check
    // and the price shown differ: 35 points already open the dialog that names 500, and 34 are
    // refused with 500 as the need.
    const std::vector<Case> cases = {
        // Row 0: c1 = 12 + 1000, c10 = (20 c1 + 1800) / 2 = 11020, c100 = (200 c1 + 198000) / 2 = 200200.
        {"row 0 with exactly c1 asks for one purchase", 0, 1012,
         UiText::statBuyCaption + "1012" + UiText::statBuyGainCaption + "1" + UiText::statUnitCaptionA, true, {}},
        {"row 0 with c10 offers one and ten", 0, 11020, "", false, {purchase(0, 1, 1012), purchase(0, 10, 11020)}},
        {"row 0 with c100 offers one, ten, a hundred and the assist", 0, 200200, "", false,
         {purchase(0, 1, 1012), purchase(0, 10, 11020), purchase(0, 100, 200200), raise}},
        {"row 0 with too little says so", 0, 1011, have + "1011" + need + "1012", false, {}},
        // Row 1 has its own costs: c1 = 1030, c10 = 11200, c100 = 202000.
        {"row 1 with exactly c1", 1, 1030,
         UiText::statBuyCaption + "1030" + UiText::statBuyGainCaption + "2" + UiText::statUnitCaptionB, true, {}},
        {"row 1 with c10", 1, 11200, "", false, {purchase(1, 2, 1030), purchase(1, 20, 11200)}},
        {"row 1 with c100", 1, 202000, "", false,
         {purchase(1, 2, 1030), purchase(1, 20, 11200), purchase(1, 200, 202000), raise}},
        {"row 1 with too little", 1, 1029, have + "1029" + need + "1030", false, {}},
        // Row 2: the check is V2 x F = 35, c1 = V2 x 100 = 500, c10 = F x 95 = 665, c100 = F x 5450 = 38150.
        {"row 2 with exactly the check", 2, 35,
         UiText::statBuyCaption + "500" + UiText::statBuyGainCaption + "3" + UiText::statUnitCaptionC, true, {}},
        {"row 2 with c10", 2, 665, "", false, {purchase(2, 3, 500), purchase(2, 30, 665)}},
        {"row 2 with c100", 2, 38150, "", false,
         {purchase(2, 3, 500), purchase(2, 30, 665), purchase(2, 300, 38150), raise}},
        {"row 2 with too little", 2, 34, have + "34" + need + "500", false, {}},
        // Row 3 never asks: from V3 x 1000 + 50000 it offers the menu of four.
        {"row 3 with exactly its check: the menu of four", 3, 52000, "", false,
         {UiText::panelActionCaption9000 + " x1 " + UiText::statCaptionD + ": 700k",
          UiText::panelActionCaption9000 + " x10 " + UiText::statCaptionD + ": 11.5M",
          UiText::panelActionCaption9000 + " x100 " + UiText::statCaptionD + ": 565M", raise}},
        {"row 3 with its c1: still the menu", 3, 700000, "", false,
         {UiText::panelActionCaption9000 + " x1 " + UiText::statCaptionD + ": 700k",
          UiText::panelActionCaption9000 + " x10 " + UiText::statCaptionD + ": 11.5M",
          UiText::panelActionCaption9000 + " x100 " + UiText::statCaptionD + ": 565M", raise}},
        {"row 3 with too little", 3, 51999, have + "51,999" + need + "52,000", false, {}},
        // Row 4 with V4 = 20 reads the last threshold; its gain is never sent.
        {"row 4 with V4 = 20 and the last threshold", 4, 170'000'000'000,
         UiText::statBuyCaption + "170B" + UiText::statBuyGainCaption + "0" + UiText::statUnitCaptionE, true, {}},
        {"row 4 with too little", 4, 169'999'999'999, have + "169.99B" + need + "170B", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fire(c.row, c.points);
        // Compared in dialog cases too: their menu list is empty, so a dialog that came together
        // with an open menu would fail here.
        EXPECT_EQ(menuCaptions(), c.menu);
        if (c.dialog.empty()) {
            EXPECT_EQ(GameCanvas::currentDialog, nullptr);
            EXPECT_TRUE(panel->infoPopup && !panel->infoPopup->lines.empty()) << "a menu comes with the stat's bubble";
            continue;
        }
        ASSERT_TRUE(dialog());
        EXPECT_EQ(dialogText(), c.dialog);
        // The left command tells the two dialogs apart: the question has a left and a right
        // command, while the refusal has none on the left and is closed by its centre one.
        EXPECT_EQ(bool(dialog()->leftCommand), c.yesNo);
        if (c.yesNo) {
            EXPECT_EQ(dialog()->leftCommand->caption, UiText::panelActionCaption9000);
            EXPECT_EQ(dialog()->leftCommand->actionId, SidePanel::ACTION_ADD_STAT_1);
            EXPECT_EQ(dialog()->rightCommand->actionId, SidePanel::ACTION_DECLINE_B);
        } else {
            // The first row tells it with the close caption, the others with OK.
            EXPECT_EQ(dialog()->centreCommand->caption, c.row == 0 ? UiText::closeCaption : UiText::okCaption);
        }
    }
    EXPECT_TRUE(sentWith(-30).empty()) << "asking sends nothing";
    EXPECT_EQ(UiText::panelListElementQ, UiText::panelActionCaption9000);
}

// The assist entry of a statistic's menu hands the row to the assist features, which close
// the panel and ask for the value to raise it to.
TEST_F(SkillsTabFireTest, TheAssistEntryAsksTheAssistToRaiseTheRowsStatistic) {
    // One row whose entries name gains and one whose entries name counts, as both kinds of menu
    // end with the assist entry. Performing it hides the panel, so each round shows it again
    // first.
    for (const int32_t row : {1, 3}) {
        SCOPED_TRACE(row);
        panel->show();
        panel->openGuardTicks = 0;
        // 202000 is row 1's cost of a hundred, the amount from which its menu includes the assist.
        // Row 3 includes it from its check of 52000.
        fire(row, row == 3 ? 52000 : 202000);
        ASSERT_TRUE(GameCanvas::menu->isOpen);
        const CommandPtr assist = GameCanvas::menu->items.lastElement();
        ASSERT_EQ(assist->caption, "Raise automatically");
        // Both fields start at the opposite of what is expected, so the right values afterwards
        // can only come from the entry's action.
        AssistFeatures::statRaiseIndex = -1;
        AssistFeatures::statRaiseOwner = true;
        assist->performAction();
        EXPECT_EQ(AssistFeatures::statRaiseIndex, row);
        EXPECT_FALSE(AssistFeatures::statRaiseOwner) << "the own character's statistic";
        EXPECT_FALSE(panel->isShown);
        EXPECT_TRUE(ChatInputBox::getInstance()->isOpen);
        EXPECT_EQ(ChatInputBox::getInstance()->title, AssistFeatures::STAT_RAISE_TITLE);
        // The input box is a single shared instance. Left open, it would make the next round's
        // isOpen check pass without proving anything.
        ChatInputBox::getInstance()->close();
    }
    EXPECT_TRUE(sentWith(-30).empty()) << "nothing is raised before the value is typed";
}

// Performs the commands that the rows offer while connected to a scripted peer, and compares the
// purchase requests it receives with the script. The second byte of a body is the row and the last
// one the count.
TEST_F(SkillsTabFireTest, ThePurchasesReachTheServerAsTheirRowAndCount) {
    ProtocolPeer peer;
    peer.standardOpening();
    const std::vector<ProtocolPeer::Bytes> bodies = {
        {16, 0, 0, 1}, {16, 1, 0, 10}, {16, 2, 0, 100}, {16, 3, 0, 10}, {16, 4, 0, 1}};
    // The whole script is in place before the client connects, in the order in which the purchases
    // are made below.
    for (const auto& body : bodies) peer.await(-30, body);
    connect(peer);
    ASSERT_TRUE(runUntil([] { return GameSession::getInstance()->isConnected(); }));
    // Entries are picked by position: 0 buys one, 1 buys ten, 2 buys a hundred and 3 is the
    // assist.
    const auto menuEntry = [](int32_t k) { return GameCanvas::menu->items.elementAt(k); };
    fire(0, 1012);
    dialog()->leftCommand->performAction();
    EXPECT_EQ(GameCanvas::currentDialog, nullptr) << "the purchase closes the dialog";
    fire(1, 11200);
    menuEntry(1)->performAction();
    fire(2, 38150);
    menuEntry(2)->performAction();
    // 52000 covers row 3's check but not the 11.5M shown for ten. The request leaves all the same,
    // because this menu depends on the check alone.
    fire(3, 52000);
    menuEntry(1)->performAction();
    fire(4, 170'000'000'000);
    dialog()->leftCommand->performAction();
    // The assist's entry is not the panel's: it sends nothing.
    fire(0, 200200);
    menuEntry(3)->performAction();
    ASSERT_TRUE(peer.waitForScript());
    // Every purchase frame is collected, not just the awaited ones, so a request sent twice, out
    // of order or by the assist's entry would make the lists differ.
    std::vector<ProtocolPeer::Bytes> seen;
    for (const auto& frame : peer.frames()) {
        if (frame.command == -30) seen.push_back(frame.body);
    }
    EXPECT_EQ(seen, bodies);
    EXPECT_TRUE(peer.errors().empty());
}

// The dead state has to be tested before any cost: a billion points is below row 4's 170 billion,
// yet that row too must show the dead text and not its refusal. The check on `sent` covers
// requests of every kind.
TEST_F(SkillsTabFireTest, ADeadCharacterGetsTheDialogOnEveryRow) {
    Character::myCharacter()->actionState = Character::STATE_DEAD;
    for (int32_t row = 0; row < panel->rowCount; ++row) {
        SCOPED_TRACE(row);
        fire(row, 1'000'000'000);
        EXPECT_EQ(dialogText(), UiText::whileDeadText);
        EXPECT_FALSE(GameCanvas::menu->isOpen);
    }
    EXPECT_TRUE(sent.empty());
}

TEST_F(SkillsTabFireTest, TheNoteRowAsksForTheTextsAndNoRowFiresWithoutASelection) {
    // The amount would be enough for rows 0 to 3, so only the missing selection can explain that
    // nothing opens.
    fire(-1, 1'000'000'000);
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
    EXPECT_TRUE(sent.empty());
    fire(SidePanel::NOTE_ROW, 0);
    ASSERT_EQ(sentWith(112).size(), 1u);
    EXPECT_EQ(sentWith(112)[0].body, ByteArray{0});
}

// Fires the skill rows with no points at all, since their entries depend on the learned level and
// the level records and not on the points held.
TEST_F(SkillsTabFireTest, SkillRowsOfferTheirLevelsAndTheSlotMenu) {
    struct Case {
        const char* what;
        int32_t skill;
        std::vector<std::string> captions;
        std::vector<int32_t> actions;
        int32_t shownPoint;  // the level the first entry carries, 0 none
    };
    const std::vector<Case> cases = {
        {"below the maximum: raise to the next level and the slot menu", 0,
         {UiText::skillRaiseCaption, UiText::panelActionCaption9003}, {SidePanel::ACTION_RAISE_SKILL, SidePanel::ACTION_SKILL_SLOT}, 2},
        {"a learned level without a next level record counts as the maximum", 1,
         {UiText::panelActionCaption9003, UiText::skillMaxedCaption}, {SidePanel::ACTION_SKILL_SLOT, 2}, 0},
        {"at the maximum: the slot menu and a caption that only closes", 2,
         {UiText::panelActionCaption9003, UiText::skillMaxedCaption}, {SidePanel::ACTION_SKILL_SLOT, 2}, 0},
        {"not learned: learn the first level", 3, {UiText::panelActionCaption9004}, {SidePanel::ACTION_LEARN_SKILL}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fire(SidePanel::FIRST_SKILL_ROW + c.skill, 0);
        ASSERT_EQ(menuCaptions(), c.captions);
        std::vector<int32_t> actions;
        for (int32_t i = 0; i < GameCanvas::menu->items.size(); ++i) actions.push_back(GameCanvas::menu->items.elementAt(i)->actionId);
        EXPECT_EQ(actions, c.actions);
        // The first entry carries a level only when it raises or learns: level 2 for Strike, which
        // is at 1, and level 1 for Leap. For the slot entry the cast gives null, which counts as
        // 0.
        const auto level = std::dynamic_pointer_cast<Skill>(GameCanvas::menu->items.elementAt(0)->param);
        EXPECT_EQ(level ? level->point : 0, c.shownPoint);
        ASSERT_TRUE(panel->infoPopup);
        EXPECT_FALSE(panel->infoPopup->lines.empty());
        EXPECT_EQ(panel->popupIcon, 0);
    }
    // A row past the class's skills does nothing.
    fire(SidePanel::FIRST_SKILL_ROW + 4, 0);
    // The four skills take offsets 0 to 3, so offset 4 is the first one past them. The menu was
    // closed before the row fired, so finding it closed means that the row opened nothing.
    EXPECT_FALSE(GameCanvas::menu->isOpen);
}

// Performs the actions directly with the parameter a menu entry would carry: a level for raising
// and learning, the template for the slot menu. Each message replaces the one before it, so the
// dialog text is read after every call.
TEST_F(SkillsTabFireTest, TheSkillActionsTellTheRequirementAndTheSlotMenuSendsTheBar) {
    panel->perform(SidePanel::ACTION_RAISE_SKILL, skills[0].keep[1]);
    EXPECT_EQ(dialogText(), UiText::skillRequirementPrefix + "2000" + UiText::skillRequirementMiddle + "a trainer" +
                                UiText::skillRequirementSuffix);
    // Focus has type 4 where the other skills have type 1. That makes it trained by use, so it
    // gets its own texts in place of a power requirement, with different wording for learning and
    // raising.
    panel->perform(SidePanel::ACTION_LEARN_SKILL, skills[2].keep[0]);
    EXPECT_EQ(dialogText(), UiText::skillTrainedByUseLearnText);
    panel->perform(SidePanel::ACTION_RAISE_SKILL, skills[2].keep[1]);
    EXPECT_EQ(dialogText(), UiText::skillTrainedByUseText);
    EXPECT_TRUE(sent.empty()) << "the requirement messages send nothing";

    // Off phones the slot menu is the second bar's, named by the slot names.
    ASSERT_FALSE(Main::isMobile());
    panel->perform(SidePanel::ACTION_SKILL_SLOT, skills[0].skill);
    ASSERT_EQ(GameCanvas::menu->items.size(), 10);
    EXPECT_EQ(GameCanvas::menu->items.elementAt(3)->caption, UiText::skillSlotNames[3]);
    EXPECT_EQ(GameCanvas::menu->items.elementAt(3)->actionId, GameScreen::ACTION_SLOT_BAR2);
    GameCanvas::menu->items.elementAt(3)->performAction();
    // The menu was given the template, but the bar holds the learned level record, here Strike at
    // level 1.
    EXPECT_EQ(GameScreen::skillBar2[3], skills[0].keep[0]);
    ASSERT_EQ(sentWith(-113).size(), 1u);
    // The bar is sent with one template id per slot: index 3 is the slot just filled and 2 is
    // Strike's id.
    EXPECT_EQ(sentWith(-113)[0].body[3], 2) << "the slot holds the skill's template id";
    // The first bar's menu counts its slots from 1.
    GameCanvas::menu->isOpen = false;
    GameScreen::getInstance()->showSkillBar1SlotMenu(skills[0].skill);
    EXPECT_EQ(GameCanvas::menu->items.elementAt(0)->caption, UiText::skillBarSlotCaption + "1");
    EXPECT_EQ(GameCanvas::menu->items.elementAt(0)->actionId, GameScreen::ACTION_SLOT_BAR1);
}

TEST(SkillsTabCosts, TheCriticalThresholdIsReadWithinTheTable) {
    // Indexes outside the table are held to its ends: 13 and 20 both read the last entry. The row
    // 4 cases rely on this, as their V4 is 20.
    EXPECT_EQ(SidePanel::criticalThreshold(0), 50'000'000);
    EXPECT_EQ(SidePanel::criticalThreshold(13), 170'000'000'000);
    EXPECT_EQ(SidePanel::criticalThreshold(20), 170'000'000'000);
    // A negative value from the server reads the first entry, not before the table.
    EXPECT_EQ(SidePanel::criticalThreshold(-5), 50'000'000);
    EXPECT_EQ(SidePanel::criticalThreshold(INT64_MIN), 50'000'000);
}

// The tab's paint on the recording renderer.
class SkillsTabPaintTest : public test::PanelPaintTest {
protected:
    // Strike is learned at level 3 of 3, so its row shows the maximum. Focus has three levels here
    // and is learned at the first, so it still has progress to show. Leap and Beam stay unlearned
    // for the two kinds of learn line.
    void SetUp() override {
        PanelPaintTest::SetUp();
        GameScreen::imgSlot = Image::createImage(56, 56);
        const CharacterPtr own = Character::myCharacter();
        giveStats(*own);
        auto cls = std::make_shared<CharacterClassTemplate>(0, "Fighter");
        skills = {makeSkill(2, "Strike", 3, 3), makeSkill(4, "Focus", 3, 3, 4), makeSkill(5, "Leap", 3, 3),
                  makeSkill(25, "Beam", 3, 3)};
        for (const ClassSkill& c : skills) cls->skillTemplates.push_back(c.skill);
        own->classTemplate = cls;
        own->learnedSkills.addElement(skills[0].keep[2]);
        // Set on the level record itself, the same object that is added to the learned skills on
        // the next line.
        skills[1].keep[0]->percentValue = 1000;
        own->learnedSkills.addElement(skills[1].keep[0]);
        SidePanel::setMainTabsForTask(2);
        openTab();
    }
    // Kept apart from SetUp because a test that changes the screen size has to open the panel
    // again for the new size. Without a selected row, no row is painted as chosen.
    void openTab() {
        panel->openMainPanel();
        panel->tabIndex = SidePanel::MAIN_TAB_SKILLS;
        panel->setupSkillsList();
        panel->selectedRow = -1;
    }
    // Style 14 is not among the slots asked for, so the dark ring copies of a line come back with
    // slot -1, ahead of the line itself.
    std::vector<test::DrawnText> paintRows() {
        record([&](CanvasGraphics& g) { panel->paintSkillsTab(g); });
        return test::drawnTexts(renderer, {2, 7, 12, 16});
    }
    // Rows are 30 logical pixels high, so row 4 starts 120 below the content's top. The tests look
    // for a row's first line at +3 and its second at +15.
    int rowY(int row) const { return panel->contentY + 30 * row; }

    std::vector<ClassSkill> skills;
};

TEST_F(SkillsTabPaintTest, SkillRowsShowTheMaximumTheTrainingBarAndTheLearnLine) {
    // The test reads rows 0 to 9, which take 300 logical pixels, so it uses a tall screen and
    // opens the tab again for it.
    useScreen(400, 600);
    openTab();
    const auto texts = paintRows();
    // Finds the first text at the left of a row's line. The limit on x leaves out texts further
    // right, such as the level label, which are looked up by their prefix. A line that was not
    // drawn gives "(none)", so the comparison fails with a readable message.
    const auto line = [&](int row, int offset) {
        for (const test::DrawnText& t : texts) {
            if (test::onLine(t, rowY(row) + offset) && t.x < panel->contentX + 100) return t;
        }
        return test::DrawnText{"(none)", -1, 0, 0};
    };
    // Strike at its maximum.
    EXPECT_EQ(line(6, 3).text, "Strike");
    EXPECT_EQ(line(6, 3).slot, 2);
    EXPECT_EQ(line(6, 15).text, UiText::skillMaxLevelLabel);
    ASSERT_TRUE(test::findText(texts, UiText::skillLevelLabel + "3"));
    EXPECT_EQ(test::findText(texts, UiText::skillLevelLabel + "3")->slot, 16);
    // Focus is trained by use: its caption, its percent and the bar, full at 1000.
    EXPECT_EQ(line(7, 15).text, UiText::skillProgressCaption + ": ");
    ASSERT_TRUE(test::findText(texts, Skill::FULL_PERCENT_TEXT));
    bool back = false, fill = false;
    for (const test::FilledRect& r : test::filledRects(renderer)) {
        // Only rectangles at the bar's height within Focus's row count. At 1000 the filled part is
        // as wide as the 50 pixel track, so the colour alone tells the two apart.
        if (r.y != rowY(7) + 19) continue;
        back |= test::closeColour(r.colour, 0x6D646E) && r.w == 50 && r.h == 5;
        fill |= test::closeColour(r.colour, 0xB6FD36) && r.w == 50 && r.h == 5;
    }
    EXPECT_TRUE(back && fill);
    // Leap is not learned: its name in style 7 and what learning costs; Beam (24-26) is
    // learned in the other unit.
    EXPECT_EQ(line(8, 3).slot, 7);
    // 1000 is the power the first level record needs. Both unlearned skills show the same number,
    // and only the unit after it differs.
    EXPECT_EQ(line(8, 15).text, UiText::skillLearnCaption + " 1000" + UiText::skillLineSuffix);
    EXPECT_EQ(line(9, 15).text, UiText::skillLearnCaption + " 1000" + UiText::skillLearnUnitSpecial);
    // Without a note the note row draws no text.
    for (const test::DrawnText& t : texts) EXPECT_FALSE(t.y >= rowY(5) && t.y < rowY(6)) << t.text;
}

TEST_F(SkillsTabPaintTest, TheCriticalRowsNextCostStaysWithinTheThresholds) {
    struct Case {
        int64_t v4;
        int64_t shown;
    } cases[] = {{0, 50'000'000}, {13, 170'000'000'000}, {20, 170'000'000'000}, {127, 170'000'000'000},
                 {-3, 50'000'000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v4);
        // The stat changes between paints without the tab being opened again, so the painter has
        // to read it afresh each time.
        Character::myCharacter()->baseStatE = c.v4;
        const auto texts = paintRows();
        const test::DrawnText* cost = nullptr;
        for (const test::DrawnText& t : texts) {
            // The loop keeps the last match on purpose: the ring copies of the line come first and
            // carry slot -1, while the line drawn over them is the one in slot 12.
            if (test::onLine(t, rowY(4) + 15) && t.x < panel->contentX + 100) cost = &t;
        }
        ASSERT_TRUE(cost);
        // Compares only the start of the line, as the text may go on after the cost and its
        // suffix.
        EXPECT_EQ(cost->text.rfind(AmountText::shortAmountFine(c.shown) + UiText::skillLineSuffix, 0), 0u) << cost->text;
        EXPECT_EQ(cost->slot, 12);
    }
}

// The second lines are cyan on the light rows: each is ringed by eight copies in the dark
// style 14 around it and drawn over them, and so are the header's cyan captions.
TEST_F(SkillsTabPaintTest, TheCyanLinesAreRingedInDarkToReadOnTheirRowsAndBand) {
    useScreen(400, 600);
    openTab();
    // Counts the dark copies of one line. There must be eight by the time the cyan text is drawn,
    // and the returned total shows that none followed it. The line must occur once in the paint,
    // since a second row with the same text would bring the count to sixteen.
    const auto ringed = [&](const std::vector<test::DrawnText>& texts, const std::string& line) {
        int ring = 0;
        const test::DrawnText* own = nullptr;
        for (const test::DrawnText& t : texts) {
            if (t.text != line) continue;
            if (t.slot == 14) ++ring;
            if (t.slot == 12 || t.slot == 13) {
                EXPECT_EQ(ring, 8) << line << ": drawn over its ring";
                own = &t;
            }
        }
        EXPECT_TRUE(own) << line;
        return ring;
    };
    record([&](CanvasGraphics& g) { panel->paintSkillsTab(g); });
    const auto rows = test::drawnTexts(renderer, {12, 14});
    const test::DrawnText* cost = nullptr;
    for (const test::DrawnText& t : rows) {
        if (t.slot == 12 && test::onLine(t, rowY(0) + 15)) cost = &t;
    }
    ASSERT_TRUE(cost);
    EXPECT_EQ(ringed(rows, cost->text), 8);
    EXPECT_EQ(ringed(rows, UiText::skillMaxLevelLabel), 8);
    EXPECT_EQ(ringed(rows, UiText::skillLearnCaption + " 1000" + UiText::skillLineSuffix), 8);
    // Drops the calls of the rows, so the header's copies are counted by themselves.
    renderer.clear();
    panel->paintSkillsHeader(*g);
    EXPECT_EQ(ringed(test::drawnTexts(renderer, {13, 14}), UiText::skillsHeaderCaption), 8);
}

TEST_F(SkillsTabPaintTest, ThePointLinesOfTheHeaderShiverOnTheSecondHalfOfEveryTwentyTicks) {
    Character::myCharacter()->statPoints = 12345;
    // Paints the header at a given tick and returns its texts without the dark ring copies. Only
    // slot 14 is asked for, so a text in any other style comes back as -1 and is kept.
    const auto header = [&](int tick) {
        GameCanvas::tickCount = tick;
        renderer.clear();
        panel->paintSkillsHeader(*g);
        std::vector<test::DrawnText> own;
        for (const test::DrawnText& t : test::drawnTexts(renderer, {14})) {
            if (t.slot != 14) own.push_back(t);
        }
        return own;
    };
    const auto still = header(0);
    ASSERT_EQ(still.size(), 4u);
    EXPECT_EQ(still[2].text, "12,345");
    for (int tick = 0; tick < 40; ++tick) {
        SCOPED_TRACE(tick);
        const auto texts = header(tick);
        ASSERT_EQ(texts.size(), 4u);
        // The shift is 0 or 1 pixel and changes every two ticks, but only while tick % 20 is 11 to
        // 19. Tick 10 gives 0, tick 11 gives 3 / 2 = 1, ticks 12 and 13 give 0, and tick 14 gives
        // 1 again. The first two texts never move.
        const int j = tick % 20 > 10 ? (tick % 4) / 2 : 0;
        EXPECT_EQ(texts[0].x, still[0].x);
        EXPECT_EQ(texts[1].x, still[1].x);
        EXPECT_EQ(texts[2].x - still[2].x, j);
        EXPECT_EQ(texts[3].x - still[3].x, j);
    }
}

}  // namespace
}  // namespace rpg
