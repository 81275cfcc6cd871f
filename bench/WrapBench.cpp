// Text wrapping grows linearly with the text: wraps of 1 K, 4 K, 16 K and 64 K code points
// with the fonts the client ships (the bitmap font at zoom 1, the engine font at zoom 2) on
// the headless SDL software renderer, each against decoding the same text into code points in the same
// run (which the wrap does first), a pass linear by its nature. A steady vsDecode and
// nsPerCodePoint across the sizes is linear growth. (One engine measure of the whole text is
// no baseline: the engine shapes a long run in more than linear time.) Two kinds of text: prose, and a line that never breaks (characters of no
// width with a visible one in a hundred), which a server may send in a dialogue.
#include <benchmark/benchmark.h>
#include "BenchSupport.h"

#include <chrono>
#include <memory>
#include <string>

#include "ui/Display.h"
#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "core/Utf8.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "platform/SdlHost.h"

namespace {

struct Fonts {
    std::unique_ptr<rpg::platform::SdlHost> host;

    explicit Fonts(int32_t zoom) {
        rpg::bench::configureFiles();
        rpg::platform::SdlHostOptions options;
        options.headless = true;
        options.initialSize = {512 * zoom, 300 * zoom};
        host = std::make_unique<rpg::platform::SdlHost>(options);
        rpg::CanvasGraphics::setRenderer(&host->renderer());
        rpg::CanvasGraphics::zoom = zoom;
        rpg::GameCanvas::screenWidth = 512;
        rpg::GameCanvas::screenHeight = 300;
        rpg::ScreenMetrics::physicalWidth = float(512 * zoom);
        rpg::GameFont::createFonts();
    }
    ~Fonts() {
        rpg::resetAll();
        host.reset();
    }
};

std::string textOf(int64_t kind, int64_t codePoints) {
    std::string text;
    if (kind == 0) {
        static const char* const words[] = {"the ", "quick ", "brown ", "fox ", "jumps ", "over ", "a ", "lazy ",
                                            "dog, ", "and ", "then ", "Fähigkeit ", "Brücke. "};
        int64_t n = 0;
        for (size_t w = 0; n < codePoints; ++w) {
            const std::string word = words[w % 13];
            for (size_t i = 0; i < word.size() && n < codePoints; ++i) {
                text += word[i];
                // A two-byte letter is one code point.
                if ((static_cast<unsigned char>(word[i]) & 0xE0) == 0xC0) text += word[++i];
                ++n;
            }
        }
    } else {
        for (int64_t n = 0; n < codePoints; ++n) text += n % 100 == 99 ? "a" : "\u200B";
    }
    return text;
}

double millisSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Arguments: zoom, kind of text (0 prose, 1 a line of characters of no width), code points.
void BM_WrapTextToDialogueWidthSdl(benchmark::State& state) {
    const int32_t zoom = int32_t(state.range(0));
    const int64_t codePoints = state.range(2);
    Fonts fonts(zoom);
    const rpg::GameFontPtr font = rpg::GameFont::slot(3);
    if (!font || font->stringWidth("abc") <= 0) {
        state.SkipWithError("the shipped fonts did not load (build the client, which lays out its assets)");
        return;
    }
    const std::string text = textOf(state.range(1), codePoints);
    // A dialogue box's width.
    constexpr int32_t WIDTH = 220;
    double wrap = 0, decode = 0;
    size_t lines = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        lines = size_t(font->splitLines(text, WIDTH).size());
        wrap += millisSince(start);
        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(rpg::Utf8::decode(text));
        decode += millisSince(start);
    }
    const double runs = double(state.iterations());
    state.counters["lines"] = double(lines);
    state.counters["wrapMs"] = wrap / runs;
    state.counters["decodeMs"] = decode / runs;
    state.counters["vsDecode"] = decode > 0 ? wrap / decode : 0.0;
    state.counters["nsPerCodePoint"] = wrap / runs * 1e6 / double(codePoints);
}
BENCHMARK(BM_WrapTextToDialogueWidthSdl)
    ->ArgNames({"zoom", "noBreak", "codePoints"})
    ->ArgsProduct({{1, 2}, {0, 1}, {1024, 4096, 16384, 65536}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
