#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/FrameFit.h"
#include "platform/Input.h"
#include "platform/OnScreenKeyboard.h"
#include "platform/Renderer.h"

namespace rpg::platform {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// The engine's preferences that keep the window's size in pixels between runs.
inline constexpr const char* WINDOW_WIDTH_PREFERENCE = "windowWidth";
inline constexpr const char* WINDOW_HEIGHT_PREFERENCE = "windowHeight";

// The loop. A frame runs the pending events, then the due fixed ticks (at most
// MAX_TICKS_PER_FRAME), the frame call, the main-thread jobs, then one repaint. Every call
// into the app is guarded: a fault that escapes the client is logged and the loop goes on.
class Host {
public:
    virtual ~Host() = default;

    virtual Renderer& renderer() = 0;
    Clock& clock() const { return Clock::current(); }

    // Starts the app (once) and runs frames until quit is asked for.
    void run(App& app);
    // One frame. Starts the app first when it has not started. False once quit is asked for.
    bool runFrame(App& app);

    // The pointer as the app sees it: without the touches the engine's own on-screen
    // keyboard takes.
    const PointerState& pointer() const { return appPointer_; }

    // The frame's size in physical pixels: what the client draws and lays out. A size given
    // on the command line wins over what the client asks for. The window itself opens at the
    // size the player last gave it (kept in the preferences), and whenever its size differs
    // from the frame's the frame is shown scaled into it with its aspect kept; pointer
    // positions arrive mapped back into the frame.
    virtual WindowSize windowSize() const = 0;
    void setWindowSize(int width, int height, bool fullScreen);
    // The window size the player chose, out of full screen: the frame stays as it is (the
    // command line's size too) and is shown scaled into the window.
    void chooseWindowSize(WindowSize window);
    // The window's (or headless surface's) own size in pixels.
    WindowSize windowPixels() const { return windowPixels_; }
    const FrameFit& frameFit() const { return fit_; }
    void setWindowOverride(std::optional<WindowSize> size) { windowOverride_ = size; }
    // The frames a second the loop paces itself to. Only a rate from MIN_FRAME_RATE to
    // MAX_FRAME_RATE is taken (a rate of 0 or less would divide by it, a huge one spin the
    // loop); anything else keeps the rate in force.
    static constexpr int DEFAULT_FRAME_RATE = 120, MIN_FRAME_RATE = 10, MAX_FRAME_RATE = 1000;
    void setTargetFrameRate(int framesPerSecond) {
        if (framesPerSecond >= MIN_FRAME_RATE && framesPerSecond <= MAX_FRAME_RATE) targetFrameRate_ = framesPerSecond;
    }
    int targetFrameRate() const { return targetFrameRate_; }
    // Multiplies the number of fixed ticks per second. Keys are read and requests sent on
    // the ticks, so a scale that stopped them would stop the game for good (the chat line
    // that could undo it no longer opens). At the slowest, 1/MIN_TIME_SCALE * 20 ms = 200 ms
    // pass between ticks; a frame with a key, typed text or a tap in it (or typed keys the
    // app still holds) runs its tick at once instead, so the keys answer within a frame.
    static constexpr float MIN_TIME_SCALE = 0.1f;
    // A tick brought forward for input is taken from the ones to come, so the world keeps the
    // pace of the scale. The app takes typed keys one a tick, so a burst of typing may take
    // this many ahead of it: a chat line typed or pasted at once (the world then runs 800 ms
    // of its time early, and waits for its pace to catch up).
    static constexpr int MAX_TICKS_AHEAD = 40;
    // At the fastest the loop runs ten ticks in a 20 ms step, which the per-frame cap
    // (MAX_TICKS_PER_FRAME at the 120 frames a second the client asks for) still keeps;
    // twice the phone build's start scale of 5.
    static constexpr float MAX_TIME_SCALE = 10.0f;
    // A scale that is not a finite number above 0 is refused (false) and the scale in force
    // stays; one outside the limits is brought to the nearer limit.
    bool setTimeScale(float scale) {
        if (!std::isfinite(scale) || scale <= 0) return false;
        timeScale_ = std::clamp(scale, MIN_TIME_SCALE, MAX_TIME_SCALE);
        return true;
    }
    float timeScale() const { return timeScale_; }
    // Whether the key of that name is held: "a" to "z", "0" to "9", "space", "minus",
    // "period", "at", "equals", "tab", "return", "backspace", "escape", "up", "down", "left",
    // "right", "f1" to "f3", "control". None for a name the engine does not know.
    std::optional<bool> isKeyHeld(const std::string& name) const;
    virtual bool isHeadless() const = 0;
    virtual bool isMobile() const { return phone_; }
    // The phone's on-screen keyboard. A desktop host has none (null): typed text arrives
    // with the key events and as TextInput events instead.
    virtual ScreenKeyboardPtr openScreenKeyboard(const ScreenKeyboardSettings& settings);

    // Runs the app as a phone build does, on this computer: the platform reports a phone,
    // the pointer is a finger (no mouse; a touch is active from its press to the frame of
    // its release, so there is no hover), the engine draws an on-screen keyboard of its own
    // (labels in the font of `keyboardFont`, a packaged descriptor), and the fixed step is
    // the phone's, which the app's phone time scale multiplies back to the desktop's rate.
    void runAsPhone(const std::string& keyboardFont);
    bool runsAsPhone() const { return phone_; }
    const std::shared_ptr<OnScreenKeyboard>& ownScreenKeyboard() const { return ownKeyboard_; }

