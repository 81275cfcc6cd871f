#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace rpg {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The client's one log sink. The debug operations (info, plain, warning, error) write only
// while the shell's debug switch is on (debugEnabled; off while nothing is installed). `reportError` is the error log: always on, for faults the client
// survives (a dropped message, a failed load), and limited to a few lines a second so a
// flood of bad messages cannot flood the log. No secret is ever passed here.
class Log {
public:
    static void info(const std::string& text);
    static void plain(const std::string& text);
    static void warning(const std::string& text);
    static void error(const std::string& text);
    static void discard(const std::string& text);

    static void reportError(const std::string& text);

    // Whether the debug operations write at this moment. A caller that builds its line from
    // parts on a busy path asks first, so that a line nobody reads costs no formatting.
    static bool debugWrites();

    // Info lines written; session threads log too, so it is counted atomically.
    static std::atomic<int32_t> logCount;

    // Whether the debug operations write: the shell installs its test-mode switch at
    // start-up. Read on session threads too, so it is installed before any session starts.
    static std::function<bool()> debugEnabled;

    // Routes the engine's own log lines into this sink.
    static void installEngineSink();
    static void resetStatics();

    // Collects every line written while it lives (tests read the log through it).
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        std::vector<LogLine> lines() const;
        bool contains(const std::string& part) const;
        size_t count(const std::string& part) const;

    private:
        friend class Log;
        mutable std::mutex mutex_;
        std::vector<LogLine> lines_;
    };

private:
    static void write(LogLevel level, const std::string& text);
};

}  // namespace rpg
