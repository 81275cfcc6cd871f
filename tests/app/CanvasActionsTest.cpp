#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <unistd.h>

#include "support/UiHarnessSupport.h"
#include "ui/Command.h"
#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "fx/SmallImageStore.h"
#include "ui/InputDialog.h"
#include "store/LocalStore.h"
#include "ui/MessageDialog.h"
#include "app/Midlet.h"
#include "store/SecretStore.h"
#include "ui/TextField.h"
#include "dispatch/MessageHandler.h"
#include "gfx/CanvasGraphics.h"
#include "model/Character.h"
#include "net/AuxSession.h"
#include "app/GameSession.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"
#include "screens/LoginScreen.h"
#include "screens/ServerListScreen.h"
#include "screens/SplashScreen.h"
#include "screens/StartMenuScreen.h"
#include "support/ProtocolPeer.h"
#include "support/TestFixture.h"
#include "model/Item.h"
#include "text/UiText.h"
#include "assist/BossNotice.h"
#include "panel/RankingEntry.h"
#include "panel/SidePanel.h"
#include "screens/CollectionEntry.h"
#include "screens/InfoMessage.h"
#include "screens/MissionListScreen.h"
#include "screens/RewardListPanel.h"
#include "support/DemoScript.h"

namespace rpg {
namespace {

using test::ProtocolPeer;

struct Sent {
    int8_t command;
    ByteArray body;
    bool onAux;
};

// A peer on a port that a server list can name (ports there are signed 16-bit).
std::unique_ptr<ProtocolPeer> listedPeer() {
    for (uint16_t port = uint16_t(20000 + ::getpid() % 10000); port < 32767; ++port) {
        auto peer = std::make_unique<ProtocolPeer>(port);
        if (peer->listening()) return peer;
    }
    return nullptr;
}

// A screen that fails on its way out.
class FailingScreen : public Screen {
public:
    void onLeave() override { throw std::runtime_error("leave failed"); }
};

// The whole client with a plain login screen in its slot and every request recorded.
class CanvasActionsTest : public test::UiHarnessTest {
protected:
    void SetUp() override {
        UiHarnessTest::SetUp();
        canvas = GameCanvas::instance;
        login = std::make_shared<test::PlainScreen>();
        GameCanvas::loginScreen = login;
        RequestService::setObserver([this](const Message& message, bool onAux) {
            sent.push_back({message.command, message.getData().value_or(ByteArray{}), onAux});
        });
    }

