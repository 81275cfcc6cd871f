/*
 * Holds the values a two-side score bar is drawn from; each setter overwrites the mode together
 * with its own values and leaves the others as they were, so timer, pips and scores can be updated
 * separately.
 */
#include "screens/VersusScoreBar.h"

#include <utility>

#include "store/SystemUtil.h"

namespace rpg {

VersusScoreBar::VersusScoreBar(int32_t mode, int16_t mapId, std::string left, std::string right, int32_t target,
                               int16_t seconds)
    : barMode(mode),
      targetScore(target < 2 ? 1 : target),
      leftName(std::move(left)),
      rightName(std::move(right)),
      barMapId(mapId),
      barSeconds(seconds),
      barStartTime(SystemUtil::currentTimeMillis()) {}

// Restarts the clock as well, so the new seconds count from this call.
void VersusScoreBar::setTimer(int32_t mode, int16_t seconds) {
    barMode = mode;
    barSeconds = seconds;
    barStartTime = SystemUtil::currentTimeMillis();
}

void VersusScoreBar::setPips(int32_t mode, int32_t left, int32_t right) {
    barMode = mode;
    leftPips = left;
    rightPips = right;
}

void VersusScoreBar::setScores(int32_t mode, int32_t left, int32_t right) {
    barMode = mode;
    leftScore = left;
    rightScore = right;
}

}  // namespace rpg
