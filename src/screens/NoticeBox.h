#pragma once

#include <cstdint>

#include "core/Object.h"

namespace rpg {

class CanvasGraphics;

// A small box at the top centre for short notices and the standard wait message. It is not
// modal: screens and dialogs go on working under it.
class NoticeBox {
public:
    static constexpr int32_t WAIT_TICKS = 1000;

    static bool noticeVisible;
    static std::string noticeLine1;
    static OptText noticeLine2;
    // Ticks left; 0 means no limit.
    static int32_t noticeTicks;
    // Shows the spinner before the first line.
    static bool noticeIsWait;

    // Nothing when line1 is absent; ticks 0 keeps the notice until it is hidden.
    static void show(const OptText& line1, const OptText& line2, int32_t ticks);
    static void showWait();
    static void hide();
    static void update();
    static void paint(CanvasGraphics& g);

    static void resetStatics();
};

}  // namespace rpg
