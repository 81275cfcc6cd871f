/*
 * Drives the game screen's controls without a window. Each test writes the static input state of
 * GameCanvas (held and pressed keys, pointer position and flags) or the own character's focus,
 * calls a screen handler itself, then checks the character, the camera or the recorded requests.
 * The base fixture lays a flat map and resets the character; the touch fixture adds a screen size,
 * the skill buttons and ten skills on the bar. Because so much of that state is static, loops over
 * cases reset what the round before left behind. Tests that depend on time advance the fixture's
 * clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/WorldFixture.h"
#include "support/TestFixture.h"
#include "core/ByteArrays.h"
#include "ui/Command.h"
#include "app/GameCanvas.h"
#include "screens/NoticeBox.h"
#include "ui/WrappedTextEntry.h"
#include "gfx/GameFont.h"
#include "data/TileMap.h"
#include "model/Character.h"
#include "model/ItemTemplate.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/MoveStep.h"
#include "model/Npc.h"
#include "model/BossMonster70.h"
#include "model/BossMonster71.h"
#include "model/BossMonster72.h"
#include "model/NpcTemplate.h"
#include "model/Skill.h"
#include "model/SkillTemplate.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "screens/CountdownPopup.h"
#include "screens/MapPopup.h"
#include "screens/ChatInputBox.h"
#include "screens/VirtualJoystick.h"

namespace rpg {
namespace {

// A lying item of the given template, as the map info makes it.
MapItemPtr mapItemOf(int32_t id, const ItemTemplatePtr& itemTemplate, int32_t x, int32_t y) {
    auto item = std::make_shared<MapItem>(-1, id, itemTemplate->templateId, x, y, 0);
    // The constructor is given just the template's number, so the template object itself is
    // attached separately.
    item->itemTemplate = itemTemplate;
    return item;
}

// Desktop key numbers of the canvas.
constexpr int UP = 21, DOWN = 22, LEFT = 23, RIGHT = 24, FIRE = 25;

// The own character standing on a 20 x 10 tile map (480 x 240 px) whose row 5 is ground,
// so the ground's top is y 120; every request sent is recorded.
class GameScreenControlsTest : public test::RpgTest {
protected:
    // The base set-up runs first, then the templates, the recorder and the map, and last the
    // character. Tests rely on the values set here: x 200 on the ground line at y 120, looking
    // right, standing still, with full hp and mp.
    void SetUp() override {
        RpgTest::SetUp();
        // Templates with ids 0 to 9 cover the numbers 3, 4 and 7 that the tests give to their
        // NPCs.
        for (int id = 0; id < 10; ++id) {
            Npc::npcTemplates.push_back(std::make_shared<NpcTemplate>(id, "N" + std::to_string(id), 0, 0, 0));
        }
        requests.record();
        test::layFlatGroundMap();
        screen = GameScreen::getInstance();
        me = Character::myCharacter();
        // Position and last reported position start equal, so beginning a run sends nothing. A
        // test that wants a report at the start makes them differ, for example x 200 with sentX
        // 150.
        me->x = me->sentX = 200;
        me->y = me->sentY = 120;
        me->hp = me->maxHp = 100;
        me->mp = me->maxMp = 100;
        me->actionState = Character::STATE_STAND;
        me->direction = 1;
        GameCanvas::tickCount = 1;
    }

    // Builds a learned skill (one point) with its reach in pixels. The template id matters to the
    // touch tests, which recognise the chosen slot by the id in the request.
    static SkillPtr skill(int8_t templateId, int32_t rangeX, int32_t rangeY) {
        auto t = std::make_shared<SkillTemplate>();
        t->id = templateId;
        t->type = 1;
        templates.push_back(t);
        auto s = std::make_shared<Skill>();
        s->skillTemplate = t;
        s->rangeX = rangeX;
        s->rangeY = rangeY;
        s->point = 1;
        return s;
    }

    static MonsterPtr monster(int32_t atX, int32_t atY) {
        auto m = std::make_shared<Monster>();
        m->x = atX;
        m->y = atY;
        m->monsterState = 2;
        m->templateId = 1;
        return m;
    }

    // Lists the command bytes of the recorded requests in the order they were sent. Comparing the
    // whole list checks two things at once: that the expected requests went out and that no others
    // did.
    std::vector<int8_t> commands() const { return requests.commands(); }

    test::SentRequests requests;
    // Refers into the recorder and is no copy, so sent.clear() empties the record itself and
    // commands() afterwards shows just the later requests.
    std::vector<test::WireRequest>& sent = requests.sent;
    std::shared_ptr<GameScreen> screen;
    CharacterPtr me;
    // Static because skill() is static. The list is only added to, so it keeps each template alive
    // for the whole run.
    static std::vector<SkillTemplatePtr> templates;
};

std::vector<SkillTemplatePtr> GameScreenControlsTest::templates;

// Marks a key as down without a fresh press, which is enough for the movement keys. Use press()
// where the handler looks at keysPressed.
void hold(int key) { GameCanvas::keysHeld[size_t(key)] = true; }
// A fresh press sets both flags, since a key just pressed is also held.
void press(int key) {
    GameCanvas::keysHeld[size_t(key)] = true;
    GameCanvas::keysPressed[size_t(key)] = true;
}

// --- movement keys ------------------------------------------------------------------------

TEST_F(GameScreenControlsTest, TheCameraKeepsTheOwnCharacterMidScreenLeadingTheWayItLooks) {
    // The layout values are written by hand so that the targets below can be worked out from them.
    GameScreen::halfWidth = 256;
    GameScreen::sixthWidth = 85;
    GameScreen::twoThirdsHeight = 200;
    struct Case {
        bool wide;
        int direction;
        int targetX;
    };
    // A wide screen centres on the character: 200 - 256 = -56. A narrow one shifts that by a sixth
    // of the width toward the side it faces: -56 + 85 = 29 looking right, -56 - 85 = -141 looking
    // left. The vertical target is 120 - 200 = -80 each time. Targets may be negative, as they are
    // not held to the map's edges at this point.
    for (const Case& c : {Case{true, 1, 200 - 256}, Case{false, 1, 200 - 256 + 85}, Case{false, -1, 200 - 256 - 85}}) {
        SCOPED_TRACE(testing::Message() << "wide " << c.wide << " direction " << c.direction);
        GameCanvas::widthAtLeast240 = c.wide;
        me->direction = c.direction;
        me->update();
        EXPECT_EQ(GameScreen::cameraTargetX, c.targetX);
        EXPECT_EQ(GameScreen::cameraTargetY, 120 - 200);
    }
}

TEST_F(GameScreenControlsTest, LeftAgainstTheFacingFirstTurnsThenRuns) {
    hold(LEFT);
    screen->updateMovementKeys();
    EXPECT_EQ(me->direction, -1);
    EXPECT_EQ(me->actionState, Character::STATE_STAND);
    EXPECT_EQ(me->vx, 0);

    // The key is still held and the character now faces left, so the same key starts the run on
    // this second call.
    screen->updateMovementKeys();
    EXPECT_EQ(me->actionState, Character::STATE_RUN);
    EXPECT_EQ(me->vx, -4);
    // Standing where it was last reported, the start of the run reports nothing.
    EXPECT_TRUE(sent.empty());
}

TEST_F(GameScreenControlsTest, ThePositionGoesOutWhenTheRunStartsAwayFromTheReportOrWhenItEnds) {
    struct Case {
        int32_t sentX;
        bool sentAtStart;
    };
    // With sentX 200 the server already knows the position and the start stays silent. With sentX
    // 150 the character stands 50 px from its last report, so the start sends command -7 first.
    for (const Case& k : {Case{200, false}, Case{150, true}}) {
        SCOPED_TRACE(k.sentX);
        sent.clear();
        me->x = 200;
        me->y = me->sentY = 120;
        me->sentX = k.sentX;
        // Already facing left, the character needs no turn and a single call starts the run.
        me->direction = -1;
        me->actionState = Character::STATE_STAND;
        GameCanvas::clearKeysHeld();
        hold(LEFT);
        screen->updateMovementKeys();
        ASSERT_EQ(me->actionState, Character::STATE_RUN);
        EXPECT_EQ(commands(), k.sentAtStart ? std::vector<int8_t>{-7} : std::vector<int8_t>{});
        // The x of 200 travels as two bytes, high byte first: 0 and 0xC8. The second does not fit
        // a positive int8_t, hence the cast.
        if (k.sentAtStart) {
            // On a ground tile: the tile byte 0, then x; y is unchanged and left out.
            EXPECT_EQ(sent[0].body, (ByteArray{0, 0, int8_t(200)}));
        }
        // The key let go, the run slows to a stop and the stop reports where it ended.
        GameCanvas::clearKeysHeld();
        // Drops the report of the start, so that the single -7 expected below can only come from
        // the stop.
        sent.clear();
        // The bound of ten updates ends the loop even if the run never stops; the state check
        // after it then fails instead of the test hanging.
        for (int i = 0; i < 10 && me->actionState == Character::STATE_RUN; ++i) me->update();
        EXPECT_EQ(me->actionState, Character::STATE_STAND);
        EXPECT_LT(me->x, 200);
        ASSERT_EQ(commands(), std::vector<int8_t>{-7});
        EXPECT_EQ(me->sentX, me->x);
    }
}

TEST_F(GameScreenControlsTest, AChargeBlocksTheRunButNotTheTurn) {
    me->chargingHold = true;
    hold(LEFT);
    screen->updateMovementKeys();
    EXPECT_EQ(me->direction, -1);
    screen->updateMovementKeys();
    EXPECT_EQ(me->actionState, Character::STATE_STAND);
    // LEFT is still held here as well. The charge keeps the character standing, so UP starts no
    // jump either.
    hold(UP);
    screen->updateMovementKeys();
    EXPECT_EQ(me->actionState, Character::STATE_STAND);
}

TEST_F(GameScreenControlsTest, FlapsWaitForThePushToDecayAndStopAtEight) {
    struct Case {
        bool canFly;
        int64_t mp;
        int flaps;
    };
    // The first case can fly and has mp, so it reaches the limit of eight flaps. The other two
    // each lack one condition, mp or the ability to fly, and get none although UP is held
    // throughout.
    for (const Case& k : {Case{true, 10, 8}, Case{true, 0, 0}, Case{false, 10, 0}}) {
        SCOPED_TRACE(testing::Message() << k.canFly << " mp " << k.mp);
        me->canFly = k.canFly;
        me->mp = k.mp;
        GameCanvas::clearKeysHeld();
        screen->startJump(0);
        ASSERT_EQ(me->actionState, Character::STATE_JUMP);
        ASSERT_EQ(me->vy, -10);
        hold(UP);
        std::vector<int> flapTicks;
        // Flaps fall on ticks 7, 11, 15 and so on up to 35 for the eighth. A hundred ticks leave
        // ample room for a ninth to show up if the limit did not hold.
        for (int tick = 0; tick < 100; ++tick) {
            // A flap shows as a change of stateTicks, which reaches 8 after eight flaps. Comparing
            // it around the call tells on which tick the push came.
            const int before = me->stateTicks;
            screen->updateMovementKeys();
            if (me->stateTicks != before) {
                EXPECT_EQ(me->vy, -7);
                flapTicks.push_back(tick);
            }
            // The jump's own update lets the push decay by one a tick.
            me->vy += 1;
        }
        ASSERT_EQ(int(flapTicks.size()), k.flaps);
        if (k.flaps > 0) {
            // -10 decays to -3 after seven ticks; each later push of -7 takes four more.
            EXPECT_EQ(flapTicks[0], 7);
            EXPECT_EQ(flapTicks[1], 11);
            EXPECT_EQ(me->stateTicks, 8);
        }
    }
}

TEST_F(GameScreenControlsTest, EveryJumpTickSwitchesAutomaticFightingOff) {
    screen->startJump(0);
    // Switched on after the jump has begun, so it is the movement update during the jump that
    // clears it and not startJump.
    screen->autoFightOn = true;
    screen->updateMovementKeys();
    EXPECT_FALSE(screen->autoFightOn);
}

// --- fire key and repeat ------------------------------------------------------------------

TEST_F(GameScreenControlsTest, TwoFirePressesWithin800MsStartTheRepeat) {
    struct Case {
        int64_t gap;
        bool repeats;
    };
    // The window is open-ended: a gap of 799 ms still counts as a double press, 800 ms no longer
    // does.
    for (const Case& k : {Case{799, true}, Case{800, false}}) {
        SCOPED_TRACE(k.gap);
        screen->repeatAttack = 0;
        // Forgets the last press of the round before, so the first press of this round cannot pair
        // up with it.
        screen->lastFirePress = 0;
        me->currentSkill = skill(1, 120, 40);
        me->focusMonster = monster(100, 120);
        press(FIRE);
        screen->updateRepeatAttack();
        EXPECT_EQ(screen->repeatAttack, 0);
        // The pressed flag is cleared between the two presses, as would happen between ticks;
        // otherwise the second call would see the old press.
        GameCanvas::clearKeysPressed();
        clock().advance(k.gap);
        press(FIRE);
        screen->updateRepeatAttack();
        // Started at 10, the same tick counts it down once.
        EXPECT_EQ(screen->repeatAttack, k.repeats ? 9 : 0);
        // The press that started the repeat does not act a second time.
        EXPECT_EQ(GameCanvas::keysPressed[FIRE], !k.repeats);
        GameCanvas::clearKeysPressed();
    }
}

TEST_F(GameScreenControlsTest, AFirePressOrADirectionPressStopsTheRepeat) {
    me->currentSkill = skill(1, 120, 40);
    me->focusMonster = monster(100, 120);
    // The countdown is set directly, without the two presses that normally start it, so the call
    // below has a running repeat to stop.
    screen->repeatAttack = 5;
    press(FIRE);
    screen->updateRepeatAttack();
    EXPECT_EQ(screen->repeatAttack, 0);
    // The fire press stays for the movement keys to act on once.
    EXPECT_TRUE(GameCanvas::keysPressed[FIRE]);

    GameCanvas::clearKeysPressed();
    screen->repeatAttack = 5;
    screen->autoFightOn = true;
    // A direction key ends automatic fighting along with the repeat, so the player takes back
    // control with one press.
    press(UP);
    screen->updateRepeatAttack();
    EXPECT_EQ(screen->repeatAttack, 0);
    EXPECT_FALSE(screen->autoFightOn);
}

TEST_F(GameScreenControlsTest, APercentCostNeedsThatShareOfTheMaximumMp) {
    me->currentSkill = skill(1, 120, 40);
    // Here manaUse is a share and not an amount: 20 percent of a maxMp of 100 needs 20 mp, so 19
    // is refused and 20 is enough.
    me->currentSkill->skillTemplate->manaUseKind = SkillTemplate::MANA_PERCENT_OF_MAX;
    me->currentSkill->manaUse = 20;
    me->maxMp = 100;
    me->mp = 19;
    EXPECT_FALSE(screen->canUseCurrentSkill());
    me->mp = 20;
    EXPECT_TRUE(screen->canUseCurrentSkill());
    // The mp still suffice at this point, so the refusal comes from the skill having no point
    // although its template allows up to five.
    me->currentSkill->skillTemplate->maxPoints = 5;
    me->currentSkill->point = 0;
    EXPECT_FALSE(screen->canUseCurrentSkill());
}

TEST_F(GameScreenControlsTest, ADeadCharacterNeverActs) {
    me->currentSkill = skill(1, 120, 40);
    me->focusMonster = monster(180, 120);
    me->actionState = Character::STATE_DEAD;
    // The speed is a mark: still 3 after the call, it shows the movement was left alone. The empty
    // skillPaint and moveStep show that neither a strike nor a walk began, although the monster is
    // only 20 px away.
    me->vx = 3;
    screen->fireAction(0, 1);
    EXPECT_EQ(me->vx, 3);
    EXPECT_FALSE(me->skillPaint);
    EXPECT_FALSE(me->moveStep);
}

// --- joystick -----------------------------------------------------------------------------

TEST_F(GameScreenControlsTest, StickAnglesHoldTheirDirectionKeys) {
    using J = VirtualJoystick;
    struct Case {
        int32_t angle, keys;
    };
    // Angles are in degrees and grow clockwise on the screen, since y points down: 90 is down, 180
    // left, 270 up. The pairs such as 20 and 21 or 249 and 250 stand on both sides of each border.
    // The sectors are not symmetric: 21 to 40 holds nothing and 41 to 69 only RIGHT, while the
    // upper diagonals hold two keys each.
    const std::vector<Case> cases = {
        {0, J::KEY_RIGHT},   {20, J::KEY_RIGHT},          {21, 0},           {30, 0},
        {40, 0},             {41, J::KEY_RIGHT},          {45, J::KEY_RIGHT}, {69, J::KEY_RIGHT},
        {70, J::KEY_DOWN},   {110, J::KEY_DOWN},          {111, J::KEY_LEFT}, {200, J::KEY_LEFT},
        {201, J::KEY_UP | J::KEY_LEFT}, {225, J::KEY_UP | J::KEY_LEFT}, {249, J::KEY_UP | J::KEY_LEFT},
        {250, J::KEY_UP},    {290, J::KEY_UP},            {291, J::KEY_UP | J::KEY_RIGHT},
        {339, J::KEY_UP | J::KEY_RIGHT}, {340, J::KEY_RIGHT}, {360, J::KEY_RIGHT},
    };
    for (const Case& c : cases) EXPECT_EQ(J::keysForAngle(c.angle), c.keys) << c.angle;
}

TEST_F(GameScreenControlsTest, ADragFromTheZoneSetsTheKeysOfItsDirection) {
    GameCanvas::screenWidth = 400;
    GameCanvas::screenHeight = 300;
    GameCanvas::halfWidth = 200;
    GameCanvas::halfHeight = 150;
    // Mode 1 turns the stick on; the next test shows that in mode 0 it ignores a touch in the same
    // zone.
    GameScreen::joystickMode = 1;
    auto stick = std::make_shared<VirtualJoystick>();
    struct Case {
        int32_t dx, dy;
        std::vector<int> keys;
    };
    // Offsets are from the press point, with y growing downward. The offset 40, 23 lies at about
    // 30 degrees, in the gap that holds no key, while 30, 30 is 45 degrees and gives RIGHT alone.
    // The offset -30, -30 is 225 degrees and gives UP with LEFT.
    const std::vector<Case> cases = {
        {30, 0, {RIGHT}},      {40, 23, {}},         {30, 30, {RIGHT}},  {0, 30, {DOWN}},
        {-30, 0, {LEFT}},      {-30, -30, {UP, LEFT}}, {0, -30, {UP}},   {30, -30, {UP, RIGHT}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        GameCanvas::clearKeysHeld();
        GameCanvas::clearKeysPressed();
        GameCanvas::pointerDown = true;
        GameCanvas::pointerReleased = false;
        GameCanvas::pressX = 60;
        GameCanvas::pressY = 250;
        GameCanvas::pointerX = 60 + c.dx;
        GameCanvas::pointerY = 250 + c.dy;
        // The pointer stays down from one case to the next, so steering is reset to make update()
        // take up the touch anew from its press point.
        stick->steering = false;
        stick->update();
        EXPECT_TRUE(stick->isActive());
        std::vector<int> held;
        for (int k : {UP, DOWN, LEFT, RIGHT}) {
            if (GameCanvas::keysHeld[size_t(k)]) {
                held.push_back(k);
                EXPECT_TRUE(GameCanvas::keysPressed[size_t(k)]);
            }
        }
        std::vector<int> expected = c.keys;
        // The loop above collects held keys in rising number order, so the expected list is sorted
        // the same way before comparing.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(held, expected);
    }
    // Back within 4 px of the centre the last direction stays held.
    GameCanvas::pointerX = 63;
    GameCanvas::pointerY = 247;
    stick->update();
    EXPECT_TRUE(GameCanvas::keysHeld[UP]);
    EXPECT_TRUE(GameCanvas::keysHeld[RIGHT]);
    // Lifting the finger lets go of every held key, keyboard keys included.
    hold(FIRE);
    GameCanvas::pointerDown = false;
    stick->update();
    EXPECT_FALSE(stick->isActive());
    for (int k : {UP, RIGHT, FIRE}) EXPECT_FALSE(GameCanvas::keysHeld[size_t(k)]) << k;
    // With the finger gone the stick returns to its resting place, 45 px from the left and from
    // the bottom edge.
    EXPECT_EQ(stick->baseX, 45);
    EXPECT_EQ(stick->baseY, 300 - 45);
}

TEST_F(GameScreenControlsTest, ATouchThatBeganOutsideTheZoneNeverSteers) {
    GameCanvas::screenWidth = 400;
    GameCanvas::screenHeight = 300;
    GameCanvas::halfWidth = 200;
    GameCanvas::halfHeight = 150;
    GameScreen::joystickMode = 1;
    auto stick = std::make_shared<VirtualJoystick>();
    GameCanvas::pointerDown = true;
    // The touch began near the top but the pointer is now down in the zone. Where it began
    // decides, so a finger sliding in does not start to steer.
    GameCanvas::pressX = 60;
    GameCanvas::pressY = 20;
    GameCanvas::pointerX = 90;
    GameCanvas::pointerY = 250;
    stick->update();
    EXPECT_FALSE(stick->isActive());
    EXPECT_FALSE(GameCanvas::keysHeld[RIGHT]);

    // Now the press point lies in the zone, so only the mode keeps the stick from answering.
    GameScreen::joystickMode = 0;
    GameCanvas::pressY = 250;
    stick->update();
    EXPECT_FALSE(stick->isActive());
    EXPECT_FALSE(stick->isPointerOverJoystick());
}

// --- attacking the focus ------------------------------------------------------------------

TEST_F(GameScreenControlsTest, AMonsterInRangeIsSnappedToWalkedAwayFromOrStruck) {
    // ownX is where the character stands right after the call, walkX the goal of its step (0 when
    // it does not walk), and reports tells whether its position went out at once.
    struct Case {
        int32_t gap;
        bool strikes;
        int32_t ownX;
        bool walks;
        int32_t walkX;
        bool reports;
    };
    // The own character at x 200 and the monster on its left: its side is +60.
    const std::vector<Case> cases = {
        {25, true, 175 + 60, false, 0, true},
        {45, false, 200, true, 260, false},
        {70, true, 200, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        sent.clear();
        me->x = me->sentX = 200;
        me->y = me->sentY = 120;
        // Step, arrival command and strike are cleared because the checks below read their
        // presence; a leftover from the case before would look like a result of this one.
        me->moveStep.reset();
        me->arrivalCommand.reset();
        me->skillPaint.reset();
        me->currentSkill = skill(1, 120, 40);
        me->focusMonster = monster(200 - c.gap, 120);
        // Turned away from the monster on purpose: the -1 expected below shows that attackFocus()
        // turns the character toward its target.
        me->direction = 1;
        EXPECT_EQ(screen->attackFocus(), c.strikes);
        EXPECT_EQ(me->x, c.ownX);
        EXPECT_EQ(me->direction, -1);
        EXPECT_TRUE(GameScreen::attackingMonster);
        ASSERT_EQ(me->moveStep != nullptr, c.walks);
        // A walk toward a focus is held in two fields, the goal in moveStep and a command with
        // APPROACH_ACTION in arrivalCommand. An item out of reach gets the same pair.
        if (c.walks) {
            EXPECT_EQ(me->moveStep->x, c.walkX);
            EXPECT_EQ(me->moveStep->y, 120);
            ASSERT_TRUE(me->arrivalCommand);
            EXPECT_EQ(me->arrivalCommand->actionId, GameScreen::APPROACH_ACTION);
        }
        EXPECT_EQ(commands(), c.reports ? std::vector<int8_t>{-7} : std::vector<int8_t>{});
    }
}

TEST_F(GameScreenControlsTest, AMonsterBeyondRangeIsApproachedToTheRangeLessTwenty) {
    me->currentSkill = skill(1, 120, 40);
    // The monster is 150 px away and the skill reaches 120. The goal is 50 + 120 - 20 = 150, which
    // is 20 px inside the range. The call only sets that goal, so x is still 200 afterwards.
    me->focusMonster = monster(50, 120);
    EXPECT_FALSE(screen->attackFocus());
    ASSERT_TRUE(me->moveStep);
    EXPECT_EQ(me->moveStep->x, 50 + 120 - 20);
    EXPECT_EQ(me->x, 200);
}

TEST_F(GameScreenControlsTest, TheTwoLargeBossesAreApproachedFartherOffAndAPausingBossIsLetGo) {
    struct Case {
        const char* kind;
        MonsterPtr boss;
        int32_t margin;
    };
    // Each boss is built with 30, while the goals below count from x 50. A margin of 50 gives 50 +
    // 120 - 50 = 120 and a margin of 20 gives 150, the same distance kept from a plain monster.
    const Case cases[] = {
        {"70", std::make_shared<BossMonster70>(0, 30, 120, 70, 100, 100, 9), 50},
        {"72", std::make_shared<BossMonster72>(0, 30, 120, 72, 100, 100, 0), 50},
        {"71", std::make_shared<BossMonster71>(0, 30, 120, 71, 100, 100, 0), 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        me->x = 200;
        me->moveStep.reset();
        me->skillPaint.reset();
        me->currentSkill = skill(1, 120, 40);
        me->focusMonster = c.boss;
        EXPECT_FALSE(screen->attackFocus());
        ASSERT_TRUE(me->moveStep);
        EXPECT_EQ(me->moveStep->x, 50 + 120 - c.margin);

        // In its pause before it moves, the boss is dropped from the focus and the walk ends.
        c.boss->monsterState = Monster::PAUSE;
        EXPECT_FALSE(screen->attackFocus());
        EXPECT_EQ(me->focusMonster, nullptr);
        EXPECT_EQ(me->moveStep, nullptr);
    }
    // A plain monster in that state is still approached.
    const MonsterPtr plain = monster(50, 120);
    // The pause alone does not cost a monster the focus; the kind of monster counts too.
    plain->monsterState = Monster::PAUSE;
    me->focusMonster = plain;
    EXPECT_FALSE(screen->attackFocus());
    EXPECT_EQ(me->focusMonster, plain);
    EXPECT_TRUE(me->moveStep);
}

TEST_F(GameScreenControlsTest, AnNpcHigherUpIsTalkedToOnceWithinTheCooldown) {
    // The NPC is 40 px to the right and 70 px above the character. attackFocus() puts the
    // character at y 10 in the same call instead of walking it there, and turns the two to face
    // each other.
    auto npc = std::make_shared<Npc>(0, Character::STATE_STAND, 240, 50, 7, 0);
    me->focusNpc = npc;
    EXPECT_FALSE(screen->attackFocus());
    EXPECT_EQ(me->y, 50 - 40);
    EXPECT_EQ(me->direction, 1);
    EXPECT_EQ(npc->direction, -1);
    // The order matters: the new position (-7) goes out before the talk request (33), so the talk
    // follows the move that brought the character near.
    ASSERT_EQ(commands(), (std::vector<int8_t>{-7, 33}));
    EXPECT_EQ(sent[1].body, (ByteArray{0, 7}));
    EXPECT_EQ(screen->talkCooldown, 50);

    // The cooldown of 50 is still running, so the same focus sends neither a position nor a second
    // talk.
    sent.clear();
    EXPECT_FALSE(screen->attackFocus());
    EXPECT_TRUE(sent.empty());
}

TEST_F(GameScreenControlsTest, TheFirstTasksGuideNpcsStaySilentInItsEarlySteps) {
    GameFont::createFonts();
    struct Case { int task; int step; int npcTemplate; bool talks; };
    // In task 0 the NPC of template 4 is silent at step 3 and talks at step 4; that of template 3
    // is silent at step 2 and talks at step 3. Template 4 in task 1 and template 7 at the very
    // first step talk, so the rule is bound to both the task and the NPC.
    for (const Case c : {Case{0, 3, 4, false}, Case{0, 4, 4, true}, Case{0, 2, 3, false}, Case{0, 3, 3, true},
                         Case{1, 0, 4, true}, Case{0, 0, 7, true}}) {
        sent.clear();
        // Without this the cooldown of an earlier talk would silence the next case, whatever its
        // task and step.
        screen->talkCooldown = 0;
        NoticeBox::noticeVisible = false;  // the wait notice of the talk before
        me->taskRecord = std::make_shared<WrappedTextEntry>(c.task, c.step, "", "", std::vector<std::string>{},
                                                            std::vector<int16_t>{}, 0, std::vector<std::string>{});
        me->focusNpc = std::make_shared<Npc>(0, Character::STATE_STAND, 240, 50, c.npcTemplate, 0);
        EXPECT_FALSE(screen->attackFocus());
        EXPECT_EQ(!sent.empty(), c.talks) << c.task << " " << c.step << " " << c.npcTemplate;
    }
}

TEST_F(GameScreenControlsTest, ANearItemIsPickedUpAndAFarOneWalkedTo) {
    auto plain = std::make_shared<ItemTemplate>();
    plain->templateId = 12;
    auto special = std::make_shared<ItemTemplate>();
    special->templateId = GameScreen::SPECIAL_ITEM_TEMPLATE;

    // The item lies 30 px away, near enough to be asked for with command -20. Its id 300 is 0x012C
    // and travels high byte first.
    me->focusItem = mapItemOf(300, plain, 230, 120);
    EXPECT_FALSE(screen->attackFocus());
    ASSERT_EQ(commands(), std::vector<int8_t>{-20});
    EXPECT_EQ(sent[0].body, (ByteArray{0x01, 0x2C}));
    EXPECT_FALSE(me->moveStep);

    sent.clear();
    // At 60 px nothing is requested yet; the character gets a step to the item's x and the
    // approach command.
    me->focusItem = mapItemOf(301, plain, 260, 120);
    EXPECT_FALSE(screen->attackFocus());
    EXPECT_TRUE(sent.empty());
    ASSERT_TRUE(me->moveStep);
    EXPECT_EQ(me->moveStep->x, 260);
    ASSERT_TRUE(me->arrivalCommand);
    EXPECT_EQ(me->arrivalCommand->actionId, GameScreen::APPROACH_ACTION);

    me->moveStep.reset();
    // Only 10 px away, and still no request goes out: the special template is exempt from the
    // pick-up that a plain item at 30 px gets.
    me->focusItem = mapItemOf(302, special, 210, 120);
    EXPECT_FALSE(screen->attackFocus());
    EXPECT_TRUE(sent.empty());
}

TEST_F(GameScreenControlsTest, TabAndTheRightSoftKeyMoveTheFocusOnAndQPicksUpTheNearestItem) {
    GameCanvas::screenWidth = 400;
    GameScreen::screenHeight = 240;
    // With the camera at 0, 0 the monster at 230, 120 lies inside the 400 x 240 view.
    GameScreen::cameraX = 0;
    GameScreen::cameraY = 0;
    const MonsterPtr m = monster(230, 120);
    GameScreen::monsters.addElement(m);

    // Keys 16, 13 and 17 are Tab, the right soft key and Q. The handler that acts on one of them
    // also clears its pressed flag, so one press moves the focus once.
    press(16);
    screen->update();
    EXPECT_EQ(me->focusMonster, m);
    EXPECT_FALSE(GameCanvas::keysPressed[16]);
    // The same tick counts the tap marker's cooldown down and takes a pending marker.
    screen->approachEffectCooldown = 3;
    screen->walkMarkerPending = true;
    screen->update();
    EXPECT_EQ(screen->approachEffectCooldown, 2);
    EXPECT_FALSE(screen->walkMarkerPending);

    // The right soft key is left alone while the side panel shows.
    me->focusMonster.reset();
    SidePanel::mainPanel()->isShown = true;
    press(13);
    screen->updateFocusKeys();
    EXPECT_EQ(me->focusMonster, nullptr);
    EXPECT_TRUE(GameCanvas::keysPressed[13]);
    SidePanel::mainPanel()->isShown = false;
    // No new press is made: the one ignored while the panel was shown was left set and takes
    // effect now that the panel is closed.
    screen->updateFocusKeys();
    EXPECT_EQ(me->focusMonster, m);
    EXPECT_FALSE(GameCanvas::keysPressed[13]);

    auto plain = std::make_shared<ItemTemplate>();
    plain->templateId = 12;
    GameScreen::mapItems.addElement(mapItemOf(300, plain, 220, 120));
    // The focus is emptied so that the item can only have become the focus through Q, which
    // focuses it and asks for it in the same call.
    me->focusMonster.reset();
    sent.clear();
    press(17);
    screen->updateFocusKeys();
    ASSERT_TRUE(me->focusItem);
    EXPECT_EQ(me->focusItem->getX(), 220);
    EXPECT_EQ(commands(), std::vector<int8_t>{-20});
    EXPECT_FALSE(GameCanvas::keysPressed[17]);
}

TEST_F(GameScreenControlsTest, ObjectsUnderATapArePickedByNearnessUnlessAnNpcComesFirst) {
    auto npc = std::make_shared<Npc>(0, Character::STATE_STAND, 200, 120, 3, 0);
    GameScreen::npcs.addElement(npc);
    EXPECT_EQ(GameScreen::findObjectAt(205, 110), npc);
    auto m = monster(230, 120);
    // The monster joins after the first lookup, so that lookup had the NPC as its only candidate.
    GameScreen::monsters.addElement(m);
    // A monster hit first: the nearer wins.
    EXPECT_EQ(GameScreen::findObjectAt(225, 115), m);
    // Here the NPC is 3 px off in x and the monster 27, so the result swaps. With no object near
    // the point, as in the next line, the lookup gives null.
    EXPECT_EQ(GameScreen::findObjectAt(203, 118), npc);
    EXPECT_EQ(GameScreen::findObjectAt(400, 50), nullptr);
}

TEST_F(GameScreenControlsTest, ATapNearTheMapEdgeWalksToTheEdgeAndOneJustBelowIsIgnored) {
    // At x 450 the tap is 30 px from the right edge of the 480 px map, and the goal becomes the
    // edge itself.
    screen->walkTo(480 - 30, 100);
    ASSERT_TRUE(me->moveStep);
    EXPECT_EQ(me->moveStep->x, 480);
    me->moveStep.reset();
    // This point is 5 px beside the character and 80 px below it, so no walk starts.
    screen->walkTo(205, 200);
    EXPECT_FALSE(me->moveStep);
    // Elsewhere the walk goes to the ground below the tap.
    screen->repeatAttack = 4;
    // The tap is in the air at y 100, so the goal keeps its x and takes the ground's y 120. A walk
    // also ends a running attack repeat.
    screen->walkTo(300, 100);
    ASSERT_TRUE(me->moveStep);
    EXPECT_EQ(me->moveStep->x, 300);
    EXPECT_EQ(me->moveStep->y, 120);
    EXPECT_EQ(screen->repeatAttack, 0);
    EXPECT_EQ(me->direction, 1);
}

// --- touch --------------------------------------------------------------------------------

class GameScreenTouchTest : public GameScreenControlsTest {
protected:
    void SetUp() override {
        GameScreenControlsTest::SetUp();
        GameCanvas::screenWidth = 400;
        GameCanvas::screenHeight = 300;
        // The bar must have its ten entries before the loop below writes to them by index.
        GameScreen::skillBar1.assign(10, nullptr);
        GameScreen::layoutSkillButtons();
        GameScreen::skillBarShown = true;
        // Slot i holds the skill with template id i + 1. The two numbers differ so that a test can
        // tell a slot index sent by mistake from the skill's id.
        for (int i = 0; i < 10; ++i) GameScreen::skillBar1[size_t(i)] = skill(int8_t(i + 1), 100, 40);
    }

    // A touch pressed at one point and released at another.
    static void tap(int32_t pressX, int32_t pressY, int32_t releaseX, int32_t releaseY) {
        GameCanvas::pressX = pressX;
        GameCanvas::pressY = pressY;
        GameCanvas::pointerX = releaseX;
        GameCanvas::pointerY = releaseY;
        // The flags describe a touch already finished, so a single handler call sees both its
        // start and its end. Handlers that take the tap clear pointerReleased, which is why a test
        // taps again before each further check.
        GameCanvas::pointerDown = false;
        GameCanvas::pointerUp = true;
        GameCanvas::pointerReleased = true;
    }

    // The centre of a slot, as the bar draws it.
    static std::pair<int32_t, int32_t> slotCentre(int i) {
        // Only the x offsets are relative to the bar and need skillBarX added; the y offsets are
        // used as they stand.
        return {GameScreen::skillBarX + GameScreen::skillSlotOffsetsX[size_t(i)] + 12,
                GameScreen::skillSlotOffsetsY[size_t(i)] + 12};
    }
};

TEST_F(GameScreenTouchTest, ATapOnASlotSelectsItsSkillAndRowBHoldsSlotsFiveToNine) {
    // Skills are chosen only once the task that teaches them is reached.
    GameFont::createFonts();
    me->taskRecord = std::make_shared<WrappedTextEntry>(5, 0, "", "", std::vector<std::string>{},
                                                        std::vector<int16_t>{}, 0, std::vector<std::string>{});
    for (int i : {0, 3, 5, 9}) {
        SCOPED_TRACE(i);
        sent.clear();
        // Skill 99 sits on no slot, so the tapped skill differs from the one chosen last in every
        // round.
        screen->lastChosenSkill = skill(99, 100, 40);
        const auto [x, y] = slotCentre(i);
        tap(x, y, x, y);
        screen->handleWorldTouch();
        EXPECT_EQ(me->currentSkill, GameScreen::skillBar1[size_t(i)]);
        ASSERT_EQ(commands(), std::vector<int8_t>{34});
        // The request carries the template id in two bytes, high byte first: slot 0 sends 0, 1 and
        // slot 9 sends 0, 10.
        EXPECT_EQ(sent[0].body, (ByteArray{0, int8_t(i + 1)}));
        // The tap never reaches the world.
        EXPECT_FALSE(GameCanvas::pointerReleased);
    }
}

TEST_F(GameScreenTouchTest, ATouchThatBeganBesideTheRowsSelectsNothing) {
    // Begun right of row B (slot 12 by its press point), released on row A.
    const auto [ax, ay] = slotCentre(1);
    const auto [bx, by] = slotCentre(9);
    // The press lies three slots to the right of slot 9, the end of its row, while the release is
    // squarely on slot 1. Both ends of a touch have to fit, so the release alone selects nothing.
    tap(bx + 3 * GameScreen::skillSlotSize, by, ax, ay);
    me->currentSkill.reset();
    screen->lastChosenSkill = skill(99, 100, 40);
    // A mark that is neither the pressed nor the released slot, so any selection would be seen as
    // a change.
    screen->chosenBarSlot = 7;
    screen->handleWorldTouch();
    EXPECT_EQ(screen->chosenBarSlot, 7);
    EXPECT_EQ(screen->hoveredSlot, -1);
    EXPECT_FALSE(me->currentSkill);
    EXPECT_TRUE(sent.empty());
}

// In joystick mode the fire and target buttons answer where the touch controls draw them
// (at the right edge), not in the top-left corner, whose handler would take the tap first.
TEST_F(GameScreenTouchTest, InJoystickModeTheFireAndTargetButtonsAnswerWhereTheyAreDrawn) {
    struct Case {
        int32_t width;
        int32_t barX, potionX;
    };
    // A large screen puts the bar right of the stick's zone ((400 / 2 / 4) x 3 - 20 = 130 at
    // first); a medium one keeps it; both put the potion button left of the fire button.
    for (const Case& c : {Case{400, 150, 310}, Case{340, 17, 250}}) {
        SCOPED_TRACE(c.width);
        GameCanvas::screenWidth = c.width;
        GameCanvas::screenHeight = 300;
        GameCanvas::halfWidth = c.width / 2;
        GameCanvas::halfHeight = 150;
        GameScreen::screenWidth = c.width;
        GameScreen::screenHeight = 300;
        GameScreen::cameraX = GameScreen::cameraY = 0;
        GameScreen::mobileFlag = 1;
        GameScreen::joystickMode = 1;
        GameScreen::joystick = std::make_shared<VirtualJoystick>();
        GameScreen::layoutSkillButtons();
        // The buttons that answer a tap must have the same corners as those the touch controls
        // use. The taps below aim at the touch corners, and so prove that the handler looks there
        // too.
        EXPECT_EQ(GameScreen::fireButtonX, GameScreen::touchButtonX1);
        EXPECT_EQ(GameScreen::fireButtonY, GameScreen::touchButtonY1);
        EXPECT_EQ(GameScreen::actionButtonX, GameScreen::touchButtonX2);
        EXPECT_EQ(GameScreen::actionButtonY, GameScreen::touchButtonY2);
        EXPECT_EQ(GameScreen::skillBarX, c.barX);
        EXPECT_EQ(GameScreen::potionButtonX, c.potionX);

        // The fire button's picture is centred 20 px into its box.
        GameCanvas::clearKeysPressed();
        tap(GameScreen::touchButtonX1 + 20, GameScreen::touchButtonY1 + 20, GameScreen::touchButtonX1 + 20,
            GameScreen::touchButtonY1 + 20);
        screen->handleWorldTouch();
        EXPECT_TRUE(GameCanvas::keysPressed[FIRE]);
        EXPECT_FALSE(screen->cornerTapped);

        // The target button focuses the monster beside the own character.
        const MonsterPtr m = monster(me->x + 30, me->y);
        // The monster of the previous width is still in the static list and would be a second
        // candidate for the focus.
        GameScreen::monsters.removeAllElements();
        GameScreen::monsters.addElement(m);
        me->focusMonster.reset();
        tap(GameScreen::touchButtonX2 + 20, GameScreen::touchButtonY2 + 20, GameScreen::touchButtonX2 + 20,
            GameScreen::touchButtonY2 + 20);
        screen->handleWorldTouch();
        EXPECT_EQ(me->focusMonster, m);
        EXPECT_FALSE(GameCanvas::pointerReleased);
        EXPECT_FALSE(screen->cornerTapped);
    }
    // Out of joystick mode the layout leaves both buttons where they were.
    GameScreen::joystickMode = 0;
    // Zero is a mark here: if the layout wrote these positions outside joystick mode, the checks
    // after it would find other values.
    GameScreen::fireButtonX = GameScreen::fireButtonY = 0;
    GameScreen::layoutSkillButtons();
    EXPECT_EQ(GameScreen::fireButtonX, 0);
    EXPECT_EQ(GameScreen::fireButtonY, 0);
}

TEST_F(GameScreenTouchTest, APotionTapPressesThePotionKeyButNotForTheDead) {
    GameScreen::potionButtonX = 300;
    GameScreen::potionButtonY = 200;
    // The tap lands 10 px inside the button. It is passed on as a press of key 10, and the release
    // is consumed so that it does not count as a tap on the world as well.
    tap(310, 210, 310, 210);
    screen->handleWorldTouch();
    EXPECT_TRUE(GameCanvas::keysPressed[10]);
    EXPECT_FALSE(GameCanvas::pointerReleased);

    GameCanvas::clearKeysPressed();
    me->actionState = Character::STATE_DEAD;
    // The first tap was consumed, so a new one is needed; otherwise the missing key press would
    // prove nothing about the dead character.
    tap(310, 210, 310, 210);
    screen->handleWorldTouch();
    EXPECT_FALSE(GameCanvas::keysPressed[10]);
}

TEST_F(GameScreenTouchTest, ADragOfMoreThanFifteenPixelsIsNoTap) {
    for (int32_t distance : {15, 16}) {
        SCOPED_TRACE(distance);
        GameScreen::cameraX = 100;
        GameScreen::cameraY = 50;
        GameScreen::cameraMaxX = 300;
        GameScreen::cameraMaxY = 100;
        GameCanvas::pointerX = 100;
        GameCanvas::pointerY = 100;
        GameCanvas::pointerUsed = true;
        GameCanvas::pointerDown = true;
        GameCanvas::pointerUp = GameCanvas::pointerReleased = false;
        // Drag handling takes three calls: this one begins the drag at the pointer's place, the
        // next follows the moved pointer, and the last one, after the release, decides between
        // drag and tap.
        screen->dragCamera();
        ASSERT_TRUE(GameScreen::dragActive);
        GameCanvas::pointerX = 100 + distance;
        screen->dragCamera();
        tap(100, 100, 100 + distance, 100);
        // A move of 15 px is still a tap: the release stays for the tap handling and the camera
        // ends at 100, where it began. With 16 px it was a drag: the release is taken away and the
        // camera stays at 100 - 16 = 84, having moved against the finger.
        screen->dragCamera();
        EXPECT_EQ(GameCanvas::pointerReleased, distance == 15);
        EXPECT_FALSE(GameScreen::dragActive);
        EXPECT_EQ(GameScreen::cameraX, distance == 15 ? 100 : 100 - distance);
    }
}

TEST_F(GameScreenTouchTest, TheDraggedCameraStopsAtTheMapEdges) {
    GameScreen::cameraX = 40;
    GameScreen::cameraY = 10;
    GameScreen::cameraMaxX = 300;
    GameScreen::cameraMaxY = 100;
    GameCanvas::pointerX = 100;
    GameCanvas::pointerY = 100;
    GameCanvas::pointerUsed = true;
    GameCanvas::pointerDown = true;
    screen->dragCamera();
    // The finger moves 400 px right and down in all, far more than the camera's start at 40, 10
    // allows. The limits are checked after each step, so a brief overshoot would be noticed too.
    // The left limit is 24, not 0.
    for (int step = 1; step <= 20; ++step) {
        GameCanvas::pointerX = 100 + 20 * step;
        GameCanvas::pointerY = 100 + 20 * step;
        screen->dragCamera();
        EXPECT_GE(GameScreen::cameraX, 24);
        EXPECT_GE(GameScreen::cameraY, 0);
    }
    EXPECT_EQ(GameScreen::cameraX, 24);
    EXPECT_EQ(GameScreen::cameraY, 0);
    // The camera's target has to stop at the edge together with the camera, or the two would
    // disagree once the drag is over.
    EXPECT_EQ(GameScreen::cameraTargetX, 24);
    // Now 1200 px the other way, well past the 276 px between the left limit and cameraMaxX, so
    // both maxima are reached.
    for (int step = 1; step <= 40; ++step) {
        GameCanvas::pointerX -= 30;
        GameCanvas::pointerY -= 30;
        screen->dragCamera();
        EXPECT_LE(GameScreen::cameraX, 300);
        EXPECT_LE(GameScreen::cameraY, 100);
    }
    EXPECT_EQ(GameScreen::cameraX, 300);
    EXPECT_EQ(GameScreen::cameraY, 100);
}

TEST_F(GameScreenTouchTest, TwoTapsWithin300MsAreADoubleTapAndALoneTapWalksLater) {
    GameScreen::cameraX = GameScreen::cameraY = 0;
    // A lone tap on empty ground: nothing at once, a walk at the first tick after 300 ms.
    tap(300, 100, 300, 100);
    screen->handleWorldPointer();
    EXPECT_FALSE(me->moveStep);
    // Exactly 300 ms is still inside the waiting time, because a second tap might yet come; the
    // walk starts only once more than that has passed.
    clock().advance(300);
    screen->handleWorldPointer();
    EXPECT_FALSE(me->moveStep);
    clock().advance(1);
    // No new tap is made here. The handler has to run on each tick, since it is the one that turns
    // a waiting lone tap into a walk.
    screen->handleWorldPointer();
    ASSERT_TRUE(me->moveStep);
    EXPECT_EQ(me->moveStep->x, 300);

    // Two taps 299 ms apart on a monster: approached at once, no walk to the point later.
    me->moveStep.reset();
    me->currentSkill = skill(1, 120, 40);
    auto m = monster(300, 120);
    GameScreen::monsters.addElement(m);
    // Unlike a tap on empty ground, a tap on a monster has an effect at once: it becomes the focus
    // without waiting for a second tap.
    tap(300, 110, 300, 110);
    screen->handleWorldPointer();
    EXPECT_EQ(me->focusMonster, m);
    clock().advance(299);
    tap(300, 110, 300, 110);
    // The second tap starts the attack repeat at 10. It also sets lastTapTime to 0, so no lone tap
    // is left waiting to become a walk.
    screen->handleWorldPointer();
    EXPECT_EQ(screen->repeatAttack, 10);
    EXPECT_EQ(GameScreen::lastTapTime, 0);
    clock().advance(400);
    // The approach may have left a step of its own. Clearing it first means that a step found
    // afterwards could only be a late walk to the tapped point.
    me->moveStep.reset();
    screen->handleWorldPointer();
    EXPECT_FALSE(me->moveStep);
}

// An open prompt takes its accept button before the world sees the tap.
TEST_F(GameScreenTouchTest, AnOpenPromptsAcceptButtonIsTakenBeforeAnyWorldTap) {
    screen->showRequestPrompt("Join?", 3, 4);
    ASSERT_TRUE(screen->yesNoPopup);
    screen->yesNoPopup->update();
    const CommandPtr accept = screen->yesNoPopup->yesCommand;
    ASSERT_TRUE(accept);
    const int32_t x = accept->x + 2, y = accept->y + 2;
    tap(x, y, x, y);
    // Empties the record just before the tap, so the one request counted below is the answer to
    // the prompt.
    sent.clear();
    // Zero means that no tap is waiting. A tap that got through to the world would leave its time
    // here.
    screen->lastTapTime = 0;
    screen->handleWorldPointer();
    // The answer went and the prompt closed.
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_FALSE(screen->yesNoPopup);
    EXPECT_EQ(screen->lastTapTime, 0) << "the tap never reached the world";
}

// On the maps left at the bottom, a bubble at the very top takes no tap while fighting.
TEST_F(GameScreenTouchTest, TopBubblesOfTheBottomExitMapsRefuseTapsInAFight) {
    // The bubble's box runs from x 80 to 120 and from y 20 to 40, so the tap at 90, 30 is inside
    // it in each case and only the map and the fight mode decide.
    auto popup = std::make_shared<MapPopup>("Exit", 100, 30);
    popup->boxX = 80;
    popup->boxY = 20;
    popup->boxWidth = 40;
    popup->boxHeight = 20;
    popup->command = std::make_shared<Command>("", 1);
    MapPopup::popups.addElement(popup);
    struct Case {
        int32_t map;
        int8_t fight;
        bool taken;
    };
    // Map 45 refuses the tap during a fight. Map 48 takes it out of a fight, and map 47 takes it
    // even in one, so the refusal needs both the map and the fight.
    for (const Case c : {Case{45, 1, false}, Case{48, 0, true}, Case{47, 1, true}}) {
        SCOPED_TRACE(c.map);
        TileMap::mapId = c.map;
        me->fightMode = c.fight;
        // A tap that is taken starts the countdown at 10, so it goes back to 0 before each case to
        // show what this tap did.
        popup->countdown = 0;
        EXPECT_EQ(screen->tapMapPopup(90, 30), c.taken);
        EXPECT_EQ(popup->countdown, c.taken ? 10 : 0);
    }
}

// A map of the tile map's list without chat neither opens the chat box nor marks its button.
// The fire button's press strikes the focused monster. The centre command (the side panel),
// which a fire key press runs first, leaves that press alone.
TEST_F(GameScreenTouchTest, TheFireButtonStrikesTheFocusAndLeavesTheSidePanelShut) {
    GameCanvas::isTouch = true;
    GameScreen::mobileFlag = 1;
    GameScreen::joystickMode = 1;
    GameScreen::joystick = std::make_shared<VirtualJoystick>();
    GameScreen::layoutSkillButtons();
    me->currentSkill = skill(1, 120, 40);
    const MonsterPtr m = monster(me->x + 30, me->y);
    m->monsterId = 7;
    GameScreen::monsters.removeAllElements();
    GameScreen::monsters.addElement(m);
    me->focusMonster = m;
    GameCanvas::clearKeysPressed();
    // Static and possibly still true from an earlier strike, so it is cleared to make the check
    // below speak for this tap alone.
    GameScreen::attackingMonster = false;
    const int32_t x = GameScreen::fireButtonX + 20, y = GameScreen::fireButtonY + 20;
    tap(x, y, x, y);
    // updateKey() covers the whole way in one call: the tap becomes a press of the fire key, and
    // that press then starts the strike. Calling handleWorldTouch() alone would show only the
    // first half.
    screen->updateKey();
    EXPECT_FALSE(SidePanel::mainPanel()->isShown);
    // The strike began (its hit goes out with the skill's hit frame).
    EXPECT_TRUE(GameScreen::attackingMonster);

}

// The desktop's "Menu" key at the bottom's middle is where the soft-key bar draws the side
// panel's command: a click there opens the panel and walks nowhere.
TEST_F(GameScreenTouchTest, AClickOnTheMenuKeyOpensTheSidePanel) {
    GameScreen::mobileFlag = 0;
    ASSERT_TRUE(screen->centreCommand);
    ASSERT_FALSE(SidePanel::mainPanel()->isShown);
    // For the 400 x 300 screen this is the point 200, 288: the middle of the width, 12 px above
    // the bottom edge.
    const int32_t x = GameCanvas::screenWidth / 2, y = GameCanvas::screenHeight - 12;
    tap(x, y, x, y);
    screen->updateKey();
    EXPECT_TRUE(SidePanel::mainPanel()->isShown);
    EXPECT_FALSE(me->moveStep) << "the click is the key's, not a walk";
}

TEST_F(GameScreenTouchTest, TheChatButtonDoesNothingOnAMapWithoutChat) {
    // The map the test stands on is itself put on the list, so the rule applies whatever its
    // number is.
    TileMap::noChatMaps = {TileMap::mapId};
    GameScreen::chatButtonX = 200;
    GameScreen::chatButtonY = 200;
    const int32_t x = GameScreen::chatButtonX + 5, y = GameScreen::chatButtonY + 5;
    tap(x, y, x, y);
    // Starts from no pressed button, so a 15 found afterwards could only have been set by this
    // tap.
    screen->pressedButton = -1;
    screen->handleWorldTouch();
    EXPECT_NE(screen->pressedButton, 15);
    EXPECT_FALSE(ChatInputBox::isShown());
    // With the list empty the same tap opens the chat box. This shows that the point does hit the
    // button and that the list alone held it back before.
    TileMap::noChatMaps.clear();
    tap(x, y, x, y);
    screen->handleWorldTouch();
    EXPECT_TRUE(ChatInputBox::isShown());
}

}  // namespace
}  // namespace rpg
