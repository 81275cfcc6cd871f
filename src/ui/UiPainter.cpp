/*
 * Paints the interface's frames, bars, soft keys and text boxes, back to front: border rectangles,
 * then fills over their inner lines, then corner images over the ends. loadImages fills the array
 * that paintDialogFrame draws from, and resetStatics empties it, so the images must be loaded
 * again after a reset. The frame and bar painters leave their last colour set on the graphics.
 */
#include "ui/UiPainter.h"

#include "ui/Command.h"
#include "ui/Screen.h"
#include "core/StaticReset.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "core/Hook.h"
#include "gfx/CanvasState.h"
#include "ui/UiAssets.h"
#include "ui/UiHooks.h"

namespace rpg {

std::array<ImagePtr, 6> UiPainter::frameImagesUi;

namespace {
StaticReset uiPainterReset(StartupRank::Application, &UiPainter::resetStatics);

constexpr int32_t TOP_LEFT = CanvasGraphics::TOP | CanvasGraphics::LEFT;

// A missing command, a missing font or a caption of no width means that no key is drawn.
// paintBarKey uses the font and the command unchecked and relies on this test having passed.
bool hasCaption(const std::shared_ptr<Command>& command) {
    if (!command) return false;
    const GameFontPtr font = UiPainter::softKeyFont();
    return font && font->stringWidth(command->caption) > 0;
}

// A soft key drawn in the bar: its button image and its caption centred on captionX.
void paintBarKey(CanvasGraphics& g, const Command& command, bool pressed, int32_t imageX, int32_t captionX) {
    const int32_t top = CanvasState::screenHeight - Screen::softKeyHeight;
    // An unset hook yields a null image here, while the caption is still drawn.
    g.drawImage(callHook(UiHooks::softKeyImage, ImagePtr(), pressed), imageX, top - 1, TOP_LEFT);
    UiPainter::softKeyFont()->drawString(g, command.caption, captionX, top + 6, GameFont::ALIGN_CENTER);
}
}  // namespace

void UiPainter::resetStatics() {
    frameImagesUi.fill(nullptr);
}

void UiPainter::loadImages() {
    for (size_t i = 0; i < frameImagesUi.size(); ++i) {
        // Index 0 loads "/ui/dialog_frame1.png": the names count from 1, the array from 0.
        frameImagesUi[i] =
            Image::loadImage(UiAssets::UI_FRAME_PREFIX + std::to_string(i + 1) + UiAssets::UI_FRAME_SUFFIX);
    }
}

// The font is read afresh on each call, so it may be null before the fonts are loaded, and a
// replaced font takes effect at once.
GameFontPtr UiPainter::mainFont() { return GameFont::font06; }
GameFontPtr UiPainter::softKeyFont() { return GameFont::font06; }
GameFontPtr UiPainter::dialogTextFont() { return GameFont::font06; }
GameFontPtr UiPainter::secondLineFont() { return GameFont::font07; }

void UiPainter::paintSoftKeys(CanvasGraphics& g, const std::shared_ptr<Command>& left,
                              const std::shared_ptr<Command>& centre, const std::shared_ptr<Command>& right) {
    const int32_t w = CanvasState::screenWidth;
    // The three keys differ on purpose in what counts as "its own position" at x = 0.
    if (hasCaption(left)) {
        if (left->x < 0 || left->y <= 0) {
            paintBarKey(g, *left, Screen::focusedSoftKey == 0, 1, 35);
        } else {
            left->paint(g);
        }
    }
    if (hasCaption(centre)) {
        // A centre key at x = 0, y = 40 goes into the bar, whereas a left key with the same
        // position paints itself there.
        if (centre->x <= 0 || centre->y <= 0) {
            paintBarKey(g, *centre, Screen::focusedSoftKey == 1, CanvasState::halfWidth - 35, CanvasState::halfWidth);
        } else {
            centre->paint(g);
        }
    }
    if (hasCaption(right)) {
        if (right->x > 0 && right->y > 0) {
            right->paint(g);
        } else {
            // On a screen 320 wide the image starts at 249 and the caption centres on 285.
            paintBarKey(g, *right, Screen::focusedSoftKey == 2, w - 71, w - 35);
        }
    }
}

void UiPainter::paintDialogFrame(int32_t x, int32_t y, int32_t w, int32_t h, CanvasGraphics& g) {
    // For w = 200, m is 82: the left border strip covers 18 to 68 and the right one starts at 132.
    // The gap between them, centred on 100, is where the top and bottom middle pieces go.
    const int32_t m = (w - 36) / 2;
    g.setColor(DIALOG_BORDER);
    g.drawRect(x + 18, y, m - 32, h);
    g.drawRect(x + m + 50, y, m - 22, h);
    g.drawRect(x, y + 8, w, h - 17);
    // Must follow the borders, since the fills cover the rectangle lines that cross the inside of
    // the box.
    g.setColor(DIALOG_FILL);
    g.fillRect(x + 18, y + 3, m - 32, h - 4);
    g.fillRect(x + m + 49, y + 3, (w - 38) / 2 - 22, h - 4);
    g.fillRect(x + 1, y + 6, w - 1, h - 11);
    g.setColor(DIALOG_HIGHLIGHT);
    g.fillRect(x + 18, y + 1, m - 32, 2);
    g.fillRect(x + m + 50, y + 1, m - 12, 2);
    g.fillRect(x + 18, y + h - 2, m - 31, 2);
    g.fillRect(x + m + 50, y + h - 2, m - 31, 2);
    g.fillRect(x + 1, y + 11, 2, h - 18);
    g.fillRect(x + w - 2, y + 11, 2, h - 18);
    // The pieces go on last to hide the open ends of the lines. Their offsets push them a few
    // pixels outside the given box, so the painted area is larger than w by h.
    g.drawImage(frameImagesUi[0], x - 3, y - 2, CanvasGraphics::TOP | CanvasGraphics::LEFT);
    g.drawImage(frameImagesUi[2], x + w + 3, y - 2, CanvasGraphics::TOP | CanvasGraphics::RIGHT);
    g.drawImage(frameImagesUi[1], x - 3, y + h + 3, CanvasGraphics::BOTTOM | CanvasGraphics::LEFT);
    g.drawImage(frameImagesUi[3], x + w + 4, y + h + 2, CanvasGraphics::BOTTOM | CanvasGraphics::RIGHT);
    g.drawImage(frameImagesUi[4], x + w / 2, y, CanvasGraphics::TOP | CanvasGraphics::HCENTER);
    g.drawImage(frameImagesUi[5], x + w / 2, y + h + 1, CanvasGraphics::BOTTOM | CanvasGraphics::HCENTER);
}

void UiPainter::paintInputFrame(int32_t x, int32_t y, int32_t w, int32_t h, CanvasGraphics& g) {
    g.setColor(INPUT_BORDER);
    // Two crossing rectangles, each stopping 6 pixels short of the corners, leave notches for the
    // corner images; the second pair, a pixel further in, doubles the line.
    g.drawRect(x + 6, y, w - 12, h);
    g.drawRect(x, y + 6, w, h - 12);
    g.drawRect(x + 7, y + 1, w - 14, h - 2);
    g.drawRect(x + 1, y + 7, w - 2, h - 14);
    g.setColor(INPUT_FILL);
    g.fillRect(x + 8, y + 2, w - 16, h - 3);
    g.fillRect(x + 2, y + 8, w - 3, h - 14);
    const ImagePtr corner = callHook(UiHooks::dialogCornerImage, ImagePtr());
    // Without the image the frame is still usable, only with its corners left open.
    if (!corner) return;
    // One 16 x 16 top-left corner serves all four places, mirrored or turned for the others.
    g.drawRegion(corner, 0, 0, 16, 16, CanvasGraphics::TRANS_NONE, x, y, TOP_LEFT);
    g.drawRegion(corner, 0, 0, 16, 16, CanvasGraphics::TRANS_MIRROR, x + w + 1, y,
                 CanvasGraphics::TOP | CanvasGraphics::RIGHT);
    g.drawRegion(corner, 0, 0, 16, 16, CanvasGraphics::TRANS_MIRROR_ROT180, x, y + h + 1,
                 CanvasGraphics::BOTTOM | CanvasGraphics::LEFT);
    g.drawRegion(corner, 0, 0, 16, 16, CanvasGraphics::TRANS_ROT180, x + w + 1, y + h + 1,
                 CanvasGraphics::BOTTOM | CanvasGraphics::RIGHT);
}

void UiPainter::paintTextBox(CanvasGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h,
                             const std::vector<std::string>& lines) {
    paintInputFrame(x, y, w, h, g);
    const GameFontPtr font = mainFont();
    if (!font) return;
    const int32_t step = font->getHeight();
    // With a font 14 high the lines start at y + 6, y + 20 and y + 34: the second line begins 20
    // pixels down whatever the font height.
    int32_t ty = y - step + 20;
    for (const std::string& line : lines) {
        font->drawString(g, line, x + w / 2, ty, GameFont::ALIGN_CENTER);
        ty += step;
    }
}

void UiPainter::paintBar(int32_t x, int32_t y, int32_t w, int32_t h, CanvasGraphics& g) {
    g.setColor(BAR_BORDER);
    g.fillRect(x, y, w, h);
    g.setColor(INPUT_FILL);
    // Covering all but the outermost pixel of the first rectangle leaves a border one pixel wide.
    g.fillRect(x + 1, y + 1, w - 2, h - 2);
}

void UiPainter::paintScrollCue(CanvasGraphics& g, int32_t tipX, int32_t midY, bool pointsRight) {
    // Column k from the tip is 2k + 1 pixels tall; the rim is the same head a pixel larger.
    const int32_t back = pointsRight ? -1 : 1;
    g.setColor(SCROLL_CUE_RIM);
    // Painted first so that the fill covers its middle. For a tip at 100 pointing right, the rim
    // runs from 101, one pixel tall, back to 95, 13 tall, while the fill runs from 100 to 96.
    for (int32_t j = 0; j <= SCROLL_CUE_DEPTH + 1; ++j) g.fillRect(tipX + back * (j - 1), midY - j, 1, 2 * j + 1);
    g.setColor(SCROLL_CUE_FILL);
    for (int32_t k = 0; k < SCROLL_CUE_DEPTH; ++k) g.fillRect(tipX + back * k, midY - k, 1, 2 * k + 1);
}

}  // namespace rpg
