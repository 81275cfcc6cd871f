// The zone list (content 3): the zones of the current map as the server listed them, each
// with its number, its players out of its room, a box in the colour of its load and two
// optional detail lines. Choosing a zone closes the panel; the move into it is asked for
// once the panel has slid out, and only while the own character is alive.
//
// The zone arrays come from one server message: a row is drawn from the load array and
// every other array is read by checked index, so arrays of different lengths draw what
// they hold.
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "data/TileMap.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "net/Log.h"
#include "panel/PanelContentTable.h"
#include "panel/PanelText.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"

namespace rpg {

namespace {
using G = CanvasGraphics;
using PanelText::ROW_FILL;
using PanelText::SELECTED_ROW_FILL;
using PanelText::ROW_HEIGHT;

constexpr int32_t LOAD_BOX_WIDTH = 34;
constexpr int32_t HEADER_ICON = 561;
// Zone number -1 hides the number and the player count.
constexpr int32_t NO_NUMBER = -1;
constexpr int32_t BUSY_LOAD = 1;
constexpr const char* ZONE_GAP = " ";
constexpr const char* PLAYERS_OF = "/";
constexpr const char* DETAIL_OPEN = ": ";
constexpr const char* DETAIL_CLOSE = "";
constexpr const char* CHOSEN_LOG_TEXT = "zone list: a zone is chosen, asked for after the slide-out";

using PanelText::shadowText;
using PanelText::text;

template <typename T>
T entry(const std::vector<T>& values, int32_t i, T none) {
    return i >= 0 && size_t(i) < values.size() ? values[size_t(i)] : none;
}

}  // namespace

const std::array<int32_t, 3> SidePanel::zoneLoadColours = {0x00AA00, 0xE0F812, 0xD80000};

void SidePanel::openZoneList() {
    contentType = CONTENT_ZONES;
    setType(0);
    setupZoneList();
    slideTarget = slideOffset = 0;
}

void SidePanel::setupZoneList() {
    const std::shared_ptr<GameScreen> screen = GameScreen::getInstance();
    rowHeight = ROW_HEIGHT;
    scrollTarget = scrollOffset = 0;
    rowCount = int32_t(screen->zoneNumbers.size());
    maxScroll = std::max(0, rowCount * ROW_HEIGHT - contentHeight);
    selectedRow = startSelection();
}

void SidePanel::paintZoneHeader(CanvasGraphics& g) {
    SmallImageStore::drawSmallImage(g, HEADER_ICON, panelX + 25, HEADER_HEIGHT, G::TRANS_NONE, G::BOTTOM | G::HCENTER);
    const std::string zone = std::to_string(TileMap::zoneId);
    shadowText(g, 3, 5, UiText::zoneCaption + ZONE_GAP + zone, panelX + 60, 4);
    shadowText(g, 13, 14, TileMap::mapName, panelX + 60, 16);
    text(g, 3, zone, panelX + 25, 27, GameFont::ALIGN_CENTER);
}

void SidePanel::paintZoneList(CanvasGraphics& g) {
    const std::shared_ptr<GameScreen> screen = GameScreen::getInstance();
    const GameScreen& s = *screen;
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    g.translate(0, -scrollOffset);
    const int32_t rows = int32_t(s.zoneLoads.size());
    for (int32_t i = 0; i < rows; ++i) {
        const int32_t y = contentY + rowHeight * i;
        if (y - scrollOffset < contentY - rowHeight || y - scrollOffset > contentY + contentHeight) continue;
        g.setColor(i == selectedRow ? SELECTED_ROW_FILL : ROW_FILL);
        g.fillRect(contentX + 36, y, contentWidth - 36, rowHeight - 1);
        const int32_t load = s.zoneLoads[size_t(i)];
        // A load the table has no colour for shows as the heaviest.
        g.setColor(zoneLoadColours[load >= 0 && load < 3 ? size_t(load) : 2]);
        g.fillRect(contentX, y, LOAD_BOX_WIDTH, rowHeight - 1);
        const int32_t number = entry(s.zoneNumbers, i, NO_NUMBER);
        if (number != NO_NUMBER) {
            text(g, load == BUSY_LOAD ? 14 : 13, std::to_string(number), contentX + 17, y + 6, GameFont::ALIGN_CENTER);
            text(g, 12,
                 std::to_string(entry(s.zonePlayers, i, 0)) + PLAYERS_OF + std::to_string(entry(s.zoneCapacities, i, 0)),
                 contentX + 41, y + 6, GameFont::ALIGN_LEFT);
        }
        const OptText detailA = entry(s.zoneDetailA, i, OptText());
        if (detailA) {
            const int32_t right = contentX + contentWidth - 2;
            text(g, 14, *detailA + DETAIL_OPEN + std::to_string(entry(s.zoneDetailANumber, i, 0)) + DETAIL_CLOSE, right,
                 y + 1, GameFont::ALIGN_RIGHT);
            text(g, 14,
                 entry(s.zoneDetailB, i, OptText()).value_or(std::string()) + DETAIL_OPEN +
                     std::to_string(entry(s.zoneDetailBNumber, i, 0)) + DETAIL_CLOSE,
                 right, y + 11, GameFont::ALIGN_RIGHT);
        }
    }
    g.translate(0, scrollOffset);
    paintScrollArrows(g);
}

void SidePanel::fireZoneList() {
    if (selectedRow == -1) return;
    Log::info(CHOSEN_LOG_TEXT);
    sendChoiceOnClose = true;
    // The main panel slides out; its close sends the choice.
    const SidePanelPtr panel = mainPanel();
    panel->hide();
    // Just after opening the panel refuses to hide: the choice is dropped then, or a later
    // close would send a zone the player saw nothing happen for.
    if (!panel->closeRequested) panel->sendChoiceOnClose = sendChoiceOnClose = false;
}

namespace {

void paintZones(SidePanel& panel, CanvasGraphics& g) { panel.paintZoneList(g); }
void zoneHeader(SidePanel& panel, CanvasGraphics& g) { panel.paintZoneHeader(g); }
void setupZones(SidePanel& panel) { panel.setupZoneList(); }

constexpr int32_t ANY = PanelContentTable::ANY_TAB;

const PanelContentRow rows[] = {
    {SidePanel::CONTENT_ZONES, ANY, &paintZones, &zoneHeader, nullptr, nullptr, &setupZones, "the zone list"},
};

}  // namespace

PanelContentRowSpan zonesPanelContents() { return {rows, std::size(rows)}; }

}  // namespace rpg
