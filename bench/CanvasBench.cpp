// The whole client's frame on the headless SDL software renderer at 1024 x 600, with the
// packaged art: one fixed tick, the paint and the present, on the screen a client without a
// server settles on (the start menu's scenery under the lost-connection notice). The first
// frames, which load the art and walk through the splash screen, run before the measure.
// Against a floor timed in the same run: a plain copy of the output's bytes (x_floor), the
// least a frame of that size can cost.
#include <benchmark/benchmark.h>
#include "BenchSupport.h"

#include <cstring>
#include <memory>
#include <vector>

#include "ThreadClock.h"
#include "app/GameCanvas.h"
#include "app/Main.h"
#include "app/Midlet.h"
#include "core/StaticReset.h"
#include "platform/Clock.h"
#include "platform/HostConfig.h"
#include "platform/SdlHost.h"
#include "screens/SplashScreen.h"

namespace {

using Clock = rpg::bench::ThreadClock;

// Past the splash screen's hand-over to the start menu, and the notice it leaves up.
constexpr int SETTLE_FRAMES = 2 * rpg::SplashScreen::HAND_OVER_TICK;

struct ClientOnHost {
    rpg::platform::VirtualClock clock;
    std::unique_ptr<rpg::platform::SdlHost> host;
    std::unique_ptr<rpg::Main> main;

    ClientOnHost() {
        rpg::platform::Clock::setCurrent(&clock);
        rpg::bench::configureFiles();
        rpg::platform::SdlHostOptions options;
        options.headless = true;
        host = std::make_unique<rpg::platform::SdlHost>(options);
        main = rpg::Main::create();
        for (int i = 0; i < SETTLE_FRAMES; ++i) frame();
    }
    ~ClientOnHost() {
        main.reset();
        rpg::resetAll();
        host.reset();
        rpg::platform::Clock::setCurrent(nullptr);
    }

    void frame() {
        clock.advance(rpg::platform::FIXED_STEP_MS);
        host->runFrame(*main);
    }
};

double millis(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void BM_ClientFrameOnStartMenuSdl1024x600(benchmark::State& state) {
    ClientOnHost client;
    if (!rpg::Midlet::canvas || !rpg::GameCanvas::currentScreen) {
        state.SkipWithError("the client did not start");
        return;
    }
    const rpg::platform::Renderer& renderer = client.host->renderer();
    if (renderer.outputWidth() != 1024 || renderer.outputHeight() != 600) {
        state.SkipWithError("the client's window is not 1024 x 600 (a saved window size in the bench's data folder?)");
        return;
    }
    std::vector<uint8_t> from(size_t(renderer.outputWidth()) * size_t(renderer.outputHeight()) * 4, 0x5A);
    std::vector<uint8_t> to(from.size(), 0);
    const int64_t ticksBefore = client.host->ticksRun();
    double frames = 0, floors = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        client.frame();
        const auto b = Clock::now();
        std::memcpy(to.data(), from.data(), to.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        const auto c = Clock::now();
        frames += millis(a, b);
        floors += millis(b, c);
        state.SetIterationTime(millis(a, b) / 1000.0);
    }
    const double n = double(state.iterations());
    if (n == 0) return;
    state.counters["ticksPerFrame"] = double(client.host->ticksRun() - ticksBefore) / n;
    state.counters["frame120"] = frames / n / rpg::bench::FRAME_120_MS;
    state.counters["floorUs"] = floors * 1000.0 / n;
    state.counters["x_floor"] = floors > 0 ? frames / floors : 0.0;
}
BENCHMARK(BM_ClientFrameOnStartMenuSdl1024x600)->UseManualTime();

}  // namespace
