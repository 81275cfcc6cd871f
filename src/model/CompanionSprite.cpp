/*
 * Moves and draws a sprite that trails its owner. followOwner sets only the target and the facing;
 * updateSprite then eases the current position towards that target and steps the frame list, and
 * paintSprite draws the result without changing it.
 */
#include "model/CompanionSprite.h"
#include "fx/Info.h"

#include <algorithm>

#include "app/GameCanvas.h"
#include "core/IntOps.h"
#include "data/TileMap.h"
#include "fx/ImageEffect.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "core/GameMath.h"

namespace rpg {

CompanionSprite::CompanionSprite() : spriteInfo(std::make_shared<Info>()) { spriteFrame = GameMath::randomRange(0, 3); }

void CompanionSprite::setCustomFrames(int32_t count, std::vector<int32_t> frames, int32_t width, int32_t height) {
    // A positive count switches painting to the custom size and stops the bob; the animation
    // itself runs by the length of the list.
    if (count <= 0) return;
    frameList = std::move(frames);
    customFrameCount = count;
    frameWidth = width;
    frameHeight = height;
    frameCursor = 0;
}

void CompanionSprite::followOwner(int32_t ownerX, int32_t ownerY, int32_t ownerDirection) {
    const int32_t wanted = ownerDirection == 1 ? ownerX - 20 : ownerX + 20;
    // On a map narrower than 200 px the lower bound wins and the target is 100.
    targetX = std::max(100, std::min(wanted, TileMap::pixelWidth - 100));
    targetY = ownerY - 40;
    spriteFacing = ownerX < currentX ? -1 : 1;
}

void CompanionSprite::ease(int32_t& current, int32_t& fraction, int32_t target) {
    if (current == target) return;
    // Works in sixteenths of a pixel and keeps the remainder, so small gaps still close. From 0 to
    // 10 with fraction 0, a is 40: current gains 2 and fraction becomes 8.
    const int32_t a = fraction + (target - current) * 4;
    fraction = a & 15;
    current += shr(a, 4);
}

void CompanionSprite::updateSprite() {
    ease(currentX, fractionX, targetX);
    ease(currentY, fractionY, targetY);
    if (GameCanvas::tickCount % 3 == 0 && !frameList.empty()) {
        // The list may have been replaced by a shorter one.
        if (frameCursor < 0 || frameCursor >= int32_t(frameList.size())) frameCursor = 0;
        spriteFrame = frameList[size_t(frameCursor)];
        frameCursor += 1;
        if (frameCursor >= int32_t(frameList.size())) frameCursor = 0;
    }
}

int32_t CompanionSprite::bob() const {
    return customFrameCount <= 0 && imod(GameCanvas::tickCount, 10) > 5 ? 1 : 0;
}

void CompanionSprite::paintSprite(CanvasGraphics& g) {
    const bool custom = customFrameCount > 0;
    const int32_t w = custom ? frameWidth : DEFAULT_FRAME_SIZE;
    const int32_t h = custom ? frameHeight : DEFAULT_FRAME_SIZE;
    SmallImageStore::drawSmallImageFrame(g, spriteImageId, spriteFrame, currentX, currentY + 3 + bob(), w, h,
                                         spriteFacing == 1 ? CanvasGraphics::TRANS_NONE : CanvasGraphics::TRANS_MIRROR,
                                         CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
}

void CompanionSprite::showSpriteEffect() {
    ImageEffect::playAt(REMOVAL_EFFECT, currentX, currentY + 3 + bob(), 1);
}

}  // namespace rpg
