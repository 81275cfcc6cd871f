/*
 * Turns a finger's drag into the canvas's direction keys and draws the stick. An update either
 * returns the stick to rest, or measures the pointer against the base, places the knob and, if the
 * pointer trail is steady, writes the keys for the angle. The touch zone is shared state: the
 * constructor sets it, paint replaces it and update tests against it. Both update and paint do
 * nothing while GameScreen::joystickMode is 0.
 */
#include "screens/VirtualJoystick.h"

#include <cstdlib>

#include "app/GameCanvas.h"
#include "app/Main.h"
#include "core/StaticReset.h"
#include "store/SystemUtil.h"
#include "gfx/CanvasGraphics.h"
#include "model/Character.h"
#include "core/GameMath.h"
#include "screens/GameScreen.h"

namespace rpg {

ImagePtr VirtualJoystick::baseImage;
ImagePtr VirtualJoystick::knobImage;

namespace {
StaticReset joystickReset(StartupRank::Screens, &VirtualJoystick::resetStatics);

struct DirectionKeys {
    int up, left, right, down;
};

// The canvas's direction indexes: the key-pad digits on phones, the arrows elsewhere.
DirectionKeys directionKeys() {
    if (Main::isMobile()) return {2, 4, 6, 8};
    return {21, 23, 24, 22};
}

bool insideSquare(int32_t px, int32_t py, int32_t cx, int32_t cy, int32_t half) {
    return px >= cx - half && px <= cx + half && py >= cy - half && py <= cy + half;
}
}  // namespace

void VirtualJoystick::resetStatics() {
    baseImage.reset();
    knobImage.reset();
}

VirtualJoystick::VirtualJoystick() {
    const int32_t w = GameCanvas::screenWidth;
    const int32_t h = GameCanvas::screenHeight;
    isSmall = w < 300;
    isMedium = w >= 300 && w <= 380;
    isLarge = w > 380;
    mode = isSmall ? Mode::Small : isMedium ? Mode::Medium : Mode::Large;
    const int32_t quarterHeight = GameCanvas::halfHeight / 2;
    zoneLeft = 0;
    if (w <= 380) {
        zoneTop = quarterHeight;
        zoneRight = GameCanvas::halfWidth;
        zoneBottom = h - 80;
    } else if (SystemUtil::clientType == 2) {
        zoneTop = h / 2 + 40;
        zoneRight = (GameCanvas::halfWidth / 4) * 3 - 40;
        zoneBottom = h;
    } else {
        zoneTop = quarterHeight;
        // The division comes first and rounds down: a halfWidth of 250 gives 62, times 3, minus 20
        // = 166.
        zoneRight = (GameCanvas::halfWidth / 4) * 3 - 20;
        zoneBottom = h;
    }
}

bool VirtualJoystick::isActive() const { return GameScreen::joystickMode != 0 && steering; }

void VirtualJoystick::releaseKeys() { GameCanvas::clearKeysHeld(); }

// Angles are degrees that grow clockwise on the screen, with 0 to the right and 90 down. The
// sectors are uneven: 21 to 40 holds no key, 41 to 69 only right and 111 to 200 only left, while
// 225 gives KEY_UP | KEY_LEFT = 3.
int32_t VirtualJoystick::keysForAngle(int32_t a) {
    if (a <= 20 || a >= 340) return KEY_RIGHT;
    if (a <= 40) return 0;
    if (a <= 69) return KEY_RIGHT;
    if (a <= 110) return KEY_DOWN;
    if (a <= 200) return KEY_LEFT;
    if (a <= 249) return KEY_UP | KEY_LEFT;
    if (a <= 290) return KEY_UP;
    return KEY_UP | KEY_RIGHT;
}

// Only sets flags, so the caller must release the old keys first, or a turn from right to up would
// hold both.
void VirtualJoystick::setKeys(int32_t keys) {
    const DirectionKeys k = directionKeys();
    auto hold = [](int index) {
        GameCanvas::keysHeld[size_t(index)] = true;
        GameCanvas::keysPressed[size_t(index)] = true;
    };
    if (keys & KEY_UP) hold(k.up);
    if (keys & KEY_LEFT) hold(k.left);
    if (keys & KEY_RIGHT) hold(k.right);
    if (keys & KEY_DOWN) hold(k.down);
}

void VirtualJoystick::update() {
    if (GameScreen::joystickMode == 0) return;
    if (!GameCanvas::pointerDown || GameCanvas::pointerReleased) {
        // Without a finger the stick rests near the lower left corner, and the held keys are
        // cleared again on each such tick.
        baseX = 45;
        baseY = GameCanvas::screenHeight - (isLarge ? 45 : 90);
        knobX = baseX;
        knobY = baseY;
        steering = false;
        releaseKeys();
        return;
    }
    pressX = GameCanvas::pressX;
    pressY = GameCanvas::pressY;
    // The point where the touch began is tested, not where the finger is now, so a drag may leave
    // the zone and still steer. A touch that began elsewhere leaves the keys as they are.
    if (pressX < zoneLeft || pressX > zoneRight || pressY < zoneTop || pressY > zoneBottom) return;
    if (!steering) {
        baseX = knobX = pressX;
        baseY = knobY = pressY;
        steering = true;
    }
    dx = GameCanvas::pointerX - baseX;
    dy = GameCanvas::pointerY - baseY;
    distanceSquared = dx * dx + dy * dy;
    distance = GameMath::sqrt(distanceSquared);
    // Returning before releaseKeys is what keeps the earlier direction: an offset of (3, -4)
    // changes nothing, while (5, 0) steers.
    if (std::abs(dx) <= DEAD_ZONE && std::abs(dy) <= DEAD_ZONE) return;
    angle = GameMath::angle(dx, dy);
    if (insideSquare(GameCanvas::pointerX, GameCanvas::pointerY, baseX, baseY, radius)) {
        knobX = GameCanvas::pointerX;
        knobY = GameCanvas::pointerY;
    } else if (distance != 0) {
        // Beyond the square the offset is scaled to the radius: a drag of (60, 80) has distance
        // 100 and puts the knob at (16, 22) from the base, rounded towards zero.
        const int32_t onCircleX = baseX + dx * radius / distance;
        const int32_t onCircleY = baseY + dy * radius / distance;
        if (insideSquare(onCircleX, onCircleY, baseX, baseY, radius)) {
            knobX = lastKnobX = onCircleX;
            knobY = lastKnobY = onCircleY;
        } else {
            knobX = lastKnobX;
            knobY = lastKnobY;
        }
    } else {
        knobX = lastKnobX;
        knobY = lastKnobY;
    }
    releaseKeys();
    if (!isPointerSteady(STEADY_THRESHOLD)) {
        releaseKeys();
        return;
    }
    setKeys(keysForAngle(angle));
}

bool VirtualJoystick::isPointerSteady(int32_t threshold) const {
    if (GameScreen::joystickMode == 0) return false;
    // A jump counts as steady whatever the trail holds, so update keeps writing the direction keys
    // during it.
    if (Character::myCharacter()->actionState == Character::STATE_JUMP) return true;
    // The ring is read by slot number, not by age; a slot without a point yet ends the test.
    const auto& ring = GameCanvas::pointerTrail;
    auto empty = [](const ScreenPoint& p) { return p.x == 0 && p.y == 0; };
    for (size_t i : {size_t(2), size_t(1)}) {
        const ScreenPoint& a = ring[i];
        const ScreenPoint& b = ring[i - 1];
        if (empty(a) || empty(b)) return true;
        // Both axes must differ by more than the threshold: with 2, a step of (3, 3) is unsteady,
        // but (10, 0) is not.
        if (std::abs(a.x - b.x) > threshold && std::abs(a.y - b.y) > threshold) return false;
    }
    return true;
}

bool VirtualJoystick::isPointerOverJoystick() const {
    if (GameScreen::joystickMode == 0) return false;
    const int32_t px = GameCanvas::pointerX, py = GameCanvas::pointerY;
    // Here the zone's right and bottom act as a width and a height.
    const bool inBand = py >= zoneTop && py <= zoneTop + zoneBottom;
    if (inBand && px >= zoneLeft && px <= zoneLeft + zoneRight) return true;
    if (inBand && px >= zoneLeft && px <= GameCanvas::screenWidth) return true;
    return px >= GameCanvas::screenWidth - 50;
}

// Since paint calls this, the constructor's zone holds only until the first paint, and update then
// tests touches against this one. A height of 320 and a halfWidth of 240 give a top of 200 and a
// right edge of 140.
void VirtualJoystick::setPaintZone() {
    zoneLeft = 0;
    zoneTop = GameCanvas::screenHeight / 2 + 40;
    zoneRight = (GameCanvas::halfWidth / 4) * 3 - 40;
    zoneBottom = GameCanvas::screenHeight;
}

void VirtualJoystick::paint(CanvasGraphics& g) {
    if (GameScreen::joystickMode == 0) return;
    setPaintZone();
    const int32_t centre = CanvasGraphics::HCENTER | CanvasGraphics::VCENTER;
    if (baseImage) g.drawImage(baseImage, baseX, baseY, centre);
    if (knobImage) g.drawImage(knobImage, knobX, knobY, centre);
}

}  // namespace rpg
