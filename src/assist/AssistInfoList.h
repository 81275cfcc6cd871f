#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rpg {

// One row of the assist settings' value tab.
struct AssistInfoRow {
    std::string text;
    std::string secondText;
    bool flag = true;
    int32_t id = 0;
};

// The rows of the value tab: each setting's label with its current value, ids 900 to 908
// in the order of the input kinds 0 to 8.
class AssistInfoList {
public:
    static constexpr int32_t FIRST_ID = 900;

    static std::vector<AssistInfoRow> rows();

    // The platform's game time scale and target frame rate; the host's start values while
    // no host runs.
    static float timeScale();
    static int32_t frameRate();
    // A time scale as the rows and confirmations write it: the shortest form that reads back.
    static std::string scaleText(float scale);
    // The ids of the removal list in list order, joined by the list separator.
    static std::string removalIds();
};

}  // namespace rpg
