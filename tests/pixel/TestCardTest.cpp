#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "PixelTestSupport.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "platform/Files.h"
#include "platform/Png.h"

namespace rpg {
namespace {

// The test card: every transform of one asymmetric picture, every font slot, and the
// shapes, drawn headless and compared with the committed picture of it. Run with
// RPG_UPDATE_TEST_CARDS=1 to write new references into the source tree (and look at them).
class TestCardTest : public test::PixelTest {
protected:
    static constexpr int LOGICAL_WIDTH = 480;
    static constexpr int LOGICAL_HEIGHT = 360;

    // A 12 x 8 logical arrow: a red shaft pointing right with a yellow head and a blue
    // corner mark at the top left, so each transform shows differently.
    ImagePtr arrow() {
        const int z = CanvasGraphics::zoom;
        ImagePtr image = Image::createImage(12 * z, 8 * z);
        platform::PixelBuffer p(12 * z, 8 * z);
        for (int y = 0; y < 8 * z; ++y) {
            for (int x = 0; x < 12 * z; ++x) {
                const int lx = x / z, ly = y / z;
                uint32_t c = 0;
                if (ly >= 3 && ly <= 4 && lx < 8) c = 0xE03030FF;
                if (lx >= 8 && std::abs(ly * 2 + 1 - 8) <= (12 - lx) * 2) c = 0xF0D020FF;
                if (lx < 2 && ly < 2) c = 0x3060F0FF;
                p.set(x, y, c);
            }
        }
        host->renderer().writePixels(image->texture(), p);
        return image;
    }

    void paintCard() {
        CanvasGraphics& c = *g;
        c.setColor(0x808080);
        c.fillRect(0, 0, LOGICAL_WIDTH, LOGICAL_HEIGHT);
        ImagePtr image = arrow();
        for (int t = 0; t < 8; ++t) {
            const int cx = 30 + t * 56;
            c.setColor(0x606060);
            c.fillRect(cx - 12, 8, 24, 24);
            c.drawRegion(image, 0, 0, 12, 8, t, cx, 20, CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
            GameFont::font03->drawString(c, std::to_string(t), cx, 34, GameFont::ALIGN_CENTER);
        }
        // Shapes: outline, lines, a rounded box, a clipped mirror and a tinted copy.
        c.setColor(0xFFFFFF);
        c.drawRect(10, 52, 60, 20);
        c.setColor(0x00FF00);
        c.drawLine(80, 52, 140, 72);
        c.drawLine(80, 72, 140, 52);
        c.setColorAlpha(0x0000FF, 0.6f);
        c.fillRoundRect(150, 52, 60, 20, 6);
        c.setClip(226, 52, 8, 20);
        c.drawRegion(image, 0, 0, 12, 8, CanvasGraphics::TRANS_MIRROR, 220, 56, 20);
        c.setClip(0, 0, LOGICAL_WIDTH, LOGICAL_HEIGHT);
        c.drawImage(CanvasGraphics::blend(image, 0.5f, 0x00FFFF), 250, 56, 20);
        // Every font slot, in three columns; every third with its effect in a darker font of
        // the same glyph table (at zoom 1 the shadow is cut by this font's table).
        for (int i = 0; i < GameFont::SLOT_COUNT; ++i) {
            const int x = 8 + (i / 15) * 158, y = 82 + (i % 15) * 18;
            const GameFontPtr& font = GameFont::slot(i);
            const std::string label = (i < 10 ? "font0" : "font") + std::to_string(i);
            GameFont::font03->drawString(c, label, x, y, GameFont::ALIGN_LEFT);
            if (!font) continue;
            const bool numbers = font->stringWidth("a") == 0 || font->stringWidth("a") == font->stringWidth(" ");
            const std::string sample = numbers ? "+1234 -567 AQ" : "Sample \xC3\xA9t\xC3\xA9 Aq";
            GameFontPtr partner;
            for (const GameFontPtr& dark : {GameFont::font06, GameFont::font11, GameFont::font25}) {
                if (!partner && dark->glyphs() == font->glyphs()) partner = dark;
            }
            if (i % 3 == 0 && partner) {
                font->drawStringEffect(c, sample, x + 46, y, GameFont::ALIGN_LEFT, partner);
            } else {
                font->drawString(c, sample, x + 46, y, GameFont::ALIGN_LEFT);
            }
        }
    }

    void checkCard(int zoom) {
        open(LOGICAL_WIDTH * zoom, LOGICAL_HEIGHT * zoom, zoom);
        GameFont::createFonts();
        paintCard();
        const platform::PixelBuffer shot = screen();
        const std::string name = "testcard-zoom" + std::to_string(zoom) + ".png";
        const std::filesystem::path reference = std::filesystem::path(RPG_SOURCE_DIR) / "tests/pixel" / name;
        if (std::getenv("RPG_UPDATE_TEST_CARDS") != nullptr) {
            ASSERT_TRUE(platform::writePngFile(reference.string(), shot));
            return;
        }
        auto bytes = platform::Files::readFile(reference);
        ASSERT_TRUE(bytes) << "no reference " << reference;
        auto expected = platform::decodeImage(bytes->data(), bytes->size(), int64_t(1) << 24);
        ASSERT_TRUE(expected);
        ASSERT_EQ(expected->width, shot.width);
        ASSERT_EQ(expected->height, shot.height);
        // A small tolerance: a few pixels may differ slightly (text edges).
        int differing = 0;
        for (size_t i = 0; i < shot.pixels.size(); ++i) {
            int worst = 0;
            for (int shift = 8; shift <= 24; shift += 8) {
                worst = std::max(worst, std::abs(int((shot.pixels[i] >> shift) & 0xFF) -
                                                 int((expected->pixels[i] >> shift) & 0xFF)));
            }
            if (worst > 24) ++differing;
        }
        if (differing > int(shot.pixels.size() / 1000)) {
            platform::writePngFile(name + ".actual.png", shot);
            FAIL() << differing << " pixels differ from " << reference << "; this run's picture is "
                   << std::filesystem::absolute(name + ".actual.png");
        }
    }
};

TEST_F(TestCardTest, BitmapFontsAtZoomOne) { checkCard(1); }

TEST_F(TestCardTest, EngineFontsAtZoomTwo) { checkCard(2); }

}  // namespace
}  // namespace rpg
