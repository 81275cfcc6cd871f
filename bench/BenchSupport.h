#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/EngineHooks.h"
#include "app/GameCanvas.h"
#include "data/TileMap.h"
#include "core/StaticReset.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/BodyPart.h"
#include "model/BodyPartImage.h"
#include "model/Character.h"
#include "model/ModelAssets.h"
#include "panel/SidePanel.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/RecordingRenderer.h"
#include "platform/SdlHost.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"

namespace rpg::bench {

// A scratch data folder, and the assets the build lays beside the client (the bench lies in
// a folder of the build tree).
inline void configureFiles() {
    platform::FilesConfig files;
    files.dataDir = std::filesystem::temp_directory_path() / "rpg-bench-data";
    const std::filesystem::path assets =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    files.assetsDir = assets;
    // Without the packaged art every picture fails to load and the benches time frames that
    // draw next to nothing: they stop instead.
    if (!std::filesystem::is_directory(assets / "res")) {
        std::fprintf(stderr, "no packaged art at %s: build the rpg-client target, which lays it there\n",
                     assets.c_str());
        std::exit(2);
    }
    std::string error;
    platform::Files::configure(files, error);
    // The engine folders reach the game through the shell's hooks, as in the client.
    installEngineHooks();
}

// The canvas drawing at zoom 1 on the given renderer, the screen as large as it.
inline void useCanvas(platform::Renderer& renderer, int32_t width, int32_t height) {
    configureFiles();
    CanvasGraphics::setRenderer(&renderer);
    CanvasGraphics::zoom = 1;
    GameCanvas::screenWidth = width;
    GameCanvas::screenHeight = height;
}

// An opaque picture of w x h screen pixels, as the game's art comes already scaled for the zoom.
inline ImagePtr block(int32_t w, int32_t h, int32_t rgb) {
    return Image::createRGBImage(std::vector<int32_t>(size_t(w) * size_t(h), rgb), w, h, false);
}

// A map of `columns` x `rows` 24-pixel tiles: tiles laid from row `firstRow` down, ground
// from row `groundRow` down, over four plain tile pictures drawn for the zoom.
inline void layTiles(int32_t columns, int32_t rows, int32_t firstRow, int32_t groundRow, int32_t zoom) {
    constexpr int32_t tile = 24;
    TileMap::tileSize = tile;
    TileMap::mapWidth = columns;
    TileMap::mapHeight = rows;
    TileMap::pixelWidth = tile * columns;
    TileMap::pixelHeight = tile * rows;
    TileMap::tiles.assign(size_t(columns * rows), 0);
    TileMap::tileTypes.assign(size_t(columns * rows), 0);
    for (int32_t row = firstRow; row < rows; ++row) {
        for (int32_t col = 0; col < columns; ++col) {
            TileMap::tiles[size_t(row * columns + col)] = 1 + (row + col) % 4;
            if (row >= groundRow) TileMap::tileTypes[size_t(row * columns + col)] = TileMap::T_GROUND;
        }
    }
    TileMap::tileImages.clear();
    for (int32_t i = 0; i < 4; ++i) TileMap::tileImages.push_back(block(tile * zoom, tile * zoom, 0x406020 + i * 0x101010));
}

// The packaged placeholder body parts: per set a head, a body and legs.
inline void usePlaceholderBodyParts() {
    namespace ma = ModelAssets;
    GameScreen::bodyParts.clear();
    for (int32_t set = 0; set < ma::PLACEHOLDER_SETS; ++set) {
        const int32_t stride = set * ma::PLACEHOLDER_SET_STRIDE;
        for (auto [kind, base] : {std::pair{BodyPart::KIND_HEAD, ma::PLACEHOLDER_HEAD_BASE},
                                  std::pair{BodyPart::KIND_BODY, ma::PLACEHOLDER_BODY_BASE},
                                  std::pair{BodyPart::KIND_LEGS, ma::PLACEHOLDER_LEG_BASE}}) {
            auto part = std::make_shared<BodyPart>(kind);
            for (size_t i = 0; i < part->images.size(); ++i)
                part->images[i] = std::make_shared<BodyPartImage>(int16_t(base + stride + int32_t(i)), 0, 0);
            GameScreen::bodyParts.push_back(part);
        }
    }
}

// The placeholder body parts, and the own character dressed in the first set, so that the
// world draws its player as the client does (without parts the figure's paint fails every
// frame).
inline void dressOwnCharacter() {
    usePlaceholderBodyParts();
    const CharacterPtr own = Character::myCharacter();
    own->headPart = 0;
    own->bodyPart = 1;
    own->legPart = 2;
    own->backSetId = -1;
    own->actionState = Character::STATE_STAND;
}

// The main side panel open and settled on a 512 x 300 recording renderer at zoom 1 (or,
// with `sdl`, on the headless SDL software renderer of that size), with its fonts, texts
// and images and an own character with a name and money, on a virtual clock; `tab` is the
// main tab it opens on (-1: the panel's own choice). Everything is reset when it goes.
struct OpenPanelScene {
    platform::VirtualClock clock;
    platform::RecordingRenderer recording{512, 300};
    std::unique_ptr<platform::SdlHost> host;
    platform::Renderer* renderer = &recording;
    std::unique_ptr<CanvasGraphics> g;

    explicit OpenPanelScene(int32_t tab = -1, bool sdl = false) {
        platform::Clock::setCurrent(&clock);
        if (sdl) {
            platform::SdlHostOptions options;
            options.headless = true;
            options.initialSize = {512, 300};
            host = std::make_unique<platform::SdlHost>(options);
            renderer = &host->renderer();
        }
        useCanvas(*renderer, 512, 300);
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
        host.reset();
        platform::Clock::setCurrent(nullptr);
    }
    OpenPanelScene(const OpenPanelScene&) = delete;
    OpenPanelScene& operator=(const OpenPanelScene&) = delete;
};

// One frame at 120 frames a second: the budget the benches measure against.
constexpr double FRAME_120_MS = 1000.0 / 120.0;

// The benchmark's loop over `measure` (one run, its time in ms), reported as the share of a
// 120 fps frame it adds over `emptyMs` of the same run ("frame120"), as the plain ratio
// against it ("vsEmpty"), and the baseline itself in microseconds ("emptyUs").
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
    state.counters["emptyUs"] = emptyMs * 1000.0;
}

// One `scene.tick(on)` in ms.
template <class Scene>
double tickMs(Scene& scene, bool on) {
    const auto start = std::chrono::steady_clock::now();
    scene.tick(on);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A scene's tick with its feature on, reported over the mean of 2000 ticks with it off in
// the same run (see reportOverEmpty).
template <class Scene>
void reportTickOverEmpty(benchmark::State& state, Scene& scene) {
    constexpr int BASELINE_TICKS = 2000;
    double empty = 0;
    for (int i = 0; i < BASELINE_TICKS; ++i) empty += tickMs(scene, false);
    empty /= BASELINE_TICKS;
    reportOverEmpty(state, empty, [&] { return tickMs(scene, true); });
}

}  // namespace rpg::bench
