#pragma once

#include <array>
#include <string>

#include <cstdint>

namespace rpg {

class CanvasGraphics;

// The hand that leads a new player through the first tasks. Each tick it looks at the own
// task and at the state of the screen (side panel, command menu, dialogue) and picks a point:
// a map label, an NPC, a monster, a map item or a button. It draws a pointing hand there with
// a short tap every 50 ticks and, when the point lies outside the view, a blinking marker at
// the screen edge toward it. Class-wide state only; the canvas ticks and paints it.
class TaskGuideArrow {
public:
    // The item a task asks to pick up, and the task the edge marker alone leads through.
    static constexpr int32_t TASK_ITEM_TEMPLATE = 73;
    static constexpr int32_t IDLE_TICKS = 50;

    static int32_t arrowX, arrowY;
    // The point is in map pixels (drawn under the camera), else in screen pixels.
    static bool arrowInWorld;
    static bool arrowVisible;
    static bool arrowEdgeHint;
    // 0: the hand left of the point; 1: mirrored, right of it.
    static int32_t arrowMirrored;
    // The long tap form; on touch layouts its first step floats the tap hint.
    static bool arrowHint;
    static bool arrowRing;
    static bool arrowTapping;
    static int32_t arrowTicks;
    // Task 2 (3), step 0: the task list's world map was opened (task 2: or the map is not a
    // guide map). Nothing clears them.
    static bool taskPanelSeen;
    static bool taskPanelSeen3;
    // The arrow went on past the task list; it then hides while the side panel is open.
    static bool panelStepDone;
    static bool popupJustShown;

    static void update();
    static void updateTarget();
    static void pointAtLabel(int32_t index);
    static void pointAtNpc();
    static bool pointAtMapItem();
    static void pointAtMonster();
    // The own character has a task of this id at this step.
    static bool isTaskStep(int32_t taskId, int32_t step);
    static void paint(CanvasGraphics& g);
    static void paintEdgeMarker(CanvasGraphics& g);
    // Off until the next tick picks a point again (a reset of the canvas).
    static void switchOff();

    static void resetStatics();

private:
    static void setPoint(int32_t x, int32_t y, bool inWorld);
    static void off();
    static void huntStep();
    static void mpCheck();
    static void stepTapAnimation();
    // Where the floating hint starts (world pixels): under the point, moved sideways off any
    // HUD button its sinking box would cover.
    static std::array<int32_t, 2> hintStart(const std::string& hint);
};

}  // namespace rpg
