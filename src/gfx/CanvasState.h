#pragma once

#include <cstdint>
#include <string>

namespace rpg {

// What drawing and layout read of the running canvas: its logical size, the tick clock,
// the graphics level and the folder of packaged resources. The engine keeps the storage so
// that it never has to reach up into the game for them; the shell writes them under its
// own names (CanvasState::screenWidth and CanvasState::resourceFolder are these very variables).
class CanvasState {
public:
    static int32_t screenWidth;
    static int32_t screenHeight;
    static int32_t halfWidth;
    static int32_t halfHeight;
    static bool lowGraphics;
    static int32_t tickCount;
    static int64_t tickTime;
    static std::string resourceFolder;

    static void resetStatics();
};

}  // namespace rpg