    MessageDialog& dialog() { return *GameCanvas::messageDialog; }
    bool showing(const std::string& text) {
        if (GameCanvas::currentDialog != GameCanvas::messageDialog) return false;
        std::string all;
        for (const auto& line : dialog().lines) all += (all.empty() ? "" : " ") + line;
        return all == text;
    }
    void typeIntoInputDialog(const std::string& text) {
        if (!GameCanvas::inputDialog) GameCanvas::inputDialog = InputDialog::create();
        GameCanvas::inputDialog->textField->setText(text);
    }
    size_t countOf(int8_t command, int firstByte) const {
        size_t n = 0;
        for (const Sent& s : sent) {
            if (s.command == command && !s.body.empty() && s.body[0] == firstByte) ++n;
        }
        return n;
    }
    // A connect attempt in flight is dropped without a report, and any report already in.
    static void calloffAttempt() {
        GameSession::getInstance()->abandon();
        MessageHandler::takeConnectionEvents(true);
    }
    // Real-time wait on the client's own threads, ticking the client meanwhile.
    template <class F>
    bool tickUntil(F done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5 * test::LOAD_FACTOR);
        while (std::chrono::steady_clock::now() < limit) {
            client->tick();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    // The only server of the list is the peer; the canvas connects to it.
    static void connectTo(const ProtocolPeer& peer) {
        StartMenuScreen::serverListText = "Only,127.0.0.1," + std::to_string(peer.port()) + ",0;0;0";
        StartMenuScreen::parseServerList(StartMenuScreen::serverListText);
        StartMenuScreen::chosenServerIndex = 0;
        Midlet::host = "127.0.0.1";
        Midlet::port = peer.port();
        GameCanvas::connectMain();
    }

    std::shared_ptr<GameCanvas> canvas;
    std::shared_ptr<test::PlainScreen> login;
    std::vector<Sent> sent;
};

TEST_F(CanvasActionsTest, EventsOfBothSessionsInOneTickEachGetTheirOwnHandling) {
    // The aux session connects and the game session is lost within one tick: the aux
    // session gets its client information, the game session its loss.
    MessageHandler::getInstance()->onConnectOK(false);
    MessageHandler::getInstance()->onDisconnected(true);
    client->tick();
    ASSERT_EQ(countOf(-29, 2), 1u);
    EXPECT_TRUE(sent[0].onAux);
    EXPECT_TRUE(showing(UiText::connectionLostText));
    EXPECT_TRUE(canvas->pendingReset);
    // The reset waits for the next tick, then ends on the login screen, the message still
    // showing.
    EXPECT_EQ(GameCanvas::currentScreen, screen);
    client->tick();
    EXPECT_FALSE(canvas->pendingReset);
    EXPECT_EQ(GameCanvas::currentScreen, login);
    EXPECT_TRUE(showing(UiText::connectionLostText));

    // The other way round: the game session connects, the aux session is lost (reported
    // last). The game session sends its client information; an aux loss off the start
    // menu and login screen does nothing.
    screen->switchToMe();
    GameCanvas::currentDialog.reset();
    sent.clear();
    MessageHandler::getInstance()->onConnectOK(true);
    MessageHandler::getInstance()->onDisconnected(false);
    client->tick();
    ASSERT_EQ(countOf(-29, 2), 1u);
    EXPECT_FALSE(sent[0].onAux);
    EXPECT_EQ(StartMenuScreen::connectState, 2);
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
    EXPECT_FALSE(canvas->pendingReset);
}

// A saved text that did not read and was copied aside is told to the player on the next
// tick, in a message box, once.
TEST_F(CanvasActionsTest, ATextKeptAsideIsToldOnce) {
    ASSERT_TRUE(LocalStore::writeBytes("savedText", ByteArray{0, 9, 'x'}));
    EXPECT_FALSE(LocalStore::readStringKeepingUnreadable("savedText"));
    ASSERT_FALSE(UiText::storedTextKeptAsideText.empty());
    client->tick();
    EXPECT_TRUE(showing(UiText::storedTextKeptAsideText));
    GameCanvas::currentDialog.reset();
    EXPECT_FALSE(LocalStore::readStringKeepingUnreadable("savedText"));
    client->tick();
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
}

TEST_F(CanvasActionsTest, AConnectedEventWaitsWhileTheServerListPanelShows) {
    auto list = std::dynamic_pointer_cast<ServerListScreen>(GameCanvas::serverListScreen);
    ASSERT_NE(list, nullptr);
    list->panelMode = true;
    list->switchToMe();
    MessageHandler::getInstance()->onConnectOK(true);
    MessageHandler::getInstance()->onDisconnected(false);
    client->tick();
    client->tick();
    // Both stay pending while the panel shows; the loss of the other session is handled.
    EXPECT_EQ(countOf(-29, 2), 0u);
    EXPECT_TRUE(MessageHandler::pendingConnectionEvents(true).connected);
    EXPECT_FALSE(MessageHandler::pendingConnectionEvents(false).lost);
    list->panelMode = false;
    client->tick();
    ASSERT_EQ(countOf(-29, 2), 1u);
    EXPECT_FALSE(sent[0].onAux);
    client->tick();
    EXPECT_EQ(countOf(-29, 2), 1u);
}

// The start menu shows its connection state itself: a loss there closes any dialog and tells
// nothing, and the next tick still resets to the login screen.
TEST_F(CanvasActionsTest, LosingTheConnectionOnTheStartMenuClosesTheDialogAndEndsOnTheLoginScreen) {
    GameCanvas::startMenuScreen->switchToMe();
    canvas->showOkDialog("something");
    MessageHandler::getInstance()->onDisconnected(true);
    client->tick();
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
    EXPECT_EQ(StartMenuScreen::connectState, 0);
    EXPECT_TRUE(canvas->pendingReset);
    client->tick();
    // The menu keeps no login screen of its own: the reset makes one.
    ASSERT_NE(std::dynamic_pointer_cast<LoginScreen>(GameCanvas::loginScreen), nullptr);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::loginScreen);
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
    EXPECT_EQ(StartMenuScreen::connectState, -1);
    EXPECT_TRUE(StartMenuScreen::autoConnect);
}

// Off the splash a failed connect ends on the login screen, from the start menu too once a
// login screen is made (the menu itself keeps none: its own attempts go on there).
TEST_F(CanvasActionsTest, AFailedAttemptOnTheStartMenuEndsOnTheLoginScreen) {
    auto menu = StartMenuScreen::canvasStartMenu();
    menu->switchToMe();
    GameCanvas::loginScreen = login;
    StartMenuScreen::menuMode = false;
    canvas->showOkDialogWithSpinner(UiText::waitText);
    MessageHandler::getInstance()->onConnectionFail(true);
    client->tick();
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
    EXPECT_TRUE(StartMenuScreen::menuMode);
    EXPECT_EQ(StartMenuScreen::connectState, 0);
    EXPECT_TRUE(canvas->pendingReset);
    client->tick();
    ASSERT_NE(GameCanvas::loginScreen, nullptr);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::loginScreen);
}

// Kept of the start menu's reconnect loop: a player who comes back to the menu after the
// lost-connection message's OK (which stops the loop) is not left with entries that do
// nothing; a tap on one that needs the connection starts an attempt at once.
TEST_F(CanvasActionsTest, ATapOnTheStoppedStartMenuStartsAnAttempt) {
    auto menu = StartMenuScreen::canvasStartMenu();
    menu->switchToMe();
    StartMenuScreen::menuMode = true;
    StartMenuScreen::connectState = 0;
    StartMenuScreen::autoConnect = false;
    StartMenuScreen::dialogTicks = 12;
    const auto play = menu->menuEntries.at(0);
    const int zoom = CanvasGraphics::zoom;
    client->tap(float(zoom * (play->x + play->width / 2)), float(zoom * (play->y + play->height / 2)));
    // The release reaches the menu on the next tick, the attempt starts on the one after.
    client->tick(3);
    EXPECT_TRUE(StartMenuScreen::autoConnect);
    EXPECT_GT(StartMenuScreen::dialogTicks, 12);  // a new attempt, not the old wait
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::startMenuScreen);
    calloffAttempt();
}

