#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Fwd.h"
#include "ui/Fwd.h"
#include "core/Object.h"

namespace rpg {

// The own character's current task as the server describes it: its number, the step
// reached, the title and description already wrapped for the side panel, and the steps
// with their target counts.
class WrappedTextEntry : public Object {
public:
    // The wrapped lines leave this much of the panel's width free.
    static constexpr int32_t WRAP_MARGIN = 20;

    WrappedTextEntry(int32_t taskId, int32_t step, const std::string& title, const std::string& text,
                     std::vector<std::string> stepTexts, std::vector<int16_t> stepTargets, int32_t progressCount,
                     std::vector<std::string> stepNotes);

    int16_t taskId;
    int32_t stepIndex;
    std::vector<std::string> titleLines;
    std::vector<std::string> textLines;
    // One text per step; an entry may be absent (the tasks tab tells it from an empty one).
    std::vector<OptText> stepTexts;
    // Per step the count to reach; -1: the step has no count.
    std::vector<int16_t> stepTargets;
    int16_t progressCount;
    std::vector<std::string> stepNotes;

    static int32_t wrapWidth();
};

}  // namespace rpg
