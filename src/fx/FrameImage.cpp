#include "fx/FrameImage.h"

#include "core/IntOps.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"

namespace rpg {

FrameImage::FrameImage(ImagePtr image, int32_t frameWidth, int32_t frameHeight)
    : image(std::move(image)), frameWidth(frameWidth), frameHeight(frameHeight) {
    if (this->image && frameHeight > 0) frameCount = CanvasGraphics::getImageHeight(this->image) / frameHeight;
}

FrameImagePtr FrameImage::load(const std::string& name, int32_t frameCount) {
    ImagePtr image = Image::loadImage(name);
    if (!image || frameCount <= 0) return nullptr;
    return std::make_shared<FrameImage>(image, CanvasGraphics::getImageWidth(image),
                                        CanvasGraphics::getImageHeight(image) / frameCount);
}

void FrameImage::drawFrame(CanvasGraphics& g, int32_t frame, int32_t x, int32_t y, int32_t transform,
                           int32_t anchor) {
    if (!ready()) return;
    const int32_t n = imod(frame, frameCount);
    g.drawRegion(image, 0, (n < 0 ? n + frameCount : n) * frameHeight, frameWidth, frameHeight, transform, x, y,
                 anchor);
}

}  // namespace rpg
