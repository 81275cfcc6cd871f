/*
 * Runs a server-ordered monster as a state machine: attackOrder and moveOrder set the state and
 * the glide point, update advances the current state by one tick, and paint draws the frame last
 * chosen. Apart from looking for its frame lists, update does nothing until findTables has copied
 * them for this template. The ground point that update finds places the shadow. Painting is not
 * free of side effects: it can shift x near walls and it advances the trail of the HP bar.
 */
#include "model/LargeSpriteMonster.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "data/TileMap.h"
#include "fx/EffectData.h"
#include "gfx/CanvasGraphics.h"
#include "screens/MapBackground.h"
#include "model/BossMonsterParts.h"
#include "model/Character.h"
#include "model/GroundShadow.h"
#include "model/MonsterTemplate.h"
#include "core/GameMath.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"

namespace rpg {

ImagePtr LargeSpriteMonster::bossShadowImage;

namespace {
StaticReset largeReset(StartupRank::Model, &LargeSpriteMonster::resetStatics);
}

void LargeSpriteMonster::resetStatics() { bossShadowImage.reset(); }

LargeSpriteMonster::LargeSpriteMonster(int32_t index, int32_t x, int32_t y, int32_t templateId, int64_t hp,
                                       int64_t maxHp, int32_t) {
    // The first monster built loads the shadow image and the others share it; after resetStatics
    // the next constructor loads it again.
    if (!bossShadowImage) bossShadowImage = BossMonsterParts::loadShadowImage();
    monsterId = index;
    // Position, home and glide point start together, 20 to the right of the given x, so a new
    // monster has nowhere to glide: x 100 gives 120 for all three.
    this->x = homeX = glideX = x + 20;
    this->y = homeY = glideY = y;
    this->templateId = templateId;
    this->hp = hp;
    this->maxHp = maxHp;
    updateHpBar();
    // The sprite comes with the frame lists from the server; no packaged one is tried.
    const auto t = templ();
    if (!t || !t->sprite) RequestService::getInstance().requestMonsterTemplate(templateId);
    groundX = this->x;
    groundY = this->y;
    monsterState = STAND;
}

const std::vector<int32_t>& LargeSpriteMonster::list(int32_t index) const {
    // Needs the tables to be held, so it is called only from update and its helpers, past the
    // check there. findTables takes no table under 17 lists, which keeps the LIST_ indices in
    // range.
    return at(deref(largeFrameTables), index);
}

void LargeSpriteMonster::stopMoving() {
    // Only a walk is broken off; an attack or a death plays on. The glide point stays where the
    // last order put it.
    if (monsterState != MOVE) return;
    monsterState = STAND;
    stateTicks = stateStep = stateMode = 0;
}

void LargeSpriteMonster::attackOrder(std::vector<CharacterPtr> newVictims, std::vector<int32_t> newDamages,
                                     int8_t kind, int8_t newDirection) {
    // The victims and damages are only stored here; attackTick hands them on when the animation
    // reaches the hit frame of this kind.
    victims = std::move(newVictims);
    victimDamages = std::move(newDamages);
    attackKind = kind;
    direction = newDirection;
    monsterState = ATTACK;
    BossMonsterParts::glide(x, y, glideX, glideY);
}

void LargeSpriteMonster::moveOrder(int32_t toX, int32_t toY) {
    // The old glideY is kept, and walk will set y to it.
    if (toY == -1) {
        glideX = toX;
        monsterState = MOVE;
        return;
    }
    // The distance is from the current position to the previous glide point, not to the new
    // target. A monster at x 0 with its glide point at x 150 on the same height has fallen too far
    // behind and is put on the new point at once; one that has caught up walks, however far the
    // target is.
    if (GameMath::distance(x, y, glideX, glideY) > JUMP_DISTANCE) {
        x = glideX = toX;
        y = glideY = toY;
        monsterState = STAND;
    } else {
        glideX = toX;
        glideY = toY;
        monsterState = MOVE;
    }
}

// ---- per tick ----

void LargeSpriteMonster::findTables() {
    const auto t = templ();
    if (!t || !t->sprite) return;
    const std::string key = std::to_string(templateId);
    for (const auto& [name, lists] : frameTableMap) {
        if (name != key) continue;
        // A short table would fault on every tick and stop the rest of the world's tick.
        if (lists.size() >= LIST_COUNT) largeFrameTables = lists;
        break;
    }
    // The size is taken even when no full table was found, because paint needs only the sprite and
    // places the HP bar by this height.
    width = t->sprite->width;
    height = t->sprite->height;
}

void LargeSpriteMonster::update() {
    if (!largeFrameTables) findTables();
    // Until its lists arrive the monster neither moves nor changes frame.
    if (!largeFrameTables) return;
    if (monsterState == DEAD) return;
    // Runs before the state moves the monster, so the search starts from the position at the
    // beginning of the tick.
    updateGroundPoint();
    switch (monsterState) {
        case DYING: {
            const auto& dying = list(LIST_DYING);
            // Plays to the end of the list and holds there; an empty list holds the frame.
            if (dying.empty()) break;
            bossFramePos = std::min<int32_t>(bossFramePos + 1, int32_t(dying.size()) - 1);
            bossFrame = at(dying, bossFramePos);
            BossMonsterParts::glide(x, y, glideX, glideY);
            break;
        }
        case STAND:
            BossMonsterParts::frameStep(bossFramePos, bossFrame, list(LIST_STAND));
            BossMonsterParts::glide(x, y, glideX, glideY);
            break;
        case ATTACK:
            attackTick();
            break;
        case MOVE:
            hurtTicks = 0;
            walk();
            break;
        case DROP_IN:
            updateDropIn();
            break;
        case HURT:
            // The plain monster's hurt and its end; the frame it picks is not drawn.
            Monster::update();
            break;
        default:
            break;
    }
}

// Looks for ground below the monster in steps of 24, at most 30 of them, or 720 pixels. A hit is
// rounded down to the top of its tile: from y 130 the first step gives 154, which becomes 144. A
// monster already on ground keeps its exact y, and with no ground found the point stays 720 below.
void LargeSpriteMonster::updateGroundPoint() {
    groundX = x;
    groundY = y;
    if (isGround(groundX, groundY)) return;
    for (int32_t i = 0; i < 30; ++i) {
        groundY += 24;
        if (isGround(groundX, groundY)) {
            groundY = groundY / 24 * 24;
            return;
        }
    }
}

void LargeSpriteMonster::attackTick() {
    // Kinds start at 1 and their lists at 2, so kind 1 plays list 2 and kind 10 plays list 11.
    const auto& frames = list(attackKind + 1);
    // Checked before the step, so the last frame gets its own tick: with 6 frames, the tick that
    // begins at position 5 sets STAND and still steps this list once more.
    if (bossFramePos == int32_t(frames.size()) - 1) monsterState = STAND;
    BossMonsterParts::frameStep(bossFramePos, bossFrame, frames);
    // A kind without a hit frame or an effect in the server's lists hits nobody.
    const auto& hitFrames = list(LIST_HIT_FRAMES);
    const auto& hitEffects = list(LIST_HIT_EFFECTS);
    const size_t kindIndex = size_t(attackKind - 1);
    if (attackKind < 1 || kindIndex >= hitFrames.size() || kindIndex >= hitEffects.size()) return;
    // The hit frame is a position in the attack list, not a sprite frame number, and is compared
    // after the step.
    if (bossFramePos == hitFrames[kindIndex]) BossMonsterParts::hitVictims(victims, victimDamages, hitEffects[kindIndex]);
}

void LargeSpriteMonster::walk() {
    BossMonsterParts::frameStep(bossFramePos, bossFrame, list(LIST_WALK));
    const auto t = templ();
    const int32_t speed = t ? t->speed : 0;
    // Limited to the distance left, so the walk cannot overshoot: at x 95 with the goal at 100 and
    // speed 8, the step is 5. Without a template the speed is 0 and the monster stays in place.
    const int32_t step = std::min(std::abs(glideX - x), speed);
    if (x < glideX) {
        direction = 1;
        x += step;
    } else if (x > glideX) {
        direction = -1;
        x -= step;
    }
    // Only x is walked; the height is taken over at once.
    y = glideY;
    if (std::abs(x - glideX) <= 1) {
        x = glideX;
        monsterState = STAND;
    }
}

// ---- paint ----

void LargeSpriteMonster::paint(CanvasGraphics& g) {
    const auto t = templ();
    if (!t || !t->sprite || hidden) return;
    // A held monster is drawn at the point the effect gives, without shadow, HP bar or wall
    // correction.
    if (heldByEffect) {
        BossMonsterParts::paintBody(g, t->sprite, bossFrame, imageMode, imageId, heldX, heldY, direction);
        return;
    }
    if (bossHasShadow) {
        if (!GroundShadow::isUnclippedMap(TileMap::mapId)) GroundShadow::clipByTiles(g, groundX, groundY, true);
        BossMonsterParts::paintShadow(g, bossShadowImage, groundX, groundY - 5);
    }
    // Only the body is drawn with the ground offset. The translation is undone before the HP bar,
    // which would otherwise shift with it.
    g.translate(0, MapBackground::groundOffsetY);
    if (!imageMode) correctForWalls();
    BossMonsterParts::paintBody(g, t->sprite, bossFrame, imageMode, imageId, x, y, direction);
    g.translate(0, -MapBackground::groundOffsetY);
    paintHpBar(g);
}

void LargeSpriteMonster::correctForWalls() {
    // Minus one means not painted yet; the first paint takes the current height, so it causes no
    // sideways shift.
    if (lastPaintY == -1) lastPaintY = y;
    if (TileMap::tileTypeAt(x + WALL_SHIFT, y, TileMap::T_RIGHT_WALL)) {
        // Keeps x at least 33 left of the wall tile's edge: at x 50 the probe is at 83, its tile
        // starts at 72, and x becomes 39.
        const int32_t wall = (x + WALL_SHIFT) / 24 * 24;
        if (wall - WALL_SHIFT < x && x < wall) x = wall - WALL_SHIFT;
    }
    // A rise since the last paint moves x right by 33 and a drop moves it left by 33, whatever the
    // height difference, so one of each cancels out.
    if (y < lastPaintY) {
        lastPaintY = y;
        x += WALL_SHIFT;
    } else if (y > lastPaintY) {
        lastPaintY = y;
        x -= WALL_SHIFT;
    }
}

void LargeSpriteMonster::paintHpBar(CanvasGraphics& g) {
    if (hp <= 0 || !hpBarImage) return;
    const int32_t w = CanvasGraphics::getImageWidth(hpBarImage);
    const int32_t h = CanvasGraphics::getImageHeight(hpBarImage);
    // The bar is two images wide and centred on x, so 50 percent fills one image. With w 30 and 75
    // percent, d is 45: the left half shows 30 and the right half 15.
    const int32_t d = w * hpPercent / 50;
    int32_t trail = d;
    // The white trail runs down to the real percentage by the current step on each paint. The step
    // grows on two of every six ticks and is held at 3: from 80 shown and 60 real, a step of 3
    // leaves 77.
    if (shownHpPercent >= hpPercent) {
        const int32_t s = largeTrailStep;
        const int32_t phase = GameCanvas::tickCount % 6;
        if (phase == 4 || phase == 5) largeTrailStep += 1;
        const int32_t oldShown = shownHpPercent;
        shownHpPercent = std::max(hpPercent, oldShown - s);
        trail = w * (oldShown - s) / 50;
        if (largeTrailStep > 2) largeTrailStep = 3;
    }
    const int32_t top = y - height - 5;
    const int32_t anchor = CanvasGraphics::TOP | CanvasGraphics::LEFT;
    g.drawImage(GameScreen::imgMonsterHpFrame, x - w, top, anchor);
    g.drawImage(GameScreen::imgMonsterHpFrame, x, top, anchor);
    g.setColor(0xFFFFFF);
    // The trail goes under the bar, so only the part longer than the remaining HP stays visible.
    g.fillRect(x - w, top, trail, 2);
    g.drawRegion(hpBarImage, 0, 0, std::min(d, w), h, 0, x - w, top, anchor);
    g.drawRegion(hpBarImage, 0, 0, d > w ? d - w : 0, h, 0, x, top, anchor);
}

}  // namespace rpg
