/*
 * Turns pointer state into a scroll offset for one vertical area. updateTouch follows the finger
 * and decides on release between a stop and a fling, while updateMotion moves the content when no
 * drag is in progress. Both work on target, where the content is heading, and shown, where it is
 * now; the step arithmetic comes from TouchScrollList.
 */
#include "ui/SmoothScroller.h"

#include <algorithm>
#include <cstdlib>

#include "ui/TouchScrollList.h"
#include "ui/InputState.h"

namespace rpg {

SmoothScroller::SmoothScroller(int32_t x, int32_t y, int32_t w, int32_t h, int32_t ownerA, int32_t ownerB,
                               int32_t max, bool clampNegative)
    : x(x), y(y), width(w), height(h), ownerA(ownerA), ownerB(ownerB),
      maxOffset(max < 0 && clampNegative ? 0 : max) {}

void SmoothScroller::setMax(int32_t max) {
    maxOffset = std::max(0, max);
    target = std::min(target, maxOffset);
    shown = std::min(shown, maxOffset);
}

void SmoothScroller::resetTarget() { target = 0; }

// The inner max keeps the bounds in order when the constructor has kept a negative maxOffset;
// std::clamp is undefined if the upper bound is below the lower.
void SmoothScroller::clampShown() { shown = std::clamp(shown, 0, std::max(0, maxOffset)); }

void SmoothScroller::updateTouch() {
    if (maxOffset <= 0) return;
    const int32_t p = InputState::pointerY;
    if (InputState::pointerDown) {
        if (!dragging) {
            if (InputState::isPointerIn(x, y, width, height)) {
                // All three samples start at the touch point, so the first drag step measures from
                // there and not from an earlier touch.
                history.fill(p);
                dragging = true;
                dragStart = p;
                // A touch that lands during a fling stops it, and its release then counts neither
                // as a tap nor as a new fling.
                touchedDuringFling = flingSpeed != 0;
                flingSpeed = 0;
            }
        } else {
            ++dragTicks;
            const int32_t delta = p - history[0];
            history[2] = history[1];
            history[1] = history[0];
            history[0] = p;
            TouchScrollList::dragStep(target, shown, delta, maxOffset);
        }
    } else if (InputState::pointerUp && dragging) {
        // Only the release of a drag that began here is consumed; other releases stay set for
        // other readers.
        InputState::pointerUp = false;
        const bool tap = std::abs(p - history[0]) <= TouchScrollList::TAP_SLOP &&
                         std::abs(p - dragStart) <= TouchScrollList::TAP_SLOP && !touchedDuringFling;
        if (tap) {
            flingSpeed = 0;
            target = shown;
        } else if (!touchedDuringFling) {
            if (shown < 0) {
                target = 0;
            } else if (shown > maxOffset) {
                target = maxOffset;
            } else {
                // history[2] is the position three ticks back. With samples 190, 180, 170 and a
                // release at 165, delta is -25: the finger moved up, so a fling has positive speed
                // and the offset grows.
                const int32_t delta = p - history[2];
                flingSpeed = delta > TouchScrollList::FLING_DISTANCE    ? -TouchScrollList::FLING_SPEED
                             : delta < -TouchScrollList::FLING_DISTANCE ? TouchScrollList::FLING_SPEED
                                                                        : 0;
            }
        }
        dragging = false;
        dragTicks = 0;
    }
    clampShown();
}

void SmoothScroller::updateMotion() {
    if (!dragging) {
        if (flingSpeed != 0) TouchScrollList::flingStep(target, shown, flingSpeed, maxOffset);
        if (target != shown) TouchScrollList::glideStep(target, shown, remainder);
    }
    clampShown();
}

}  // namespace rpg
