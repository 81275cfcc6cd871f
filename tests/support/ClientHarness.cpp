/*
 * Runs the whole client inside a test, with the test deciding when time passes and when a frame
 * runs. The press, release, pointer and wheel calls only hand input to the host, so a tick must
 * follow before the client can react. The tap and type helpers include their own ticks.
 */
#include "ClientHarness.h"

#include <stdexcept>

#include "app/Main.h"
#include "platform/Clock.h"
#include "platform/HostConfig.h"
#include "platform/Png.h"

namespace rpg::test {

namespace {
// Looked up on each tick, not at construction, so a test without a virtual clock fails at its
// first tick.
platform::VirtualClock& virtualClock() {
    auto* clock = dynamic_cast<platform::VirtualClock*>(&platform::Clock::current());
    if (clock == nullptr) throw std::logic_error("ClientHarness needs the test's virtual clock");
    return *clock;
}
}  // namespace

ClientHarness::ClientHarness(platform::WindowSize window, bool forceSize) {
    platform::SdlHostOptions options;
    options.headless = true;
    options.initialSize = window;
    host_ = std::make_unique<platform::SdlHost>(options);
    if (!host_->ok()) throw std::runtime_error(host_->error());
    if (forceSize) host_->setWindowOverride(window);
    host_->setMousePresent(true);
    main_ = Main::create();
    if (!main_) throw std::logic_error("a client is already running in this process");
}

// The client is destroyed while its host still exists.
ClientHarness::~ClientHarness() { main_.reset(); }

void ClientHarness::start() { host_->runFrame(*main_); }

void ClientHarness::tick(int count) {
    for (int i = 0; i < count; ++i) {
        // Time moves before the frame so that the step is already due in it; tick(3) gives three
        // frames of one step each, not one frame of three.
        virtualClock().advance(platform::FIXED_STEP_MS);
        host_->runFrame(*main_);
    }
}

void ClientHarness::frameWithoutTick() { host_->runFrame(*main_); }

void ClientHarness::pressKey(platform::Key key) { host_->injectKey(key, true); }
void ClientHarness::releaseKey(platform::Key key) { host_->injectKey(key, false); }

void ClientHarness::tapKey(platform::Key key) {
    pressKey(key);
    tick();
    releaseKey(key);
    tick();
}

void ClientHarness::typeKey(platform::Key key, const std::string& typed) {
    host_->injectTypedKey(key, typed);
    tick();
    releaseKey(key);
    tick();
}

void ClientHarness::typeText(const std::string& utf8) {
    host_->injectText(utf8);
    tick();
}

void ClientHarness::pointerDown(float x, float y) {
    // Moving first makes the press land at (x, y), not where the pointer last was.
    host_->injectPointerMove(x, y);
    host_->injectPointerButton(true);
}

void ClientHarness::pointerMove(float x, float y) { host_->injectPointerMove(x, y); }

void ClientHarness::pointerUp(float x, float y) {
    host_->injectPointerMove(x, y);
    host_->injectPointerButton(false);
}

void ClientHarness::tap(float x, float y) {
    pointerDown(x, y);
    tick();
    pointerUp(x, y);
    tick();
}

void ClientHarness::wheel(float axis) { host_->injectWheel(axis); }

void ClientHarness::setMousePresent(bool present) { host_->setMousePresent(present); }

// Runs no frame itself, so input injected since the last tick is not yet reflected.
platform::PixelBuffer ClientHarness::screen() { return host_->renderer().readScreen(); }

bool ClientHarness::writeScreenshot(const std::string& path) { return platform::writePngFile(path, screen()); }

}  // namespace rpg::test
