/*
 * Runs the assist's automatic features on a virtual clock and checks which requests they send, how
 * often, and what makes them stop. Some tests go through tick(), which moves time on and calls
 * Update(); others call one step method directly to leave the other features out. Settings and
 * waiting times are static, so a test first arranges them and lets time pass, then reads the
 * requests, the info lines or the hero's fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/LocalStore.h"
#include "assist/AssistFeatures.h"
#include "assist/AssistTexts.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/ItemOptionTemplate.h"
#include "model/ItemTemplate.h"
#include "model/Monster.h"
#include "assist/AssistTestSupport.h"
#include "text/UiText.h"

namespace rpg {
namespace {

class AssistFeaturesTest : public test::AssistTest {
protected:
    // One tick of the features on the virtual clock.
    void tick(int64_t ms = 20) {
        // Time in milliseconds and the tick count move separately, because some features wait for
        // time and others count ticks. Both move before Update(), so the first tick after a fresh
        // start already sees 20 ms.
        clock().advance(ms);
        GameCanvas::tickCount += 1;
        AssistFeatures::Update();
    }
    // Puts an item into the given bag slot, replacing one already there, and keeps bagIndex equal
    // to its place in the list. The bag grows when needed, and slots skipped on the way stay null,
    // as real empty slots do.
    ItemPtr bagItem(int16_t templateId, int32_t slot, int32_t quantity = 1) {
        auto item = std::make_shared<Item>();
        item->itemTemplate = std::make_shared<ItemTemplate>();
        item->itemTemplate->templateId = templateId;
        item->bagIndex = slot;
        item->quantity = quantity;
        if (me->bag.size() <= size_t(slot)) me->bag.resize(size_t(slot) + 1);
        me->bag[size_t(slot)] = item;
        return item;
    }
    void SetUp() override {
        AssistTest::SetUp();
        GameCanvas::tickCount = 1;
    }
};

TEST_F(AssistFeaturesTest, TheTickEdgeCases) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int ticks;
        int8_t command;
        size_t expected;
    };
    // The tick count runs on from case to case, but 100 ticks in a row hold two refreshes wherever
    // they start. In the revive case the fifth request would be due at 1220 ms, after the 50 ticks
    // have ended.
    const std::vector<Case> cases = {
        {"a silent zone list asks on every tick", [] { AssistFeatures::silentZoneList = true; }, 7, 29, 7},
        {"no zone list otherwise", [] {}, 7, 29, 0},
        {"the companion refresh every 50 ticks whatever the settings", [] {}, 100, -107, 2},
        {"a revive while dead, at most every 300 ms",
         [this] {
             AssistFeatures::autoReviveOn = true;
             me->hp = 0;
         },
         50, -16, 4},  // 1000 ms of ticks: at 20, 320, 620 and 920 ms
        {"no revive while alive", [] { AssistFeatures::autoReviveOn = true; }, 50, -16, 0},
    };
    for (const Case& c : cases) {
        // Clears settings and waiting times left by the case before. The hero's hp is not one of
        // them, so it is set back to 100 by hand; otherwise the last case would still run with a
        // dead hero.
        AssistFeatures::resetStatics();
        requests.sent.clear();
        me->hp = 100;
        c.arrange();
        for (int i = 0; i < c.ticks; ++i) {
            tick();
            AssistFeatures::autoReviveStep();
        }
        EXPECT_EQ(sentWith(c.command).size(), c.expected) << c.what;
    }
}

TEST_F(AssistFeaturesTest, AutoRemoveSendsTwoItemActionsPerListedSlotEvery500Ms) {
    bagItem(457, 3);
    bagItem(12, 4);
    AssistFeatures::loadStoredTexts();
    // The stored list is loaded first, and the test's own list then takes its place.
    AssistFeatures::removalList = {{457}};
    AssistFeatures::autoRemoveOn = true;
    // One second passes beforehand, so the first tick may already run the removal. In the 1000 ms
    // that follow there is room for one more run but not for a third, and two actions per run make
    // four requests.
    clock().advance(1000);
    for (int i = 0; i < 50; ++i) tick();  // 1000 ms
    const auto sent = sentWith(-43);
    ASSERT_EQ(sent.size(), 4u) << "two runs, more than 500 ms apart";
    // The last byte is the slot, not the item id: 3 is where item 457 lies. Item 12 in slot 4 is
    // not listed and gets no request. A run sends the action starting with 3 before the one
    // starting with 2.
    EXPECT_EQ(sent[0].body, (ByteArray{3, 1, 3}));
    EXPECT_EQ(sent[1].body, (ByteArray{2, 1, 3}));
    EXPECT_EQ(sent[2].body, (ByteArray{3, 1, 3}));
    me->actionState = Character::STATE_DEAD;
    for (int i = 0; i < 50; ++i) tick();
    EXPECT_EQ(sentWith(-43).size(), 4u) << "nothing while dead";
}

TEST_F(AssistFeaturesTest, TheZoneSearchStopsWithItsMessages) {
    AssistFeatures::zoneSearchOn = true;
    // No name has been set yet, so the step ends the search instead of asking for a zone.
    AssistFeatures::zoneSearchStep();
    EXPECT_FALSE(AssistFeatures::zoneSearchOn);
    EXPECT_EQ(AssistFeatures::zoneSearchNext, 0);
    EXPECT_EQ(lastMessage(), AssistTexts::ZONE_SEARCH_NO_NAME);

    AssistFeatures::zoneSearchName = "Ogre";
    AssistFeatures::zoneSearchNext = 6;
    AssistFeatures::zoneSearchOn = true;
    AssistFeatures::abortKeyHeld = true;
    AssistFeatures::zoneSearchStep();
    EXPECT_FALSE(AssistFeatures::zoneSearchOn);
    EXPECT_EQ(AssistFeatures::zoneSearchNext, 6) << "the abort key keeps the next zone";
    AssistFeatures::abortKeyHeld = false;

    // In the zone asked for: the next one is asked for next time.
    AssistFeatures::zoneSearchOn = true;
    // The hero's zone and the next zone are both 6: the request still goes out with 6, and the
    // counter then moves on to 7.
    TileMap::zoneId = 6;
    AssistFeatures::zoneSearchStep();
    EXPECT_EQ(sentWith(21).back().body, (ByteArray{6}));
    EXPECT_EQ(AssistFeatures::zoneSearchNext, 7);

    // The zone goes out as one byte: past 127 the search ends instead of asking for -128.
    AssistFeatures::zoneSearchNext = 128;
    // The search is still on from the step before. Dropping its request lets the next check prove
    // that nothing new was sent.
    requests.sent.clear();
    AssistFeatures::zoneSearchStep();
    EXPECT_TRUE(requests.sent.empty());
    EXPECT_FALSE(AssistFeatures::zoneSearchOn);
    EXPECT_EQ(lastMessage(), AssistTexts::ZONE_SEARCH_END);

    // A boss of kind 5 whose name holds the searched one, whatever the case, ends it.
    AssistFeatures::zoneSearchOn = true;
    AssistFeatures::zoneSearchNext = 9;
    // The searched name is still "Ogre", which matches inside "Great OGRE". Finding the boss sets
    // the next zone from 9 back to 0, unlike the abort key, which keeps it.
    auto boss = player(9, "Great OGRE", 400);
    boss->fightMode = 5;
    GameScreen::characters.addElement(boss);
    AssistFeatures::zoneSearchStep();
    EXPECT_FALSE(AssistFeatures::zoneSearchOn);
    EXPECT_EQ(AssistFeatures::zoneSearchNext, 0);
    EXPECT_EQ(lastMessage(), AssistTexts::ZONE_SEARCH_FOUND);
}

TEST_F(AssistFeaturesTest, TheIdleHopAlternatesTheOwnYEvery500MsAndNeverMovesX) {
    AssistFeatures::idleHopOn = true;
    AssistFeatures::idleAnchorX = 10;
    AssistFeatures::idleAnchorY = 120;
    me->y = 90;  // anywhere else: the next hop goes to the anchor
    std::vector<int32_t> ys;
    // More than one interval passes first, so the first step hops at once; after that, exactly 500
    // ms between steps is enough. From y 90 the hero goes to the anchor at 120, from there 50 up
    // to 70, and back again.
    clock().advance(600);
    for (int i = 0; i < 4; ++i) {
        AssistFeatures::idleHopStep();
        ys.push_back(me->y);
        clock().advance(500);
    }
    EXPECT_EQ(ys, (std::vector<int32_t>{120, 70, 120, 70}));
    // The x stays at its starting 200 although the anchor's x is 10.
    EXPECT_EQ(me->x, 200);
}

TEST_F(AssistFeaturesTest, TheBuffKeeperSwitchesItselfOffOutsideTheThirdClass) {
    AssistFeatures::autoBuffOn = true;
    me->classIndex = 1;
    // The number of lines is compared because the step adds two, and lastMessage() would show just
    // the newest.
    const int32_t before = InfoPanel::getInstance()->info->messages.size();
    clock().advance(1500);
    AssistFeatures::autoBuffStep();
    EXPECT_FALSE(AssistFeatures::autoBuffOn);
    EXPECT_EQ(InfoPanel::getInstance()->info->messages.size(), before + 2);
}

// Companion care keeps the farthest monster in the fight with or without a companion; the
// potion is drunk only for a companion there is: an absent one reads HP 0.
TEST_F(AssistFeaturesTest, CompanionCareGuardsWithoutACompanionAndDrinksOnlyForOne) {
    UiText::setLanguage(0);
    // With an empty text the two message checks below would prove little, so the test stops here
    // if the language did not load.
    ASSERT_FALSE(UiText::noPotionInfo.empty());
    AssistFeatures::companionGuardOn = true;
    barSkill(2, 500, 0);
    // With the hero at x 200, this monster is 50 away and the other one 200.
    auto near = std::make_shared<Monster>();
    near->x = 250;
    near->y = 120;
    auto far = std::make_shared<Monster>();
    far->x = 400;
    far->y = 120;
    GameScreen::monsters.addElement(near);
    GameScreen::monsters.addElement(far);
    me->hasCompanion = false;
    clock().advance(15000);
    tick();
    EXPECT_EQ(me->focusMonster, far) << "the farthest monster is the target";
    EXPECT_NE(lastMessage(), UiText::noPotionInfo) << "no potion for a companion that is not there";
    // Cleared so that the second half has to choose the target anew.
    me->focusMonster.reset();
    me->hasCompanion = true;
    Character::companionCharacter()->hp = 0;
    clock().advance(15000);
    tick();
    EXPECT_EQ(me->focusMonster, far);
    EXPECT_EQ(lastMessage(), UiText::noPotionInfo) << "a fallen companion asks for a potion";
}

TEST_F(AssistFeaturesTest, TheRemovalListComesBackAtStart) {
    // The "x" is not a number and is skipped, which leaves 457, 12 and 9, while removalListText
    // keeps the stored text unchanged.
    LocalStore::writeString(AssistFeatures::REMOVAL_LIST_KEY, "457,12,x,9");
    AssistFeatures::loadStoredTexts();
    ASSERT_EQ(AssistFeatures::removalList.size(), 3u);
    EXPECT_EQ(AssistFeatures::removalList[1].IdItemRemove, 12);
    EXPECT_EQ(AssistFeatures::removalListText, "457,12,x,9");
    AssistFeatures::removalList = {{5}, {-6}};
    AssistFeatures::saveRemovalList();
    // Wiping the statics between saving and loading makes sure the ids, the negative one included,
    // come back from the store.
    AssistFeatures::resetStatics();
    AssistFeatures::loadStoredTexts();
    ASSERT_EQ(AssistFeatures::removalList.size(), 2u);
    EXPECT_EQ(AssistFeatures::removalList[1].IdItemRemove, -6);
}

TEST_F(AssistFeaturesTest, OptionValueAndStoneCount) {
    auto a = bagItem(457, 0, 3);
    bagItem(457, 2, 4);
    bagItem(458, 5, 100);
    // Quantities are added over the slots, 3 + 4, with the empty slots between them passed over
    // and the 100 pieces of item 458 left out.
    EXPECT_EQ(AssistFeatures::countItem457(), 7);
    EXPECT_EQ(AssistFeatures::optionValue107(a), 0);
    a->options = std::vector<ItemOptionPtr>{
        std::make_shared<ItemOption>(std::make_shared<ItemOptionTemplate>(106, "a", 0), 1),
        std::make_shared<ItemOption>(std::make_shared<ItemOptionTemplate>(107, "b", 0), 8),
        std::make_shared<ItemOption>(std::make_shared<ItemOptionTemplate>(107, "c", 0), 9)};
    // The first option with id 107 decides: 8, not the later 9 and not their sum.
    EXPECT_EQ(AssistFeatures::optionValue107(a), 8);
    EXPECT_EQ(AssistFeatures::optionValue107(nullptr), 0);
}

}  // namespace
}  // namespace rpg
