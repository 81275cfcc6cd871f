/*
 * Checks how a change of the own character's task drives the game screen, and how a character is
 * shown when it vanishes, returns or rides the monster mount. The task tests put a task record on
 * the own character and call onTaskChanged(), then read static flags, soft keys and the local
 * store. The drawing tests paint into a recording renderer and compare the list of drawn boxes, so
 * they clear it before each paint.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EntityTestSupport.h"
#include "MonsterTestSupport.h"
#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "fx/InfoPanel.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "model/HarvestNpc.h"
#include "model/Monster.h"
#include "model/Npc.h"
#include "model/NpcTemplate.h"
#include "model/MonsterTemplate.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "screens/NpcDialog.h"
#include "ui/Command.h"
#include "ui/WrappedTextEntry.h"

namespace rpg {
namespace {

class CharacterTaskTest : public test::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        GameFont::createFonts();  // the task record wraps its texts
    }

    // Replaces the own character's task record. The number of hints bounds the step: the default
    // of six covers steps 0 to 5, and a larger step is pulled back by onTaskChanged().
    static void task(int32_t taskId, int32_t step, int32_t hints = 6) {
        Character::myCharacter()->taskRecord = std::make_shared<WrappedTextEntry>(
            taskId, step, "", "", std::vector<std::string>{}, std::vector<int16_t>{}, 0,
            std::vector<std::string>(size_t(hints), "hint"));
    }
};

// Features open up as tasks advance. In task 0, step 4 lets the harvest popup stay and sets the
// marker to 1, and step 5 leaves the marker alone and keeps the right soft key. Task 1 brings the
// skill bar, and task 3 flying.
TEST_F(CharacterTaskTest, TheOwnTaskSetsTheSkillBarFlyingTheSoftKeysAndTheTutorialMarks) {
    struct Case {
        int32_t taskId, step;
        bool skillBar, canFly, harvest;
        int32_t marker;
        bool rightKept;
    };
    const auto screen = GameScreen::getInstance();
    for (const Case& c : {Case{0, 2, false, false, false, -1, false}, Case{0, 4, false, false, true, 1, false},
                          Case{0, 5, false, false, true, 7, true}, Case{1, 0, true, false, true, 7, true},
                          Case{3, 0, true, true, true, 7, true}}) {
        SCOPED_TRACE(testing::Message() << "task " << c.taskId << " step " << c.step);
        // Each case starts from values that onTaskChanged() has to change or leave alone. The
        // marker 7 is the test's own value, so finding 7 afterwards means the marker was not
        // touched.
        HarvestNpc::harvestPopupVisible = true;
        GameScreen::backgroundMarker = 7;
        SidePanel::worldMapEnabled = false;
        screen->leftCommand = std::make_shared<Command>("left", 1);
        screen->rightCommand = std::make_shared<Command>("right", 2);
        task(c.taskId, c.step);
        Character::onTaskChanged(true);
        EXPECT_EQ(GameScreen::skillBarShown, c.skillBar);
        EXPECT_EQ(Character::myCharacter()->canFly, c.canFly);
        EXPECT_EQ(HarvestNpc::harvestPopupVisible, c.harvest);
        EXPECT_EQ(GameScreen::backgroundMarker, c.marker);
        // Past the first task the left soft key is the side panel's command too.
        EXPECT_EQ(screen->leftCommand, c.taskId > 0 ? screen->centreCommand : nullptr);
        EXPECT_EQ(screen->rightCommand != nullptr, c.rightKept);
        EXPECT_NE(screen->centreCommand, nullptr) << "the side panel's command stays";
        EXPECT_TRUE(SidePanel::worldMapEnabled) << "the panel follows the task";
    }
    // A step past the last hint is brought back to it.
    task(4, 9, 3);
    Character::onTaskChanged(false);
    EXPECT_EQ(Character::myCharacter()->taskRecord->stepIndex, 2);
    // Past the tutorial's tasks the client remembers it for the next start.
    EXPECT_EQ(LocalStore::readInt("tutorialDone"), -1);
    task(11, 0);
    Character::onTaskChanged(false);
    EXPECT_EQ(LocalStore::readInt("tutorialDone"), 1);
}

// A leading # marks the hint. The same record is used for both calls, so a hint held back off the
// game screen is still spoken when the task change is handled again on it.
TEST_F(CharacterTaskTest, AMarkedHintIsSaidByTheGuideOnTheGameScreen) {
    const auto hinted = [](const std::string& hint) {
        Character::myCharacter()->taskRecord = std::make_shared<WrappedTextEntry>(
            3, 0, "", "", std::vector<std::string>{}, std::vector<int16_t>{}, 0, std::vector<std::string>{hint});
    };
    // The entry at index GUIDE_NPC_ID has to exist for the guide, so the table is filled up to and
    // including it, each id equal to its index.
    for (int32_t id = 0; id <= NpcDialog::GUIDE_NPC_ID; ++id) {
        Npc::npcTemplates.push_back(std::make_shared<NpcTemplate>(id, "guide", 0, 0, 0));
    }
    // Off the game screen a marked hint is not said.
    GameCanvas::currentScreen.reset();
    hinted("#Find the warden");
    Character::onTaskChanged(true);
    EXPECT_FALSE(NpcDialog::openSpeech);
    GameCanvas::currentScreen = GameScreen::getInstance();
    Character::onTaskChanged(true);
    ASSERT_TRUE(NpcDialog::openSpeech);
    const NpcPtr guide = NpcDialog::openSpeech->speaker;
    EXPECT_EQ(guide->templateId(), NpcDialog::GUIDE_NPC_ID);
    // The speaker is placed at negative coordinates, off the map, and its portrait is the head
    // that belongs to the own character's class.
    EXPECT_EQ(guide->x, -100);
    EXPECT_EQ(guide->y, -100);
    EXPECT_EQ(guide->portraitId, InfoPanel::getInstance()->classHead(Character::myCharacter()->classIndex));
}

TEST_F(CharacterTaskTest, VanishingAndComingBackEachShowEffect107AtTheFeet) {
    auto c = std::make_shared<Character>();
    c->x = 100;
    c->y = 200;
    c->vanishWithEffect();
    EXPECT_TRUE(c->vanished);
    c->reappearWithEffect();
    EXPECT_FALSE(c->vanished);
    ASSERT_EQ(EffectList::effects.size(), 2);
    // Both effects stay in the list in call order: the vanishing one repeats 15 times, the
    // returning one 10. They sit 25 px below the character's y, 200 + 25 = 225.
    for (const auto& [i, repeats] : {std::pair{0, 15}, std::pair{1, 10}}) {
        const EffectPtr e = EffectList::effects.elementAt(i);
        EXPECT_EQ(e->id, 107);
        EXPECT_EQ(e->x, 100);
        EXPECT_EQ(e->y, 225);
        EXPECT_EQ(e->layer, 3);
        EXPECT_EQ(e->repeats, repeats);
    }
    // Vanished, nothing of it is drawn.
    c->vanishWithEffect();
    renderer.clear();
    c->paint(*g);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(CharacterTaskTest, TheMonsterMountDrawsTemplate50sSpriteInItsFrameSequence) {
    // Makes templates 0 to 50, so that index 50 can be given a sprite.
    test::makeTemplates(51);
    Monster::monsterTemplates[50]->sprite = test::spriteOf(20, 16);
    names[Monster::monsterTemplates[50]->sprite->image->texture()] = "mount";
    auto c = std::make_shared<Character>();
    c->mountMonster = true;
    c->mountShown = true;
    c->mountX = 100;
    c->mountY = 100;
    std::vector<int32_t> frames;
    for (int n = 0; n < 5; ++n) {
        renderer.clear();
        // Every call draws and also moves the frame sequence on by one entry. The five draws give
        // frames 1, 1, 1, 2, 2, so a repeated entry is what holds a frame longer.
        c->paintMountFront(*g);
        frames.push_back(c->mountMonsterFrame);
        // Facing right, 8 px behind the point and 35 below it; a piece is drawn above its foot.
        EXPECT_EQ(drawn(), (std::vector<std::string>{"mount " + box(100 - 8 - 10, 100 + 35 - 16, 20, 16)}));
    }
    EXPECT_EQ(frames, (std::vector<int32_t>{1, 1, 1, 2, 2}));
    renderer.clear();
    c->paintMountBack(*g);
    EXPECT_TRUE(drawn().empty()) << "the monster mount has no back";
}

}  // namespace
}  // namespace rpg
