/*
 * Runs coroutines in steps on one thread. start() stores a routine and runs its first step; each
 * wait then records in the promise when to go on, and runDue() resumes those that are due. Entries
 * are named by id because a step may start or stop routines and so move or erase elements of the
 * list. The Routine object owns its coroutine frame, so erasing an entry also destroys the body's
 * locals.
 */
#include "app/Routine.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "core/StaticReset.h"
#include "net/Log.h"
#include "platform/Clock.h"

namespace rpg {

std::vector<RoutineRunner::Entry> RoutineRunner::entries;
std::vector<RoutineRunner::Id> RoutineRunner::running;
RoutineRunner::Id RoutineRunner::nextId = 1;
int64_t RoutineRunner::tickCount = 0;

namespace {
StaticReset routineReset(StartupRank::Application, &RoutineRunner::resetStatics);

int64_t nowMillis() { return platform::Clock::current().monotonicMillis(); }
}  // namespace

// Returning normally lets the coroutine reach its final suspend point, so done() turns true and
// resume() removes the entry.
void Routine::promise_type::unhandled_exception() noexcept {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::reportError(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::reportError("routine failed");
    }
}

// The source is left empty, so one object alone destroys the frame.
Routine::Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void WaitMs::await_suspend(Routine::Handle handle) const noexcept {
    // Both waits write both fields, as due() looks at the tick first and a value left from an
    // earlier wait would decide wrongly.
    handle.promise().wakeAt = nowMillis() + millis;
    handle.promise().wakeAfterTick = -1;
}

void NextTick::await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().wakeAt = -1;
    handle.promise().wakeAfterTick = RoutineRunner::ticks();
}

// The pointer holds until entries next changes; look the id up again after running a step.
RoutineRunner::Entry* RoutineRunner::find(Id id) {
    for (auto& entry : entries) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

bool RoutineRunner::due(const Routine::promise_type& promise) {
    // Strictly greater: a wait begun at tick 5 is over once the count is 6.
    if (promise.wakeAfterTick >= 0) return tickCount > promise.wakeAfterTick;
    return promise.wakeAt < 0 || nowMillis() >= promise.wakeAt;
}

void RoutineRunner::resume(Id id) {
    Entry* entry = find(id);
    if (!entry || entry->stopAsked) return;
    // The list may grow while the step runs (it can start routines), so only the handle is
    // kept across it.
    const Routine::Handle handle = entry->routine.handle_;
    running.push_back(id);
    handle.resume();
    running.pop_back();
    // Looked up again, as the step may have made the vector reallocate.
    entry = find(id);
    if (entry && (handle.done() || entry->stopAsked)) {
        // Moved out first: the frame's locals may call back into the runner as they go.
        Routine ended = std::move(entry->routine);
        entries.erase(entries.begin() + (entry - entries.data()));
    }
}

RoutineRunner::Id RoutineRunner::start(Routine routine) {
    if (!routine.valid() || routine.done()) return 0;
    const Id id = nextId++;
    entries.push_back(Entry{id, std::move(routine)});
    resume(id);
    // Zero means nothing is left running: the routine was empty, or it ended or was stopped in its
    // first step. Ids begin at 1, so 0 is free for this.
    return isRunning(id) ? id : 0;
}

void RoutineRunner::stop(Id id) {
    Entry* entry = find(id);
    if (!entry) return;
    // A frame must not be destroyed while its step is on the call stack, so the request is noted
    // and resume() erases the entry afterwards.
    if (std::find(running.begin(), running.end(), id) != running.end()) {
        entry->stopAsked = true;
        return;
    }
    Routine ended = std::move(entry->routine);
    entries.erase(entries.begin() + (entry - entries.data()));
}

bool RoutineRunner::isRunning(Id id) {
    const Entry* entry = find(id);
    return entry && !entry->stopAsked;
}

size_t RoutineRunner::runningCount() {
    return size_t(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.stopAsked; }));
}

void RoutineRunner::noteTick() { ++tickCount; }

void RoutineRunner::runDue() {
    // Only the routines that were waiting when the pass began: one started by a step has
    // run its first step already.
    std::vector<Id> waiting;
    waiting.reserve(entries.size());
    for (const auto& entry : entries) waiting.push_back(entry.id);
    for (const Id id : waiting) {
        // Searched afresh for each id, because an earlier step in this pass may have ended the
        // routine.
        const Entry* entry = find(id);
        if (entry && !entry->stopAsked && due(entry->routine.handle_.promise())) resume(id);
    }
}

void RoutineRunner::resetStatics() {
    std::vector<Entry> ended;
    // Swapped out before destruction, so a local's destructor that calls the runner finds a
    // consistent, empty list.
    ended.swap(entries);
    ended.clear();
    running.clear();
    nextId = 1;
    tickCount = 0;
}

}  // namespace rpg
