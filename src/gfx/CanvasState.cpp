/*
 * Defines the shared canvas variables and hands a StaticReset object the function that puts them
 * back to their starting values, so the values in resetStatics must stay equal to those in the
 * definitions.
 */
#include "gfx/CanvasState.h"

#include "core/StaticReset.h"

namespace rpg {

int32_t CanvasState::screenWidth = 0;
int32_t CanvasState::screenHeight = 0;
int32_t CanvasState::halfWidth = 0;
int32_t CanvasState::halfHeight = 0;
bool CanvasState::lowGraphics = false;
int32_t CanvasState::tickCount = 0;
int64_t CanvasState::tickTime = 0;
std::string CanvasState::resourceFolder = "res/";

namespace {
StaticReset canvasStateReset(StartupRank::Graphics, &CanvasState::resetStatics);
}  // namespace

void CanvasState::resetStatics() {
    screenWidth = screenHeight = halfWidth = halfHeight = 0;
    lowGraphics = false;
    tickCount = 0;
    tickTime = 0;
    resourceFolder = "res/";
}

}  // namespace rpg
