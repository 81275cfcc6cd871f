#pragma once

#include <string>
#include <vector>

#include "data/TileMap.h"
#include "gfx/CanvasGraphics.h"
#include "platform/RecordingRenderer.h"
#include "screens/GameScreen.h"

namespace rpg::test {

// Each marker paints one 1-pixel-high bar whose width names it, at its world point, so the
// recorded draw list shows both the order of the layers and the translation they are under.
inline void mark(CanvasGraphics& g, int32_t id, int32_t x, int32_t y) {
    g.setColor(0xFFFFFF);
    g.fillRect(x, y, id, 1);
}

// The markers' bars, in paint order, as "id@x,y" in screen pixels.
inline std::vector<std::string> marksOf(const platform::RecordingRenderer& renderer) {
    std::vector<std::string> out;
    for (const platform::RecordedCall& call : renderer.calls()) {
        // A fill is a textured draw of its colour.
        if (call.op != platform::RecordedCall::Op::DrawTexture || call.rect.h != 1) continue;
        out.push_back(std::to_string(int(call.rect.w)) + "@" + std::to_string(int(call.rect.x)) + "," +
                      std::to_string(int(call.rect.y)));
    }
    return out;
}

// A 200 x 50 map of 24-pixel tiles at zoom 1, the camera free to move over all of it.
inline void useWorldMap() {
    CanvasGraphics::zoom = 1;
    TileMap::tileSize = 24;
    TileMap::mapWidth = 200;
    TileMap::mapHeight = 50;
    GameScreen::cameraMaxX = 24 * 199 - 400;
    GameScreen::cameraMaxY = 24 * 49 - 300;
}

}  // namespace rpg::test
