/*
 * Checks the state a character holds apart from its walking: defaults, the shared own character,
 * level and look, box stacks, effects, statuses, visibility, special poses and skills. Most tests
 * build a local character, call one method and read the fields back. The own character, the
 * camera, the head icon lists and the level table are static, so tests that use them set them
 * first. Two helpers turn a short list of pairs into a box of items and back, so that stack
 * merging can be compared as plain data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/TestFixture.h"
#include "store/SystemUtil.h"
#include "fx/Effect.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "model/Skill.h"
#include "model/SkillPaint.h"
#include "model/SkillTemplate.h"
#include "model/TeamIcon.h"
#include "net/Log.h"
#include "screens/GameScreen.h"

namespace rpg {
namespace {

class CharacterTest : public test::RpgTest {};

// Pins the values a character has before anything is assigned to it. Several of them mean "none":
// -1 for the saved look and the aura and halo ids, -9999 for the duel and feud partners.
TEST_F(CharacterTest, ANewCharacterStandsIdleAtItsStartPointFacingRight) {
    Character c;
    EXPECT_EQ(c.actionState, Character::STATE_IDLE);
    EXPECT_EQ(c.x, 24);
    EXPECT_EQ(c.y, 24);
    EXPECT_EQ(c.direction, 1);
    EXPECT_EQ(c.speed, 4);
    EXPECT_EQ(c.height, 32);
    EXPECT_EQ(c.width, 22);
    EXPECT_EQ(c.headTop, 32);
    EXPECT_EQ(c.sentDirection, 1);
    EXPECT_EQ(c.sentState, 5);
    EXPECT_EQ(c.hpBarScale, 100);
    EXPECT_TRUE(c.canFly);
    EXPECT_TRUE(c.trackGround);
    EXPECT_TRUE(c.standsFree);
    EXPECT_EQ(c.savedHead, -1);
    EXPECT_EQ(c.savedBackSet, -1);
    EXPECT_EQ(c.auraId, -1);
    EXPECT_EQ(c.footAuraId, -1);
    EXPECT_EQ(c.haloId, -1);
    EXPECT_EQ(c.duelPartner, -9999);
    EXPECT_EQ(c.feudPartner, -9999);
    EXPECT_FALSE(c.isMe);
    EXPECT_FALSE(c.cameraFollows);
    EXPECT_TRUE(c.attachedEffects.isEmpty());
    EXPECT_TRUE(c.timedEffects.isEmpty());
    EXPECT_EQ(c.mountFrameSeq, (std::vector<int8_t>{0, 0, 1, 1, 2, 2, 1, 1}));
    EXPECT_EQ(c.mountMonsterSeq.size(), 15u);
    // The eye sequences: 30, 34 and 23 entries, blank at both ends.
    ASSERT_EQ(c.eyeSeq.size(), 30u);
    EXPECT_EQ(c.eyeSeq[0], -1);
    EXPECT_EQ(c.eyeSeq[2], 0);
    EXPECT_EQ(c.eyeSeq[4], 1);
    EXPECT_EQ(c.eyeSeq[26], 0);
    EXPECT_EQ(c.eyeSeq[29], -1);
    ASSERT_EQ(c.eyeSeqLong.size(), 34u);
    EXPECT_EQ(c.eyeSeqLong[3], -1);
    EXPECT_EQ(c.eyeSeqLong[4], 0);
    EXPECT_EQ(c.eyeSeqLong[33], -1);
    ASSERT_EQ(c.eyeSeqShort.size(), 23u);
    EXPECT_EQ(c.eyeSeqShort[4], 0);
    EXPECT_EQ(c.eyeSeqShort[8], 1);
    EXPECT_EQ(c.eyeSeqShort[18], 1);
    EXPECT_EQ(c.eyeSeqShort[19], -1);
}

TEST_F(CharacterTest, TheMapBoxIsFixedWhateverWidthAndHeightHold) {
    Character c;
    // Odd sizes make any use of them show up, since the box seen through MapObject has to stay 24
    // x 32. The position is passed on as it is, even when negative.
    c.width = 100;
    c.height = 7;
    c.x = -5;
    c.y = 900;
    MapObject& object = c;
    EXPECT_EQ(object.getWidth(), 24);
    EXPECT_EQ(object.getHeight(), 32);
    EXPECT_EQ(object.getX(), -5);
    EXPECT_EQ(object.getY(), 900);
    EXPECT_FALSE(object.isGone());
}

// myCharacter() creates the object on first use and marks it as the own one with the camera on it;
// clearOwnCharacter() merely makes the next call create another. `first` keeps the old object
// alive, so comparing the two pointers is meaningful.
TEST_F(CharacterTest, MyCharacterIsTheSameObjectUntilCleared) {
    const CharacterPtr first = Character::myCharacter();
    EXPECT_TRUE(first->isMe);
    EXPECT_TRUE(first->cameraFollows);
    first->x = 777;
    EXPECT_EQ(Character::myCharacter(), first);
    EXPECT_EQ(Character::myCharacter()->x, 777);

    Character::clearOwnCharacter();
    const CharacterPtr fresh = Character::myCharacter();
    EXPECT_NE(fresh, first);
    EXPECT_EQ(fresh->x, 24);
    EXPECT_TRUE(fresh->isMe);
    EXPECT_TRUE(fresh->cameraFollows);
    EXPECT_EQ(Character::myCharacter(), fresh);

    // The companion is its own object, not the own character, and stays.
    const CharacterPtr companion = Character::companionCharacter();
    EXPECT_NE(companion, fresh);
    EXPECT_FALSE(companion->isMe);
    Character::clearOwnCharacter();
    EXPECT_EQ(Character::companionCharacter(), companion);
}

// The level is the index of the last threshold reached, and progress is excess * 10000 / span, in
// hundredths of a percent. For 299 that is (299 - 100) * 10000 / 200 = 9950. The last level has no
// next threshold, so its span is 1 and progress may pass 10000: 605 gives 5 * 10000 = 50000.
TEST_F(CharacterTest, UpdateLevelFromTheThresholds) {
    const std::vector<int64_t> table{100, 300, 600};
    struct Case {
        int64_t experience;
        int32_t level, progress;
    } cases[] = {
        {0, 0, 0},          // below the first threshold
        {99, 0, 0},
        {100, 0, 0},        // exactly at a threshold
        {200, 0, 5000},     // half way: span 200
        {299, 0, 9950},
        {300, 1, 0},
        {450, 1, 5000},
        {600, 2, 0},        // the last level: span 1
        {601, 2, 10000},
        {605, 2, 50000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.experience);
        Character ch;
        // Starting at 9 means an expected 0 has to be written by updateLevel(), not just left
        // over.
        ch.level = 9;
        ch.levelProgress = 9;
        ch.experience = c.experience;
        ch.updateLevel(table);
        EXPECT_EQ(ch.level, c.level);
        EXPECT_EQ(ch.levelProgress, c.progress);
    }
}

TEST_F(CharacterTest, UpdateLevelEdgesOfTheTable) {
    Character ch;
    ch.experience = 50;
    ch.level = 3;
    // An empty table still resets both fields instead of keeping the old level 3.
    ch.updateLevel(std::vector<int64_t>{});
    EXPECT_EQ(ch.level, 0);
    EXPECT_EQ(ch.levelProgress, 0);
    // Two equal thresholds: a span of 0 gives no progress rather than a division fault.
    ch.experience = 10;
    // Both thresholds of 10 are reached, so the later one decides: level 1, with nothing gained
    // beyond it.
    ch.updateLevel(std::vector<int64_t>{10, 10, 20});
    EXPECT_EQ(ch.level, 1);
    EXPECT_EQ(ch.levelProgress, 0);
    // 64-bit arithmetic: a huge excess at the last level does not wrap.
    ch.experience = int64_t(1) << 40;
    ch.updateLevel(std::vector<int64_t>{0, 1});
    EXPECT_EQ(ch.level, 1);
    EXPECT_EQ(ch.levelProgress, int32_t(((int64_t(1) << 40) - 1) * 10000));
    // Without an argument the game screen's table is read.
    GameScreen::levelExperience = {0, 1000};
    // 250 of a span of 1000 is 2500, a quarter of the way to level 1.
    ch.experience = 250;
    ch.updateLevel();
    EXPECT_EQ(ch.level, 0);
    EXPECT_EQ(ch.levelProgress, 2500);
}

TEST_F(CharacterTest, LevelTextJoinsNameAndPercentAndShortensALongWord) {
    Character ch;
    ch.levelNames = {"Novice", "Grandmaster of swords"};
    ch.level = 0;
    ch.levelProgress = 1205;
    EXPECT_EQ(ch.levelText(), "Novice + 12.5%");
    ch.level = 1;
    ch.levelProgress = 9999;
    // The long word is replaced by its short form in this longer text, while the rest of the name
    // is kept.
    EXPECT_EQ(ch.levelText(), "GM of swords + 99.99%");
    // Short enough: the long word stays.
    ch.levelNames[1] = "Grandmaster";
    ch.levelProgress = 0;
    EXPECT_EQ(ch.levelText(), "Grandmaster + 0.0%");
    // A level the server sent no name for.
    ch.level = 5;
    EXPECT_EQ(ch.levelText(), " + 0.0%");
}

// In setParts() -1 means "keep this part", while 0 is a real value: the back set goes from 4 to 0.
// saveLook() stores the current parts and restoreLook() brings them back.
TEST_F(CharacterTest, LookChangesAndPreview) {
    Character ch;
    ch.setParts(1, 2, 3, 4);
    ch.setParts(-1, -1, -1, -1);
    EXPECT_EQ(ch.headPart, 1);
    EXPECT_EQ(ch.bodyPart, 2);
    EXPECT_EQ(ch.legPart, 3);
    EXPECT_EQ(ch.backSetId, 4);
    ch.setParts(-1, 20, -1, 0);
    EXPECT_EQ(ch.bodyPart, 20);
    EXPECT_EQ(ch.backSetId, 0);

    ch.saveLook();
    ch.setParts(9, 9, 9, 9);
    ch.restoreLook();
    EXPECT_EQ(ch.headPart, 1);
    EXPECT_EQ(ch.bodyPart, 20);
    EXPECT_EQ(ch.legPart, 3);
    EXPECT_EQ(ch.backSetId, 0);
    // -1 marks that no look is saved, which is what turns the second restore below into a no-op.
    EXPECT_EQ(ch.savedHead, -1);
    // A second restore changes nothing.
    ch.setParts(7, 7, 7, 7);
    ch.restoreLook();
    EXPECT_EQ(ch.headPart, 7);
    EXPECT_EQ(ch.backSetId, 7);
}

// Classes 0 and 2 share parts 57 and 58, class 1 has 59 and 60, and index 3 has no defaults, so
// the preset 5 and 6 stay. setDefaultParts() gives the same body and legs but also takes off the
// back set for class 0.
TEST_F(CharacterTest, DefaultPartsByClass) {
    struct Case {
        int32_t classIndex, body, leg;
    } cases[] = {{0, 57, 58}, {1, 59, 60}, {2, 57, 58}, {3, 5, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classIndex);
        Character ch;
        ch.classIndex = c.classIndex;
        ch.bodyPart = 5;
        ch.legPart = 6;
        ch.setDefaultBody();
        ch.setDefaultLeg();
        EXPECT_EQ(ch.bodyPart, c.body);
        EXPECT_EQ(ch.legPart, c.leg);
        Character parts;
        parts.classIndex = c.classIndex;
        parts.bodyPart = 5;
        parts.legPart = 6;
        parts.backSetId = 9;
        parts.setDefaultParts();
        EXPECT_EQ(parts.bodyPart, c.body);
        EXPECT_EQ(parts.legPart, c.leg);
        EXPECT_EQ(parts.backSetId, c.classIndex == 0 ? 0 : 9);
    }
}

TEST_F(CharacterTest, HeadIconsAndNamePrefix) {
    // The two lists run in parallel: head 31 is at index 1, so its icon is 310. A head missing
    // from the first list gives -1.
    Character::headIcons = {30, 31};
    Character::headIconIds = {300, 310};
    Character ch;
    ch.headPart = 31;
    EXPECT_EQ(ch.headIcon(), 310);
    EXPECT_EQ(Character::findHeadIcon(32), -1);

    struct Case {
        const char* name;
        const char* prefix;
    } cases[] = {{"[ab]cd", "[ab]"}, {"[abcd", ""}, {"abcd", ""}, {"[]x", "[]"}};
    // The prefix runs from the opening bracket through the closing one, both included. Without a
    // closing bracket, or without a leading one, it is empty.
    for (const Case& c : cases) {
        ch.name = c.name;
        EXPECT_EQ(ch.namePrefix(), c.prefix) << c.name;
    }
}

// A box of `slots`, each given as (template index, quantity), template -1 for empty.
std::vector<ItemPtr> makeBox(const std::vector<ItemTemplatePtr>& templates,
                             const std::vector<std::pair<int, int>>& slots) {
    std::vector<ItemPtr> box;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].first < 0) {
            box.push_back(nullptr);
            continue;
        }
        auto item = std::make_shared<Item>();
        item->itemTemplate = templates[size_t(slots[i].first)];
        item->quantity = slots[i].second;
        // An item carries its own slot number, which has to match its place in the box; the merge
        // relies on it.
        item->bagIndex = int32_t(i);
        box.push_back(item);
    }
    return box;
}

// The reverse of makeBox(): turns a box into pairs again and checks on the way that moved items
// had their bagIndex updated to the new slot. An item's template has to be one of `templates`,
// since the search for it has no other end.
std::vector<std::pair<int, int>> contents(const std::vector<ItemPtr>& box,
                                          const std::vector<ItemTemplatePtr>& templates) {
    std::vector<std::pair<int, int>> out;
    for (size_t i = 0; i < box.size(); ++i) {
        if (!box[i]) {
            out.push_back({-1, 0});
            continue;
        }
        EXPECT_EQ(box[i]->bagIndex, int32_t(i));
        int t = 0;
        while (templates[size_t(t)] != box[i]->itemTemplate) ++t;
        out.push_back({t, box[i]->quantity});
    }
    return out;
}

// Stacks of one kind are summed into the lowest slot that holds it, then the gaps are closed
// without changing the order. In the second case slot 0 becomes 3 + 4 = 7, slot 2 empties and the
// item in slot 3 moves there. The box keeps its length, with the empty slots at the end.
TEST_F(CharacterTest, MergeBoxStacks) {
    std::vector<ItemTemplatePtr> templates;
    for (int i = 0; i < 3; ++i) {
        auto t = std::make_shared<ItemTemplate>();
        t->templateId = int16_t(i);
        t->templateFlag = i != 2;  // 0 and 1 stack, 2 does not
        templates.push_back(t);
    }
    using Slots = std::vector<std::pair<int, int>>;
    struct Case {
        const char* what;
        Slots before, after;
    } cases[] = {
        {"two stacks join in the lower slot", {{0, 3}, {0, 4}}, {{0, 7}, {-1, 0}}},
        {"the gap closes before the last item", {{0, 3}, {1, 1}, {0, 4}, {2, 5}},
         {{0, 7}, {1, 1}, {2, 5}, {-1, 0}}},
        {"an unstackable kind stays apart", {{2, 1}, {2, 1}}, {{2, 1}, {2, 1}}},
        {"empty slots first", {{-1, 0}, {-1, 0}, {1, 2}, {-1, 0}, {1, 3}}, {{1, 5}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}}},
        {"three into one", {{1, 1}, {0, 1}, {1, 1}, {1, 1}}, {{1, 3}, {0, 1}, {-1, 0}, {-1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Character ch;
        ch.box = makeBox(templates, c.before);
        ch.mergeBoxStacks();
        EXPECT_EQ(contents(ch.box, templates), c.after);
    }
}

// Stacks join only with the same sale kind, and a highlighted entry never joins.
TEST_F(CharacterTest, MergeBoxStacksByTheShopFlagBytes) {
    auto t = std::make_shared<ItemTemplate>();
    t->templateFlag = true;
    const struct {
        const char* what;
        int8_t saleKindA, highlightA, saleKindB, highlightB;
        // Expected quantities after the merge: joined stacks give 2 + 3 = 5 in the first slot, and
        // -1 stands for an emptied second slot.
        int32_t first, second;
    } cases[] = {
        {"same flags join", -1, 0, -1, 0, 5, -1},
        {"another sale kind stays apart", 0, 0, 1, 0, 2, 3},
        {"the same sale kind joins", 2, 0, 2, 0, 5, -1},
        {"a highlighted first stays apart", -1, 1, -1, 0, 2, 3},
        {"a highlighted second stays apart", -1, 0, -1, 1, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Character ch;
        ch.box = makeBox({t}, {{0, 2}, {0, 3}});
        ch.box[0]->saleKind = c.saleKindA;
        ch.box[0]->highlight = c.highlightA;
        ch.box[1]->saleKind = c.saleKindB;
        ch.box[1]->highlight = c.highlightB;
        ch.mergeBoxStacks();
        EXPECT_EQ(ch.box[0]->quantity, c.first);
        EXPECT_EQ(ch.box[1] ? ch.box[1]->quantity : -1, c.second);
    }
}

TEST_F(CharacterTest, MergeBoxStacksWithABadSlotIndexLogsAndLeavesTheGaps) {
    auto t = std::make_shared<ItemTemplate>();
    t->templateFlag = true;
    Character ch;
    ch.box = makeBox({t}, {{-1, 0}, {0, 1}, {0, 2}});
    // The item lies in slot 2 of a box of three but claims slot 40, which makes the merge fail
    // part way. The failure ends in a log entry and is not thrown to the caller.
    ch.box[2]->bagIndex = 40;  // outside the box
    Log::Capture capture;
    ch.mergeBoxStacks();
    EXPECT_TRUE(capture.contains("box stacks not merged"));
    // The sum was made before the failure; nothing moved.
    EXPECT_EQ(ch.box[0], nullptr);
    // 1 + 2 = 3, while slot 0 is still empty and the second stack is still in place.
    EXPECT_EQ(ch.box[1]->quantity, 3);
    EXPECT_NE(ch.box[2], nullptr);
}

// The copy takes position, direction and id but not the hit points, which stay 0. Worn items
// become new Item objects that share the template, and an empty slot stays null so the slot
// numbers still match.
TEST_F(CharacterTest, CopyForEffectCopiesPlaceAndWornItems) {
    Character ch;
    ch.x = 300;
    ch.y = 120;
    ch.direction = -1;
    ch.charId = 42;
    ch.hp = 99;
    auto worn = std::make_shared<Item>();
    worn->itemTemplate = std::make_shared<ItemTemplate>();
    worn->quantity = 2;
    ch.equipment = {worn, nullptr};
    const CharacterPtr copy = ch.copyForEffect();
    EXPECT_EQ(copy->x, 300);
    EXPECT_EQ(copy->y, 120);
    EXPECT_EQ(copy->direction, -1);
    EXPECT_EQ(copy->charId, 42);
    EXPECT_EQ(copy->hp, 0);
    ASSERT_EQ(copy->equipment.size(), 2u);
    ASSERT_NE(copy->equipment[0], nullptr);
    EXPECT_NE(copy->equipment[0], worn);
    EXPECT_EQ(copy->equipment[0]->itemTemplate, worn->itemTemplate);
    EXPECT_EQ(copy->equipment[1], nullptr);
}

// Attaching an effect whose id is already present drops the old one and appends the new one. After
// ids 5, 6, 5 the list is therefore b, then a2.
TEST_F(CharacterTest, AttachedEffectsOneOfAnId) {
    Character ch;
    auto a = std::make_shared<Effect>(5, 0, 0, 0, -1, 4);
    auto b = std::make_shared<Effect>(6, 0, 0, 1, -1, 4);
    auto a2 = std::make_shared<Effect>(5, 0, 0, 1, -1, 4);
    ch.attachEffect(a);
    ch.attachEffect(b);
    ch.attachEffect(a2);
    ASSERT_EQ(ch.attachedEffects.size(), 2);
    EXPECT_EQ(ch.attachedEffects.elementAt(0), b);
    EXPECT_EQ(ch.findAttachedEffect(5), a2);
    EXPECT_EQ(ch.findAttachedEffect(7), nullptr);
    ch.removeEffects(0, 6);
    EXPECT_EQ(ch.attachedEffects.size(), 1);
    // An id that is not attached removes nothing.
    ch.removeEffects(0, 99);
    EXPECT_EQ(ch.attachedEffects.size(), 1);
    ch.attachEffect(b);
    // With -1 as the first argument the id is ignored and the list is emptied; 12345 matches no
    // effect here.
    ch.removeEffects(-1, 12345);
    EXPECT_TRUE(ch.attachedEffects.isEmpty());
}

// On the same y the character is placed at once and both blocking flags are lowered. On another y
// it keeps its place for now and starts the special move towards the target.
TEST_F(CharacterTest, ServerMoveOnTheSameRowPlacesElseFlies) {
    const CharacterPtr me = Character::myCharacter();
    me->y = 200;
    Character::positionReportsStopped = true;
    Character::inputBlocked = true;
    me->serverMoveTo(500, 200);
    EXPECT_EQ(me->x, 500);
    EXPECT_FALSE(Character::positionReportsStopped);
    EXPECT_FALSE(Character::inputBlocked);

    // Raised again because the first move lowered it; during the flight it has to stay raised.
    Character::inputBlocked = true;
    me->stateTicks = 9;
    me->serverMoveTo(600, 100);
    EXPECT_EQ(me->x, 500);
    EXPECT_EQ(me->targetX, 600);
    EXPECT_EQ(me->targetY, 100);
    EXPECT_EQ(me->stateTicks, 0);
    EXPECT_EQ(me->actionState, Character::STATE_SPECIAL_MOVE);
    // The target counts as already reported when the flight starts, before the character has got
    // there.
    EXPECT_EQ(me->sentX, 600);
    EXPECT_EQ(me->sentY, 100);
    EXPECT_TRUE(Character::inputBlocked);
}

// catchCharacter() turns the caught one towards its catcher at x 100: from 50 that is right, from
// 150 left. clearStatuses() then ends the catch, the hold and the three status flags together.
TEST_F(CharacterTest, StatusesAndCounting) {
    auto other = std::make_shared<Character>();
    other->x = 100;
    Character ch;
    ch.x = 50;
    ch.catchCharacter(other);
    EXPECT_TRUE(ch.caught);
    EXPECT_EQ(ch.direction, 1);
    ch.x = 150;
    ch.catchCharacter(other);
    EXPECT_EQ(ch.direction, -1);
    ch.heldInPlace = 3;
    ch.statusImmobileA = ch.statusImmobileB = ch.statusMarked = true;
    ch.clearStatuses();
    EXPECT_FALSE(ch.caught);
    EXPECT_EQ(ch.caughtByCharacter, nullptr);
    EXPECT_EQ(ch.heldInPlace, 0);
    EXPECT_FALSE(ch.statusImmobileA || ch.statusImmobileB || ch.statusMarked);

    const CharacterPtr me = Character::myCharacter();
    // Counting blocks the own character's input until endStatusCount(). The argument decides the
    // glow: 1 leaves it off, 5 turns it on.
    me->startStatusCount(1);
    EXPECT_TRUE(me->statusCounting);
    EXPECT_FALSE(me->statusGlow);
    EXPECT_TRUE(Character::inputBlocked);
    me->endStatusCount();
    EXPECT_FALSE(me->statusCounting);
    EXPECT_FALSE(Character::inputBlocked);
    me->startStatusCount(5);
    EXPECT_TRUE(me->statusGlow);
}

// The camera shows x 100 to 300 and y 50 to 200, edges included. isOnScreen() allows 30 px more at
// the bottom, so y 230 still counts and 231 does not. isVisibleTarget() is stricter at the top,
// where y has to be at least 60.
TEST_F(CharacterTest, ScreenAndTargetVisibility) {
    GameScreen::cameraX = 100;
    GameScreen::cameraY = 50;
    GameScreen::screenWidth = 200;
    GameScreen::screenHeight = 150;
    struct Case {
        int32_t x, y;
        bool onScreen, target;
    } cases[] = {
        {100, 50, true, false},   // target needs 10 below the camera top
        {100, 60, true, true},
        {300, 200, true, true},
        {301, 100, false, false},
        {99, 100, false, false},
        {200, 230, true, false},  // 30 below the view still counts as on screen
        {200, 231, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        Character ch;
        ch.x = c.x;
        ch.y = c.y;
        EXPECT_EQ(ch.isOnScreen(), c.onScreen);
        EXPECT_EQ(ch.isVisibleTarget(), c.target);
    }
    Character ch;
    ch.x = 200;
    ch.y = 100;
    // The point (200, 100) passes both tests by position, so the two flags alone turn the answers
    // to false.
    ch.teleportPending = true;
    EXPECT_FALSE(ch.isOnScreen());
    ch.notTargetable = true;
    EXPECT_FALSE(ch.isVisibleTarget());
}

// An empty icon list means "known" for any id, even -7; from the first icon on, ids are really
// looked up.
TEST_F(CharacterTest, TeamIconsAnswerTrueWhileThereAreNone) {
    EXPECT_TRUE(Character::hasTeamIcon(3));
    EXPECT_TRUE(Character::hasTeamIcon(-7));
    GameScreen::teamIcons.addElement(std::make_shared<TeamIcon>(int8_t(2), 100));
    EXPECT_TRUE(Character::hasTeamIcon(2));
    EXPECT_FALSE(Character::hasTeamIcon(3));
}

// The third argument selects the mode and the second an alternative version of it; the fifth
// becomes the direction. Together they fill three frame lists, for the start, the hold and the end
// of the pose.
TEST_F(CharacterTest, SpecialPoseFramesByModeAndAlt) {
    Character ch;
    ch.startSpecialPose(1, true, 2, 0, -1, 0, 0);
    EXPECT_TRUE(ch.specialPose);
    EXPECT_EQ(ch.direction, -1);
    EXPECT_EQ(ch.specialPoseStartFrames, (std::vector<int32_t>{31}));
    EXPECT_EQ(ch.specialPoseHoldFrames, (std::vector<int32_t>{26, 26, 26, 27, 27, 27}));
    EXPECT_EQ(ch.specialPoseEndFrames, (std::vector<int32_t>{12}));
    ch.startSpecialPose(1, false, 3, 0, 1, 0, 0);
    EXPECT_EQ(ch.specialPoseStartFrames, (std::vector<int32_t>{24, 24, 24, 17, 17, 17, 18, 18, 18}));
    EXPECT_EQ(ch.specialPoseHoldFrames, (std::vector<int32_t>{20}));
    EXPECT_EQ(ch.specialPoseEndFrames, (std::vector<int32_t>{0}));
    // A mode outside 1 to 4 poses on one standing frame in every phase, so the pose's
    // frame reads always find an entry.
    ch.startSpecialPose(1, true, 9, 0, 1, 0, 0);
    EXPECT_EQ(ch.specialPoseStartFrames, (std::vector<int32_t>{0}));
    EXPECT_EQ(ch.specialPoseHoldFrames, (std::vector<int32_t>{0}));
    EXPECT_EQ(ch.specialPoseEndFrames, (std::vector<int32_t>{0}));
}

// The own character pays its current skill when a special pose starts; others do not.
TEST_F(CharacterTest, TheOwnSpecialPosePaysTheCurrentSkill) {
    // The kind decides how manaUse is read. As a percentage, 10 of maxMp 1000 costs 100 and leaves
    // 400. MANA_LEAVES_ONE ignores the amount and leaves 1. Otherwise manaUse is taken off as it
    // is, 500 - 30 = 470, and a cost above the supply stops at 0.
    const struct {
        int8_t kind;
        int64_t manaUse, mp, maxMp, mpAfter;
    } cases[] = {
        {SkillTemplate::MANA_PERCENT_OF_MAX, 10, 500, 1000, 400},
        {SkillTemplate::MANA_LEAVES_ONE, 10, 500, 1000, 1},
        {0, 30, 500, 1000, 470},
        {0, 600, 500, 1000, 0},  // never below 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mpAfter);
        Character::clearOwnCharacter();
        const CharacterPtr own = Character::myCharacter();
        auto skill = std::make_shared<Skill>();
        skill->skillTemplate = std::make_shared<SkillTemplate>();
        skill->skillTemplate->manaUseKind = c.kind;
        skill->manaUse = c.manaUse;
        own->currentSkill = skill;
        own->mp = c.mp;
        own->maxMp = c.maxMp;
        // Starting the pose also uses up one action, 3 to 2.
        own->actionCount = 3;
        own->startSpecialPose(1, false, 1, 0, 1, 0, 0);
        EXPECT_EQ(own->mp, c.mpAfter);
        EXPECT_EQ(own->actionCount, 2);
        // Compared with the clock as read now, so it holds while the clock has not moved on since
        // the pose started.
        EXPECT_EQ(skill->lastUseMs, SystemUtil::currentTimeMillis());
        EXPECT_TRUE(own->specialPose);
    }
    Character other;
    other.mp = 500;
    other.currentSkill = std::make_shared<Skill>();
    other.startSpecialPose(1, false, 1, 0, 1, 0, 0);
    EXPECT_EQ(other.mp, 500);
    EXPECT_EQ(other.actionCount, 0);
}

// The first call has to work before a game screen exists, and must not create one. The second
// call, with the screen there, also clears its centre command and shows the skill bar.
TEST_F(CharacterTest, ReviveFullRemovesTheReviveButtonAndShowsTheSkillBar) {
    Character ch;
    ch.maxHp = 90;
    ch.actionState = Character::STATE_DEAD;
    ch.reviveFull();  // without a game screen there is no button to remove
    EXPECT_FALSE(GameScreen::instance);
    const auto world = GameScreen::getInstance();
    GameScreen::skillBarShown = false;
    // Makes sure there is a button, so that its absence after the call proves the removal.
    ASSERT_TRUE(world->centreCommand);
    ch.reviveFull();
    EXPECT_FALSE(world->centreCommand);
    EXPECT_TRUE(GameScreen::skillBarShown);
    EXPECT_EQ(ch.hp, 90);
    EXPECT_EQ(ch.actionState, Character::STATE_STAND);
}

// Without a current skill the predicates are false and there are no steps. Template ids 10 and 11
// are charge skills, but just until chargeFired is set, while isTypeFourSkill() goes by the
// template's type.
TEST_F(CharacterTest, SkillPredicates) {
    Character ch;
    EXPECT_FALSE(ch.isChargeSkill());
    EXPECT_FALSE(ch.isTypeFourSkill());
    EXPECT_EQ(ch.skillSteps(), nullptr);
    auto skill = std::make_shared<Skill>();
    skill->skillTemplate = std::make_shared<SkillTemplate>();
    ch.currentSkill = skill;
    for (int8_t id : {9, 10, 11, 12}) {
        skill->skillTemplate->id = id;
        EXPECT_EQ(ch.isChargeSkill(), id == 10 || id == 11) << int(id);
    }
    skill->skillTemplate->id = 10;
    ch.chargeFired = true;
    EXPECT_FALSE(ch.isChargeSkill());
    skill->skillTemplate->type = 4;
    EXPECT_TRUE(ch.isTypeFourSkill());

    auto paint = std::make_shared<SkillPaint>(3);
    // Different lengths tell the two step lists apart: 2 on the ground, 5 in the air.
    paint->standingSteps.resize(2);
    paint->flyingSteps.resize(5);
    ch.skillPaint = paint;
    // Having a skillPaint is not enough; steps are given out once it is also set as
    // skillPaintPlaying, and skillInAir then picks the list.
    EXPECT_EQ(ch.skillSteps(), nullptr);
    ch.skillPaintPlaying = paint;
    EXPECT_EQ(ch.skillSteps()->size(), 2u);
    ch.skillInAir = true;
    EXPECT_EQ(ch.skillSteps()->size(), 5u);
}

}  // namespace
}  // namespace rpg
