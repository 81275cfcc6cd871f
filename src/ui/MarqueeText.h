#pragma once

#include <cstdint>
#include <string>

#include "gfx/Fwd.h"

namespace rpg {

// A one-line text wider than its box, scrolled sideways: it rests, runs out to the left
// one pixel a tick, slides back in from the right and rests again. One marquee runs at a
// time: painting another text restarts it.
class MarqueeText {
public:
    static constexpr int32_t REST_TICKS = 50;
    // Where the text comes back: its left edge this far inside the box's right edge.
    static constexpr int32_t RETURN_INSET = 30;

    static int32_t offset;
    static int32_t ticks;
    static int32_t textWidth;
    static bool returning;
    static std::string text;

    // Painted once a tick by its owner; the painting also advances the scroll.
    static void paint(CanvasGraphics& g, const std::string& text, int32_t x, int32_t y, int32_t w, int32_t h,
                      GameFont& font);
    static void reset();
    static void resetStatics();

private:
    static void advance(int32_t w);
};

}  // namespace rpg
