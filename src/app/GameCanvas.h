#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/ActionListener.h"
#include "app/AnswerWait.h"
#include "app/Fwd.h"
#include "core/Fwd.h"
#include "ui/Fwd.h"
#include "core/Object.h"
#include "core/ObjectVector.h"
#include "ui/ScreenPoint.h"
#include "gfx/CanvasState.h"
#include "gfx/Fwd.h"
#include "screens/Fwd.h"
#include "ui/InputState.h"
#include "ui/TextInputRouter.h"

namespace rpg {

class Menu;
class Command;
class Item;
using CommandPtr = std::shared_ptr<Command>;
// The parameter of the canvas's item-slots action: the items, empty entries among them.
using ItemListParam = Boxed<std::vector<std::shared_ptr<Item>>>;

// The hub of the user interface: global UI state, one update per fixed tick and one paint
// per accepted repaint, and the canvas's key and pointer input. Almost all state is static
// so that any screen, dialog or panel can read it.
class GameCanvas : public Object, public ActionListener, public KeyCodeSink {
public:
    static constexpr int KEY_COUNT = InputState::KEY_COUNT;
    static constexpr size_t STAND_AURA_FRAMES = 7;
    // Sent in front of the client version in the client information.
    static constexpr const char* CLIENT_LABEL = "rpg-desktop";
    // Between host and port in the last-server setting.
    static constexpr const char* LAST_SERVER_SEPARATOR = ":";

    // Global action ids of the canvas's own commands and dialogs.
    static constexpr int32_t ACTION_PLATFORM_CLOSE = 999;
    static constexpr int32_t ACTION_OPEN_URL = 8881;
    static constexpr int32_t ACTION_OK = 8882;
    static constexpr int32_t ACTION_TO_LOGIN = 8884;
    static constexpr int32_t ACTION_EXIT = 8885;
    static constexpr int32_t ACTION_RECONNECT_LOGIN = 9999;
    // Sends the slots of its parameter's items (an ItemListParam) to the server.
    static constexpr int32_t ACTION_SEND_ITEM_SLOTS = 88814;
    static constexpr const char* INVITATION_ACCEPTED_TEXT = "invitation accepted";

    // Layout.
    // Layout, kept by the engine (gfx/CanvasState, ui/InputState) under these names.
    static inline int32_t& screenWidth = CanvasState::screenWidth;
    static inline int32_t& screenHeight = CanvasState::screenHeight;
    static inline int32_t& halfWidth = CanvasState::halfWidth;
    static inline int32_t& halfHeight = CanvasState::halfHeight;
    static inline bool& isTouch = InputState::isTouch;
    static bool widthAtLeast240;
    static bool widthBelow320;
    static bool widthAtLeast320;

    static std::shared_ptr<GameCanvas> instance;
    static inline ScreenPtr& currentScreen = InputState::currentScreen;
    static inline DialogPtr& currentDialog = InputState::currentDialog;
    // The bottom command menu; open while its isOpen is set.
    static std::shared_ptr<Menu> menu;
    static ScreenPtr loginScreen;
    static ScreenPtr startMenuScreen;
    static ScreenPtr serverListScreen;
    // The stock dialogs, reused for every message and every line of input.
    static MessageDialogPtr messageDialog;
    static InputDialogPtr inputDialog;
    static UiPainterPtr uiPainter;
    // The wait spinner: 16 x 16 frames stacked vertically.
    static ImagePtr spinnerImage;
    // The panel frame pieces 0 and 1 with their sizes; 2 is the input frame corner.
    static std::array<ImagePtr, 3> frameImages;
    static std::array<int32_t, 2> frameImageWidths;
    static std::array<int32_t, 2> frameImageHeights;
    // Drawn on the entry screens while the server asks for it (showCornerBadge).
    static ImagePtr cornerBadgeImage;
    // Shown by the loading screen.
    static ImagePtr loadingImage;
    // The touch layout's clear button at the right end of a text field with text.
    static ImagePtr clearFieldImage;
    // The two stand-aura strips of a character, 7 frames each.
    static std::array<ImagePtr, STAND_AURA_FRAMES> standAuraImages;
    static std::array<ImagePtr, STAND_AURA_FRAMES> standAuraImagesBack;

    // --- dust puffs (GameCanvasDust.cpp) ---
    // Two slots of a small puff of dust in the world: side 1 takes the first, any other side
    // the second. A puff plays its frames, a few ticks each, and frees its slot.
    static constexpr int32_t DUST_FRAMES = 4;
    static constexpr int32_t DUST_TICKS_PER_FRAME = 2;
    struct DustSlot {
        // -1 while free, else the ticks the puff has played.
        int32_t counter = -1;
        int32_t x = 0, y = 0;
    };
    static std::array<DustSlot, 2> dustSlots;
    static std::array<ImagePtr, DUST_FRAMES> dustImages;
    // Places a puff at the world point (its bottom centre) when its slot is free and the
    // graphics are not reduced; true when it was placed.
    static bool placeDust(int32_t side, int32_t x, int32_t y);
    static void updateDust();
    // In world coordinates (the caller has translated to the camera).
    static void paintDust(CanvasGraphics& g);
    static void loadDustImages();
    static void resetDust();

