/*
 * Runs a whole client in a harness and checks how one canvas turns key, pointer, clock and
 * stored-setting input into screen calls and static flags. A harness tick delivers the waiting
 * input events first and then updates the canvas, which passes the work on to the current dialog
 * and screen. Most expectations read static members of GameCanvas, so tests that loop over cases
 * clear or reseed those flags before each one. The canvas tests share a fixture that starts the
 * client for them. The start-up tests build their own client, because the store has to be filled
 * before start runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/ChatInputBox.h"
#include "ui/Dialog.h"
#include "app/GameCanvas.h"
#include "ui/KeyCodeMap.h"
#include "store/LocalStore.h"
#include "app/Main.h"
#include "app/Midlet.h"
#include "ui/Screen.h"
#include "core/StaticReset.h"
#include "store/SystemUtil.h"
#include "gfx/CanvasGraphics.h"
#include "model/Character.h"
#include "screens/CatchGameScreen.h"
#include "screens/GameScreen.h"
#include "support/ClientHarness.h"
#include "support/TestFixture.h"
#include "panel/SidePanel.h"

namespace rpg {
namespace {

using test::ClientHarness;

// Counts the calls the canvas makes and keeps each key code in arrival order, so a test can tell a
// repeated or misplaced delivery from a correct one. It takes nothing from the shared key state: a
// typed code stays in lastKeyCode after its update.
class RecordingScreen final : public Screen {
public:
    int updates = 0, keyUpdates = 0, paints = 0;
    std::vector<int> keys;
    void paint(CanvasGraphics&) override { ++paints; }
    void update() override { ++updates; }
    void updateKey() override { ++keyUpdates; }
    void keyPress(int32_t code) override { keys.push_back(code); }
};

// The dialog counterpart of the recording screen. Installed together with one, it shows which of
// the two received a key.
class RecordingDialog final : public Dialog {
public:
    int updates = 0;
    std::vector<int> keys;
    void paint(CanvasGraphics&) override {}
    void update() override { ++updates; }
    void keyPress(int32_t code) override { keys.push_back(code); }
};

// Starts a client for each test and keeps a shared pointer to its canvas, so a test can either go
// through the harness or call the canvas directly. Direct calls skip the event queue and take
// effect at once.
class CanvasCycleTest : public test::RpgTest {
protected:
    void SetUp() override {
        test::RpgTest::SetUp();
        client = std::make_unique<ClientHarness>();
        client->start();
        canvas = Midlet::canvas;
        // A fatal check: without a canvas the test body would dereference null, so it must not run
        // at all.
        ASSERT_TRUE(canvas);
    }
    void TearDown() override {
        // The client is destroyed before the base fixture tears down, the reverse of the order in
        // SetUp.
        client.reset();
        test::RpgTest::TearDown();
    }
    std::unique_ptr<ClientHarness> client;
    std::shared_ptr<GameCanvas> canvas;
};

TEST_F(CanvasCycleTest, PulsesAreNeverTrueOnTwoTicksInARow) {
    // A slow tick rate: a whole second passes between ticks, so every tick is "due".
    bool previous780 = false, previous7800 = false;
    int pulses780 = 0;
    for (int i = 0; i < 40; ++i) {
        // The clock is moved by hand and the canvas updated directly, because a harness tick
        // advances time by its own, much smaller step.
        clock().advance(1000);
        canvas->update();
        EXPECT_FALSE(previous780 && GameCanvas::pulse780) << "tick " << i;
        EXPECT_FALSE(previous7800 && GameCanvas::pulse7800) << "tick " << i;
        previous780 = GameCanvas::pulse780;
        previous7800 = GameCanvas::pulse7800;
        pulses780 += GameCanvas::pulse780 ? 1 : 0;
    }
    // A pulse that is due on every tick yet may not repeat has to alternate, so 40 ticks give
    // exactly 20 pulses.
    EXPECT_EQ(pulses780, 20);
}

TEST_F(CanvasCycleTest, At50TicksASecondThe780PulseComesEvery39Ticks) {
    std::vector<int> pulseTicks;
    for (int i = 0; i < 200; ++i) {
        client->tick();
        if (GameCanvas::pulse780) pulseTicks.push_back(i);
    }
    ASSERT_GE(pulseTicks.size(), 3u);
    // At 50 ticks a second a tick lasts 20 ms, and 780 / 20 = 39. The gap is taken between the
    // second and third pulses, so the point in the cycle at which the client started does not
    // matter.
    EXPECT_EQ(pulseTicks[2] - pulseTicks[1], 39);
}

TEST_F(CanvasCycleTest, WithoutAScreenTheTickStillRunsItsTimersAndClearsTheTap) {
    // The client starts on its splash screen; this tick runs without one.
    GameCanvas::currentScreen.reset();
    // A countdown of 3 has to be used up within the single tick below: tickCount rises by 3 and
    // the countdown ends at 0.
    GameCanvas::tickCountdown = 3;
    const int before = GameCanvas::tickCount;
    client->tap(20, 20);
    client->tick();
    EXPECT_EQ(GameCanvas::tickCount, before + 3);
    EXPECT_EQ(GameCanvas::tickCountdown, 0);
    EXPECT_FALSE(GameCanvas::pointerTapped);
    EXPECT_TRUE(GameCanvas::pointerReleased);  // stays until a consumer clears it
}

TEST_F(CanvasCycleTest, AnOpenDialogGetsItsTickAndTheScreenStillUpdates) {
    auto screen = std::make_shared<RecordingScreen>();
    auto dialog = std::make_shared<RecordingDialog>();
    GameCanvas::currentScreen = screen;
    GameCanvas::currentDialog = dialog;
    client->tick(3);
    EXPECT_EQ(dialog->updates, 3);
    EXPECT_EQ(screen->updates, 3);
    EXPECT_EQ(screen->keyUpdates, 3);

    // Pausing holds back update() alone. updateKey() still runs, so its count goes from 3 to 4
    // while the update count stays at 3.
    GameCanvas::screenUpdatePaused = true;
    client->tick();
    EXPECT_EQ(screen->updates, 3);
    EXPECT_EQ(screen->keyUpdates, 4);
}

TEST_F(CanvasCycleTest, KeysGoToTheDialogAloneWhileItIsOpenButReleasesAlwaysChangeTheArrays) {
    auto screen = std::make_shared<RecordingScreen>();
    auto dialog = std::make_shared<RecordingDialog>();
    GameCanvas::currentScreen = screen;
    GameCanvas::currentDialog = dialog;
    client->pressKey(platform::Key::Num0);
    client->tick();
    // 48 is the character code of '0'. The dialog gets it once, while the screen, the held flag
    // and lastKeyCode show no trace of it.
    EXPECT_EQ(dialog->keys, std::vector<int>{48});
    EXPECT_TRUE(screen->keys.empty());
    EXPECT_FALSE(GameCanvas::keysHeld[0]);
    EXPECT_EQ(GameCanvas::lastKeyCode, 0);
    client->releaseKey(platform::Key::Num0);
    client->tick();
    // The release flag is set even though the press never reached the arrays, so code reading
    // keysReleased can see a release without a matching press.
    EXPECT_TRUE(GameCanvas::keysReleased[0]);
}

TEST_F(CanvasCycleTest, KeysReachTheScreenAndTheKeyArrays) {
    auto screen = std::make_shared<RecordingScreen>();
    GameCanvas::currentScreen = screen;
    struct Case {
        platform::Key key;
        int code;
        std::vector<int> numbers;
    };
    // Each row gives a key, the code the screen must receive and the array indexes it must set.
    // Return sets two, 25 and 15. Num5 sets none here because a plain recording screen is current,
    // yet its code 53 still reaches the screen.
    const Case cases[] = {
        {platform::Key::Num7, 55, {7}},      {platform::Key::Num5, 53, {}},  // 5 is a digit-screen key
        {platform::Key::Up, -1, {21}},       {platform::Key::Return, -5, {25, 15}},
        {platform::Key::Backspace, -8, {14}}, {platform::Key::F1, -21, {12}},
        {platform::Key::Q, 113, {17}},       {platform::Key::Tab, -26, {16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Flags from the previous row would upset the exact count of held keys below, so both
        // arrays start empty for each key.
        GameCanvas::clearKeysPressed();
        GameCanvas::clearKeysHeld();
        screen->keys.clear();
        client->pressKey(c.key);
        client->tick();
        EXPECT_EQ(screen->keys, std::vector<int>{c.code});
        int held = 0;
        for (bool k : GameCanvas::keysHeld) held += k ? 1 : 0;
        // Comparing the total catches an extra index being set, which checking the listed indexes
        // alone would let through.
        EXPECT_EQ(held, int(c.numbers.size()));
        for (int n : c.numbers) EXPECT_TRUE(GameCanvas::keysPressed[size_t(n)]);
        client->releaseKey(c.key);
        client->tick();
        for (int n : c.numbers) EXPECT_FALSE(GameCanvas::keysHeld[size_t(n)]);
    }
}

// A screen that takes the typed code on each tick, as a text box does, and watches the Up
// key's game key.
class TypingScreen final : public Screen {
public:
    std::vector<int32_t> typed;
    bool upPressed = false;
    int upHeldTicks = 0;
    void paint(CanvasGraphics&) override {}
    void update() override {
        if (GameCanvas::lastKeyCode != 0) typed.push_back(GameCanvas::lastKeyCode);
        // Zero marks the code as taken. Without this the same code would be read again on the next
        // tick and typed twice.
        GameCanvas::lastKeyCode = 0;
        // The pressed flags are cleared at the end of each update, so the result is accumulated
        // here; a press seen on one tick must not be lost by the next.
        upPressed |= GameCanvas::keysPressed[21];
        upHeldTicks += GameCanvas::keysHeld[21] ? 1 : 0;
        GameCanvas::clearKeysPressed();
    }
};

// A frame's events all run before its ticks, so whatever goes down and up within a frame
// (a quick tap, keys typed in a rush, text from an input method) is still read, once, in
// order; keys held over frames keep their held state.
TEST_F(CanvasCycleTest, KeysOfOneFrameReachTheTicksThatFollowIt) {
    using platform::Key;
    // One injected event. Down and Up use the key, Text uses the string. A Frame is the list of
    // events delivered before one tick, and an empty Frame is a tick with no new input.
    struct Input {
        enum Kind { Down, Up, Text } kind;
        Key key = Key::Unknown;
        std::string text = {};
    };
    using Frame = std::vector<Input>;
    struct Case {
        const char* what;
        std::vector<Frame> frames;
        std::vector<int32_t> typed;
        bool upPressed;
        int upHeldTicks;
    };
    const Input down1{Input::Down, Key::Num1}, up1{Input::Up, Key::Num1};
    const Input down2{Input::Down, Key::Num2}, up2{Input::Up, Key::Num2};
    const Input downUp{Input::Down, Key::Up}, upUp{Input::Up, Key::Up};
    // In the last row Up goes down before the first tick and comes up before the fourth, so ticks
    // one to three see it held: 3. In the tap row both events precede the tick, so the held count
    // is 0 but the press is still seen.
    const std::vector<Case> cases = {
        {"a tap within one frame types once", {{down1, up1}}, {'1'}, false, 0},
        {"a key held over frames types once", {{down1}, {}, {}, {up1}}, {'1'}, false, 0},
        {"two keys in one frame type both, in order", {{down1, down2, up1, up2}}, {'1', '2'}, false, 0},
        {"the next key down before the last comes up", {{down1}, {down2, up1}, {up2}}, {'1', '2'}, false, 0},
        {"text without keys types each character", {{{Input::Text, Key::Unknown, "ab"}}}, {'a', 'b'}, false, 0},
        {"a movement tap within one frame still counts", {{downUp, upUp}}, {}, true, 0},
        {"a movement key held over frames stays held", {{downUp}, {}, {}, {upUp}}, {}, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto screen = std::make_shared<TypingScreen>();
        GameCanvas::currentScreen = screen;
        for (const Frame& frame : c.frames) {
            for (const Input& input : frame) {
                if (input.kind == Input::Text) {
                    client->host().injectText(input.text);
                } else {
                    client->host().injectKey(input.key, input.kind == Input::Down);
                }
            }
            client->tick();
        }
        // A tick hands over one typed code, so a frame with several needs further ticks. With '1'
        // and '2' in one frame, the frame's own tick reads '1' and the first of these reads '2'.
        // The remaining ticks would expose a code delivered twice.
        client->tick(3);
        EXPECT_EQ(screen->typed, c.typed);
        EXPECT_EQ(screen->upPressed, c.upPressed);
        EXPECT_EQ(screen->upHeldTicks, c.upHeldTicks);
        EXPECT_EQ(GameCanvas::lastKeyCode, 0);
        EXPECT_TRUE(GameCanvas::typedKeyCodes.empty());
    }
}

// A typed code that a tick has seen and nobody took goes with its release; a dialog that
// takes the keys leaves none behind for the screen.
TEST_F(CanvasCycleTest, ASeenCodeGoesWithItsReleaseAndADialogTakesTheWaitingOnes) {
    auto screen = std::make_shared<RecordingScreen>();
    GameCanvas::currentScreen = screen;
    client->pressKey(platform::Key::A);
    client->tick();
    // The recording screen does not take the code, so it is still there after the tick has shown
    // it. The release then removes it.
    EXPECT_EQ(GameCanvas::lastKeyCode, 'a');
    client->releaseKey(platform::Key::A);
    client->tick();
    EXPECT_EQ(GameCanvas::lastKeyCode, 0);

    client->host().injectKey(platform::Key::A, true);
    client->host().injectKey(platform::Key::B, true);
    // Delivers both presses without an update, so nothing can consume them. One code is then left
    // waiting in the queue, as the current code does not count towards its size.
    client->frameWithoutTick();
    EXPECT_EQ(GameCanvas::typedKeyCodes.size(), 1u);
    auto dialog = std::make_shared<RecordingDialog>();
    GameCanvas::currentDialog = dialog;
    client->host().injectKey(platform::Key::C, true);
    client->tick();
    // The dialog receives the key pressed while it is open and not the two from before. Those are
    // dropped, so they cannot turn up in the screen once the dialog closes.
    EXPECT_EQ(dialog->keys, std::vector<int>{'c'});
    EXPECT_EQ(GameCanvas::lastKeyCode, 0);
    EXPECT_TRUE(GameCanvas::typedKeyCodes.empty());
}

// Digits 1-6 and 8 count on the game screen while digit keys are on and the chat box is
// closed; the other digits count everywhere.
TEST_F(CanvasCycleTest, DigitKeysCountOnTheGameScreenWhileTheChatBoxIsClosed) {
    const ScreenPtr world = GameScreen::getInstance();
    const ScreenPtr other = std::make_shared<RecordingScreen>();
    // The first row meets all three conditions, and each later row breaks exactly one of them, so
    // a failure points to the condition at fault.
    const struct {
        const char* state;
        ScreenPtr screen;
        bool digitsOn;
        bool chatOpen;
        bool fiveCounts;
    } cases[] = {
        {"game screen", world, true, false, true},
        {"chat box open", world, true, true, false},
        {"digit keys off", world, false, false, false},
        {"another screen", other, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        GameCanvas::clearKeysPressed();
        GameCanvas::clearKeysHeld();
        // The release flags need their own reset: the '5' released in the first row would
        // otherwise still read as released in the rows that expect false.
        GameCanvas::keysReleased.fill(false);
        GameCanvas::currentScreen = c.screen;
        GameCanvas::digitKeysEnabled = c.digitsOn;
        ChatInputBox::getInstance()->isOpen = c.chatOpen;
        // 53 is '5', which depends on the state, and 55 is '7', which does not.
        canvas->keyPressed(53);
        canvas->keyPressed(55);
        EXPECT_EQ(GameCanvas::keysPressed[5], c.fiveCounts);
        EXPECT_EQ(GameCanvas::keysHeld[5], c.fiveCounts);
        EXPECT_TRUE(GameCanvas::keysPressed[7]);  // '7' in any state
        canvas->keyReleased(53);
        EXPECT_EQ(GameCanvas::keysReleased[5], c.fiveCounts);
        // The held flag is down after the release in every state, whether or not the press was
        // counted.
        EXPECT_FALSE(GameCanvas::keysHeld[5]);
    }
}

TEST_F(CanvasCycleTest, AMoveKeyWhileTheOwnCharacterIsLockedDropsEveryKey) {
    const ScreenPtr world = GameScreen::getInstance();
    const ScreenPtr other = std::make_shared<RecordingScreen>();
    // The drop needs both the lock and the game screen. The second row removes the lock and the
    // third removes the screen, and in both the key has to count as usual.
    const struct {
        const char* state;
        ScreenPtr screen;
        bool locked;
        bool lockHolds;
    } cases[] = {
        {"locked on the game screen", world, true, true},
        {"free on the game screen", world, false, false},
        {"locked elsewhere", other, true, false},
    };
    for (int code : {-1, -2, -3, -4, -5}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.state) + " " + std::to_string(code));
            GameCanvas::clearKeysPressed();
            GameCanvas::clearKeysHeld();
            GameCanvas::currentScreen = c.screen;
            Character::myCharacter()->inputLocked = c.locked;
            // These flags have nothing to do with the key pressed below. They show that a locked
            // move wipes all pending input, the pointer release included, and does not merely
            // ignore the new key.
            GameCanvas::keysPressed[3] = true;
            GameCanvas::keysHeld[9] = true;
            GameCanvas::pointerReleased = true;
            canvas->keyPressed(code);
            // Codes -1 to -5 belong to indexes 21 to 25; for example, -3 gives 20 + 3 = 23.
            const size_t number = code == -5 ? 25 : size_t(20 - code);
            EXPECT_EQ(GameCanvas::keysPressed[number], !c.lockHolds);
            EXPECT_EQ(GameCanvas::keysPressed[3], !c.lockHolds);
            EXPECT_EQ(GameCanvas::keysHeld[9], !c.lockHolds);
            EXPECT_EQ(GameCanvas::pointerReleased, !c.lockHolds);
        }
    }
}

TEST_F(CanvasCycleTest, TheNoticeScrollsOnlyOverTheWorldAndGoesAfterItsHold) {
    GameCanvas::currentScreen = std::make_shared<RecordingScreen>();
    canvas->showScrollingNotice("news");
    const int32_t start = GameCanvas::noticeX;
    client->tick(3);
    // Three ticks on another screen leave the notice where it started, so its scroll time is not
    // used up while the world is out of view.
    EXPECT_EQ(GameCanvas::noticeX, start);

    GameCanvas::currentScreen = GameScreen::getInstance();
    client->tick();
    EXPECT_EQ(GameCanvas::noticeX, start - 2);
    // Two pixels a tick until it stands at 60, then it holds for 150 ticks more.
    int ticks = 1;
    // noticeStep reaches 0 when the notice stops moving. The limit of 1000 ticks makes a notice
    // that never stops fail the checks below instead of hanging the run.
    while (GameCanvas::noticeStep != 0 && ticks < 1000) {
        client->tick();
        ++ticks;
    }
    // It stops the side panel's frame width short of 60.
    const int32_t frameWidth = CanvasGraphics::getImageWidth(SidePanel::frameImage);
    // The remainder allows for the two-pixel step on the 512 pixel wide screen. With a frame 10
    // wide the notice stops at 70; with one 11 wide, 501 % 2 = 1 and it stops at 60 + 11 - 1 = 70
    // again.
    EXPECT_EQ(GameCanvas::noticeX, 60 + frameWidth - ((GameCanvas::screenWidth - frameWidth) % 2));
    GameCanvas::noticeQueue.addElement(std::string("next"));
    // The hold is pinned to the tick: the text is still there after 149 and gone on the 150th. The
    // queued notice is taken one tick later, so there is one tick with no text between the two.
    client->tick(149);
    EXPECT_EQ(GameCanvas::noticeText, std::optional<std::string>("news"));
    client->tick();
    EXPECT_FALSE(GameCanvas::noticeText);
    client->tick();
    EXPECT_EQ(GameCanvas::noticeText, std::optional<std::string>("next"));
    EXPECT_EQ(GameCanvas::noticeStep, -1);
}

TEST_F(CanvasCycleTest, ResettingThePointerEndsTheWorldsGestures) {
    // Non-zero values are planted first, so the checks prove that resetting the canvas pointer
    // also resets the gesture state kept by the game screen.
    GameScreen::lastTapTime = 1234;
    GameScreen::dragActive = true;
    canvas->pointerPressed(5, 5);
    GameCanvas::resetPointer();
    EXPECT_FALSE(GameCanvas::pointerDown);
    EXPECT_FALSE(GameCanvas::pointerUsed);
    EXPECT_EQ(GameScreen::lastTapTime, 0);
    EXPECT_FALSE(GameScreen::dragActive);
}

TEST_F(CanvasCycleTest, TheGameScreenKnowsTheCanvassShorterSide) {
    // With the 512 x 300 canvas this is 300 + 20 = 320.
    EXPECT_EQ(GameScreen::shortSideSize, std::min(GameCanvas::screenWidth, GameCanvas::screenHeight) + 20);
}

TEST_F(CanvasCycleTest, ADragOfNinePixelsIsStillATapAndTenIsNot) {
    for (int distance : {9, 10}) {
        SCOPED_TRACE(distance);
        // Logical pixels at zoom 2: physical positions are doubled.
        client->pointerDown(100, 100);
        client->tick();
        client->pointerMove(100 + 2 * distance, 100);
        client->tick();
        client->pointerUp(100 + 2 * distance, 100);
        // The release is delivered without a tick because a tick clears pointerTapped at its end,
        // which would hide the result for both distances.
        client->frameWithoutTick();
        EXPECT_EQ(GameCanvas::pointerTapped, distance == 9);
        // Lets the tap and its release run out before the next distance starts.
        client->tick(2);
    }
}

TEST_F(CanvasCycleTest, TheDragTrailIsARingOfFour) {
    // Point i lands in slot i % 4: 1, 2 and 3 fill slots 1 to 3, 4 goes to slot 0, and 5
    // overwrites the 1 in slot 1. Slot 2 still holds 2.
    for (int i = 1; i <= 5; ++i) canvas->pointerDragged(i, i);
    EXPECT_EQ(GameCanvas::pointerTrail[0].x, 4);
    EXPECT_EQ(GameCanvas::pointerTrail[1].x, 5);
    EXPECT_EQ(GameCanvas::pointerTrail[2].x, 2);
}

TEST_F(CanvasCycleTest, AZeroSizeRectangleHoldsOnlyItsCorner) {
    canvas->pointerPressed(10, 10);
    // Both edges of the rectangle count as inside, so a width and height of 0 still leave one
    // point, (10, 10).
    EXPECT_TRUE(GameCanvas::isPointerIn(10, 10, 0, 0));
    EXPECT_FALSE(GameCanvas::isPointerIn(9, 10, 0, 0));
    EXPECT_FALSE(GameCanvas::isPointerIn(10, 11, 0, 0));
}

TEST_F(CanvasCycleTest, AQueuedNoticeWaitsForTheOneShown) {
    GameCanvas::noticeQueue.addElement(std::string("first"));
    GameCanvas::noticeQueue.addElement(std::string("second"));
    client->tick();
    EXPECT_EQ(GameCanvas::noticeText, std::optional<std::string>("first"));
    // A notice taken from the queue starts 60 pixels inside the right edge: 512 - 60 = 452.
    EXPECT_EQ(GameCanvas::noticeX, GameCanvas::screenWidth - 60);
    client->tick(5);
    EXPECT_EQ(GameCanvas::noticeText, std::optional<std::string>("first"));
    // Just the first entry has left the queue; the second stays until the shown notice is gone.
    EXPECT_EQ(GameCanvas::noticeQueue.size(), 1);
}

TEST_F(CanvasCycleTest, TheCanvasTakesTheLogicalSizeOfTheWindow) {
    EXPECT_EQ(CanvasGraphics::zoom, 2);
    // Logical sizes are physical ones divided by the zoom, so at zoom 2 a window of 1024 x 600
    // gives 512 x 300.
    EXPECT_EQ(GameCanvas::screenWidth, 512);
    EXPECT_EQ(GameCanvas::screenHeight, 300);
    EXPECT_EQ(GameCanvas::halfWidth, 256);
    EXPECT_TRUE(GameCanvas::isTouch);
    EXPECT_TRUE(GameCanvas::widthAtLeast320);
    EXPECT_EQ(KeyIndex::entries[12], 15);  // remapped on a desktop build
}

// Has no client of its own. Each test fills the store first and then starts one, since the
// settings are read during start.
class StartupTest : public test::RpgTest {};

TEST_F(StartupTest, TheStoredWindowSizeSettingChoosesTheWindow) {
    struct Case {
        int stored;  // -2: nothing stored
        int width, height;
    };
    // Among these values only 1 selects the small window; 0, 2 and an absent setting all give the
    // large one. The marker for absent is -2 because -1 is what reading an absent key returns.
    for (const Case& c : {Case{1, 720, 320}, Case{0, 1024, 600}, Case{2, 1024, 600}, Case{-2, 1024, 600}}) {
        SCOPED_TRACE(c.stored);
        resetAll();
        // resetAll leaves the store as it is, so the store is emptied separately; otherwise the
        // last row would find the 2 written by the row before it.
        LocalStore::deleteAll();
        if (c.stored != -2) LocalStore::writeInt("windowSize", c.stored);
        // The 800 x 800 passed here matches neither expected size, and with forceSize off the
        // window has to follow the setting.
        ClientHarness client({800, 800}, /*forceSize=*/false);
        client.start();
        EXPECT_EQ(client.host().windowSize(), (platform::WindowSize{c.width, c.height}));
        // The setting survives the first-run store reset that a new zoom triggers.
        EXPECT_EQ(LocalStore::readInt("windowSize"), c.stored == -2 ? -1 : c.stored);
    }
}