// A download cut off by a loss cannot go on: the load-failure box, whose OK quits, and no
// reset.
TEST_F(CanvasActionsTest, LosingTheGameSessionDuringADownloadShowsTheLoadFailure) {
    auto menu = StartMenuScreen::canvasStartMenu();
    menu->showDownloadScreen();
    StartMenuScreen::downloading = true;
    MessageHandler::dataDownloadActive = true;
    MessageHandler::getInstance()->onDisconnected(true);
    client->tick();
    ASSERT_TRUE(showing(MessageHandler::LOAD_FAILED_TEXT));
    EXPECT_EQ(dialog().centreCommand->actionId, GameCanvas::ACTION_EXIT);
    EXPECT_FALSE(canvas->pendingReset);
    client->tick();
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::startMenuScreen);
}

// With no login screen to reset to, a failure on the start menu leaves the loop going on
// there. Its count runs on while the download offer shows (no attempts are made there): the
// loop then starts with its first attempt, not with its closing question.
TEST_F(CanvasActionsTest, AFailureWhileTheDownloadIsOfferedStartsTheLoopWithAnAttempt) {
    auto menu = StartMenuScreen::canvasStartMenu();
    menu->showDownloadScreen();
    GameCanvas::loginScreen.reset();
    StartMenuScreen::autoConnect = true;
    StartMenuScreen::dialogTicks = 0;
    // Where the count stands after a few seconds of the offer.
    StartMenuScreen::retryTicks = 200;
    MessageHandler::getInstance()->onConnectionFail(true);
    client->tick();
    EXPECT_FALSE(canvas->pendingReset);
    EXPECT_TRUE(StartMenuScreen::menuMode);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::startMenuScreen);
    // The next tick is the loop's first attempt (whatever that connect then does).
    client->tick();
    EXPECT_EQ(StartMenuScreen::retryTicks, 1);
    EXPECT_EQ(StartMenuScreen::dialogTicks, StartMenuScreen::DIALOG_TICKS);
    calloffAttempt();
}

