/*
 * Runs a boss as a state machine: update picks the work of the tick from monsterState, and paint
 * draws the result. Standing and dying bosses glide toward glideX and glideY, while attackTick
 * plays the stored order as described by the subclass's orderPlay. The sheet, shadow, walk and
 * pause also come from the subclass through virtual calls, so one tick and one paint routine serve
 * different bosses.
 */
#include "model/BossSheetMonster.h"

#include "app/GameCanvas.h"
#include "fx/EffectData.h"
#include "fx/ImageEffect.h"
#include "gfx/CanvasGraphics.h"
#include "screens/MapBackground.h"
#include "model/BossMonsterParts.h"
#include "model/Character.h"
#include "core/GameMath.h"
#include "requests/RequestService.h"

namespace rpg {

const std::vector<int32_t> BossSheetMonster::STAND_LIST = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1};

BossSheetMonster::BossSheetMonster(int32_t index, int32_t x, int32_t y, int32_t templateId, int64_t hp,
                                   int64_t maxHp) {
    monsterId = index;
    // Position and glide point start equal; otherwise the first STAND ticks would pull the boss
    // away from where it was placed.
    this->x = glideX = x + 20;
    this->y = glideY = homeY = y;
    bossShadowX = this->x;
    this->hp = hp;
    this->maxHp = maxHp;
    this->templateId = templateId;
    updateHpBar();
}

void BossSheetMonster::loadSheet(int32_t sheetNumber, std::shared_ptr<EffectData>& target) {
    bool found = false;
    // The target is the caller's shared pointer, so a sheet already held there is replaced. The
    // size can be read below even when the resource is absent, because the helper returns an empty
    // sheet rather than null.
    target = BossMonsterParts::loadSheet(sheetNumber, found);
    if (!found) RequestService::getInstance().requestMonsterTemplate(templateId);
    width = target->width;
    height = target->height;
}

// The glide point has to move along with the position, or STAND would glide the boss back onto the
// map.
void BossSheetMonster::sendAway() { glideX = glideY = homeX = homeY = x = y = AWAY; }

void BossSheetMonster::stopMoving() {
    // Only a walk is cut short. The glide point stays as it was, so the boss in STAND still glides
    // toward it.
    if (monsterState != MOVE) return;
    monsterState = STAND;
    stateTicks = stateStep = stateMode = 0;
}

void BossSheetMonster::update() {
    if (monsterState == DEAD) return;
    // Taken before the movement below, so the shadow trails a moving boss by one tick.
    bossShadowX = x;
    switch (monsterState) {
        case DYING:
            BossMonsterParts::frameStep(bossFramePos, bossFrame, STAND_LIST);
            if (GameCanvas::tickCount % 5 == 0) {
                // A random point of the class's box.
                const bool wide = templateId == 72;
                const int32_t reach = wide ? 25 : 20;
                const int32_t top = wide ? y - 30 : y - 20;
                ImageEffect::playAt(167, GameMath::randomRange(x - reach, x + reach), GameMath::randomRange(top, top + 20), 1);
            }
            BossMonsterParts::glide(x, y, glideX, glideY);
            break;
        case STAND:
            BossMonsterParts::frameStep(bossFramePos, bossFrame, STAND_LIST);
            BossMonsterParts::glide(x, y, glideX, glideY);
            break;
        case ATTACK:
            attackTick();
            break;
        case MOVE:
            hurtTicks = 0;
            updateWalk();
            break;
        case PAUSE:
            updatePause();
            break;
        case DROP_IN:
            updateDropIn();
            break;
        default:
            break;
    }
}

void BossSheetMonster::attackTick() {
    const OrderPlay play = orderPlay(attackKind);
    if (!play.list) return;
    const std::vector<int32_t>& list = *play.list;
    // Tested before the step: at the last position the state turns to STAND and frameStep wraps to
    // 0, so a 12-entry list started at 0 plays 1 to 11, then 0.
    if (bossFramePos == int32_t(list.size()) - 1) monsterState = STAND;
    const CharacterPtr first = victims.empty() ? nullptr : victims[0];
    if (first) face(first->x);
    BossMonsterParts::frameStep(bossFramePos, bossFrame, list);
    if (play.moves && first) {
        if (play.alongGround) {
            glideY = y;
            x += (first->x - x) / 4;
        } else {
            BossMonsterParts::glide(x, y, first->x, first->y);
        }
        // Only x is handed to the glide point. After a dive glideY still holds the earlier height,
        // so STAND brings the boss back to that height above or below its new x.
        glideX = x;
    }
    // Compared after the step, so the blow falls on the one tick of a pass that reaches this
    // position.
    if (bossFramePos != play.hitFrame) return;
    if (play.darts) {
        BossMonsterParts::throwDarts(victims, victimDamages, direction == 1 ? x + 45 : x - 45, y - 25);
    } else {
        BossMonsterParts::hitVictims(victims, victimDamages, 102);
    }
}

void BossSheetMonster::paint(CanvasGraphics& g) {
    const auto& body = sheet();
    if (!body || hidden) return;
    // While an effect holds the boss, its body is drawn at the held point, without shadow or HP
    // bar.
    if (heldByEffect) {
        BossMonsterParts::paintBody(g, body, bossFrame, imageMode, imageId, heldX, heldY, direction);
        return;
    }
    // Drawn at homeY rather than y, so the shadow stays at its height while the boss dives, and
    // drawn first so that the body covers it.
    if (bossHasShadow && monsterState != DEAD) BossMonsterParts::paintShadow(g, shadowImage(), bossShadowX, homeY);
    g.translate(0, MapBackground::groundOffsetY);
    BossMonsterParts::paintBody(g, body, bossFrame, imageMode, imageId, x, y, direction);
    // Undoes the shift above; the HP bar and whatever is painted next would otherwise be displaced
    // by the ground offset.
    g.translate(0, -MapBackground::groundOffsetY);
    BossMonsterParts::paintDoubleHpBar(g, hpBarImage, hpPercent, x, y - height - 5);
}

}  // namespace rpg
