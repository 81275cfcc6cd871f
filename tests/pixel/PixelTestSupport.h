#pragma once

#include <memory>

#include "support/TestFixture.h"
#include "ui/Display.h"
#include "core/StaticReset.h"
#include "app/GameCanvas.h"
#include "gfx/CanvasGraphics.h"
#include "platform/SdlHost.h"
#include "platform/SdlRenderer.h"

namespace rpg::test {

// Drawing on the headless SDL renderer (a software renderer on a memory surface), with the
// canvas sized to the surface at the given zoom.
class PixelTest : public RpgTest {
protected:
    void open(int physicalWidth, int physicalHeight, int zoom) {
        platform::SdlHostOptions options;
        options.headless = true;
        options.initialSize = {physicalWidth, physicalHeight};
        host = std::make_unique<platform::SdlHost>(options);
        ASSERT_TRUE(host->ok()) << host->error();
        CanvasGraphics::setRenderer(&host->renderer());
        CanvasGraphics::zoom = zoom;
        GameCanvas::screenWidth = physicalWidth / zoom;
        GameCanvas::screenHeight = physicalHeight / zoom;
        ScreenMetrics::physicalWidth = float(physicalWidth);
        ScreenMetrics::physicalHeight = float(physicalHeight);
        g = std::make_unique<CanvasGraphics>();
        g->beginFrame();
    }

    void TearDown() override {
        g.reset();
        // Every texture and font goes before the engine does.
        resetAll();
        host.reset();
        RpgTest::TearDown();
    }

    platform::SdlRenderer& sdl() { return static_cast<platform::SdlRenderer&>(host->renderer()); }
    platform::PixelBuffer screen() { return host->renderer().readScreen(); }

    std::unique_ptr<platform::SdlHost> host;
    std::unique_ptr<CanvasGraphics> g;
};

}  // namespace rpg::test
