#pragma once

namespace rpg::platform {

// One fixed tick every 20 ms: 50 ticks a second, times the host's time scale.
inline constexpr int FIXED_STEP_MS = 20;
// The phone build's fixed step: its time scale of 5 brings it back to 50 ticks a second.
inline constexpr int PHONE_FIXED_STEP_MS = 100;
// A frame never runs more ticks than this; time beyond it is dropped so a stall
// does not turn into a burst of catch-up ticks.
inline constexpr int MAX_TICKS_PER_FRAME = 5;
// The most frames a second a real run takes; it paints at most once a tick, and a display
// with vertical sync paces its presents as well.
inline constexpr int DEFAULT_FRAME_RATE = 120;

// The smallest window: below it the entry screens' panels and buttons no longer fit beside
// each other.
inline constexpr int MIN_WINDOW_WIDTH = 480;
inline constexpr int MIN_WINDOW_HEIGHT = 320;

}  // namespace rpg::platform
