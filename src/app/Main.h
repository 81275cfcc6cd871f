#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/Fwd.h"
#include "core/Object.h"
#include "gfx/CanvasState.h"
#include "gfx/Fwd.h"
#include "platform/App.h"

namespace rpg {


// The one component the engine drives: start-up, the per-tick, per-frame and per-repaint
// calls into the canvas, pointer and key input, the message pumps, and quit.
class Main final : public platform::App {
public:
    static constexpr int32_t IP_JB = 3;
    static constexpr int32_t PC_VERSION = 4;
    static constexpr int32_t IP_APPSTORE = 5;
    static constexpr int32_t WINDOWSPHONE = 6;
    static constexpr const char* MAIN_THREAD_NAME = "rpg-main";

    static Main* main;
    static std::shared_ptr<CanvasGraphics> g;
    static std::shared_ptr<Midlet> midlet;
    // The packaged-resource folder, kept by the engine (gfx/CanvasState).
    static inline std::string& res = CanvasState::resourceFolder;
    static OptText mainThreadName;
    static bool started;
    static bool isPC;
    static OptText IMEI;
    static int32_t typeClient;
    static int32_t f;
    static bool isMiniApp;
    // Platform flags that nothing sets.
    static bool isIpod, isIphone4, isWindowsPhone, isIPhone, IphoneVersionApp;

    // The engine's component creation: the first Main lives, any later one is refused.
    static std::unique_ptr<Main> create();
    ~Main() override;

    void onStart(platform::Host& host) override;
    void onFixedTick() override;
    void onFrame() override;
    void onGuiEvent(const platform::GuiEvent& event) override;
    void onPause(bool paused) override;
    void onQuit() override;
    // Typed keys the canvas still holds: it takes one a tick.
    bool inputWaiting() const override;

    static bool isMobile();
    static std::string getMacAddress();
    static void closeNativeKeyboard();
    static void quitApplication();
    static void saveZoom();
    static void onFileWritten(const std::string& path);
    // Whether the calling thread is the main thread, by its name.
    static bool onMainThread();
    static platform::Host* host() { return host_; }

    int32_t windowSizeSetting = -1;
    int32_t updateCount = 0;
    int32_t paintCount = 0;
    int32_t frameCount = 0;
    int32_t max = 0;
    int32_t tickCountMain = 0;
    int32_t ticksPerSecondMain = 0;
    int64_t frameWindowStart = 0;
    int64_t tickWindowStart = 0;
    float pointerPositionX = 0;
    float pointerPositionY = 0;

    static void resetStatics();

private:
    Main() = default;
    void initApplication();
    void handlePointer();

    static platform::Host* host_;
};

}  // namespace rpg
