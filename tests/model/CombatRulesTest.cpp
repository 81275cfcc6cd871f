/*
 * Checks the combat rules of the own character `me`, which the fixture prepares with full hp and
 * mp. The tests build opponents, monsters and map items by hand, set the fields a rule reads, call
 * one method of the character and compare its state afterwards. Much of the input is static state
 * in TileMap, GameScreen and Character, so a test has to set the map id, camera or object lists
 * before the call that reads them. A skill has to be given before an attack question can be
 * answered with yes.
 */
#include <gtest/gtest.h>

#include "app/GameCanvas.h"
#include "data/TileMap.h"
#include "model/CombatTestSupport.h"
#include "text/UiText.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "model/MapItem.h"

namespace rpg {
namespace {

using SentRequest = test::WireRequest;

class CombatRulesTest : public test::CombatTest {};

// Each row pairs two teams and two fight modes with the expected answer. Equal teams usually
// protect, as with 3 and 3, but 8 against 8 may fight, while 8 and 0 are at peace in both
// directions. With no teams, mode 5 on either side is enough, whereas modes 1 and 3 have to be
// matched by the other side.
TEST_F(CombatRulesTest, TeamsFightModesAndPartnersDecideWhoMayBeAttacked) {
    giveSkill(1);
    struct Case {
        const char* name;
        int8_t ownTeam, otherTeam, ownMode, otherMode;
        bool allowed;
    };
    const Case cases[] = {
        {"teams 3 and 5", 3, 5, 0, 0, true},     {"teams 3 and 3", 3, 3, 0, 0, false},
        {"team 8 against 0", 8, 0, 0, 0, false}, {"team 0 against 8", 0, 8, 0, 0, false},
        {"team 8 against 2", 8, 2, 0, 0, true},  {"team 8 against 8", 8, 8, 0, 0, true},
        {"no teams", 0, 0, 0, 0, false},         {"both fight mode 3", 0, 0, 3, 3, true},
        {"modes 3 and 4", 0, 0, 3, 4, false},    {"own mode 5", 0, 0, 5, 0, true},
        {"other mode 5", 0, 0, 0, 5, true},      {"both mode 1", 0, 0, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new opponent for each row, because the row ends by marking it dead and that state
        // would refuse the next one.
        const CharacterPtr other = characterAt(9, 0, 0);
        me->team = c.ownTeam;
        other->team = c.otherTeam;
        me->fightMode = c.ownMode;
        other->fightMode = c.otherMode;
        EXPECT_EQ(me->canAttackCharacter(other), c.allowed);
        // Death overrides the table: even a pair that was allowed a line earlier is now refused.
        other->actionState = Character::STATE_DEAD;
        EXPECT_FALSE(me->canAttackCharacter(other));
    }
    // Teams 3 and 5 are enemies in the first row, so the refusals below are about the missing
    // opponent, the skill of type 2 and the missing skill.
    me->team = 3;
    const CharacterPtr other = characterAt(9, 0, 0);
    other->team = 5;
    EXPECT_FALSE(me->canAttackCharacter(nullptr));
    giveSkill(2, 2);
    EXPECT_FALSE(me->canAttackCharacter(other));
    me->currentSkill.reset();
    EXPECT_FALSE(me->canAttackCharacter(other));
}

// The feud partner is named by character id, here 9. Map 22 counts as a truce map and 23 does not,
// so the same feud is refused on the first and allowed on the second.
TEST_F(CombatRulesTest, AFeudPartnerIsSafeOnATruceMapAndADuelPartnerIsNot) {
    giveSkill(1);
    const CharacterPtr other = characterAt(9, 0, 0);
    me->feudPartner = 9;
    TileMap::mapId = 22;
    EXPECT_TRUE(Character::isTruceMap());
    EXPECT_FALSE(me->canAttackCharacter(other));
    TileMap::mapId = 23;
    EXPECT_TRUE(me->canAttackCharacter(other));
    TileMap::mapId = 22;
    // The feud is now declared from the other side only, naming the own id 1, and the truce map
    // still refuses it. The duel set next is allowed on that same map.
    me->feudPartner = -9999;
    other->feudPartner = 1;
    EXPECT_FALSE(me->canAttackCharacter(other));
    me->duelPartner = 9;
    EXPECT_TRUE(me->canAttackCharacter(other));
    // Being allowed to attack somebody is not yet having a target: the duel partner counts only
    // once it is in focus.
    EXPECT_FALSE(me->hasAttackTarget());
    me->focusCharacter = other;
    EXPECT_TRUE(me->hasAttackTarget());
}

TEST_F(CombatRulesTest, DamageTakesHpAndMpWithAHurtPoseOnlyForARealLoss) {
    me->hp = 50;
    me->mp = 5;
    // The arguments are hp loss, mp loss, critical and forced text. Losing 10 of 5 mp stops at 0,
    // and with no hp lost the hurt pose does not start.
    me->takeDamage(0, 10, false, false);
    EXPECT_EQ(me->hp, 50);
    EXPECT_EQ(me->mp, 0);
    EXPECT_EQ(me->hurtTicks, 0);
    // Losing 80 of 50 hp also stops at 0 instead of going negative.
    me->takeDamage(80, 0, true, true);
    EXPECT_EQ(me->hp, 0);
    EXPECT_EQ(me->hurtTicks, 6);
    EXPECT_TRUE(me->criticalHit);
    EXPECT_TRUE(me->forcedText);
    // A loss from outside never wraps.
    me->hp = 10;
    // INT64_MIN has no positive counterpart in 64 bits, so plain negation or subtraction would
    // overflow. The check asks only that hp does not fall below 10.
    me->takeDamage(INT64_MIN, 0, false, false);
    EXPECT_GE(me->hp, 10);
}

// The text starts at the character's x and at y minus height: 100 - 40 = 60 for the own character,
// 200 - 30 = 170 for the other. The font depends on whose loss it is and whether it is a miss, a
// loss or a critical loss.
TEST_F(CombatRulesTest, DamageShowsAFloatingMissOrLossUnlessTheFightModeIsFourWithoutForce) {
    const CharacterPtr other = characterAt(4, 60, 200);
    other->height = 30;
    me->x = 10;
    me->y = 100;
    me->height = 40;
    struct Case {
        CharacterPtr who;
        int64_t loss;
        bool critical, force;
        int8_t fightMode;
        const char* text;  // null: none
        int32_t x, y, font;
    } cases[] = {
        {me, 0, false, false, 0, "miss", 10, 60, 0},
        {other, 0, false, false, 0, "miss", 60, 170, 1},
        {me, 25, false, false, 0, "-25", 10, 60, 6},
        {other, 25, true, false, 0, "-25", 60, 170, 2},
        {me, 25, false, false, 4, nullptr, 0, 0, 0},
        {me, 25, false, true, 4, "-25", 10, 60, 6},
    };
    UiText::missFloatText = "miss";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text ? c.text : "none") + " mode " + std::to_string(c.fightMode));
        // Setting every travel value to -1 frees the slots, so each row's text lands in slot 0. A
        // slot that was taken reads 0, one still at -1 shows that no text was added.
        GameScreen::floatTextTravel.fill(-1);
        // Enough hp that a loss of 25 cannot kill and bring the death path into the row.
        c.who->hp = 1000;
        c.who->fightMode = c.fightMode;
        c.who->takeDamage(c.loss, 0, c.critical, c.force);
        if (!c.text) {
            EXPECT_EQ(GameScreen::floatTextTravel[0], -1);
            continue;
        }
        EXPECT_EQ(GameScreen::floatTextTravel[0], 0);
        EXPECT_EQ(GameScreen::floatTextStrings[0], c.text);
        EXPECT_EQ(GameScreen::floatTextX[0], c.x);
        EXPECT_EQ(GameScreen::floatTextY[0], c.y);
        EXPECT_EQ(GameScreen::floatTextFont[0], c.font);
        // Heads lie at smaller y than feet, so a negative step makes the text rise.
        EXPECT_LT(GameScreen::floatTextDy[0], 0);
    }
}

