/*
 * Keeps the screen size in statics, written by one capture call and returned to zero by the reset.
 */
#include "gfx/ScreenMetrics.h"

#include <string>

#include "core/StaticReset.h"
#include "net/Log.h"

namespace rpg {

float ScreenMetrics::physicalWidth = 0;
float ScreenMetrics::physicalHeight = 0;
bool ScreenMetrics::captured = false;

namespace {
StaticReset metricsReset(StartupRank::Application, &ScreenMetrics::resetStatics);
}  // namespace

void ScreenMetrics::captureScreenSize(int width, int height) {
    Log::info("screen size " + std::to_string(width) + " x " + std::to_string(height));
    physicalWidth = float(width);
    physicalHeight = float(height);
    // Tells a real capture from the initial zeros, which the size alone could not do if 0 were
    // passed in.
    captured = true;
}

void ScreenMetrics::resetStatics() {
    physicalWidth = physicalHeight = 0;
    captured = false;
}

}  // namespace rpg
