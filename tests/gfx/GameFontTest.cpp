#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "GfxTestSupport.h"
#include "ui/Display.h"
#include "store/SystemUtil.h"
#include "core/Utf8.h"
#include "gfx/GameFont.h"
#include "gfx/GfxAssets.h"
#include "gfx/Image.h"
#include "net/Log.h"
#include "support/WrapOracle.h"

namespace rpg {
namespace {

using platform::RecordedCall;

class GameFontTest : public test::GfxTest {
protected:
    void SetUp() override {
        GfxTest::SetUp();
        SystemUtil::testMode = true;
        ScreenMetrics::physicalWidth = 800;
        // A strip of three glyphs, a (3 wide), b (4) and c (2), 8 high, drawn at zoom 4.
        writePng("res/x4/t/strip.png", platform::scaleNearest(numbered(9, 8), 36, 32));
        writeTable("res/t/metrics.dat", {{0, 0, 3, 8}, {3, 0, 4, 8}, {7, 0, 2, 8}});
    }

    void writeTable(const std::string& name, const std::vector<std::array<int, 4>>& glyphs, int count = -1) {
        std::vector<uint8_t> b;
        auto put = [&](int v) {
            b.push_back(uint8_t(v >> 8));
            b.push_back(uint8_t(v));
        };
        put(count < 0 ? int(glyphs.size()) : count);
        for (const auto& g : glyphs) {
            for (int v : g) put(v);
        }
        writeAsset(name, b);
    }

    GameFontPtr bitmap(int spacing = 0, const std::u32string& charset = U"abc") {
        return std::make_shared<GameFont>(charset, "/t/strip", "t/metrics.dat", spacing);
    }

    std::vector<RecordedCall> texts() const {
        std::vector<RecordedCall> out;
        for (const auto& c : renderer.draws()) {
            if (c.op == RecordedCall::Op::DrawText) out.push_back(c);
        }
        return out;
    }

    CanvasGraphics g;
};

TEST_F(GameFontTest, BitmapWidthsSumTheGlyphsAndTheirSpacing) {
    GameFontPtr font = bitmap();
    EXPECT_EQ(font->stringWidth(""), 0);
    EXPECT_EQ(font->stringWidth("abc"), 9);
    EXPECT_EQ(font->getHeight(), 8);
    EXPECT_EQ(bitmap(-1)->stringWidth("abc"), 6);
    // A character not in the set measures as glyph 0.
    EXPECT_EQ(font->stringWidth("z"), 3);
    // A set longer than the table: characters past the table add nothing.
    EXPECT_EQ(bitmap(0, U"abcd")->stringWidth("dd"), 0);
}

TEST_F(GameFontTest, BitmapTextIsOneRegionAGlyphAndAlignsByItsWidth) {
    GameFontPtr font = bitmap();
    font->drawString(g, "ab", 20, 5, GameFont::ALIGN_LEFT);
    font->drawString(g, "ab", 20, 5, GameFont::ALIGN_CENTER);  // 7 wide: 3 to the left
    font->drawString(g, "ab", 20, 5, GameFont::ALIGN_RIGHT);
    font->drawString(g, "z", 0, 0, GameFont::ALIGN_LEFT);       // not in the set: glyph 0
    auto d = renderer.draws();
    ASSERT_EQ(d.size(), 7u);
    EXPECT_EQ(d[0].source, (platform::RectI{0, 0, 3, 8}));
    EXPECT_EQ(d[0].rect, (platform::RectF{20, 5, 3, 8}));
    EXPECT_EQ(d[1].source, (platform::RectI{3, 0, 4, 8}));
    EXPECT_EQ(d[1].rect.x, 23);
    EXPECT_EQ(d[2].rect.x, 17);
    EXPECT_EQ(d[4].rect.x, 13);
    EXPECT_EQ(d[6].source, (platform::RectI{0, 0, 3, 8}));
    EXPECT_EQ(d[0].texture, font->bitmapImage()->texture());
}

TEST_F(GameFontTest, ATableTallerThanItsStripReadsItsLowerHalfFromTheRightColumn) {
    writeTable("res/t/two.dat", {{0, 0, 3, 8}, {5, 8, 4, 8}});
    GameFont font(U"ab", "/t/strip", "t/two.dat", 0);
    font.drawString(g, "b", 0, 0, 0);
    // The strip is 9 x 8: y 8 lies below it, so the glyph sits at x = 9 / 2, y = 0.
    EXPECT_EQ(renderer.draws().at(0).source, (platform::RectI{4, 0, 4, 8}));
}

TEST_F(GameFontTest, AnUnreadableTableKeepsWhatWasReadAndLogs) {
    Log::Capture log;
    writeTable("res/t/short.dat", {{0, 0, 3, 8}, {3, 0, 4, 6}}, 5);
    GameFont cut(U"abc", "/t/strip", "t/short.dat", 0);
    EXPECT_EQ(cut.glyphs().size(), 2u);
    EXPECT_EQ(cut.getHeight(), 6);  // the height of the last glyph read
    EXPECT_TRUE(log.contains("glyph table"));

    GameFont none(U"abc", "/t/strip", "t/absent.dat", 0);
    EXPECT_EQ(none.stringWidth("abc"), 0);
    none.drawString(g, "abc", 0, 0, 0);
    EXPECT_TRUE(renderer.draws().empty());
    EXPECT_EQ(log.count("glyph table unreadable"), 2u);
}

TEST_F(GameFontTest, BitmapShadowsDrawTwiceInTheShadowFontUnlessGraphicsAreLow) {
    GameFontPtr font = bitmap();
    GameFontPtr shadow = bitmap();
    font->drawStringShadow(g, "a", 10, 10, 0, shadow);
    auto d = renderer.draws();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].texture, shadow->bitmapImage()->texture());
    EXPECT_EQ((std::pair{d[0].rect.x, d[0].rect.y}), (std::pair{11.0f, 10.0f}));
    EXPECT_EQ((std::pair{d[1].rect.x, d[1].rect.y}), (std::pair{10.0f, 11.0f}));
    EXPECT_EQ(d[2].texture, font->bitmapImage()->texture());
    renderer.clear();
    GameCanvas::lowGraphics = true;
    font->drawStringEffect(g, "ab", 10, 10, 0, shadow);
    EXPECT_EQ(renderer.draws().size(), 2u);
    renderer.clear();
    font->drawStringShadow(g, "ab", 10, 10, 0, nullptr);
    EXPECT_EQ(renderer.draws().size(), 2u);
}

