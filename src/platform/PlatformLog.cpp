/*
 * Passes engine log lines to one process-wide sink, or to standard error while none is set.
 */
#include "platform/PlatformLog.h"

#include <cstdio>
#include <mutex>

namespace rpg::platform {

namespace {
std::mutex sinkMutex;
LogSink& sinkSlot() {
    static LogSink sink;
    return sink;
}
}  // namespace

void setLogSink(LogSink sink) {
    std::lock_guard lock(sinkMutex);
    sinkSlot() = std::move(sink);
}

void platformLog(LogLevel level, const std::string& text) {
    // The sink is copied under the lock and called outside it, so a sink may itself log or call
    // setLogSink() without deadlocking.
    LogSink sink;
    {
        std::lock_guard lock(sinkMutex);
        sink = sinkSlot();
    }
    if (sink) {
        sink(level, text);
        return;
    }
    static const char* const names[] = {"debug", "info", "warning", "error"};
    std::fprintf(stderr, "[engine %s] %s\n", names[int(level)], text.c_str());
}

}  // namespace rpg::platform
