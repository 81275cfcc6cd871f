/*
 * Draws a caption button of variable width from two sets of three images, plain and focused, kept
 * in statics that the buttons share. The first paint cuts both sets from their packaged textures
 * at the zoom then in force, and later paints reuse them until resetStatics drops them. After
 * that, paint picks a set by focus, lays it out with paintSlicesAcross and draws the caption on
 * top.
 */
#include "ui/SlicedButton.h"

#include <exception>
#include <string>

#include "core/ByteArrays.h"
#include "core/IntOps.h"
#include "core/StaticReset.h"
#include "gfx/BackgroundAssets.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "net/Log.h"
#include "platform/Png.h"
#include "gfx/CanvasState.h"

namespace rpg {

std::array<ImagePtr, 3> SlicedButton::normalSlices;
std::array<ImagePtr, 3> SlicedButton::focusedSlices;
bool SlicedButton::slicesLoaded = false;

namespace {
StaticReset slicedButtonReset(StartupRank::Graphics, &SlicedButton::resetStatics);

// The packaged texture scaled to three slices at the zoom in force, cut in three.
std::array<ImagePtr, 3> cutSlices(const std::string& name) {
    // The cuts are made in scaled pixels: at zoom 2 a slice is 64 by 48, the strip 192 by 48, and
    // the slices start at 0, 64 and 128.
    const int32_t zoom = CanvasGraphics::zoom;
    const int32_t w = SlicedButton::SLICE_WIDTH * zoom, h = SlicedButton::SLICE_HEIGHT * zoom;
    const ImagePtr packaged = Image::createImage(CanvasState::resourceFolder + name);
    platform::Renderer* renderer = CanvasGraphics::renderer();
    const platform::TextureId scaled = Image::scaleTexture(packaged->texture(), 3 * w, h);
    const platform::PixelBuffer pixels = renderer->readPixels(scaled);
    renderer->destroyTexture(scaled);
    // Through the image codec, as every image of the client is made.
    const ImagePtr whole = Image::createImage(ByteArrays::toSigned(platform::encodePng(pixels)));
    std::array<ImagePtr, 3> slices;
    for (int32_t k = 0; k < 3; ++k) slices[size_t(k)] = Image::createSubImage(whole, k * w, 0, w, h, 0);
    return slices;
}

// A null slice counts as zero wide, which makes paintSlicesAcross skip the middle of a set that
// failed to load.
int32_t widthOf(const ImagePtr& image) { return image ? image->getWidth() : 0; }

}  // namespace

void SlicedButton::resetStatics() {
    normalSlices.fill(nullptr);
    focusedSlices.fill(nullptr);
    slicesLoaded = false;
}

void SlicedButton::loadSlices() {
    // Set before the attempt, so a texture that fails is not tried again on the next paint.
    slicesLoaded = true;
    for (auto [slices, name] : {std::pair{&normalSlices, BackgroundAssets::SLICED_NORMAL},
                                std::pair{&focusedSlices, BackgroundAssets::SLICED_FOCUSED}}) {
        // Each set has its own try: a failure in one leaves the other usable.
        try {
            *slices = cutSlices(name);
        } catch (const std::exception& e) {
            Log::reportError(std::string("sliced button texture failed: ") + e.what());
            slices->fill(nullptr);
        }
    }
}

void SlicedButton::paint(CanvasGraphics& g) {
    if (!slicesLoaded) loadSlices();
    if (!caption.empty()) {
        const auto& slices = isFocused ? focusedSlices : normalSlices;
        paintSlicesAcross(slices[0], slices[1], slices[2], x, y, width, g);
    }
    const GameFontPtr& font = isFocused ? GameFont::font07 : GameFont::font06;
    if (font) font->drawString(g, caption, type == 1 ? x + halfWidth : x + 38, y + 7, GameFont::ALIGN_CENTER);
}

void SlicedButton::paintSlicesAcross(const ImagePtr& left, const ImagePtr& middle, const ImagePtr& right, int32_t x,
                                     int32_t y, int32_t width, CanvasGraphics& g) {
    const int32_t leftWidth = widthOf(left), middleWidth = widthOf(middle), rightWidth = widthOf(right);
    // A middle tile of no width would never fill the span.
    if (middleWidth > 0) {
        // Whole tiles stop where the right cap begins. With slices of 32 and a width of 100, one
        // tile goes at 32, the rest is 100 mod 32 = 4, and a strip 4 wide at 64 closes the gap up
        // to the right cap at 68.
        for (int32_t p = leftWidth; p <= width - leftWidth - rightWidth; p += middleWidth) {
            g.drawImage(middle, x + p, y, 0);
        }
        const int32_t rest = imod(width, middleWidth);
        if (rest > 0) {
            g.drawRegion(middle, 0, 0, rest, SLICE_HEIGHT, CanvasGraphics::TRANS_NONE, x + width - middleWidth - rest,
                         y, 0);
        }
    }
    // The caps come last, so they cover whatever the middle part overlaps on a narrow button.
    g.drawImage(left, x, y, 0);
    g.drawImage(right, x + width - rightWidth, y, 0);
}

}  // namespace rpg
