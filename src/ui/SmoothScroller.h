#pragma once

#include <array>
#include <cstdint>

namespace rpg {

// The finger scrolling of TouchScrollList for one vertical area, without picking: a tap
// only stops the content, and the shown offset never leaves 0..maxOffset.
class SmoothScroller {
public:
    // `ownerA` and `ownerB` are kept for the owner. A negative `max` stays as it is unless
    // `clampNegative` is set, which makes it 0.
    SmoothScroller(int32_t x, int32_t y, int32_t w, int32_t h, int32_t ownerA, int32_t ownerB, int32_t max,
                   bool clampNegative);

    int32_t x, y, width, height;
    int32_t ownerA, ownerB;
    int32_t target = 0;
    int32_t shown = 0;
    int32_t maxOffset;
    int32_t remainder = 0;
    int32_t dragTicks = 0;
    int32_t dragStart = 0;
    std::array<int32_t, 3> history{};
    bool dragging = false;
    bool touchedDuringFling = false;
    int32_t flingSpeed = 0;

    // A new largest offset (at least 0); offsets above it come down to it.
    void setMax(int32_t max);
    // The content glides back to the top.
    void resetTarget();
    // Nothing while there is nothing to scroll. A touch ends on the canvas's pointer-up
    // flag, which it takes.
    void updateTouch();
    void updateMotion();

private:
    void clampShown();
};

}  // namespace rpg
