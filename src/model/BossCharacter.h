#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "fx/Fwd.h"
#include "model/Character.h"

namespace rpg {

class EffectData;

// The one special boss among the map's characters. Mostly an ordinary character; on the
// server's orders it plays an animation of its own from two sheets: a charged wave along
// the ground, a hold pose that turns into a dash through its victims, and a capture that
// drags a character to it.
class BossCharacter : public Character {
public:
    // Modes.
    static constexpr int8_t PLAIN = -1;
    static constexpr int8_t WAVE = 0;
    static constexpr int8_t HOLD = 1;
    static constexpr int8_t AFTER_WAVE = 2;
    static constexpr int8_t DASH = 3;
    // The sheets of modes 0 and 1, and of modes 2 and 3.
    static constexpr int32_t SHEET_A = 102;
    static constexpr int32_t SHEET_B = 103;
    static constexpr int32_t WAVE_STEP = 30;
    // Within this many px on both axes the dash strikes its victim.
    static constexpr int32_t DASH_REACH = 20;
    // From this step of the capture effect on, the effect carries the character to the boss.
    static constexpr int32_t CAPTURE_PULL_STEP = 30;

    static std::shared_ptr<EffectData> bossSheet102;
    static std::shared_ptr<EffectData> bossSheet103;
    static const std::vector<int32_t> MODE_0, MODE_1, MODE_2, MODE_3;

    BossCharacter();

    void paint(CanvasGraphics& g) override;
    void update() override;

    void startAction(int8_t mode, int16_t toX, int16_t toY, std::vector<CharacterPtr> victims,
                     std::vector<int32_t> victimDamages);
    void capture(int32_t characterId);
    // Also lets go of its victims and the character it captures.
    void releaseLinks() override;

    static void resetStatics();

    int8_t bossMode = PLAIN;
    int32_t bossFramePos = 0, bossFrame = 0;
    int32_t actionX = 0, actionY = 0;
    int32_t savedDirection = 1;
    bool waveOn = false;
    int32_t waveOffset = 0;
    std::vector<CharacterPtr> victims;
    std::vector<int32_t> victimDamages;
    int32_t victimIndex = 0;
    EffectPtr captureEffect;
    CharacterPtr capturedCharacter;

private:
    void updateCapture();
    void updateWave();
    void updateDash();
    void paintFrameStep();
};

}  // namespace rpg
