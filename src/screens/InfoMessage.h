#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Object.h"
#include "gfx/Fwd.h"

namespace rpg {

class Character;

// One line of an Info queue (the info panels, the bubbles over characters), also a row
// record of the side panel's message history and player lists.
class InfoMessage : public Object {
public:
    // The font of a new line, a slot of GameFont.
    static constexpr int32_t DEFAULT_FONT = 12;

    explicit InfoMessage(std::string lineText);

    std::string text;
    GameFontPtr font;
    int32_t displayTicks = 20;
    // The character the line is about, or none.
    std::shared_ptr<Character> sender;
    bool altFont = false;
    bool isOnline = false;
    // A timed line's countdown.
    int32_t countdownTenths = 0;
    int32_t countdownStart = 0;
    int64_t countdownMark = 0;
    int64_t countdownNow = 0;
};

using InfoMessagePtr = std::shared_ptr<InfoMessage>;

}  // namespace rpg
