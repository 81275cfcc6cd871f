#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/RandomSource.h"

namespace rpg {

class CanvasGraphics;

// One spark of a burst. Its coordinates have y pointing up: (x, y) is drawn at
// (screenWidth - x, screenHeight - y).
class FireworkSpark {
public:
    static constexpr int64_t STEP_PERIOD = 150;
    FireworkSpark(int32_t x, int32_t y, int32_t speed, int32_t angle, int32_t colour);

    int32_t screenWidth = 0, screenHeight = 0;
    int32_t speed = 0;
    int32_t startX = 0, startY = 0;
    int32_t x = 0, y = 0;
    int32_t angle = 0;
    int32_t steps = 0;
    int32_t colour = 0;
    float gravity = 1.0f;
    int64_t lastStepTime = 0;
    bool moving = true;
    std::array<int32_t, 2> trailX{}, trailY{};

    void paint(CanvasGraphics& g);
    // One step once 150 ms have passed since the last.
    void step();
};

// 72 sparks leaving one point 5 degrees apart.
class FireworkBurst {
public:
    static const std::array<int32_t, 8> COLOURS;
    FireworkBurst(int32_t x, int32_t y, int32_t angleStep, int32_t sparkCount);

    int32_t x = 0, y = 0;
    int32_t angleStep = 5;
    int32_t sparkCount = 72;
    RandomSource random;
    std::vector<FireworkSpark> sparks;

    void paint(CanvasGraphics& g);
};

// The fireworks drawn behind the map while a world notice carries the fireworks marker: a
// launch counts 33 steps of 150 ms, then its burst replaces the one before. It is advanced
// only by its paint, so it stands still while nobody paints it.
class FireworksShow {
public:
    static constexpr int64_t STEP_PERIOD = 150;
    static constexpr int32_t LAUNCH_STEPS = 32;
    static constexpr int32_t BURST_SPARKS = 72;
    static constexpr int32_t BURST_ANGLE_STEP = 5;

    static RandomSource random;
    static std::vector<std::unique_ptr<FireworkBurst>> bursts;
    static int32_t launchSteps;
    static bool launchPending;
    static int64_t lastStepTime;
    static int32_t launchKind;

    static void paint(CanvasGraphics& g);
    static void resetStatics();
};

}  // namespace rpg
