#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/Object.h"
#include "core/ObjectVector.h"
#include "gfx/Fwd.h"

namespace rpg {

class CanvasGraphics;

// Ambient decoration a map asks for, by kind: kind 10 is a line of sparkles along the water
// surface, kind 3 turns on the background's periodic flash; every other kind draws nothing.
class MapParticleLayer : public Object {
public:
    static constexpr int32_t WATER_SPARKLE = 10;
    static constexpr int32_t BACKGROUND_FLASH = 3;
    static constexpr int32_t SPARKLES = 30;

    explicit MapParticleLayer(int32_t kind);

    int32_t kind = 0;
    std::array<int32_t, SPARKLES> sparkleX{}, sparkleY{};
    int32_t sparkleCount = 0;
    int32_t surfaceY = 0;
    int32_t colour = 0;

    void paint(CanvasGraphics& g) const;

    // The layers of the current map, in the order they were made.
    static ObjectVector<std::shared_ptr<MapParticleLayer>> layers;
    static ImagePtr surfaceSparkleImage, deepSparkleImage;
    // A layer the map asks for; none while the graphics are reduced.
    static void addParticleLayer(int32_t kind);
    // The water's own sparkle line, made whatever the graphics setting.
    static void addWaterSparkle(int32_t colour, int32_t surfaceY);
    static void paintAll(CanvasGraphics& g);
    // The state the layers share, put back for a new map.
    static void resetShared();

    static void resetStatics();
};

}  // namespace rpg