TEST_F(CombatRulesTest, WhileItDiesOnTheNextHitTheOwnCharacterOnlyLosesItsFormUntilHit) {
    me->diesOnNextHit = true;
    me->form = 1;
    me->guardStance = true;
    me->actionState = Character::STATE_STAND;
    // With diesOnNextHit set, die() ends the form and the guard stance but leaves the action state
    // and all 1000 hp untouched. The death itself is put off until takeDamage().
    me->die(10, 10);
    EXPECT_EQ(me->form, 0);
    EXPECT_FALSE(me->guardStance);
    EXPECT_EQ(me->actionState, Character::STATE_STAND);
    EXPECT_EQ(me->hp, 1000);

    Character::inputBlocked = true;
    me->groundX = 40;
    me->groundY = 48;
    // A loss of 5 out of 1000 hp is enough here: the hit clears the flag, drops hp to 0 and starts
    // the dying state. It also releases the static input block and takes the target position from
    // groundX and groundY.
    me->takeDamage(5, 0, false, false);
    EXPECT_FALSE(me->diesOnNextHit);
    EXPECT_FALSE(Character::inputBlocked);
    EXPECT_EQ(me->actionState, Character::STATE_DYING);
    EXPECT_EQ(me->targetX, 40);
    EXPECT_EQ(me->targetY, 48);
    EXPECT_EQ(me->hp, 0);
}

