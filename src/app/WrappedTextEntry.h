#pragma once

#include <cstdint>

#include "app/Object.h"

namespace rpg {

// The own character's current task as the server describes it.
// TODO(toolkit-input): the title, description and step texts, their wrapping and the
// constructor; only the task number and the step reached are here.
class WrappedTextEntry : public Object {
public:
    // 0 is the first task.
    int16_t taskId = 0;
    int32_t stepIndex = 0;
};

}  // namespace rpg
