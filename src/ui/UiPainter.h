#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "gfx/Fwd.h"

namespace rpg {

class Command;

// Draws the shared chrome of the interface: the soft-key bar of screens and dialogs, the
// framed box of dialogs and notices, the input frame, a text box and a plain bar. The
// operations keep no state of their own; the canvas still holds one painter.
class UiPainter : public Object {
public:
    static constexpr int32_t DIALOG_FILL = 0xF0E6C3;
    static constexpr int32_t DIALOG_BORDER = 0x8E855B;
    static constexpr int32_t DIALOG_HIGHLIGHT = 0xDFD08F;
    static constexpr int32_t INPUT_BORDER = 0xCE5E0C;
    static constexpr int32_t INPUT_FILL = 0xDAC9B4;
    static constexpr int32_t BAR_BORDER = 0x664400;

    // The dialog frame pieces: 0 top-left, 1 bottom-left, 2 top-right, 3 bottom-right corner,
    // 4 top middle, 5 bottom middle (image names numbered 1 to 6).
    static std::array<ImagePtr, 6> frameImagesUi;
    // The soft-key button images are the game screen's, which loads them with its HUD.

    static void loadImages();

    // The fonts of the interface chrome.
    static GameFontPtr mainFont();
    static GameFontPtr softKeyFont();
    static GameFontPtr dialogTextFont();
    static GameFontPtr secondLineFont();

    static void paintSoftKeys(CanvasGraphics& g, const std::shared_ptr<Command>& left,
                              const std::shared_ptr<Command>& centre, const std::shared_ptr<Command>& right);
    static void paintDialogFrame(int32_t x, int32_t y, int32_t w, int32_t h, CanvasGraphics& g);
    static void paintInputFrame(int32_t x, int32_t y, int32_t w, int32_t h, CanvasGraphics& g);
    // The rounded popup box of narrow layouts: the input frame's two colours and corners.
    static void paintPopupBox(int32_t x, int32_t y, int32_t w, int32_t h, CanvasGraphics& g) {
        paintInputFrame(x, y, w, h, g);
    }
    static void paintTextBox(CanvasGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h,
                             const std::vector<std::string>& lines);
    static void paintBar(int32_t x, int32_t y, int32_t w, int32_t h, CanvasGraphics& g);
    static void paintDialogBackground(CanvasGraphics&) {}
    // The sign that a sideways row goes on past an edge: a small dark arrowhead with a light
    // rim, its tip at (tipX, midY), pointing right or left, SCROLL_CUE_DEPTH pixels deep.
    static constexpr int32_t SCROLL_CUE_DEPTH = 5;
    static constexpr int32_t SCROLL_CUE_FILL = 0x3B2410;
    static constexpr int32_t SCROLL_CUE_RIM = 0xFFFFFF;
    static void paintScrollCue(CanvasGraphics& g, int32_t tipX, int32_t midY, bool pointsRight);

    static void resetStatics();
};

using UiPainterPtr = std::shared_ptr<UiPainter>;

}  // namespace rpg
