#include "fx/FrameImage.h"

#include <algorithm>
#include <exception>

#include "core/IntOps.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"

namespace rpg {

const std::array<FrameImage::EffectImageSize, FrameImage::EFFECT_IMAGES> FrameImage::EFFECT_IMAGE_TABLE{{
    {68, 264, 4}, {30, 120, 4}, {66, 280, 4}, {0, 0, 1},    {111, 68, 2}, {90, 68, 2},  {125, 68, 2},
    {47, 282, 6}, {10, 40, 4},  {92, 525, 7}, {62, 372, 6}, {80, 352, 4}, {80, 352, 4}, {80, 352, 4},
    {72, 240, 3}, {20, 42, 3},  {65, 160, 4}, {50, 300, 6}, {84, 168, 2}, {90, 540, 6}, {180, 900, 6},
    {62, 186, 3}, {34, 80, 4},  {140, 560, 4}, {64, 600, 6}, {36, 200, 5}, {35, 200, 5}, {50, 250, 5},
    {50, 240, 6},
}};

ImagePtr FrameImage::loadEffectImage(int32_t effectImageId) {
    if (effectImageId < 0) return nullptr;
    try {
        return Image::loadImage(effectImageName(effectImageId));
    } catch (const std::exception&) {
        return nullptr;
    }
}

FrameImage::FrameImage(int32_t effectImageId) : image(loadEffectImage(effectImageId)) {
    if (!image || effectImageId >= EFFECT_IMAGES) {
        image = nullptr;
        return;
    }
    const EffectImageSize& size = EFFECT_IMAGE_TABLE[size_t(effectImageId)];
    frameWidth = size.width;
    frameCount = size.frames;
    frameHeight = size.frames == 0 ? 0 : size.height / size.frames;
}

FrameImage::FrameImage(ImagePtr image, int32_t frameWidth, int32_t frameHeight) : image(std::move(image)) {
    if (!this->image) return;
    this->frameWidth = frameWidth;
    this->frameHeight = frameHeight;
    const int32_t count = frameHeight == 0 ? 0 : CanvasGraphics::getImageHeight(this->image) / frameHeight;
    frameCount = count < 2 ? 1 : count;
}

FrameImagePtr FrameImage::load(const std::string& name, int32_t frameCount) {
    ImagePtr image = Image::loadImage(name);
    if (!image) return nullptr;
    return std::make_shared<FrameImage>(image, CanvasGraphics::getImageWidth(image),
                                        CanvasGraphics::getImageHeight(image) / std::max(1, frameCount));
}

int32_t FrameImage::frameOffset(int32_t frame) const {
    const int32_t offset = frameHeight * std::min(frameCount, frame);
    const int32_t last = (frameCount - 1) * frameHeight;
    return offset < 0 || offset > last ? last : offset;
}

void FrameImage::drawFrame(CanvasGraphics& g, int32_t frame, int32_t x, int32_t y, int32_t transform,
                           int32_t anchor) const {
    if (!image) return;
    g.drawRegion(image, 0, frameOffset(frame), frameWidth, frameHeight, transform, x, y, anchor);
}

}  // namespace rpg
