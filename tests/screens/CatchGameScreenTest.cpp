/*
 * Drives the catch mini-game through a simulated clock and checks its turn from the circling
 * targets to the result box, then the auto-play that presses the same buttons by itself. A test
 * gives bait, starts a turn, moves the clock to the active phase and taps targets; the pull, the
 * reported catch and the result follow as ticks pass. Each tick advances the clock before the
 * screen and the waiting routines run, so waits are measured in steps of 50 ms. Requests are
 * recorded, and the ones of the catch command are compared byte by byte. The screen, the pressed
 * keys, the message queue and the auto-play flags are reached through statics or getInstance, so
 * several tests clear or set them first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/TestFixture.h"
#include "support/WorldFixture.h"
#include "app/GameCanvas.h"
#include "app/Routine.h"
#include "fx/Info.h"
#include "fx/InfoPanel.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "core/GameMath.h"
#include "screens/CatchGameScreen.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"

namespace rpg {
namespace {

// The same id goes into the item template in the bag and into startTurn, which is how the screen
// can match the bag's item to the turn's bait.
constexpr int16_t BAIT = 7;
constexpr int8_t CATCH = -127;

// The game screen current with the own character on a flat map, a 400 x 300 screen, the
// catch screen made for it and every request recorded.
class CatchGameScreenTest : public test::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        UiText::setLanguage(0);
        test::layFlatGroundMap();
        game = GameScreen::getInstance();
        game->switchToMe();
        me = Character::myCharacter();
        me->x = 200;
        me->y = 120;
        me->gold = 0;
        screen = CatchGameScreen::getInstance();
        // Recording starts as the last step, so the tests look only at what is sent after the
        // set-up.
        requests.record();
    }

    // Replaces the whole bag, so a repeated call sets the quantity afresh instead of adding to it.
    // The first slot is null, so a search for the bait has to step over an empty slot to find it.
    void giveBait(int32_t quantity) {
        auto bait = std::make_shared<Item>();
        bait->itemTemplate = std::make_shared<ItemTemplate>(BAIT, 20, 0, "worm", "", 1, 0, 0, -1, false);
        bait->quantity = quantity;
        me->bag = {nullptr, bait};
    }
    // Targets get the icons 100, 101, 102 and so on, which lets a test tell a target that kept its
    // icon from one that received a caught id such as 900. The bait is not handed out here; a test
    // that needs it calls giveBait first.
    void start(int targets, int8_t kind = 0, int32_t price = 10) {
        std::vector<int16_t> icons;
        for (int i = 0; i < targets; ++i) icons.push_back(int16_t(100 + i));
        screen->startTurn(icons, kind, price, BAIT);
    }
    // One tick of the running client: the clock moves a tick, the screen updates, the
    // routines whose wait is over go on.
    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The clock moves first, so that the update and the routines see the new time.
            // noteTick must come before runDue, because a routine that waits for the next tick can
            // only go on once that tick has been noted.
            clock().advance(50);
            screen->update();
            RoutineRunner::noteTick();
            RoutineRunner::runDue();
        }
    }
    // Past the circling: the turn is active.
    void activate() {
        // The jump lands exactly on activeAt, and the tick then adds 50 ms and runs the update
        // that changes the state. Without that tick the clock would have moved but the screen
        // would still be waiting.
        clock().advance(screen->activeAt - clock().currentTimeMillis());
        tick();
    }
    // Ticks until the tapped targets have reached the line.
    void untilHooked(int count) {
        // The bound of 200 ticks, 10 s of simulated time, turns a target that never arrives into a
        // failed assertion instead of an endless loop. A failed ASSERT here leaves only this
        // helper; the calling test goes on.
        for (int i = 0; i < 200 && screen->hookedCount() < count; ++i) tick();
        ASSERT_EQ(screen->hookedCount(), count);
    }
    // Keeps the bodies in the order they were sent, so back() is the latest one, and drops other
    // commands so that they cannot disturb the counts.
    std::vector<ByteArray> catchRequests() const {
        std::vector<ByteArray> out;
        for (const auto& s : requests.sent) {
            if (s.command == CATCH) out.push_back(s.body);
        }
        return out;
    }
    // Looks for an exact match among the messages still queued, so a text with another currency
    // name does not count.
    bool infoShows(const std::string& text) const {
        const auto& queue = InfoPanel::getInstance()->info;
        for (int32_t i = 0; i < queue->messages.size(); ++i) {
            if (queue->messages.elementAt(i)->text == text) return true;
        }
        return false;
    }

    std::shared_ptr<GameScreen> game;
    CharacterPtr me;
    std::shared_ptr<CatchGameScreen> screen;
    test::SentRequests requests;
};

// Integer arithmetic decides the expected points, so the cases compute them with the same GameMath
// tables, scaled by 1024, as whole-number divisions.
TEST_F(CatchGameScreenTest, TheFlightPathRunsRoundTheCircleAndStopsAt348Degrees) {
    screen->pathCentreX = 360;
    screen->pathCentreY = 100;
    screen->pathRadius = 50;
    screen->buildPath();
    struct Case {
        int index;  // the angle is twice the index
        int x, y;
    };
    // The absolute value removes the sign of the cosine and sine, so each case states its side of
    // the centre itself. At 348 degrees the point lies right of the centre and below it, hence 360
    // + dx and 100 + dy, since y grows downwards.
    const auto dx = [](int a) { return std::abs(50 * GameMath::cos(a) / 1024); };
    const auto dy = [](int a) { return std::abs(50 * GameMath::sin(a) / 1024); };
    for (const Case& c : {Case{0, 410, 100}, Case{44, 360 + dx(88), 100 - dy(88)}, Case{45, 360, 50},
                          Case{89, 360 - dx(178), 100 - dy(178)}, Case{135, 360, 150},
                          Case{174, 360 + dx(348), 100 + dy(348)}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(screen->pathX[size_t(c.index)], c.x);
        EXPECT_EQ(screen->pathY[size_t(c.index)], c.y);
    }
    // The quarter points land on the circle's sides; 88 degrees is still right of the centre.
    EXPECT_EQ(dx(88), 1);
    EXPECT_EQ(dy(88), 49);
    // From 0 to 348 degrees in steps of 2 there are 348 / 2 + 1 = 175 points. That is also 7 times
    // 25, so seven targets spaced 25 apart fill the path evenly.
    EXPECT_EQ(CatchGameScreen::PATH_POINTS, 175);
}

TEST_F(CatchGameScreenTest, SevenTargetsCircle25PointsApartAndStopWhereTheyAreOnceActive) {
    start(7);
    ASSERT_EQ(screen->targets.size(), 7u);
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(screen->targets[i].pathIndex, int32_t(25 * i));
    EXPECT_EQ(GameCanvas::currentScreen, std::static_pointer_cast<Screen>(screen));
    EXPECT_TRUE(GameScreen::hudHidden);
    EXPECT_TRUE(game->catchSpotMode);
    EXPECT_EQ(me->x, CatchGameScreen::SPOT_X);
    EXPECT_EQ(me->direction, -1);
    // Each update moves a target two points, whether or not the clock moves. Two updates therefore
    // take the last target from 150 to 154, and as the time stands still the state stays WAITING.
    screen->update();
    screen->update();
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const CatchGameTarget& t = screen->targets[i];
        EXPECT_EQ(t.pathIndex, int32_t(25 * i + 4) % 175);
        EXPECT_EQ(t.x, screen->pathX[size_t(t.pathIndex)]);
        EXPECT_EQ(t.y, screen->pathY[size_t(t.pathIndex)]);
    }
    EXPECT_EQ(screen->state, CatchGameScreen::WAITING);
    activate();
    EXPECT_EQ(screen->state, CatchGameScreen::AIMING);
    // The positions are noted only after activate, whose own tick runs an update too; from here on
    // ten more ticks must not change them.
    std::vector<int32_t> stopped;
    for (const auto& t : screen->targets) stopped.push_back(t.pathIndex);
    tick(10);
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(screen->targets[i].pathIndex, stopped[i]);
}

// Bait covers the first hooks and money the rest, at the turn's price for each hook beyond the
// bait. With 3 bait, 4 hooked and a price of 10, one hook is already owed and the next raises the
// sum to 20, so 19 gold is refused and 20 is enough. For kind 1 the two other currencies are added
// up: 6 + 4 reaches 10, 6 + 3 does not, however much gold there is.
TEST_F(CatchGameScreenTest, ATapSendsATargetDownWhileBaitOrMoneyCoverTheNextHook) {
    struct Case {
        const char* name;
        int8_t kind;
        int hooked;
        int falling;  // tapped, not yet at the line
        int64_t gold;
        int32_t second, third;
        bool sent;
    };
    const Case cases[] = {
        {"3 bait, 3 hooked: 10 gold pays the fourth", 0, 3, 0, 10, 0, 0, true},
        {"3 bait, 3 hooked: 9 gold does not", 0, 3, 0, 9, 0, 0, false},
        {"3 bait, 4 hooked: one paid, the next needs 20", 0, 4, 0, 19, 0, 0, false},
        {"3 bait, 4 hooked: 20 gold", 0, 4, 0, 20, 0, 0, true},
        {"falling targets are not counted", 0, 2, 3, 0, 0, 0, true},
        {"kind 1 pays with both gem totals", 1, 3, 0, 0, 6, 4, true},
        {"kind 1 ignores gold", 1, 3, 0, 1000, 6, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        giveBait(3);
        me->gold = c.gold;
        me->secondCurrency = c.second;
        me->thirdCurrency = c.third;
        // The queue outlives a case, so a refusal left from an earlier one would make infoShows
        // answer true for a tap that was accepted.
        InfoPanel::getInstance()->info->messages.removeAllElements();
        start(7, c.kind, 10);
        activate();
        // The marks are set by hand, which fixes the exact number of hooked and falling targets
        // without waiting for real taps to land.
        for (int i = 0; i < c.hooked; ++i) screen->targets[size_t(i)].hooked = true;
        for (int i = c.hooked; i < c.hooked + c.falling; ++i) screen->targets[size_t(i)].dropY = 500;
        screen->update();  // the extra cost of this tick
        EXPECT_EQ(screen->extraCost, 10 * (c.hooked > 3 ? c.hooked - 3 : 0));
        const size_t next = size_t(c.hooked + c.falling);
        screen->tapTarget(int32_t(next));
        EXPECT_EQ(screen->targets[next].dropY != CatchGameScreen::UNSET, c.sent);
        const std::string currency = c.kind == 0 ? UiText::catchGoldName : UiText::catchGemsName;
        // A refused tap names the currency that ran short, and an accepted one must leave no such
        // message, so both outcomes are checked by one comparison.
        EXPECT_EQ(infoShows(UiText::catchNoFundsText + " " + currency), !c.sent);
    }
    EXPECT_TRUE(catchRequests().empty()) << "a tap sends nothing";
}

TEST_F(CatchGameScreenTest, ATurnPullsOnceReelsInWhatWasCaughtAndAsksForTheNextOnlyOnceTheBoxIsThere) {
    giveBait(5);
    start(4);
    activate();
    screen->pressButton(CatchGameScreen::BUTTON_PULL);
    EXPECT_EQ(screen->state, CatchGameScreen::AIMING) << "nothing hooked: no pull";
    // Taps by the digit keys 1 to 3.
    for (int key = 1; key <= 3; ++key) GameCanvas::keysPressed[size_t(key)] = true;
    // One updateKey call takes all three digit keys and sends down targets 0 to 2; the fourth
    // target stays untapped.
    screen->updateKey();
    untilHooked(3);
    screen->pressButton(CatchGameScreen::BUTTON_PULL);
    EXPECT_EQ(screen->state, CatchGameScreen::PULLING);
    tick(100);  // 5 s: past the 2-3 s before the pull may go
    EXPECT_EQ(catchRequests(), (std::vector<ByteArray>{{2, 3}})) << "the pull goes once, with the hooked count";
    EXPECT_TRUE(screen->showPullAnimation);
    screen->pressButton(CatchGameScreen::BUTTON_PULL);
    EXPECT_EQ(catchRequests().size(), 1u) << "no next turn during the pull";

    // Two ids arrive for three hooked targets. They are handed out in target order, and the state
    // changes only on the following tick, which counts as the first of the reel's seven.
    screen->showCatch({900, 901});
    tick();
    EXPECT_EQ(screen->state, CatchGameScreen::REELING);
    tick(6);
    EXPECT_EQ(screen->state, CatchGameScreen::RESULT) << "the reel ends on its 7th tick";
    EXPECT_EQ(screen->targets[0].iconId, 900);
    EXPECT_EQ(screen->targets[1].iconId, 901);
    EXPECT_EQ(screen->targets[2].iconId, 102) << "a hooked target without an id keeps its icon";
    EXPECT_FALSE(screen->targets[2].rewarded);
    EXPECT_FALSE(screen->resultBoxArrived());
    screen->pressButton(CatchGameScreen::BUTTON_PULL);
    EXPECT_EQ(catchRequests().size(), 1u) << "the box has not arrived";
    // Another 30 ticks, or 1.5 s, bring the result box to its place; until then the pull button
    // must not ask for a new turn.
    tick(30);
    ASSERT_TRUE(screen->resultBoxArrived());
    screen->pressButton(CatchGameScreen::BUTTON_PULL);
    EXPECT_EQ(catchRequests().back(), (ByteArray{0})) << "the next turn: the kind byte alone";

    // Leaving undoes what starting a turn switched on: the spot mode and the hidden HUD, and the
    // game screen becomes current again.
    screen->pressButton(CatchGameScreen::BUTTON_LEAVE);
    EXPECT_FALSE(game->catchSpotMode);
    EXPECT_FALSE(GameScreen::hudHidden);
    EXPECT_EQ(GameCanvas::currentScreen, std::static_pointer_cast<Screen>(game));
}

TEST_F(CatchGameScreenTest, CaughtIdsBeyondTheHookedTargetsAreIgnoredAndANewTurnResetsTheLast) {
    giveBait(5);
    start(3);
    activate();
    screen->tapTarget(0);
    untilHooked(1);
    screen->pressButton(CatchGameScreen::BUTTON_PULL);
    // Three ids for a single hooked target: 900 goes to it, while 901 and 902 must not spill over
    // onto the targets that were never tapped.
    screen->showCatch({900, 901, 902});
    tick(8);
    EXPECT_EQ(screen->targets[0].iconId, 900);
    EXPECT_EQ(screen->targets[1].iconId, 101);
    EXPECT_EQ(screen->targets[2].iconId, 102);
    // The same screen object is used again, so anything startTurn failed to reset would show here,
    // such as a result box left in view or the third target of the last turn.
    start(2);
    EXPECT_EQ(screen->state, CatchGameScreen::WAITING);
    EXPECT_EQ(screen->resultBoxY, -40);
    EXPECT_FALSE(screen->pullSent);
    EXPECT_EQ(screen->targets.size(), 2u);
}

TEST_F(CatchGameScreenTest, WhileAutoPlayRunsOnlyKeyZeroActs) {
    giveBait(5);
    start(3);
    activate();
    screen->pressButton(CatchGameScreen::BUTTON_AUTO);
    ASSERT_TRUE(CatchGameScreen::autoPlay);
    // Switching on taps the first target at once, so the last one serves as the witness that the
    // key press sent nothing down. The clock stands still in between, so the auto-play cannot tap
    // it either.
    const int32_t dropBefore = screen->targets[2].dropY;
    GameCanvas::keysPressed[CatchGameScreen::RIGHT_SOFT_KEY] = true;
    screen->updateKey();
    EXPECT_EQ(GameCanvas::currentScreen, std::static_pointer_cast<Screen>(screen)) << "the leave key is dropped";
    EXPECT_EQ(screen->targets[2].dropY, dropBefore);
    GameCanvas::keysPressed[0] = true;
    screen->updateKey();
    // Key 0 drops the autoPlay flag immediately, while stopRequested remains set for the running
    // routine to find.
    EXPECT_FALSE(CatchGameScreen::autoPlay);
    EXPECT_TRUE(CatchGameScreen::stopRequested);
}

// The world updates underneath, but the soft keys are the catch game's: the right one leaves
// (the world's own tick would take it as its focus key).
TEST_F(CatchGameScreenTest, TheRightSoftKeyLeavesThoughTheWorldTicksFirst) {
    start(3);
    activate();
    GameCanvas::keysPressed[CatchGameScreen::RIGHT_SOFT_KEY] = true;
    screen->update();
    screen->updateKey();
    EXPECT_EQ(GameCanvas::currentScreen, std::static_pointer_cast<Screen>(game));
}

// --- the auto-play ----------------------------------------------------------------------

class CatchAutoPlayTest : public CatchGameScreenTest {
protected:
    // The ms since the auto-play started at which each target was sent down, and the
    // state after its pull.
    void runFor(int64_t millis) {
        // The end is fixed before the first tick, and the time rounds up to whole ticks: 150 ms
        // takes three of them.
        const int64_t end = clock().currentTimeMillis() + millis;
        while (clock().currentTimeMillis() < end) tick();
    }
};

TEST_F(CatchAutoPlayTest, APassTapsEvery200MsAndPullsHalfASecondLater) {
    giveBait(9);
    start(3);
    activate();
    screen->pressButton(CatchGameScreen::BUTTON_AUTO);
    EXPECT_EQ(screen->pressedButton, CatchGameScreen::BUTTON_AUTO);
    EXPECT_NE(screen->targets[0].dropY, CatchGameScreen::UNSET) << "the first tap at once";
    EXPECT_EQ(screen->targets[1].dropY, CatchGameScreen::UNSET);
    runFor(150);
    EXPECT_EQ(screen->targets[1].dropY, CatchGameScreen::UNSET);
    runFor(100);
    EXPECT_NE(screen->targets[1].dropY, CatchGameScreen::UNSET) << "the second 200 ms later";
    // Seven taps (the last four find no target) take 1400 ms, then 500 ms to the pull.
    runFor(1400 - 250 + 450);
    // So far 150 + 100 + 1600 = 1850 ms have passed, just short of the pull at 1400 + 500 = 1900
    // ms. The next 100 ms cross it.
    EXPECT_EQ(screen->state, CatchGameScreen::AIMING);
    runFor(100);
    EXPECT_EQ(screen->state, CatchGameScreen::PULLING);
}

TEST_F(CatchAutoPlayTest, SwitchedOffThePassFinishesItsPullThenTheFlagsClear) {
    giveBait(9);
    start(3);
    activate();
    screen->pressButton(CatchGameScreen::BUTTON_AUTO);
    runFor(300);
    // At 300 ms two targets are down, tapped at 0 and 200 ms, and the third is due at 400 ms. The
    // stop is only a request, so the pass still makes that tap and its pull.
    screen->pressButton(CatchGameScreen::BUTTON_AUTO);
    EXPECT_TRUE(CatchGameScreen::stopRequested);
    runFor(2000);
    EXPECT_EQ(screen->state, CatchGameScreen::PULLING) << "the pass still pulled";
    EXPECT_NE(screen->targets[2].dropY, CatchGameScreen::UNSET) << "and tapped every target";
    runFor(1000);
    EXPECT_FALSE(CatchGameScreen::autoPlay);
    EXPECT_FALSE(CatchGameScreen::stopRequested);
    EXPECT_EQ(screen->pressedButton, -1);
    EXPECT_EQ(RoutineRunner::runningCount(), 0u);
}

TEST_F(CatchAutoPlayTest, SwitchingOnAgainClearsAStopLeftFromARunThatEndedElsewhere) {
    giveBait(9);
    start(3);
    activate();
    // A stop asked while the run was ending at its own check stays set.
    CatchGameScreen::stopRequested = true;
    screen->pressButton(CatchGameScreen::BUTTON_AUTO);
    EXPECT_FALSE(CatchGameScreen::stopRequested);
    // The first pull comes at 1900 ms, so by 2500 ms a leftover stop would have shown itself in
    // the run.
    runFor(2500);  // past the first pull and its second
    EXPECT_TRUE(CatchGameScreen::autoPlay) << "the run goes on after its first pull";
    EXPECT_EQ(RoutineRunner::runningCount(), 1u);
}

TEST_F(CatchAutoPlayTest, APassThatFindsTheResultAtOnceWaitsATickAndTheNextTurnIsAskedOnce) {
    giveBait(9);
    start(1);
    activate();
    screen->tapTarget(0);
    untilHooked(1);
    screen->pressButton(CatchGameScreen::BUTTON_PULL);
    // 70 ticks are 3.5 s, enough for the pull to go out; the 40 after the catch cover the seven of
    // the reel and the arrival of the box.
    tick(70);
    screen->showCatch({900});
    tick(40);
    ASSERT_EQ(screen->state, CatchGameScreen::RESULT);
    ASSERT_TRUE(screen->resultBoxArrived());
    const size_t before = catchRequests().size();
    // The first pass runs inside pressButton, so the request is already there before any tick.
    screen->pressButton(CatchGameScreen::BUTTON_AUTO);
    EXPECT_EQ(catchRequests().size(), before + 1) << "the next turn, once";
    // No new turn comes: every later pass stops at once, one a tick, and asks nothing more.
    for (int i = 0; i < 20; ++i) {
        // Running the due routines twice without a new tick must not start another pass. If a pass
        // that stops at once did not wait for a tick, it would be repeated within the same one.
        RoutineRunner::runDue();
        RoutineRunner::runDue();
        tick();
    }
    EXPECT_EQ(catchRequests().size(), before + 1);
    EXPECT_TRUE(CatchGameScreen::autoPlay);
}

TEST_F(CatchAutoPlayTest, TheRunEndsWithTheScreenAndClearsItsFlags) {
    giveBait(9);
    start(3);
    activate();
    screen->pressButton(CatchGameScreen::BUTTON_AUTO);
    // The connection drops: another screen becomes current.
    game->switchToMe();
    // The routine discovers the change of screen only when it next runs, so some ticks have to
    // pass. The leave button below needs none: it ends the run within the press.
    runFor(300);
    EXPECT_EQ(RoutineRunner::runningCount(), 0u);
    EXPECT_FALSE(CatchGameScreen::autoPlay);
    EXPECT_EQ(screen->pressedButton, -1);
    // The leave button ends it at once.
    start(3);
    activate();
    screen->pressButton(CatchGameScreen::BUTTON_AUTO);
    screen->pressButton(CatchGameScreen::BUTTON_LEAVE);
    EXPECT_EQ(RoutineRunner::runningCount(), 0u);
    EXPECT_FALSE(CatchGameScreen::autoPlay);
}

}  // namespace
}  // namespace rpg