// A store that a previous run of this version at this zoom left, so start-up keeps it.
void seedSettledStore() {
    // Call this before the client starts. A test that stores a setting and expects it to be read
    // needs these three entries, as a start that finds them absent or different may clear the
    // store first.
    LocalStore::writeInt("storeVersion", 2);
    LocalStore::writeInt(Midlet::clientVersion, 1);
    LocalStore::writeInt("zoom", 2);
}

TEST_F(StartupTest, AFirstRunOrANewZoomClearsTheStoreButASettledOneIsKept) {
    LocalStore::writeInt("other", 5);
    {
        // The inner scope destroys the first client before the static state is reset. Its start
        // has written the zoom to the store, which is what makes the second start a settled one
        // that keeps the value.
        ClientHarness client;
        client.start();
        EXPECT_EQ(LocalStore::readInt("other"), -1);
        EXPECT_EQ(LocalStore::readInt("zoom"), 2);
    }
    resetAll();
    LocalStore::writeInt("other", 5);
    ClientHarness client;
    client.start();
    EXPECT_EQ(LocalStore::readInt("other"), 5);
}

TEST_F(StartupTest, AStoredClientTypeAboveSevenIsReplacedAndOthersAreAdopted) {
    seedSettledStore();
    // 9 lies above the limit, so start replaces it with 4 both in the store and in memory. The 7
    // used further down is the highest value that is adopted.
    LocalStore::writeInt("clientType", 9);
    {
        ClientHarness client;
        client.start();
        EXPECT_EQ(LocalStore::readInt("clientType"), 4);
        EXPECT_EQ(SystemUtil::clientType, 4);
    }
    resetAll();
    seedSettledStore();
    LocalStore::writeInt("clientType", 7);
    ClientHarness client;
    client.start();
    EXPECT_EQ(SystemUtil::clientType, 7);
}

}  // namespace
}  // namespace rpg