TEST_F(CanvasActionsTest, AFailedConnectOffTheSplashReturnsToTheLoginScreenNextTick) {
    StartMenuScreen::serverNames = {"Alpha", "Beta"};
    StartMenuScreen::chosenServerIndex = 1;
    LoginScreen::loginPending = true;
    StartMenuScreen::connectState = -1;
    MessageHandler::getInstance()->onConnectionFail(true);
    client->tick();
    EXPECT_FALSE(LoginScreen::loginPending);
    EXPECT_EQ(LoginScreen::serverName, "Beta");
    EXPECT_EQ(StartMenuScreen::connectState, 0);
    EXPECT_TRUE(canvas->pendingReset);
    client->tick();
    EXPECT_EQ(GameCanvas::currentScreen, login);
}

TEST_F(CanvasActionsTest, ResetToScreenCompletesWhenAStepFails) {
    ProtocolPeer peer;
    peer.standardOpening();
    peer.start();
    Midlet::host = "127.0.0.1";
    Midlet::port = peer.port();
    GameCanvas::connectMain();
    ASSERT_TRUE(peer.waitForScript());
    auto failing = std::make_shared<FailingScreen>();
    failing->switchToMe();
    StartMenuScreen::connectState = 2;
    StartMenuScreen::autoConnect = false;
    StartMenuScreen::menuMode = false;
    StartMenuScreen::retryTicks = 9;
    MessageHandler::messagesHeld = true;
    canvas->resetToScreen(login);
    EXPECT_EQ(GameCanvas::currentScreen, login);
    EXPECT_FALSE(GameSession::getInstance()->isConnected());
    EXPECT_FALSE(MessageHandler::messagesHeld);
    EXPECT_EQ(StartMenuScreen::connectState, -1);
    EXPECT_TRUE(StartMenuScreen::autoConnect);
    EXPECT_TRUE(StartMenuScreen::menuMode);
    EXPECT_EQ(StartMenuScreen::retryTicks, 0);
    EXPECT_TRUE(peer.waitForClientClose());
}

TEST_F(CanvasActionsTest, TheSplashFallbackTriesTheFirstServerThenTheThirdThenOffersToQuit) {
    auto listed = listedPeer();
    ASSERT_NE(listed, nullptr);
    ProtocolPeer& peer = *listed;
    peer.standardOpening();
    peer.start();
    SplashScreen::instance = std::make_shared<SplashScreen>();
    SplashScreen::instance->switchToMe();

    // A list loaded from the store (never parsed in this run): the quit dialog at once.
    MessageHandler::getInstance()->onConnectionFail(true);
    client->tick();
    ASSERT_TRUE(showing(UiText::connectionFailedText));
    EXPECT_EQ(dialog().centreCommand->actionId, GameCanvas::ACTION_EXIT);
    GameCanvas::currentDialog.reset();

    // The parse chooses the first server and connects there at once.
    const std::string port = std::to_string(peer.port());
    StartMenuScreen::serverListText =
        "First,127.0.0.1," + port + ",0;Second,h2,2,0;Third,localhost," + port + ",0;0;0";
    StartMenuScreen::parseServerList(StartMenuScreen::serverListText);
    StartMenuScreen::chosenServerIndex = 1;
    Midlet::host = "h2";
    MessageHandler::getInstance()->onConnectionFail(true);
    client->tick();
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
    EXPECT_EQ(Midlet::host, "127.0.0.1");
    EXPECT_EQ(Midlet::port, peer.port());
    EXPECT_EQ(StartMenuScreen::chosenServerIndex, 0);
    EXPECT_EQ(LocalStore::readInt(StartMenuScreen::SERVER_INDEX_KEY), 0);
    EXPECT_TRUE(GameSession::getInstance()->isConnected());
    ASSERT_TRUE(peer.waitForScript());

    // The first server failed too: the third is next (the re-parse must not forget the first).
    GameSession::getInstance()->close();
    MessageHandler::getInstance()->onConnectionFail(true);
    client->tick();
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
    EXPECT_EQ(Midlet::host, "localhost");
    EXPECT_EQ(StartMenuScreen::chosenServerIndex, 2);
    EXPECT_EQ(LocalStore::readInt(StartMenuScreen::SERVER_INDEX_KEY), 2);
    EXPECT_TRUE(GameSession::getInstance()->isConnected());
    calloffAttempt();

    // Both tried: only the quit dialog, no further attempt.
    GameSession::getInstance()->close();
    MessageHandler::getInstance()->onConnectionFail(true);
    client->tick();
    EXPECT_TRUE(showing(UiText::connectionFailedText));
    EXPECT_EQ(dialog().centreCommand->actionId, GameCanvas::ACTION_EXIT);
    EXPECT_FALSE(GameSession::getInstance()->isConnected());
    ASSERT_TRUE(StartMenuScreen::fallbackTried.has_value());
    EXPECT_TRUE((*StartMenuScreen::fallbackTried)[0]);
    EXPECT_TRUE((*StartMenuScreen::fallbackTried)[1]);
}