TEST_F(CombatRulesTest, DyingStopsTheOwnChargeUnlessItIsTemplateFourteen) {
    giveSkill(10);
    me->startCharge(false);
    clock().advance(5000);
    me->die(0, 0);
    EXPECT_FALSE(me->chargingRise);

    giveSkill(14);
    // The first half ended in a death, so the stand state and the release flag are put back before
    // the second charge starts.
    me->actionState = Character::STATE_STAND;
    me->chargeReleased = false;
    me->startCharge(true);
    clock().advance(5000);
    me->die(0, 0);
    EXPECT_TRUE(me->chargingHold);
}

// setFocus() chooses the focus field by the type of the object it gets. A null or an object of
// another kind, such as a boxed number, leaves the present focus as it was.
TEST_F(CombatRulesTest, SetFocusKeepsOneKindAndClearFocusExceptKeepsTheNamedOne) {
    const MonsterPtr m = monsterAt(3, 0, 0);
    const CharacterPtr c = characterAt(4, 0, 0);
    me->setFocus(m);
    EXPECT_EQ(me->focusMonster, m);
    me->setFocus(c);
    EXPECT_EQ(me->focusMonster, nullptr);
    EXPECT_EQ(me->focusCharacter, c);
    me->setFocus(nullptr);
    EXPECT_EQ(me->focusCharacter, c);
    me->setFocus(std::make_shared<BoxedInt>(3));
    EXPECT_EQ(me->focusCharacter, c);
    // Written directly because setFocus() would drop the character; clearFocusExcept() needs both
    // kinds set at once. Its argument 0 keeps the monster and clears the character.
    me->focusMonster = m;
    me->clearFocusExcept(7);
    EXPECT_EQ(me->focusMonster, m);
    me->clearFocusExcept(0);
    EXPECT_EQ(me->focusMonster, m);
    EXPECT_EQ(me->focusCharacter, nullptr);
}

TEST_F(CombatRulesTest, AutoFocusCyclesThroughTheCandidatesOnTheScreen) {
    GameCanvas::screenWidth = 400;
    GameScreen::screenHeight = 300;
    GameScreen::cameraX = 0;
    GameScreen::cameraY = 0;
    // With the camera at 0, x = 10 is still a candidate and x = 9 is not. The hidden character,
    // the dying monster and the one at x = 5000 drop out too, which leaves two candidates.
    const CharacterPtr atEdge = characterAt(4, 10, 100);
    const CharacterPtr outside = characterAt(5, 9, 100);
    const CharacterPtr hidden = characterAt(6, 100, 100);
    hidden->actionState = Character::STATE_HIDDEN;
    GameScreen::characters.addElement(outside);
    GameScreen::characters.addElement(atEdge);
    GameScreen::characters.addElement(hidden);
    const MonsterPtr near = monsterAt(3, 200, 100);
    const MonsterPtr dying = monsterAt(8, 210, 100);
    dying->monsterState = Monster::DYING;
    const MonsterPtr far = monsterAt(9, 5000, 100);
    GameScreen::monsters.addElement(near);
    GameScreen::monsters.addElement(dying);
    GameScreen::monsters.addElement(far);

    me->autoFocus();
    EXPECT_EQ(me->focusCharacter, atEdge);
    EXPECT_EQ(me->focusCandidates.size(), 2);
    // Each call moves on from the current focus and wraps at the end: character, monster, then the
    // same character again.
    me->autoFocus();
    EXPECT_EQ(me->focusMonster, near);
    me->autoFocus();
    EXPECT_EQ(me->focusCharacter, atEdge);

    // In a fight mode the monsters the game screen lets the own character attack are the
    // candidates, wherever they are: the pets, but not its own.
    GameScreen::getInstance();
    me->fightMode = 3;
    me->focusCharacter.reset();
    // No monster is a pet yet, so `near` loses its focus although it is on the screen.
    me->focusMonster = near;
    me->autoFocus();
    EXPECT_EQ(me->focusMonster, nullptr);
    EXPECT_EQ(me->focusCandidates.size(), 1);
    for (const MonsterPtr& m : {near, dying, far}) m->isPet = true;
    me->petMonster = dying;
    me->focusMonster = near;
    // Now `near` and `far` qualify as pets, `dying` belongs to the own character and is left out,
    // and one character on the screen makes three.
    me->autoFocus();
    EXPECT_EQ(me->focusMonster, far);
    EXPECT_EQ(me->focusCandidates.size(), 3);

    GameScreen::characters.removeAllElements();
    GameScreen::monsters.removeAllElements();
    // Without candidates the old focus is cleared, not kept.
    me->autoFocus();
    EXPECT_EQ(me->focusMonster, nullptr);
    EXPECT_EQ(me->focusCharacter, nullptr);
}

