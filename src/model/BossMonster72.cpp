/*
 * Supplies the sheet, frame lists and order table of a boss whose ticking and painting are done by
 * BossSheetMonster. attackOrder stores an order and switches to ATTACK; the base class then asks
 * orderPlay how that kind plays. The static sheet and shadow are filled by the constructor and
 * dropped by resetStatics.
 */
#include "model/BossMonster72.h"

#include "core/StaticReset.h"
#include "model/BossMonsterParts.h"

namespace rpg {

const std::vector<int32_t> BossMonster72::DIVE_LIST = {0, 0, 0, 7, 7, 7, 8, 8, 8, 9, 9, 9};
const std::vector<int32_t> BossMonster72::DARTS_LIST = {0, 0, 0, 10, 10, 10, 11, 11, 11, 12, 12, 12};
const std::vector<int32_t> BossMonster72::SLAM_LIST = {4, 4, 4, 5, 5, 5, 6, 6, 6, 6, 6, 6, 3, 3, 3, 2, 2, 2, 1, 1, 1};

std::shared_ptr<EffectData> BossMonster72::bossSheet72;
ImagePtr BossMonster72::bossShadowImage;

namespace {
StaticReset boss72Reset(StartupRank::Model, &BossMonster72::resetStatics);
}

void BossMonster72::resetStatics() {
    bossSheet72.reset();
    bossShadowImage.reset();
}

BossMonster72::BossMonster72(int32_t index, int32_t x, int32_t y, int32_t templateId, int64_t hp, int64_t maxHp,
                             int32_t)
    : BossSheetMonster(index, x, y, templateId, hp, maxHp) {
    if (!bossShadowImage) bossShadowImage = BossMonsterParts::loadShadowImage();
    loadSheet(SHEET, bossSheet72);
    monsterState = STAND;
}

void BossMonster72::attackOrder(std::vector<CharacterPtr> newVictims, std::vector<int32_t> newDamages, int8_t kind) {
    victims = std::move(newVictims);
    victimDamages = std::move(newDamages);
    attackKind = kind;
    monsterState = ATTACK;
    // A standing boss may be at position 10; started there, a dive would run past its hit position
    // 8 and end without a blow.
    bossFramePos = 0;
}

BossSheetMonster::OrderPlay BossMonster72::orderPlay(int8_t kind) const {
    if (kind == DIVE) return {&DIVE_LIST, 8, false, true, false};
    if (kind == DARTS) return {&DARTS_LIST, 8, true, false, false};
    // Position 12 is the first tick of frame 3, right after six ticks of frame 6.
    if (kind == SLAM) return {&SLAM_LIST, 12, false, true, true};
    return {};
}

}  // namespace rpg
