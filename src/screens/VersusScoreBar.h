#pragma once

#include <cstdint>
#include <string>

#include "core/Object.h"

namespace rpg {

// A two-side race shown at the top of the game screen during a team event on one map: two
// captions, two scores against a target, a row of pips per side and a timer. The server
// makes, updates and drops it (message 20); the game screen keeps it and paints it.
class VersusScoreBar : public Object {
public:
    VersusScoreBar(int32_t mode, int16_t mapId, std::string leftName, std::string rightName, int32_t target,
                   int16_t seconds);

    void setTimer(int32_t mode, int16_t seconds);
    void setPips(int32_t mode, int32_t left, int32_t right);
    void setScores(int32_t mode, int32_t left, int32_t right);

    // 0: pips; any other value: the scores as numbers.
    int32_t barMode = 0;
    // A side's bar is full at this score; never below 1.
    int32_t targetScore = 1;
    int32_t leftScore = 0, rightScore = 0;
    // Colour styles of the sides: the fonts and fill frames follow them.
    int32_t leftStyle = 4, rightStyle = 6;
    int32_t pipCount = 1;
    int32_t leftPips = 0, rightPips = 0;
    std::string leftName, rightName;
    int16_t barMapId = 0;
    int16_t barSeconds = 0;
    // The clock (ms) when the timer was set.
    int64_t barStartTime = 0;
};

}  // namespace rpg
