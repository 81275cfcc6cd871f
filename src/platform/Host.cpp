/*
 * Drives the app frame by frame and turns real time into fixed ticks. Host::runFrame gathers
 * platform and injected events, hands them to the app, runs the ticks the accumulator owes, then
 * the frame call, posted jobs and a repaint, and finally rests until more work is due. Window
 * changes pass through the same FrameFit that maps pointer positions, so picture and input stay
 * aligned. Apart from the job queue, which has a mutex, the state is unlocked and belongs to the
 * thread that runs the loop.
 */
#include "platform/Host.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <utility>

#include "platform/Device.h"
#include "platform/HostConfig.h"
#include "platform/PlatformLog.h"
#include "platform/Preferences.h"

namespace rpg::platform {

// Each callback gets its own guard, so one that throws costs only itself: the ticks, jobs and
// repaint after it still run.
void Host::guarded(const char* what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        platformLog(LogLevel::Error, std::string(what) + " failed: " + e.what());
    } catch (...) {
        platformLog(LogLevel::Error, std::string(what) + " failed");
    }
}

void Host::setWindowSize(int width, int height, bool fullScreen) {
    const WindowSize frame = windowOverride_ ? *windowOverride_ : WindowSize{width, height};
    if (frame.width <= 0 || frame.height <= 0) return;
    WindowSize window = frame;
    if (!windowOverride_ && !fullScreen) {
        // The stored size changes the window alone, never the frame. The default of 0 fails the
        // range check, so a first start opens at the frame's size.
        const WindowSize stored{Preferences::getInt(WINDOW_WIDTH_PREFERENCE, 0),
                                Preferences::getInt(WINDOW_HEIGHT_PREFERENCE, 0)};
        // A size no window could have is ignored.
        if (stored.width >= 64 && stored.height >= 64 && stored.width <= 8192 && stored.height <= 8192) {
            window = stored;
        }
    }
    applyWindowSize(frame, window, fullScreen);
    fullScreen_ = fullScreen;
    // Recorded so that a resize event echoing this size is ignored by windowResized and not stored
    // as the player's choice.
    windowPixels_ = window;
    fit_ = FrameFit::fit(frame.width, frame.height, window.width, window.height);
    applyFrameFit(window, fit_);
}

void Host::chooseWindowSize(WindowSize window) {
    const WindowSize frame = windowSize();
    // The frame size divides inside the fit, so nothing changes until both sizes are positive.
    if (frame.width <= 0 || frame.height <= 0 || window.width <= 0 || window.height <= 0) return;
    applyWindowSize(frame, window, false);
    fullScreen_ = false;
    windowPixels_ = window;
    fit_ = FrameFit::fit(frame.width, frame.height, window.width, window.height);
    applyFrameFit(window, fit_);
}

void Host::windowResized(int width, int height) {
    if (width <= 0 || height <= 0 || WindowSize{width, height} == windowPixels_) return;
    const WindowSize frame = windowSize();
    windowPixels_ = {width, height};
    fit_ = FrameFit::fit(frame.width, frame.height, width, height);
    applyFrameFit(windowPixels_, fit_);
    // A full screen's size is the screen's, not one the player gave the window: the window
    // size kept for the next start stays.
    if (fullScreen_) return;
    Preferences::setInt(WINDOW_WIDTH_PREFERENCE, width);
    Preferences::setInt(WINDOW_HEIGHT_PREFERENCE, height);
}

ScreenKeyboardPtr Host::openScreenKeyboard(const ScreenKeyboardSettings& settings) {
    if (!ownKeyboard_) return nullptr;
    // There is one shared keyboard: opening it again gives it new settings, and earlier holders
    // see the same object.
    ownKeyboard_->open(settings);
    return ownKeyboard_;
}

void Host::runAsPhone(const std::string& keyboardFont) {
    phone_ = true;
    fixedStepMs_ = PHONE_FIXED_STEP_MS;
    ownKeyboard_ = std::make_shared<OnScreenKeyboard>(keyboardFont);
    Device::setPlatformKind(PlatformKind::Android);
}

void Host::postToMain(std::function<void()> job) {
    std::lock_guard lock(jobsMutex_);
    jobs_.push_back(std::move(job));
}