    // Timers and pulses.
    static inline int32_t& tickCount = CanvasState::tickCount;
    static inline int64_t& tickTime = CanvasState::tickTime;
    static int32_t tickCountdown;
    static bool pulse780;
    static bool pulse7800;
    static int32_t ticksThisSecond;
    static int32_t ticksPerSecond;

    // Key state, by game key number.
    static inline std::array<bool, KEY_COUNT>& keysPressed = InputState::keysPressed;
    static inline std::array<bool, KEY_COUNT>& keysReleased = InputState::keysReleased;
    static inline std::array<bool, KEY_COUNT>& keysHeld = InputState::keysHeld;
    static int32_t lastKeyCode;
    // A Control key is down (desktop keyboards); V pressed with it since the last tick.
    static bool controlHeld;
    static bool pastePressed;
    // Typed codes waiting for a tick to read them: a frame's events all run before its
    // ticks, so a key pressed and released there (a quick tap, keys typed in a rush, text
    // from an input method) and a second key in the same frame would otherwise be lost.
    // Each tick takes the next one into `lastKeyCode`; a release clears only a code that a
    // tick has seen.
    static std::deque<int32_t> typedKeyCodes;
    static bool lastKeyCodeSeen;
    // Typed codes are kept for this many keys at most (a long paste loses its end).
    static constexpr size_t TYPED_KEY_LIMIT = 256;
    // Forgets every typed code no tick has read yet, and `lastKeyCode`: the keys went
    // elsewhere (a dialog took them, the input focus moved).
    static void dropTypedKeys();

    // Pointer state, logical pixels.
    static inline int32_t& pointerX = InputState::pointerX;
    static inline int32_t& pointerY = InputState::pointerY;
    static int32_t pressX, pressY;
    static int32_t dragOriginX, dragOriginY;
    // A touch that moves more than this many pixels from where it went down is a drag.
    static constexpr int32_t DRAG_DISTANCE = 9;
    static int32_t hoverX, hoverY;
    static inline bool& pointerDown = InputState::pointerDown;
    static inline bool& pointerUp = InputState::pointerUp;
    static inline bool& pointerReleased = InputState::pointerReleased;
    static inline bool& pointerTapped = InputState::pointerTapped;
    static bool pointerDragging;
    static bool pointerUsed;
    static int32_t wheelDelta;
    static std::array<ScreenPoint, 4> pointerTrail;
    static int32_t pointerTrailIndex;
    static int64_t lastInputTime;
    // The keys go to the second side panel (set from the pointer every tick, and by the
    // panels' tab keys).
    static bool keyFocusSecond;

    static inline bool& lowGraphics = CanvasState::lowGraphics;
    // --- map entry ---
    // The stored graphics setting: -1 unset, 0 full, 1 reduced (lowGraphics), 2 or more minimal.
    static int32_t graphicsLevel;
    // Set while a map is being entered.
    static bool mapLoading;
    static bool digitKeysEnabled;
    static bool screenUpdatePaused;
    static bool showCornerBadge;
    static bool soundEnabled;
    // What the server's keyed-values message leaves: texts by the key's decimal text, and
    // names in the order received. Nothing reads them yet. The server keys a handful of
    // values; past these bounds (a server sending new keys or names without end) a new key
    // is ignored and the oldest name goes.
    static std::map<std::string, std::string> keyedTexts;
    static std::vector<std::string> receivedNames;
    static constexpr size_t MAX_KEYED_TEXTS = 256;
    static constexpr size_t MAX_RECEIVED_NAMES = 256;
    static int32_t keyboardTicks;

    // Scrolling notices.
    static ObjectVector<OptText> noticeQueue;
    static OptText noticeText;
    static int32_t noticeX;
    static int32_t noticeStep;

    // Emptied every tick and every paint rather than reallocated.
    static ObjectVector<ObjectPtr> tickObjects;
    static ObjectVector<ObjectPtr> paintObjects;

    static std::shared_ptr<GameCanvas> getInstance() { return instance; }
    static std::shared_ptr<GameCanvas> create();

    void update();
    void paint(CanvasGraphics& g);
    void showScrollingNotice(const std::string& text);
    static void resetView(CanvasGraphics& g);
    // Black over the whole screen: the login logo, the spinner and the wait text (with the
    // relogin countdown while it runs).
    void paintWaitScreen(CanvasGraphics& g);
    static GameFontPtr waitTextFont();
    // The scrolling notice's font, and the one of its shadow drawn first.
    static GameFontPtr noticeFont();
    static GameFontPtr noticeShadowFont();
    // Whether a map point lies in the camera's view, with 30 pixels more below it.
    static bool isInWorldView(int32_t x, int32_t y);
    void hideKeyboard();
    // Closes the keyboard and raises the own character's waiting flag.
    static void showWaitScreen();
    // Lowers the wait flag, which takes the wait screen down.
    static void hideWaitScreen();
    // The spinner frame of the moment, centred on (x, y).
    static void paintSpinner(int32_t x, int32_t y, CanvasGraphics& g);
    static void closeDialog();
    void perform(int32_t actionId, const ObjectPtr& param) override;

