#pragma once

#include <cstdint>

#include "core/Object.h"
#include "gfx/Fwd.h"

namespace rpg {

class CanvasGraphics;

// The on-screen stick of touch layouts, used only in joystick mode. A touch that starts in
// its zone centres the stick under the finger; from then on the direction of the drag is
// written into the canvas's direction keys, held and pressed, so the movement keys work as
// with a key pad. It never moves the character and sends nothing.
class VirtualJoystick : public Object {
public:
    enum class Mode { Small, Medium, Large };

    static constexpr int32_t RADIUS = 28;
    // The knob keeps the last direction while the finger is this close to the centre.
    static constexpr int32_t DEAD_ZONE = 4;
    // The ring slots a steady drag may differ by in both axes.
    static constexpr int32_t STEADY_THRESHOLD = 2;

    // Size flags from the canvas width it is made at, the starting zone.
    VirtualJoystick();

    void update();
    void paint(CanvasGraphics& g);
    bool isActive() const;
    bool isPointerSteady(int32_t threshold) const;
    bool isPointerOverJoystick() const;
    // Lets go of every held key of the canvas, keyboard keys included.
    static void releaseKeys();

    // The direction keys a stick angle holds, as a bit set of the values below.
    static constexpr int32_t KEY_UP = 1, KEY_LEFT = 2, KEY_RIGHT = 4, KEY_DOWN = 8;
    static int32_t keysForAngle(int32_t angle);

    // Small below 300 logical pixels, medium 300 to 380, large above 380; the skill-bar
    // layout reads it with x.
    Mode mode = Mode::Small;
    int32_t x = 0;

    int32_t baseX = 0, baseY = 0;
    int32_t knobX = 0, knobY = 0;
    int32_t lastKnobX = 0, lastKnobY = 0;
    int32_t radius = RADIUS;
    int32_t distance = 0;
    int32_t pressX = 0, pressY = 0;
    int32_t dx = 0, dy = 0;
    int32_t distanceSquared = 0;
    int32_t angle = 0;
    // Absolute edges, inclusive.
    int32_t zoneLeft = 0, zoneTop = 0, zoneRight = 0, zoneBottom = 0;
    bool steering = false;
    bool isSmall = false;
    bool isMedium = false;
    bool isLarge = false;

    // The stick's two images, drawn centred on the base and on the knob; the game screen
    // loads them with its own.
    static ImagePtr baseImage;
    static ImagePtr knobImage;
    static void resetStatics();

private:
    void setKeys(int32_t keys);
    void setPaintZone();
};

}  // namespace rpg
