/*
 * Cuts vertical strip images into equal frames and draws one frame at a time. The sizes come
 * either from the built-in table, by id, or from the loaded image itself. A missing image leaves
 * the object empty instead of failing, and drawFrame then returns at once. Drawing goes through
 * frameOffset, which turns a frame number into a row offset inside the strip.
 */
#include "fx/FrameImage.h"

#include <algorithm>
#include <exception>

#include "core/IntOps.h"
#include "fx/FxAssets.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"

namespace rpg {

const std::array<FrameImage::EffectImageSize, FrameImage::EFFECT_IMAGES> FrameImage::EFFECT_IMAGE_TABLE = [] {
    std::array<EffectImageSize, EFFECT_IMAGES> table{};
    for (size_t i = 0; i < table.size(); ++i) {
        const FxAssets::EffectStripSize& s = FxAssets::EFFECT_STRIP_SIZES[i];
        table[i] = {s.width, s.height, s.frames};
    }
    return table;
}();

ImagePtr FrameImage::loadEffectImage(int32_t effectImageId) {
    if (effectImageId < 0) return nullptr;
    try {
        return Image::loadImage(FxAssets::effectStripName(effectImageId));
    } catch (const std::exception&) {
        return nullptr;
    }
}

FrameImage::FrameImage(int32_t effectImageId) : image(loadEffectImage(effectImageId)) {
    // A negative id has already given a null image, so the table index below stays within 0-28.
    if (!image || effectImageId >= EFFECT_IMAGES) {
        image = nullptr;
        return;
    }
    const EffectImageSize& size = EFFECT_IMAGE_TABLE[size_t(effectImageId)];
    frameWidth = size.width;
    frameCount = size.frames;
    // Id 9 is 525 high with 7 frames, so each is 75 high.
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
    // The constructor works the count out again from the rounded-down height: an image 10 high
    // asked for 4 frames gets frames 2 high and a count of 5.
    return std::make_shared<FrameImage>(image, CanvasGraphics::getImageWidth(image),
                                        CanvasGraphics::getImageHeight(image) / std::max(1, frameCount));
}

int32_t FrameImage::frameOffset(int32_t frame) const {
    // With 4 frames of 30, frame 4 gives 120 and frame -1 gives -30; both fall outside 0-90 and
    // become 90.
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
