#pragma once

#include <cstdint>
#include <vector>

#include "fx/Fwd.h"
#include "core/Object.h"

namespace rpg {

class CanvasGraphics;

// A small animated sprite that follows a character around, easing a quarter of the way to
// its target each tick.
class CompanionSprite : public Object {
public:
    static constexpr int32_t DEFAULT_FRAME_SIZE = 32;
    static constexpr int32_t REMOVAL_EFFECT = 60;

    CompanionSprite();

    // Ignored for a count of 0 or less.
    void setCustomFrames(int32_t count, std::vector<int32_t> frames, int32_t width, int32_t height);
    // Where the sprite heads for, from its owner (every few ticks by the owner's update).
    void followOwner(int32_t ownerX, int32_t ownerY, int32_t ownerDirection);
    void updateSprite();
    void paintSprite(CanvasGraphics& g);
    void showSpriteEffect();
    // The bob of the default sheet: 1 px down during part of every ten ticks.
    int32_t bob() const;

    int16_t spriteImageId = 0;
    InfoPtr spriteInfo;
    int32_t spriteFacing = 1;
    int32_t spriteFrame = 0;
    int32_t currentX = 0, currentY = 0;
    int32_t targetX = 0, targetY = 0;
    int32_t fractionX = 0, fractionY = 0;
    std::vector<int32_t> frameList{0, 1, 2, 1};
    int32_t frameCursor = 0;
    int32_t customFrameCount = -1;
    int32_t frameWidth = DEFAULT_FRAME_SIZE, frameHeight = DEFAULT_FRAME_SIZE;

private:
    static void ease(int32_t& current, int32_t& fraction, int32_t target);
};

}  // namespace rpg
