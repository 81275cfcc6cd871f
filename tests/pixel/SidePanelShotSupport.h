// The side panel's headless pictures share their set-up: a 512 x 300 logical screen at the
// zoom of the test's parameter, the fonts and texts, the panel's images, an own character
// with a name and money, and helpers that paint the settled panels and keep the picture.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "gfx/GameFont.h"
#include "model/Character.h"
#include "model/ModelAssets.h"
#include "panel/SidePanel.h"
#include "pixel/PixelTestSupport.h"
#include "platform/Png.h"
#include "support/Screenshots.h"
#include "text/UiText.h"

namespace rpg::test {

class SidePanelShotFixture : public PixelTest, public ::testing::WithParamInterface<int> {
protected:
    static constexpr int WIDTH = 512, HEIGHT = 300;

    void SetUp() override {
        PixelTest::SetUp();
        zoom = GetParam();
        open(WIDTH * zoom, HEIGHT * zoom, zoom);
        GameFont::createFonts();
        UiText::setLanguage(0);
        SidePanel::basePanelWidth = SidePanel::CANVAS_PANEL_WIDTH;
        SidePanel::initClass();
        SidePanel::loadImages();
        // Head part 0 wears the demo's first packaged head as its portrait.
        Character::headIcons = {0};
        Character::headIconIds = {int16_t(ModelAssets::PLACEHOLDER_HEAD_BASE)};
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
        paintFrame([&] {
            SidePanel::mainPanel()->paint(*g);
            if (SidePanel::secondPanel) SidePanel::secondPanel->paint(*g);
        });
    }
    // The picture of `paint` over the plain ground, as a player sees it: a small image is
    // loaded by the first paint that meets it and drawn from the next frame on, so the
    // picture kept is the second of two frames.
    void paintFrame(const std::function<void()>& paint) {
        for (int frame = 0; frame < 2; ++frame) {
            g->beginFrame();
            g->setColor(0x3A6A3A);
            g->fillRect(0, 0, WIDTH, HEIGHT);
            paint();
        }
        shot = screen();
    }
    void keep(const std::string& name) {
        const auto path = dataDir() / (name + "-zoom" + std::to_string(zoom) + ".png");
        ASSERT_TRUE(platform::writePngFile(path.string(), shot));
        keepScreenshot(path);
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

}  // namespace rpg::test