namespace rpg {
namespace {

// Each stored setting read at start, for the stored values 1 and 0: the world mask is left
// out unless its value is 1; the character display options are on only at 1.
TEST_F(StartupTest, TheStoredWorldMaskAndDisplaySettingsAreReadAtStart) {
    for (int32_t value : {1, 0}) {
        SCOPED_TRACE(value);
        resetAll();
        seedSettledStore();
        LocalStore::writeInt(GameScreen::WORLD_MASK_KEY, value);
        LocalStore::writeInt(Character::DISPLAY_OPTION_A_KEY, value);
        LocalStore::writeInt(Character::DISPLAY_OPTION_B_KEY, value);
        ClientHarness client;
        client.start();
        // The mask flag is inverted: a stored 1 makes noWorldMask false, and 0 makes it true. The
        // two display options follow the stored value directly.
        EXPECT_EQ(GameScreen::noWorldMask, value != 1);
        EXPECT_EQ(Character::displayOptionA, value == 1);
        EXPECT_EQ(Character::displayOptionB, value == 1);
        // The start-up pictures are there with their sizes.
        EXPECT_TRUE(GameCanvas::cornerBadgeImage);
        EXPECT_TRUE(GameCanvas::clearFieldImage);
        EXPECT_EQ(GameCanvas::frameImageWidths[1], CanvasGraphics::getImageWidth(GameCanvas::frameImages[1]));
        EXPECT_GT(GameCanvas::frameImageHeights[1], 0);
        EXPECT_TRUE(GameCanvas::standAuraImages[6]);
        EXPECT_TRUE(GameCanvas::standAuraImagesBack[6]);
    }
}

// A world view as large as the 512 x 300 screen, with 30 pixels more below it.
TEST_F(CanvasCycleTest, TheWorldViewHoldsItsEdgesAndThirtyPixelsBelow) {
    GameScreen::cameraX = 100;
    GameScreen::cameraY = 50;
    // Both far edges are inclusive: 100 + 512 = 612 across and 50 + 300 + 30 = 380 down. The four
    // outside points each miss one edge by a single pixel.
    const struct {
        int32_t x, y;
        bool inside;
    } cases[] = {{100, 50, true},  {612, 380, true}, {99, 50, false},
                 {613, 50, false}, {100, 49, false}, {100, 381, false}};
    for (const auto& c : cases) EXPECT_EQ(GameCanvas::isInWorldView(c.x, c.y), c.inside) << c.x << "," << c.y;
}

// The catch game reads digits whatever the chat box does, and locks movement as the world.
TEST_F(CanvasCycleTest, TheCatchGameTakesDigitsAndLocksMovementWithTheCharacter) {
    // Swallows key presses, so the flags checked below come from the canvas and not from the
    // game's own key handling.
    class QuietCatch final : public CatchGameScreen {
    public:
        void keyPress(int32_t) override {}
    };
    CatchGameScreen::instance = std::make_shared<QuietCatch>();
    GameCanvas::currentScreen = CatchGameScreen::instance;
    canvas->keyPressed(53);  // '5'
    EXPECT_TRUE(GameCanvas::keysPressed[5]);
    canvas->keyReleased(53);
    EXPECT_TRUE(GameCanvas::keysReleased[5]);

    // Another screen of the same kind is not the catch game: no digit there.
    GameCanvas::clearKeysPressed();
    // Recognition goes by identity with CatchGameScreen::instance, not by type: a second object of
    // the same class gets no '5'.
    GameCanvas::currentScreen = std::make_shared<QuietCatch>();
    canvas->keyPressed(53);
    EXPECT_FALSE(GameCanvas::keysPressed[5]);

    // An arrow while the character may not move drops every key.
    GameCanvas::currentScreen = CatchGameScreen::instance;
    // Index 7 is unrelated to the arrow, so its clearing shows that the lock drops earlier keys
    // too. Once unlocked, the same arrow sets index 21.
    GameCanvas::keysHeld[7] = GameCanvas::keysPressed[7] = true;
    Character::myCharacter()->inputLocked = true;
    canvas->keyPressed(-1);
    EXPECT_FALSE(GameCanvas::keysPressed[21]);
    EXPECT_FALSE(GameCanvas::keysHeld[7]);
    EXPECT_FALSE(GameCanvas::keysPressed[7]);
    Character::myCharacter()->inputLocked = false;
    canvas->keyPressed(-1);
    EXPECT_TRUE(GameCanvas::keysPressed[21]);
}

}  // namespace
}  // namespace rpg