    // The stock dialog operations: each closes the platform keyboard and reuses the one
    // message dialog, so a new message replaces whatever dialog was open.
    void showOkDialog(const std::string& text);
    // The same message with the close caption on its one command, shown as a dialog.
    void showCloseDialog(const std::string& text);
    void showDialog(const std::string& text, int32_t actionId, const ObjectPtr& param);
    void showOkDialogWithSpinner(const std::string& text);
    void showOkDialogWithSpinner(const std::string& text, int32_t ignored);
    void showYesNoDialog(const std::string& text, int32_t yesAction, const ObjectPtr& yesParam, int32_t noAction,
                         const ObjectPtr& noParam);
    void showTwoCommandDialog(const std::string& text, const CommandPtr& left, const CommandPtr& right);
    // A platform notice; nothing on this build.
    static void platformNotice(const std::string& text, int32_t n);

    // Back to a screen from anywhere: sound, world, panels and lists cleared, both sessions
    // closed, then the screen shown. Each step is guarded on its own, so a failing step
    // never keeps the sessions open or the old screen up.
    void resetToScreen(const ScreenPtr& screen);
    // The game session (mainSession) or the aux session was lost or failed to connect.
    void onConnectionLost(bool mainSession = true);
    void onConnectFailed(bool mainSession = true);
    // A wait for the server's answer ran out: the player is told and taken back.
    void onAnswerTimedOut(AnswerWait::Kind kind);
    // Connects the game session to the Midlet's host and port unless it is connected or
    // connecting.
    static void connectMain();
    // Connects the aux session to the second host named by the key exchange, unless it is
    // connected.
    static void connectSecond();

    // Input, called by the engine entry.
    void keyPressed(int32_t code) override;
    void keyReleased(int32_t code) override;
    void pointerPressed(int32_t x, int32_t y);
    void pointerDragged(int32_t x, int32_t y);
    void pointerReleasedAt(int32_t x, int32_t y);
    void pointerMoved(int32_t x, int32_t y);
    void mouseWheel(int32_t delta);

    static bool isPointerIn(int32_t x, int32_t y, int32_t w, int32_t h) { return InputState::isPointerIn(x, y, w, h); }
    static bool isPointerInRect(int32_t x, int32_t y, int32_t w, int32_t h) { return isPointerIn(x, y, w, h); }
    static bool isHoverIn(int32_t x, int32_t y, int32_t w, int32_t h);
    static void clearKeysPressed() { InputState::clearKeysPressed(); }
    static void clearKeysHeld() { InputState::clearKeysHeld(); }
    static void resetPointer();
    static bool alwaysTrue() { return true; }

    // Packaged art drawn at zoom 4 and scaled for the current zoom, and art drawn for each
    // zoom (packaged or stored); both give null when the image is not there.
    static ImagePtr loadImage(const std::string& name);
    static ImagePtr loadZoomImage(const std::string& name);

    CanvasGraphics& graphics() { return *graphics_; }
    bool pendingReset = false;

    static void resetStatics();

private:
    GameCanvas();
    void initCanvas();
    // The stored settings read at start: the graphics level, the world mask and the two
    // character display options.
    static void loadStoredFlags();
    void mapKeyPressed(int32_t code);
    void mapKeyReleased(int32_t code);
    // At the start of a tick: the next typed code, when the last one was read or seen.
    static void takeNextTypedKey();
    void updateGuarded();
    void updateNotice();
    // The paged dialogue, the long text, then every other bubble of the map effects.
    static void paintNpcDialogs(CanvasGraphics& g);
    // The paint's layers above the dialogs: the game screen's prompt, the wait screen, the
    // corner badge and the scrolling notice.
    void paintTopLayers(CanvasGraphics& g);
    bool waitScreenWanted() const;
    void paintCornerBadge(CanvasGraphics& g);
    void paintScrollingNotice(CanvasGraphics& g);
    // The shown side panels' ticks, their keys by focus and the tap beside the main panel.
    void updateSidePanels();
    void paintSidePanels(CanvasGraphics& g);
    void updateConnectionEvents();
    void onConnected(bool mainSession);
    void onLost(bool mainSession);
    void onFailed(bool mainSession);
    void fallBackOnSplash();
    static void holdStartMenuAttempts();
    void openMessageDialog(const std::string& text, const CommandPtr& left, const CommandPtr& centre,
                           const CommandPtr& right, bool byShow);
    CommandPtr command(const std::string& caption, int32_t actionId, const ObjectPtr& param);

    std::shared_ptr<CanvasGraphics> graphics_;
    int64_t nextSecondTime_ = 0;
    int64_t last780_ = 0;
    int64_t last7800_ = 0;
    int32_t noticeHoldTicks_ = 0;
    // The wait screen's debug countdown: 15 down to 1, a step a second.
    int32_t waitCountdown_ = 15;
    int64_t waitCountdownTime_ = 0;
};

}  // namespace rpg
