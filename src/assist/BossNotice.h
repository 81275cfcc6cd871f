#pragma once

#include <memory>
#include <string>

#include "core/Object.h"
#include "core/ObjectVector.h"

namespace rpg {

class CanvasGraphics;

// A world notice about a boss, kept for the boss list of the assist layer.
// TODO(assist-settings): the boss name, map and time read from the text, and the list's display.
class BossNotice : public Object {
public:
    explicit BossNotice(std::string text) : text(std::move(text)) {}

    // The latest boss notices, oldest first; the game screen keeps at most five.
    static ObjectVector<std::shared_ptr<BossNotice>> notices;

    std::string text;

    // The boss list beside the nearby players, the focus on a boss that appears, and the
    // lines drawn to the bosses on the map.
    static bool showList;
    static bool autoFocus;
    static bool drawLines;
    // TODO(assist-settings): the boss notices' menu.
    static void showMenu();
    // TODO(assist-settings): the focus on a boss that appears.
    static void autoFocusTick();
    // TODO(assist-settings): the notices and their lines on the overlay.
    static void paintNotices(CanvasGraphics& g);

    static void resetStatics();
};

}  // namespace rpg
