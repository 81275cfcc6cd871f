#pragma once

#include <cstdint>
#include <vector>

#include "core/Object.h"
#include "model/Fwd.h"

namespace rpg {

// A head, a body or a pair of legs: the pictures the frame table picks from. The loader
// fills the pictures and keeps the part at its part id.
class BodyPart : public Object {
public:
    static constexpr int32_t KIND_HEAD = 0;
    static constexpr int32_t KIND_BODY = 1;
    static constexpr int32_t KIND_LEGS = 2;
    // Loaded, never drawn by the character paint.
    static constexpr int32_t KIND_OTHER = 3;

    // The pictures a part of each kind has; none for a kind outside the four.
    static constexpr int32_t imageCount(int32_t kind) {
        return kind == KIND_HEAD ? 3 : kind == KIND_BODY ? 17 : kind == KIND_LEGS ? 14 : kind == KIND_OTHER ? 2 : 0;
    }

    explicit BodyPart(int32_t kind);

    int32_t kind = 0;
    // Empty slots until the loader fills them.
    std::vector<BodyPartImagePtr> images;
};

}  // namespace rpg
