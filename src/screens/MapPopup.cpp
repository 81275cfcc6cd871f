/*
 * Lays out, times and draws text boxes anchored to points on the map, and offers a box painter and
 * picture loader through static methods. The constructor or setLines fills the lines and ends in
 * layout, which fixes the box in map coordinates. updateAll then decides per popup whether it is
 * in range, runs its countdown and reveals a delayed one; paintAll draws from the flags that
 * update left behind, so range changes show only after an update. The list and the pictures are
 * static and shared by all popups.
 */
#include "screens/MapPopup.h"

#include <algorithm>
#include <cstdlib>

#include "ui/Command.h"
#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "ui/WrappedTextEntry.h"
#include "data/TileMap.h"
#include "gfx/BackgroundAssets.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "model/Character.h"
#include "screens/GameScreen.h"
#include "screens/NpcDialog.h"
#include "screens/TaskGuideArrow.h"

namespace rpg {

ObjectVector<std::shared_ptr<MapPopup>> MapPopup::popups;
ImagePtr MapPopup::cornerImage;
ImagePtr MapPopup::boxTiles;
ImagePtr MapPopup::boxTilesHighlighted;

namespace {
StaticReset mapPopupReset(StartupRank::Graphics, &MapPopup::resetStatics);

constexpr int32_t LINE_HEIGHT = 12;
constexpr int32_t TILE = 10;
// Tile rows of the box skins.
constexpr int32_t TOP_LEFT = 0, TOP_EDGE = 1, TOP_RIGHT = 2, LEFT_EDGE = 3, RIGHT_EDGE = 4, BOTTOM_LEFT = 5,
                  BOTTOM_EDGE = 6, BOTTOM_RIGHT = 7;

// Widened to 64 bits so that adding 9 cannot overflow. 62 becomes 70, and 70 stays 70.
int32_t roundUpToTen(int32_t value) { return int32_t((int64_t(value) + 9) / 10 * 10); }

// Number of 10 pixel tiles needed to cover a length: 55 gives 6. Zero or less gives 0, so the tile
// loops are skipped for tiny boxes.
int32_t ceilTenths(int32_t value) { return value <= 0 ? 0 : (value + TILE - 1) / TILE; }

// Counts UTF-8 characters by skipping continuation bytes (binary 10xxxxxx), so an accented letter
// counts once however many bytes it takes.
size_t codePoints(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace

void MapPopup::resetStatics() {
    popups.removeAllElements();
    cornerImage.reset();
    boxTiles.reset();
    boxTilesHighlighted.reset();
}

MapPopup::MapPopup(const std::string& text, int32_t x, int32_t y) {
    visible = true;
    textWidth = codePoints(text) <= 9 ? 60 : 100;
    if (GameCanvas::screenWidth == 128) textWidth = 128;
    // Wraps 10 pixels narrower than the text width to leave a margin. Without the font the lines
    // stay as they were and layout still runs.
    if (GameFont::font06) lines = GameFont::font06->wrapToArray(text, textWidth - 10);
    layout(x, y);
}

void MapPopup::setLines(const std::vector<std::string>& given, int32_t x, int32_t y) {
    lines = given;
    int32_t widest = 0;
    for (const std::string& line : lines) {
        if (GameFont::font06) widest = std::max(widest, GameFont::font06->stringWidth(line));
    }
    textWidth = widest + 20;
    layout(x, y);
}

// Centres the box on x and puts it above y. With textWidth 60, two lines and the point (500, 300),
// boxX is 469, boxY 258, the width 62 rounded to 70 and the height 37 rounded to 40, so the box
// ends at y 298.
void MapPopup::layout(int32_t x, int32_t y) {
    const int32_t n = int32_t(lines.size());
    boxX = x - textWidth / 2 - 1;
    boxY = y - LINE_HEIGHT * n - 18;
    boxWidth = roundUpToTen(textWidth + 2);
    boxHeight = roundUpToTen(LINE_HEIGHT * n + 13);
    // Near either end of the map the box leans inwards.
    if (x >= 0 && x <= 24) boxX = x - textWidth / 2 + boxWidth / 2 + 29;
    const int32_t mapWidth = TileMap::mapWidth * 24;
    if (x >= mapWidth - 24 && x <= mapWidth) boxX -= boxWidth / 2 + 6;
    // Then it is stepped 2 pixels at a time until it keeps 30 pixels from the left edge,
    // and back from the right edge; worked out at once rather than step by step, so a
    // far-off point costs nothing.
    int64_t left = boxX;
    // Moves by an even amount and lands on 31 or 32: 29 becomes 31, 30 becomes 32.
    if (left <= 30) left += 2 * ((32 - left) / 2);
    const int64_t limit = int64_t(mapWidth) - 30;
    // The right edge must end strictly below the limit. With limit 690, width 70 and left 625 the
    // excess is 5, so left drops by 6 to 619 and the edge is at 689. This runs last, so on a
    // narrow map the right margin wins over the left one.
    if (left + boxWidth >= limit) left -= 2 * ((left + boxWidth - limit) / 2 + 1);
    boxX = int32_t(left);
}

void MapPopup::addPopup(const std::shared_ptr<MapPopup>& popup) { popups.addElement(popup); }

void MapPopup::paintAll(CanvasGraphics& g) {
    for (int32_t i = 0; i < popups.size(); ++i) {
        const std::shared_ptr<MapPopup> popup = popups.elementAt(i);
        if (popup) popup->paint(g);
    }
}

void MapPopup::updateAll() {
    // By index: a fired command may change the list.
    for (int32_t i = 0; i < popups.size(); ++i) {
        // The local copy keeps the popup alive until its update returns, even if the command it
        // fires removes it from the list.
        const std::shared_ptr<MapPopup> popup = popups.elementAt(i);
        if (popup) popup->update();
    }
}

void MapPopup::paint(CanvasGraphics& g) {
    if (!visible || NpcDialog::dialogOpen || offscreen) return;
    // Any nonzero countdown lights the box. A negative one is never counted down by update, so it
    // stays lit.
    const bool lit = countdown != 0;
    // Shifted by the same lift as the map drawing, so the box stays with the ground it belongs to.
    const int32_t top = boxY - MapBackground::groundOffsetY;
    g.fillRectAlpha(boxX, top, boxWidth, boxHeight, lit ? 0xFFFFFF : 0x000000, 0);
    const GameFontPtr& font = lit ? GameFont::font07 : GameFont::font03;
    if (!font) return;
    const int32_t n = int32_t(lines.size());
    for (int32_t i = 0; i < n; ++i) {
        font->drawString(g, lines[size_t(i)], boxX + boxWidth / 2,
                         top + boxHeight / 2 - ((LINE_HEIGHT * n) >> 1) + LINE_HEIGHT * i, GameFont::ALIGN_CENTER);
    }
}

// Works in map coordinates against the camera. Outside the first task, the horizontal test is the
// distance to the player instead of the screen edges.
bool MapPopup::computeOffscreen() const {
    const std::shared_ptr<Character> own = Character::myCharacter();
    const int32_t cameraX = GameScreen::cameraX, cameraY = GameScreen::cameraY;
    const bool above = boxY + boxHeight < cameraY;
    const bool below = boxY > cameraY + GameCanvas::screenHeight;
    if (own->taskRecord && own->taskRecord->taskId == 0) {
        // The first task shows every popup in view, so the player finds the way out.
        const bool right = boxX > cameraX + GameCanvas::screenWidth;
        const bool left = boxX + boxWidth < cameraX;
        return right || left || above || below;
    }
    const int32_t centre = boxX + boxWidth / 2;
    // A centre exactly 100 pixels away still shows. The 64-bit difference avoids overflow for
    // far-off points.
    return std::abs(int64_t(centre) - own->x) > 100 || above || below;
}

void MapPopup::update() {
    offscreen = computeOffscreen();
    if (countdown > 0) {
        const int32_t before = countdown;
        countdown -= 1;
        // Fires on the step from 1 to 0 only, so a countdown of 10 runs the command on the tenth
        // update, once.
        if (before == 1 && command) {
            // The command may drop this popup.
            const std::shared_ptr<Command> fired = command;
            fired->performAction();
        }
    }
    if (delayed) updateDelay();
}

// Outside the first task, a hidden popup counts its calls and appears on the fiftieth when
// delayTicks starts at 0. During the first task the step index alone decides and the count stands
// still.
void MapPopup::updateDelay() {
    const std::shared_ptr<WrappedTextEntry> task = Character::myCharacter()->taskRecord;
    if (!task || task->taskId != 0) {
        if (visible) return;
        const int32_t before = delayTicks;
        delayTicks += 1;
        if (task) {
            if (before == 49) visible = true;
            return;
        }
        // Only without a task is the arrow's flag touched: cleared on each waiting call and set on
        // the one that reveals the popup. Later calls return early above and leave it set.
        TaskGuideArrow::popupJustShown = false;
        if (before == 49) {
            visible = true;
            TaskGuideArrow::popupJustShown = true;
        }
        return;
    }
    // The first task reveals its popup at one step only.
    switch (task->stepIndex) {
        case 0: visible = false; break;
        case 1: visible = true; break;
        case 2:
        case 3:
        case 4:
        case 5: visible = false; break;
        default: break;
    }
}

// Unframed, colour is an RGB fill; framed, it only selects the skin, with 1 meaning highlighted.
void MapPopup::paintBox(CanvasGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t colour, bool framed) {
    if (!framed) {
        g.setColor(0x000000);
        // Two crossing black rectangles leave the corners free. The coloured pair below is inset
        // by one pixel, so black remains as the outline, and the corner picture, turned four ways,
        // must be drawn last to close the gaps.
        g.fillRect(x + 6, y, w - 13, h);
        g.fillRect(x, y + 6, w, h - 11);
        g.setColor(colour);
        g.fillRect(x + 6, y + 1, w - 12, h - 2);
        g.fillRect(x + 1, y + 6, w - 2, h - 12);
        g.drawRegion(cornerImage, 0, 0, 7, 6, CanvasGraphics::TRANS_NONE, x, y, 0);
        g.drawRegion(cornerImage, 0, 0, 7, 6, CanvasGraphics::TRANS_MIRROR, x + w - 7, y, 0);
        g.drawRegion(cornerImage, 0, 0, 7, 6, CanvasGraphics::TRANS_MIRROR_ROT180, x, y + h - 6, 0);
        g.drawRegion(cornerImage, 0, 0, 7, 6, CanvasGraphics::TRANS_ROT180, x + w - 7, y + h - 6, 0);
        return;
    }
    const ImagePtr& tiles = colour == 1 ? boxTilesHighlighted : boxTiles;
    // A skin is a vertical strip of 10 pixel tiles, so row 3 starts at source y 30.
    auto tile = [&](int32_t row, int32_t tx, int32_t ty) {
        g.drawRegion(tiles, 0, row * TILE, TILE, TILE, CanvasGraphics::TRANS_NONE, tx, ty, 0);
    };
    // For w 75 the span of 55 takes 6 tiles; the last one runs 5 pixels into the right corner.
    const int32_t across = ceilTenths(w - 2 * TILE);
    const int32_t down = ceilTenths(h - 2 * TILE);
    for (int32_t i = 0; i < across; ++i) {
        tile(TOP_EDGE, x + TILE + TILE * i, y);
        tile(BOTTOM_EDGE, x + TILE + TILE * i, y + h - TILE);
    }
    for (int32_t i = 0; i < down; ++i) {
        tile(LEFT_EDGE, x, y + TILE + TILE * i);
        tile(RIGHT_EDGE, x + w - TILE, y + TILE + TILE * i);
    }
    // The corners go over the edges: a side that is no whole number of tiles ends in a tile
    // reaching into the far corners, which would otherwise break the frame there.
    tile(TOP_LEFT, x, y);
    tile(TOP_RIGHT, x + w - TILE, y);
    tile(BOTTOM_LEFT, x, y + h - TILE);
    tile(BOTTOM_RIGHT, x + w - TILE, y + h - TILE);
    g.setColor(colour == 1 ? 0xB7E8B0 : 0xFFE5C7);
    g.fillRect(x + TILE, y + TILE, w - 2 * TILE, h - 2 * TILE);
}

// Loads only the empty slots, so repeated calls are cheap, and after resetStatics the next call
// loads them again.
void MapPopup::loadPopupImages() {
    if (!cornerImage) cornerImage = Image::loadImage(BackgroundAssets::POPUP_CORNER);
    if (!boxTiles) boxTiles = Image::loadImage(BackgroundAssets::POPUP_TILES);
    if (!boxTilesHighlighted) boxTilesHighlighted = Image::loadImage(BackgroundAssets::POPUP_TILES_LIT);
}

}  // namespace rpg
