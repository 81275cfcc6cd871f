#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/Monster.h"

namespace rpg {

// The pattern the bosses of templates 71 and 72 share: a sheet of their own, a point they
// glide to while standing or dying, server orders with a frame list, a hit frame and a
// move toward the first victim, and the double-width HP bar in every state.
class BossSheetMonster : public Monster {
public:
    static constexpr int32_t AWAY = -1000;
    static const std::vector<int32_t> STAND_LIST;

    void stopMoving() override;
    void paint(CanvasGraphics& g) override;
    void update() override;

    // Leaves the visible map; it stays in the monster list.
    void sendAway();

    int32_t bossShadowX = 0;
    bool bossHasShadow = true;
    int32_t bossFramePos = 0, bossFrame = 0;
    std::vector<CharacterPtr> victims;
    std::vector<int32_t> victimDamages;
    int8_t attackKind = 0;
    int32_t glideX = 0, glideY = 0;

protected:
    // How an order of one kind plays; a kind without a list plays nothing.
    struct OrderPlay {
        const std::vector<int32_t>* list = nullptr;
        int32_t hitFrame = 0;
        bool darts = false;
        // Moves toward the first victim: x and y, or x only with y kept as the glide point's.
        bool moves = false;
        bool alongGround = false;
    };

    // The base construction: x + 20 and y become the position and the glide point.
    BossSheetMonster(int32_t index, int32_t x, int32_t y, int32_t templateId, int64_t hp, int64_t maxHp);
    // Reads the class's sheet anew; without its resource the server is asked for the sprite.
    void loadSheet(int32_t sheetNumber, std::shared_ptr<EffectData>& sheet);

    virtual const std::shared_ptr<EffectData>& sheet() const = 0;
    virtual const ImagePtr& shadowImage() const = 0;
    virtual OrderPlay orderPlay(int8_t kind) const = 0;
    // State 5 (both clear hurtTicks first) and state 4.
    virtual void updateWalk() {}
    virtual void updatePause() {}

private:
    void attackTick();
};

}  // namespace rpg
