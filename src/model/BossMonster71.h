#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/BossSheetMonster.h"

namespace rpg {

// The boss of template 71, on sheet 108: it walks to the x it is sent to, dives at its
// victims and blasts them.
class BossMonster71 : public BossSheetMonster {
public:
    static constexpr int32_t TEMPLATE_ID = 71;
    static constexpr int32_t SHEET = 108;
    static constexpr int8_t DIVE = 3;
    static constexpr int8_t BLAST = 4;
    static constexpr int32_t WALK_STEP = 2;
    static const std::vector<int32_t> WALK, DIVE_LIST, BLAST_LIST;

    static std::shared_ptr<EffectData> bossSheet71;
    static ImagePtr bossShadowImage;

    // The seventh argument of the map record has no effect.
    BossMonster71(int32_t index, int32_t x, int32_t y, int32_t templateId, int64_t hp, int64_t maxHp,
                  int32_t unused = 0);

    int32_t getY() override { return y - 40; }
    int32_t getWidth() override { return 40; }
    int32_t getHeight() override { return 40; }

    // Continues from the current frame position.
    void attackOrder(std::vector<CharacterPtr> victims, std::vector<int32_t> victimDamages, int8_t kind);
    void moveTo(int16_t toX);

    static void resetStatics();

protected:
    const std::shared_ptr<EffectData>& sheet() const override { return bossSheet71; }
    const ImagePtr& shadowImage() const override { return bossShadowImage; }
    OrderPlay orderPlay(int8_t kind) const override;
    void updateWalk() override;
};

}  // namespace rpg
