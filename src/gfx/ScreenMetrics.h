#pragma once

namespace rpg {

// The physical screen size, captured once at start.
class ScreenMetrics {
public:
    static float physicalWidth;
    static float physicalHeight;
    static bool captured;
    static void captureScreenSize(int width, int height);
    static void resetStatics();
};

}  // namespace rpg
