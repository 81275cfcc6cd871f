/*
 * Drives the combine, upgrade and stat raise loops through a hand-moved clock and checks the
 * requests they send, the messages they leave and the moment they end. A test sets the static
 * fields of AssistFeatures, calls a start method, which runs the loop's first step at once, and
 * then lets time pass so that the routine runner resumes whatever is due. No server answers here,
 * so the tests play its part by changing the bag, the menu, the note text or the statistics
 * between two steps. The loops and the runner keep static state, so a case that follows another
 * within one test has to put it back first.
 */
#include <gtest/gtest.h>

#include "app/Routine.h"
#include "assist/AssistFeatures.h"
#include "assist/ItemAutomationSupport.h"
#include "assist/WorkerLoopTexts.h"
#include "fx/SoundManager.h"
#include "model/ItemOption.h"
#include "model/ItemOptionTemplate.h"
#include "model/Npc.h"
#include "model/NpcTemplate.h"
#include "panel/SidePanel.h"
#include "platform/RecordingAudio.h"
#include "screens/Menu.h"

namespace rpg {
namespace {

using T = WorkerLoopTexts;
using A = AssistFeatures;

// Adds to the item automation fixture what the combine loop needs: an NPC it can walk to, a menu
// it can find open, and enough gold to pass its check.
class AssistWorkerLoopsTest : public test::ItemAutomationTest {
protected:
    void SetUp() override {
        ItemAutomationTest::SetUp();
        // Fills the template list without gaps up to and including COMBINE_NPC, so that each
        // template's position equals its id.
        for (int32_t id = 0; id <= A::COMBINE_NPC; ++id) {
            Npc::npcTemplates.push_back(std::make_shared<NpcTemplate>(id, "npc", 0, 0, 0));
        }
        GameCanvas::menu = Menu::create();
        // Lies above the combine loop's floor of 200000000, so tests that don't set gold
        // themselves are not stopped by it.
        me->gold = 300000000;
    }

    // Time goes on by `ms`, then the due routines run once.
    void pass(int64_t ms) {
        // The clock has to move first, because a routine becomes due by the new time. One call
        // runs the due routines once, so a loop takes at most one step here, however large `ms`
        // is.
        clock().advance(ms);
        RoutineRunner::runDue();
    }

    std::shared_ptr<Npc> combineNpc(int32_t x) {
        auto npc = std::make_shared<Npc>(0, Character::STATE_STAND, x, 120, A::COMBINE_NPC, 0);
        GameScreen::npcs.addElement(npc);
        return npc;
    }

    // A bag item of template 30 whose option 107 has `value`, in bag slot `slot`.
    ItemPtr starred(int32_t value, int32_t slot) {
        ItemPtr i = item(30);
        auto optionTemplate = std::make_shared<ItemOptionTemplate>(A::OPTION_107, "stars", 0);
        // The vector is replaced as a whole, so option 107 is the item's single option.
        i->options = std::vector<ItemOptionPtr>{std::make_shared<ItemOption>(optionTemplate, value)};
        i->bagIndex = slot;
        // Grows the bag when the slot lies past its end and leaves the new slots in between null.
        // Slot 4 on a bag of one gives five slots, with 1 to 3 empty.
        if (me->bag.size() <= size_t(slot)) me->bag.resize(size_t(slot) + 1);
        me->bag[size_t(slot)] = i;
        return i;
    }

