#include "platform/SdlHost.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/HostConfig.h"
#include "platform/PlatformLog.h"

namespace rpg::platform {

namespace {
Key mapKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return Key(int(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return Key(int(Key::Num0) + (code - SDLK_0));
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_MINUS: return Key::Minus;
        case SDLK_PERIOD: return Key::Period;
        case SDLK_AT: return Key::At;
        case SDLK_EQUALS: return Key::Equals;
        case SDLK_TAB: return Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_F1: return Key::F1;
        case SDLK_F2: return Key::F2;
        case SDLK_F3: return Key::F3;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        default: return Key::Unknown;
    }
}
}  // namespace

SdlHost::SdlHost(const SdlHostOptions& options) : headless_(options.headless), size_(options.initialSize) {
    if (headless_) {
        // No display, no sound card: the same drawing code on a memory surface.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint("SDL_AUDIODRIVER", "dummy");
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
            error_ = std::string("cannot start SDL events: ") + SDL_GetError();
            return;
        }
        if (!createSurface(size_.width, size_.height)) return;
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error_ = std::string("cannot open a display: ") + SDL_GetError();
            return;
        }
        if (!openWindow(options.title)) return;
        // Without a graphics card (or with GL that only the processor draws, as on a virtual X
        // server) the frame is drawn by SDL's software renderer into a surface of our own,
        // exactly as a headless run draws it, and copied into the window's own pixels at each
        // present: the renderer then draws its tinted, stretched, mirrored and outlined copies
        // straight into the surface. Standing in the world, GL on the processor took about
        // half a core and a thread per core; the software renderer drawing into a texture on
        // the window a fifth of one; drawn here, a tenth. A streaming texture on a software
        // renderer of the window, in place of the copy into the window's pixels, costs one
        // more copy of the whole frame at each present (a seventh of a core).
        const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        const bool driverChosen = driver != nullptr && *driver != '\0';
        bool onProcessor = driverChosen ? std::string(driver) == "software" : !hasGraphicsCard();
        if (!onProcessor) {
            // Presents wait for the display where it has vertical sync.
            device_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (device_ == nullptr || (!driverChosen && onSoftwareRasteriser(device_))) {
                onProcessor = true;
                if (device_ != nullptr) SDL_DestroyRenderer(device_);
                device_ = nullptr;
                // The window's own pixels are shown only on a window that GL never had.
                SDL_DestroyWindow(window_);
                window_ = nullptr;
                if (!openWindow(options.title)) return;
            }
        }
        if (onProcessor) {
            // The window's pixels through the window system itself, not a texture of a
            // renderer on the window.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            showsSurface_ = true;
            if (!createSurface(size_.width, size_.height)) return;
        }
    }
    renderer_ = std::make_unique<SdlRenderer>(device_, surface_);
    if (const char* every = std::getenv("RPG_CACHE_LOG")) cacheLogEvery_ = std::atoi(every);
    if (showsSurface_) renderer_->setPresenter([this] { presentSurface(); });
    setInitialWindow(size_, FrameFit::fit(size_.width, size_.height, size_.width, size_.height));
}

SdlHost::~SdlHost() {
    renderer_.reset();
    if (device_ != nullptr) SDL_DestroyRenderer(device_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(headless_ ? SDL_INIT_EVENTS : (SDL_INIT_VIDEO | SDL_INIT_EVENTS));
}

bool SdlHost::openWindow(const std::string& title) {
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size_.width, size_.height,
                               SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, MIN_WINDOW_WIDTH, MIN_WINDOW_HEIGHT);
    return true;
}

bool SdlHost::hasGraphicsCard() {
#ifdef __linux__
    // Every graphics card the kernel drives has a render node; without one GL can only be
    // drawn by the processor, and is not even loaded to find that out.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

bool SdlHost::onSoftwareRasteriser(SDL_Renderer* device) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(device, &info) != 0 || info.name == nullptr) return false;
    const std::string name = info.name;
    if (name != "opengl" && name != "opengles2" && name != "opengles") return false;
    // The renderer's GL context is current once it is made; GL names its rasteriser.
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) return false;
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    const unsigned char* text = getString(GL_RENDERER_NAME);
    if (text == nullptr) return false;
    const std::string rasteriser = reinterpret_cast<const char*>(text);
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"}) {
        if (rasteriser.find(software) != std::string::npos) {
            platformLog(LogLevel::Info, "GL draws on the processor (" + rasteriser + "): using the software renderer");
            return true;
        }
    }
    return false;
}

