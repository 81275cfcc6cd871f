#pragma once

#include <memory>
#include <string>

#include "platform/Host.h"
#include "platform/SdlHost.h"

namespace rpg {
class Main;
}

namespace rpg::test {

// The whole client on the headless host. Time is the test's virtual clock: each `tick`
// moves it one fixed step and runs one frame, so exactly one fixed tick runs. Input goes in
// through the host, as the engine would deliver it, in physical pixels.
class ClientHarness {
public:
    // `forceSize` makes the window keep this size whatever the client asks for (as the
    // command line's --window does); without it the client chooses its own window size.
    explicit ClientHarness(platform::WindowSize window = {1024, 600}, bool forceSize = true);
    ~ClientHarness();

    // Runs the first frame: the client starts (no tick is due yet).
    void start();
    void tick(int count = 1);
    // A frame in which no tick is due.
    void frameWithoutTick();

    void pressKey(platform::Key key);
    void releaseKey(platform::Key key);
    void tapKey(platform::Key key);
    // Typing: a key that types `typed` (UTF-8) goes down, a tick, up, a tick.
    void typeKey(platform::Key key, const std::string& typed);
    // Text the engine's text input delivers without keys (as an input method does), then a tick.
    void typeText(const std::string& utf8);
    void pointerDown(float x, float y);
    void pointerMove(float x, float y);
    void pointerUp(float x, float y);
    void tap(float x, float y);
    void wheel(float axis);
    void setMousePresent(bool present);

    platform::SdlHost& host() { return *host_; }
    Main& main() { return *main_; }
    platform::PixelBuffer screen();
    bool writeScreenshot(const std::string& path);

private:
    std::unique_ptr<platform::SdlHost> host_;
    std::unique_ptr<Main> main_;
};

}  // namespace rpg::test
