#include <gtest/gtest.h>

#include <string>

#include "PixelTestSupport.h"
#include "assist/AssistFeatures.h"
#include "gfx/GameFont.h"

namespace rpg {
namespace {

// The start menu's display menu changes the drawing zoom while the client runs: the texts
// drawn after it are still written, at every zoom it offers.
class ZoomChangeTextTest : public test::PixelTest {
protected:
    // The lit pixels of a label drawn in a slot's font on a black screen.
    int litPixels(int32_t slot, const std::string& text) {
        g->beginFrame();
        g->setColor(0x000000);
        g->fillRect(0, 0, GameCanvas::screenWidth, GameCanvas::screenHeight);
        const GameFontPtr font = GameFont::slot(slot);
        if (!font) return -1;
        font->drawString(*g, text, 10, 10, GameFont::ALIGN_LEFT);
        const platform::PixelBuffer shot = screen();
        int lit = 0;
        for (uint32_t p : shot.pixels) lit += (p & 0xFFFFFF00u) != 0;
        return lit;
    }
};

TEST_F(ZoomChangeTextTest, TextsAreWrittenAfterTheDisplayMenuChangesTheZoom) {
    open(1024, 600, 2);
    GameFont::createFonts();
    const auto features = AssistFeatures::getInstance();
    // Slots of the menu entries' captions, the dark texts and the white ones.
    for (const int32_t action : {AssistFeatures::ACTION_ZOOM_1, AssistFeatures::ACTION_ZOOM_3,
                                 AssistFeatures::ACTION_ZOOM_2, AssistFeatures::ACTION_ZOOM_1}) {
        features->perform(action, nullptr);
        SCOPED_TRACE("zoom " + std::to_string(CanvasGraphics::zoom));
        for (const int32_t slot : {1, 6, 12, 22}) {
            EXPECT_GT(litPixels(slot, "Server: Local server"), 20) << "slot " << slot << " wrote nothing";
            EXPECT_GT(GameFont::slot(slot)->stringWidth("Play"), 0) << "slot " << slot;
        }
    }
}

}  // namespace
}  // namespace rpg