TEST_F(GameFontTest, BitmapOutlinesRingEachGlyphWhereTheTextPutsIt) {
    // An outline font of other widths: its a is 1 wide, its b 2 and its c 6.
    writeTable("res/t/narrow.dat", {{0, 0, 1, 8}, {3, 0, 2, 8}, {7, 0, 6, 8}});
    GameFontPtr font = bitmap();
    const auto outline = std::make_shared<GameFont>(U"abc", "/t/strip", "t/narrow.dat", 0);
    font->drawStringOutline(g, "abc", 20, 5, GameFont::ALIGN_LEFT, outline);
    auto d = renderer.draws();
    ASSERT_EQ(d.size(), 3u * 8u + 3u) << "eight ring copies of each glyph, then the text";
    // Each glyph's ring is centred on the glyph the text draws (a at 20, b at 23, c at 27),
    // one pixel out each way.
    const float ownX[3] = {20, 23, 27}, ownW[3] = {3, 4, 2};
    for (size_t k = 0; k < 3; ++k) {
        float left = 1e9f, right = -1e9f;
        for (size_t i = 8 * k; i < 8 * k + 8; ++i) {
            left = std::min(left, d[i].rect.x);
            right = std::max(right, d[i].rect.x + d[i].rect.w);
        }
        const float ringCentre = (left + right) / 2, glyphCentre = ownX[k] + ownW[k] / 2;
        EXPECT_LE(std::abs(ringCentre - glyphCentre), 1.0f) << "glyph " << k;
        EXPECT_EQ(d[24 + k].rect.x, ownX[k]);
    }
    EXPECT_EQ(d[0].source, (platform::RectI{0, 0, 1, 8}));
    EXPECT_FLOAT_EQ(d[0].rect.y, 4.0f);
}

// --- engine face -----------------------------------------------------------------------

class EngineFontTest : public GameFontTest {
protected:
    void SetUp() override {
        GameFontTest::SetUp();
        CanvasGraphics::zoom = 2;
        renderer.setFontMetrics(6, 12);  // 3 logical pixels a character at zoom 2
    }
};

