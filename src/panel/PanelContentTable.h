#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/Fwd.h"

namespace rpg {

class SidePanel;

using PanelPainter = void (*)(SidePanel& panel, CanvasGraphics& g);
using PanelStep = void (*)(SidePanel& panel);

// What one content type (or one tab of it) adds to the panel's frame. A row serves every
// hook of its tab; a null hook takes the frame's default (no painter, the own portrait and
// header, no row action, the list keys, no tab setup), not the type's row for any tab.
struct PanelContentRow {
    int32_t type;
    // The tab this row serves, or ANY_TAB. On the main panel (type 0) a tab is named by its
    // place in the five-tab set (SidePanel::MAIN_TAB_*): with four tabs the fourth tab is
    // MAIN_TAB_OPTIONS.
    int32_t tab;
    PanelPainter paint;
    PanelPainter header;
    PanelStep fire;
    PanelStep keys;
    PanelStep tabSetup;
    const char* name;
};

// The rows of one content family. Each family keeps its rows in its own file
// (src/panel/Panel<Family>.cpp), so that two contents never edit one table file; the table
// is built from all of them on first use.
struct PanelContentRowSpan {
    const PanelContentRow* rows;
    size_t count;
};

// The per-type dispatch of the panel: painter, header, row action, keys and tab setup.
class PanelContentTable {
public:
    static constexpr int32_t ANY_TAB = -1;

    // The row for the type and tab: the tab's own row, else the type's row for any tab,
    // else null.
    static const PanelContentRow* find(int32_t type, int32_t tab);
    // What is wrong with the registered rows (a type out of range, one tab served twice);
    // empty when sound.
    static std::vector<std::string> problems();
};

// The rows of each content family, each defined in the family's own file.
PanelContentRowSpan framePanelContents();
PanelContentRowSpan commandListPanelContents();
PanelContentRowSpan tasksPanelContents();
PanelContentRowSpan worldMapPanelContents();
PanelContentRowSpan inventoryPanelContents();
PanelContentRowSpan optionsPanelContents();
// The server-filled lists.
PanelContentRowSpan playerListPanelContents();
PanelContentRowSpan rankingPanelContents();
PanelContentRowSpan topicPanelContents();
PanelContentRowSpan clanPanelContents();
PanelContentRowSpan textPairPanelContents();
PanelContentRowSpan shopPanelContents();
PanelContentRowSpan boxPanelContents();
PanelContentRowSpan combinePanelContents();
PanelContentRowSpan skillsPanelContents();
PanelContentRowSpan achievementsPanelContents();
PanelContentRowSpan zonesPanelContents();
PanelContentRowSpan tradePanelContents();
PanelContentRowSpan companionPanelContents();
// The assist settings page.
PanelContentRowSpan assistSettingsPanelContents();

// Every family: the table is built from these.
std::vector<PanelContentRowSpan> allPanelContents();

}  // namespace rpg
