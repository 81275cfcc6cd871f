#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/BossSheetMonster.h"

namespace rpg {

// The boss of template 72, on sheet 109: it dives at its victims, throws darts at them and
// slams the ground beside them.
class BossMonster72 : public BossSheetMonster {
public:
    static constexpr int32_t TEMPLATE_ID = 72;
    static constexpr int32_t SHEET = 109;
    static constexpr int8_t DIVE = 0;
    static constexpr int8_t DARTS = 1;
    static constexpr int8_t SLAM = 2;
    static const std::vector<int32_t> DIVE_LIST, DARTS_LIST, SLAM_LIST;

    static std::shared_ptr<EffectData> bossSheet72;
    static ImagePtr bossShadowImage;

    // The seventh argument of the map record has no effect.
    BossMonster72(int32_t index, int32_t x, int32_t y, int32_t templateId, int64_t hp, int64_t maxHp,
                  int32_t unused = 0);

    int32_t getY() override { return y - 50; }
    int32_t getWidth() override { return 50; }
    int32_t getHeight() override { return 40; }

    // Starts the order's list from its beginning.
    void attackOrder(std::vector<CharacterPtr> victims, std::vector<int32_t> victimDamages, int8_t kind);

    static void resetStatics();

protected:
    const std::shared_ptr<EffectData>& sheet() const override { return bossSheet72; }
    const ImagePtr& shadowImage() const override { return bossShadowImage; }
    OrderPlay orderPlay(int8_t kind) const override;
    void updatePause() override { hurtTicks = 0; }
};

}  // namespace rpg
