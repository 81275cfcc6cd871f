#pragma once

#include <cstdint>

#include "gfx/Fwd.h"

namespace rpg {

class CanvasGraphics;

// The small figure that floats beside the own character while the server's letter challenge
// runs, carrying the challenge picture and the letters typed so far. It moves per repaint,
// a quarter of the way to its target each time. Class-wide state only.
class GuideMascot {
public:
    static constexpr int32_t FRAME_SIZE = 40;
    static constexpr int32_t END_EFFECT = 18;

    // Frames of 40 x 40 stacked downwards.
    static ImagePtr mascotImage;
    static int32_t mascotX, mascotY, mascotTargetX, mascotTargetY;
    static int32_t mascotFractionX, mascotFractionY;
    static int32_t mascotFrame, mascotFrameTicks;
    static int32_t mascotFacing;
    // The server's answer to a letter: the mascot jumps onto the character for 5 paints.
    static bool mascotBump;
    static int32_t mascotBumpTicks;
    // The server ended the challenge: the next paint plays the end effect and clears it.
    static bool challengeEnded;

    // x, y: the own character's map position.
    static void paint(CanvasGraphics& g, int32_t x, int32_t y);
    static void stepMotion();
    static void loadImage();
    static void resetStatics();
};

}  // namespace rpg
