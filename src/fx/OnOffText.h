#pragma once

#include <string>

namespace rpg {

// The captions every assist switch appends to its feedback, and the pair the assist
// settings panel shows beside its switches.
class OnOffText {
public:
    static constexpr const char* ON = "ON";
    static constexpr const char* OFF = "OFF";
    static constexpr const char* ENABLED = "enabled";
    static constexpr const char* DISABLED = "disabled";

    static std::string Status(bool on) { return on ? ON : OFF; }
    static std::string statusText(bool on) { return on ? ENABLED : DISABLED; }
};

}  // namespace rpg
