#pragma once

#include <array>
#include <cstdint>

#include "gfx/CanvasGraphics.h"

namespace rpg {

// The anchor combinations drawing code uses most, and the fill colours of the map
// background by its kind.
class AnchorConstants {
public:
    static constexpr int32_t TOP_HCENTER = CanvasGraphics::TOP | CanvasGraphics::HCENTER;
    static constexpr int32_t TOP_LEFT = CanvasGraphics::TOP | CanvasGraphics::LEFT;
    static constexpr int32_t RIGHT_TOP = CanvasGraphics::RIGHT | CanvasGraphics::TOP;
    static constexpr int32_t BOTTOM_HCENTER = CanvasGraphics::BOTTOM | CanvasGraphics::HCENTER;
    static constexpr int32_t LEFT_BOTTOM = CanvasGraphics::LEFT | CanvasGraphics::BOTTOM;
    static constexpr int32_t RIGHT_BOTTOM = CanvasGraphics::RIGHT | CanvasGraphics::BOTTOM;
    static constexpr int32_t HCENTER_VCENTER = CanvasGraphics::HCENTER | CanvasGraphics::VCENTER;
    static constexpr int32_t LEFT_VCENTER = CanvasGraphics::LEFT | CanvasGraphics::VCENTER;

    // 0xRRGGBB, indexed by the background kind.
    static constexpr std::array<int32_t, 17> backgroundColors{
        0x18B0F8, 0x1D92B6, 0x00A9E0, 0xF8F870, 0x18D89C, 0x31E8F7, 0x369493, 0x6ACEAD, 0xDEB06B,
        0x82A7B8, 0xF48B8C, 0x101010, 0xD4E6EB, 0xE8F8F8, 0x18D89C, 0x282848, 0x3E3E3E,
    };
};

}  // namespace rpg