// A list of two has no third server: after the first, the quit dialog.
TEST_F(CanvasActionsTest, TheSplashFallbackOfAListOfTwoEndsAfterTheFirst) {
    SplashScreen::instance = std::make_shared<SplashScreen>();
    SplashScreen::instance->switchToMe();
    StartMenuScreen::serverListText = "First,h1,1,0;Second,h2,2,0;0;0";
    StartMenuScreen::parseServerList(StartMenuScreen::serverListText);
    StartMenuScreen::fallbackTried = std::array<bool, 2>{true, false};
    StartMenuScreen::chosenServerIndex = 0;
    Midlet::host = "h1";
    MessageHandler::getInstance()->onConnectionFail(true);
    client->tick();
    EXPECT_TRUE(showing(UiText::connectionFailedText));
    EXPECT_EQ(dialog().centreCommand->actionId, GameCanvas::ACTION_EXIT);
    EXPECT_EQ(StartMenuScreen::chosenServerIndex, 0);
    EXPECT_EQ(Midlet::host, "h1");
    EXPECT_TRUE((*StartMenuScreen::fallbackTried)[1]);
}

TEST_F(CanvasActionsTest, DialogOperationsShareTheOneMessageDialog) {
    canvas->showYesNoDialog("sure?", 77, nullptr, 78, nullptr);
    ASSERT_TRUE(showing("sure?"));
    EXPECT_EQ(dialog().leftCommand->actionId, 77);
    EXPECT_EQ(dialog().leftCommand->caption, UiText::yesCaption);
    EXPECT_EQ(dialog().centreCommand->actionId, 77);
    EXPECT_EQ(dialog().centreCommand->caption, "");
    EXPECT_EQ(dialog().rightCommand->actionId, 78);
    // A new message replaces it: one dialog at a time.
    canvas->showOkDialog("done");
    ASSERT_TRUE(showing("done"));
    EXPECT_EQ(dialog().leftCommand, nullptr);
    EXPECT_EQ(dialog().centreCommand->actionId, GameCanvas::ACTION_OK);
    canvas->showOkDialogWithSpinner("wait", 5);
    EXPECT_TRUE(dialog().withSpinner);
    EXPECT_EQ(dialog().centreCommand->caption, UiText::backCaption);
    canvas->showDialog("go", 8884, nullptr);
    EXPECT_FALSE(dialog().withSpinner);
    // Its OK fires the given action: 8884 closes the dialog and shows the login screen.
    dialog().centreCommand->performAction();
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
    EXPECT_EQ(GameCanvas::currentScreen, login);
}

TEST_F(CanvasActionsTest, TypedCodesAreCheckedBeforeTheyAreSent) {
    // 88839: five characters are too few; six ask for confirmation, whose yes sends -28/41.
    typeIntoInputDialog("12345");
    canvas->perform(88839, nullptr);
    EXPECT_TRUE(showing(UiText::codeLengthText));
    typeIntoInputDialog("123456");
    canvas->perform(88839, nullptr);
    ASSERT_TRUE(showing(UiText::codeConfirmQuestion));
    EXPECT_TRUE(sent.empty());
    dialog().leftCommand->performAction();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, -28);
    EXPECT_EQ(sent[0].body, (ByteArray{41, 0, 1, -30, 64}));

    // 888361: short, then not a number, then a number.
    sent.clear();
    typeIntoInputDialog("12");
    canvas->perform(888361, nullptr);
    EXPECT_TRUE(showing(UiText::codeTooShortText));
    typeIntoInputDialog("12ab56");
    canvas->perform(888361, nullptr);
    EXPECT_TRUE(showing(UiText::codeInvalidText));
    EXPECT_TRUE(sent.empty());
    typeIntoInputDialog("654321");
    canvas->perform(888361, nullptr);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, (ByteArray{37, 0, 9, -5, -15}));

    // 88837: trimmed; a text that is no number is not sent.
    sent.clear();
    typeIntoInputDialog(" 42 ");
    canvas->perform(88837, nullptr);
    typeIntoInputDialog("x");
    canvas->perform(88837, nullptr);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, (ByteArray{39, 0, 0, 0, 42}));
}

