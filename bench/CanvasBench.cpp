// One fixed tick plus one paint of the empty canvas, against a baseline of the bare loop
// bookkeeping measured in the same run.
#include <benchmark/benchmark.h>

#include "app/GameCanvas.h"
#include "app/Main.h"
#include "app/Midlet.h"
#include "core/StaticReset.h"
#include "gfx/CanvasGraphics.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/HostConfig.h"
#include "platform/SdlHost.h"

#include <filesystem>

namespace {

struct ClientOnHost {
    rpg::platform::VirtualClock clock;
    std::unique_ptr<rpg::platform::SdlHost> host;
    std::unique_ptr<rpg::Main> main;

    ClientOnHost() {
        rpg::platform::Clock::setCurrent(&clock);
        rpg::platform::FilesConfig files;
        files.dataDir = std::filesystem::temp_directory_path() / "rpg-bench-data";
        std::string error;
        rpg::platform::Files::configure(files, error);
        rpg::platform::SdlHostOptions options;
        options.headless = true;
        host = std::make_unique<rpg::platform::SdlHost>(options);
        main = rpg::Main::create();
        host->runFrame(*main);
    }
    ~ClientOnHost() {
        main.reset();
        rpg::resetAll();
        host.reset();
        rpg::platform::Clock::setCurrent(nullptr);
    }
};

void BM_BaselineFrameBookkeeping(benchmark::State& state) {
    ClientOnHost client;
    for (auto _ : state) {
        client.clock.advance(rpg::platform::FIXED_STEP_MS);
        benchmark::DoNotOptimize(client.clock.monotonicMillis());
    }
}
BENCHMARK(BM_BaselineFrameBookkeeping);

void BM_TickAndPaintEmptyCanvas(benchmark::State& state) {
    ClientOnHost client;
    for (auto _ : state) {
        client.clock.advance(rpg::platform::FIXED_STEP_MS);
        client.host->runFrame(*client.main);
    }
    state.counters["ticks"] = double(client.host->ticksRun());
}
BENCHMARK(BM_TickAndPaintEmptyCanvas);

}  // namespace
