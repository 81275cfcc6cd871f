#pragma once

#include <functional>
#include <string>

namespace rpg::platform {

enum class LogLevel { Debug, Info, Warning, Error };

// The engine's own log lines. The client routes them into its log sink; until it does they
// go to standard error.
using LogSink = std::function<void(LogLevel, const std::string&)>;
void setLogSink(LogSink sink);
void platformLog(LogLevel level, const std::string& text);

}  // namespace rpg::platform