TEST_F(EngineFontTest, StylesChooseTheirFontColourAndNudge) {
    GameFont plain(0), bold(1), small(12), heavy(25);
    EXPECT_EQ(renderer.openedFonts(),
              (std::vector<std::string>{"res/font/z2/plain.json", "res/font/z2/bold.json", "res/font/z2/heavy.json"}));
    EXPECT_EQ(GameFont::engineFontName(19, 3), "res/font/z3/bold.json");
    EXPECT_EQ(GameFont::engineFontName(20, 3), "res/font/z3/plain.json");
    EXPECT_EQ(bold.textColor(), CanvasGraphics::rgbToColor(0xFF0000));
    EXPECT_EQ(heavy.textColor(), (platform::Rgba{1, 0, 0, 1}));
    EXPECT_EQ(heavy.outlineColor(), CanvasGraphics::rgbToColor(0x5C0000));
    EXPECT_EQ(plain.yNudge(), 0);
    EXPECT_EQ(bold.yNudge(), 1);
    EXPECT_EQ(small.yNudge(), 2);
    EXPECT_EQ(plain.averageCharWidth(), 3);

    plain.drawString(g, "x", 10, 20, GameFont::ALIGN_LEFT);
    small.drawString(g, "x", 10, 20, GameFont::ALIGN_LEFT);
    auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    // One pixel left, textYOffset lower, and style 12 two pixels higher than style 0.
    EXPECT_EQ(t[0].rect, (platform::RectF{18, 44, 800, 100}));
    EXPECT_EQ(t[1].rect.y, 40);
    EXPECT_EQ(t[1].style.colour, CanvasGraphics::rgbToColor(0x005325));
}

TEST_F(EngineFontTest, CentredAndRightTextShiftTheScreenWideLabel) {
    GameFont font(3);
    font.drawString(g, "x", 100, 0, GameFont::ALIGN_CENTER);
    font.drawString(g, "x", 100, 0, 3);
    font.drawString(g, "x", 100, 0, GameFont::ALIGN_RIGHT);
    auto t = texts();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].style.align, platform::TextAlign::Centre);
    EXPECT_EQ(t[0].rect.x, (100 - 1 - 200) * 2);
    EXPECT_EQ(t[1].style.align, platform::TextAlign::Centre);
    EXPECT_EQ(t[2].style.align, platform::TextAlign::Right);
    EXPECT_EQ(t[2].rect.x, (100 - 1 - 400) * 2);
}

TEST_F(EngineFontTest, OutlinesAreEightCopiesInTheOutlineFontsColourUnderTheText) {
    GameFont font(1);
    auto outline = std::make_shared<GameFont>(int8_t(3));
    font.drawStringEffect(g, "x", 10, 10, 0, outline);
    auto t = texts();
    ASSERT_EQ(t.size(), 9u);
    const int offsets[8][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {0, -1}, {0, 1}, {1, 0}, {-1, 0}};
    for (int i = 0; i < 8; ++i) {
        // x - 1 and y - nudge + textYOffset, times zoom.
        EXPECT_EQ(t[size_t(i)].rect.x, (10 + offsets[i][0] - 1) * 2) << i;
        EXPECT_EQ(t[size_t(i)].rect.y, (10 + offsets[i][1] - 1 + 2) * 2) << i;
        EXPECT_EQ(t[size_t(i)].style.colour, CanvasGraphics::rgbToColor(0xFFFFFF)) << i;
    }
    EXPECT_EQ(t[8].style.colour, CanvasGraphics::rgbToColor(0xFF0000));
}

// Style 0 is black: an outline or shadow in it is black, not the text's own colour (which
// turned white text with a style-0 outline into one white smear).
TEST_F(EngineFontTest, AnOutlineAndAShadowInStyleZeroAreBlack) {
    GameFont font(3);
    auto black = std::make_shared<GameFont>(int8_t(0));
    font.drawStringEffect(g, "x", 10, 10, 0, black);
    font.drawStringShadow(g, "x", 10, 10, 0, black);
    auto t = texts();
    ASSERT_EQ(t.size(), 11u);
    for (size_t i : {0u, 7u, 9u}) EXPECT_EQ(t[i].style.colour, CanvasGraphics::rgbToColor(0x000000)) << i;
    for (size_t i : {8u, 10u}) EXPECT_EQ(t[i].style.colour, CanvasGraphics::rgbToColor(0xFFFFFF)) << i;
}

