#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/Screenshots.h"
#include "support/WorldFixture.h"
#include "pixel/PixelTestSupport.h"
#include "app/GameCanvas.h"
#include "fx/SmallImageStore.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/ItemOption.h"
#include "model/ItemOptionTemplate.h"
#include "platform/Png.h"
#include "screens/CollectionEntry.h"
#include "screens/GameScreen.h"
#include "screens/MissionListScreen.h"
#include "text/UiText.h"

namespace rpg {
namespace {

ImagePtr block(int32_t w, int32_t h, int32_t rgb) {
    return Image::createRGBImage(std::vector<int32_t>(size_t(w * h), rgb), w, h, false);
}

using MissionListShotTest = test::PixelTest;

// The collection over a flat world: seven entries on two pages, the first two owned, the
// fourth complete (it sparkles), the fifth of a kind outside the seven (no frame), each with
// options of three levels; the third is selected.
TEST_F(MissionListShotTest, TheCollectionOverTheWorld) {
    open(960, 600, 2);
    UiText::setLanguage(0);
    GameFont::createFonts();
    test::layFlatGroundMap();
    GameScreen::loadImages();
    const auto game = GameScreen::getInstance();
    game->switchToMe();
    auto attack = std::make_shared<ItemOptionTemplate>(0, "Attack+#", 0);
    const int32_t colours[] = {0x50C050, 0x4080E0, 0xE0A030, 0xC050C0, 0xE05050, 0x40D0D0, 0xF0F0F0};
    ObjectVector<CollectionEntryPtr> list;
    for (int i = 0; i < 7; ++i) {
        SmallImageStore::setImage(700 + i, block(18, 18, colours[i]));
        auto entry = std::make_shared<CollectionEntry>();
        std::vector<ItemOptionPtr> options;
        for (int l = 0; l < 3; ++l) {
            auto o = std::make_shared<ItemOption>(attack, 5 * (l + 1));
            o->requiredLevel = int8_t(l);
            options.push_back(o);
        }
        entry->setEntry(10 + i, i + 1, 700 + i, int8_t(i == 4 ? 9 : i), 0, -1, "Entry " + std::to_string(i + 1),
                        "An entry of the collection, with a text long enough to wrap over a few lines.", nullptr,
                        options);
        entry->setLevel(int8_t(i < 3 ? 2 : 0));
        entry->setOwned(int8_t(i < 2 ? 1 : 0));
        entry->setProgress(int8_t(i == 3 ? 3 : 1), 3);
        list.addElement(entry);
    }
    const auto screen = MissionListScreen::getInstance();
    screen->setEntries(list, 3, 7);
    screen->switchToMe();
    GameCanvas::tickCount = 0;
    for (int i = 0; i < 36; ++i) {
        ++GameCanvas::tickCount;
        screen->update();
    }
    ASSERT_TRUE(screen->selectedEntry);
    g->beginFrame();
    screen->paint(*g);
    const platform::PixelBuffer shot = this->screen();
    const std::filesystem::path path = dataDir() / "mission-list.png";
    EXPECT_TRUE(platform::writePngFile(path.string(), shot));
    test::keepScreenshot(path);

    // The selected entry's icon stands 10 px above its slot (the bounce at its top).
    const int32_t ix = MissionListScreen::slotX(2) + 14, iy = MissionListScreen::slotY(2) + 14 - 10;
    const uint32_t icon = shot.at(2 * ix, 2 * iy) >> 8;
    // The software renderer may round a channel by one.
    for (int shift : {0, 8, 16}) {
        EXPECT_NEAR(int((icon >> shift) & 0xFF), int((0xE0A030u >> shift) & 0xFF), 1) << std::hex << icon;
    }
    const auto rgbAt = [&](int32_t x, int32_t y) { return shot.at(2 * x, 2 * y) >> 8; };
    // The board reaches past the description's right edge: its light rim, not the world.
    const uint32_t rim = rgbAt(MissionListScreen::descriptionX() + CollectionEntry::DESCRIPTION_WIDTH + 1,
                               MissionListScreen::descriptionY() + 40);
    for (int shift : {0, 8, 16}) {
        EXPECT_NEAR(int((rim >> shift) & 0xFF), int((0xC89A5Au >> shift) & 0xFF), 24) << std::hex << rim;
    }
    // The title line stands on the ribbon: left of the text, beside it, the band's deep red.
    const uint32_t band = rgbAt(MissionListScreen::panelX() + 30, MissionListScreen::panelY() + 20);
    EXPECT_GT(int(band >> 16), 0x40) << std::hex << band;
    EXPECT_GT(int(band >> 16), 2 * int((band >> 8) & 0xFF)) << std::hex << band;
}

}  // namespace
}  // namespace rpg