TEST_F(CombatRulesTest, TheNearestItemInReachIsFocusedAndAFullBagDuringTheRepeatAttackTakesOnlyTypeNine) {
    const auto itemOf = [](int32_t id, int8_t type, int32_t x) {
        auto t = std::make_shared<ItemTemplate>();
        t->templateId = int16_t(id);
        t->itemType = type;
        auto item = std::make_shared<MapItem>(-1, id, t->templateId, x, 100, 0);
        item->itemTemplate = t;
        return item;
    };
    me->x = 100;
    me->y = 100;
    const MapItemPtr near = itemOf(1, 3, 110);
    const MapItemPtr roomless = itemOf(2, 9, 130);
    const MapItemPtr outOfReach = itemOf(3, 9, 149);
    // Added farthest first, so the expected item cannot win by its place in the list. The
    // distances from x = 100 are 49, 30 and 10.
    for (const MapItemPtr& item : {outOfReach, roomless, near}) GameScreen::mapItems.addElement(item);
    const std::shared_ptr<GameScreen> screen = GameScreen::getInstance();

    // A full bag matters only while repeatAttack is above 0: with 0 the nearest item is taken
    // anyway, with 1 or 10 the nearer type 3 is passed over for the type 9.
    struct Case {
        int32_t repeat;
        bool full;
        MapItemPtr expected;
    } cases[] = {{0, true, near}, {10, false, near}, {10, true, roomless}, {1, true, roomless}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.repeat) + (c.full ? " full" : " room"));
        screen->repeatAttack = c.repeat;
        // Full means that no slot is null; emptying slot 1 is what makes room.
        me->bag.assign(3, std::make_shared<Item>());
        if (!c.full) me->bag[1].reset();
        // Needed in each row, since pickNearestItem() does nothing while an item is in focus.
        me->focusItem.reset();
        me->pickNearestItem();
        EXPECT_EQ(me->focusItem, c.expected);
    }
    // With one already focused nothing changes.
    me->pickNearestItem();
    EXPECT_EQ(me->focusItem, roomless);
    GameScreen::mapItems.removeAllElements();
}

TEST_F(CombatRulesTest, APotionIsTheFirstBagItemOfTypeSixAndIsUsedByTemplate) {
    EXPECT_FALSE(me->usePotionItem());
    auto potion = std::make_shared<Item>();
    potion->itemTemplate = std::make_shared<ItemTemplate>(300, 6, 0, "p", "", 1, 0, 0, -1, false);
    auto other = std::make_shared<Item>();
    other->itemTemplate = std::make_shared<ItemTemplate>(12, 1, 0, "o", "", 1, 0, 0, -1, false);
    // The search has to step over an empty slot and an item of type 1 before it reaches the potion
    // in slot 2.
    me->bag = {nullptr, other, potion};
    EXPECT_TRUE(me->usePotionItem());
    // The last two bytes are template id 300, high byte first: 1 * 256 + 44. Comparing the whole
    // list also proves that the failed call above sent nothing.
    EXPECT_EQ(sent, (std::vector<SentRequest>{{-43, {0, 1, -1, 1, 44}}}));
}

}  // namespace
}  // namespace rpg