// Loaded game data brings the small-image store's five atlas images, once.
// The code dialog's field is a number field, which takes what the keys type: a code with a
// letter in it reaches the dialog's OK and is answered, not sent.
TEST_F(CanvasActionsTest, ACodeTypedWithALetterIsAnsweredAsNoNumber) {
    canvas->perform(88836, nullptr);
    ASSERT_EQ(GameCanvas::currentDialog, std::static_pointer_cast<Dialog>(GameCanvas::inputDialog));
    for (const char c : std::string("12ab56")) canvas->keyPressed(c);
    EXPECT_EQ(GameCanvas::inputDialog->textField->getText(), "12ab56");
    ASSERT_NE(GameCanvas::inputDialog->centreCommand, nullptr);
    GameCanvas::inputDialog->centreCommand->performAction();
    EXPECT_TRUE(showing(UiText::codeInvalidText));
    EXPECT_TRUE(sent.empty());
}

TEST_F(CanvasActionsTest, TheDataLoadedActionLoadsTheAtlasImagesWhenMissing) {
    SmallImageStore::atlasImages.reset();
    canvas->perform(9000, nullptr);
    ASSERT_TRUE(SmallImageStore::atlasImages);
    const ImagePtr first = (*SmallImageStore::atlasImages)[0];
    canvas->perform(9000, nullptr);
    EXPECT_EQ((*SmallImageStore::atlasImages)[0], first);
}

TEST_F(CanvasActionsTest, ActionsSendTheirRequestsWithTheirParameters) {
    struct Case {
        int32_t action;
        ObjectPtr param;
        int8_t command;
        ByteArray body;
    };
    typeIntoInputDialog("hi");
    const std::vector<Case> cases = {
        {8886, std::make_shared<BoxedText>("a"), 53, {0, 1, 'a'}},
        {8887, std::make_shared<BoxedInt>(5), 76, {0, 0, 0, 5}},
        {8888, std::make_shared<BoxedInt>(6), 77, {0, 0, 0, 6}},
        {8889, std::make_shared<BoxedText>("b"), 17, {0, 1, 'b'}},
        {88810, std::make_shared<BoxedInt>(7), 37, {0, 0, 0, 7}},
        {88811, nullptr, 50, {}},
        {88818, std::make_shared<BoxedInt>(3), 88, {0, 3, 0, 2, 'h', 'i'}},
        {88819, std::make_shared<BoxedInt>(4), 27, {0, 4}},
        {88829, std::make_shared<BoxedInt>(9), -28, {18, 0, 0, 0, 9, 0, 2, 'h', 'i'}},
        {100001, nullptr, -103, {0}},
        {888392, nullptr, 22, {4, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        sent.clear();
        canvas->perform(c.action, c.param);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].command, c.command);
        EXPECT_EQ(sent[0].body, c.body);
    }
    // A parameter of the wrong type is a checked fault, not a guess.
    EXPECT_THROW(canvas->perform(8887, std::make_shared<BoxedText>("5")), Fault);
}

TEST_F(CanvasActionsTest, TheLoginActionLogsInWithTheSavedLogin) {
    // A saved account without a password: the login stops at moving the focus to it.
    GameCanvas::loginScreen = nullptr;
    LocalStore::writeString(LoginScreen::SAVED_USER_KEY, "ann@example.org");
    SecretStore::writeText(LoginScreen::SAVED_PASSWORD_KEY, "");
    canvas->perform(100002, nullptr);
    auto screen = std::dynamic_pointer_cast<LoginScreen>(GameCanvas::loginScreen);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->focusIndex, 1);
    EXPECT_TRUE(screen->passwordField->isFocused());
    EXPECT_TRUE(sent.empty());
}

