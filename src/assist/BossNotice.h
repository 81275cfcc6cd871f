#pragma once

#include <memory>
#include <string>

#include "core/Object.h"
#include "core/ObjectVector.h"

namespace rpg {

// A world notice about a boss, kept for the boss list of the assist layer.
// TODO(assist): the boss name, map and time read from the text, and the list's display.
class BossNotice : public Object {
public:
    explicit BossNotice(std::string text) : text(std::move(text)) {}

    // The latest boss notices, oldest first; the game screen keeps at most five.
    static ObjectVector<std::shared_ptr<BossNotice>> notices;

    std::string text;

    static void resetStatics();
};

}  // namespace rpg
