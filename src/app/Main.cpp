/*
 * Connects the host's callbacks to the game. onStart fixes the platform settings and then builds
 * the canvas and loads the images; after that, frames bring pointer input, received messages and
 * due routines, ticks advance the canvas, and GUI events paint it or deliver keys. Most of the
 * state is static and shared with other classes, while the counters that pace painting belong to
 * the instance. Callbacks that use the canvas test for it first, but host_ has to be set by
 * onStart before the pointer is read.
 */
#include "app/Main.h"

#include <pthread.h>

#include <cstring>

#include "app/EngineHooks.h"
#include "assist/MapTravel.h"
#include "ui/ChatKeyboard.h"
#include "ui/Display.h"
#include "app/GameCanvas.h"
#include "fx/Info.h"
#include "fx/InfoPanel.h"
#include "ui/KeyCodeMap.h"
#include "store/LocalStore.h"
#include "screens/Menu.h"
#include "app/Midlet.h"
#include "app/Routine.h"
#include "ui/NativeKeyboard.h"
#include "core/StaticReset.h"
#include "store/SystemUtil.h"
#include "ui/TextField.h"
#include "ui/TextInputRouter.h"
#include "data/TileMap.h"
#include "fx/SoundManager.h"
#include "gfx/CanvasGraphics.h"
#include "screens/MapPopup.h"
#include "screens/GameScreen.h"
#include "net/AuxSession.h"
#include "app/GameSession.h"
#include "net/Log.h"
#include "net/ThreadReaper.h"
#include "platform/Device.h"
#include "platform/Host.h"
#include "panel/SidePanel.h"

