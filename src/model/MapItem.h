#pragma once

#include <cstdint>
#include <vector>

#include "gfx/Fwd.h"
#include "model/Fwd.h"
#include "model/MapObject.h"

namespace rpg {

class CanvasGraphics;

// An item lying on the ground of the map: it rises and falls into place when dropped,
// flies into the character that picks it up and then leaves the map. Items of the
// orbiting type show a blinking marker and a spark circling them instead of their icon.
class MapItem : public MapObject {
public:
    static constexpr int32_t ORBIT_POINTS = 120;
    static constexpr int32_t ORBIT_ANGLE_STEP = 3;
    // The motion states.
    static constexpr int8_t STATE_RESTING = 1;
    static constexpr int8_t STATE_FLYING = 2;
    // The sparkle effect over an orbiting item.
    static constexpr int32_t SPARKLE_EFFECT = 114;

    // From the map info: lying in place. The orbit parameter counts only for the
    // orbiting type (its radius, as a 16-bit value).
    MapItem(int32_t ownerId, int32_t mapItemId, int32_t templateId, int32_t x, int32_t y, int32_t orbitParameter);
    // Dropped from (sourceX, sourceY): rises, then falls straight down onto its target.
    static MapItemPtr dropped(int32_t mapItemId, int32_t templateId, int32_t sourceX, int32_t sourceY,
                              int32_t targetX, int32_t targetY);

    int32_t getX() override { return x; }
    int32_t getY() override { return y; }
    int32_t getWidth() override { return 20; }
    int32_t getHeight() override { return 20; }
    void stopMoving() override {}
    bool isGone() override { return false; }

    // Towards the picker: a quarter of the distance per tick, removed once it sits on it.
    void flyTo(int32_t px, int32_t py);
    void update();
    void paint(CanvasGraphics& g);
    // The circling spark, drawn before the tiles.
    void paintOrbit(CanvasGraphics& g);
    bool isOrbiting() const;

    int32_t mapItemId = 0;
    ItemTemplatePtr itemTemplate;
    int32_t ownerId = 0;
    int32_t x = 0, y = 0;
    int32_t targetX = 0, targetY = 0;
    int32_t stepX = 0, stepY = 0;
    // 1 resting or moving to its target, 2 flying to a picker, 0 and below rising.
    int8_t motionState = STATE_RESTING;
    int32_t orbitRadius = 0;
    int32_t orbitCentreX = 0, orbitCentreY = 0;
    int32_t orbitAngle = 0, orbitAngleStep = 0, orbitPointCount = 0;
    // Empty until the orbit is computed, which low detail skips.
    std::vector<int32_t> orbitX, orbitY, orbitCos, orbitSin;
    int32_t orbitIndex = 0;
    int32_t blinkCounter = 0;
    int32_t pickTries = 0;

    // The glow of map items, also shown over a dead character.
    static ImagePtr glowImage;
    static ImagePtr markerImageA, markerImageB, sparkImage;
    // Drawn over the icon of a focused icon button without a focus image of its own.
    static ImagePtr focusFrameImage;
    // The task flag of the world map and the guide arrow.
    static ImagePtr taskMarkImage;
    static bool imagesLoaded;
    static void loadImages();

    static void resetStatics();

private:
    MapItem() = default;
    void initOrbit();
    void computeOrbit();
    void updateOrbit();
    void moveAxis(int32_t& value, int32_t step, int32_t target);
    // Whether the own character focuses this item.
    bool isFocused() const;
};

}  // namespace rpg
