// Hit sparks: two three-frame sparks where a skill hits, drifting the attacker's way.
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "screens/GameScreen.h"
#include "screens/ScreensAssets.h"

namespace rpg {

std::array<ImagePtr, 3> GameScreen::sparkImages;
// An age of -1 marks a free slot, so both slots start free; the other arrays count only while the
// age is not -1.
std::array<int32_t, GameScreen::HIT_SPARK_SLOTS> GameScreen::sparkX{}, GameScreen::sparkY{},
    GameScreen::sparkAge{-1, -1}, GameScreen::sparkFrame{}, GameScreen::sparkDirection{};

void GameScreen::loadSparkImages() {
    for (size_t i = 0; i < sparkImages.size(); ++i) {
        // Images already loaded are kept, so a repeated call only frees the slots and clears their
        // values.
        if (!sparkImages[i]) sparkImages[i] = Image::loadImage(ScreensAssets::SPARK_FRAMES[i]);
    }
    sparkX.fill(0);
    sparkY.fill(0);
    sparkAge.fill(-1);
    sparkFrame.fill(0);
    sparkDirection.fill(0);
}

bool GameScreen::addHitSpark(int32_t x, int32_t y, int32_t direction) {
    // A busy second slot is never replaced.
    const size_t slot = sparkAge[0] == -1 ? 0 : 1;
    // Slot 1 is picked whenever slot 0 is busy, so a busy slot here means both are taken and the
    // new spark is dropped.
    if (sparkAge[slot] != -1) return false;
    sparkAge[slot] = 0;
    sparkDirection[slot] = direction;
    sparkX[slot] = x;
    sparkY[slot] = y;
    return true;
}

void GameScreen::updateHitSparks() {
    for (size_t i = 0; i < size_t(HIT_SPARK_SLOTS); ++i) {
        if (sparkAge[i] == -1) continue;
        sparkAge[i] += 1;
        // With direction -1, five updates carry a spark 20 pixels left and 5 up.
        sparkX[i] += 4 * sparkDirection[i];
        sparkY[i] -= 1;
        // The sixth update frees the slot for addHitSpark.
        if (sparkAge[i] > 5) {
            sparkAge[i] = -1;
        } else {
            // Age 1 gives frame 0, ages 2 and 3 frame 1, ages 4 and 5 frame 2.
            sparkFrame[i] = sparkAge[i] / 2 % 3;
        }
    }
}

void GameScreen::paintHitSparks(CanvasGraphics& g) {
    for (size_t i = 0; i < size_t(HIT_SPARK_SLOTS); ++i) {
        if (sparkAge[i] == -1) continue;
        g.drawImage(sparkImages[size_t(sparkFrame[i])], sparkX[i], sparkY[i],
                    CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
    }
}

}  // namespace rpg
