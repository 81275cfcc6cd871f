// An NPC bubble and both info panels, one update and one paint each per frame, on the
// recording renderer, against an empty tick of the same loop (the clock, the tick counter,
// the frame begun, both panels with nothing to show) measured in the same run, frame for
// frame. It reports the whole frame's share of a 120 fps frame (8.33 ms, frame120), the share
// the bubble and the panels' notices add to it (extra120), the ratio of the whole frame to
// the empty one (vsEmpty) and the empty frame itself (emptyUs).
#include <benchmark/benchmark.h>
#include "BenchSupport.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <functional>
#include <string>

#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "fx/InfoPanel.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "model/Npc.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/RecordingRenderer.h"
#include "screens/GameScreen.h"
#include "screens/NpcDialog.h"

namespace {

using namespace rpg;

constexpr double FRAME_120_MS = 1000.0 / 120.0;
constexpr const char* SPEECH =
    "~3~The warden\n<hr>\nWelcome to the meadow, traveller. Slimes roam the grass; strike them before they "
    "reach you, and come back when your bag is full.\n~0~1~Reward: 30 herbs\n<time>30|left";

struct Scene {
    platform::VirtualClock clock;
    platform::RecordingRenderer recording{800, 480};
    std::unique_ptr<CanvasGraphics> g;
    std::shared_ptr<NpcDialog> bubble;

    Scene() {
        platform::Clock::setCurrent(&clock);
        bench::useCanvas(recording, 800, 480);
        GameFont::createFonts();
        g = std::make_unique<CanvasGraphics>();
        GameScreen::layoutScreen(false, -1, -1);
        GameCanvas::currentScreen = GameScreen::getInstance();
        const CharacterPtr me = Character::myCharacter();
        me->x = GameScreen::cameraX + 300;
        me->y = GameScreen::cameraY + 300;
        Character::waitingForMap = false;
    }
    ~Scene() {
        bubble.reset();
        g.reset();
        resetAll();
        platform::Files::reset();
        platform::Clock::setCurrent(nullptr);
    }

    // The bubble over an NPC of the map and a notice in each panel, kept up for the run.
    void talk() {
        const auto speaker = std::make_shared<Npc>(-1, 0, 0, 0, -1, 20030);
        bubble = NpcDialog::createBubble(SPEECH, NpcDialog::LONG_TICKS, speaker);
        InfoPanel::getInstance()->showMessage("The warden writes your name in her book.", 0);
        InfoPanel::getSecond()->showMessage("Ann: see you at the quarry tonight!", 0);
    }
    void keepUp() const {
        bubble->displayTicks = NpcDialog::LONG_TICKS;
        for (const auto& panel : {InfoPanel::getInstance(), InfoPanel::getSecond()}) {
            if (panel->info->current) panel->info->current->displayTicks = 1 << 30;
        }
    }

    void emptyFrame() {
        clock.advance(20);
        ++GameCanvas::tickCount;
        InfoPanel::updateBoth();
        g->beginFrame();
        InfoPanel::paintBoth(*g);
        recording.clear();
    }
    void talkFrame() {
        clock.advance(20);
        ++GameCanvas::tickCount;
        keepUp();
        bubble->update();
        bubble->handleInput();
        InfoPanel::updateBoth();
        g->beginFrame();
        InfoPanel::paintBoth(*g);
        bubble->paint(*g);
        recording.clear();
    }
};

double millisOf(const std::function<void()>& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_NpcBubbleAndTwoInfoPanelsRecording(benchmark::State& state) {
    Scene scene;
    // The empty tick: the same loop before anything is shown.
    constexpr int EMPTY_FRAMES = 2000;
    double emptyMs = 0;
    for (int i = 0; i < EMPTY_FRAMES; ++i) emptyMs += millisOf([&] { scene.emptyFrame(); });
    const double emptyPerFrame = emptyMs / EMPTY_FRAMES;
    scene.talk();
    double talkMs = 0;
    int64_t n = 0;
    for (auto _ : state) {
        talkMs += millisOf([&] { scene.talkFrame(); });
        ++n;
    }
    const double perFrame = n ? talkMs / double(n) : 0.0;
    state.counters["frame120"] = perFrame / FRAME_120_MS;
    state.counters["extra120"] = (perFrame - emptyPerFrame) / FRAME_120_MS;
    state.counters["vsEmpty"] = emptyPerFrame > 0 ? perFrame / emptyPerFrame : 0.0;
    state.counters["emptyUs"] = emptyPerFrame * 1000.0;
}
BENCHMARK(BM_NpcBubbleAndTwoInfoPanelsRecording);

}  // namespace
