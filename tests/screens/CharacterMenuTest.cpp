/*
 * Checks which commands the menu for a focused player offers, and the requests and the floating
 * button that go with it. The fixture puts the own character and a clanless focus 30 px apart, and
 * the tests vary the task, clan, role, state, skills or distance before they build the menu. The
 * entries land in the main side panel's command list, which is shared: building is skipped while
 * that list holds commands, and the floating button appears only while it does. Tests therefore
 * empty or fill the list on purpose and read it back as action ids.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "core/ByteArrays.h"
#include "data/TileMap.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "model/CharacterClassTemplate.h"
#include "model/Clan.h"
#include "model/Skill.h"
#include "model/SkillTemplate.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "support/TestFixture.h"
#include "support/WorldFixture.h"
#include "ui/Command.h"
#include "ui/WrappedTextEntry.h"

namespace rpg {
namespace {

// The menu of what the own character can do with a focused player who may not be attacked,
// the floating button that opens it and the server-listed entries' request.
class CharacterMenuTest : public test::RpgTest {
protected:
    void SetUp() override {
        RpgTest::SetUp();
        requests.record();
        test::layFlatGroundMap();
        screen = GameScreen::getInstance();
        GameCanvas::currentScreen = screen;
        me = Character::myCharacter();
        me->charId = 77;
        me->x = 200;
        me->y = 120;
        me->hp = me->maxHp = 100;
        bo = std::make_shared<Character>();
        bo->charId = 40;
        bo->x = 230;
        bo->y = 120;
        // A clan id of -1 stands for no clan, which is what makes this player open to a clan
        // invitation.
        bo->clanId = -1;
        bo->actionState = Character::STATE_STAND;
        me->focusCharacter = bo;
        // A new template starts without skills, so the menu holds only the skills that a test adds
        // through classSkill.
        me->classTemplate = std::make_shared<CharacterClassTemplate>();
        GameFont::createFonts();  // the task record wraps its texts
    }
    void setTask(int id) {
        // The menu cases vary only the id of the task; the texts and lists are left empty because
        // the record merely has to exist.
        me->taskRecord = std::make_shared<WrappedTextEntry>(id, 0, "", "", std::vector<std::string>{},
                                                            std::vector<int16_t>{}, 0, std::vector<std::string>{});
    }
    // A skill of the class that the own character has learned at a level.
    SkillPtr classSkill(int8_t id, int8_t type, int point, const std::string& name) {
        // The class and the learned skill share one template object, so the menu can match them.
        // The skill joins the learned list even at point 0, which lets a test offer one that is
        // listed but not yet learned.
        auto t = std::make_shared<SkillTemplate>();
        t->id = id;
        t->type = type;
        t->name = name;
        me->classTemplate->skillTemplates.push_back(t);
        auto s = std::make_shared<Skill>();
        s->skillTemplate = t;
        s->point = point;
        me->learnedSkills.addElement(s);
        return s;
    }
    // Reads the ids in list order, so comparisons check the order of the entries as well as their
    // presence.
    static std::vector<int32_t> menuActions() {
        std::vector<int32_t> ids;
        const SidePanelPtr panel = SidePanel::mainPanel();
        for (int32_t i = 0; i < panel->commandList.size(); ++i) ids.push_back(panel->commandList.elementAt(i)->actionId);
        return ids;
    }

    test::SentRequests requests;
    std::shared_ptr<GameScreen> screen;
    CharacterPtr me, bo;
};

// The entries build up by rule. Task 2 brings 11112 and 11113, and task 14 adds 2003. Roles 0 and
// 1 of a clan get 110391 for a player without a clan, and a shared clan id gives 2004. A dying
// focus loses 2003 but keeps 2004, while a dead one loses both.
TEST_F(CharacterMenuTest, TheMenuByTaskClanAndSkills) {
    const struct Case {
        const char* name;
        int task;
        int ownClan;  // -1: no clan
        int role;
        int focusClan;
        int focusState;
        std::vector<int32_t> expect;
    } cases[] = {
        {"a beginner offers nothing", 1, -1, 0, -1, Character::STATE_STAND, {}},
        {"from task 2: add friend and trade", 2, -1, 0, -1, Character::STATE_STAND, {11112, 11113}},
        {"from task 14: the invitation", 14, -1, 0, -1, Character::STATE_STAND, {11112, 11113, 2003}},
        {"a leader invites a clanless player", 2, 5, 0, -1, Character::STATE_STAND, {11112, 11113, 110391}},
        {"a deputy too", 2, 5, 1, -1, Character::STATE_STAND, {11112, 11113, 110391}},
        {"a plain member does not", 2, 5, 2, -1, Character::STATE_STAND, {11112, 11113}},
        {"nobody invites a player of a clan", 2, 5, 0, 8, Character::STATE_STAND, {11112, 11113}},
        {"a clan mate from task 14", 14, 5, 2, 5, Character::STATE_STAND, {11112, 11113, 2003, 2004}},
        {"a dying clan mate: only the clan's entry", 14, 5, 2, 5, Character::STATE_DYING, {11112, 11113, 2004}},
        {"a dead clan mate: neither", 14, 5, 2, 5, Character::STATE_DEAD, {11112, 11113}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case that yields entries would find the list filled and keep the
        // old menu, as buildCharacterMenu leaves a filled list alone.
        SidePanel::mainPanel()->commandList.removeAllElements();
        setTask(c.task);
        if (c.ownClan >= 0) {
            me->clan = std::make_shared<Clan>();
            me->clan->id = c.ownClan;
        } else {
            me->clan.reset();
        }
        me->clanRole = int8_t(c.role);
        bo->clanId = c.focusClan;
        bo->actionState = c.focusState;
        screen->buildCharacterMenu();
        EXPECT_EQ(menuActions(), c.expect);
    }
}

TEST_F(CharacterMenuTest, LearnedSkillsForOthersJoinTheMenuInClassOrder) {
    // Task 1 adds no entries of its own, so whatever appears comes from the skills.
    setTask(1);
    classSkill(3, 2, 1, "Heal");
    classSkill(4, 1, 1, "Strike");    // not for others
    classSkill(5, 2, 0, "Shield");    // not learned
    const SkillPtr bless = classSkill(6, 2, 2, "Bless");
    screen->buildCharacterMenu();
    const SidePanelPtr panel = SidePanel::mainPanel();
    // Only type 2 skills with a point above 0 pass: Heal and Bless. Both entries carry the same
    // action id, so the skill in param is what tells them apart when one is chosen.
    EXPECT_EQ(menuActions(), (std::vector<int32_t>{12004, 12004}));
    EXPECT_EQ(panel->commandList.elementAt(0)->caption, "Heal");
    EXPECT_EQ(panel->commandList.elementAt(1)->param, bless);
}

TEST_F(CharacterMenuTest, TheMenuIsNotRebuiltWhileThePanelHoldsCommandsNorForANegativeId) {
    setTask(2);
    SidePanel::mainPanel()->commandList.addElement(std::make_shared<Command>("Wave", 11115));
    screen->buildCharacterMenu();
    EXPECT_EQ(menuActions(), std::vector<int32_t>{11115});
    SidePanel::mainPanel()->commandList.removeAllElements();
    // Task 2 would give this focus two entries, and the list is empty again, so the negative id
    // alone keeps the menu empty.
    bo->charId = -3;
    screen->buildCharacterMenu();
    EXPECT_TRUE(menuActions().empty());
}

TEST_F(CharacterMenuTest, TheFocusButtonOpensTheMenuAndAsksForTheCharactersValueAndActions) {
    setTask(2);
    screen->perform(GameScreen::FOCUS_BUTTON_ACTION, nullptr);
    const SidePanelPtr panel = SidePanel::mainPanel();
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_COMMANDS);
    EXPECT_TRUE(panel->isShown);
    EXPECT_EQ(panel->targetCharacter, bo);
    // One row for each of the two entries that task 2 allows.
    EXPECT_EQ(panel->rowCount, 2);
    EXPECT_EQ(menuActions(), (std::vector<int32_t>{11112, 11113}));
    ASSERT_EQ(requests.sent.size(), 2u);
    EXPECT_EQ(requests.sent[0].command, -79);
    // The character id travels as four bytes with the highest first, so 40 becomes 0, 0, 0, 40.
    // The second request puts 63 in front of the same four bytes.
    EXPECT_EQ(requests.sent[0].body, (ByteArray{0, 0, 0, 40}));
    EXPECT_EQ(requests.sent[1].command, -30);
    EXPECT_EQ(requests.sent[1].body, (ByteArray{63, 0, 0, 0, 40}));
}

TEST_F(CharacterMenuTest, AServerListedEntrySendsTheFocusAndItsChosenAction) {
    bo->chosenActionId = 302;
    screen->perform(GameScreen::ACTION_CHOSEN_CHARACTER_ACTION, bo);
    ASSERT_EQ(requests.sent.size(), 1u);
    EXPECT_EQ(requests.sent[0].command, -30);
    // The action id follows the character id as two bytes, highest first: 302 = 1 * 256 + 46,
    // which is 0x01, 0x2e. The leading 64 sets this request apart from the 63 sent when the menu
    // opens.
    EXPECT_EQ(requests.sent[0].body, (ByteArray{64, 0, 0, 0, 40, 0x01, 0x2e}));
}

TEST_F(CharacterMenuTest, TheFloatingButtonStandsOverANearFocusWhileTheMenuHoldsCommands) {
    GameCanvas::isTouch = true;
    me->isMe = true;
    GameScreen::cameraX = 50;
    GameScreen::cameraY = 10;
    const SidePanelPtr panel = SidePanel::mainPanel();
    me->updateFocusButton();
    EXPECT_FALSE(me->focusButton) << "no menu yet";
    panel->commandList.addElement(std::make_shared<Command>("Trade", 11113));
    me->updateFocusButton();
    ASSERT_TRUE(me->focusButton);
    EXPECT_EQ(me->focusButton->actionId, GameScreen::FOCUS_BUTTON_ACTION);
    EXPECT_FALSE(me->focusButton->playsSound);
    // World positions become screen positions by taking off the camera: 230 - 50 = 180 across.
    // Down, the focus's height and 30 px more are taken off, which lifts the button above the
    // head.
    EXPECT_EQ(me->focusButton->x, 230 - 50);
    EXPECT_EQ(me->focusButton->y, 120 - bo->height - 10 - 30);
    const struct Case {
        const char* name;
        int dx, dy;
        int fightMode;
        bool expectButton;
    } cases[] = {
        {"59 px aside", 59, 0, 0, true},   {"60 px aside", 60, 0, 0, false},   {"39 px above", 0, -39, 0, true},
        {"40 px above", 0, -40, 0, false}, {"in a fight mode", 10, 0, 3, false},
    };
    // The command list stays filled throughout, so only distance and fight mode decide. Both
    // limits are exclusive, 60 px aside and 40 px above. A button from the case before has to
    // vanish when the next one fails, and come back when the focus is near again. The fight mode
    // case stands at 10 px, well inside the range, so the mode alone removes the button.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bo->x = me->x + c.dx;
        bo->y = me->y + c.dy;
        me->fightMode = int8_t(c.fightMode);
        me->updateFocusButton();
        EXPECT_EQ(bool(me->focusButton), c.expectButton);
    }
}

}  // namespace
}  // namespace rpg
