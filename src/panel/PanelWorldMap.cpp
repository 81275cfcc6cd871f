// The world map (content 4), opened from the tasks tab: the picture of the current region
// with the own head on the current map, the blinking flag of the task's map, the name under
// the cursor or the last tap and arrows towards a flag out of view; and the header band of
// the map contents (types 4 and 14).
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "app/GameCanvas.h"
#include "app/Main.h"
#include "store/SystemUtil.h"
#include "data/TileMap.h"
#include "fx/InfoPanel.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "model/MapItem.h"
#include "net/Log.h"
#include "panel/PanelAssets.h"
#include "panel/PanelContentTable.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "screens/TaskGuideArrow.h"
#include "text/UiText.h"

namespace rpg {

namespace {
using G = CanvasGraphics;

// Between the map name and the number of the maps that show one, and after the task label.
constexpr const char* NUMBER_SEPARATOR = " - ";
constexpr const char* LABEL_SUFFIX = ":";
// Both ends belong to the range, so the maps 135, 136, 137 and 138 show their number in the
// header.
constexpr int32_t NUMBERED_MAP_FIRST = 135;
constexpr int32_t NUMBERED_MAP_LAST = 138;
// When the task's map is in none of the region's entries, the flag stands on this one.
constexpr int32_t FALLBACK_ENTRY = 4;
// Half the side of the square around a point that picks its name.
constexpr int32_t PICK_HALF = 15;
// Pixels per call of moveWorldMapCursor while a direction is held; two directions held together
// move the cursor diagonally.
constexpr int32_t CURSOR_STEP = 5;

GameFontPtr font(int32_t style) { return GameFont::ofStyle(style); }

// Font 14 serves as the shadow behind font 4. Without font 4 the name is left out and the rest of
// the map is still painted.
void nameText(CanvasGraphics& g, const std::string& s, int32_t x, int32_t y, int32_t align) {
    if (const GameFontPtr f = font(4)) f->drawStringShadow(g, s, x, y, align, font(14));
}

void headerText(CanvasGraphics& g, int32_t style, const std::string& s, int32_t y) {
    if (const GameFontPtr f = font(style)) f->drawString(g, s, 60, y, GameFont::ALIGN_LEFT);
}

// The current region, or -1 when the server named none of the three.
int32_t region() {
    // Read anew on each call: a change of TileMap::worldRegion reaches the tables at once, while
    // the picture follows only when layoutWorldMap runs.
    const int32_t r = TileMap::worldRegion;
    return r >= 0 && r < SidePanel::REGIONS ? r : -1;
}

// Zero without a valid region: loops over the entries then end at once and the range checks turn
// every entry away, so the -1 of region() does not get as far as a table index.
int32_t pointCount() {
    const int32_t r = region();
    return r < 0 ? 0 : SidePanel::worldMapPoints[size_t(r)];
}

// The name of a map by its id; empty when the table has none.
std::string mapNameOf(int32_t mapId) {
    // The sign is tested before the cast, since a negative id turned into size_t would be a huge
    // number.
    if (mapId < 0 || size_t(mapId) >= TileMap::mapNames.size()) return std::string();
    return TileMap::mapNames[size_t(mapId)];
}

int32_t keyIndex(int32_t mobile, int32_t other) { return Main::isMobile() ? mobile : other; }
bool held(int32_t key) { return GameCanvas::keysHeld[size_t(key)]; }

// The first entry whose point (on the unscrolled picture, in screen coordinates) has (x, y)
// within its square; -1 for none.
int32_t entryAt(const SidePanel& p, int32_t x, int32_t y) {
    // The square is half open: a point at x 100 is hit from 85 to 114 and missed at 115. Where two
    // squares overlap, the lower entry wins.
    for (int32_t e = 0; e < pointCount(); ++e) {
        const int32_t c = p.contentX + SidePanel::worldMapPointX(e), d = p.contentY + SidePanel::worldMapPointY(e);
        if (x >= c - PICK_HALF && x < c + PICK_HALF && y >= d - PICK_HALF && y < d + PICK_HALF) return e;
    }
    return -1;
}

// Checks nothing itself. The caller must bring an entry below pointCount(), which also means that
// the region is valid; a region of -1 would index far outside the table.
int32_t idOf(int32_t entry) { return SidePanel::worldMapIds[size_t(region())][size_t(entry)]; }
}  // namespace

// --- the tables ----------------------------------------------------------------------------

int32_t SidePanel::worldMapEntry(int32_t mapId) {
    // A linear search in which the first match counts, should a map be listed twice. Without a
    // region there are no points and the answer is -1.
    for (int32_t e = 0; e < pointCount(); ++e) {
        if (idOf(e) == mapId) return e;
    }
    return -1;
}

// An entry of -1 is allowed and gives -1, so the result of worldMapEntry can be passed in
// unchecked. The callers take -1 as "no point", not as a coordinate.
int32_t SidePanel::worldMapPointX(int32_t entry) {
    if (entry < 0 || entry >= pointCount()) return -1;
    return worldMapX[size_t(region())][size_t(entry)];
}

int32_t SidePanel::worldMapPointY(int32_t entry) {
    if (entry < 0 || entry >= pointCount()) return -1;
    return worldMapY[size_t(region())][size_t(entry)];
}

int32_t SidePanel::ownMapPointX() { return worldMapPointX(worldMapEntry(TileMap::mapId)); }
int32_t SidePanel::ownMapPointY() { return worldMapPointY(worldMapEntry(TileMap::mapId)); }

// Unlike taskFlagEntry, this has no fallback entry: a task map outside the region gives -1 here
// although a flag may still be drawn.
int32_t SidePanel::taskMapPointX() {
    const int32_t mapId = GameScreen::taskStepMapId();
    return mapId == -1 ? -1 : worldMapPointX(worldMapEntry(mapId));
}

int32_t SidePanel::taskMapPointY() {
    const int32_t mapId = GameScreen::taskStepMapId();
    return mapId == -1 ? -1 : worldMapPointY(worldMapEntry(mapId));
}

// No task map means no flag. A task map that the region does not list puts the flag on entry 4,
// provided the region has at least five points; with fewer, that index would lie past the used
// part of the tables.
int32_t SidePanel::taskFlagEntry() {
    const int32_t mapId = GameScreen::taskStepMapId();
    if (mapId == -1) return -1;
    const int32_t entry = worldMapEntry(mapId);
    if (entry != -1) return entry;
    return pointCount() > FALLBACK_ENTRY ? FALLBACK_ENTRY : -1;
}

// --- opening and leaving --------------------------------------------------------------------

void SidePanel::openWorldMap() {
    // Both refusals come before anything is changed, so the panel keeps its present content.
    if (GameScreen::isMapAbove62() || !worldMapEnabled) return;
    if (TaskGuideArrow::isTaskStep(2, 0)) {
        TaskGuideArrow::taskPanelSeen = true;
        InfoPanel::getInstance()->showMessage(UiText::worldMapTaskInfo, 0);
    }
    if (TaskGuideArrow::isTaskStep(3, 0)) TaskGuideArrow::taskPanelSeen3 = true;
    // The panel is open already: no setType, so the rest of its layout stays.
    contentType = CONTENT_WORLD_MAP;
    // setType would fill tabNames from contentType; as it is not called here, the captions are
    // taken from the table by hand.
    tabNames = tabNameTable[size_t(CONTENT_WORLD_MAP)];
    slideTarget = slideOffset = 0;
    // Centres the bar as setType does, and has to follow the new tabNames because the bar's width
    // depends on the number of tabs.
    tabBarX = contentX + contentWidth / 2 - tabWidth * tabCount() / 2;
    layoutWorldMap();
}

void SidePanel::layoutWorldMap() {
    if (!worldMapEnabled) return;
    // The picture is loaded only when the region differs from the one loaded last. The region is
    // noted whatever the load gave back, so a picture that did not come is not asked for again
    // until the region changes or fireWorldMap clears the note.
    if (TileMap::loadedWorldRegion != TileMap::worldRegion) {
        Log::info("world map: the picture of region " + std::to_string(TileMap::worldRegion));
        worldMapImage = GameCanvas::loadZoomImage(std::string(PanelAssets::WORLD_MAP_PREFIX) +
                                                  std::to_string(TileMap::worldRegion) + PanelAssets::WORLD_MAP_SUFFIX);
        TileMap::loadedWorldRegion = TileMap::worldRegion;
    }
    // Centres the view on the own map: with a point at x 300 and a content width of 170 the scroll
    // starts at 215. The value may lie outside the picture, and with no point it is negative;
    // moveWorldMapCursor brings it into range.
    const int32_t px = ownMapPointX(), py = ownMapPointY();
    worldMapScrollX = dragStartScrollX = px - contentWidth / 2;
    worldMapScrollY = dragStartScrollY = py - contentHeight / 2;
    // Never below 0, even if the content area is larger than the picture, because std::clamp needs
    // an upper bound that is not under the lower one.
    worldMapMaxX = std::max(0, WORLD_MAP_WIDTH - contentWidth);
    worldMapMaxY = std::max(0, WORLD_MAP_HEIGHT - contentHeight);
    // With no point for the own map the cursor stays where it was. The 5 added to y is the same
    // offset the head is drawn with, so the cursor starts on the head.
    if (px != -1) {
        mapCursorX = contentX + px;
        mapCursorY = contentY + py + 5;
    }
    ownMapX = px + contentX;
    ownMapY = py + contentY;
}

// Leaving gives the picture up and goes back to the main panel. The 255 matches none of the
// regions 0 to 2, so the next layoutWorldMap loads the picture again.
void SidePanel::fireWorldMap() {
    worldMapImage.reset();
    TileMap::loadedWorldRegion = 255;
    SystemUtil::freeMemory();
    openMainPanel();
    // openMainPanel runs setType, which places the panel outside the screen for a slide-in.
    // Setting both values to 0 afterwards keeps the open panel in place.
    slideTarget = slideOffset = 0;
}

// --- paint -----------------------------------------------------------------------------------

void SidePanel::paintWorldMap(CanvasGraphics& g) {
    // The clip is set before the shift, so it stays on the content area while the picture moves
    // beneath it. From here to the translate back, positions are those of the unscrolled picture.
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    g.translate(-worldMapScrollX, -worldMapScrollY);
    if (worldMapImage) g.drawImage(worldMapImage, contentX, contentY, G::TOP | G::LEFT);
    // A map the region does not list has no point: neither its head nor its name is drawn.
    if (worldMapEntry(TileMap::mapId) != -1) {
        SmallImageStore::drawSmallImage(g, Character::myCharacter()->headIcon(), ownMapX, ownMapY + 5, G::TRANS_NONE,
                                        G::HCENTER | G::VCENTER);
        // Keeps the name from running over the picture's sides: at x 30 the text starts at the
        // point, at 100 it is centred, from 220 on it ends there.
        const int32_t align = ownMapX < 41 ? GameFont::ALIGN_LEFT : ownMapX < 220 ? GameFont::ALIGN_CENTER : GameFont::ALIGN_RIGHT;
        nameText(g, TileMap::mapName, ownMapX, ownMapY - 12, align);
    }
    const int32_t flag = taskFlagEntry();
    // The flag blinks by being left out on each tick divisible by 4: shown on ticks 1, 2 and 3,
    // gone on 4.
    if (flag != -1 && GameCanvas::tickCount % 4 > 0) {
        g.drawImage(MapItem::taskMarkImage, contentX + worldMapPointX(flag), contentY + worldMapPointY(flag),
                    G::HCENTER | G::VCENTER);
    }
    // Without touch the cursor is drawn at all times and names the point under it. With touch the
    // pointer appears only on a point that was tapped, and not during a drag.
    if (!GameCanvas::isTouch) {
        g.drawImage(pointerImage, mapCursorX, mapCursorY, G::TOP | G::RIGHT);
        const int32_t e = entryAt(*this, mapCursorX, mapCursorY);
        if (e != -1) {
            const int32_t c = contentX + worldMapPointX(e), d = contentY + worldMapPointY(e);
            const int32_t align = c <= 20 ? GameFont::ALIGN_LEFT : c > 219 ? GameFont::ALIGN_RIGHT : GameFont::ALIGN_CENTER;
            nameText(g, mapNameOf(idOf(e)), c, d - 12, align);
        }
    } else if (!isMapDragging) {
        // tapMapX and tapMapY already contain the scroll of the moment of the tap, so the name
        // stays on its point when the picture is moved later.
        const int32_t e = entryAt(*this, tapMapX, tapMapY);
        if (e != -1) {
            const int32_t c = contentX + worldMapPointX(e), d = contentY + worldMapPointY(e);
            g.drawImage(pointerImage, c, d, G::TOP | G::RIGHT);
            const int32_t align = c <= 30 ? GameFont::ALIGN_LEFT : c > 219 ? GameFont::ALIGN_RIGHT : GameFont::ALIGN_CENTER;
            nameText(g, mapNameOf(idOf(e)), c, d - 12, align);
        }
    }
    // Takes back the whole shift, since the arrows belong to the edges of the content area and
    // must not scroll.
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    if (flag == -1) return;
    // The four tests that follow are independent, so a flag beyond a corner gets two arrows, one
    // for each direction.
    const int32_t fx = worldMapPointX(flag), fy = worldMapPointY(flag);
    const int32_t midY = contentY + contentHeight / 2 - 4;
    // The scroll arrow's picture points down; it is turned towards the flag.
    if (fx + contentX < worldMapScrollX) {
        g.drawRegion(arrowImage, 0, 0, 9, 6, G::TRANS_ROT90, contentX + 5, midY, G::TOP | G::LEFT);
    }
    if (worldMapScrollX + contentWidth < contentX + fx) {
        g.drawRegion(arrowImage, 0, 0, 9, 6, G::TRANS_ROT270, contentX + contentWidth - 5, midY, G::TOP | G::RIGHT);
    }
    if (fy < worldMapScrollY) {
        g.drawRegion(arrowImage, 0, 0, 9, 6, G::TRANS_MIRROR_ROT180, contentX + contentWidth / 2, contentY + 5,
                     G::TOP | G::HCENTER);
    }
    if (worldMapScrollY + contentHeight < fy) {
        g.drawRegion(arrowImage, 0, 0, 9, 6, G::TRANS_NONE, contentX + contentWidth / 2, contentY + contentHeight - 5,
                     G::BOTTOM | G::HCENTER);
    }
}

void SidePanel::paintMapHeader(CanvasGraphics& g) {
    // Pointers instead of copies: the array is built once, yet each paint reads the texts as they
    // are then.
    static const std::string* const REGION_NAMES[] = {&UiText::worldRegionName0, &UiText::worldRegionName1,
                                                      &UiText::worldRegionName2};
    const int32_t r = region();
    headerText(g, 3, r < 0 ? std::string() : *REGION_NAMES[r], 4);
    std::string name = TileMap::mapName;
    // On map 136 with shownMapNumber 2 the line reads as the map name, " - ", the caption and "2".
    if (TileMap::mapId >= NUMBERED_MAP_FIRST && TileMap::mapId <= NUMBERED_MAP_LAST) {
        name += NUMBER_SEPARATOR + UiText::mapNumberCaption + std::to_string(TileMap::shownMapNumber);
    }
    headerText(g, 13, name, 16);
    headerText(g, 3, UiText::taskMapLabel + LABEL_SUFFIX, 27);
    const int32_t taskMap = GameScreen::taskStepMapId();
    // Also covers the -1 of a task without a map, and an id beyond the name table; both show the
    // text for no task map.
    const bool named = taskMap >= 0 && size_t(taskMap) < TileMap::mapNames.size();
    headerText(g, 13, named ? TileMap::mapNames[size_t(taskMap)] : UiText::noTaskMapText, 38);
}

// --- keys and pointer -------------------------------------------------------------------------

void SidePanel::moveWorldMapCursor() {
    // Held keys are read, so the cursor glides as long as the key is down. The scroll is set from
    // the cursor before the cursor is bounded; at the edge it may be out of range for a moment,
    // until the clamps at the end.
    if (held(keyIndex(2, 21))) {
        mapCursorY -= CURSOR_STEP;
        worldMapScrollY = mapCursorY - contentY - contentHeight / 2;
        if (mapCursorY < contentY) mapCursorY = contentY;
    }
    if (held(keyIndex(8, 22))) {
        mapCursorY += CURSOR_STEP;
        worldMapScrollY = mapCursorY - contentY - contentHeight / 2;
        if (mapCursorY > contentY + 200) mapCursorY = contentY + 200;
    }
    if (held(keyIndex(4, 23))) {
        mapCursorX -= CURSOR_STEP;
        worldMapScrollX = mapCursorX - contentWidth / 2;
        // From 20 a step left gives 15, which becomes 16, the leftmost place of the cursor.
        if (mapCursorX <= 15) mapCursorX = 16;
    }
    if (held(keyIndex(6, 24))) {
        mapCursorX += CURSOR_STEP;
        worldMapScrollX = mapCursorX - contentWidth / 2;
        if (mapCursorX > WORLD_MAP_WIDTH) mapCursorX = WORLD_MAP_WIDTH;
    }
    if (GameCanvas::pointerDown) {
        isDragging = true;
        // The first call of a press notes the scroll. Later calls work from that start and not
        // from the last value, so nothing adds up: start 100, pressed at 150, pointer now at 130
        // gives 120.
        if (!isMapDragging) {
            isMapDragging = true;
            dragStartScrollX = worldMapScrollX;
            dragStartScrollY = worldMapScrollY;
        }
        worldMapScrollX = dragStartScrollX + GameCanvas::pressX - GameCanvas::pointerX;
        worldMapScrollY = dragStartScrollY + GameCanvas::pressY - GameCanvas::pointerY;
    }
    if (GameCanvas::pointerTapped) {
        isMapDragging = false;
        GameCanvas::pressX = GameCanvas::pointerX;
        GameCanvas::pressY = GameCanvas::pointerY;
        // Turns the screen position into one on the unscrolled picture, the form entryAt expects:
        // a tap at 80 with a scroll of 120 is kept as 200.
        tapMapX = GameCanvas::pointerX + worldMapScrollX;
        tapMapY = GameCanvas::pointerY + worldMapScrollY;
    }
    if (GameCanvas::pointerUp) isDragging = false;
    // The one place that bounds the scroll, whether it came from opening, keys or dragging. A new
    // way of moving the map must set its scroll above these lines.
    worldMapScrollX = std::clamp(worldMapScrollX, 0, worldMapMaxX);
    worldMapScrollY = std::clamp(worldMapScrollY, 0, worldMapMaxY);
}

namespace {

void paintMap(SidePanel& panel, CanvasGraphics& g) { panel.paintWorldMap(g); }
void mapHeader(SidePanel& panel, CanvasGraphics& g) { panel.paintMapHeader(g); }
void leaveMap(SidePanel& panel) { panel.fireWorldMap(); }
void mapKeys(SidePanel& panel) {
    panel.moveWorldMapCursor();
    // The map takes the keys and the tap of this tick for itself.
    GameCanvas::clearKeysPressed();
    // Cleared only after moveWorldMapCursor has read it; the other way round, a tap would pick no
    // point.
    GameCanvas::pointerTapped = false;
}

// The last function slot, which the zone list fills with its setup, is empty here: openWorldMap
// does the layout itself.
const PanelContentRow rows[] = {
    {SidePanel::CONTENT_WORLD_MAP, PanelContentTable::ANY_TAB, &paintMap, &mapHeader, &leaveMap, &mapKeys, nullptr,
     "the world map of the current region"},
};

}  // namespace

// The rows have static storage, so the span stays valid after the return.
PanelContentRowSpan worldMapPanelContents() { return {rows, std::size(rows)}; }

}  // namespace rpg
