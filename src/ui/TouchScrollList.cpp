/*
 * Turns finger movement into a scroll offset and a picked item. Each axis has a target offset and
 * a shown one: updateTouch moves both during a drag and decides on release between tap, long press
 * and fling, while updateMotion applies the fling and lets the shown offset catch up. Pointer
 * state comes from the shared InputState, and setup must have set the view and limits first.
 */
#include "ui/TouchScrollList.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/IntOps.h"
#include "net/Log.h"
#include "ui/InputState.h"

namespace rpg {

void TouchScrollList::setup(int32_t count, int32_t size, int32_t x, int32_t y, int32_t w, int32_t h,
                            bool isVertical, int32_t columnCount) {
    itemCount = count;
    itemSize = size;
    viewX = x;
    viewY = y;
    viewWidth = w;
    viewHeight = h;
    vertical = isVertical;
    columns = columnCount;
    if (vertical) {
        // Whole rows: a last row that is only partly filled still takes its height.
        const int32_t rows = idiv(count, columns) + (imod(count, columns) != 0 ? 1 : 0);
        // Ten items of size 30 in 4 columns make 3 rows, 90 pixels; a view 50 high can then scroll
        // by 40. Content shorter than the view gives 0.
        maxY = std::max(0, size * rows - h);
    } else {
        maxX = std::max(0, columns * size - w);
    }
    Log::info("scroll list " + std::to_string(count) + " items of " + std::to_string(size) + " in " +
              std::to_string(h));
}

void TouchScrollList::reset() {
    viewWidth = viewHeight = 0;
    maxX = maxY = 0;
    targetX = targetY = 0;
    shownX = shownY = 0;
    remainderX = remainderY = 0;
}

void TouchScrollList::scrollToCentre(int32_t pos) {
    if (vertical) {
        // With a view of 100, an item of 20 and pos 200, the target is 160, so the item spans 40
        // to 60 in the view. Only the target changes; the glide carries the shown offset there.
        targetY = std::clamp(pos - (viewHeight - itemSize) / 2, 0, maxY);
    } else {
        targetX = std::clamp(pos - (viewWidth - itemSize) / 2, 0, maxX);
    }
}

int32_t TouchScrollList::pointerAlong() const { return vertical ? InputState::pointerY : InputState::pointerX; }

int32_t TouchScrollList::itemUnderFinger(int32_t offset) const {
    if (!vertical) return idiv(offset + InputState::pointerX - viewX, itemSize);
    // With 4 columns of size 30, a point 95 pixels down the content is in row 3, and one 70 pixels
    // across is in column 2, which gives item 14.
    const int32_t row = idiv(offset + InputState::pointerY - viewY, itemSize);
    if (columns <= 1) return row;
    return idiv(targetX + InputState::pointerX - viewX, itemSize) + columns * row;
}

void TouchScrollList::dragStep(int32_t& target, int32_t& shown, int32_t delta, int32_t max) {
    // Offsets run against the finger. The target stays within its limits while the shown offset
    // may leave them: from -10, a move of 9 takes it only to -14.
    target = std::clamp(target - delta, 0, std::max(0, max));
    shown -= (shown < 0 || shown > max) ? delta / 2 : delta;
}

ScrollPick TouchScrollList::updateTouch() {
    const int32_t p = pointerAlong();
    bool pickedNow = false;
    int32_t& target = vertical ? targetY : targetX;
    int32_t& shown = vertical ? shownY : shownX;
    const int32_t max = vertical ? maxY : maxX;
    if (InputState::pointerDown) {
        if (!dragging) {
            // A touch that starts outside the view is not ours.
            if (InputState::isPointerIn(viewX, viewY, viewWidth, viewHeight)) {
                // Filling all samples with the touch point keeps an earlier touch from showing up
                // as movement.
                history.fill(p);
                dragging = true;
                dragStart = p;
                picked = -1;
                // Must be read before the speed is cleared: a touch that stops a fling neither
                // picks an item nor starts a new fling.
                touchedDuringFling = flingSpeed != 0;
                flingSpeed = 0;
            }
        } else {
            ++dragTicks;
            if (dragTicks > LONG_PRESS_TICKS && p == dragStart && !touchedDuringFling) {
                // Marks the start as used. With the finger at 150 the distance becomes 1150, so
                // neither this branch nor the tap test on release matches again.
                dragStart = USED_DRAG_START;
                picked = itemUnderFinger(target);
            }
            if (p != history[0] && picked != -1) picked = -1;
            const int32_t delta = p - history[0];
            history[2] = history[1];
            history[1] = history[0];
            history[0] = p;
            dragStep(target, shown, delta, max);
        }
    } else if (InputState::pointerReleased && dragging) {
        // Consumes the shared flag, so later readers do not act on the same release.
        InputState::pointerReleased = false;
        const bool tap = std::abs(p - history[0]) <= TAP_SLOP && std::abs(p - dragStart) <= TAP_SLOP &&
                         !touchedDuringFling;
        if (tap) {
            flingSpeed = 0;
            dragStart = USED_DRAG_START;
            // Stops any glide where the content is painted, so the pick matches what the player
            // saw.
            target = shown;
            picked = itemUnderFinger(shown);
            pickedNow = true;
        } else if (picked != -1) {
            // A long press ends with the item it picked.
            if (dragTicks > LONG_PRESS_TICKS) pickedNow = true;
        } else if (!touchedDuringFling) {
            if (shown < 0) {
                target = 0;
            } else if (shown > max) {
                target = max;
            } else {
                const int32_t delta = p - history[2];
                // A finger that moved from 200 to 170 gives -30, hence a positive speed towards
                // larger offsets.
                flingSpeed = delta > FLING_DISTANCE ? -FLING_SPEED : delta < -FLING_DISTANCE ? FLING_SPEED : 0;
            }
        }
        dragging = false;
        dragTicks = 0;
    }
    // picked outlives the release, so pickedNow is what marks the one tick on which a pick is
    // completed.
    return ScrollPick{dragging, picked, pickedNow};
}

void TouchScrollList::flingStep(int32_t& target, int32_t& shown, int32_t& speed, int32_t max) {
    // A speed of 1000 moves 10 pixels, then drops to 900. At an end only the target is set, which
    // leaves the shown offset to the glide.
    target += speed / 100;
    if (target < 0) {
        target = 0;
    } else if (target > max) {
        target = max;
    } else {
        shown = target;
    }
    speed = std::abs(9 * speed) >= 1000 ? speed * 9 / 10 : 0;
}

void TouchScrollList::glideStep(int32_t target, int32_t& shown, int32_t& remainder) {
    // The gap times 4, in sixteenths, is a quarter of the gap. A gap of 10 gives 40: move 2, keep
    // 8. A gap of -1 gives -4: move -1, keep 12, so no fraction is lost in either direction.
    const int32_t a = remainder + (target - shown) * 4;
    shown += a >> 4;
    remainder = a & 15;
}

void TouchScrollList::updateMotion() {
    if (dragging) return;
    // The fling goes first because it moves the target that the glide follows.
    if (flingSpeed != 0) {
        if (vertical) {
            flingStep(targetY, shownY, flingSpeed, maxY);
        } else {
            flingStep(targetX, shownX, flingSpeed, maxX);
        }
    }
    if (targetX != shownX) glideStep(targetX, shownX, remainderX);
    if (targetY != shownY) glideStep(targetY, shownY, remainderY);
}

}  // namespace rpg