bool SdlHost::createSurface(int width, int height) {
    // ARGB8888 is the layout the software renderer has fast fills and blits for.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        error_ = std::string("cannot create a surface: ") + SDL_GetError();
        return false;
    }
    // Shown in a window, the frame replaces what the window held: copied, not blended.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    SDL_Renderer* device = SDL_CreateSoftwareRenderer(surface);
    if (device == nullptr) {
        SDL_FreeSurface(surface);
        error_ = std::string("cannot create a software renderer: ") + SDL_GetError();
        return false;
    }
    SDL_Renderer* oldDevice = device_;
    SDL_Surface* oldSurface = surface_;
    device_ = device;
    surface_ = surface;
    if (renderer_) renderer_->resetDevice(device_, surface_);
    if (oldDevice != nullptr) SDL_DestroyRenderer(oldDevice);
    if (oldSurface != nullptr) SDL_FreeSurface(oldSurface);
    return true;
}

void SdlHost::applyWindowSize(WindowSize frame, WindowSize window, bool fullScreen) {
    size_ = frame;
    if (headless_) return;
    if (fullScreen) {
        // SDL takes the screen's size for the window's as soon as it asks for full screen,
        // but only a window manager makes the window that large: without one (or with one
        // that ignores the request) the window kept its size and showed the top left of a
        // picture laid out for the whole screen. The window is given the screen's bounds
        // first, which any X server carries out, and then marked full screen.
        SDL_Rect bounds{};
        const int display = SDL_GetWindowDisplayIndex(window_);
        if (display >= 0 && SDL_GetDisplayBounds(display, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
            SDL_SetWindowPosition(window_, bounds.x, bounds.y);
            SDL_SetWindowSize(window_, bounds.w, bounds.h);
        }
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, window.width, window.height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void SdlHost::applyFrameFit(WindowSize window, const FrameFit& fit) {
    if (showsSurface_) {
        // The surface holds the frame at its own size; each present scales it into the window.
        if (surface_ == nullptr || surface_->w != fit.frameWidth || surface_->h != fit.frameHeight) {
            createSurface(fit.frameWidth, fit.frameHeight);
        }
        return;
    }
    // A headless run's surface stands for the window.
    if (headless_ && (surface_ == nullptr || surface_->w != window.width || surface_->h != window.height)) {
        createSurface(window.width, window.height);
    }
    if (renderer_) renderer_->setFrameFit(fit.isIdentity() ? std::nullopt : std::optional<FrameFit>(fit));
}

void SdlHost::presentSurface() {
    // SDL makes the window's pixels again after a resize; asked for at each present, they are
    // always the window's size now, whether or not its resize event has been read.
    SDL_Surface* shown = window_ != nullptr ? SDL_GetWindowSurface(window_) : nullptr;
    if (shown == nullptr || surface_ == nullptr) {
        if (!windowSurfaceFailed_) platformLog(LogLevel::Warning, std::string("the window shows nothing: ") + SDL_GetError());
        windowSurfaceFailed_ = true;
        return;
    }
    windowSurfaceFailed_ = false;
    const FrameFit fit = FrameFit::fit(surface_->w, surface_->h, shown->w, shown->h);
    // X-RGB and ARGB pixels differ only in a byte the window ignores; seen as ARGB, the
    // window's pixels take a plain copy or SDL's bilinear stretch, which wants one layout on
    // both sides (any other layout is converted, and stretched to the nearest pixel).
    SDL_Surface* alias = nullptr;
    if (shown->format->format == SDL_PIXELFORMAT_RGB888) {
        alias = SDL_CreateRGBSurfaceWithFormatFrom(shown->pixels, shown->w, shown->h, 32, shown->pitch,
                                                   SDL_PIXELFORMAT_ARGB8888);
    }
    SDL_Surface* into = alias != nullptr ? alias : shown;
    const RectI a = fit.area;
    const Uint32 black = SDL_MapRGB(into->format, 0, 0, 0);
    const SDL_Rect bars[] = {{0, 0, into->w, a.y},
                             {0, a.y + a.h, into->w, into->h - a.y - a.h},
                             {0, a.y, a.x, a.h},
                             {a.x + a.w, a.y, into->w - a.x - a.w, a.h}};
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) SDL_FillRect(into, &bar, black);
    }
    SDL_Rect area{a.x, a.y, a.w, a.h};
    if (a.w == surface_->w && a.h == surface_->h) {
        SDL_BlitSurface(surface_, nullptr, into, &area);
    } else if (into->format->format == surface_->format->format) {
        SDL_SoftStretchLinear(surface_, nullptr, into, &area);
    } else {
        SDL_BlitScaled(surface_, nullptr, into, &area);
    }
    if (alias != nullptr) SDL_FreeSurface(alias);
    SDL_UpdateWindowSurface(window_);
    ++presents_;
    if (cacheLogEvery_ > 0 && presents_ % uint64_t(cacheLogEvery_) == 0) logCaches();
    releaseFreedHeap();
}

void SdlHost::releaseFreedHeap() {
#ifdef __GLIBC__
    // The allocator keeps the pages of freed blocks in the middle of its heap resident: a
    // burst of large short-lived buffers (a picture decoded, a pack read) leaves tens of MB
    // of free heap that the process holds for good. Every few seconds the freed pages go
    // back to the system; when nothing was freed the walk is short.
    const uint64_t now = SDL_GetTicks64();
    if (now - lastHeapRelease_ < HEAP_RELEASE_EVERY_MS) return;
    lastHeapRelease_ = now;
    malloc_trim(0);
#endif
}

void SdlHost::logCaches() const {
    // A watch for memory runs (RPG_CACHE_LOG=N: a line every N presents on standard error):
    // where each of the renderer's caches stands, and what the allocator holds in use and
    // free, so a resident figure that grows can be told apart from caches that fill.
    long inUseKb = -1, freeKb = -1, mappedKb = -1;
#ifdef __GLIBC__
    const struct mallinfo2 heap = mallinfo2();
    inUseKb = long(heap.uordblks / 1024);
    freeKb = long(heap.fordblks / 1024);
    mappedKb = long(heap.hblkhd / 1024);
#endif
    std::fprintf(stderr,
                 "caches: presents %llu labels %zu (%lld px) plates %zu KB memos %zu KB turns %zu tinted %lld px;"
                 " static layer %llu shown, %llu drawn; heap in use %ld KB, free %ld KB, mapped %ld KB\n",
                 static_cast<unsigned long long>(presents_), renderer_->cachedLabels(),
                 static_cast<long long>(renderer_->cachedLabelPixels()), renderer_->cachedPlateBytes() / 1024,
                 renderer_->cachedPlateMemoBytes() / 1024, renderer_->cachedTurns(),
                 static_cast<long long>(renderer_->cachedTintedPixels()),
                 static_cast<unsigned long long>(renderer_->staticLayerHits()),
                 static_cast<unsigned long long>(renderer_->staticLayerDraws()), inUseKb, freeKb, mappedKb);
}

void SdlHost::sleepMillis(int millis) { SDL_Delay(Uint32(millis)); }

void SdlHost::pumpEvents(std::vector<GuiEvent>& guiEvents, PointerState& pointer) {
    // A desktop window always has a mouse; a headless run has none unless a test says so.
    pointer.mousePresent = !headless_;
    SDL_Event event;
    endTyping();
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_TEXTINPUT) {
            addTextEvent(guiEvents, event.text.text);
            continue;
        }
        if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
            addKeyEvent(guiEvents, mapKey(event.key.keysym.sym), event.type == SDL_KEYDOWN, event.key.repeat != 0);
            continue;
        }
        endTyping();
        switch (event.type) {
            case SDL_QUIT: requestQuit(); break;
            case SDL_MOUSEMOTION: {
                // As a phone the engine reads the fingers themselves, not the mouse SDL makes of them.
                if (runsAsPhone() && event.motion.which == SDL_TOUCH_MOUSEID) break;
                const PointF at = toFrame(float(event.motion.x), float(event.motion.y));
                pointer.x = at.x;
                pointer.y = at.y;
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (runsAsPhone() && event.button.which == SDL_TOUCH_MOUSEID) break;
                if (event.button.button == SDL_BUTTON_LEFT) {
                    const PointF at = toFrame(float(event.button.x), float(event.button.y));
                    pointer.x = at.x;
                    pointer.y = at.y;
                    queuePointerButton(event.type == SDL_MOUSEBUTTONDOWN);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // A desktop takes the mouse SDL makes of a touch; a phone build its fingers.
                if (!runsAsPhone()) break;
                const WindowSize window = windowPixels();
                const PointF at = toFrame(event.tfinger.x * float(window.width), event.tfinger.y * float(window.height));
                pointer.x = at.x;
                pointer.y = at.y;
                if (event.type != SDL_FINGERMOTION) queuePointerButton(event.type == SDL_FINGERDOWN);
                break;
            }
            case SDL_MOUSEWHEEL: pointer.wheel += event.wheel.preciseY * 0.1f; break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) queuePause(true);
                if (event.window.event == SDL_WINDOWEVENT_RESTORED) queuePause(false);
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    windowResized(event.window.data1, event.window.data2);
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // The device lost its textures (a display mode change, a driver reset).
                if (renderer_) renderer_->devicesLost();
                break;
            default: break;
        }
    }
    applyInjected(guiEvents, pointer);
}

std::string SdlHost::readClipboard() const {
    // Without a window there is no clipboard to read.
    if (headless_ || SDL_HasClipboardText() != SDL_TRUE) return {};
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return {};
    std::string out(text);
    SDL_free(text);
    return out;
}

}  // namespace rpg::platform
