#pragma once

#include <array>
#include <cstdint>

#include "ui/ScrollPick.h"

namespace rpg {

// Finger scrolling of a vertical list or grid, or a horizontal strip: a drag moves the
// content one to one (half speed beyond either end, springing back on release), a quick
// release flings it, and the shown offset glides a quarter of the way to the wanted one
// each tick. A tap, or a finger held still for more than 5 ticks, picks the item under it.
// Works in logical pixels on the canvas's pointer state; the owner calls updateTouch and
// updateMotion once a tick and paints at the shown offsets.
class TouchScrollList {
public:
    // A release within this many pixels of where the touch began and of the last tick is
    // a tap; a move of more than FLING_DISTANCE over the last two ticks flings.
    static constexpr int32_t TAP_SLOP = 20;
    static constexpr int32_t FLING_DISTANCE = 10;
    static constexpr int32_t FLING_SPEED = 1000;
    static constexpr int32_t LONG_PRESS_TICKS = 5;
    static constexpr int32_t USED_DRAG_START = -1000;

    int32_t targetX = 0, targetY = 0;
    int32_t shownX = 0, shownY = 0;
    // Sixteenths of a pixel the glide still owes.
    int32_t remainderX = 0, remainderY = 0;
    int32_t viewX = 0, viewY = 0, viewWidth = 0, viewHeight = 0;
    int32_t maxX = 0, maxY = 0;
    int32_t dragTicks = 0;
    int32_t dragStart = 0;
    // The pointer coordinate of the last three ticks, newest first.
    std::array<int32_t, 3> history{};
    bool dragging = false;
    bool touchedDuringFling = false;
    // Hundredths of a pixel a tick.
    int32_t flingSpeed = 0;
    int32_t picked = -1;
    int32_t itemSize = 0;
    int32_t itemCount = 0;
    int32_t columns = 0;
    bool vertical = true;

    // `columns` is the items of a row of a vertical grid, or the item count of a
    // horizontal strip.
    void setup(int32_t count, int32_t size, int32_t x, int32_t y, int32_t w, int32_t h, bool isVertical,
               int32_t columnCount);
    void reset();
    // Wants the item at `pos` in the middle of the view.
    void scrollToCentre(int32_t pos);
    ScrollPick updateTouch();
    void updateMotion();

    // The motion rules every finger-scrolled view shares, on one axis. A fling moves the
    // target by its speed (stopping at either end) and decays by a tenth a tick until it
    // would move less than 9/10 pixel; the glide closes a quarter of the gap a tick.
    static void flingStep(int32_t& target, int32_t& shown, int32_t& speed, int32_t max);
    static void glideStep(int32_t target, int32_t& shown, int32_t& remainder);
    // The shown offset's share of a finger move: all of it, or half beyond either end.
    static void dragStep(int32_t& target, int32_t& shown, int32_t delta, int32_t max);

private:
    int32_t pointerAlong() const;
    // The item under the finger with the content at `offset` along the scroll axis.
    int32_t itemUnderFinger(int32_t offset) const;
};

}  // namespace rpg
