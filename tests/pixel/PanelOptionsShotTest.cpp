#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "gfx/GameFont.h"
#include "model/Character.h"
#include "panel/SidePanel.h"
#include "pixel/PixelTestSupport.h"
#include "platform/Png.h"
#include "support/Screenshots.h"
#include "text/UiText.h"
#include "ui/Command.h"
#include "app/Main.h"
#include "fx/SoundManager.h"

namespace rpg {
namespace {

// Headless pictures of the options tab, the system menu and the settings, on the software
// renderer.
class PanelOptionsShotTest : public test::PixelTest, public ::testing::WithParamInterface<int> {
protected:
    static constexpr int WIDTH = 512, HEIGHT = 300;

    void SetUp() override {
        test::PixelTest::SetUp();
        zoom = GetParam();
        open(WIDTH * zoom, HEIGHT * zoom, zoom);
        GameFont::createFonts();
        UiText::setLanguage(0);
        SidePanel::basePanelWidth = SidePanel::CANVAS_PANEL_WIDTH;
        SidePanel::initClass();
        SidePanel::loadImages();
        const CharacterPtr own = Character::myCharacter();
        own->name = "Rowan";
        own->experience = 12345;
        own->maxStamina = 100;
        own->stamina = 50;
        own->goldText = "1,000";
        own->secondCurrencyText = "20";
        own->thirdCurrencyText = "3";
    }

    // A frame of the open panels, after their slides have settled.
    void paintSettled() {
        for (int i = 0; i < 30; ++i) {
            SidePanel::mainPanel()->update();
            if (SidePanel::secondPanel) SidePanel::secondPanel->update();
        }
        g->beginFrame();
        g->setColor(0x3A6A3A);
        g->fillRect(0, 0, WIDTH, HEIGHT);
        SidePanel::mainPanel()->paint(*g);
        if (SidePanel::secondPanel) SidePanel::secondPanel->paint(*g);
        shot = screen();
    }
    void keep(const std::string& name) {
        const auto path = dataDir() / (name + "-zoom" + std::to_string(zoom) + ".png");
        ASSERT_TRUE(platform::writePngFile(path.string(), shot));
        test::keepScreenshot(path);
    }
    // The colour at a logical point, as 0xRRGGBB, or the wanted colour when each channel
    // is within one step of it (the software renderer rounds its colours down).
    int32_t at(int x, int y, int32_t wanted) const {
        const int32_t got = int32_t(shot.at(x * zoom, y * zoom) >> 8);
        for (int shift = 0; shift <= 16; shift += 8) {
            if (std::abs(((got >> shift) & 0xFF) - ((wanted >> shift) & 0xFF)) > 1) return got;
        }
        return wanted;
    }

    int zoom = 1;
    platform::PixelBuffer shot;
};

TEST_P(PanelOptionsShotTest, TheOptionsTabTheSystemMenuAndTheSettings) {
    constexpr int32_t ROW = 0xE7DFD2, CHOSEN = 0xF9FF4A;
    SidePanel::setMainTabsForTask(2);
    const SidePanelPtr main = SidePanel::mainPanel();
    main->rememberedTab[SidePanel::CONTENT_MAIN] = 3;
    main->openMainPanel();
    main->show();
    main->selectedRow = 1;
    paintSettled();
    keep("side-panel-options");
    ASSERT_EQ(main->rowCount, 9);
    for (int row = 0; row < 5; ++row) {
        const int32_t wanted = row == 1 ? CHOSEN : ROW;
        EXPECT_EQ(at(main->contentX + 4, main->contentY + 24 * row + 3, wanted), wanted) << row;
    }

    main->openSystemMenu();
    paintSettled();
    keep("side-panel-system-menu");
    ASSERT_EQ(main->rowCount, 5);
    EXPECT_EQ(at(main->contentX + 4, main->contentY + 3, CHOSEN), CHOSEN);
    EXPECT_EQ(at(main->contentX + 4, main->contentY + 24 * 4 + 3, ROW), ROW);
    EXPECT_EQ(at(main->contentX + 4, main->contentY + 24 * 5 + 5, SidePanel::FRAME_INNER), SidePanel::FRAME_INNER);

    Main::isPC = true;
    main->openSettings();
    paintSettled();
    keep("side-panel-settings");
    ASSERT_EQ(main->rowCount, 4);
    EXPECT_EQ(at(main->contentX + 4, main->contentY + 24 * 3 + 3, ROW), ROW);
    EXPECT_EQ(at(main->contentX + 4, main->contentY + 24 * 4 + 5, SidePanel::FRAME_INNER), SidePanel::FRAME_INNER);
}

INSTANTIATE_TEST_SUITE_P(Zooms, PanelOptionsShotTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "zoom" + std::to_string(info.param); });

}  // namespace
}  // namespace rpg
