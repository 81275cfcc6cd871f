#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "fx/Fwd.h"
#include "gfx/Fwd.h"

namespace rpg {

// Where each body part of a character is drawn in each of its 33 frames, and the other
// class-wide tables and images of the character look.
class CharacterStateTable {
public:
    static constexpr int32_t FRAME_COUNT = 33;

    // Per part: the index into the part's images and the part's offset in the frame.
    struct PartPlace {
        int32_t image;
        int32_t dx;
        int32_t dy;
    };
    struct Frame {
        PartPlace head;
        PartPlace legs;
        PartPlace body;
    };

    // The frame's row; a frame outside 0 to 32 is the caller's error and a fault.
    static const Frame& frame(int32_t e);

    // Offsets of the body aura by frame 0 to 31; frame 32 has none.
    static constexpr int32_t AURA_ROWS = 32;
    static const std::array<std::array<int32_t, 2>, AURA_ROWS> auraOffsets;
    // Frames that show the moving aura images.
    static bool isMovingAuraFrame(int32_t e);

    // Rows of part ids headed by a head id: that head shows the row's parts in turn.
    static std::vector<std::vector<int32_t>> animatedPartTable;

    // Closed eyes: image A for classes 0 and 2, image B for class 1.
    static std::array<ImagePtr, 2> blinkImages;
    // The built-in mount sheets 0 to 9.
    static std::array<ImagePtr, 10> mountImages;
    // 14 x 10 frames of the eyes of head 934, made on first use.
    static FrameImagePtr eyeFrames;
    // Loads the blink images and mount sheets.
    static void loadImages();

    static void resetStatics();
};

}  // namespace rpg
