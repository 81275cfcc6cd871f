/*
 * Moves vehicles that bring a character down to the map or take one away, and draws them. The
 * arrive and depart functions build a vehicle over a character and put it in the shared list,
 * which updateAll advances and the two paint passes read. Each vehicle descends to the ground
 * found by its constructor, rests there, then rises until it is parked above the map and dropped
 * from the list. On arrival the rider's position follows the vehicle until landing; on departure
 * the rider jumps aboard during the wait before lift-off. The character's inTransport flag links
 * the two sides.
 */
#include "fx/TransportCapsule.h"

#include <algorithm>
#include <cstdlib>

#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "data/TileMap.h"
#include "dispatch/MessageHandler.h"
#include "fx/AudioPlayer.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "fx/FxAssets.h"
#include "fx/ImageEffect.h"
#include "fx/InfoPanel.h"
#include "fx/SmallImageStore.h"
#include "fx/SoundManager.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "model/BodyPart.h"
#include "model/BodyPartImage.h"
#include "model/Character.h"
#include "model/CharacterStateTable.h"
#include "screens/GameScreen.h"
#include "screens/NoticeBox.h"

namespace rpg {

using G = CanvasGraphics;

std::vector<TransportCapsulePtr> TransportCapsule::capsules;
// Slots 0 to 2 hold the vehicle kinds, 3 the closed capsule and 4 the open one. Each is loaded by
// the first vehicle that needs it and then shared.
std::array<ImagePtr, 5> TransportCapsule::vehicleImages;
ImagePtr TransportCapsule::padImage;

namespace {
StaticReset transportCapsuleReset(StartupRank::Effects, &TransportCapsule::resetStatics);
constexpr int32_t SMOKE_TEMPLATE = 1;
// The map's tile size, 24 before a map has one.
int32_t tile() { return TileMap::tileSize > 0 ? TileMap::tileSize : 24; }
constexpr int32_t LANDING_DUST_TEMPLATE = 92;
constexpr int32_t GROUND_DUST_EFFECT = 19;
// Offsets of the rider's head from the vehicle's anchor, by vehicle kind. The x offset is negated
// when facing is not 1, so kind 0 draws the head at x + 15 or x - 15.
constexpr std::array<int32_t, 3> HEAD_DX{15, 7, 18};
constexpr std::array<int32_t, 3> HEAD_DY{-40, -55, -52};
}  // namespace

void TransportCapsule::resetStatics() {
    capsules.clear();
    vehicleImages = {};
    padImage.reset();
}

// Points outside the map count as no ground, so a search that runs past the bottom edge simply
// finds nothing.
bool TransportCapsule::groundAt(int32_t px, int32_t py) {
    if (px < 0 || py < 0 || px >= TileMap::pixelWidth || py >= TileMap::pixelHeight) return false;
    return TileMap::tileTypeAt(px, py, GROUND_FLAG);
}

TransportCapsule::TransportCapsule(int32_t x, int32_t y, int32_t riderHead, int32_t facing, int32_t mode,
                                   bool isOwn, int32_t vehicleKind)
    : x(x), riderHead(riderHead), mode(mode), isOwn(isOwn), groundY(y), facing(facing), vehicleKind(vehicleKind) {
    bool found = false;
    for (int32_t i = 0; i < GROUND_SEARCH_STEPS; ++i) {
        // The step comes before the test, so the first point probed is already below the
        // character's own height.
        groundY += GROUND_SEARCH_STEP;
        if (groundAt(x, groundY)) {
            // Moves up to the top edge of the tile that was hit: with 24-pixel tiles a hit at 250
            // gives 250 - 10 = 240.
            groundY -= groundY % tile();
            found = true;
            break;
        }
    }
    // Over a spot without ground the vehicle would never land and its rider would hang in
    // the air with input held: it comes down at the rider's own height instead.
    if (!found) {
        groundY = y;
        noGround = true;
    }
    if (isCapsule()) {
        groundY += 4;
        if (!vehicleImages[3]) vehicleImages[3] = Image::loadImage(FxAssets::CAPSULE_CLOSED_IMAGE);
        if (!vehicleImages[4]) vehicleImages[4] = Image::loadImage(FxAssets::CAPSULE_OPEN_IMAGE);
        if (!padImage) padImage = Image::loadImage(FxAssets::CAPSULE_PAD_IMAGE);
    } else if (vehicleKind >= 0) {
        // Kinds count from 0 but the image names from 1, so kind 0 asks for smallVehicleName(1).
        ImagePtr& image = vehicleImages[size_t(vehicleKind)];
        if (!image)
            image = Image::loadImage(FxAssets::smallVehicleName(vehicleKind + 1));
    }
    // The music starts only for a vehicle inside the camera's width and when no other music is
    // playing; ownsSound records that this vehicle started it.
    if (x > GameScreen::cameraX && x < GameScreen::cameraX + GameCanvas::screenWidth && groundY > 100 &&
        !AudioPlayer::isMusicPlaying()) {
        ownsSound = true;
        SoundManager::getInstance()->playCapsuleMusic();
    }
}

void TransportCapsule::addCapsule(const TransportCapsulePtr& capsule) {
    if (capsule) capsules.push_back(capsule);
}

std::shared_ptr<Character> TransportCapsule::rider() const {
    if (isOwn) return Character::myCharacter();
    return GameScreen::findCharacter(riderId);
}

// Aims the camera so that the vehicle is centred across the screen and two thirds of the way down:
// on a screen 300 high the target is y - 200.
void TransportCapsule::followWithCamera() const {
    GameScreen::cameraTargetX = x - GameScreen::screenWidth / 2;
    GameScreen::cameraTargetY = y - 2 * GameScreen::screenHeight / 3;
}

void TransportCapsule::update() {
    const int32_t tick = GameCanvas::tickCount;
    if (isCapsule() && moving && y != PARKED_Y && tick % 3 == 0) {
        // The counter leaves 0 at the first landed tick, so the downward smoke stops on touchdown
        // even though descending stays set through the rest.
        if (descending && counter == 0) {
            ImageEffect::playAtTransformed(SMOKE_TEMPLATE, x, y, 1, G::TRANS_NONE);
        } else if (rising) {
            ImageEffect::playAtTransformed(SMOKE_TEMPLATE, x, y + 16, 1, G::TRANS_MIRROR_ROT180);
        }
    }
    // The tick that ends the rest only swaps the two flags; the rise itself begins on the next
    // update.
    if (descending) {
        updateDescending();
    } else if (rising) {
        updateRising();
    }
    if (!isCapsule() && moving && std::abs(y - groundY) <= 50 && tick % 5 == 0)
        EffectList::add(std::make_shared<Effect>(GROUND_DUST_EFFECT, x, groundY + 20, 2, 1, -1));
}

void TransportCapsule::updateDescending() {
    moving = true;
    riderShown = mode != MODE_DEPARTURE;
    if (!isCapsule()) {
        const int32_t gap = groundY - y;
        if (gap > 7) {
            // Covers an eighth of the remaining gap each tick, so the vehicle slows as it nears
            // the ground: a gap of 80 moves it 10 pixels, a gap of 8 only 1. Below 8 the shift
            // would give 0, which is why the other branch moves by a fixed pixel.
            y += gap >> 3;
        } else {
            moving = false;
            y += 1;
        }
    } else {
        // The capsule speeds up by 1 every second tick. Once the gap is smaller than the speed it
        // is set exactly on the ground: at speed 12 with 10 pixels left it lands instead of
        // overshooting.
        if (GameCanvas::tickCount % 2 == 0) fallSpeed += 1;
        if (groundY - y < fallSpeed) {
            y = groundY;
            moving = false;
        } else {
            y += fallSpeed;
        }
    }
    if (mode == MODE_ARRIVAL) {
        if (isOwn) {
            const CharacterPtr own = Character::myCharacter();
            // The flag is cleared on landing, so from then on the character can move freely while
            // the vehicle is still resting.
            if (own->inTransport) {
                own->x = x;
                own->y = y - 30;
                own->actionState = Character::STATE_FALL;
                followWithCamera();
                InfoPanel::getInstance()->enabled = false;
            }
        } else if (const CharacterPtr c = GameScreen::findCharacter(riderId)) {
            if (c->inTransport) {
                c->x = x;
                c->y = y - 30;
                c->actionState = Character::STATE_FALL;
            }
        }
    }
    // Without ground under it the vehicle lands on the height its search started from.
    const bool onGround = groundAt(x, y) || (noGround && y >= groundY);
    // The distance check lets the vehicle pass through ground higher up: with groundY at 240, a
    // platform at 100 is 140 away and does not stop it.
    if (std::abs(y - groundY) < 50 && onGround) {
        landed = true;
        int32_t rest = SMALL_REST_TICKS;
        if (noGround) y = groundY;
        if (!isCapsule()) {
            // Undoes the one pixel added each tick while resting, so 241 goes back to 240 with
            // 24-pixel tiles.
            if (y % tile() != 0 && !noGround) y -= y % tile();
        } else {
            y = groundY;
            // This branch runs on every tick of the rest, so the flag keeps the dust and the
            // screen shake to the first one.
            if (!dustDone) {
                ImageEffect::playAtTransformed(LANDING_DUST_TEMPLATE, x + 4, groundY + 14, 1, G::TRANS_NONE);
                dustDone = true;
                GameScreen::shakeTicks = 10;
            }
            rest = CAPSULE_REST_TICKS;
        }
        counter += 1;
        if (counter >= rest) {
            // The same counter times the rest and then the wait before lift-off, so it must start
            // again from 0.
            counter = 0;
            rising = true;
            descending = false;
            moving = false;
        }
        if (mode == MODE_ARRIVAL) {
            if (const CharacterPtr r = rider()) r->inTransport = false;
            riderShown = false;
        }
    }
}

// The first 30 ticks are a wait on the ground, in which a departing rider boards; after that the
// vehicle climbs.
void TransportCapsule::updateRising() {
    const int32_t c = counter;
    counter += 1;
    if (c >= 30) {
        // The climb gains speed with height: 3 pixels a tick at the ground (24 >> 3), up to the
        // cap of 30 from a gap of 216 on.
        y -= std::min((groundY - y + 24) >> 3, 30);
        moving = true;
    } else if (mode == MODE_DEPARTURE) {
        if (const CharacterPtr r = rider()) {
            // For the first 12 ticks the rider is out of transport and jumping; from the 13th the
            // flag is set again and the head shows in the vehicle. A dead rider keeps its state.
            r->inTransport = false;
            if (r->actionState != Character::STATE_DEAD) r->actionState = Character::STATE_JUMP;
            r->vy = -3;
            riderShown = false;
            if (counter > 12) {
                // Other characters are placed at the vehicle here; the own character is not moved,
                // and the camera follows the vehicle instead.
                if (!isOwn) {
                    r->x = x;
                    r->y = y;
                }
                r->inTransport = true;
                riderShown = true;
            }
        }
    }
    if (isOwn) {
        if (mode == MODE_DEPARTURE) {
            followWithCamera();
        } else {
            // Ends the hiding of the panel that the arriving descent began, once the vehicle
            // starts to rise.
            InfoPanel::getInstance()->enabled = true;
        }
    }
    if (y < PARKED_Y + 1) {
        if (mode == MODE_DEPARTURE && y != PARKED_Y) {
            // At the top, the own departure lets the held messages through and marks the character
            // as waiting for a map, while another player's character is unlinked and taken out of
            // the screen's list.
            if (isOwn) {
                MessageHandler::messagesHeld = false;
                GameScreen::holdReleaseTicks = 0;
                Character::waitingForMap = true;
            } else if (const CharacterPtr r = GameScreen::findCharacter(riderId)) {
                r->releaseLinks();
                GameScreen::characters.removeElement(r);
            }
        }
        if (!isCapsule()) {
            removed = true;
            return;
        }
        // A capsule stays in the list at the parked height until parkCounter exceeds PARK_TICKS,
        // so its pad remains on the ground for that time.
        y = PARKED_Y;
        moving = false;
        parkCounter += 1;
        if (parkCounter > PARK_TICKS) removed = true;
    }
}

void TransportCapsule::updateAll() {
    // Works on a copy, so a vehicle added during an update cannot invalidate the loop; it gets its
    // first update on the next call. Removed ones are erased only after the loop.
    const std::vector<TransportCapsulePtr> list = capsules;
    for (const TransportCapsulePtr& c : list) {
        if (c && !c->removed) c->update();
    }
    std::erase_if(capsules, [](const TransportCapsulePtr& c) { return !c || c->removed; });
}

void TransportCapsule::paintBack(CanvasGraphics& g) const {
    if (!isCapsule() || !landed || !padImage) return;
    g.drawImage(padImage, x, groundY + 20, G::HCENTER | G::BOTTOM);
}

void TransportCapsule::paintFront(CanvasGraphics& g) const {
    if (NoticeBox::noticeIsWait) return;
    if (x < GameScreen::cameraX || x > GameScreen::cameraX + GameCanvas::screenWidth) return;
    const int32_t flip = facing == 1 ? G::TRANS_MIRROR : G::TRANS_NONE;
    if (!isCapsule()) {
        const size_t k = size_t(std::clamp(vehicleKind, 0, 2));
        // The head is drawn before the vehicle, so the vehicle's image covers the part of it that
        // overlaps.
        if (riderShown && riderHead >= 0 && size_t(riderHead) < GameScreen::bodyParts.size() &&
            GameScreen::bodyParts[size_t(riderHead)]) {
            const BodyPart& part = *GameScreen::bodyParts[size_t(riderHead)];
            const int32_t index = CharacterStateTable::frame(0).head.image;
            if (index >= 0 && size_t(index) < part.images.size() && part.images[size_t(index)]) {
                const int32_t dx = facing == 1 ? HEAD_DX[k] : -HEAD_DX[k];
                SmallImageStore::drawSmallImage(g, part.images[size_t(index)]->smallImageId, x + dx, y + HEAD_DY[k],
                                                facing == 1 ? G::TRANS_NONE : G::TRANS_MIRROR, G::HCENTER | G::TOP);
            }
        }
        const ImagePtr& image = vehicleImages[k];
        if (image)
            g.drawRegion(image, 0, 0, G::getImageWidth(image), G::getImageHeight(image), flip, x, y,
                         G::HCENTER | G::BOTTOM);
        return;
    }
    const bool closed = !doorOpen();
    const ImagePtr& image = vehicleImages[closed ? 3 : 4];
    if (!image) return;
    // The open image is drawn 11 pixels to the side, depending on facing, and 2 lower than the
    // closed one.
    const int32_t px = closed ? x : (facing == 1 ? x - 11 : x + 11);
    const int32_t py = closed ? y : y + 2;
    g.drawRegion(image, 0, 0, G::getImageWidth(image), G::getImageHeight(image), flip, px, py, G::HCENTER | G::BOTTOM);
}

void TransportCapsule::paintAllBack(CanvasGraphics& g) {
    for (const TransportCapsulePtr& c : capsules) c->paintBack(g);
}

void TransportCapsule::paintAllFront(CanvasGraphics& g) {
    for (const TransportCapsulePtr& c : capsules) c->paintFront(g);
}

TransportCapsulePtr TransportCapsule::arriveOwn(int32_t vehicleKind) {
    const CharacterPtr own = Character::myCharacter();
    auto c = std::make_shared<TransportCapsule>(own->x, own->y, own->headPart, own->direction, MODE_ARRIVAL, true,
                                                vehicleKind);
    // The descent moves the character only while this flag is set, so it has to be set before the
    // first update.
    own->inTransport = true;
    addCapsule(c);
    return c;
}

TransportCapsulePtr TransportCapsule::arriveOther(const CharacterPtr& ch, int32_t vehicleKind) {
    if (!ch) return nullptr;
    auto c = std::make_shared<TransportCapsule>(ch->x, ch->y, ch->headPart, ch->direction, MODE_ARRIVAL, false,
                                                vehicleKind);
    c->riderId = ch->charId;
    ch->inTransport = true;
    addCapsule(c);
    return c;
}

TransportCapsulePtr TransportCapsule::departOwn(int32_t vehicleKind) {
    const CharacterPtr own = Character::myCharacter();
    auto c = std::make_shared<TransportCapsule>(own->x, own->y, own->headPart, own->direction, MODE_DEPARTURE, true,
                                                vehicleKind);
    // Messages are held until the vehicle has left the top of the map, with holdReleaseTicks set
    // to the timeout for the same period.
    MessageHandler::messagesHeld = true;
    GameScreen::holdReleaseTicks = HOLD_TIMEOUT_TICKS;
    addCapsule(c);
    return c;
}

TransportCapsulePtr TransportCapsule::departOther(const CharacterPtr& ch, int32_t vehicleKind) {
    if (!ch) return nullptr;
    auto c = std::make_shared<TransportCapsule>(ch->x, ch->y, ch->headPart, ch->direction, MODE_DEPARTURE, false,
                                                vehicleKind);
    // The rider is kept by id and looked up when needed, so a character that has left the screen
    // meanwhile is just skipped.
    c->riderId = ch->charId;
    addCapsule(c);
    return c;
}

}  // namespace rpg
