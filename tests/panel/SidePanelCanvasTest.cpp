#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/GameCanvas.h"
#include "app/Midlet.h"
#include "gfx/CanvasGraphics.h"
#include "panel/SidePanel.h"
#include "support/ClientHarness.h"
#include "support/TestFixture.h"
#include "ui/Command.h"
#include "ui/Screen.h"

namespace rpg {
namespace {

using test::ClientHarness;

class CountingScreen final : public Screen {
public:
    int updates = 0, keyUpdates = 0;
    void paint(CanvasGraphics&) override {}
    void update() override { ++updates; }
    void updateKey() override { ++keyUpdates; }
};

// How the canvas drives the side panels: their ticks and keys in its order, the screen's
// keys held back while the main panel shows, the tap beside the panel and the wheel.
class SidePanelCanvasTest : public test::RpgTest {
protected:
    void SetUp() override {
        test::RpgTest::SetUp();
        client = std::make_unique<ClientHarness>();
        client->start();
        canvas = Midlet::canvas;
        ASSERT_TRUE(canvas);
        screen = std::make_shared<CountingScreen>();
        GameCanvas::currentScreen = screen;
        SidePanel::setMainTabsForTask(2);
        main = SidePanel::mainPanel();
        main->openMainPanel();
        main->show();
        for (int i = 0; i < SidePanel::OPEN_GUARD_TICKS + 10; ++i) canvas->update();
    }
    void TearDown() override {
        main.reset();
        client.reset();
        test::RpgTest::TearDown();
    }
    // A release at a logical point, as the canvas's input sees it.
    void releaseAt(int x, int y) {
        canvas->pointerPressed(x, y);
        canvas->pointerReleasedAt(x, y);
    }

    std::unique_ptr<ClientHarness> client;
    std::shared_ptr<GameCanvas> canvas;
    std::shared_ptr<CountingScreen> screen;
    SidePanelPtr main;
};

TEST_F(SidePanelCanvasTest, TheCanvasSetsUpTheMainPanelAndItsWidth) {
    EXPECT_EQ(SidePanel::basePanelWidth, std::min(SidePanel::CANVAS_PANEL_WIDTH, GameCanvas::screenWidth));
    EXPECT_EQ(main->slideOffset, main->slideTarget);
    EXPECT_EQ(main->openGuardTicks, 0);
}

TEST_F(SidePanelCanvasTest, TheScreenGetsNoKeysWhileTheMainPanelShows) {
    const int updates = screen->updates, keys = screen->keyUpdates;
    canvas->update();
    EXPECT_EQ(screen->updates, updates + 1) << "the world still runs";
    EXPECT_EQ(screen->keyUpdates, keys);
    main->isShown = false;
    canvas->update();
    EXPECT_EQ(screen->keyUpdates, keys + 1);
}

TEST_F(SidePanelCanvasTest, ATapBesideThePanelHidesIt) {
    releaseAt(main->panelWidth + 20, 100);
    canvas->update();
    EXPECT_TRUE(main->closeRequested);
    canvas->update();
    EXPECT_EQ(main->slideTarget, main->contentWidth) << "the slide-out has begun";
}

TEST_F(SidePanelCanvasTest, WithASecondPanelATapOutsideHidesNothing) {
    SidePanel::secondPanel = SidePanel::create();
    const SidePanelPtr second = SidePanel::secondPanel;
    second->contentType = SidePanel::CONTENT_BAG;
    second->setType(1);
    second->show();
    for (int i = 0; i < SidePanel::OPEN_GUARD_TICKS + 10; ++i) canvas->update();
    // On the second panel: the keys go there, and nothing hides.
    releaseAt(second->panelX + 20, 150);
    canvas->update();
    EXPECT_TRUE(GameCanvas::keyFocusSecond);
    EXPECT_FALSE(main->closeRequested);
    EXPECT_EQ(SidePanel::secondPanel, second);
    // Between the panels: the panel with the keys has taken the release by the end of its
    // key step, so the tap hides neither.
    releaseAt(main->panelWidth + 10, 150);
    canvas->update();
    EXPECT_EQ(SidePanel::secondPanel, second);
    EXPECT_FALSE(main->closeRequested);
    // The close button of the panel with the keys hides it and drops the second panel
    // (both buttons stand at one place on touch layouts).
    releaseAt(second->closeCommand->x + 4, second->closeCommand->y + 4);
    canvas->update();
    EXPECT_EQ(SidePanel::secondPanel, nullptr);
    EXPECT_FALSE(GameCanvas::keyFocusSecond);
    EXPECT_TRUE(main->isShown);
}

TEST_F(SidePanelCanvasTest, TheWheelScrollsTheShownMainPanelOnly) {
    main->maxScroll = 200;
    main->selectedRow = 0;
    GameCanvas::hoverX = 10;
    canvas->mouseWheel(-3);
    EXPECT_EQ(main->scrollTarget, 36);
    main->isShown = false;
    canvas->mouseWheel(-3);
    EXPECT_EQ(main->scrollTarget, 36);
}

}  // namespace
}  // namespace rpg
