#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "panel/SidePanel.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/RecordingRenderer.h"
#include "text/UiText.h"

namespace rpg::bench {

// A scratch data folder, and the assets the build lays beside the client (the bench lies in
// a folder of the build tree).
inline void configureFiles() {
    platform::FilesConfig files;
    files.dataDir = std::filesystem::temp_directory_path() / "rpg-bench-data";
    files.assetsDir = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    std::string error;
    platform::Files::configure(files, error);
}

// The canvas drawing at zoom 1 on the given renderer, the screen as large as it.
inline void useCanvas(platform::Renderer& renderer, int32_t width, int32_t height) {
    configureFiles();
    CanvasGraphics::setRenderer(&renderer);
    CanvasGraphics::zoom = 1;
    GameCanvas::screenWidth = width;
    GameCanvas::screenHeight = height;
}

// The main side panel open and settled on a 512 x 300 recording renderer at zoom 1, with
// its fonts, texts and images and an own character with a name and money, on a virtual
// clock; `tab` is the main tab it opens on (-1: the panel's own choice). Everything is
// reset when it goes.
struct OpenPanelScene {
    platform::VirtualClock clock;
    platform::RecordingRenderer recording{512, 300};
    std::unique_ptr<CanvasGraphics> g;

    explicit OpenPanelScene(int32_t tab = -1) {
        platform::Clock::setCurrent(&clock);
        useCanvas(recording, 512, 300);
        g = std::make_unique<CanvasGraphics>();
        GameFont::createFonts();
        UiText::setLanguage(0);
        SidePanel::basePanelWidth = SidePanel::CANVAS_PANEL_WIDTH;
        SidePanel::initClass();
        SidePanel::loadImages();
        const CharacterPtr own = Character::myCharacter();
        own->name = "Rowan";
        own->experience = 12345;
        own->goldText = "1,000";
        own->secondCurrencyText = "20";
        own->thirdCurrencyText = "3";
        SidePanel::setMainTabsForTask(2);
        const SidePanelPtr panel = SidePanel::mainPanel();
        if (tab >= 0) panel->rememberedTab[SidePanel::CONTENT_MAIN] = tab;
        panel->openMainPanel();
        panel->show();
        for (int i = 0; i < 30; ++i) panel->update();
    }
    ~OpenPanelScene() {
        g.reset();
        resetAll();
        platform::Clock::setCurrent(nullptr);
    }
    OpenPanelScene(const OpenPanelScene&) = delete;
    OpenPanelScene& operator=(const OpenPanelScene&) = delete;
};

// One frame at 120 frames a second: the budget the benches measure against.
constexpr double FRAME_120_MS = 1000.0 / 120.0;

// The benchmark's loop over `measure` (one run, its time in ms), reported as the share of a
// 120 fps frame it adds over `emptyMs` of the same run ("frame120") and as the plain ratio
// against it ("vsEmpty").
template <class Measure>
void reportOverEmpty(benchmark::State& state, double emptyMs, Measure measure) {
    double loaded = 0;
    int64_t n = 0;
    for (auto _ : state) {
        loaded += measure();
        ++n;
    }
    if (n == 0) return;
    loaded /= double(n);
    state.counters["frame120"] = (loaded - emptyMs) / FRAME_120_MS;
    state.counters["vsEmpty"] = emptyMs > 0 ? loaded / emptyMs : 0.0;
}

}  // namespace rpg::bench