TEST_F(EngineFontTest, BrightStylesRingThemselvesInTheirOutlineColour) {
    GameFont font(25);
    font.drawString(g, "x", 10, 10, 0);
    auto t = texts();
    ASSERT_EQ(t.size(), 9u);
    const int ring[8][2] = {{0, 0}, {-2, 0}, {-1, -1}, {-1, 1}, {0, 1}, {0, -1}, {-2, -1}, {-2, 1}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(t[size_t(i)].rect.x, (10 + ring[i][0]) * 2) << i;
        EXPECT_EQ(t[size_t(i)].rect.y, (10 + ring[i][1] + 2) * 2) << i;
        EXPECT_EQ(t[size_t(i)].style.colour, CanvasGraphics::rgbToColor(0x5C0000)) << i;
    }
    EXPECT_EQ(t[8].rect.x, 9 * 2);
    EXPECT_EQ(t[8].style.colour, (platform::Rgba{1, 0, 0, 1}));
}

TEST_F(EngineFontTest, ShadowsAreOnePixelLowerInTheShadowStylesColour) {
    GameFont font(3);
    auto shadow = std::make_shared<GameFont>(int8_t(14));
    font.drawStringShadow(g, "x", 10, 10, 0, shadow);
    auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].rect.y - t[1].rect.y, 2);  // one logical pixel at zoom 2
    EXPECT_EQ(t[0].style.colour, CanvasGraphics::rgbToColor(0x555555));
    EXPECT_EQ(t[1].style.colour, CanvasGraphics::rgbToColor(0xFFFFFF));
}

TEST_F(EngineFontTest, WidthsAreMeasuredAndFallBackWhenTheEngineCannot) {
    Log::Capture log;
    GameFont font(0);
    EXPECT_EQ(font.stringWidth(""), 0);
    EXPECT_EQ(font.stringWidth("abcd"), 12);
    EXPECT_EQ(font.stringWidth("\xC3\xA9t\xC3\xA9"), 9);  // counted in code points
    EXPECT_EQ(font.getHeight(), 7);                        // (12 + 2) / 2

    renderer.failMeasuring(true);
    // Length times the average width (already logical), over the zoom again.
    EXPECT_EQ(font.stringWidth("abcd"), 4 * 3 / 2);
    EXPECT_TRUE(log.contains("'abcd'"));
    GameFont unmeasured(0);
    EXPECT_EQ(unmeasured.getHeight(), 10);  // 20 screen pixels

    renderer.failMeasuring(false);
    renderer.markFontMissing("res/font/z2/heavy.json");
    GameFont missing(26);
    EXPECT_EQ(missing.engineFont(), 0u);
    EXPECT_EQ(missing.stringWidth("abc"), 0);
    EXPECT_TRUE(log.contains("no engine font"));
}

