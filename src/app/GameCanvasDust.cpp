// The canvas's two dust puffs: placed by characters as they land or run, animated by the
// canvas tick and drawn with the world.

#include <string>

#include "app/AppAssets.h"
#include "app/GameCanvas.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"

namespace rpg {

using G = CanvasGraphics;

std::array<GameCanvas::DustSlot, 2> GameCanvas::dustSlots;
std::array<ImagePtr, GameCanvas::DUST_FRAMES> GameCanvas::dustImages;

bool GameCanvas::placeDust(int32_t side, int32_t x, int32_t y) {
    DustSlot& slot = dustSlots[side == 1 ? 0 : 1];
    // A puff still playing is never moved or restarted: the caller gets false and the new position
    // is dropped.
    if (slot.counter != -1 || lowGraphics) return false;
    slot.counter = 0;
    slot.x = x;
    slot.y = y;
    return true;
}

void GameCanvas::updateDust() {
    for (DustSlot& slot : dustSlots) {
        if (slot.counter == -1) continue;
        // A placed puff starts at 0 and counts up to 7; the eighth call reaches 4 * 2 = 8 and puts
        // -1 back, which frees the slot.
        if (++slot.counter >= DUST_FRAMES * DUST_TICKS_PER_FRAME) slot.counter = -1;
    }
}

void GameCanvas::paintDust(CanvasGraphics& g) {
    for (const DustSlot& slot : dustSlots) {
        if (slot.counter < 0) continue;
        // Integer division holds each frame for two ticks: counter 5 gives frame 2, and the
        // highest, 7, gives frame 3.
        const ImagePtr& image = dustImages[size_t(slot.counter / DUST_TICKS_PER_FRAME) % dustImages.size()];
        g.drawImage(image, slot.x, slot.y, G::BOTTOM | G::HCENTER);
    }
}

void GameCanvas::loadDustImages() {
    for (size_t i = 0; i < dustImages.size(); ++i) {
        dustImages[i] = Image::loadImage(AppAssets::DUST_PREFIX + std::to_string(i) + AppAssets::DUST_SUFFIX);
    }
}

void GameCanvas::resetDust() {
    // A default slot has counter -1, so both slots become free.
    dustSlots.fill(DustSlot{});
    dustImages.fill(nullptr);
}

}  // namespace rpg
