/*
 * Drives a boss monster that stands, throws, dives, slams and flies off on orders. attackOrder
 * stores the victims with their damages and picks a state; update advances that state per tick,
 * with attackTick dealing damage at fixed list positions and flyOff handling the rise and the
 * fall. Finished attacks and landings return to STAND, whose tick glides the boss home. paint
 * draws the result and also spawns the shockwave that a slam or a landing switched on. The sheet
 * and the shadow are static, so the bosses of this class share them.
 */
#include "model/BossMonster70.h"

#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "fx/Effect.h"
#include "fx/EffectData.h"
#include "fx/EffectList.h"
#include "fx/ImageEffect.h"
#include "gfx/CanvasGraphics.h"
#include "screens/MapBackground.h"
#include "model/BossMonsterParts.h"
#include "model/Character.h"
#include "core/GameMath.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"

namespace rpg {

const std::vector<int32_t> BossMonster70::STAND_A = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
const std::vector<int32_t> BossMonster70::STAND_B = {37, 37, 37, 38, 38, 38, 39, 39, 40,
                                                     40, 40, 39, 39, 39, 38, 38, 38};
// Positions in the attack lists are cues as well as frames: attackTick throws at 8, strikes a dive
// at 18 and a slam at 13. Adding or removing entries shifts the blow against the pose, and a list
// too short for its cue would never strike. DIVE_B, with 20 entries, reaches 18 just before its
// end.
const std::vector<int32_t> BossMonster70::CHARGE_THROW = {0, 0, 34, 34, 35, 35, 36, 36, 2, 2, 1, 1};
const std::vector<int32_t> BossMonster70::DIVE_A = {0,  0,  0,  4,  4,  6,  6,  9,  9,  10, 10, 13,
                                                    13, 15, 15, 17, 17, 19, 19, 21, 21, 23, 23};
const std::vector<int32_t> BossMonster70::DIVE_B = {37, 37, 5,  5,  7,  7,  11, 11, 14, 14,
                                                    16, 16, 18, 18, 20, 20, 22, 22, 24, 24};
const std::vector<int32_t> BossMonster70::SLAM_A = {0,  0,  1,  1,  4,  4,  6,  6,  8, 8, 25, 25,
                                                    26, 26, 28, 28, 30, 30, 32, 32, 2, 2, 1,  1};
const std::vector<int32_t> BossMonster70::SLAM_B = {37, 37, 37, 38, 38, 5,  5,  7,  7,  11, 11,
                                                    27, 27, 29, 29, 31, 31, 33, 33, 38, 38};
const std::vector<int32_t> BossMonster70::FLY_UP = {8, 8, 9, 9, 10, 10, 12, 12};

std::shared_ptr<EffectData> BossMonster70::bossSheet70;
ImagePtr BossMonster70::bossShadowImage70;

namespace {
StaticReset boss70Reset(StartupRank::Model, &BossMonster70::resetStatics);
int32_t tick() { return GameCanvas::tickCount; }
}  // namespace

void BossMonster70::resetStatics() {
    bossSheet70.reset();
    bossShadowImage70.reset();
}

BossMonster70::BossMonster70(int32_t index, int32_t x, int32_t y, int32_t templateId, int64_t hp, int64_t maxHp,
                             int32_t variant) {
    // The class's shadow comes with its first boss, as no static initialiser loads images.
    if (!bossShadowImage70) bossShadowImage70 = BossMonsterParts::loadShadowImage();
    // Home is the shifted position, 20 px right of the given x, so the first STAND tick does not
    // pull the boss back.
    this->x = homeX = x + 20;
    this->y = homeY = y;
    monsterId = index;
    this->hp = hp;
    this->maxHp = maxHp;
    // Must be set before a sheet is loaded, since loadSheet requests a missing one by this id.
    this->templateId = templateId;
    this->variant = variant;
    updateHpBar();
    // Variants 1 and 2 use the same sheet; altForm is what sets them apart, choosing the B lists
    // for the dive and the slam. Any other variant but 0 loads nothing and keeps the shared sheet
    // as it is.
    if (variant == 2) {
        loadSheet(100);
        altForm = true;
    } else if (variant == 1) {
        loadSheet(100);
    } else if (variant == 0) {
        loadSheet(101);
    }
    bossShadowX = this->x;
    monsterState = STAND;
}

void BossMonster70::loadSheet(int32_t sheet) {
    bool found = false;
    // Replaces the sheet for every boss of this class, while width and height change on this one
    // alone. The size is read even when the sheet was not found, so the loader has to return an
    // object in that case too.
    bossSheet70 = BossMonsterParts::loadSheet(sheet, found);
    if (!found) RequestService::getInstance().requestMonsterTemplate(templateId);
    width = bossSheet70->width;
    height = bossSheet70->height;
}

void BossMonster70::loadSheet100() {
    loadSheet(100);
    // Ends whatever state was running; loadSheet101 leaves the state alone.
    monsterState = STAND;
}

void BossMonster70::loadSheet101() { loadSheet(101); }

// Home moves along with the position, as the STAND tick would otherwise glide the boss back to its
// old place.
void BossMonster70::sendAway() { dropX = homeX = homeY = x = y = AWAY; }

void BossMonster70::stopMoving() {
    if (monsterState != MOVE) return;
    monsterState = STAND;
    stateTicks = stateStep = stateMode = 0;
}

void BossMonster70::attackOrder(std::vector<CharacterPtr> newVictims, std::vector<int32_t> newDamages, int8_t kind) {
    victims = std::move(newVictims);
    victimDamages = std::move(newDamages);
    attackKind = kind;
    // Starting at 0 makes the attack pass its cue position even when the order interrupts another
    // attack.
    bossFramePos = 0;
    if (kind <= SLAM || kind == CHARGE) {
        monsterState = ATTACK;
    } else if (kind == FLY_OFF) {
        // The fall comes down at dropX, which is not set here and has to hold the landing column
        // before the rise ends.
        flyingUp = true;
        monsterState = PAUSE;
    } else if (kind == BLOW_ALL) {
        // Strikes at once and leaves the state unchanged, so the boss carries on with what it was
        // doing.
        BossMonsterParts::hitVictims(victims, victimDamages, 0);
    }
}

// ---- per tick ----

void BossMonster70::update() {
    if (monsterState == DEAD) return;
    // Taken before the moves below, so the shadow trails a moving body by one tick.
    bossShadowX = x;
    switch (monsterState) {
        case DYING:
            BossMonsterParts::frameStep(bossFramePos, bossFrame, standList());
            if (tick() % 5 == 0) {
                // The bursts fall between y and y + 20 for altForm, and between y - 40 and y - 20
                // otherwise.
                const int32_t b = altForm ? y : y - 40;
                ImageEffect::playAt(167, GameMath::randomRange(x - 30, x + 30), GameMath::randomRange(b, b + 20), 1);
            }
            BossMonsterParts::glide(x, y, homeX, homeY);
            break;
        case STAND:
            BossMonsterParts::frameStep(bossFramePos, bossFrame, standList());
            BossMonsterParts::glide(x, y, homeX, homeY);
            break;
        case ATTACK:
            attackTick();
            break;
        case PAUSE:
            hurtTicks = 0;
            flyOff();
            break;
        case MOVE:
            hurtTicks = 0;
            break;
        case DROP_IN:
            updateDropIn();
            break;
        default:
            // A hurt boss keeps its place until the next order.
            break;
    }
}

void BossMonster70::faceFirstVictim() {
    if (!victims.empty() && victims[0]) face(victims[0]->x);
}

void BossMonster70::attackTick() {
    switch (attackKind) {
        case CHARGE:
            // The pose stops on the list's 10th element and lasts until the next order.
            if (bossFramePos > 8) bossFramePos = 8;
            BossMonsterParts::frameStep(bossFramePos, bossFrame, CHARGE_THROW);
            if (tick() % 4 == 0) {
                ImageEffect::playAt(70, direction == 1 ? x + 15 : x - 15, y - 40, 1);
            }
            break;
        case THROW: {
            // Tested before the step, so the rest of this tick still runs and standing begins on
            // the next one. The dive and the slam end the same way.
            if (bossFramePos == int32_t(CHARGE_THROW.size()) - 1) monsterState = STAND;
            faceFirstVictim();
            BossMonsterParts::frameStep(bossFramePos, bossFrame, CHARGE_THROW);
            if (bossFramePos == 8) {
                BossMonsterParts::throwDarts(victims, victimDamages, direction == 1 ? x + 45 : x - 45, y - 30);
            }
            break;
        }
        case DIVE: {
            const auto& list = altForm ? DIVE_B : DIVE_A;
            if (bossFramePos == int32_t(list.size()) - 1) monsterState = STAND;
            faceFirstVictim();
            BossMonsterParts::frameStep(bossFramePos, bossFrame, list);
            // Nothing here brings the boss back from its victim; the STAND tick does that after
            // the dive.
            if (!victims.empty() && victims[0]) BossMonsterParts::glide(x, y, victims[0]->x, victims[0]->y);
            if (bossFramePos == 18) BossMonsterParts::hitVictims(victims, victimDamages, 102);
            break;
        }
        case SLAM: {
            const auto& list = altForm ? SLAM_B : SLAM_A;
            if (bossFramePos == int32_t(list.size()) - 1) monsterState = STAND;
            faceFirstVictim();
            BossMonsterParts::frameStep(bossFramePos, bossFrame, list);
            if (bossFramePos == 13) {
                GameScreen::shakeTicks = 10;
                // This is just a switch: paint spawns the shockwave's effects, while the damage
                // below is dealt in this tick.
                shockwaveOn = true;
                BossMonsterParts::hitVictims(victims, victimDamages, 0);
            }
            break;
        }
        default:
            break;
    }
}

void BossMonster70::flyOff() {
    if (flyingUp) {
        // The climb speeds up by 1 px per tick: 1, 2, 3 and so on, which makes 55 px after ten
        // ticks.
        flightSpeed += 1;
        y -= flightSpeed;
        BossMonsterParts::frameStep(bossFramePos, bossFrame, FLY_UP);
        if (y < FLIGHT_TOP) {
            flightSpeed = 0;
            flyingUp = false;
            droppingDown = true;
        }
    } else if (droppingDown) {
        // The drop starts on the tick after the top is reached, so the fall runs 2, 4, 6...
        x = dropX;
        flightSpeed += 2;
        y += flightSpeed;
        BossMonsterParts::frameStep(bossFramePos, bossFrame, SLAM_A);
        // Landing needs y to pass homeY, and the overshoot is then cut off. A fall of 100 px has
        // covered 90 after nine ticks and 110 after ten, so it lands on the tenth. Zeroing the
        // speed lets the next flight start from rest.
        if (y > homeY) {
            y = homeY;
            droppingDown = false;
            flightSpeed = 0;
            monsterState = STAND;
            shockwaveOn = true;
            GameScreen::shakeTicks = 10;
        }
    }
}

// ---- paint ----

void BossMonster70::paint(CanvasGraphics& g) {
    if (!bossSheet70 || hidden) return;
    // A held boss is drawn at the holder's position, with no shadow, hit point bar or ground
    // offset.
    if (heldByEffect) {
        BossMonsterParts::paintBody(g, bossSheet70, bossFrame, imageMode, imageId, heldX, heldY, direction);
        return;
    }
    // The shadow stays on the ground while the boss flies.
    if (bossHasShadow && monsterState != DEAD) BossMonsterParts::paintShadow(g, bossShadowImage70, bossShadowX, homeY);
    g.translate(0, MapBackground::groundOffsetY);
    BossMonsterParts::paintBody(g, bossSheet70, bossFrame, imageMode, imageId, x, y, direction);
    // Undone before the bar is drawn, so the ground offset moves the body but not the bar.
    g.translate(0, -MapBackground::groundOffsetY);
    BossMonsterParts::paintDoubleHpBar(g, hpBarImage, hpPercent, x, y - height - 5);
    if (shockwaveOn) paintShockwave();
}

void BossMonster70::paintShockwave() {
    const int32_t id = attackKind == SLAM ? 19 : 22;
    // One pair is spawned per paint, spreading outward: with x at 200 the first lands at 250 and
    // 150, the next at 300 and 100. The step returns to 0 after the last pair, ready for the next
    // shockwave.
    const int32_t reach = 50 * (shockwaveStep + 1);
    EffectList::add(std::make_shared<Effect>(id, x + reach, y + 25, 2, 1, -1));
    EffectList::add(std::make_shared<Effect>(id, x - reach, y + 25, 2, 1, -1));
    shockwaveStep += 1;
    if (shockwaveStep >= SHOCKWAVE_PAIRS) {
        shockwaveStep = 0;
        shockwaveOn = false;
    }
}

}  // namespace rpg
