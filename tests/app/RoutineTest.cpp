/*
 * Checks how RoutineRunner starts, resumes, stops and drops coroutines. The bodies in Steps append
 * to a list after their waits, so the list shows how far a routine got. Time moves only when a
 * test advances the clock or notes a tick, and a waiting routine goes on only in a later runDue
 * pass. The use count of the Steps object tells whether a routine's frame still exists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Routine.h"
#include "net/Log.h"
#include "support/ClientHarness.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

// A body's object, held by its routine as the client's routines hold theirs.
class Steps : public std::enable_shared_from_this<Steps> {
public:
    std::vector<std::string> seen;

    Routine waits(int64_t first, int64_t second) {
        // Kept in the coroutine frame, this reference makes the object live as long as the
        // routine; the implicit this pointer owns nothing. Destroying the frame releases it, which
        // the use_count checks rely on.
        auto self = shared_from_this();
        seen.push_back("start");
        co_await waitMs(first);
        seen.push_back("first");
        co_await waitMs(second);
        seen.push_back("second");
    }
    Routine ticks(int count) {
        auto self = shared_from_this();
        for (int i = 0; i < count; ++i) {
            // The wait comes before the first entry, so starting this routine records nothing.
            co_await nextTick();
            seen.push_back("tick " + std::to_string(i));
        }
    }
    Routine failsAfterWait() {
        auto self = shared_from_this();
        co_await waitMs(10);
        // Thrown after a wait, so the fault arises inside a runDue pass and not inside start.
        throw std::runtime_error("broken step");
    }
    // The id comes by pointer because it is known only once start has returned. The first wait
    // ensures that the caller has stored it before it is read here.
    Routine stopsItself(RoutineRunner::Id* id) {
        auto self = shared_from_this();
        co_await waitMs(10);
        // Stopping does not cut the running step short: it goes on to its next co_await, and is
        // not resumed after that.
        RoutineRunner::stop(*id);
        seen.push_back("after stop");
        co_await waitMs(10);
        seen.push_back("never");
    }
    Routine startsAnother(std::shared_ptr<Steps> other) {
        auto self = shared_from_this();
        co_await waitMs(10);
        RoutineRunner::start(other->waits(0, 0));
        seen.push_back("started");
    }
};

class RoutineTest : public test::RpgTest {
protected:
    std::shared_ptr<Steps> steps = std::make_shared<Steps>();
};

TEST_F(RoutineTest, ItsFirstStepRunsAtOnceAndEachWaitEndsOnTheClockNotBefore) {
    const auto id = RoutineRunner::start(steps->waits(2000, 500));
    EXPECT_EQ(steps->seen, std::vector<std::string>{"start"});
    clock().advance(1999);
    RoutineRunner::runDue();
    EXPECT_EQ(steps->seen.size(), 1u);
    clock().advance(1);
    RoutineRunner::runDue();
    RoutineRunner::runDue();  // one resume a pass: the next wait has only begun
    EXPECT_EQ(steps->seen.back(), "first");
    // The second wait counts from the resume at 2000 ms, so 499 ms more leaves it one short.
    clock().advance(499);
    RoutineRunner::runDue();
    EXPECT_TRUE(RoutineRunner::isRunning(id));
    clock().advance(1);
    RoutineRunner::runDue();
    EXPECT_EQ(steps->seen.back(), "second");
    EXPECT_FALSE(RoutineRunner::isRunning(id));
    EXPECT_EQ(steps.use_count(), 1) << "the ended routine let its object go";
}

TEST_F(RoutineTest, NextTickWaitsForAFixedTickWhateverTheTime) {
    RoutineRunner::start(steps->ticks(2));
    // Ten seconds pass without a noted tick, and the routine must still be waiting.
    clock().advance(10000);
    RoutineRunner::runDue();
    EXPECT_TRUE(steps->seen.empty());
    RoutineRunner::noteTick();
    RoutineRunner::runDue();
    RoutineRunner::runDue();
    EXPECT_EQ(steps->seen, std::vector<std::string>{"tick 0"});
    // Two ticks noted before one pass also end the wait: it needs at least one new tick, not
    // exactly one.
    RoutineRunner::noteTick();
    RoutineRunner::noteTick();
    RoutineRunner::runDue();
    EXPECT_EQ(steps->seen.back(), "tick 1");
    EXPECT_EQ(RoutineRunner::runningCount(), 0u);
}

TEST_F(RoutineTest, AStoppedRoutineEndsWhereItWaitsAndLetsItsObjectGo) {
    const auto id = RoutineRunner::start(steps->waits(100, 100));
    // One reference is the fixture's, the other is held by the waiting routine.
    EXPECT_EQ(steps.use_count(), 2);
    RoutineRunner::stop(id);
    EXPECT_FALSE(RoutineRunner::isRunning(id));
    EXPECT_EQ(steps.use_count(), 1);
    // Far enough to end both 100 ms waits, had the routine still been there.
    clock().advance(1000);
    RoutineRunner::runDue();
    EXPECT_EQ(steps->seen, std::vector<std::string>{"start"});
    RoutineRunner::stop(id);  // an ended id is nothing to stop
}

TEST_F(RoutineTest, AFaultEndsOnlyItsOwnRoutineAndIsLogged) {
    Log::Capture log;
    auto other = std::make_shared<Steps>();
    RoutineRunner::start(steps->failsAfterWait());
    RoutineRunner::start(other->waits(20, 0));
    // Both waits, of 10 and 20 ms, are due in the same pass, so the fault of the first must not
    // keep the second from running.
    clock().advance(20);
    RoutineRunner::runDue();
    EXPECT_TRUE(log.contains("routine failed: broken step"));
    EXPECT_EQ(other->seen.back(), "first");
    // The one left is the other routine, now in its 0 ms wait, which needs a further pass.
    EXPECT_EQ(RoutineRunner::runningCount(), 1u);
    EXPECT_EQ(steps.use_count(), 1);
}

TEST_F(RoutineTest, AStepMayStopItsOwnRoutineOrStartAnother) {
    RoutineRunner::Id id = 0;
    id = RoutineRunner::start(steps->stopsItself(&id));
    auto other = std::make_shared<Steps>();
    auto starter = std::make_shared<Steps>();
    RoutineRunner::start(starter->startsAnother(other));
    clock().advance(10);
    RoutineRunner::runDue();
    EXPECT_EQ(steps->seen, std::vector<std::string>{"after stop"});
    EXPECT_FALSE(RoutineRunner::isRunning(id));
    // The started one ran its first step within the starter's and waits for the next pass.
    EXPECT_EQ(other->seen, std::vector<std::string>{"start"});
    EXPECT_EQ(starter->seen, std::vector<std::string>{"started"});
    // Each 0 ms wait takes a pass of its own: this one records "first", the next one "second".
    RoutineRunner::runDue();
    RoutineRunner::runDue();
    EXPECT_EQ(other->seen.back(), "second");
    // Well past the stopped routine's second 10 ms wait, so a resume would have added "never".
    clock().advance(100);
    RoutineRunner::runDue();
    EXPECT_EQ(steps->seen.size(), 1u);
    EXPECT_EQ(RoutineRunner::runningCount(), 0u);
}

TEST_F(RoutineTest, TheResetEndsEveryRoutine) {
    RoutineRunner::start(steps->waits(100, 100));
    RoutineRunner::start(steps->ticks(3));
    // The fixture's reference plus one for each of the two routines.
    EXPECT_EQ(steps.use_count(), 3);
    RoutineRunner::resetStatics();
    EXPECT_EQ(steps.use_count(), 1);
    EXPECT_EQ(RoutineRunner::runningCount(), 0u);
}

TEST_F(RoutineTest, TheClientRunsRoutinesInItsFramesOnItsClock) {
    test::ClientHarness client;
    client.start();
    RoutineRunner::start(steps->waits(200, 0));
    // The temporary pointer is gone after this statement. The first step runs within start and
    // takes its own reference, which keeps the object alive.
    RoutineRunner::start(std::make_shared<Steps>()->ticks(1));
    client.tick(9);  // 180 ms of the virtual clock, one step of it a tick
    EXPECT_EQ(steps->seen.size(), 1u);
    client.tick();
    EXPECT_EQ(steps->seen.back(), "first");
    EXPECT_EQ(RoutineRunner::runningCount(), 1u) << "the routine's second wait of 0 ms ends next frame";
    // A frame runs due routines even when no tick falls in it.
    client.frameWithoutTick();
    EXPECT_EQ(RoutineRunner::runningCount(), 0u);
}

}  // namespace
}  // namespace rpg