    // The caller sets comboItem, and comboCurrent where a value matters, before this call, because
    // the first step already runs inside startComboLoop and reads them.
    void startCombine(int32_t target) {
        A::comboLoopOn = true;
        A::combineTargetCount = target;
        A::startComboLoop();
    }
};

// No wanted value is chosen before the first input: the target reads -1 from the start, as
// after every reset, never a wanted value of 0.
TEST_F(AssistWorkerLoopsTest, TheCombineTargetStartsAndResetsAtMinusOne) {
    EXPECT_EQ(A::combineTargetCount, -1);
    A::combineTargetCount = 12;
    A::resetStatics();
    EXPECT_EQ(A::combineTargetCount, -1);
}

TEST_F(AssistWorkerLoopsTest, TheCombineLoopStopsAtOrBelowItsGoldFloorAndGoesOnWithNegativeGold) {
    // The floor itself still stops the loop: 200000000 ends it and 200000001 goes on. Negative
    // gold is let through, so the check cannot be shortened to a plain comparison with the floor.
    struct Case {
        int64_t gold;
        bool stops;
    } cases[] = {{200000000, true}, {0, true}, {1, true}, {200000001, false}, {-5, false}};
    for (const Case& c : cases) {
        // Drops the routine that a case which went on has left behind. Otherwise the next start
        // would find a loop running and begin no new one.
        RoutineRunner::resetStatics();
        me->gold = c.gold;
        A::comboItem = starred(1, 0);
        A::comboCurrent = 1;
        requests.sent.clear();
        startCombine(5);
        // Read without any time passing, which shows that the gold check belongs to the first step
        // and comes before a combine request is sent.
        EXPECT_EQ(!A::comboLoopOn, c.stops) << "gold " << c.gold;
        if (c.stops) {
            EXPECT_EQ(lastMessage(), T::COMBO_NO_GOLD);
            // This stop also clears the chosen item and the target, which is why each case sets
            // both again.
            EXPECT_FALSE(A::comboItem);
            EXPECT_EQ(A::combineTargetCount, -1);
            EXPECT_EQ(count(-81), 0u);
        } else {
            EXPECT_EQ(count(-81), 1u) << "gold " << c.gold;
        }
        A::comboLoopOn = false;
    }
}

TEST_F(AssistWorkerLoopsTest, WithoutATargetTheCombineLoopOnlyWalksToTheNpcEveryHundredMs) {
    combineNpc(400);
    A::comboItem = starred(1, 0);
    // Both values mean no target: 0, and the -1 that a reset leaves.
    for (const int32_t target : {0, -1}) {
        RoutineRunner::resetStatics();
        me->x = 200;
        startCombine(target);
        EXPECT_EQ(me->x, 400) << "the first step walks at once";
        // Puts the character back by hand, so that the next walk shows as a change from 200 to
        // 400.
        me->x = 200;
        pass(99);
        EXPECT_EQ(me->x, 200);
        pass(1);
        EXPECT_EQ(me->x, 400) << "again 100 ms later";
        EXPECT_EQ(count(-81), 0u) << "no combine without a target " << target;
        EXPECT_TRUE(A::comboLoopOn);
        A::comboLoopOn = false;
        // Clearing the flag doesn't remove the routine. The loop notices it at its next step, 100
        // ms on, and ends there.
        pass(100);
        EXPECT_EQ(RoutineRunner::runningCount(), 0u) << "switched off: the loop ends without a word";
    }
}

TEST_F(AssistWorkerLoopsTest, TheCombineLoopCombinesEveryHalfSecondUntilTheConfirmationMenu) {
    // The sounds have to be loaded for the effect at the end to reach the recording audio.
    SoundManager::getInstance()->loadSounds(0);
    combineNpc(400);
    A::comboItem = starred(1, 0);
    A::comboCurrent = 1;
    // The first combine goes out within this call at 0 ms. The next is due at 500 ms, and the step
    // at 1000 ms finds the menu open and answers it instead of combining.
    startCombine(5);
    ASSERT_EQ(count(-81), 1u);
    EXPECT_EQ(sentWith(-81)[0].body, (ByteArray{1, 1, 0})) << "action 1, one item, its slot";
    EXPECT_EQ(SidePanel::mainPanel()->combineItems.size(), 1);
    pass(499);
    EXPECT_EQ(count(-81), 1u);
    pass(1);
    EXPECT_EQ(count(-81), 2u);
    // The server asks for confirmation.
    GameCanvas::menu->isOpen = true;
    pass(500);
    EXPECT_EQ(count(-81), 2u);
    ASSERT_EQ(count(32), 1u);
    EXPECT_EQ(sentWith(32)[0].body, (ByteArray{0, 21, 0})) << "the combine NPC's entry 0";
    EXPECT_FALSE(GameCanvas::menu->isOpen);
    EXPECT_EQ(SidePanel::mainPanel()->combineItems.size(), 0) << "the combine list is emptied";
    // The server gave the item back with a new value in another slot: the loop follows it.
    me->bag[0] = nullptr;
    // Same template, new object, new slot. The loop must swap comboItem for this one, or it would
    // go on sending slot 0, which is now null.
    const ItemPtr upgraded = starred(3, 4);
    A::comboCurrent = 3;
    // After an answered menu the next step comes 100 ms later, not 500.
    pass(100);
    EXPECT_EQ(A::comboItem, upgraded);
    EXPECT_EQ(sentWith(-81).back().body, (ByteArray{1, 1, 4}));
    // The wanted value reached: once the server's menu is answered the loop stops.
    A::comboCurrent = 5;
    // Even with the value at 5 of 5, an open menu is answered first. The loop compares the value
    // with the target in the step after that, which is why it is still on at 500 ms and off 100 ms
    // later.
    GameCanvas::menu->isOpen = true;
    pass(500);
    EXPECT_TRUE(A::comboLoopOn);
    pass(100);
    EXPECT_FALSE(A::comboLoopOn);
    EXPECT_EQ(lastMessage(), T::COMBO_REACHED);
    const std::vector<platform::AudioCall> plays = audio().callsOf(platform::AudioCall::Op::PlayOnce);
    // Exactly one effect over the whole test, so the combines and menu answers before it made no
    // sound.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].str(), "playOnce 3 1") << "the first effect at full volume, played at once";
    EXPECT_EQ(RoutineRunner::runningCount(), 0u);
}

TEST_F(AssistWorkerLoopsTest, TheAbortKeyEndsTheCombineWaitAndBothLoops) {
    A::comboItem = starred(1, 0);
    A::comboCurrent = 1;
    startCombine(5);
    // noteCount holds the percent the upgrade loop waits for. It must be above 0, or the loop
    // would stop at its first step.
    A::noteCount = 50;
    A::upgradeLoopOn = true;
    A::startUpgradeLoop();
    ASSERT_EQ(count(-81), 1u);
    A::abortKeyHeld = true;
    // Both loops wake at 500 ms. The upgrade loop ends in that step, while the combine loop merely
    // leaves its inner wait and needs one more step of 100 ms to switch itself off and write its
    // message.
    pass(500);
    EXPECT_EQ(count(-81), 1u) << "the inner wait ends without another combine";
    EXPECT_FALSE(A::upgradeLoopOn);
    EXPECT_EQ(lastMessage(), T::UPGRADE_ABORTED);
    pass(100);
    EXPECT_FALSE(A::comboLoopOn);
    EXPECT_EQ(lastMessage(), T::COMBO_ABORTED);
    EXPECT_EQ(RoutineRunner::runningCount(), 0u);
}

TEST_F(AssistWorkerLoopsTest, StartingALoopThatRunsStartsNoSecond) {
    A::comboItem = starred(1, 0);
    A::comboCurrent = 1;
    startCombine(5);
    A::startComboLoop();
    A::noteCount = 50;
    A::upgradeLoopOn = true;
    A::startUpgradeLoop();
    A::startUpgradeLoop();
    // Two routines after four starts, one for each kind of loop.
    EXPECT_EQ(RoutineRunner::runningCount(), 2u);
    EXPECT_EQ(count(-81), 1u);
    EXPECT_EQ(count(112), 1u);
    pass(500);
    EXPECT_EQ(count(-81), 2u) << "one combine a half second, not two";
    EXPECT_EQ(count(112), 2u);
}

TEST_F(AssistWorkerLoopsTest, TheUpgradeLoopRepeatsItsMenuUntilTheWatchedPercent) {
    A::skillsNoteText = "Blade +3";
    SidePanel::skillsNoteText = "Blade +3 chance 40%";
    A::noteCount = 50;
    A::upgradeLoopOn = true;
    A::startUpgradeLoop();
    // One round is three requests sent in a single step without a wait between them.
    const std::vector<int8_t> round = {112, 32, 32};
    EXPECT_EQ(requests.commands(), round);
    EXPECT_EQ(requests.sent[0].body, (ByteArray{0}));
    EXPECT_EQ(requests.sent[1].body, (ByteArray{0, 5, 2}));
    EXPECT_EQ(requests.sent[2].body, (ByteArray{0, 5, 0}));
    // Update reads the note of the side panel into upgradeCurrentPercent, and 40 is below the
    // wanted 50, so the next round still goes out.
    A::Update();
    EXPECT_EQ(A::upgradeCurrentPercent, 40);
    requests.sent.clear();
    pass(499);
    EXPECT_TRUE(requests.sent.empty());
    pass(1);
    EXPECT_EQ(requests.commands().size(), 3u) << "the next round 500 ms later";
    SidePanel::skillsNoteText = "Blade +3 chance 50%";
    // Brings the percent to 50 before the next step is due. Reaching the wanted value is enough to
    // stop, it need not be exceeded.
    A::readUpgradePercent();
    requests.sent.clear();
    pass(500);
    EXPECT_TRUE(requests.sent.empty());
    EXPECT_FALSE(A::upgradeLoopOn);
    EXPECT_EQ(lastMessage(), T::UPGRADE_REACHED);
    // Without a wanted percent it stops at once.
    A::noteCount = 0;
    A::upgradeLoopOn = true;
    A::startUpgradeLoop();
    EXPECT_TRUE(requests.sent.empty());
    EXPECT_EQ(lastMessage(), T::UPGRADE_NO_TARGET);
}

TEST_F(AssistWorkerLoopsTest, TheUpgradePercentIsTheNumberBeforeTheFirstPercentSign) {
    // Notes without a sign, with a sign but no digits before it, or no note at all keep the former
    // percent. In the first case the 2 of "+2" is passed over, since the number must stand right
    // before the sign.
    struct Case {
        std::optional<std::string> note;
        int32_t percent;
    } cases[] = {{"Upgrade +2: 45% then 90%", 45}, {"7%", 7}, {"no sign here", 11}, {"rate x%", 11},
                 {std::nullopt, 11}, {"Ünïcode 12%", 12}};
    for (const Case& c : cases) {
        // 11 occurs in none of the notes, so reading it back proves that the value was left alone.
        A::upgradeCurrentPercent = 11;
        SidePanel::skillsNoteText = c.note;
        A::readUpgradePercent();
        EXPECT_EQ(A::upgradeCurrentPercent, c.percent) << c.note.value_or("(none)");
    }
}

TEST_F(AssistWorkerLoopsTest, TheStatRaiseRefusesBadTextsIndexesAndAMissingCompanion) {
    // One fault per row: four bad texts with a good index, two indexes outside the range with a
    // good text, and a companion raise while there is no companion.
    struct Case {
        const char* text;
        int32_t index;
        bool companion;
    } cases[] = {{"0", 2, false}, {"-3", 2, false}, {"x", 2, false}, {"", 2, false},
                 {"300", -1, false}, {"300", 5, false}, {"300", 2, true}};
    for (const Case& c : cases) {
        A::statRaiseIndex = c.index;
        A::statRaiseOwner = c.companion;
        A::statRaiseTarget = 0;
        me->hasCompanion = false;
        A::startStatRaise(c.text);
        EXPECT_EQ(lastMessage(), T::STAT_RAISE_ERROR) << c.text << " index " << c.index;
        EXPECT_EQ(A::statRaiseTarget, 0);
        EXPECT_EQ(RoutineRunner::runningCount(), 0u);
        EXPECT_EQ(count(-30), 0u);
    }
}

TEST_F(AssistWorkerLoopsTest, TheStatRaiseSpendsAHundredPointsEveryHundredMsUntilTheValue) {
    // The value watched for index 2. It starts 200 short of the target and stays there until the
    // test changes it, because no server applies the requests.
    me->baseStatC = 100;
    A::statRaiseIndex = 2;
    // Blanks around the number are accepted, and the message shows it without them.
    A::startStatRaise(" 300 ");
    EXPECT_EQ(lastMessage(), std::string(T::STAT_RAISE_START) + T::STAT_NAMES[2] + T::STAT_RAISE_TO + "300");
    ASSERT_EQ(count(-30), 1u);
    // The statistic's index is the second byte, and the 100 points fill the last two, high byte
    // first.
    EXPECT_EQ(sentWith(-30)[0].body, (ByteArray{16, 2, 0, 100}));
    pass(99);
    EXPECT_EQ(count(-30), 1u);
    pass(1);
    EXPECT_EQ(count(-30), 2u);
    A::startStatRaise("300");
    EXPECT_EQ(RoutineRunner::runningCount(), 1u) << "a second start keeps the one raise";
    // The loop ends on the watched value, not on the number of requests sent, so it finishes at
    // its next step without a third one.
    me->baseStatC = 300;
    pass(100);
    EXPECT_EQ(count(-30), 2u);
    EXPECT_EQ(A::statRaiseIndex, -1);
    EXPECT_EQ(A::statRaiseTarget, 0);
    EXPECT_EQ(lastMessage(), T::STAT_RAISE_DONE);

    // The companion's statistic is watched; the same request goes out.
    me->hasCompanion = true;
    Character::companionCharacter()->baseStatA = 0;
    // The finished raise has set the index back to -1, so it must be chosen again before another
    // start.
    A::statRaiseIndex = 0;
    A::statRaiseOwner = true;
    A::startStatRaise("100");
    EXPECT_EQ(sentWith(-30).back().body, (ByteArray{16, 0, 0, 100}));
    Character::companionCharacter()->baseStatA = 100;
    pass(100);
    EXPECT_EQ(A::statRaiseIndex, -1);
}

}  // namespace
}  // namespace rpg