void Host::runJobs() {
    // The queue is emptied under the lock but run outside it, so a job may call postToMain without
    // a deadlock; what it posts waits for the next frame.
    std::deque<std::function<void()>> due;
    {
        std::lock_guard lock(jobsMutex_);
        due.swap(jobs_);
    }
    for (auto& job : due) guarded("main-thread job", job);
}

void Host::injectKey(Key key, bool down) {
    injectedKeys_.push_back({down ? GuiEvent::Type::KeyDown : GuiEvent::Type::KeyUp, key, {}});
}

void Host::injectTypedKey(Key key, const std::string& typed) {
    injectedKeys_.push_back({GuiEvent::Type::KeyDown, key, typed});
}

void Host::injectText(const std::string& utf8) { injectedKeys_.push_back({GuiEvent::Type::TextInput, Key::Unknown, utf8}); }

void Host::addKeyEvent(std::vector<GuiEvent>& guiEvents, Key key, bool down, bool repeat) {
    // Any key event, a release too, ends the pairing of the key before it.
    endTyping();
    if (repeat) {
        afterRepeat_ = true;
        return;
    }
    // The index the event is about to get: with three events in the list it is 3. An index stays
    // valid when push_back moves the vector's storage, where a pointer would not.
    if (down) typingKey_ = guiEvents.size();
    guiEvents.push_back({down ? GuiEvent::Type::KeyDown : GuiEvent::Type::KeyUp, key, {}});
}

void Host::addTextEvent(std::vector<GuiEvent>& guiEvents, const std::string& text) {
    // Only a key press still without text takes it. The pairing ends below, so a second text in a
    // row becomes an event of its own.
    if (typingKey_ && *typingKey_ < guiEvents.size() && guiEvents[*typingKey_].text.empty()) {
        guiEvents[*typingKey_].text = text;
    } else if (!afterRepeat_) {
        guiEvents.push_back({GuiEvent::Type::TextInput, Key::Unknown, text});
    }
    endTyping();
}

void Host::injectPointerMove(float x, float y) { injectedMove_ = PointF{x, y}; }

void Host::injectPointerButton(bool down) { pendingButtons_.push_back(down); }

void Host::injectWheel(float axis) { injectedWheel_ += axis; }

void Host::applyInjected(std::vector<GuiEvent>& guiEvents, PointerState& pointer) {
    if (injectedMousePresent_) pointer.mousePresent = *injectedMousePresent_;
    if (injectedTouchActive_) pointer.touchActive = *injectedTouchActive_;
    // The resize comes before the pointer move, because toFrame maps through the fit that
    // windowResized updates.
    if (injectedResize_) {
        windowResized(injectedResize_->width, injectedResize_->height);
        injectedResize_.reset();
    }
    // Keeps injected text from joining a key the platform reported earlier in this frame.
    endTyping();
    for (const auto& e : injectedKeys_) {
        if (e.type == GuiEvent::Type::TextInput) {
            addTextEvent(guiEvents, e.text);
        } else if (e.text.empty()) {
            // Goes through the same pairing as real keys: injectKey(Key::A, true) followed by
            // injectText("a") arrives as one event.
            addKeyEvent(guiEvents, e.key, e.type == GuiEvent::Type::KeyDown, false);
        } else {
            // The key already carries its text, so it is passed on whole and nothing after it may
            // join.
            endTyping();
            guiEvents.push_back(e);
        }
    }
    endTyping();
    injectedKeys_.clear();
    if (injectedMove_) {
        const PointF inFrame = toFrame(injectedMove_->x, injectedMove_->y);
        pointer.x = inFrame.x;
        pointer.y = inFrame.y;
        injectedMove_.reset();
    }
    pointer.wheel += injectedWheel_;
    injectedWheel_ = 0;
    if (!pendingButtons_.empty()) {
        // One change is taken per frame. A press while held, or a release while up, does nothing
        // but still uses its turn.
        bool down = pendingButtons_.front();
        pendingButtons_.pop_front();
        if (down && !pointer.held) {
            pointer.downThisFrame = true;
            pointer.held = true;
        } else if (!down && pointer.held) {
            pointer.upThisFrame = true;
            pointer.held = false;
        }
    }
}

