// The client's command line: folders, window, headless runs and screenshots, then the
// engine loop driving the client's Main.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "core/IntOps.h"
#include "app/Main.h"
#include "app/Midlet.h"
#include "core/StaticReset.h"
#include "net/Log.h"
#include "platform/Files.h"
#include "platform/HostConfig.h"
#include "platform/Png.h"
#include "platform/SdlAudio.h"
#include "platform/SdlHost.h"
#include "screens/StartMenuScreen.h"

namespace {

constexpr const char* USAGE =
    "usage: rpg-client [options]\n"
    "  --help                 show this help\n"
    "  --headless             run without a window (software drawing, no sound)\n"
    "  --ticks N              run N fixed ticks, then quit\n"
    "  --screenshot FILE      write the last painted frame as a PNG when quitting\n"
    "  --data-dir DIR         per-user data folder (default: $XDG_DATA_HOME/rpg-client)\n"
    "  --assets DIR           packaged resources folder (default: beside the binary)\n"
    "  --window WxH           window size in pixels, at least 480x320, e.g. 1024x600\n"
    "  --server HOST:PORT     game server to connect to\n"
    "  --phone                run as the phone build: touch layout, on-screen stick and keyboard,\n"
    "                         the mouse as a finger, a phone screen of 854x480 (or --window)\n";

struct Options {
    bool help = false;
    bool headless = false;
    bool phone = false;
    std::optional<long long> ticks;
    std::optional<std::string> screenshot;
    std::optional<std::string> dataDir;
    std::optional<std::string> assetsDir;
    std::optional<rpg::platform::WindowSize> window;
    std::optional<std::pair<std::string, int>> server;
};

// A phone's screen in landscape: the phone build's zoom of 2 lays it out as 427 x 240.
constexpr rpg::platform::WindowSize PHONE_SCREEN{854, 480};
// The on-screen keyboard's labels, in frame pixels.
constexpr const char* PHONE_KEYBOARD_FONT = "res/font/z2/bold.json";
using rpg::platform::MIN_WINDOW_HEIGHT;
using rpg::platform::MIN_WINDOW_WIDTH;

std::optional<rpg::platform::WindowSize> parseWindow(const std::string& text) {
    size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    auto w = rpg::tryParseInt(text.substr(0, x));
    auto h = rpg::tryParseInt(text.substr(x + 1));
    // Below 480 x 320 the entry screens' panels and buttons no longer fit beside each other.
    if (!w || !h || *w < MIN_WINDOW_WIDTH || *h < MIN_WINDOW_HEIGHT || *w > 8192 || *h > 8192) return std::nullopt;
    return rpg::platform::WindowSize{*w, *h};
}

// HOST:PORT, or [HOST]:PORT for an address with colons of its own (the host is taken
// without its brackets).
std::optional<std::pair<std::string, int>> parseServer(const std::string& text) {
    size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    std::string host = text.substr(0, colon);
    if (host.front() == '[') {
        if (host.size() < 3 || host.back() != ']') return std::nullopt;
        host = host.substr(1, host.size() - 2);
    } else if (host.find_first_of("[]") != std::string::npos) {
        return std::nullopt;
    }
    auto port = rpg::tryParseInt(text.substr(colon + 1));
    if (!port || *port < 1 || *port > 65535) return std::nullopt;
    return std::make_pair(host, *port);
}

// Fills `options`; false (with `error` set) for an unknown or malformed option.
bool parse(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--phone") {
            options.phone = true;
        } else if (arg == "--ticks") {
            auto v = value();
            auto n = v ? rpg::tryParseInt(*v) : std::nullopt;
            if (!n || *n < 1) return error = "--ticks needs a positive whole number", false;
            options.ticks = *n;
        } else if (arg == "--screenshot") {
            auto v = value();
            if (!v || v->empty()) return error = "--screenshot needs a file name", false;
            options.screenshot = *v;
        } else if (arg == "--data-dir") {
            auto v = value();
            if (!v || v->empty()) return error = "--data-dir needs a folder", false;
            options.dataDir = *v;
        } else if (arg == "--assets") {
            auto v = value();
            if (!v || v->empty()) return error = "--assets needs a folder", false;
            options.assetsDir = *v;
        } else if (arg == "--window") {
            auto v = value();
            auto size = v ? parseWindow(*v) : std::nullopt;
            if (!size) {
                return error = "--window needs WIDTHxHEIGHT, from " + std::to_string(MIN_WINDOW_WIDTH) + "x" +
                               std::to_string(MIN_WINDOW_HEIGHT) + " to 8192x8192",
                       false;
            }
            options.window = size;
        } else if (arg == "--server") {
            auto v = value();
            auto server = v ? parseServer(*v) : std::nullopt;
            if (!server) return error = "--server needs HOST:PORT with a port of 1 to 65535", false;
            options.server = server;
        } else {
            return error = "unknown option: " + arg, false;
        }
    }
    return true;
}

