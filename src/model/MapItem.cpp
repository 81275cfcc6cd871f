/*
 * Moves, animates and paints the items lying on the map. One field, motionState, drives it: at 0
 * and below it counts a dropped item's rise and doubles as the pixel offset in paint, while above
 * 0 update moves x and y towards the target by the steps that dropped or flyTo set. An item that
 * has flown to its target takes itself out of GameScreen::mapItems and the own character's focus.
 * Orbiting items add a table of spark positions, built from centre and radius, which update walks
 * by index and paintOrbit reads.
 */
#include "model/MapItem.h"

#include <cstdlib>
#include <string>

#include "app/GameCanvas.h"
#include "core/IntOps.h"
#include "core/StaticReset.h"
#include "assist/AssistFeatures.h"
#include "data/TileMap.h"
#include "fx/ImageEffect.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "model/ItemTemplate.h"
#include "model/ModelAssets.h"
#include "model/Monster.h"
#include "core/GameMath.h"
#include "net/Log.h"
#include "model/TemplateTableById.h"
#include "screens/GameScreen.h"

namespace rpg {

ImagePtr MapItem::glowImage;
ImagePtr MapItem::markerImageA;
ImagePtr MapItem::markerImageB;
ImagePtr MapItem::sparkImage;
ImagePtr MapItem::focusFrameImage;
ImagePtr MapItem::taskMarkImage;
bool MapItem::imagesLoaded = false;

namespace {
StaticReset mapItemReset(StartupRank::Model, &MapItem::resetStatics);

using G = CanvasGraphics;
constexpr int32_t BOTTOM_CENTRE = G::HCENTER | G::BOTTOM;
constexpr int32_t CENTRE = G::HCENTER | G::VCENTER;
// A rising item is placed this much higher when it starts to fall.
constexpr int32_t RISE_HEIGHT = 12;
constexpr int8_t RISE_STEP = 4;
// The state is compared after the step is taken, so the rise runs 0, -4, -8, -12, -16 and ends on
// the fourth update. The last offset drawn is -12, which RISE_HEIGHT matches: change one of the
// three alone and the item jumps as it starts to fall.
constexpr int8_t RISE_END = -13;
constexpr int32_t DROP_FALL_STEP = 5;
}  // namespace

// The flag has to fall together with the images: left true, it would make loadImages return early
// and the pointers would stay empty.
void MapItem::resetStatics() {
    glowImage.reset();
    markerImageA.reset();
    markerImageB.reset();
    sparkImage.reset();
    focusFrameImage.reset();
    taskMarkImage.reset();
    imagesLoaded = false;
}

void MapItem::loadImages() {
    if (imagesLoaded) return;
    // Set before loading, so an image that fails to load is not tried again until resetStatics
    // clears the flag.
    imagesLoaded = true;
    glowImage = Image::loadImage(ModelAssets::MAP_ITEM_GLOW);
    markerImageA = Image::loadImage(ModelAssets::MAP_ITEM_MARKER_A);
    markerImageB = Image::loadImage(ModelAssets::MAP_ITEM_MARKER_B);
    sparkImage = Image::loadImage(ModelAssets::MAP_ITEM_SPARK);
    focusFrameImage = Image::loadImage(ModelAssets::MAP_ITEM_FOCUS_FRAME);
    taskMarkImage = Image::loadImage(ModelAssets::MAP_ITEM_TASK_MARK);
}

MapItem::MapItem(int32_t owner, int32_t id, int32_t templateId, int32_t atX, int32_t atY, int32_t orbitParameter)
    : mapItemId(id), ownerId(owner), x(atX), y(atY), targetX(atX), targetY(atY) {
    loadImages();
    itemTemplate = TemplateTableById::get(toShort(templateId));
    motionState = STATE_RESTING;
    if (isOrbiting()) {
        orbitRadius = toShort(orbitParameter);
        initOrbit();
    }
    if (Log::debugWrites()) {
        Log::info("map item " + std::to_string(mapItemId) + " template " + std::to_string(templateId) + " at " +
                  std::to_string(x) + "," + std::to_string(y) + " owner " + std::to_string(ownerId) + " orbit " +
                  std::to_string(orbitRadius));
    }
}

MapItemPtr MapItem::dropped(int32_t id, int32_t templateId, int32_t, int32_t sourceY, int32_t toX, int32_t toY) {
    auto item = MapItemPtr(new MapItem());
    loadImages();
    item->mapItemId = id;
    item->itemTemplate = TemplateTableById::get(toShort(templateId));
    item->x = toX;
    item->y = sourceY;
    item->targetX = toX;
    item->targetY = toY;
    // With stepX left at 0 the item falls in its target column at 5 pixels a tick. A target above
    // the starting height is reached in one move, as moveAxis clamps to it.
    item->stepY = DROP_FALL_STEP;
    item->motionState = 0;
    return item;
}

bool MapItem::isOrbiting() const { return itemTemplate && itemTemplate->itemType == ItemTemplate::ORBITING_TYPE; }

// The steps are fixed here and not recomputed on the way. For 102 pixels the step is 25, so four
// ticks cover 100 and the fifth is clamped to the target; for 3 pixels it is 0, and update then
// puts the item on the target at once.
void MapItem::flyTo(int32_t px, int32_t py) {
    targetX = px;
    targetY = py;
    stepX = shr(px - x, 2);
    stepY = shr(py - y, 2);
    motionState = STATE_FLYING;
}

bool MapItem::isFocused() const {
    const CharacterPtr own = Character::ownCharacter;
    return own && own->focusItem.get() == this;
}

void MapItem::update() {
    const int8_t s = motionState;
    // Arrival is checked before moving, so the item is still on the map in the tick in which it
    // reaches the picker and leaves on the next update.
    if (s == STATE_FLYING && x == targetX && y == targetY) {
        // Held here while the list and the focus let go of it: either may be its last owner.
        std::shared_ptr<MapItem> self;
        for (int32_t i = 0; i < GameScreen::mapItems.size() && !self; ++i) {
            if (GameScreen::mapItems.elementAt(i).get() != this) continue;
            self = GameScreen::mapItems.elementAt(i);
            GameScreen::mapItems.removeElementAt(i);
        }
        const CharacterPtr own = Character::ownCharacter;
        if (own && own->focusItem.get() == this) {
            if (!self) self = own->focusItem;
            own->focusItem.reset();
        }
        return;
    }
    if (s <= 0) {
        motionState = toByte(s - RISE_STEP);
        if (motionState <= RISE_END) {
            motionState = STATE_RESTING;
            y -= RISE_HEIGHT;
        }
    } else {
        if (stepX == 0) x = targetX;
        if (stepY == 0) y = targetY;
        moveAxis(x, stepX, targetX);
        moveAxis(y, stepY, targetY);
    }
    if (isOrbiting()) updateOrbit();
}

void MapItem::moveAxis(int32_t& value, int32_t step, int32_t target) {
    if (value == target) return;
    value += step;
    if ((step > 0 && value > target) || (step < 0 && value < target)) value = target;
}

void MapItem::initOrbit() {
    orbitCentreX = x;
    orbitCentreY = y;
    orbitPointCount = ORBIT_POINTS;
    orbitAngle = 0;
    if (GameCanvas::lowGraphics) return;
    computeOrbit();
}

void MapItem::computeOrbit() {
    if (GameCanvas::lowGraphics) return;
    orbitAngleStep = ORBIT_ANGLE_STEP;
    orbitX.assign(ORBIT_POINTS, 0);
    orbitY.assign(ORBIT_POINTS, 0);
    orbitCos.assign(ORBIT_POINTS, 0);
    orbitSin.assign(ORBIT_POINTS, 0);
    orbitAngle = 0;
    for (int32_t i = 0; i < ORBIT_POINTS; ++i) {
        const int32_t a = orbitAngle;
        // Both offsets are made positive; the quarter the angle lies in then picks the signs. With
        // radius 50 at 180 degrees u is 50 and v is 0, so the point lies 50 left of the centre.
        // The 120 points of 3 degrees close exactly one circle.
        const int32_t v = std::abs(idiv(orbitRadius * GameMath::sin(a), 1024));
        const int32_t u = std::abs(idiv(orbitRadius * GameMath::cos(a), 1024));
        const size_t k = size_t(i);
        orbitSin[k] = v;
        orbitCos[k] = u;
        if (a < 90) {
            orbitX[k] = orbitCentreX + u, orbitY[k] = orbitCentreY - v;
        } else if (a < 180) {
            orbitX[k] = orbitCentreX - u, orbitY[k] = orbitCentreY - v;
        } else if (a < 270) {
            orbitX[k] = orbitCentreX - u, orbitY[k] = orbitCentreY + v;
        } else {
            orbitX[k] = orbitCentreX + u, orbitY[k] = orbitCentreY + v;
        }
        orbitAngle += orbitAngleStep;
    }
}

void MapItem::updateOrbit() {
    orbitIndex += 1;
    // Runs from 0 to 39 whatever the detail level. paint shows marker A below 10 and B after that;
    // paintOrbit shows the spark up to 20 and then the item's icon.
    blinkCounter = blinkCounter >= 39 ? 0 : blinkCounter + 1;
    if (orbitIndex >= orbitPointCount) {
        // Sparkles appear at index 0, 10, 20 and so on, twelve per circle.
        orbitIndex = 0;
    } else if (orbitIndex % 10 != 0) {
        return;
    }
    if (GameCanvas::lowGraphics) return;
    ImageEffect::playAt(SPARKLE_EFFECT, x - 5, y - 30, 1);
}

void MapItem::paintOrbit(CanvasGraphics& g) {
    if (GameCanvas::lowGraphics || !isOrbiting()) return;
    // An item made while low detail was on has no orbit yet: it is computed when the
    // setting is turned off, so the spark never reads points that do not exist.
    if (int32_t(orbitX.size()) != ORBIT_POINTS) computeOrbit();
    const size_t p = size_t(imod(orbitIndex, ORBIT_POINTS));
    const int32_t px = orbitX[p], py = orbitY[p] + 3;
    if (blinkCounter <= 20) {
        g.drawImage(sparkImage, px, py, BOTTOM_CENTRE);
    } else {
        SmallImageStore::drawSmallImage(g, itemTemplate->iconId, px, py, G::TRANS_NONE, BOTTOM_CENTRE);
    }
}

void MapItem::paint(CanvasGraphics& g) {
    const int8_t s = motionState;
    // While rising, the state itself is the offset: at -8 the icon stands 8 pixels higher than at
    // rest.
    const int32_t iconY = s <= 0 ? y + s + 3 : y + 3;
    // The assist's light world shows every item as the one plain marker.
    if (AssistFeatures::lightEntities) {
        g.drawImage(markerImageA, x, iconY, BOTTOM_CENTRE);
        return;
    }
    if (isOrbiting()) {
        g.drawImage(TileMap::shadowImage, x + 3, y, CENTRE);
        g.drawImage(blinkCounter < 10 ? markerImageA : markerImageB, x, iconY, BOTTOM_CENTRE);
        return;
    }
    if (GameCanvas::tickCount % 4 == 0) g.drawImage(glowImage, x, y + s + 13, BOTTOM_CENTRE);
    if (itemTemplate) SmallImageStore::drawSmallImage(g, itemTemplate->iconId, x, iconY, G::TRANS_NONE, BOTTOM_CENTRE);
    if (s != STATE_FLYING && isFocused()) g.drawRegion(Monster::arrowImage, 0, 24, 9, 6, G::TRANS_NONE, x, y - 17, CENTRE);
}

}  // namespace rpg