std::optional<bool> Host::isKeyHeld(const std::string& name) const {
    static const std::array<std::pair<const char*, Key>, 18> named = {{
        {"space", Key::Space},   {"minus", Key::Minus},         {"period", Key::Period}, {"at", Key::At},
        {"equals", Key::Equals}, {"tab", Key::Tab},             {"return", Key::Return}, {"backspace", Key::Backspace},
        {"escape", Key::Escape}, {"up", Key::Up},               {"down", Key::Down},     {"left", Key::Left},
        {"right", Key::Right},   {"f1", Key::F1},               {"f2", Key::F2},         {"f3", Key::F3},
        {"control", Key::Control}, {"shift", Key::Shift},
    }};
    std::optional<Key> key;
    // Relies on the letters being consecutive in Key, and the next line on the digits: "c" is
    // Key::A + 2.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') key = Key(int(Key::A) + (name[0] - 'a'));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') key = Key(int(Key::Num0) + (name[0] - '0'));
    for (const auto& [text, k] : named) {
        if (name == text) key = k;
    }
    if (!key) return std::nullopt;
    const size_t index = size_t(*key);
    // The table grows only as far as the highest key seen, so an index past its end is a key never
    // pressed.
    return index < keysHeld_.size() && keysHeld_[index];
}

void Host::run(App& app) {
    while (runFrame(app)) {
    }
}

bool Host::runFrame(App& app) {
    if (!started_) {
        // Set before the call, so an onStart that throws is not tried again. The time onStart
        // takes counts toward the first ticks, as the clock is read before it.
        started_ = true;
        lastFrameMs_ = clock().monotonicMillis();
        guarded("start", [&] { app.onStart(*this); });
    }
    const int64_t frameStart = clock().monotonicMillis();

    // Events: pointer edges last one frame; key events go to the GUI pass.
    pointer_.downThisFrame = false;
    // Only the edges and the wheel are cleared; held and the position carry over from the last
    // frame.
    pointer_.upThisFrame = false;
    pointer_.wheel = 0;
    std::vector<GuiEvent> guiEvents;
    pumpEvents(guiEvents, pointer_);
    if (phone_) {
        pointer_.mousePresent = false;
        // The frame of the release still counts as a touch, so the app sees the finger at the
        // moment it lifts.
        pointer_.touchActive = pointer_.held || pointer_.upThisFrame;
        if (injectedTouchActive_) pointer_.touchActive = *injectedTouchActive_;
    }
    // The keyboard filters a copy: pointer_ has to keep the true button state, which the next
    // frame's event pass builds on.
    appPointer_ = pointer_;
    if (ownKeyboard_) ownKeyboard_->filterPointer(appPointer_, windowSize().width, windowSize().height);
    std::vector<bool> pauses;
    // Swapped out first, so a pause queued by a callback is kept for the next frame.
    pauses.swap(pendingPauses_);
    for (bool paused : pauses) guarded("pause", [&] { app.onPause(paused); });
    // Takes last frame's pointer input before the next line replaces it with this frame's.
    bool input = pointerInputWaiting_;
    pointerInputWaiting_ = appPointer_.downThisFrame || appPointer_.upThisFrame || appPointer_.wheel != 0;
    for (const auto& event : guiEvents) {
        if (event.type != GuiEvent::Type::Repaint) input = true;
        if (event.type == GuiEvent::Type::KeyDown || event.type == GuiEvent::Type::KeyUp) {
            const size_t index = size_t(event.key);
            if (keysHeld_.size() <= index) keysHeld_.resize(index + 1, false);
            // Updated before the app gets the event, so isKeyHeld already agrees with it inside
            // the handler.
            keysHeld_[index] = event.type == GuiEvent::Type::KeyDown;
        }
        guarded("key event", [&] { app.onGuiEvent(event); });
    }

    // Due fixed ticks.
    const int64_t now = clock().monotonicMillis();
    // Counts game time: 16 ms at a scale of 0.5 add 8. The fraction left after whole ticks stays
    // for later frames.
    tickAccumulatorMs_ += double(now - lastFrameMs_) * double(timeScale_);
    lastFrameMs_ = now;
    const int step = fixedStepMs_ > 0 ? fixedStepMs_ : FIXED_STEP_MS;
    // Below zero after ticks brought forward: none is due until the time has caught up.
    int due = tickAccumulatorMs_ > 0 ? int(tickAccumulatorMs_ / step) : 0;
    if (due > MAX_TICKS_PER_FRAME) {
        due = MAX_TICKS_PER_FRAME;
        // After a long stall the backlog is dropped; kept, it would hold the loop at the cap for
        // many frames.
        tickAccumulatorMs_ = 0;
    } else {
        // With 50 ms gathered and a 20 ms step, two ticks are due and 10 ms remain.
        tickAccumulatorMs_ -= double(due) * step;
    }
    // Below the normal scale the next tick may be many frames away; input does not wait for
    // it. At the normal scale and above a tick comes within a step, as it always did.
    tickBroughtForward_ = false;
    // With a 20 ms step the limit is -800 ms; once the debt reaches it, input waits for the pace
    // again.
    if (due == 0 && timeScale_ < 1.0f && tickAccumulatorMs_ > -MAX_TICKS_AHEAD * double(step)) {
        bool waiting = false;
        // The app is asked only when no input is known yet; if the check throws, waiting stays
        // false.
        if (!input) guarded("input check", [&] { waiting = app.inputWaiting(); });
        if (input || waiting) {
            due = 1;
            // Paid for in advance: 5 ms gathered become -15, so the next regular tick needs 35 ms
            // more of game time.
            tickAccumulatorMs_ -= step;
            tickBroughtForward_ = true;
        }
    }
    // A quit asked for inside a tick stops the ones left. A tick that threw is still counted.
    for (int i = 0; i < due && !quitRequested_; ++i) {
        guarded("fixed tick", [&] { app.onFixedTick(); });
        ++ticksRun_;
    }

    guarded("frame", [&] { app.onFrame(); });
    // Jobs run ahead of the repaint, so what they change shows in this same frame.
    runJobs();

    // One repaint. The app begins a renderer frame only when it paints.
    guarded("repaint", [&] { app.onGuiEvent({GuiEvent::Type::Repaint, Key::Unknown, {}}); });
    // The engine's keyboard lies over whatever the app painted.
    if (ownKeyboard_ && renderer().frameOpen()) {
        guarded("screen keyboard", [&] { ownKeyboard_->paint(renderer(), windowSize().width, windowSize().height); });
    }
    // The capture must come before endFrame closes the painted frame.
    if (quitRequested_ && finalFrameHook_) finalFrameHook_(renderer().readScreen());
    // An app that painted nothing opened no frame, so there is none to end.
    if (renderer().frameOpen()) renderer().endFrame();
    ++framesRun_;

    if (quitRequested_) {
        // Further calls after the quit return false without telling the app a second time.
        if (!quitDelivered_) {
            quitDelivered_ = true;
            guarded("quit", [&] { app.onQuit(); });
        }
        return false;
    }
    // On a virtual clock sleeping would not bring the next tick nearer, so frames follow each
    // other at once.
    if (clock().isRealTime()) {
        const int rest = restMillis(frameStart);
        if (rest > 0) sleepMillis(rest);
    }
    return true;
}

