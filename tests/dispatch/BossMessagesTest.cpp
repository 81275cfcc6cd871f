/*
 * Sends boss and large-monster orders, messages 101 and 102, through the dispatcher and checks
 * what they change. A test first puts its monsters and characters into the static GameScreen
 * lists, because the handlers find their targets there. It then builds a body whose fields stand
 * in the order they are read, starting with the sub-code. Bad or short bodies do not throw into
 * the test; the tests look at the monster's state and, in some cases, at the log.
 */
#include <gtest/gtest.h>

#include <memory>

#include "DispatchTestSupport.h"
#include "model/BossMonster70.h"
#include "model/BossMonster71.h"
#include "model/BossMonster72.h"
#include "model/Character.h"
#include "model/LargeSpriteMonster.h"
#include "net/Log.h"
#include "screens/GameScreen.h"

namespace rpg {
namespace {

using test::Body;
using test::received;

class BossMessagesTest : public test::DispatchTest {
protected:
    CharacterPtr other(int id) {
        auto c = std::make_shared<Character>();
        c->charId = id;
        c->hp = 1000;
        // Being in this list is what lets an order find the character by its id; the own character
        // is matched without being added.
        GameScreen::characters.addElement(c);
        return c;
    }
};

TEST_F(BossMessagesTest, Boss70TargetsNameTheOwnCharacterOthersOrNobody) {
    auto boss = std::make_shared<BossMonster70>(0, 100, 300, 70, 500, 1000, 0);
    GameScreen::monsters.addElement(boss);
    auto own = Character::myCharacter();
    own->charId = 5;
    own->hp = 1000;
    auto b = other(9);
    // After sub-code 4 and the count 3 come pairs of id and damage. Id 5 loses 10 and id 9 loses
    // 30. Nobody has id 123, so its slot stays null, but its damage is still read, or the next
    // pair would be misread.
    handle(received(101, Body().byte(4).byte(3).i32(5).i32(10).i32(123).i32(20).i32(9).i32(30)));
    ASSERT_EQ(boss->victims.size(), 3u);
    EXPECT_EQ(boss->victims[0], own);
    EXPECT_EQ(boss->victims[1], nullptr);
    EXPECT_EQ(boss->victims[2], b);
    EXPECT_EQ(own->hp, 990);
    EXPECT_EQ(b->hp, 970);
    EXPECT_EQ(boss->monsterState, Monster::STAND);
}

TEST_F(BossMessagesTest, ANegativeTargetCountFailsTheMessage) {
    auto boss = std::make_shared<BossMonster72>(0, 100, 300, 72, 500, 1000);
    GameScreen::monsters.addElement(boss);
    Log::Capture capture;
    // The count is a signed byte, so -1 arrives as a negative number. The message stops there and
    // the boss stays in its standing state.
    handle(received(102, Body().byte(0).byte(-1)));
    EXPECT_EQ(boss->monsterState, Monster::STAND);
    EXPECT_TRUE(capture.contains("negative target count"));
}

TEST_F(BossMessagesTest, Boss70OrdersMoveItsPoints) {
    auto boss = std::make_shared<BossMonster70>(0, 100, 300, 70, 500, 1000, 0);
    GameScreen::monsters.addElement(boss);
    // The one x goes to both the drop point and the home point, while y goes to the home height.
    handle(received(101, Body().byte(3).i16(400).i16(250)));
    EXPECT_EQ(boss->dropX, 400);
    EXPECT_EQ(boss->homeX, 400);
    EXPECT_EQ(boss->homeY, 250);
    EXPECT_TRUE(boss->flyingUp);
    EXPECT_EQ(boss->monsterState, Monster::PAUSE);
    handle(received(101, Body().byte(5)));
    EXPECT_TRUE(boss->altForm);
    handle(received(101, Body().byte(9)));
    EXPECT_EQ(boss->x, -1000);
    EXPECT_EQ(boss->y, -1000);
    EXPECT_EQ(boss->dropX, -1000);
    // Sub-code -1 counts as 255: nothing.
    handle(received(101, Body().byte(-1).i16(1).i16(2)));
    EXPECT_EQ(boss->x, -1000);
}

TEST_F(BossMessagesTest, SubCode6SendsOnlyBoss72Away) {
    auto b71 = std::make_shared<BossMonster71>(0, 100, 300, 71, 500, 1000);
    GameScreen::monsters.addElement(b71);
    // No monster in the list is a Boss72 yet, so the order has no target and the Boss71 stays at
    // 120.
    handle(received(102, Body().byte(6)));
    EXPECT_EQ(b71->x, 120);
    auto b72 = std::make_shared<BossMonster72>(1, 100, 300, 72, 500, 1000);
    GameScreen::monsters.addElement(b72);
    handle(received(102, Body().byte(6)));
    EXPECT_EQ(b72->x, -1000);
    EXPECT_EQ(b71->x, 120);
    // With both bosses in the list, sub-code 5 reaches the Boss71 and sets a glide target of 200.
    handle(received(102, Body().byte(5).i16(200)));
    EXPECT_EQ(b71->glideX, 200);
    EXPECT_EQ(b71->monsterState, Monster::MOVE);
}

TEST_F(BossMessagesTest, LargeSpriteOrdersGoToTheMonsterAtTheIndex) {
    GameScreen::monsters.addElement(std::make_shared<Monster>());
    auto large = std::make_shared<LargeSpriteMonster>(1, 100, 200, 40, 500, 1000);
    GameScreen::monsters.addElement(large);
    // Index 0 holds a plain monster: dropped.
    handle(received(102, Body().byte(10).byte(0).i16(300).i16(-1)));
    EXPECT_EQ(large->glideX, 120);
    handle(received(102, Body().byte(10).byte(1).i16(300).i16(-1)));
    EXPECT_EQ(large->glideX, 300);
    EXPECT_EQ(large->glideY, 200) << "y -1 changes x only";
    EXPECT_EQ(large->monsterState, Monster::MOVE);
    auto c = other(9);
    // The fields are sub-code, monster index, victim count, one pair of id and damage, and last
    // the direction. Sub-code 13 becomes attack kind 3.
    handle(received(102, Body().byte(13).byte(1).byte(1).i32(9).i32(50).byte(-1)));
    EXPECT_EQ(large->attackKind, 3);
    EXPECT_EQ(large->direction, -1);
    EXPECT_EQ(large->victims[0], c);
    EXPECT_EQ(large->monsterState, Monster::ATTACK);
    // A short body ends the order quietly.
    handle(received(102, Body().byte(21).byte(1).i16(5)));
    EXPECT_EQ(large->monsterState, Monster::ATTACK);
    // Sub-code 23 needs nothing after the index.
    handle(received(102, Body().byte(23).byte(1)));
    EXPECT_EQ(large->monsterState, Monster::DEAD);
}

TEST_F(BossMessagesTest, NoBossMeansNothingOfTheBodyIsRead) {
    Log::Capture capture;
    // The count of -5 would fail the message if it were read. The log names just the order without
    // a boss, so the search for the boss comes before the count.
    handle(received(101, Body().byte(0).byte(-5)));
    EXPECT_TRUE(capture.contains("boss 70 order"));
    EXPECT_FALSE(capture.contains("negative target count"));
}

}  // namespace
}  // namespace rpg
