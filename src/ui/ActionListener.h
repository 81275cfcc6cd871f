#pragma once

#include <cstdint>

#include "core/Object.h"

namespace rpg {

// The receiver of every command: screens, dialogs, panels and the canvas route user
// actions as integer ids through perform.
class ActionListener {
public:
    virtual ~ActionListener() = default;
    virtual void perform(int32_t actionId, const ObjectPtr& param) = 0;
};

using ActionListenerPtr = std::shared_ptr<ActionListener>;

}  // namespace rpg
