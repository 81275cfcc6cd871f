#pragma once

#include <cstdint>
#include <memory>

#include "core/Object.h"
#include "gfx/ScreenMetrics.h"
#include "ui/Fwd.h"

namespace rpg {

// Chooses the integer zoom from the physical size and derives the logical size that all
// layout uses.
class Display {
public:
    static std::shared_ptr<Display> display;

    Display();
    // Sets the drawing zoom for a physical screen of w x h pixels.
    static void chooseZoom(float width, float height, bool mobile);
    // Logical size: physical / zoom plus the remainder (1366 at zoom 3 gives 456).
    static int32_t logicalSize(int32_t physical, int32_t zoom);

    int32_t getWidth() const;
    int32_t getHeight() const;
    int32_t getScreenWidth() const { return int32_t(ScreenMetrics::physicalWidth); }
    int32_t getScreenHeight() const { return int32_t(ScreenMetrics::physicalHeight); }
    // The canvas on show; the toolkit only keeps it, so it holds it as a plain object.
    void setCanvas(ObjectPtr canvas) { canvas_ = std::move(canvas); }
    ObjectPtr canvas() const { return canvas_; }

    static void resetStatics();

private:
    ObjectPtr canvas_;
};

}  // namespace rpg
