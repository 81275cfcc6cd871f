#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"

namespace rpg {

class CanvasGraphics;
class Command;

// The pair of server values that both buttons of a yes/no prompt carry back with the answer.
class ConfirmArgs final : public Object {
public:
    ConfirmArgs(int32_t first_, int32_t second_) : first(first_), second(second_) {}
    int32_t first;
    int32_t second;
};

// The prompt box at the top right of the game screen: a scrolling line, a yes button drawn
// with the seconds left under it, and a countdown that closes the box by itself.
class CountdownPopup : public Object, public std::enable_shared_from_this<CountdownPopup> {
public:
    static constexpr int32_t WIDTH = 120;
    static constexpr int32_t HEIGHT = 29;
    // Texts shorter than this count down from SHORT_SECONDS, longer ones a second for each
    // three characters.
    static constexpr int32_t SHORT_TEXT_LIMIT = 45;
    static constexpr int32_t SHORT_SECONDS = 15;
    static constexpr int64_t STEP_MS = 1000;

    std::vector<std::string> lines;
    std::shared_ptr<Command> yesCommand;
    std::shared_ptr<Command> noCommand;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = WIDTH;
    int32_t height = HEIGHT;
    int32_t secondsLeft = 0;
    int64_t lastTickTime = 0;
    int64_t now = 0;

    void show(const std::string& text, const std::shared_ptr<Command>& yes, const std::shared_ptr<Command>& no);
    // Places the box for the screen width and counts down; the last second closes it.
    void update();
    void paint(CanvasGraphics& g);

private:
    void close();
};

}  // namespace rpg
