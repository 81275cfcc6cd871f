#pragma once

#include <cstdint>

namespace rpg {

class CanvasGraphics;

// Takes the own character straight to an exit of the map and asks for the map change; also
// the small movement and item shortcuts the exit buttons and the worker loops use.
class EdgeWaypointMover {
public:
    static constexpr int32_t LEFT_EXIT = 0, RIGHT_EXIT = 1, MIDDLE_EXIT = 2;
    static constexpr int32_t RECALL_ITEM = 193, RECALL_ITEM_ALT = 194;
    // The worn image set that marks the special maps' NPC form.
    static constexpr int32_t SPECIAL_FORM_IMAGE = 2322;
    static constexpr int32_t NO_GROUND_Y = 770;

    struct Point {
        int32_t x = 0, y = 0;
        bool operator==(const Point&) const = default;
    };
    // (0, 0): the map has no such exit. Recomputed on every move.
    static Point leftPoint, middlePoint, rightPoint;

    static void computeExitPoints();
    // The y just above the first ground tile of the column, from 74 down; 770 when none.
    static int32_t groundYAt(int32_t x);
    static void moveThroughExit(int32_t which);
    // Three position reports (one while the server's auto-fight is on).
    static void teleportTo(int32_t x, int32_t y);
    static void specialMapMove(int32_t which);
    static void useSpecialItem();
    static void useRecallItem();
    static void approachNpcKind(int32_t kind);
    static void teleportOnce(int32_t x, int32_t y);
    // The current map is one of the special maps 85 to 91.
    static bool isSpecialMap();
    static void resetStatics();

    // --- the on-screen buttons ---
    static constexpr int32_t LEFT_BUTTON = 106, MIDDLE_BUTTON = 107, RIGHT_BUTTON = 108;
    static constexpr int32_t ZONE_BUTTON = 109, MENU_BUTTON = 120, SPECIAL_BUTTON = 17;
    static constexpr int32_t SPECIAL_BUTTON_ICON = 3896;
    static constexpr int32_t BUTTON_SIZE = 16;
    // The two packaged textures rescaled to 16 x zoom pixels.
    static void loadEdgeButtonImages();
    // The buttons are shown: switched on, not on an excluded map, and past the second task.
    static bool edgeButtonsShown();
    static void paintEdgeButtons(CanvasGraphics& g);
    static void updateEdgeButtons();
};

}  // namespace rpg
