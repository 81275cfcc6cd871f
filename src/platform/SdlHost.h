#pragma once

#include <memory>
#include <string>

#include "platform/Host.h"
#include "platform/SdlRenderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace rpg::platform {

struct SdlHostOptions {
    bool headless = false;
    WindowSize initialSize{1024, 600};
    std::string title = "Realm Client";
};

// The SDL host: a real window, or with `headless` a software renderer on a memory surface
// that needs no display at all. A window on a machine without a graphics card is drawn as a
// headless run draws, and its surface is copied into the window at each present.
class SdlHost final : public Host {
public:
    explicit SdlHost(const SdlHostOptions& options);
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // Why construction failed, empty when it did not.
    const std::string& error() const { return error_; }
    bool ok() const { return error_.empty(); }

    Renderer& renderer() override { return *renderer_; }
    WindowSize windowSize() const override { return size_; }
    bool isHeadless() const override { return headless_; }

protected:
    void pumpEvents(std::vector<GuiEvent>& guiEvents, PointerState& pointer) override;
    void applyWindowSize(WindowSize frame, WindowSize window, bool fullScreen) override;
    void applyFrameFit(WindowSize window, const FrameFit& fit) override;
    void sleepMillis(int millis) override;
    std::string readClipboard() const override;

private:
    bool openWindow(const std::string& title);
    static bool hasGraphicsCard();
    // Whether the device is GL drawn by the processor rather than a graphics card.
    static bool onSoftwareRasteriser(SDL_Renderer* device);
    bool createSurface(int width, int height);
    // Shows the surface's frame in the window, scaled to fit with black bars.
    void presentSurface();
    void logCaches() const;
    void releaseFreedHeap();

    bool headless_;
    std::string error_;
    WindowSize size_;  // the frame's
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless, or windowed without a graphics card
    // The frame is drawn into surface_ and copied into the window's pixels at each present.
    bool showsSurface_ = false;
    bool windowSurfaceFailed_ = false;  // logged once until it shows again
    SDL_Renderer* device_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    int cacheLogEvery_ = 0;  // RPG_CACHE_LOG: presents between two lines of logCaches
    uint64_t presents_ = 0;
    // When the freed heap last went back to the system (SDL ticks), and how often it does.
    static constexpr uint64_t HEAP_RELEASE_EVERY_MS = 5000;
    uint64_t lastHeapRelease_ = 0;
};

}  // namespace rpg::platform
