#pragma once

#include <cstdint>

#include "core/Object.h"

namespace rpg {

// The values of a server question that its yes button sends back.
class PanelConfirmArgs : public Object {
public:
    // The item index (item question) or the 16-bit value (sale question).
    int32_t index = 0;
    // The container byte of an item question.
    int32_t container = 0;
    // The question's first byte: picks the answer's action byte (item question) or is sent
    // back as the container byte (sale question).
    int32_t mode = 0;
};

}  // namespace rpg
