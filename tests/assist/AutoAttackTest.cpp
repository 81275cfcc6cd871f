/*
 * Checks when an attack step sends a request and which players may be attacked at all. The fixture
 * stands the character beside a focused monster, and a test adds a skill to the bar, calls the
 * step directly and counts the recorded requests. Whether a step fires depends on the skill's
 * cooldown, measured from the last use kept for its bar slot, and on the state of the character.
 * The clock moves by hand, so the limits are tested to the millisecond.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assist/AutoAttack.h"
#include "model/Monster.h"
#include "assist/AssistTestSupport.h"

namespace rpg {
namespace {

// Has a monster in focus from the start, 30 px from the character and so inside the 60 px range of
// a bar skill. Tests that aim at a player have to clear that focus first.
class AutoAttackTest : public test::AssistTest {
protected:
    void SetUp() override {
        AssistTest::SetUp();
        // Puts 10 s between the fixture's start time and the first attack, far more than the
        // longest wait used here.
        clock().advance(10000);
        monster = std::make_shared<Monster>();
        monster->monsterId = 3;
        monster->x = 230;
        monster->y = 120;
        monster->monsterState = 2;
        GameScreen::monsters.addElement(monster);
        me->focusMonster = monster;
    }
    // Attack requests after steps `gap` ms apart.
    size_t attacksAfterTwoSteps(int64_t gap) {
        // Clears earlier requests so that the result belongs to this pair alone: 1 means the
        // second step was refused, 2 means both fired.
        requests.sent.clear();
        AutoAttack::attackStep();
        clock().advance(gap);
        AutoAttack::attackStep();
        const size_t n = sentWith(54).size();
        // Lets the cooldown run out, so the first step of the next call fires again. A caller that
        // compares times after this call has to subtract these 5000 ms.
        clock().advance(5000);
        return n;
    }
    MonsterPtr monster;
};

TEST_F(AutoAttackTest, TheStepFollowsTheSkillsCooldown) {
    barSkill(2, 1000, 2);
    // With a cooldown of 1000 ms a gap of 1050 is still refused and 1150 is enough, so the step
    // waits somewhat longer than the bare cooldown.
    EXPECT_EQ(attacksAfterTwoSteps(1050), 1u);
    EXPECT_EQ(attacksAfterTwoSteps(1150), 2u);
    ASSERT_FALSE(sentWith(54).empty());
    EXPECT_EQ(sentWith(54).back().body, (ByteArray{3, 1})) << "the monster's id, then the facing";
    EXPECT_EQ(AutoAttack::slotLastUse[2], clock().currentTimeMillis() - 5000);
}

TEST_F(AutoAttackTest, SkillEighteenWaitsHalfASecondLonger) {
    // The same 1000 ms cooldown as in the test before, where a gap of 1150 ms was enough for skill
    // 2. Here 1400 is still too short.
    barSkill(18, 1000, 0);
    EXPECT_EQ(attacksAfterTwoSteps(1400), 1u);
    EXPECT_EQ(attacksAfterTwoSteps(1500), 1u) << "more than 1500 ms are needed";
    EXPECT_EQ(attacksAfterTwoSteps(1501), 2u);
}

TEST_F(AutoAttackTest, ASkillOffTheBarUsesSlotZerosTime) {
    const SkillPtr s = barSkill(2, 1000, 4);
    // Takes the skill off the bar but leaves it current, so the search for its slot finds nothing
    // and falls back to 0.
    GameScreen::skillBar1[4].reset();
    EXPECT_EQ(AutoAttack::currentSkillSlot(), 0);
    AutoAttack::attackStep();
    EXPECT_EQ(AutoAttack::slotLastUse[0], clock().currentTimeMillis());
    EXPECT_EQ(s->lastUseMs, clock().currentTimeMillis());
}

TEST_F(AutoAttackTest, NothingWhileDeadOrWithASelfSkill) {
    // A cooldown of 0 and a monster in range leave the tested condition as the one thing that can
    // hold a step back. Each condition is undone before the next is set.
    const SkillPtr s = barSkill(2, 0, 0);
    me->deadMark = true;
    AutoAttack::attackStep();
    me->deadMark = false;
    me->actionState = Character::STATE_DYING;
    AutoAttack::attackStep();
    me->actionState = Character::STATE_STAND;
    s->skillTemplate->type = 3;
    AutoAttack::attackStep();
    EXPECT_TRUE(requests.sent.empty());
}

TEST_F(AutoAttackTest, AFocusedPlayerInRangeIsAttackedWhenNoMonsterIs) {
    barSkill(2, 0, 0);
    // A focused monster goes first, so it has to be gone before the step looks at the focused
    // player.
    me->focusMonster.reset();
    auto c = player(0x01020304, "Bo", 200 + 101);  // 60 x 1.7 = 102 px
    // Makes the player attackable. Without it two plain players may not fight, and being in range
    // would not help.
    c->fightMode = 5;
    me->focusCharacter = c;
    AutoAttack::attackStep();
    ASSERT_EQ(sentWith(-60).size(), 1u);
    // The player's id goes out in four bytes, high byte first, where a monster's takes one.
    EXPECT_EQ(sentWith(-60)[0].body, (ByteArray{1, 2, 3, 4, 1}));
    c->x = 200 + 103;
    // Time enough for any wait after a skill without cooldown, so the refusal that follows comes
    // from the distance of 103 px against 102.
    clock().advance(1000);
    AutoAttack::attackStep();
    EXPECT_EQ(sentWith(-60).size(), 1u) << "out of 1.7 ranges";
}

TEST_F(AutoAttackTest, MayAttackCharacter) {
    const SkillPtr s = barSkill(2, 0, 0);
    struct Case {
        const char* what;
        int32_t map, ownTeam, team, ownKind, kind, state, skillType;
        bool expected;
    };
    // Most rows change one thing against the plain players. The dying and dead rows carry flags 2
    // and 3, which would allow the attack on a living player. A type-2 skill turns the answer
    // round: yes for a friend, no for kind 5. On map 113 the last row has both different flags and
    // kind 1 on both sides, each enough on map 1, and is still refused.
    const std::vector<Case> cases = {
        {"plain players", 1, 0, 0, 0, 0, 1, 0, false},
        {"own flag 8 against any flag", 1, 8, 3, 0, 0, 1, 0, true},
        {"any flag against flag 8", 1, 2, 8, 0, 0, 1, 0, true},
        {"two different flags", 1, 2, 3, 0, 0, 1, 0, true},
        {"the same flag", 1, 2, 2, 0, 0, 1, 0, false},
        {"both kind 3", 1, 0, 0, 3, 3, 1, 0, true},
        {"their kind 5", 1, 0, 0, 0, 5, 1, 0, true},
        {"own kind 5", 1, 0, 0, 5, 0, 1, 0, true},
        {"both kind 1", 1, 0, 0, 1, 1, 1, 0, true},
        {"both kind 4", 1, 0, 0, 4, 4, 1, 0, true},
        {"kinds 1 and 4", 1, 0, 0, 1, 4, 1, 0, false},
        {"a dying player", 1, 2, 3, 0, 0, 5, 0, false},
        {"a dead player", 1, 2, 3, 0, 0, 14, 0, false},
        {"a type-2 skill on a friend", 1, 0, 0, 0, 0, 1, 2, true},
        {"a type-2 skill on kind 5", 1, 0, 0, 0, 5, 1, 2, false},
        {"map 113: kind 5", 113, 0, 0, 0, 5, 1, 0, true},
        {"map 113: kind 3", 113, 0, 0, 0, 3, 1, 0, true},
        {"map 113: kind 1 never", 113, 2, 3, 1, 1, 1, 0, false},
    };
    for (const Case& c : cases) {
        // The map, the own flag and kind and the skill type outlive a case, so each case sets all
        // of them.
        TileMap::mapId = c.map;
        me->team = int8_t(c.ownTeam);
        me->fightMode = int8_t(c.ownKind);
        s->skillTemplate->type = int8_t(c.skillType);
        auto other = player(5, "Bo", 230);
        other->team = int8_t(c.team);
        other->fightMode = int8_t(c.kind);
        other->actionState = c.state;
        EXPECT_EQ(AutoAttack::mayAttackCharacter(other), c.expected) << c.what;
    }
    // No target and no current skill both give a plain refusal, so callers may ask without
    // checking either first.
    EXPECT_FALSE(AutoAttack::mayAttackCharacter(nullptr));
    me->currentSkill.reset();
    EXPECT_FALSE(AutoAttack::mayAttackCharacter(player(5, "Bo", 230)));
}

}  // namespace
}  // namespace rpg
