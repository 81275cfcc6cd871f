#pragma once

#include <array>
#include <cstdint>

#include "ui/Command.h"
#include "gfx/Fwd.h"

namespace rpg {

class CanvasGraphics;

// A command button painted as three slices (left cap, middle tile, right cap) cut at start
// from two packaged textures, one plain and one for the focused button.
class SlicedButton : public Command {
public:
    // Each slice is this many logical pixels; a texture holds three side by side.
    static constexpr int32_t SLICE_WIDTH = 32;
    static constexpr int32_t SLICE_HEIGHT = 24;

    using Command::Command;

    // Left cap, middle tile, right cap.
    static std::array<ImagePtr, 3> normalSlices;
    static std::array<ImagePtr, 3> focusedSlices;

    // Cuts both slice sets for the zoom in force. Runs on the first paint of any sliced
    // button; a texture that is missing leaves its set empty (and is logged).
    static void loadSlices();
    // Loads them unless that was tried already.
    static void ensureSlices() {
        if (!slicesLoaded) loadSlices();
    }

    void paint(CanvasGraphics& g) override;

    // The left cap at x, the right cap ending at x + width, middle tiles between them and a
    // part tile for the rest.
    static void paintSlicesAcross(const ImagePtr& left, const ImagePtr& middle, const ImagePtr& right, int32_t x,
                                  int32_t y, int32_t width, CanvasGraphics& g);

    static void resetStatics();

private:
    static bool slicesLoaded;
};

}  // namespace rpg
