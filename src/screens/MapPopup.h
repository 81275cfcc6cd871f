#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "core/ObjectVector.h"
#include "gfx/Fwd.h"

namespace rpg {

class CanvasGraphics;
class Command;

// A text bubble over a map object (a waypoint, a harvestable plant) that fires its command
// a short while after it is tapped. Its box is in map pixels. The class also paints the two
// kinds of popup box that many screens use.
class MapPopup : public Object {
public:
    // Ticks a tapped popup stays highlighted; its command fires on the last.
    static constexpr int32_t TAP_COUNTDOWN = 10;

    MapPopup(const std::string& text, int32_t x, int32_t y);

    // The same geometry for lines given as they are; the wrap width follows the widest.
    void setLines(const std::vector<std::string>& lines, int32_t x, int32_t y);

    void paint(CanvasGraphics& g);
    void update();

    int32_t textWidth = 0;
    std::vector<std::string> lines;
    int32_t boxX = 0, boxY = 0, boxWidth = 0, boxHeight = 0;
    // The popup shows only after a delay.
    bool delayed = false;
    int32_t delayTicks = 0;
    // Ticks until the command fires; the popup is highlighted while it is not 0.
    int32_t countdown = 0;
    std::shared_ptr<Command> command;
    bool visible = true;
    bool offscreen = false;

    // The live popups of the map.
    static ObjectVector<std::shared_ptr<MapPopup>> popups;
    static ImagePtr cornerImage;
    // Eight 10 x 10 tiles stacked: corners and edges, top-left first (see paintBox).
    static ImagePtr boxTiles;
    static ImagePtr boxTilesHighlighted;

    static void addPopup(const std::shared_ptr<MapPopup>& popup);
    static void paintAll(CanvasGraphics& g);
    static void updateAll();
    // framed false: a flat box of colour (0xRRGGBB) with rounded corners. framed true: a
    // box tiled from the highlighted skin when colour is 1, else the normal skin.
    static void paintBox(CanvasGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t colour, bool framed);
    static void loadPopupImages();

    static void resetStatics();

private:
    void layout(int32_t x, int32_t y);
    bool computeOffscreen() const;
    void updateDelay();
};

}  // namespace rpg
