// The world's extra layers: the heads of the head-only characters, the own world command
// button, the two overlay images, the foreground strip of its map, and the arrival's tint
// of the world mask.

#include <exception>
#include <string>

#include "app/GameCanvas.h"
#include "data/TileMap.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "model/Character.h"
#include "net/Log.h"
#include "screens/GameScreen.h"
#include "ui/Command.h"

namespace rpg {

namespace {
using G = CanvasGraphics;
constexpr const char* HEAD_FAILED_TEXT = "head paint failed";
// The key index of the world button.
constexpr int32_t WORLD_BUTTON_KEY = 20;
// How far the tint moves the mask's pixels toward the background colour.
constexpr float MASK_TINT_LEVEL = 0.4f;
constexpr int32_t STRIP_LIFT = 70;

void paintHeadOf(CanvasGraphics& g, const CharacterPtr& c) {
    // A character whose head part is not loaded costs only its own head.
    try {
        c->paintHeadAlone(g);
    } catch (const std::exception& e) {
        Log::reportError(std::string(HEAD_FAILED_TEXT) + ": " + e.what());
    }
}
}  // namespace

std::array<GameScreen::OverlaySlot, 2> GameScreen::overlaySlots;
std::vector<ImagePtr> GameScreen::overlayImages;
ImagePtr GameScreen::tintedWorldMask;

void GameScreen::paintHeadsAlone(CanvasGraphics& g) {
    if (TileMap::mapId != HEAD_ONLY_MAP) return;
    for (int32_t i = 0; i < characters.size(); ++i) {
        const CharacterPtr c = characters.elementAt(i);
        if (c && c->headOnly) paintHeadOf(g, c);
    }
    const CharacterPtr own = Character::myCharacter();
    if (own->headOnly) paintHeadOf(g, own);
}

void GameScreen::paintWorldCommand(CanvasGraphics& g) {
    const std::shared_ptr<Command> button = Character::myCharacter()->focusButton;
    if (!button) return;
    // The button is placed in screen pixels; the world is drawn under the camera.
    const ImagePtr& image = GameCanvas::keysHeld[size_t(WORLD_BUTTON_KEY)] ? imgWorldButtonPressed : imgWorldButton;
    g.drawImage(image, button->x + cameraX, button->y + cameraY, G::HCENTER | G::VCENTER);
}

void GameScreen::paintOverlayImages(CanvasGraphics& g) {
    for (const OverlaySlot& slot : overlaySlots) {
        if (slot.imageIndex < 0 || size_t(slot.imageIndex) >= overlayImages.size()) continue;
        const ImagePtr& image = overlayImages[size_t(slot.imageIndex)];
        if (!image) continue;
        g.drawRegion(image, 0, 0, image->getWidth(), image->getHeight(),
                     slot.orientation == 1 ? G::TRANS_NONE : G::TRANS_MIRROR, slot.x, slot.y, G::HCENTER | G::VCENTER);
    }
}

void GameScreen::paintForegroundStrip(CanvasGraphics& g) {
    if (TileMap::mapId != FOREGROUND_STRIP_MAP) return;
    // The canvas's first frame piece, with the size it keeps of it.
    const ImagePtr& strip = GameCanvas::frameImages[0];
    const int32_t w = GameCanvas::frameImageWidths[0], h = GameCanvas::frameImageHeights[0];
    if (!strip || w <= 0) return;
    const int32_t y = TileMap::pixelHeight - h - STRIP_LIFT;
    for (int32_t x = 0; x < TileMap::pixelWidth; x += w) g.drawImageTopLeft(strip, x, y);
}

void GameScreen::tintWorldMask() {
    const int32_t layers = MapBackground::layerCount;
    const int32_t colour = layers > 0 && layers <= MapBackground::MAX_LAYERS
                               ? MapBackground::layerBottomColors[size_t(layers - 1)]
                               : MapBackground::baseColor;
    tintedWorldMask = imgWorldMask ? CanvasGraphics::blend(imgWorldMask, MASK_TINT_LEVEL, colour) : nullptr;
}

}  // namespace rpg
