#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/Monster.h"

namespace rpg {

// The boss of template 70: drawn from a sheet of its own in three forms, it acts only on
// server orders: darts, a dive, a ground slam, a charging pose, a flight off the top of the
// map that drops onto a new point with a shockwave, a glide home, or leaving the map.
class BossMonster70 : public Monster {
public:
    static constexpr int32_t TEMPLATE_ID = 70;
    // Order kinds.
    static constexpr int8_t THROW = 0;
    static constexpr int8_t DIVE = 1;
    static constexpr int8_t SLAM = 2;
    static constexpr int8_t FLY_OFF = 3;
    static constexpr int8_t BLOW_ALL = 4;
    static constexpr int8_t CHARGE = 7;
    // Above this height (y below it) a rising boss turns to drop.
    static constexpr int32_t FLIGHT_TOP = -499;
    static constexpr int32_t SHOCKWAVE_PAIRS = 50;
    // Every position of a boss sent away.
    static constexpr int32_t AWAY = -1000;

    static const std::vector<int32_t> STAND_A, STAND_B, CHARGE_THROW, DIVE_A, DIVE_B, SLAM_A, SLAM_B, FLY_UP;

    // The sheet of whichever form was loaded last (100 or 101), and the ground shadow.
    static std::shared_ptr<EffectData> bossSheet70;
    static ImagePtr bossShadowImage70;

    // Variant 2 is the second form on sheet 100, 1 the first form on sheet 100, 0 the first
    // form on sheet 101; any other loads no sheet.
    BossMonster70(int32_t index, int32_t x, int32_t y, int32_t templateId, int64_t hp, int64_t maxHp,
                  int32_t variant);

    int32_t getX() override { return x; }
    int32_t getY() override { return altForm ? y - 20 : y - 60; }
    int32_t getWidth() override { return 60; }
    int32_t getHeight() override { return 40; }
    void stopMoving() override;
    void paint(CanvasGraphics& g) override;
    void update() override;

    void attackOrder(std::vector<CharacterPtr> victims, std::vector<int32_t> victimDamages, int8_t kind);
    void loadSheet100();
    void loadSheet101();
    // Leaves the visible map; it stays in the monster list.
    void sendAway();

    static void resetStatics();

    bool altForm = false;
    int32_t dropX = 0;
    int32_t bossShadowX = 0;
    bool bossHasShadow = true;
    int32_t bossFramePos = 0, bossFrame = 0;
    bool flyingUp = false, droppingDown = false;
    int32_t flightSpeed = 0;
    int32_t shockwaveStep = 0;
    bool shockwaveOn = false;
    std::vector<CharacterPtr> victims;
    std::vector<int32_t> victimDamages;
    int8_t attackKind = 0;

private:
    void loadSheet(int32_t sheet);
    const std::vector<int32_t>& standList() const { return altForm ? STAND_B : STAND_A; }
    void attackTick();
    void flyOff();
    void faceFirstVictim();
    void paintShockwave();
};

}  // namespace rpg