TEST_F(EngineFontTest, SplitLinesWrapsAtSpacesAndCutsWordsTooWide) {
    GameFont font(0);  // 3 logical pixels a character
    struct Case {
        std::string text;
        int maxWidth;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"ab\n\ncd", 1000, {"ab", "", "cd"}},
        {"ab\bcd\n", 1000, {"ab", "cd"}},
        {"ab\n   ", 1000, {"ab"}},
        {"end  ", 1000, {"end  "}},
        {"", 1000, {}},
        {"aa bb cc", 15, {"aa bb", "cc"}},
        {"aaa bbbb", 15, {"aaa", "bbbb"}},
        // No space: cut before the character that overflows, which begins the next line.
        {"abcdefghij", 12, {"abcd", "efgh", "ij"}},
        {"\xC3\xA9\xC3\xA9\xC3\xA9", 6, {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(font.wrapToArray(c.text, c.maxWidth), c.lines) << c.text;
        EXPECT_EQ(font.splitLines(c.text, c.maxWidth).size(), int32_t(c.lines.size())) << c.text;
    }
}

using test::wrappedOneCharacterAtATime;

std::string randomText(std::mt19937& random, size_t length) {
    static const char* const pieces[] = {"a", "b", "c", "d", " ", " ", "\n", "\b", "\xC3\xA9", "ab", "  "};
    std::string text;
    while (Utf8::decode(text).size() < length) text += pieces[random() % 11];
    return text;
}

TEST_F(EngineFontTest, WrappingGivesTheLinesOfTheOneCharacterAtATimeWalk) {
    GameFont font(0);
    std::mt19937 random(7);
    for (int run = 0; run < 400; ++run) {
        const std::string text = randomText(random, 1 + random() % 120);
        const int32_t maxWidth = int32_t(random() % 40);
        ASSERT_EQ(font.wrapToArray(text, maxWidth), wrappedOneCharacterAtATime(font, text, maxWidth))
            << "run " << run << " width " << maxWidth;
    }
}

TEST_F(GameFontTest, BitmapWrappingGivesTheSameLinesWithZeroWidthCharacters) {
    // 'd' lies past the glyph table: it measures 0, as a zero-width character does.
    GameFontPtr font = bitmap(0, U"abcd");
    std::mt19937 random(11);
    for (int run = 0; run < 300; ++run) {
        const std::string text = randomText(random, 1 + random() % 100);
        const int32_t maxWidth = int32_t(random() % 30);
        ASSERT_EQ(font->wrapToArray(text, maxWidth), wrappedOneCharacterAtATime(*font, text, maxWidth))
            << "run " << run << " width " << maxWidth;
    }
}

// A server text of 32 KB that never breaks (zero-width characters) was measured once per
// character, the whole pending line each time: seconds for one dialog. The work is counted
// in code points measured, for a line that never breaks and for ordinary prose.
TEST_F(EngineFontTest, WrappingMeasuresAboutLinearlyInTheTextsLength) {
    GameFont font(0);
    const size_t n = 32 * 1024;
    const std::string unbroken(n, 'a');
    const size_t before = renderer.measuredCodePoints();
    EXPECT_EQ(font.wrapToArray(unbroken, std::numeric_limits<int32_t>::max()).size(), 1u);
    EXPECT_LE(renderer.measuredCodePoints() - before, 4 * n) << "one line that never overflows";

    std::string prose;
    while (prose.size() < n) prose += "the quick brown fox jumps over a lazy dog ";
    const size_t beforeProse = renderer.measuredCodePoints();
    const auto lines = font.wrapToArray(prose, 120);  // 40 characters a line
    EXPECT_GT(lines.size(), 500u);
    EXPECT_LE(renderer.measuredCodePoints() - beforeProse, 24 * prose.size()) << "prose in 40-character lines";
}

// An engine font whose widths are not the sum of its characters': pairs kern in and out,
// 'b' has ink left of its start, 'c' ink right of its end, and 'd' and U+200B have no
// width. The wrap's guess is wrong as often as it is right; the lines must still be the
// walk's, at every zoom the engine fonts serve.
float kerningWidth(const std::string& text) {
    const std::u32string cps = Utf8::decode(text);
    float width = 0;
    char32_t previous = 0, lastInked = 0;
    for (char32_t c : cps) {
        if (c == U'd' || c == U'\u200B') continue;
        width += 6;
        if (previous == U'a' && c == U'b') width -= 2;
        if (previous == U'b' && c == U'a') width += 1;
        if (previous == U'c' && c == U'c') width -= 3;
        if (previous == 0 && c == U'b') width += 1;
        previous = lastInked = c;
    }
    return lastInked == U'c' ? width + 2 : width;
}

TEST_F(EngineFontTest, WrappingByAFontThatKernsGivesTheLinesOfTheWalk) {
    renderer.setTextWidths(kerningWidth);
    static const char* const pieces[] = {"a", "b", "c", "d", " ", "\n", "ab", "cc", "\xE2\x80\x8B", "ba"};
    std::mt19937 random(23);
    for (int32_t zoom : {2, 3, 4}) {
        CanvasGraphics::zoom = zoom;
        GameFont font(0);
        for (int run = 0; run < 300; ++run) {
            std::string text;
            const size_t length = 1 + random() % 150;
            while (text.size() < length) text += pieces[random() % 10];
            const int32_t maxWidth = int32_t(random() % 60);
            ASSERT_EQ(font.wrapToArray(text, maxWidth), wrappedOneCharacterAtATime(font, text, maxWidth))
                << "zoom " << zoom << " run " << run << " width " << maxWidth << " text " << text;
        }
    }
}

// Characters of no width make a line of any length: 64 K code points, a visible one in a
// hundred, are wrapped with each code point measured a few times, not once a character.
TEST_F(EngineFontTest, ZeroWidthCharactersAreMeasuredAFewTimesEach) {
    renderer.setTextWidths([](const std::string& text) {
        float width = 0;
        for (char32_t c : Utf8::decode(text)) width += c == U'\u200B' ? 0 : 6;
        return width;
    });
    GameFont font(0);
    std::string text;
    size_t n = 0;
    for (; n < 64 * 1024; ++n) text += n % 100 == 99 ? "a" : "\xE2\x80\x8B";
    const size_t before = renderer.measuredCodePoints();
    const auto lines = font.wrapToArray(text, 12);  // four visible characters a line
    EXPECT_EQ(lines.size(), size_t((n / 100 + 3) / 4));
    EXPECT_LE(renderer.measuredCodePoints() - before, 4 * n);
    const std::string shorter = text.substr(0, 3 * 8 * 1024);
    EXPECT_EQ(font.wrapToArray(shorter, 12), wrappedOneCharacterAtATime(font, shorter, 12));
}

// --- the font slots --------------------------------------------------------------------

class FontSlotsTest : public GameFontTest {
protected:
    void SetUp() override {
        GameFontTest::SetUp();
        platform::FilesConfig config;
        config.dataDir = dataDir() / "data";
        config.assetsDir = test::builtAssetsDir();
        std::string error;
        ASSERT_TRUE(platform::Files::configure(config, error)) << error;
    }

    void expectAliases(const std::vector<std::pair<int, int>>& aliases) {
        for (auto [to, from] : aliases) EXPECT_EQ(GameFont::slot(to), GameFont::slot(from)) << to << " = " << from;
    }
};

TEST_F(FontSlotsTest, AtZoomOneTheSlotsAreTheGeneratedBitmapFonts) {
    Log::Capture log;
    GameFont::createFonts();
    EXPECT_FALSE(GameFont::font00);
    EXPECT_FALSE(GameFont::font42);
    expectAliases({{13, 12}, {27, 23}, {28, 3}, {29, 22}, {30, 24}, {31, 26}, {32, 12}, {33, 17}, {34, 17}, {35, 15},
                   {38, 15}, {36, 19}, {37, 16}, {39, 7}, {40, 20}, {41, 8}});
    std::set<GameFont*> distinct;
    for (int i = 1; i <= 41; ++i) {
        const GameFontPtr& font = GameFont::slot(i);
        ASSERT_TRUE(font) << i;
        ASSERT_TRUE(font->bitmapImage()) << i;
        EXPECT_FALSE(font->glyphs().empty()) << i;
        EXPECT_GT(font->stringWidth("Hello"), 10) << i;
        EXPECT_GT(font->getHeight(), 8) << i;
        distinct.insert(font.get());
    }
    EXPECT_EQ(distinct.size(), 25u);
    // Slots 4 and 5 share one strip; the number fonts know digits but not lower case.
    EXPECT_EQ(renderer.readPixels(GameFont::font04->bitmapImage()->texture()).pixels,
              renderer.readPixels(GameFont::font05->bitmapImage()->texture()).pixels);
    EXPECT_EQ(GameFont::font21->charSpacing(), -1);
    EXPECT_EQ(GameFont::font22->stringWidth("x"), GameFont::font22->stringWidth(" "));
    EXPECT_FALSE(log.contains("glyph table"));
}

TEST_F(FontSlotsTest, AtHigherZoomsTheSlotsAreEngineFontsOfTheirStyles) {
    CanvasGraphics::zoom = 3;
    GameFont::createFonts();
    const int styles[43] = {0,  1,  2,  3,  4,  4,  5,  6,  7,  8,  9,  10, 11, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                            20, 21, 22, 23, 24, 25, 28, 26, 27, 30, 29, 31, 1,  13, 17, 14, 13, 6,  18, 7,  -1};
    for (int i = 0; i < 42; ++i) {
        ASSERT_TRUE(GameFont::slot(i)) << i;
        EXPECT_EQ(GameFont::slot(i)->style(), styles[i]) << i;
        EXPECT_FALSE(GameFont::slot(i)->bitmapImage()) << i;
    }
    EXPECT_FALSE(GameFont::font42);
    expectAliases({{13, 12}, {34, 1}, {35, 15}, {38, 15}, {36, 19}, {37, 16}, {39, 7}, {40, 20}, {41, 8}});
}

}  // namespace
}  // namespace rpg