std::filesystem::path executableDir(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.parent_path();
    return std::filesystem::absolute(argv0).parent_path();
}

// Stops the run after a given number of fixed ticks.
class TickLimit final : public rpg::platform::App {
public:
    TickLimit(rpg::platform::App& inner, std::optional<long long> limit) : inner_(inner), limit_(limit) {}
    void onStart(rpg::platform::Host& host) override {
        host_ = &host;
        inner_.onStart(host);
    }
    void onFixedTick() override {
        inner_.onFixedTick();
        if (limit_ && ++ticks_ >= *limit_) host_->requestQuit();
    }
    void onFrame() override { inner_.onFrame(); }
    void onGuiEvent(const rpg::platform::GuiEvent& event) override { inner_.onGuiEvent(event); }
    void onPause(bool paused) override { inner_.onPause(paused); }
    void onQuit() override { inner_.onQuit(); }

private:
    rpg::platform::App& inner_;
    std::optional<long long> limit_;
    long long ticks_ = 0;
    rpg::platform::Host* host_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!parse(argc, argv, options, error)) {
        std::fprintf(stderr, "rpg-client: %s\n%s", error.c_str(), USAGE);
        return 2;
    }
    if (options.help) {
        std::fputs(USAGE, stdout);
        return 0;
    }

    rpg::platform::FilesConfig files;
    if (options.dataDir) files.dataDir = *options.dataDir;
    if (options.assetsDir) files.assetsDir = *options.assetsDir;
    files.executableDir = executableDir(argv[0]);
    if (!rpg::platform::Files::configure(files, error)) {
        std::fprintf(stderr, "rpg-client: %s\n", error.c_str());
        return 1;
    }
    rpg::Log::installEngineSink();
    // Without a display the window cannot open; said at once, after the options were checked
    // (an engine driver chosen by its own setting is left to try).
    auto unset = [](const char* name) {
        const char* value = std::getenv(name);
        return value == nullptr || value[0] == '\0';
    };
    if (!options.headless && unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("SDL_VIDEODRIVER")) {
        std::fprintf(stderr, "rpg-client: no display found; without one, run with --headless\n");
        return 1;
    }

    int status = 0;
    {
        rpg::platform::SdlHostOptions hostOptions;
        hostOptions.headless = options.headless;
        if (options.phone) hostOptions.initialSize = PHONE_SCREEN;
        if (options.window) hostOptions.initialSize = *options.window;
        rpg::platform::SdlHost host(hostOptions);
        if (!host.ok()) {
            std::fprintf(stderr, "rpg-client: %s\n", host.error().c_str());
            if (!options.headless) std::fprintf(stderr, "rpg-client: without a display, run with --headless\n");
            return 1;
        }
        host.setWindowOverride(options.window);
        // A phone's screen has the size it has: the client lays out on it and never sets a
        // window size of its own.
        if (options.phone) host.runAsPhone(PHONE_KEYBOARD_FONT);
        // Opened after the host, which picks the dummy driver for headless runs; a device
        // that does not open leaves the client silent.
        rpg::platform::SdlAudio audio;
        rpg::platform::Audio::setCurrent(&audio);
        if (options.server) {
            rpg::Midlet::host = options.server->first;
            rpg::Midlet::port = options.server->second;
            // Every server the list chooses connects here instead.
            rpg::StartMenuScreen::serverOverride = *options.server;
        }
        bool screenshotWritten = true;
        if (options.screenshot) {
            screenshotWritten = false;
            std::string path = *options.screenshot;
            host.setFinalFrameHook([path, &screenshotWritten](const rpg::platform::PixelBuffer& pixels) {
                screenshotWritten = rpg::platform::writePngFile(path, pixels);
            });
        }
        {
            std::unique_ptr<rpg::Main> component = rpg::Main::create();
            TickLimit app(*component, options.ticks);
            host.run(app);
        }
        if (!screenshotWritten) {
            std::fprintf(stderr, "rpg-client: cannot write the screenshot %s\n", options.screenshot->c_str());
            status = 1;
        }
        // Every static goes back before the engine shuts down, so nothing outlives it.
        rpg::resetAll();
        rpg::platform::Audio::setCurrent(nullptr);
    }
    return status;
}
