// What a panel painter drew on the recording renderer, in logical pixels: its texts with the
// font slot each was drawn in, and its filled rectangles with their colours.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "panel/SidePanel.h"
#include "platform/RecordingRenderer.h"
#include "support/TestFixture.h"
#include "text/UiText.h"

namespace rpg::test {

struct DrawnText {
    std::string text;
    int slot;  // -1 when none of the slots asked for
    int x, y;
};

struct FilledRect {
    int32_t colour;  // 0xRRGGBB
    int x, y, w, h;
};

inline int logical(float v) { return int(std::lround(v / float(CanvasGraphics::zoom))); }

// Calls under a clip are recorded relative to the clip's origin: this walks the calls with
// the origin in force.
template <typename Visit>
void withClipOrigin(const platform::RecordingRenderer& renderer, Visit&& visit) {
    float ox = 0, oy = 0;
    for (const platform::RecordedCall& c : renderer.calls()) {
        if (c.op == platform::RecordedCall::Op::PushClip) {
            ox = float(c.clip.x);
            oy = float(c.clip.y);
        } else if (c.op == platform::RecordedCall::Op::PopClip) {
            ox = oy = 0;
        } else {
            visit(c, ox, oy);
        }
    }
}

inline std::vector<DrawnText> drawnTexts(const platform::RecordingRenderer& renderer, std::initializer_list<int> slots) {
    std::vector<DrawnText> out;
    withClipOrigin(renderer, [&](const platform::RecordedCall& c, float ox, float oy) {
        if (c.op != platform::RecordedCall::Op::DrawText) return;
        int slot = -1;
        for (const int s : slots) {
            const GameFontPtr f = GameFont::slot(s);
            if (f && c.style.font == f->engineFont() && c.style.colour == f->textColor()) {
                slot = s;
                break;
            }
        }
        out.push_back({c.text, slot, logical(c.rect.x + ox), logical(c.rect.y + oy)});
    });
    return out;
}

// The canvas fills a rectangle by stretching a one-pixel texture of the colour; a drawn
// image larger than a pixel is no fill.
inline std::vector<FilledRect> filledRects(const platform::RecordingRenderer& renderer) {
    std::vector<FilledRect> out;
    withClipOrigin(renderer, [&](const platform::RecordedCall& c, float ox, float oy) {
        if (c.op != platform::RecordedCall::Op::DrawTexture) return;
        const platform::PixelBuffer pixels = renderer.readPixels(c.texture);
        if (pixels.width != 1 || pixels.height != 1) return;
        out.push_back({int32_t(pixels.at(0, 0) >> 8), logical(c.rect.x + ox), logical(c.rect.y + oy), logical(c.rect.w),
                       logical(c.rect.h)});
    });
    return out;
}

// The images drawn (textures larger than one pixel).
inline int drawnImages(const platform::RecordingRenderer& renderer) {
    int n = 0;
    withClipOrigin(renderer, [&](const platform::RecordedCall& c, float, float) {
        if (c.op != platform::RecordedCall::Op::DrawTexture) return;
        const platform::PixelBuffer pixels = renderer.readPixels(c.texture);
        n += pixels.width > 1 || pixels.height > 1;
    });
    return n;
}

// The renderer may round a colour down by a step per channel.
inline bool closeColour(int32_t got, int32_t wanted) {
    for (int shift = 0; shift <= 16; shift += 8) {
        const int d = ((got >> shift) & 0xFF) - ((wanted >> shift) & 0xFF);
        if (d < -1 || d > 1) return false;
    }
    return true;
}

// A text drawn for the line at `top`: fonts may place their glyphs a pixel or two lower.
inline bool onLine(const DrawnText& t, int top) { return t.y >= top && t.y <= top + 2; }

// The first drawn text that starts with `prefix`, or none.
inline const DrawnText* findText(const std::vector<DrawnText>& texts, const std::string& prefix) {
    for (const DrawnText& t : texts) {
        if (t.text.rfind(prefix, 0) == 0) return &t;
    }
    return nullptr;
}

// A panel's painters on the recording renderer at zoom 2 (engine fonts: one recorded text a
// line), on the key layout, with the main panel.
class PanelPaintTest : public RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        CanvasGraphics::zoom = 2;
        GameFont::createFonts();
        UiText::setLanguage(0);
        SidePanel::basePanelWidth = SidePanel::CANVAS_PANEL_WIDTH;
        GameCanvas::isTouch = false;
        SidePanel::arrowImage = Image::createImage(18, 12);
        panel = SidePanel::mainPanel();
    }
    // Runs a painter with the recording emptied first and the whole screen as the clip.
    template <typename Paint>
    void record(Paint&& paint) {
        renderer.clear();
        g->setClip(0, 0, GameCanvas::screenWidth, GameCanvas::screenHeight);
        paint(*g);
    }

    SidePanelPtr panel;
};

}  // namespace rpg::test