TEST_F(CanvasActionsTest, AgainstThePeerTheConnectedStepSendsTheClientInformationThenLogin) {
    auto listed = listedPeer();
    ASSERT_NE(listed, nullptr);
    ProtocolPeer& peer = *listed;
    peer.standardOpening().expect(-29).expect(-29);
    peer.start();
    Midlet::clientVersion = "1.0.0";
    connectTo(peer);
    // Connect, key exchange, then the canvas's connected step sends the information.
    ASSERT_TRUE(tickUntil([&] { return peer.frames().size() >= 2; }));
    EXPECT_EQ(StartMenuScreen::connectState, 2);
    EXPECT_EQ(Midlet::port, peer.port());
    EXPECT_EQ(LocalStore::readString(LocalStore::LAST_SERVER_KEY), "127.0.0.1:" + std::to_string(peer.port()));
    EXPECT_EQ(LocalStore::readInt(StartMenuScreen::SERVER_INDEX_KEY), 0);
    const auto info = peer.frames()[1];
    EXPECT_EQ(info.command, -29);
    ASSERT_FALSE(info.body.empty());
    EXPECT_EQ(info.body[0], 2);
    const std::string label = std::string(GameCanvas::CLIENT_LABEL) + RequestService::CLIENT_LABEL_SEPARATOR + "1.0.0";
    EXPECT_EQ(std::string(info.body.end() - label.size(), info.body.end()), label);

    RequestService::getInstance().login("alice", "pw", Midlet::clientVersion, 0);
    ASSERT_TRUE(peer.waitForScript());
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
    const ProtocolPeer::Bytes loginBody = {0, 0, 5, 'a', 'l', 'i', 'c', 'e', 0, 2, 'p', 'w',
                                           0, 5, '1', '.', '0', '.', '0', 0};
    EXPECT_EQ(peer.frames()[2].body, loginBody);
}

// Action 88814 sends the slots of its items' list as request 13, byte for byte, empty
// entries left out, with the wait message up; a list of only empty entries has no body.
TEST_F(CanvasActionsTest, AgainstThePeerTheItemSlotsActionSendsEachItemsSlot) {
    auto listed = listedPeer();
    ASSERT_NE(listed, nullptr);
    ProtocolPeer& peer = *listed;
    peer.standardOpening().expect(-29).expect(13, ProtocolPeer::Bytes{3, 0, 17}).expect(13, ProtocolPeer::Bytes{});
    peer.start();
    connectTo(peer);
    ASSERT_TRUE(tickUntil([&] { return peer.frames().size() >= 2; }));
    const auto slot = [](int32_t index) {
        auto item = std::make_shared<Item>();
        item->bagIndex = index;
        return item;
    };
    canvas->perform(GameCanvas::ACTION_SEND_ITEM_SLOTS,
                    std::make_shared<ItemListParam>(std::vector<ItemPtr>{slot(3), nullptr, slot(0), slot(17)}));
    EXPECT_EQ(GameCanvas::currentDialog, GameCanvas::messageDialog);
    EXPECT_TRUE(showing(UiText::waitText));
    canvas->perform(GameCanvas::ACTION_SEND_ITEM_SLOTS, std::make_shared<ItemListParam>(std::vector<ItemPtr>{nullptr}));
    ASSERT_TRUE(peer.waitForScript());
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
    // Any other parameter is a checked fault and sends nothing.
    sent.clear();
    EXPECT_THROW(canvas->perform(GameCanvas::ACTION_SEND_ITEM_SLOTS, std::make_shared<BoxedInt>(3)), Fault);
    EXPECT_TRUE(sent.empty());
}

TEST_F(CanvasActionsTest, TheZoneListIsAskedForOnlyWhileTheOwnCharacterLives) {
    canvas->perform(100005, nullptr);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, 29);
    EXPECT_FALSE(GameCanvas::currentDialog);

    sent.clear();
    Character::myCharacter()->actionState = Character::STATE_DEAD;
    canvas->perform(100005, nullptr);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(showing(UiText::whileDeadText));
}

