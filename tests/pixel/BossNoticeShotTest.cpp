#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameCanvas.h"
#include "assist/AssistFeatures.h"
#include "assist/BossNotice.h"
#include "assist/BossNoticeTexts.h"
#include "data/TileMap.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "pixel/PixelTestSupport.h"
#include "platform/Png.h"
#include "screens/GameScreen.h"
#include "support/Screenshots.h"

namespace rpg {
namespace {

// The boss rows at the right edge over a plain field: one boss here and in sight, one here
// out of sight and one elsewhere, each in its own font, with the lines to the two bosses.
class BossNoticeShotTest : public test::PixelTest {};

TEST_F(BossNoticeShotTest, TheRowsAtTheRightEdgeAndTheLinesToTheBosses) {
    open(512, 300, 1);
    GameFont::createFonts();
    TileMap::mapNames = {"Harbour", "Green Meadow", "Old Quarry"};
    TileMap::mapId = 2;
    GameScreen::cameraX = 0;
    GameScreen::cameraY = 0;
    const CharacterPtr me = Character::myCharacter();
    me->x = 120;
    me->y = 200;
    const auto boss = [](int32_t id, const std::string& name, int32_t x, int32_t y) {
        auto c = std::make_shared<Character>();
        c->charId = id;
        c->name = name;
        c->fightMode = 5;
        c->x = x;
        c->y = y;
        GameScreen::characters.addElement(c);
        return c;
    };
    me->focusCharacter = boss(1, "Stone Golem", 400, 140);
    boss(2, "Ogre", 260, 260);
    for (const auto& [name, map] : {std::pair{"Stone Golem", "Old Quarry"}, std::pair{"Ghost", "Old Quarry"},
                                    std::pair{"Wyrm", "Harbour"}}) {
        BossNotice::offer(std::string(BossNoticeTexts::PREFIX_2) + name + BossNoticeTexts::SIGHT_PHRASE_1 + map);
        clock().advance(35'000);
    }
    BossNotice::drawLines = true;

    g->beginFrame();
    g->setColor(0x3A6A3A);
    g->fillRect(0, 0, 512, 300);
    BossNotice::paintNotices(*g);
    const platform::PixelBuffer shot = screen();
    const auto path = dataDir() / "boss-notices.png";
    ASSERT_TRUE(platform::writePngFile(path.string(), shot));
    test::keepScreenshot(path);

    // Something of each row is drawn just left of the right edge, and nothing far left of
    // the rows; the lines run green to the focused boss and red to the other.
    const auto colourAt = [&](int x, int y) { return int32_t(shot.at(x, y) >> 8); };
    const auto rowInk = [&](int y) {
        int count = 0;
        for (int x = 512 - 60; x < 512 - 1; ++x) {
            for (int dy = 0; dy < 8; ++dy) count += colourAt(x, y + dy) != colourAt(5, 5);
        }
        return count;
    };
    const int step = BossNotice::rowStep();
    for (int row = 0; row < 3; ++row) EXPECT_GT(rowInk(35 + row * step), 0) << "row " << row;
    EXPECT_EQ(rowInk(35 + 3 * step + 4), 0) << "three rows only (below the last one's descenders)";
    const auto near = [&](int x, int y, int32_t wanted) {
        const int32_t got = colourAt(x, y);
        for (int shift = 0; shift <= 16; shift += 8) {
            if (std::abs(((got >> shift) & 0xFF) - ((wanted >> shift) & 0xFF)) > 1) return false;
        }
        return true;
    };
    // Halfway along each line, a pixel either side of the exact point.
    const auto onLine = [&](int x, int y, int32_t wanted) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (near(x, y + dy, wanted)) return true;
        }
        return false;
    };
    EXPECT_TRUE(onLine((120 + 400) / 2, (200 + 140) / 2, 0x00FF00)) << "green to the focused boss";
    EXPECT_TRUE(onLine((120 + 260) / 2, (200 + 260) / 2, 0xFF0000)) << "red to the other";
}

// Five rows at zoom 2, where the engine's font is taller than the 10-pixel step: each row
// keeps a band of its own (an empty scan line between any two), and each is outlined in
// black, so cyan rows stay readable on the sky. The player list begins below the last row.
TEST_F(BossNoticeShotTest, FiveRowsAtZoomTwoNeitherTouchNorFadeIntoTheSky) {
    open(1024, 600, 2);
    GameFont::createFonts();
    TileMap::mapNames = {"Harbour", "Green Meadow", "Old Quarry"};
    TileMap::mapId = 1;
    for (int i = 0; i < BossNotice::MAX_NOTICES; ++i) {
        BossNotice::offer(std::string(BossNoticeTexts::PREFIX_2) + "Stone Golem" + BossNoticeTexts::SIGHT_PHRASE_1 +
                          "Old Quarry");
        clock().advance(40'000);
    }
    ASSERT_EQ(BossNotice::notices.size(), BossNotice::MAX_NOTICES);

    constexpr int32_t SKY = 0x87CEEB;
    g->beginFrame();
    g->setColor(SKY);
    g->fillRect(0, 0, 512, 300);
    BossNotice::paintNotices(*g);
    const platform::PixelBuffer shot = screen();
    const auto path = dataDir() / "boss-notices-zoom2.png";
    ASSERT_TRUE(platform::writePngFile(path.string(), shot));
    test::keepScreenshot(path);

    const auto colourAt = [&](int x, int y) { return int32_t(shot.at(x, y) >> 8); };
    const int32_t sky = colourAt(5, 5);
    // Ink bands along the right edge, in screen pixels, from above the first row down.
    int bands = 0, black = 0;
    bool inBand = false;
    for (int y = 2 * (BossNotice::FIRST_ROW_Y - 4); y < 2 * (BossNotice::FIRST_ROW_Y + 80); ++y) {
        bool ink = false;
        for (int x = 1024 - 200; x < 1024 - 2; ++x) {
            const int32_t c = colourAt(x, y);
            ink = ink || c != sky;
            black += c == 0x000000;
        }
        if (ink && !inBand) ++bands;
        inBand = ink;
    }
    EXPECT_EQ(bands, BossNotice::MAX_NOTICES) << "each row in a band of its own";
    EXPECT_GT(black, 0) << "the rows are outlined";
    const GameFontPtr font = GameFont::ofStyle(11);
    ASSERT_TRUE(font);
    EXPECT_GE(BossNotice::rowStep(), font->getHeight());
    EXPECT_GE(AssistFeatures::nearbyListTop(), BossNotice::rowsBottom()) << "the player list starts below the rows";
}

}  // namespace
}  // namespace rpg
