#pragma once

#include <cstdint>
#include <memory>

#include "app/Screen.h"

namespace rpg {

class CanvasGraphics;

// The world screen.
// TODO(world-core): the camera follow, the map lists, the world and HUD paint, input and
// the rest of the screen; only the camera and view the map background and the map popups
// read, and the popup parts of the tick, paint and tap, are here.
class GameScreen : public Screen {
public:
    // The screen, made when missing.
    static std::shared_ptr<GameScreen> getInstance();
    // The screen if it has been made (null otherwise); reading it never makes one.
    static std::shared_ptr<GameScreen> instance;
    // True while the game screen is the canvas's current screen.
    static bool isCurrent();

    // Top-left of the camera, map pixels.
    static int32_t cameraX;
    static int32_t cameraY;
    // The logical screen size the world is shown in, and two thirds of its height.
    static int32_t viewWidth;
    static int32_t viewHeight;
    static int32_t horizonY;
    // Set to -1 whenever a new background is loaded.
    static int32_t backgroundMarker;

    // While either mode is on, the farthest background layer is a fill of overlayColor.
    bool overlayMode = false;
    bool fireworksMode = false;
    int32_t overlayColor = 0;

    // A tap at a map point: the first live popup whose box holds the point (edges included)
    // and that carries a command starts its countdown; true when one did.
    static bool tapMapPopup(int32_t x, int32_t y);

    void paint(CanvasGraphics& g) override;
    void update() override;

    static void resetStatics();
};

}  // namespace rpg
