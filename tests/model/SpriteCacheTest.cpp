/*
 * Exercises the limits on how many monster sprites stay loaded, where a missing sprite comes from,
 * and what a new monster takes from its template. Building a Monster through recordMonster loads
 * its template's sprite and first empties a cache that already holds ten, while direct
 * loadTemplateSprite calls run up to the sixteen entries of the recent list. Both work on static
 * state in Monster, which the tests read back through held() and recent(). Outgoing requests land
 * in sent, so an empty list means the server was not asked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MonsterTestSupport.h"
#include "model/Monster.h"
#include "model/MonsterTemplate.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

using test::makeTemplates;
using test::spriteOf;

class SpriteCacheTest : public test::RpgTest {
protected:
    void SetUp() override {
        RpgTest::SetUp();
        // A message without data is recorded with an empty body.
        RequestService::setSink([this](const Message& message) {
            sent.push_back({message.command, message.getData().value_or(ByteArray{})});
        });
        makeTemplates(40);
    }

    static std::vector<std::string> recent() {
        std::vector<std::string> ids;
        // The list runs from the oldest load to the newest and holds pointers to the id strings,
        // so the ids are copied out for comparison.
        for (const auto& id : Monster::recentSpriteTemplates) ids.push_back(*id);
        return ids;
    }
    static int held() {
        int n = 0;
        // Counts sprite objects, not images: template 7, whose sprite has to be requested, is
        // still among the ten held after loading 0 to 9.
        for (const auto& t : Monster::monsterTemplates) n += t->sprite ? 1 : 0;
        return n;
    }
    static MonsterPtr recordMonster(int templateId) {
        return std::make_shared<Monster>(1, false, false, false, false, false, int8_t(templateId), int8_t(0), 10,
                                         int8_t(0), 10, int16_t(50), int16_t(50), int8_t(2), int8_t(0));
    }

    struct Sent {
        int8_t command;
        ByteArray body;
    };
    std::vector<Sent> sent;
};

// Ten sprites are held when template 10 arrives, so all ten go and it stays alone in both places.
TEST_F(SpriteCacheTest, TheEleventhTemplateEmptiesTheCacheAndTheRecentList) {
    for (int t = 0; t < 10; ++t) recordMonster(t);
    ASSERT_EQ(held(), 10);
    ASSERT_EQ(recent().size(), 10u);
    recordMonster(10);
    EXPECT_EQ(held(), 1);
    EXPECT_EQ(recent(), (std::vector<std::string>{"10"}));
    // Reloading a dropped template lists it once.
    recordMonster(3);
    EXPECT_EQ(recent(), (std::vector<std::string>{"10", "3"}));
}

TEST_F(SpriteCacheTest, AFullRecentListGivesUpItsOldestTemplate) {
    for (int t = 0; t < 16; ++t) Monster::loadTemplateSprite(t);
    ASSERT_EQ(recent().size(), 16u);
    // Ids 0 to 15 fill the list; loading 16 pushes out "0" together with its sprite, leaving 1 to
    // 16.
    Monster::loadTemplateSprite(16);
    EXPECT_EQ(recent().size(), 16u);
    EXPECT_EQ(recent().front(), "1");
    EXPECT_EQ(recent().back(), "16");
    EXPECT_EQ(Monster::monsterTemplates[0]->sprite, nullptr);
    EXPECT_NE(Monster::monsterTemplates[1]->sprite, nullptr);
}

TEST_F(SpriteCacheTest, ATemplateIsNeverListedTwice) {
    Monster::loadTemplateSprite(4);
    Monster::loadTemplateSprite(5);
    // The sprite goes but its id stays listed, so the reload has to move "4" behind "5" instead of
    // adding a second entry.
    Monster::monsterTemplates[4]->sprite.reset();
    Monster::loadTemplateSprite(4);
    Monster::loadTemplateSprite(4);
    EXPECT_EQ(recent(), (std::vector<std::string>{"5", "4"}));
}

TEST_F(SpriteCacheTest, ASpriteInUseOnTheMapIsNeverDropped) {
    for (int t = 0; t < 16; ++t) Monster::loadTemplateSprite(t);
    auto shown = std::make_shared<Monster>();
    // A monster in GameScreen::monsters protects its template's sprite. The eviction passes over 0
    // and takes 1, leaving 0 and 2 to 16.
    shown->templateId = 0;
    GameScreen::monsters.addElement(shown);
    Monster::loadTemplateSprite(16);
    EXPECT_NE(Monster::monsterTemplates[0]->sprite, nullptr);
    EXPECT_EQ(Monster::monsterTemplates[1]->sprite, nullptr);
    EXPECT_EQ(recent().front(), "0");
    EXPECT_EQ(recent().size(), 16u);

    // Emptying the cache keeps it too, with its id.
    recordMonster(20);
    EXPECT_NE(Monster::monsterTemplates[0]->sprite, nullptr);
    EXPECT_EQ(recent(), (std::vector<std::string>{"0", "20"}));
    EXPECT_EQ(held(), 2);
}

TEST_F(SpriteCacheTest, AMissingSpriteIsAskedForOnceAndLeavesTheSizeUnknown) {
    auto first = recordMonster(7);
    auto second = recordMonster(7);
    // Both monsters share template 7, and the second one finds the request already made.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, RequestService::MONSTER_TEMPLATE);
    EXPECT_EQ(sent[0].body, (ByteArray{7}));
    EXPECT_EQ(first->width, 0);
    EXPECT_EQ(second->height, 0);
    // The sprite is dereferenced only when the monster is active; an inactive monster passes
    // without that.
    EXPECT_FALSE(first->isActive() && Monster::monsterTemplates[7]->sprite->image);
}

TEST_F(SpriteCacheTest, APresentSpriteGivesANewMonsterItsSizeAtOnce) {
    Monster::monsterTemplates[8]->sprite = spriteOf(30, 22);
    auto m = recordMonster(8);
    EXPECT_EQ(m->width, 30);
    EXPECT_EQ(m->height, 22);
    EXPECT_TRUE(sent.empty());
}

TEST_F(SpriteCacheTest, APackagedSpriteIsReadWithoutAskingTheServer) {
    auto m = recordMonster(1);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(m->width, 24);
    EXPECT_EQ(m->height, 20);
    EXPECT_EQ(Monster::monsterTemplates[1]->sprite->frames.size(), 16u);
}

TEST_F(SpriteCacheTest, TemplateSeventyLoadsNoSpriteOfItsOwn) {
    // Slots added by resize are null until filled, and held() dereferences every entry, so it
    // cannot be used here.
    Monster::monsterTemplates.resize(71);
    Monster::monsterTemplates[70] = std::make_shared<MonsterTemplate>();
    recordMonster(70);
    EXPECT_EQ(Monster::monsterTemplates[70]->sprite, nullptr);
    EXPECT_TRUE(sent.empty());
}

TEST_F(SpriteCacheTest, ServerFrameListsAreTakenOnceTheyArrive) {
    auto m = recordMonster(9);
    Monster::monsterTemplates[9]->sprite = spriteOf();
    Monster::monsterTemplates[9]->sprite->kind = 2;
    m->applyServerTables();
    EXPECT_TRUE(m->serverTablesPending);
    // The entry is found by the template id as text. Its fourth list becomes attackFrames and its
    // sixth hurtFrames; until it exists, applyServerTables leaves the tables pending so that a
    // later call can retry.
    Monster::frameTableMap.push_back({"9", {{1}, {2}, {3}, {4}, {5}, {6, 7}}});
    m->applyServerTables();
    EXPECT_FALSE(m->serverTablesPending);
    EXPECT_EQ(m->hurtFrames, (std::vector<int32_t>{6, 7}));
    EXPECT_EQ(m->attackFrames, (std::vector<int32_t>{4}));
}

TEST_F(SpriteCacheTest, HpPercentOfAZeroMaximumIsZero) {
    auto m = recordMonster(1);
    m->maxHp = 0;
    m->updateHpBar();
    EXPECT_EQ(m->hpPercent, 0);
    m->maxHp = 10;
    // 15 of 10 gives 150: the percentage is not capped at 100.
    m->hp = 15;
    m->updateHpBar();
    EXPECT_EQ(m->shownHpPercent, 150);
}

}  // namespace
}  // namespace rpg
