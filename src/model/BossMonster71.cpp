/*
 * Supplies what sets this boss apart from its base: frame lists, order table and walk. An order or
 * a destination is stored here together with a new monsterState; BossSheetMonster::update then
 * plays it tick by tick through orderPlay or updateWalk. The sheet and shadow are static, filled
 * by the constructor and dropped by resetStatics.
 */
#include "model/BossMonster71.h"

#include <cstdlib>

#include "core/StaticReset.h"
#include "model/BossMonsterParts.h"

namespace rpg {

const std::vector<int32_t> BossMonster71::WALK = {0, 0, 0, 2, 2, 2, 3, 3, 3, 4, 4, 4};
const std::vector<int32_t> BossMonster71::DIVE_LIST = {0, 0, 0, 4, 4, 4, 5, 5, 5, 6, 6, 6};
const std::vector<int32_t> BossMonster71::BLAST_LIST = {0, 0, 0, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10, 10, 11, 11};

std::shared_ptr<EffectData> BossMonster71::bossSheet71;
ImagePtr BossMonster71::bossShadowImage;

namespace {
StaticReset boss71Reset(StartupRank::Model, &BossMonster71::resetStatics);
}

void BossMonster71::resetStatics() {
    bossSheet71.reset();
    bossShadowImage.reset();
}

BossMonster71::BossMonster71(int32_t index, int32_t x, int32_t y, int32_t templateId, int64_t hp, int64_t maxHp,
                             int32_t)
    : BossSheetMonster(index, x, y, templateId, hp, maxHp) {
    if (!bossShadowImage) bossShadowImage = BossMonsterParts::loadShadowImage();
    homeX = this->x;
    loadSheet(SHEET, bossSheet71);
    monsterState = STAND;
}

void BossMonster71::attackOrder(std::vector<CharacterPtr> newVictims, std::vector<int32_t> newDamages, int8_t kind) {
    victims = std::move(newVictims);
    victimDamages = std::move(newDamages);
    attackKind = kind;
    monsterState = ATTACK;
}

void BossMonster71::moveTo(int16_t toX) {
    glideX = toX;
    monsterState = MOVE;
}

BossSheetMonster::OrderPlay BossMonster71::orderPlay(int8_t kind) const {
    // The 8 is a position in the list, not a sheet frame: DIVE_LIST[8] is the last tick of frame
    // 5.
    if (kind == DIVE) return {&DIVE_LIST, 8, false, true, false};
    if (kind == BLAST) return {&BLAST_LIST, 8, false, false, false};
    return {};
}

void BossMonster71::updateWalk() {
    BossMonsterParts::frameStep(bossFramePos, bossFrame, WALK);
    x += x < glideX ? WALK_STEP : -WALK_STEP;
    y = glideY;
    direction = x < glideX ? 1 : -1;
    // Steps of 2 can miss an odd distance, so 1 px counts as arrived: from 10 to 13 the boss
    // reaches 12 and snaps to 13 instead of stepping back and forth around it.
    if (std::abs(x - glideX) <= 1) {
        x = glideX;
        monsterState = STAND;
    }
}

}  // namespace rpg
