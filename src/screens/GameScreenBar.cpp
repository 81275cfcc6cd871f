/*
 * Draws a horizontal bar from one image that holds three pieces side by side: left end, middle and
 * right end. The bar is laid out at its full width, and a clip of the given length cuts off the
 * unfilled part, so the pieces never need scaling.
 */
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {
constexpr int32_t PIECE = 15;
constexpr int32_t BAR_HEIGHT = 13;
}  // namespace

void GameScreen::paintBar(CanvasGraphics& g, const ImagePtr& bar, int32_t x, int32_t y, int32_t width,
                          int32_t length) {
    if (!bar) return;
    const CanvasGraphics::ClipState before = g.saveClip();
    g.setClip(x, y, length, BAR_HEIGHT);
    g.drawRegion(bar, 0, 0, PIECE, BAR_HEIGHT, CanvasGraphics::TRANS_NONE, x, y, 0);
    if (width > 44) {
        // The middle pieces stop short of the last two places, which are drawn below. With width
        // 100 they start at 15, 30, 45 and 60, and the piece at 70 overlaps the last of them to
        // close the gap.
        for (int32_t px = x + PIECE; px < x + width - 2 * PIECE; px += PIECE) {
            g.drawRegion(bar, PIECE, 0, PIECE, BAR_HEIGHT, CanvasGraphics::TRANS_NONE, px, y, 0);
        }
    }
    g.drawRegion(bar, PIECE, 0, PIECE, BAR_HEIGHT, CanvasGraphics::TRANS_NONE, x + width - 2 * PIECE, y, 0);
    g.drawRegion(bar, 2 * PIECE, 0, PIECE, BAR_HEIGHT, CanvasGraphics::TRANS_NONE, x + width - PIECE, y, 0);
    g.restoreClip(before);
}

}  // namespace rpg
