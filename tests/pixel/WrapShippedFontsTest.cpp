#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PixelTestSupport.h"
#include "gfx/GameFont.h"
#include "support/WrapOracle.h"

namespace rpg {
namespace {

// The fonts the client ships, bitmap at zoom 1 and engine fonts above it (which kern and
// measure ink past the glyphs' advances): the wrap gives the lines of the walk that
// measures the whole pending line at each character, on texts of many kinds.
class WrapShippedFontsTest : public test::PixelTest {};

TEST_F(WrapShippedFontsTest, EverySlotWrapsAsTheWalkDoes) {
    const std::vector<std::string> texts = {
        "The quick brown fox jumps over the lazy dog. Pack my box with five dozen liquor jugs.",
        "AVAVAVAV WAWAWA To. Ty, Yo! LTAVAJ\"' ffi fl ..,,;;",
        "Fähigkeit lernen: Über die Brücke, öffne die Tür, schließe das Tor und gehe weiter.",
        "Một hai ba bốn năm sáu bảy tám chín mười, tiếng Việt có dấu.",
        "Ein\u200Bsehr\u200Blanges\u200BWort\u200Bohne\u200BLeerzeichen\u200Baber\u200Bmit\u200Bnullbreiten"
        "\u200BZeichen\u200Bdazwischen",
        "e\u0301e\u0301e\u0301e\u0301e\u0301 a\u0308a\u0308 combining marks after their letters",
        "Supercalifragilisticexpialidocious-and-then-some-more-without-any-space-at-all-to-break",
        "lines\nwith\n\nbreaks\band   spaces   between    words   ",
        "Zahlen 1,234,567 und 89.5% und [Klammern] {geschweift} <spitz> |senkrecht|",
        "Привет, мир! Ελληνικά γράμματα και 中文字符 混合 in one line",
    };
    for (int zoom : {1, 2, 3}) {
        resetAll();
        open(400 * zoom, 300 * zoom, zoom);
        GameFont::createFonts();
        for (int32_t slot = 0; slot < GameFont::SLOT_COUNT; ++slot) {
            const GameFontPtr font = GameFont::slot(slot);
            if (!font) continue;
            for (const std::string& text : texts) {
                for (int32_t width : {0, 7, 23, 60, 111, 180, 333}) {
                    ASSERT_EQ(font->wrapToArray(text, width), test::wrappedOneCharacterAtATime(*font, text, width))
                        << "zoom " << zoom << " slot " << slot << " width " << width << ": " << text;
                }
            }
        }
    }
}

}  // namespace
}  // namespace rpg