    // The text on the system clipboard; empty when there is none or it cannot be read. A
    // text a test put there wins.
    std::string clipboardText() const { return clipboardOverride_ ? *clipboardOverride_ : readClipboard(); }
    void injectClipboardText(const std::string& utf8) { clipboardOverride_ = utf8; }

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Runs on the main thread at the next frame; safe to call from any thread.
    void postToMain(std::function<void()> job);

    // Called after the last repaint of a run, before it is shown, to capture it.
    void setFinalFrameHook(std::function<void(const PixelBuffer&)> hook) { finalFrameHook_ = std::move(hook); }

    // Test input: applied at the next frame's event pass. Button changes are applied one a
    // frame, so a press and a release never land in the same frame.
    void injectKey(Key key, bool down);
    // A key going down that types `typed` (UTF-8), as a desktop keyboard reports it.
    void injectTypedKey(Key key, const std::string& typed);
    // Text typed without a key of its own.
    void injectText(const std::string& utf8);
    void injectPointerMove(float x, float y);
    void injectPointerButton(bool down);
    void injectWheel(float axis);
    // The player gives the window a new size (in pixels), applied at the next frame.
    void injectWindowResize(int width, int height) { injectedResize_ = WindowSize{width, height}; }
    void setMousePresent(bool present) { injectedMousePresent_ = present; }
    void setTouchActive(bool active) { injectedTouchActive_ = active; }
    void injectPause(bool paused) { queuePause(paused); }

    // How long the loop rests after a frame that began at `frameStart` (monotonic ms): until
    // the next tick is due, and at least until the frame rate allows the next frame. It
    // never spins: frames between two ticks would paint nothing new.
    int restMillis(int64_t frameStart) const;

    int64_t ticksRun() const { return ticksRun_; }
    int64_t framesRun() const { return framesRun_; }

protected:
    // Reads the platform's events into pointer state and the GUI event list.
    virtual void pumpEvents(std::vector<GuiEvent>& guiEvents, PointerState& pointer) = 0;
    // Opens the frame at `frame` in a window of `window` pixels.
    virtual void applyWindowSize(WindowSize frame, WindowSize window, bool fullScreen) = 0;
    // Shows the frame scaled into `fit` of a window now `window` pixels large.
    virtual void applyFrameFit(WindowSize window, const FrameFit& fit) = 0;
    // The window now has this size in pixels (the player resized it).
    void windowResized(int width, int height);
    // The window as it opened: `frame` in a window of `fit`'s size.
    void setInitialWindow(WindowSize window, const FrameFit& fit) {
        windowPixels_ = window;
        fit_ = fit;
    }
    virtual void sleepMillis(int millis) = 0;
    virtual std::string readClipboard() const { return {}; }

    // Used by implementations inside pumpEvents.
    void queuePointerButton(bool down) { pendingButtons_.push_back(down); }
    // A window position in frame pixels.
    PointF toFrame(float x, float y) const { return fit_.toFrame({x, y}); }
    // The application was hidden (true) or shown again (false); the loop keeps running.
    void queuePause(bool paused) { pendingPauses_.push_back(paused); }
    void applyInjected(std::vector<GuiEvent>& guiEvents, PointerState& pointer);
    // Desktop platforms report a typing key twice: the key, then the text it typed. These
    // join that text to its key's event, so the client sees one keystroke; text after a
    // repeated key (which is not delivered) is dropped with it, and text with no key just
    // before it comes as a TextInput event. Any other event in between ends the pairing.
    void addKeyEvent(std::vector<GuiEvent>& guiEvents, Key key, bool down, bool repeat);
    void addTextEvent(std::vector<GuiEvent>& guiEvents, const std::string& text);
    void endTyping() {
        typingKey_.reset();
        afterRepeat_ = false;
    }
    std::optional<bool> injectedMousePresent_;
    std::optional<bool> injectedTouchActive_;

private:
    std::optional<std::string> clipboardOverride_;
    std::vector<bool> keysHeld_;
    void guarded(const char* what, const std::function<void()>& call);
    void runJobs();

    PointerState pointer_{};
    PointerState appPointer_{};
    bool phone_ = false;
    int fixedStepMs_ = 0;  // 0: FIXED_STEP_MS
    std::shared_ptr<OnScreenKeyboard> ownKeyboard_;
    std::optional<WindowSize> windowOverride_;
    WindowSize windowPixels_{};
    bool fullScreen_ = false;
    FrameFit fit_{};
    std::optional<WindowSize> injectedResize_;
    int targetFrameRate_ = DEFAULT_FRAME_RATE;
    float timeScale_ = 1.0f;
    bool started_ = false;
    bool quitRequested_ = false;
    bool quitDelivered_ = false;
    double tickAccumulatorMs_ = 0;
    // A tap or a wheel turn reaches the app in the frame call, after the ticks: its tick is
    // brought forward in the next frame.
    bool pointerInputWaiting_ = false;
    // This frame ran a tick for input: more typed keys may wait, so the next frame comes at
    // the frame rate rather than at the next tick of the slow pace.
    bool tickBroughtForward_ = false;
    int64_t lastFrameMs_ = 0;
    int64_t ticksRun_ = 0;
    int64_t framesRun_ = 0;
    std::vector<GuiEvent> injectedKeys_;
    std::optional<size_t> typingKey_;
    bool afterRepeat_ = false;
    std::optional<PointF> injectedMove_;
    float injectedWheel_ = 0;
    std::deque<bool> pendingButtons_;
    std::vector<bool> pendingPauses_;
    std::mutex jobsMutex_;
    std::deque<std::function<void()>> jobs_;
    std::function<void(const PixelBuffer&)> finalFrameHook_;
};

}  // namespace rpg::platform
