/*
 * Runs a character tick by tick through update() on a small synthetic map and checks where it ends
 * up, which state it is in and what it reports to the server. The first fixture lays the ground,
 * supplies either the own character or another one and records requests, so a test sets a few
 * fields, runs some ticks and reads the fields back. Map, waypoints, character lists and tick
 * counter are static state, which is why tests that loop over cases reset what the previous case
 * changed. The second fixture covers the dust puffs that landing and running characters place in
 * two shared slots.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/WorldFixture.h"
#include "support/TestFixture.h"
#include "core/ByteArrays.h"
#include "data/TileMap.h"
#include "model/Character.h"
#include "model/MoveStep.h"
#include "app/GameCanvas.h"
#include "model/Npc.h"
#include "model/NpcTemplate.h"
#include "model/Monster.h"
#include "model/Waypoint.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"

namespace rpg {
namespace {

// A 20 x 10 tile map (480 x 240 px) with ground tiles on the listed rows.
class CharacterMovementTest : public test::RpgTest {
protected:
    // Ground row 5 begins at y = 5 * 24 = 120, the height at which the tests here put a standing
    // character.
    void SetUp() override {
        RpgTest::SetUp();
        requests.record();
        layGround({5});
    }

    // Rebuilds the whole map, so a second call replaces the earlier ground instead of adding to
    // it. The sizes have to agree: 20 * 24 = 480, 10 * 24 = 240 and 20 * 10 = 200 tiles. Tiles lie
    // row by row, so row 5, column 4 is index 5 * 20 + 4 = 104. Rows must stay within 0 to 9, or
    // the index leaves the vectors.
    static void layGround(const std::vector<int32_t>& groundRows) {
        TileMap::tileSize = 24;
        TileMap::mapId = 1;
        TileMap::mapWidth = 20;
        TileMap::mapHeight = 10;
        TileMap::pixelWidth = 480;
        TileMap::pixelHeight = 240;
        TileMap::tiles.assign(200, 0);
        TileMap::tileTypes.assign(200, 0);
        for (int32_t row : groundRows) {
            for (int32_t col = 0; col < 20; ++col) {
                TileMap::tiles[size_t(row * 20 + col)] = 3;
                TileMap::tileTypes[size_t(row * 20 + col)] = TileMap::T_GROUND;
            }
        }
    }

    // Hit points are set because update() turns another character without hp into a dead one,
    // which would end its movement.
    static CharacterPtr other(int32_t atX, int32_t atY) {
        auto c = std::make_shared<Character>();
        c->x = atX;
        c->y = atY;
        c->hp = 100;
        c->maxHp = 100;
        return c;
    }

    // Hands out the one shared own character, not a new one. Whatever an earlier case left in its
    // other fields stays until clearOwnCharacter() is called, so looping tests call that first.
    static CharacterPtr me(int32_t atX, int32_t atY) {
        CharacterPtr c = Character::myCharacter();
        c->x = atX;
        c->y = atY;
        c->hp = 100;
        c->maxHp = 100;
        return c;
    }

    static void ticks(Character& c, int n) {
        for (int i = 0; i < n; ++i) c.update();
    }

    std::vector<int8_t> commands() const { return requests.commands(); }

    test::SentRequests requests;
    // An alias of the recorder's own list, so sent.clear() between cases empties the record
    // itself. It has to be declared after `requests`, because members are initialised in
    // declaration order.
    std::vector<test::WireRequest>& sent = requests.sent;
};

// addMoveStep() places the character at once when the position is too far away or when the mode is
// 1. Four cases lie one pixel beyond the near range, which ends at 100 px across and 300 px up or
// down; the fifth is just 5 px away and teleports by its mode alone.
TEST_F(CharacterMovementTest, AFarOrForcedServerPositionTeleportsAndLeavesATrail) {
    struct Case {
        int32_t dx, dy, mode;
    };
    for (const Case& k : {Case{101, 0, 0}, Case{-101, 0, 0}, Case{0, 301, 0}, Case{0, -301, 0}, Case{5, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << k.dx << "," << k.dy << " mode " << k.mode);
        CharacterPtr c = other(200, 120);
        c->actionState = Character::STATE_STAND;
        // Leaves one step waiting in the queue and one in progress, so the checks below can tell
        // that a teleport drops both.
        c->addMoveStep(210, 120, 0);
        c->moveStep = std::make_shared<MoveStep>(220, 120, 1, MoveStep::KIND_WALK);
        c->addMoveStep(200 + k.dx, 120 + k.dy, k.mode);
        EXPECT_EQ(c->x, 200 + k.dx);
        EXPECT_EQ(c->y, 120 + k.dy);
        // The trail marks the point that was left, not the one reached.
        EXPECT_EQ(c->trailX, 200);
        EXPECT_EQ(c->trailY, 120);
        EXPECT_EQ(c->trailTicks, 10);
        EXPECT_EQ(c->frameIndex, 25);
        EXPECT_TRUE(c->moveQueue.isEmpty());
        EXPECT_EQ(c->moveStep, nullptr);
        EXPECT_EQ(c->actionState, Character::STATE_IDLE);
    }
    // The trail is drawn for ten ticks.
    CharacterPtr c = other(200, 120);
    c->addMoveStep(400, 120, 0);
    // trailTicks starts at 10 and falls by one per update, so nine ticks leave 1.
    ticks(*c, 9);
    EXPECT_EQ(c->trailTicks, 1);
    ticks(*c, 1);
    EXPECT_EQ(c->trailTicks, 0);
}

// A near position does not move the character yet; it is queued, with a kind derived from its
// offset to the current place. No offset gives a stand, the same y a walk, a smaller y a jump and
// a larger y a fall. stepDirection is the sign of the x offset: 150 - 200 is negative, so -1.
TEST_F(CharacterMovementTest, ANearServerPositionIsQueuedByItsKind) {
    struct Case {
        int32_t toX, toY, kind, stepDirection;
    };
    // 100 px across or 300 down is still near.
    for (const Case& k : {Case{200, 120, MoveStep::KIND_STAND, 0}, Case{300, 120, MoveStep::KIND_WALK, 1},
                          Case{150, 100, MoveStep::KIND_JUMP, -1}, Case{200, 420, MoveStep::KIND_FALL, 0}}) {
        SCOPED_TRACE(testing::Message() << k.toX << "," << k.toY);
        CharacterPtr c = other(200, 120);
        // The run state and the leftover targetY make the side effects visible: the state is saved
        // in stateBeforeQueue before it becomes idle, and targetY is cleared.
        c->actionState = Character::STATE_RUN;
        c->targetY = 7;
        c->addMoveStep(k.toX, k.toY, 0);
        ASSERT_EQ(c->moveQueue.size(), 1);
        const auto step = c->moveQueue.elementAt(0);
        EXPECT_EQ(step->kind, k.kind);
        EXPECT_EQ(step->stepDirection, k.stepDirection);
        EXPECT_EQ(c->stateBeforeQueue, Character::STATE_RUN);
        EXPECT_EQ(c->actionState, Character::STATE_IDLE);
        EXPECT_EQ(c->targetY, 0);
        EXPECT_EQ(c->x, 200);
    }
}

// The first update takes the step from the queue and already moves one stride, 100 + 4 = 104. The
// other 46 px need about twelve more strides, so 30 ticks are plenty, and x has to stop at exactly
// 150 although 46 is no multiple of 4.
TEST_F(CharacterMovementTest, AnotherCharacterRunsToItsQueuedStepAndStandsThere) {
    CharacterPtr c = other(100, 120);
    c->addMoveStep(150, 120, 0);
    c->update();
    EXPECT_EQ(c->actionState, Character::STATE_RUN);
    EXPECT_EQ(c->x, 104);
    ticks(*c, 30);
    EXPECT_EQ(c->x, 150);
    EXPECT_EQ(c->y, 120);
    EXPECT_EQ(c->actionState, Character::STATE_STAND);
    EXPECT_EQ(c->moveStep, nullptr);
    EXPECT_TRUE(sent.empty()) << "only the own character reports its position";
}

// The fall from y 102 at vy 4 reaches the ground on the third tick, where y is set to 120 and one
// command -7 goes out. Coordinates take two bytes, high byte first, so x 100 is sent as 0, 100.
// With sentY 120 the body ends there; with sentY 96 it gains 0, 120.
TEST_F(CharacterMovementTest, TheOwnCharacterLandingReportsOnceAndLeavesAnUnchangedYOut) {
    struct Case {
        int32_t sentY;
        ByteArray body;
    };
    // Tile byte 0 (over a tile), x 100, then y 120 only when the last report had another y.
    for (const Case& k : {Case{120, {0, 0, 100}}, Case{96, {0, 0, 100, 0, 120}}}) {
        SCOPED_TRACE(k.sentY);
        sent.clear();
        // Starts each case with a fresh own character, so the landing state and last report of the
        // previous case cannot leak in.
        Character::clearOwnCharacter();
        CharacterPtr c = me(100, 102);
        c->actionState = Character::STATE_FALL;
        c->vy = 4;
        c->sentX = 60;
        c->sentY = k.sentY;
        ticks(*c, 2);
        EXPECT_EQ(c->actionState, Character::STATE_FALL);
        EXPECT_TRUE(sent.empty());
        c->update();
        EXPECT_EQ(c->y, 120);
        EXPECT_EQ(c->actionState, Character::STATE_STAND);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].command, -7);
        EXPECT_EQ(sent[0].body, k.body);
        EXPECT_EQ(c->sentX, 100);
        EXPECT_EQ(c->sentY, 120);
        // Standing still never reports again.
        ticks(*c, 40);
        EXPECT_EQ(sent.size(), 1u);
    }
}

// Stepping into the walk-in exit sends the position first and the map change second; the command
// of the latter depends on the map, -23 on map 1 and -33 on map 39. Both static flags are then
// raised, and five more ticks inside the exit send nothing.
TEST_F(CharacterMovementTest, WalkingIntoAnExitReportsThenAsksForTheMapChangeOnce) {
    struct Case {
        int32_t mapId;
        int8_t exitCommand;
    };
    for (const Case& k : {Case{1, -23}, Case{39, -33}}) {
        SCOPED_TRACE(k.mapId);
        sent.clear();
        // The previous case left both flags raised, and they outlive the character, so they have
        // to be lowered before the next walk into the exit.
        Character::positionReportsStopped = false;
        Character::inputBlocked = false;
        TileMap::mapId = k.mapId;
        TileMap::waypoints.removeAllElements();
        // One exit entered by command (never by walking), then the walk-in exit.
        TileMap::waypoints.addElement(std::make_shared<Waypoint>(0, 0, 479, 239, true, false));
        // The first exit spans nearly the whole map and contains the start point (60, 120), so the
        // silent first tick also shows that it does not react to walking.
        TileMap::waypoints.addElement(std::make_shared<Waypoint>(80, 100, 140, 125, false, false));
        Character::clearOwnCharacter();
        CharacterPtr c = me(60, 120);
        c->actionState = Character::STATE_STAND;
        // The last report equals the start point, so the first tick has no change of place to
        // send.
        c->sentX = 60;
        c->sentY = 120;
        c->update();
        EXPECT_TRUE(sent.empty()) << "outside the exit";
        c->x = 100;
        c->update();
        EXPECT_EQ(commands(), (std::vector<int8_t>{-7, k.exitCommand}));
        EXPECT_TRUE(Character::positionReportsStopped);
        EXPECT_TRUE(Character::inputBlocked);
        ticks(*c, 5);
        EXPECT_EQ(sent.size(), 2u);
    }
}

// Asks isInExitZone() directly, without ticks or requests. Either flag alone is enough to refuse
// the exit, and y 126 is one pixel below the exit's lower edge of 125.
TEST_F(CharacterMovementTest, AnExitIsNotTakenInTransportOrWithNoExitSet) {
    TileMap::waypoints.addElement(std::make_shared<Waypoint>(80, 100, 140, 125, false, false));
    CharacterPtr c = me(100, 120);
    c->noExit = true;
    EXPECT_FALSE(c->isInExitZone());
    c->noExit = false;
    c->inTransport = true;
    EXPECT_FALSE(c->isInExitZone());
    c->inTransport = false;
    EXPECT_TRUE(c->isInExitZone());
    c->y = 126;
    EXPECT_FALSE(c->isInExitZone());
}

TEST_F(CharacterMovementTest, FrozenHoldsEverythingFor151Ticks) {
    // It hangs in the air in the fall state, so a tick that was not held back would show up as a
    // larger y.
    CharacterPtr c = other(100, 30);
    c->actionState = Character::STATE_FALL;
    c->frozen = true;
    ticks(*c, 150);
    EXPECT_TRUE(c->frozen);
    EXPECT_EQ(c->frozenTicks, 150);
    // Tick 151 ends the freeze but still does not move the character; the fall resumes on the tick
    // after it, when the counter is back at 0.
    ticks(*c, 1);
    EXPECT_FALSE(c->frozen);
    EXPECT_EQ(c->y, 30);
    EXPECT_EQ(c->frameIndex, 23);
    c->update();
    EXPECT_GT(c->y, 30);
    EXPECT_EQ(c->frozenTicks, 0);
}

// update() makes another character with 0 hp dead where it stands and resets its duel, so
// duelPartner goes from 3 to -9999, the value a new character starts with. Clan -100 and the own
// character are exempt here and keep standing.
TEST_F(CharacterMovementTest, AnotherCharacterWithoutHpDiesInPlaceUnlessOfClanMinus100) {
    struct Case {
        int32_t clanId;
        bool isMe;
        int32_t state;
    };
    for (const Case& k : {Case{0, false, Character::STATE_DEAD}, Case{-100, false, Character::STATE_STAND},
                          Case{0, true, Character::STATE_STAND}}) {
        SCOPED_TRACE(testing::Message() << "clan " << k.clanId << " me " << k.isMe);
        Character::clearOwnCharacter();
        CharacterPtr c = k.isMe ? me(100, 120) : other(100, 120);
        c->actionState = Character::STATE_STAND;
        c->clanId = k.clanId;
        c->hp = 0;
        c->duelPartner = 3;
        c->update();
        EXPECT_EQ(c->actionState, k.state);
        EXPECT_EQ(c->x, 100);
        EXPECT_EQ(c->y, 120);
        if (k.state == Character::STATE_DEAD) {
            EXPECT_EQ(c->duelPartner, -9999);
        }
    }
}

// The target is 116 - 100 = 16 px away. One tick puts the character at the midpoint, (100 + 116) /
// 2 = 108, drops the step and reports the new place, leaving out y because it still equals sentY.
TEST_F(CharacterMovementTest, AWalkTargetCloserThan17EndsAtTheMidpointOnTheNextTick) {
    CharacterPtr c = me(100, 120);
    c->actionState = Character::STATE_STAND;
    c->sentX = 100;
    c->sentY = 120;
    c->moveStep = std::make_shared<MoveStep>(116, 120);
    c->update();
    EXPECT_EQ(c->moveStep, nullptr);
    EXPECT_EQ(c->x, 108);
    EXPECT_EQ(c->actionState, Character::STATE_STAND);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, (ByteArray{0, 0, 108}));
}

// From y 5 a rise of 8 would end at -3, above the map. The own character switches to flying with 0
// as its hover start, and the same tick already leaves it at y 12; another character just stays at
// 0 and turns idle.
TEST_F(CharacterMovementTest, AJumpPastTheTopIsClampedAndHoversAtOnce) {
    CharacterPtr c = me(100, 5);
    c->actionState = Character::STATE_JUMP;
    c->vy = -8;
    c->update();
    EXPECT_EQ(c->actionState, Character::STATE_FLY);
    EXPECT_EQ(c->hoverStartY, 0);
    EXPECT_EQ(c->y, 12);
    // Another character stops at the top.
    CharacterPtr o = other(100, 5);
    o->actionState = Character::STATE_JUMP;
    o->vy = -8;
    o->update();
    EXPECT_EQ(o->y, 0);
    EXPECT_EQ(o->actionState, Character::STATE_IDLE);
}

// Ground lies at y 120 (row 5) and y 192 (row 8), and y grows downwards. With a hover start of 0
// the first ground is below it and stops the fall. With 130 the ground at 120 is still higher than
// the start, so the character passes through it and lands at 192.
TEST_F(CharacterMovementTest, AFallFromAHoverLandsOnlyAtOrBelowItsStartHeight) {
    layGround({5, 8});
    struct Case {
        int32_t hoverStartY, landsAt;
    };
    for (const Case& k : {Case{0, 120}, Case{130, 192}}) {
        SCOPED_TRACE(k.hoverStartY);
        CharacterPtr c = other(100, 100);
        c->actionState = Character::STATE_FALL;
        c->hoverStartY = k.hoverStartY;
        ticks(*c, 30);
        EXPECT_EQ(c->y, k.landsAt);
        EXPECT_EQ(c->actionState, Character::STATE_IDLE);
    }
}

// standsFree is worked out anew at ticks 20 and 40 and keeps its value at 19 and 21. The table
// brackets the limits: on the same y another character crowds at 34 px but not at 35, one standing
// 31 px higher crowds at 23 px but not at 24, and an NPC on the same y crowds at 23 px but not at
// 24.
TEST_F(CharacterMovementTest, OthersStandingOnACharacterTakeItsFreedomOnlyOnTwentiethTicks) {
    struct Case {
        const char* name;
        int32_t dx, dy;
        bool npc;
        bool crowds;
    };
    const Case cases[] = {
        {"a character 34 px away on the same y", 34, 0, false, true},
        {"a character 35 px away on the same y", 35, 0, false, false},
        {"a character 31 px higher, 23 px away", 23, -31, false, true},
        {"a character 32 px higher", 0, -32, false, false},
        {"a character 31 px higher, 24 px away", 24, -31, false, false},
        {"a character lower", 0, 10, false, false},
        {"an NPC 23 px away on the same y", 23, 0, true, true},
        {"an NPC 24 px away", 24, 0, true, false},
        {"an NPC 10 px higher", 0, -10, true, false},
    };
    for (int i = 0; i < 3; ++i) Npc::npcTemplates.push_back(std::make_shared<NpcTemplate>(i, "N", 0, 0, 0));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GameScreen::characters.removeAllElements();
        GameScreen::npcs.removeAllElements();
        CharacterPtr c = other(200, 120);
        c->charId = 4;
        c->actionState = Character::STATE_STAND;
        GameScreen::characters.addElement(c);  // itself in the list: never its own crowd
        // The empty entries in both lists show that the search steps over null.
        GameScreen::characters.addElement(nullptr);
        if (k.npc) {
            GameScreen::npcs.addElement(nullptr);
            GameScreen::npcs.addElement(std::make_shared<Npc>(0, Character::STATE_STAND, 200 + k.dx, 120 + k.dy, 2, 0));
        } else {
            GameScreen::characters.addElement(other(200 + k.dx, 120 + k.dy));
        }
        GameCanvas::tickCount = 19;
        c->update();
        EXPECT_TRUE(c->standsFree) << "not a 20th tick";
        GameCanvas::tickCount = 20;
        c->update();
        EXPECT_EQ(c->standsFree, !k.crowds);
        // Index 2 is the neighbour, after the character itself and the null entry. With it gone,
        // tick 21 still has to give the old answer and tick 40 the new one.
        if (!k.npc) GameScreen::characters.removeElementAt(2);
        GameScreen::npcs.removeAllElements();
        GameCanvas::tickCount = 21;
        c->update();
        EXPECT_EQ(c->standsFree, !k.crowds) << "kept until the next 20th tick";
        GameCanvas::tickCount = 40;
        c->update();
        EXPECT_TRUE(c->standsFree);
    }
    // Without an id of its own the character is never looked at.
    CharacterPtr idless = other(200, 120);
    idless->charId = -1;
    // 10 px on the same y would crowd a character that has an id, so charId -1 is what keeps this
    // one free.
    GameScreen::characters.addElement(other(210, 120));
    GameCanvas::tickCount = 20;
    idless->update();
    EXPECT_TRUE(idless->standsFree);
}

// updateStand() of the own character steers the first entry of GameScreen::characters by queueing
// points 45 px beside itself: 200 - 45 = 155 on the left, 200 + 45 = 245 on the right. At x 150
// the escort is 5 px from its point, which flips escortRight.
TEST_F(CharacterMovementTest, OnMap50TheFirstCharacterWalksBesideTheOwnOneFromSideToSide) {
    TileMap::mapId = 50;
    CharacterPtr own = me(200, 120);
    CharacterPtr escort = other(120, 120);
    escort->actionState = Character::STATE_STAND;
    GameScreen::characters.addElement(escort);
    GameCanvas::tickCount = 1;
    own->updateStand();
    ASSERT_EQ(escort->moveQueue.size(), 1);
    EXPECT_EQ(escort->moveQueue.lastElement()->x, 155) << "45 px to the left first";
    EXPECT_EQ(escort->moveQueue.lastElement()->y, 120);
    EXPECT_FALSE(escort->escortRight);
    escort->x = 150;  // within 10 px of the point: the next one is on the other side
    own->updateStand();
    EXPECT_TRUE(escort->escortRight);
    own->updateStand();
    EXPECT_EQ(escort->moveQueue.lastElement()->x, 245);
    // A running escort is left to run.
    escort->actionState = Character::STATE_RUN;
    // From here on just the queue length is compared, since no step may be added while the escort
    // runs or on another map.
    const int32_t queued = escort->moveQueue.size();
    own->updateStand();
    EXPECT_EQ(escort->moveQueue.size(), queued);
    // Elsewhere nobody follows.
    escort->actionState = Character::STATE_STAND;
    TileMap::mapId = 51;
    own->updateStand();
    EXPECT_EQ(escort->moveQueue.size(), queued);
}

// catchMonster() ties the character to its catcher and turns it that way: 260 is right of 200, so
// direction 1. While the catcher stands, update() keeps the link and shows frame 16; once it is
// DYING, the next update() releases the character.
TEST_F(CharacterMovementTest, ACatchEndsByClearLinkWhenItsCatcherFalls) {
    CharacterPtr c = other(200, 120);
    auto holder = std::make_shared<Monster>();
    holder->x = 260;
    holder->monsterState = Monster::STAND;
    c->catchMonster(holder);
    EXPECT_TRUE(c->caught);
    EXPECT_EQ(c->direction, 1) << "faces its catcher";
    c->heldInPlace = 0;
    c->update();
    EXPECT_TRUE(c->caught);
    EXPECT_EQ(c->frameIndex, 16);
    holder->monsterState = Monster::DYING;
    c->update();
    EXPECT_FALSE(c->caught);
    EXPECT_EQ(c->caughtByMonster, nullptr);
    // Without a catch, the link that ends is the hold in place.
    c->heldInPlace = 32;
    c->caughtByCharacter = other(0, 0);
    c->clearLink();
    EXPECT_EQ(c->heldInPlace, 0);
    EXPECT_EQ(c->caughtByCharacter, nullptr);
}

}  // namespace
}  // namespace rpg

namespace rpg {
namespace {

// Checks the two dust slots in GameCanvas that characters share: slot 0 serves side 1, slot 1
// serves side -1. A counter of -1 marks a free slot; a new puff starts at 0 and updateDust()
// counts it up.
class DustTest : public test::RpgTest {
protected:
    void SetUp() override {
        RpgTest::SetUp();
        test::layFlatGroundMap();
    }
    static const GameCanvas::DustSlot& slot(int i) { return GameCanvas::dustSlots[size_t(i)]; }
};

TEST_F(DustTest, ALandingPutsAPuffOnEachSideOfTheFeet) {
    auto c = std::make_shared<Character>();
    c->x = 100;
    c->y = 100;
    c->hp = c->maxHp = 100;
    c->actionState = Character::STATE_FALL;
    // Stops on the very tick that ends the fall; the bound of 30 keeps a character that never
    // lands from looping forever. Nothing calls updateDust() here, so both counters are still 0
    // afterwards.
    for (int i = 0; i < 30 && c->actionState == Character::STATE_FALL; ++i) c->update();
    ASSERT_EQ(c->y, 120);
    // Side 1 (the first slot) goes 8 px left, the other side 8 px right.
    EXPECT_EQ(slot(0).counter, 0);
    EXPECT_EQ(slot(0).x, 92);
    EXPECT_EQ(slot(1).counter, 0);
    EXPECT_EQ(slot(1).x, 108);
    EXPECT_EQ(slot(1).y, 120);
}

TEST_F(DustTest, ARunnerLeavesOnePuffBehindAndASlotIsTakenOnlyWhenFree) {
    for (int direction : {1, -1}) {
        SCOPED_TRACE(direction);
        // Needed between the rounds: the first one fills slot 0, and the second expects that slot
        // to be free.
        GameCanvas::resetDust();
        auto c = std::make_shared<Character>();
        c->x = 200;
        c->y = 120;
        c->hp = c->maxHp = 100;
        c->direction = direction;
        c->vx = 4 * direction;
        c->actionState = Character::STATE_RUN;
        c->updateRun();
        const GameCanvas::DustSlot& s = slot(direction == 1 ? 0 : 1);
        EXPECT_EQ(s.counter, 0);
        // Measured from the x after updateRun(), and always against the running direction: 8 px
        // left of a runner going right, 8 px right of one going left.
        EXPECT_EQ(s.x, c->x - direction * 8);
        EXPECT_EQ(slot(direction == 1 ? 1 : 0).counter, -1);
        // While the puff plays a second one finds its slot taken.
        EXPECT_FALSE(GameCanvas::placeDust(direction, 0, 0));
    }
}

TEST_F(DustTest, APuffPlaysItsFramesAndFreesItsSlotNoneWithReducedGraphics) {
    ASSERT_TRUE(GameCanvas::placeDust(1, 50, 60));
    // The counter climbs by one per update up to frames * ticks per frame - 1; the next update
    // frees the slot instead of reaching the product.
    for (int i = 1; i < GameCanvas::DUST_FRAMES * GameCanvas::DUST_TICKS_PER_FRAME; ++i) {
        GameCanvas::updateDust();
        EXPECT_EQ(slot(0).counter, i);
    }
    GameCanvas::updateDust();
    EXPECT_EQ(slot(0).counter, -1);
    // Both slots are free at this point, so the refusals below come from lowGraphics alone.
    GameCanvas::lowGraphics = true;
    EXPECT_FALSE(GameCanvas::placeDust(1, 50, 60));
    EXPECT_FALSE(GameCanvas::placeDust(-1, 50, 60));
    EXPECT_EQ(slot(0).counter, -1);
    EXPECT_EQ(slot(1).counter, -1);
}

}  // namespace
}  // namespace rpg
