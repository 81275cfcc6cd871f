#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gfx/Fwd.h"
#include "net/Fwd.h"

namespace rpg {

class CanvasGraphics;

// One level column: two rewards for reaching its level, the second only once the feature
// is activated.
struct ExtraFeatureEntry {
    int16_t requiredLevel = 0;
    int16_t itemId = 0;
    int32_t itemCount = 0;
    bool taken = false;
    int16_t secondItemId = 0;
    int32_t secondCount = 0;
    bool secondTaken = false;
};

// One goal row: the progress toward it and the amount it pays.
struct ExtraFeatureOption {
    int8_t kind = 0;
    std::string name;
    int32_t goal = 0;
    int32_t amount = 0;
    int32_t progress = 0;
    bool claimed = false;
};

struct ExtraFeatureData {
    int16_t level = 0;
    // Percent toward the next level.
    int32_t progress = 0;
    bool activated = false;
    std::vector<ExtraFeatureEntry> entries;
    std::vector<ExtraFeatureOption> options;
};

// The feature window over the world: tab 0 the level columns with their rewards, scrolled
// sideways; tab 1 the goal rows, scrolled up and down. All of it is class-wide. While it is
// shown the game screen gives it every key and pointer tick; the data comes in messages 109
// and 110 and survives closing.
class ExtraFeatureWindow {
public:
    // The close mark's left edge in the window, and the activate button, which ends clear of
    // the close mark's tap area (standing at 370 it ran 12 pixels under the mark).
    static constexpr int32_t CLOSE_X = 428;
    static constexpr int32_t ACTIVATE_WIDTH = 70;
    static constexpr int32_t ACTIVATE_X = CLOSE_X - 4 - 4 - ACTIVATE_WIDTH;
    static constexpr int32_t WIDTH = 450;
    static constexpr int32_t HEIGHT = 220;
    static constexpr int32_t COLUMN_STEP = 55;
    static constexpr int32_t ROW_STEP = 38;
    // A drag of more than this many pixels is a scroll, not a tap.
    static constexpr int32_t DRAG_SLOP = 5;
    static constexpr int32_t KEY_STEP = 25;
    // What one entry and one option take on the wire at the least.
    static constexpr int32_t ENTRY_BYTES = 16;
    static constexpr int32_t OPTION_BYTES = 16;

    static std::shared_ptr<ExtraFeatureData> featureData;
    static bool shown;
    static int32_t currentTab;
    static int32_t windowWidth, windowHeight;
    static int32_t windowX, windowY;
    static int32_t levelScroll, levelScrollTarget, levelScrollMax;
    static int32_t optionScroll, optionScrollTarget, optionScrollMax;
    static bool levelDragging, levelDragMoved, optionDragMoved;
    static int32_t levelDragStartX, optionDragStartY;
    // The pointer where the last tick left it.
    static int32_t previousPointerX, previousPointerY;
    static ImagePtr closeImage;

    static void openExtraFeatureWindow();
    static void closeFeatureWindow();
    // Every tick while shown, in place of the game screen's own key and pointer handling.
    static void tickFeatureWindow();
    // Every frame; nothing while not shown.
    static void paintFeatureWindow(CanvasGraphics& g);
    // Message 109 (sub-code 0: the header and the columns) and message 110 (the goal rows).
    // A failure is logged; what was read before it stays.
    static void handleFeatureData(Message& message);
    static void readFeatureOptions(Message& message);
    static void updateLevelBounds();
    static void updateOptionBounds();

    static void resetStatics();

private:
    static void recentre();
    static void readFeatureData(MessageReader& r);
    static void dragLevelTab();
    static void dragOptionTab();
    static void handleFeatureTaps();
    static void tapOptionRow();
    static void tapLevelColumn();
    static void paintLevelTab(CanvasGraphics& g);
    static void paintColumn(CanvasGraphics& g, const ExtraFeatureEntry& entry, int32_t cx);
    static void paintLevelCues(CanvasGraphics& g, int32_t columns);
    static void paintOptionTab(CanvasGraphics& g);
    static void resetClip(CanvasGraphics& g);
};

}  // namespace rpg