// Takes the longer of two waits, then caps it. At 120 frames a second a frame that took 3 ms
// leaves about 5.3 ms; if the next tick is 12 ms away, the rest is 12. The cap is 100 ms, and time
// already overspent gives 0.
int Host::restMillis(int64_t frameStart) const {
    const int64_t now = clock().monotonicMillis();
    // Frames no faster than the frame rate.
    double rest = 1000.0 / targetFrameRate_ - double(now - frameStart);
    // Nothing new is painted before the next tick, so no frame comes before it is due; a
    // present that waited for the display has already spent part of the wait. After a tick
    // brought forward for input, more typed keys may wait for the next frame.
    if (timeScale_ > 0 && !tickBroughtForward_) {
        // The accumulator holds game time, so dividing by the scale turns it into real time: 15 ms
        // missing at a scale of 0.5 are 30 ms of waiting, less what has passed since the ticks
        // were counted.
        const double untilTick = (FIXED_STEP_MS - tickAccumulatorMs_) / double(timeScale_) - double(now - lastFrameMs_);
        rest = std::max(rest, untilTick);
    }
    // Events are still read at the slowest frame rate, however slow the ticks.
    return int(std::clamp(std::ceil(rest), 0.0, 1000.0 / MIN_FRAME_RATE));
}

}  // namespace rpg::platform
