/*
 * Sends log lines to stderr and to every live Capture, all through write. The debug operations ask
 * the installed switch on each call, while reportError ignores it and spends a per-second budget
 * instead. Engine lines are routed into the same operations by level. Since several threads may
 * log, the capture list, each capture's lines and the budget have their own mutexes.
 */
#include "net/Log.h"

#include <algorithm>
#include <cstdio>

#include "core/StaticReset.h"
#include "platform/Clock.h"
#include "platform/PlatformLog.h"

namespace rpg {

std::atomic<int32_t> Log::logCount{0};

namespace {
constexpr const char* INFO_PREFIX_EVEN = "[rpg] ";
constexpr const char* INFO_PREFIX_ODD = "[rpg]. ";
constexpr int ERROR_LINES_PER_SECOND = 5;

std::mutex captureMutex;
// A function-local list is built on first use, so it does not depend on the order in which globals
// are initialised.
std::vector<Log::Capture*>& captures() {
    static std::vector<Log::Capture*> list;
    return list;
}

struct ErrorBudget {
    std::mutex mutex;
    int64_t windowStart = 0;
    int used = 0;
    int suppressed = 0;
};
ErrorBudget& errorBudget() {
    static ErrorBudget budget;
    return budget;
}

StaticReset logReset(StartupRank::Network, &Log::resetStatics);

// Calling an empty std::function would throw, so a missing switch is tested first and counts as
// off.
bool debugOn() { return Log::debugEnabled && Log::debugEnabled(); }
}  // namespace

bool Log::debugWrites() { return debugOn(); }

std::function<bool()> Log::debugEnabled;

void Log::write(LogLevel level, const std::string& text) {
    {
        // The list lock is held for the whole loop because a Capture's destructor takes it too: no
        // capture can go away while a line is being added to it. The order is list first, then
        // capture.
        std::lock_guard lock(captureMutex);
        for (Capture* capture : captures()) {
            std::lock_guard inner(capture->mutex_);
            capture->lines_.push_back({level, text});
        }
    }
    static const char* const names[] = {"info", "warning", "error"};
    std::fprintf(stderr, "[%s] %s\n", names[int(level)], text.c_str());
}

void Log::info(const std::string& text) {
    if (!debugOn()) return;
    // fetch_add returns the count before this line, so the first line after a reset gets the even
    // prefix.
    const int32_t count = logCount.fetch_add(1);
    write(LogLevel::Info, std::string(count % 2 == 0 ? INFO_PREFIX_EVEN : INFO_PREFIX_ODD) + text);
}

void Log::plain(const std::string& text) {
    if (debugOn()) write(LogLevel::Info, text);
}

void Log::warning(const std::string& text) {
    if (debugOn()) write(LogLevel::Warning, text);
}

void Log::error(const std::string& text) {
    if (debugOn()) write(LogLevel::Error, text);
}

void Log::discard(const std::string&) {}

void Log::reportError(const std::string& text) {
    ErrorBudget& budget = errorBudget();
    int suppressedBefore = 0;
    {
        std::lock_guard lock(budget.mutex);
        int64_t now = platform::Clock::current().monotonicMillis();
        // If eight errors come within one window, five are written and three counted. The first
        // error at least 1000 ms after the window's start opens a new one and reports those three
        // ahead of itself; until then the count stays unseen.
        if (now - budget.windowStart >= 1000) {
            budget.windowStart = now;
            budget.used = 0;
            suppressedBefore = budget.suppressed;
            budget.suppressed = 0;
        }
        if (budget.used >= ERROR_LINES_PER_SECOND) {
            ++budget.suppressed;
            return;
        }
        ++budget.used;
    }
    // Writing happens after the budget lock is released, so slow output does not hold up threads
    // that only need the budget.
    if (suppressedBefore > 0) {
        write(LogLevel::Error, std::to_string(suppressedBefore) + " more errors were not logged");
    }
    write(LogLevel::Error, text);
}

void Log::installEngineSink() {
    platform::setLogSink([](platform::LogLevel level, const std::string& text) {
        switch (level) {
            case platform::LogLevel::Error: reportError(text); break;
            // Engine warnings go straight to write and so appear with the debug switch off, unlike
            // those passed to Log::warning.
            case platform::LogLevel::Warning: write(LogLevel::Warning, text); break;
            default: plain(text); break;
        }
    });
}

void Log::resetStatics() {
    logCount = 0;
    debugEnabled = nullptr;
    ErrorBudget& budget = errorBudget();
    std::lock_guard lock(budget.mutex);
    budget.windowStart = 0;
    budget.used = 0;
    budget.suppressed = 0;
}

Log::Capture::Capture() {
    std::lock_guard lock(captureMutex);
    captures().push_back(this);
}

Log::Capture::~Capture() {
    std::lock_guard lock(captureMutex);
    auto& list = captures();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::vector<LogLine> Log::Capture::lines() const {
    // The caller gets a copy made under the lock, so later lines do not disturb it.
    std::lock_guard lock(mutex_);
    return lines_;
}

bool Log::Capture::contains(const std::string& part) const { return count(part) > 0; }

size_t Log::Capture::count(const std::string& part) const {
    std::lock_guard lock(mutex_);
    return size_t(std::count_if(lines_.begin(), lines_.end(),
                                [&](const LogLine& line) { return line.text.find(part) != std::string::npos; }));
}

}  // namespace rpg