TEST_F(CanvasActionsTest, AResetDropsTheWorldAndPlacesTheCameraForTheNextOne) {
    const std::shared_ptr<GameScreen> world = GameScreen::getInstance();
    const CharacterPtr own = Character::myCharacter();
    own->moveQueue.addElement(nullptr);
    GameScreen::characters.addElement(std::make_shared<Character>());
    GameScreen::npcs.addElement(nullptr);
    GameScreen::cameraX = 500;
    canvas->resetToScreen(login);
    EXPECT_EQ(GameCanvas::currentScreen, login);
    EXPECT_FALSE(GameScreen::instance);  // made again on next use
    EXPECT_NE(GameScreen::getInstance(), world);
    EXPECT_EQ(GameScreen::characters.size(), 0);
    EXPECT_EQ(GameScreen::npcs.size(), 0);
    // The own character is a fresh one, and the layout framed it.
    EXPECT_NE(Character::myCharacter(), own);
    EXPECT_EQ(Character::myCharacter()->moveQueue.size(), 0);
    EXPECT_EQ(GameScreen::screenWidth, GameCanvas::screenWidth);
    EXPECT_EQ(GameScreen::cameraX, 100);
}

// What the server told one login goes with the world: a later login (after a lost
// connection, a log-out or the way back to the start menu) starts with none of it. The boss
// sightings are the run's record and stay.
TEST_F(CanvasActionsTest, AResetForgetsWhatTheServerToldThisLogin) {
    const std::string appearance = test::DemoScript::bossAppearanceText();
    BossNotice::offer(appearance);
    BossTracker::onNoticeText(appearance);
    ASSERT_EQ(BossNotice::notices.size(), 1);
    ASSERT_EQ(BossTracker::sightings.size(), 1u);
    GameScreen::worldNotices.addElement(std::string("A warm wind."));
    GameCanvas::noticeQueue.addElement(std::string("Queued."));
    GameCanvas::noticeText = "Scrolling.";
    const SidePanelPtr panel = SidePanel::mainPanel();
    panel->playerList.addElement(std::make_shared<InfoMessage>("Bo"));
    panel->secondPlayerList.addElement(std::make_shared<InfoMessage>("Bo"));
    panel->messageHistory.addElement(std::make_shared<InfoMessage>("Bo: hi"));
    panel->rankingList.addElement(std::make_shared<RankingEntry>());
    panel->serverItemList.addElement(std::make_shared<Item>());
    panel->ownOffer.addElement(std::make_shared<Item>());
    panel->partnerOffer.addElement(std::make_shared<Item>());
    MissionListScreen::allEntries.addElement(std::make_shared<CollectionEntry>());
    MissionListScreen::ownedEntries.addElement(std::make_shared<CollectionEntry>());
    RewardListPanel::rewardGroups.push_back(std::make_shared<RewardGroup>());

    canvas->resetToScreen(StartMenuScreen::canvasStartMenu());
    EXPECT_EQ(BossNotice::notices.size(), 0);
    EXPECT_EQ(GameScreen::worldNotices.size(), 0);
    EXPECT_EQ(GameCanvas::noticeQueue.size(), 0);
    EXPECT_FALSE(GameCanvas::noticeText);
    EXPECT_EQ(panel->playerList.size(), 0);
    EXPECT_EQ(panel->secondPlayerList.size(), 0);
    EXPECT_EQ(panel->messageHistory.size(), 0);
    EXPECT_EQ(panel->rankingList.size(), 0);
    EXPECT_EQ(panel->serverItemList.size(), 0);
    EXPECT_EQ(panel->ownOffer.size(), 0);
    EXPECT_EQ(panel->partnerOffer.size(), 0);
    EXPECT_EQ(MissionListScreen::allEntries.size(), 0);
    EXPECT_EQ(MissionListScreen::ownedEntries.size(), 0);
    EXPECT_TRUE(RewardListPanel::rewardGroups.empty());
    EXPECT_EQ(BossTracker::sightings.size(), 1u);
}

TEST_F(CanvasActionsTest, ALostOrFailedConnectionEndsTheWaitForTheMap) {
    Character::waitingForMap = true;
    canvas->onConnectionLost(true);
    EXPECT_FALSE(Character::waitingForMap);
    Character::waitingForMap = true;
    canvas->onConnectFailed(true);
    EXPECT_FALSE(Character::waitingForMap);
}

}  // namespace
}  // namespace rpg