namespace rpg {

Main* Main::main = nullptr;
std::shared_ptr<CanvasGraphics> Main::g;
std::shared_ptr<Midlet> Main::midlet;
OptText Main::mainThreadName;
bool Main::started = false;
bool Main::isPC = false;
OptText Main::IMEI;
int32_t Main::typeClient = 4;
int32_t Main::f = 0;
bool Main::isMiniApp = true;
bool Main::isIpod = false, Main::isIphone4 = false, Main::isWindowsPhone = false, Main::isIPhone = false,
     Main::IphoneVersionApp = false;
// Borrowed from the engine in onStart and never deleted here. While it is null, isMobile() answers
// false.
platform::Host* Main::host_ = nullptr;

namespace {
StaticReset mainReset(StartupRank::Application, &Main::resetStatics);

constexpr const char* WINDOW_SIZE_KEY = "windowSize";
constexpr const char* ZOOM_KEY = "zoom";

std::string currentThreadName() {
    // Zero-filled, so the result is an empty name if the call writes nothing.
    char name[32] = {0};
    pthread_getname_np(pthread_self(), name, sizeof name);
    return name;
}

// Opens a one-second counting window, or closes it and publishes its count.
void countInWindow(int32_t& count, int32_t& published, int64_t& windowStart) {
    const int64_t now = SystemUtil::currentTimeMillis();
    // With a call each 20 ms from time 0, the call at 1000 is the 51st and still counts, as the
    // test is strict. The call at 1020 publishes 51 and becomes the first of the next window
    // through the increment below. The published figure therefore holds until a call comes more
    // than a second after the window opened.
    if (count != 0 && now - windowStart > 1000) {
        published = count;
        count = 0;
        windowStart = now;
    } else if (count == 0) {
        windowStart = now;
    }
    ++count;
}
}  // namespace

void Main::resetStatics() {
    main = nullptr;
    g.reset();
    midlet.reset();
    // res is a reference, so this writes through to CanvasState::resourceFolder.
    res = "res/";
    mainThreadName.reset();
    started = false;
    isPC = false;
    IMEI.reset();
    typeClient = 4;
    f = 0;
    isMiniApp = true;
    isIpod = isIphone4 = isWindowsPhone = isIPhone = IphoneVersionApp = false;
    host_ = nullptr;
}

std::unique_ptr<Main> Main::create() {
    if (main != nullptr) return nullptr;
    std::unique_ptr<Main> component(new Main());
    // A plain pointer beside the caller's ownership; the destructor clears it, after which
    // create() works again.
    main = component.get();
    // The shell starts here: from now on the engine half reaches the game through its hooks.
    installEngineHooks();
    return component;
}

Main::~Main() {
    // resetStatics() can clear main while an instance lives and a new one can then be created, so
    // an old instance must not wipe the newer pointer.
    if (main == this) main = nullptr;
}

bool Main::isMobile() { return host_ != nullptr && host_->isMobile(); }

// False on every thread until onStart has stored the name.
bool Main::onMainThread() { return mainThreadName && currentThreadName() == *mainThreadName; }

void Main::onStart(platform::Host& host) {
    if (started) return;
    // Set before anything else, because isMobile() and initApplication() read it.
    host_ = &host;
    host.setTargetFrameRate(120);
    if (currentThreadName() != MAIN_THREAD_NAME) pthread_setname_np(pthread_self(), MAIN_THREAD_NAME);
    // Read back from the system instead of copied from the constant, so onMainThread() compares
    // with the name the thread really has, even if setting it failed.
    mainThreadName = currentThreadName();
    started = true;
    isPC = !isMobile();
    if (isMobile()) {
        host.setTimeScale(5.0f);
        IMEI = getMacAddress();
    } else {
        // A missing key reads as -1 and so takes the larger window, like any value but 1. The size
        // is set before initApplication() measures the window.
        windowSizeSetting = LocalStore::readInt(WINDOW_SIZE_KEY);
        if (windowSizeSetting == 1) {
            host.setWindowSize(720, 320, false);
        } else {
            host.setWindowSize(1024, 600, false);
        }
        typeClient = PC_VERSION;
        IMEI = platform::Device::deviceId();
    }
    initApplication();
}

// The order matters: the screen size and the renderer are in place before the graphics object and
// the canvas are made, and Midlet::create() sets the canvas before the images load. isPC must be
// decided by now, as it selects the key remapping.
void Main::initApplication() {
    const platform::WindowSize size = host_->windowSize();
    ScreenMetrics::captureScreenSize(size.width, size.height);
    CanvasGraphics::setRenderer(&host_->renderer());
    g = std::make_shared<CanvasGraphics>();
    midlet = Midlet::create();
    TileMap::loadStartImages();
    GameScreen::loadImages();
    InfoPanel::getInstance()->resetMascots();
    Info::loadImages();
    SidePanel::initClass();
    SidePanel::loadImages();
    Menu::loadImages();
    MapPopup::loadPopupImages();
    if (isPC) KeyIndex::remapForPC();
    SoundManager::getInstance()->loadSounds(TileMap::mapId);
}

// Gives the first address that is not empty, or an empty text when there is none.
std::string Main::getMacAddress() {
    try {
        for (const std::string& address : platform::Device::networkAdapterAddresses()) {
            if (!address.empty()) return address;
        }
    } catch (...) {
        // Any failure of the lookup gives the empty identifier.
    }
    return "";
}

void Main::handlePointer() {
    const platform::PointerState& pointer = host_->pointer();
    if (!pointer.mousePresent && !pointer.touchActive) return;
    const float zoom = float(CanvasGraphics::zoom);
    const float x = pointer.x / zoom;
    // The keyboard offset is in canvas units and is added after the division: at zoom 2 with an
    // offset of 40, the point (300, 200) becomes (150, 140).
    const float y = pointer.y / zoom + float(CanvasGraphics::keyboardOffsetY);
    GameCanvas* canvas = Midlet::canvas.get();
    if (canvas == nullptr) return;
    // At most one of press, drag and release goes out per frame, with the press winning; the move
    // at the end follows in each case.
    if (pointer.downThisFrame) {
        canvas->pointerPressed(int32_t(x), int32_t(y));
    } else if (pointer.held) {
        canvas->pointerDragged(int32_t(x), int32_t(y));
    } else if (pointer.upThisFrame) {
        canvas->pointerReleasedAt(int32_t(x), int32_t(y));
    }
    pointerPositionX = x;
    pointerPositionY = y;
    // Scaled before the cut to a whole number, so half a notch counts as 5 and not as 0.
    if (pointer.wheel != 0) canvas->mouseWheel(int32_t(pointer.wheel * 10));
    canvas->pointerMoved(int32_t(x), int32_t(y));
}

// Routines come last, so a step that resumes here runs after the frame's pointer input and message
// polling.
void Main::onFrame() {
    handlePointer();
    GameSession::getInstance()->pollReceived();
    AuxSession::getInstance()->pollReceived();
    ThreadReaper::reap();
    RoutineRunner::runDue();
}

void Main::onFixedTick() {
    countInWindow(tickCountMain, ticksPerSecondMain, tickWindowStart);
    if (Midlet::canvas) Midlet::canvas->update();
    ++updateCount;
    ChatKeyboard::poll();
    MapTravel::Update();
    // Cycles through the nine values 0 to 8: from 8, the sum 9 is over the limit and gives 0.
    f = f + 1 > 8 ? 0 : f + 1;
    // Counted after the canvas update, so a routine waiting for the next tick resumes with that
    // update done.
    RoutineRunner::noteTick();
}

void Main::onGuiEvent(const platform::GuiEvent& event) {
    if (event.type == platform::GuiEvent::Type::Repaint) {
        // The canvas is never painted more often than it is updated.
        if (updateCount >= paintCount) {
            if (Midlet::canvas && g) {
                // The frame rate shown counts the frames painted, each of them presented.
                countInWindow(frameCount, max, frameWindowStart);
                g->beginFrame();
                Midlet::canvas->paint(*g);
            }
            // Counted even when there was nothing to draw. From 0 and 0 the first repaint passes
            // and makes this 1; the next one is skipped until a tick has raised updateCount to 1.
            ++paintCount;
        }
        return;
    }
    if (event.key == platform::Key::Control) {
        // A modifier key changes its held flag and goes no further: neither the text router nor
        // the key map sees it.
        GameCanvas::controlHeld = event.type == platform::GuiEvent::Type::KeyDown;
        return;
    }
    if (event.key == platform::Key::Shift) {
        DesktopKeys::shiftHeld = event.type == platform::GuiEvent::Type::KeyDown;
        return;
    }
    // Text input has the first claim on a key; one it takes does not also reach the canvas as a
    // game key.
    if (Midlet::canvas && TextInputRouter::route(*Midlet::canvas, event)) return;
    const int32_t code = KeyCodeMap::map(event.key);
    if (code == 0 || !Midlet::canvas) return;
    if (event.type == platform::GuiEvent::Type::KeyDown) {
        Midlet::canvas->keyPressed(code);
    } else {
        Midlet::canvas->keyReleased(code);
    }
}

void Main::onPause(bool) { closeNativeKeyboard(); }

bool Main::inputWaiting() const { return !GameCanvas::typedKeyCodes.empty(); }

void Main::onQuit() {
    Log::warning("application quit");
    GameSession::getInstance()->close();
    AuxSession::getInstance()->close();
    GameSession::getInstance()->abandon();
    AuxSession::getInstance()->abandon();
    // Every socket is shut and every attempt cancelled, so these joins are short.
    ThreadReaper::reapAll();
}

void Main::closeNativeKeyboard() {
    // Nothing sets the visible flag, so on every build this leaves the keyboard alone.
    if (!NativeKeyboard::shown || !TextField::nativeKeyboard) return;
    TextField::nativeKeyboard->setActive(false);
    TextField::nativeKeyboard.reset();
}

// Does nothing unless isPC is set, which happens in onStart on a host that is not mobile.
void Main::quitApplication() {
    if (!isPC) return;
    GameSession::getInstance()->close();
    AuxSession::getInstance()->close();
    if (host_ != nullptr) host_->requestQuit();
}

void Main::saveZoom() {
    if (!isPC) return;
    // An unchanged zoom must return here, as the next step empties the whole store.
    if (LocalStore::readInt(ZOOM_KEY) == CanvasGraphics::zoom) return;
    LocalStore::deleteAll();
    LocalStore::writeInt(ZOOM_KEY, CanvasGraphics::zoom);
    // Written again because deleteAll() removed it. Without a live Main the value is -1, which
    // onStart treats like a missing key.
    LocalStore::writeInt(WINDOW_SIZE_KEY, main != nullptr ? main->windowSizeSetting : -1);
}

// Called by LocalStore::writeBytes after a successful write; it does nothing with the path.
void Main::onFileWritten(const std::string&) {}

}  // namespace rpg
