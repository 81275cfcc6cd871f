/*
 * Exercises the start menu: its connection attempts, the entries and their captions, the corner
 * icons, the download buttons and the display options. Timing tests call the menu's update through
 * menuTicks, which throws connection events away, while tests of taps and pixels run the whole
 * client through tapAt and client->tick. Most of the state is static, in StartMenuScreen,
 * GameCanvas and LocalStore, so tests set connectState and autoConnect by hand to hold the retry
 * loop still while they look at something else. Real session threads run underneath, which is why
 * the fixture waits for their reports before a test begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "EntryScreensSupport.h"
#include "assist/AssistMenuTexts.h"
#include "platform/Browser.h"
#include "platform/Input.h"
#include "ui/KeyCodeMap.h"
#include "support/ProtocolPeer.h"
#include "support/TestFixture.h"
#include "screens/Menu.h"
#include "app/Main.h"
#include "app/Midlet.h"
#include "text/UiText.h"
#include "store/SystemUtil.h"
#include "core/Utf8.h"
#include "dispatch/MessageHandler.h"
#include "fx/SoundManager.h"
#include "gfx/GameFont.h"
#include "app/GameSession.h"
#include "gfx/Image.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "screens/LoginScreen.h"
#include "screens/SelectCharacterScreen.h"
#include "screens/ServerListScreen.h"
#include "screens/StartMenuScreen.h"

namespace rpg {
namespace {

using test::listText;
using test::ProtocolPeer;

// The start menu over a list of three servers (server 1 chosen), in menu mode, current.
class StartMenuScreenTest : public test::EntryScreensTest {
protected:
    void SetUp() override {
        test::EntryScreensTest::SetUp();
        // The last field of an entry is its language, so Gamma differs from the other two. Port 1
        // is there to fail: the attempts of the retry tests must end without a connection.
        StartMenuScreen::parseServerList(
            listText({{"Alpha", "127.0.0.1", "1", "0"}, {"Beta", "127.0.0.1", "1", "0"}, {"Gamma", "127.0.0.1", "1", "1"}},
                     "0", "1"));
        menu = StartMenuScreen::canvasStartMenu();
        StartMenuScreen::menuMode = true;
        menu->switchToMe();
        // The parse tried the closed port; its failure must not reach the canvas later.
        settle();
    }
    static void waitUntilUnconnected() {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(3 * test::LOAD_FACTOR);
        // Gives up at the limit without failing the test; a connection that stays up shows in the
        // caller's own expectations.
        while (GameSession::getInstance()->isConnected() && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void settle() {
        // Two waits, because the session can stop being connected before its failure report is
        // queued. Taking the events too early would leave the report to arrive in the middle of a
        // test.
        waitUntilUnconnected();
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(3 * test::LOAD_FACTOR);
        while (!MessageHandler::pendingConnectionEvents(true).failed && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        MessageHandler::takeConnectionEvents(true);
    }
    // The start menu's own ticks, without the canvas's connection step.
    void menuTicks(int count) {
        // The events are dropped after each update, so a failed attempt never reaches the canvas
        // and the menu's own counters alone decide what happens. The tick number runs on across
        // calls, which is why later expectations are absolute numbers such as 180.
        for (int i = 0; i < count; ++i) {
            ++tick;
            menu->update();
            MessageHandler::takeConnectionEvents(true);
            MessageHandler::takeConnectionEvents(false);
        }
    }
    bool dialogShows(const std::string& text) const {
        if (!GameCanvas::currentDialog) return false;
        std::string all;
        // Joins the wrapped lines with single spaces, so the comparison does not depend on where
        // the box breaks its text.
        for (const auto& line : GameCanvas::messageDialog->lines) all += (all.empty() ? "" : " ") + line;
        return all == text;
    }
    // The ticks at which a wait dialog and the question open, counted from the call.
    void recordDialogs(int count, std::vector<int>& waits, std::vector<int>& questions) {
        const std::string question =
            UiText::connectionFailedText + StartMenuScreen::QUESTION_SEPARATOR + UiText::pickAnotherServerQuestion;
        for (int i = 0; i < count; ++i) {
            // An opening shows as the countdown jumping to its full value within one tick. The
            // value from before the tick is compared too, so that a countdown standing at full is
            // not recorded twice. A dialog opened between ticks, as by connectToChosenServer, is
            // therefore not recorded.
            const int before = StartMenuScreen::dialogTicks;
            menuTicks(1);
            if (StartMenuScreen::dialogTicks == StartMenuScreen::DIALOG_TICKS && before != StartMenuScreen::DIALOG_TICKS) {
                if (dialogShows(UiText::waitText)) {
                    waits.push_back(tick);
                    // The attempt runs on the session's thread; ticks are 20 ms apart, so
                    // it has failed well before the next ones.
                    waitUntilUnconnected();
                }
                if (dialogShows(question)) questions.push_back(tick);
            }
        }
    }
    // Looks the entry up by action, since positions shift when an account adds a line. Returns
    // null if the menu has no such entry.
    std::shared_ptr<Command> entry(int32_t action) const {
        for (const auto& e : menu->menuEntries) {
            if (e->actionId == action) return e;
        }
        return nullptr;
    }

    std::shared_ptr<StartMenuScreen> menu;
    // Counts the updates made through menuTicks only; ticks run by the client do not move it.
    int tick = 0;
};

TEST_F(StartMenuScreenTest, WithoutAConnectionItTriesFourTimesThenAsks) {
    // This call makes the first attempt and opens its wait dialog at tick 0, before the recording
    // starts. The four recorded waits are the later attempts, 30 ticks apart, and the question
    // takes the place of a fifth at 150.
    menu->connectToChosenServer();
    EXPECT_EQ(StartMenuScreen::connectState, -1);
    EXPECT_TRUE(dialogShows(UiText::waitText));
    std::vector<int> waits, questions;
    recordDialogs(210, waits, questions);
    EXPECT_EQ(waits, (std::vector<int>{30, 60, 90, 120}));
    // The question closes itself after 30 ticks and opens again at once.
    EXPECT_EQ(questions, (std::vector<int>{150, 180, 210}));
    // Yes leads to the server list; the answer closes the question.
    GameCanvas::messageDialog->leftCommand->performAction();
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::serverListScreen);
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
}

// The chosen entry's language becomes the server language and the interface's.
TEST_F(StartMenuScreenTest, ConnectingTakesTheLanguageOfTheChosenEntry) {
    // Goes to Gamma with language 1 and then back to Alpha with 0, so a language that was set once
    // and kept would fail the second round.
    for (int32_t index : {2, 0}) {
        StartMenuScreen::chosenServerIndex = index;
        menu->connectToChosenServer();
        const int8_t language = index == 2 ? 1 : 0;
        EXPECT_EQ(Midlet::serverLanguage, language) << index;
        EXPECT_EQ(UiText::language, language) << index;
    }
}

TEST_F(StartMenuScreenTest, ClientType1AsksAfterTwoCountsAndNoOnlyCloses) {
    // For this client type the question already comes at the second count: one wait at 30, then
    // the question at 60 in place of a second wait.
    SystemUtil::clientType = 1;
    menu->connectToChosenServer();
    std::vector<int> waits, questions;
    recordDialogs(60, waits, questions);
    EXPECT_EQ(waits, (std::vector<int>{30}));
    EXPECT_EQ(questions, (std::vector<int>{60}));
    GameCanvas::messageDialog->rightCommand->performAction();
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::startMenuScreen);
}

TEST_F(StartMenuScreenTest, NoStartsTheAttemptsAgain) {
    menu->connectToChosenServer();
    std::vector<int> waits, questions;
    recordDialogs(150, waits, questions);
    ASSERT_EQ(questions, (std::vector<int>{150}));
    GameCanvas::messageDialog->rightCommand->performAction();
    // The answer puts the counting back to zero but not the dialog's countdown, so the first new
    // wait comes only when the question's 30 ticks are over. From the answer at 150 to the next
    // question at 300 it is 150 ticks again, as in the first run.
    EXPECT_EQ(StartMenuScreen::retryTicks, 0);
    EXPECT_EQ(StartMenuScreen::connectState, 0);
    EXPECT_TRUE(StartMenuScreen::autoConnect);
    waits.clear();
    questions.clear();
    recordDialogs(150, waits, questions);
    // The open question runs out first (tick 180); then the counting starts over.
    EXPECT_EQ(waits, (std::vector<int>{180, 210, 240, 270}));
    EXPECT_EQ(questions, (std::vector<int>{300}));
}

TEST_F(StartMenuScreenTest, TheLoopStopsWhenConnectedAndAfterTheWaitDialogsButton) {
    menu->connectToChosenServer();
    menuTicks(5);
    // The connected state is set by hand; no session is behind it. One tick must notice it, close
    // the wait dialog and clear the countdown.
    StartMenuScreen::connectState = 2;
    menuTicks(1);
    EXPECT_EQ(GameCanvas::currentDialog, nullptr);
    EXPECT_EQ(StartMenuScreen::dialogTicks, 0);
    std::vector<int> waits, questions;
    recordDialogs(200, waits, questions);
    EXPECT_TRUE(waits.empty() && questions.empty());

    // The counting went on meanwhile: once the connection is gone, the question comes.
    StartMenuScreen::connectState = 0;
    // By now 206 ticks have passed since the call, well beyond the 150 at which the question is
    // due, so a single unconnected tick brings it up.
    recordDialogs(1, waits, questions);
    EXPECT_EQ(questions.size(), 1u);

    // The wait dialog's back: no further attempts.
    menu->connectToChosenServer();
    waits.clear();
    questions.clear();
    // The wait dialog opens on the last of these 30 ticks, so it is still open when its button is
    // pressed.
    recordDialogs(30, waits, questions);
    ASSERT_EQ(waits.size(), 1u);
    GameCanvas::messageDialog->centreCommand->performAction();
    EXPECT_FALSE(StartMenuScreen::autoConnect);
    EXPECT_EQ(StartMenuScreen::retryTicks, 0);
    recordDialogs(200, waits, questions);
    // The lists were not cleared after the button, so a size of one means that the next 200 ticks
    // added nothing.
    EXPECT_EQ(waits.size(), 1u);
    EXPECT_TRUE(questions.empty());
}

TEST_F(StartMenuScreenTest, TheTimedServerSwitchConnectsAt50AndLogsInAt100) {
    // Keeps the retry loop out, so that a dialog seen below can only come from the switch.
    StartMenuScreen::autoConnect = false;
    // The second round shows that the switch's counter went back to zero; a leftover count would
    // make the connection come before tick 50.
    for (int round = 0; round < 2; ++round) {
        sent.clear();
        StartMenuScreen::switchPending = true;
        menuTicks(49);
        EXPECT_EQ(StartMenuScreen::dialogTicks, 0) << round;
        menuTicks(1);
        // The wait dialog of the switch's connection, already one tick down.
        EXPECT_TRUE(dialogShows(UiText::waitText)) << round;
        EXPECT_EQ(StartMenuScreen::dialogTicks, StartMenuScreen::DIALOG_TICKS - 1) << round;
        EXPECT_EQ(StartMenuScreen::connectState, -1) << round;
        // Connecting turns the automatic attempts on again, so they are switched off once more
        // before the second half.
        StartMenuScreen::autoConnect = false;
        menuTicks(49);
        EXPECT_TRUE(StartMenuScreen::switchPending) << round;
        // At tick 99 the -38 message must not have gone out yet; tick 100 sends it once and ends
        // the switch. The list was emptied at the start of the round, so the count belongs to this
        // round alone.
        EXPECT_EQ(std::count(sent.begin(), sent.end(), int8_t(-38)), 0) << round;
        menuTicks(1);
        EXPECT_FALSE(StartMenuScreen::switchPending) << round;
        EXPECT_EQ(StartMenuScreen::switchTicks, 0) << round;
        EXPECT_EQ(std::count(sent.begin(), sent.end(), int8_t(-38)), 1) << round;
    }
}

TEST_F(StartMenuScreenTest, TheMenuHasFourEntriesWithoutAnAccountAndFiveWithOne) {
    ASSERT_EQ(menu->menuEntries.size(), 4u);
    EXPECT_EQ(menu->menuEntries[0]->caption, UiText::playLabel);
    EXPECT_EQ(menu->menuEntries[2]->caption, UiText::serverLabel + StartMenuScreen::CAPTION_SEPARATOR + "Beta");
    // The column is placed from the middle of the screen, half an entry's 30-pixel step up for
    // each entry, then 28 down. On a screen 600 high that is 300 - 60 + 28 = 268, with the entries
    // at 268, 298, 328 and 358.
    const int y0 = GameCanvas::screenHeight / 2 - 4 * 15 + 28;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(menu->menuEntries[size_t(i)]->y, y0 + 30 * i);
        EXPECT_EQ(menu->menuEntries[size_t(i)]->x, (GameCanvas::screenWidth - 160) / 2);
        EXPECT_EQ(menu->menuEntries[size_t(i)]->width, 160);
    }
    // The key is stored for server 1, the chosen one. The entries are built when the menu is
    // shown, so the change appears only after switchToMe; the play caption then moves from the
    // first entry to the second, with the new-guest action.
    LocalStore::writeString(LoginScreen::guestKeyOf(1), "guest-key");
    menu->switchToMe();
    ASSERT_EQ(menu->menuEntries.size(), 5u);
    EXPECT_EQ(menu->menuEntries[0]->caption, UiText::continueAsGuestLabel);
    EXPECT_EQ(menu->menuEntries[1]->actionId, StartMenuScreen::ACTION_NEW_GUEST);
    EXPECT_EQ(menu->menuEntries[1]->caption, UiText::playLabel);
}

TEST_F(StartMenuScreenTest, APlayAsCaptionOf24OrMoreIsCut) {
    const std::u32string prefix = Utf8::decode(UiText::playAsPrefix + UiText::commonSeparator);
    struct Case {
        size_t total;
        bool cut;
    };
    for (const Case& c : {Case{30, true}, Case{24, true}, Case{23, false}}) {
        // A name of narrow two-byte letters: the cut counts characters, not bytes (and the
        // caption stays narrower than its entry, which would cut it further).
        std::string name;
        // Fills the name until prefix and name together have the wanted number of characters. With
        // 24 in total the caption keeps 23 and gains the ellipsis; with 23 it stays whole,
        // although its bytes number more than 23.
        for (size_t i = prefix.size(); i < c.total; ++i) name += "í";
        LocalStore::writeString(LoginScreen::SAVED_USER_KEY, name);
        menu->switchToMe();
        const std::string whole = UiText::playAsPrefix + UiText::commonSeparator + name;
        const std::string caption = menu->menuEntries[0]->caption;
        if (c.cut) {
            EXPECT_EQ(caption, Utf8::encode(Utf8::decode(whole).substr(0, 23)) + StartMenuScreen::ELLIPSIS) << c.total;
        } else {
            EXPECT_EQ(caption, whole) << c.total;
        }
    }
}

TEST_F(StartMenuScreenTest, APlayAsCaptionWiderThanItsEntryLosesLettersAtItsEnd) {
    ASSERT_TRUE(GameFont::font06 && GameFont::font07);
    LocalStore::writeString(LoginScreen::SAVED_USER_KEY, "WWWWWWWWWWWWWW");
    menu->switchToMe();
    const std::string caption = menu->menuEntries[0]->caption;
    const std::string whole = UiText::playAsPrefix + UiText::commonSeparator + "WWWWWWWWWWWWWW";
    // Makes sure that the character limit is not what shortens this caption, so the cut must come
    // from its width in pixels.
    ASSERT_LT(Utf8::decode(whole).size(), 24u) << "short enough for the letter count to keep it whole";
    EXPECT_NE(caption, whole);
    EXPECT_EQ(caption.substr(caption.size() - 3), StartMenuScreen::ELLIPSIS);
    EXPECT_EQ(caption.rfind(UiText::playAsPrefix, 0), 0u);
    // The caption has to fit in both fonts, since their widths can differ; measuring with one
    // would not cover the other.
    for (const GameFontPtr& font : {GameFont::font06, GameFont::font07})
        EXPECT_LE(font->stringWidth(caption), Command::WIDE_WIDTH - StartMenuScreen::CAPTION_MARGIN);
}

TEST_F(StartMenuScreenTest, UntilConnectedOnlyTheServerEntryReacts) {
    // A server that takes the connection and waits: a refusal would race the menu's taps.
    ProtocolPeer peer;
    peer.expectKeyRequest();
    peer.start();
    Midlet::host = "127.0.0.1";
    Midlet::port = peer.port();
    // With the attempts off and the state unconnected, the tap itself must be what turns them on
    // again.
    StartMenuScreen::autoConnect = false;
    StartMenuScreen::connectState = 0;
    const auto login = entry(StartMenuScreen::ACTION_LOGIN);
    tapAt(login->x + 20, login->y + 10);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::startMenuScreen);
    // The tap started a connect attempt; it is called off here, and whatever it reported
    // already is handled while the menu still shows, so that a late report does not race
    // the next tap.
    EXPECT_TRUE(StartMenuScreen::autoConnect);
    StartMenuScreen::autoConnect = false;
    GameSession::getInstance()->abandon();
    client->tick(5);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::startMenuScreen);
    GameCanvas::resetPointer();
    const auto server = entry(StartMenuScreen::ACTION_SERVER_LIST);
    tapAt(server->x + 20, server->y + 10);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::serverListScreen);

    menu->switchToMe();
    // Set only now, after the earlier attempts were abandoned and the menu shown again. The same
    // login tap that merely started a connection before must now lead to the login screen.
    StartMenuScreen::connectState = 2;
    // Looked up again because showing the menu may have replaced its entries; a pointer kept from
    // before could hold an old position.
    const auto loginAgain = entry(StartMenuScreen::ACTION_LOGIN);
    tapAt(loginAgain->x + 20, loginAgain->y + 10);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::loginScreen);
}

// A desktop key going down and up, with the start menu's input pass in between.
void pressOnMenu(const std::shared_ptr<StartMenuScreen>& menu, int32_t code) {
    GameCanvas::getInstance()->keyPressed(code);
    // The input pass has to run while the key is down. The pressed state is cleared afterwards, so
    // that the next call does not perform this key a second time.
    menu->updateKey();
    GameCanvas::getInstance()->keyReleased(code);
    GameCanvas::clearKeysPressed();
}

// Codes as keyPressed takes them, already mapped from the desktop keys.
constexpr int32_t KEY_UP = -1, KEY_DOWN = -2, KEY_RETURN = -5;

TEST_F(StartMenuScreenTest, TheArrowsMoveTheShownSelectionAndReturnPerformsIt) {
    StartMenuScreen::autoConnect = false;
    StartMenuScreen::connectState = 2;
    ASSERT_EQ(menu->menuEntries.size(), 4u);
    // Returns the indices of all focused entries, so comparing with a list of one also proves that
    // no second entry is highlighted.
    auto focused = [&] {
        std::vector<int32_t> shown;
        for (size_t i = 0; i < menu->menuEntries.size(); ++i)
            if (menu->menuEntries[i]->isFocused) shown.push_back(int32_t(i));
        return shown;
    };
    menu->update();
    menu->updateKey();
    EXPECT_EQ(focused(), std::vector<int32_t>{0}) << "the first entry shows as selected";
    pressOnMenu(menu, KEY_UP);
    EXPECT_EQ(focused(), std::vector<int32_t>{3}) << "up from the first wraps to the last";
    // From entry 3 the three presses go to 0, 1 and 2, which covers the wrap downwards as well.
    pressOnMenu(menu, KEY_DOWN);
    pressOnMenu(menu, KEY_DOWN);
    pressOnMenu(menu, KEY_DOWN);
    EXPECT_EQ(focused(), std::vector<int32_t>{2});
    EXPECT_EQ(menu->menuEntries[2]->actionId, StartMenuScreen::ACTION_SERVER_LIST);
    pressOnMenu(menu, KEY_RETURN);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::serverListScreen);
}

TEST_F(StartMenuScreenTest, TheCharacterListAnswersTheArrowsReturnAndTheSoftKeys) {
    // Hides the fixture's list of the same name: here the payloads are kept, and only those of the
    // character selection.
    std::vector<ByteArray> sent;
    RequestService::setObserver([&](const Message& message, bool) {
        if (message.command == RequestService::CHARACTER_SELECT) sent.push_back(message.getData().value_or(ByteArray{}));
    });
    auto list = SelectCharacterScreen::getInstance();
    // The slots are filled before the list is shown and set up for two. The ids 11 and 12 differ
    // so that the payload tells which one was chosen.
    SelectCharacterScreen::slots = {std::make_shared<CharacterSlot>(11, "Alder", 0, 1, 2, 5),
                                    std::make_shared<CharacterSlot>(12, "Birch", 0, 1, 2, 9)};
    list->switchToMe();
    list->setupSlots(2);
    auto press = [&](int32_t code) {
        GameCanvas::getInstance()->keyPressed(code);
        list->update();
        GameCanvas::getInstance()->keyReleased(code);
        GameCanvas::clearKeysPressed();
    };
    press(KEY_DOWN);
    EXPECT_EQ(list->selectedSlot, 1);
    press(KEY_DOWN);
    EXPECT_EQ(list->selectedSlot, 0) << "down from the last slot wraps to the first";
    // Up from slot 0 wraps to slot 1, so Return must send Birch's id, 12, as the payload's last
    // byte.
    press(KEY_UP);
    press(KEY_RETURN);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].back(), 12);
    press(-21);  // F1, the left soft key, selects too
    EXPECT_EQ(sent.size(), 2u);
    press(-22);  // F2, the right soft key, goes back
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::startMenuScreen);
    // The observer holds a reference to the local list, so it has to be removed before that list
    // goes out of scope.
    RequestService::setObserver(nullptr);
}

TEST_F(StartMenuScreenTest, CancellingTheDownloadAndTheResetAnswerEmptyTheStore) {
    // The first round empties the store, so each round writes its values again and checks that
    // they are there; otherwise the second action would pass without doing anything. The reset
    // comes last because its restart dialog is examined after the loop.
    for (int32_t action : {StartMenuScreen::ACTION_CANCEL_DOWNLOAD, StartMenuScreen::ACTION_RESET_YES}) {
        LocalStore::writeString(LoginScreen::SAVED_USER_KEY, "ann");
        StartMenuScreen::saveServerList();
        ASSERT_TRUE(LocalStore::readBytes(StartMenuScreen::SERVER_LIST_KEY).has_value());
        ASSERT_NE(LocalStore::readInt(StartMenuScreen::SERVER_INDEX_KEY), -1);
        menu->perform(action, nullptr);
        EXPECT_FALSE(LocalStore::readBytes(StartMenuScreen::SERVER_LIST_KEY).has_value()) << action;
        // A missing integer reads as -1, so this means that the key is gone, not that -1 was
        // stored.
        EXPECT_EQ(LocalStore::readInt(StartMenuScreen::SERVER_INDEX_KEY), -1) << action;
        EXPECT_FALSE(LocalStore::readString(LoginScreen::SAVED_USER_KEY).has_value()) << action;
    }
    // The reset answer asks for a restart, whose OK ends the application.
    EXPECT_TRUE(dialogShows(UiText::restartText));
    EXPECT_EQ(GameCanvas::messageDialog->centreCommand->actionId, GameCanvas::ACTION_EXIT);
}

TEST_F(StartMenuScreenTest, TheDownloadButtonsStartAndCancel) {
    menu->showDownloadScreen();
    EXPECT_FALSE(StartMenuScreen::menuMode);
    ASSERT_NE(StartMenuScreen::downloadButton, nullptr);
    EXPECT_EQ(StartMenuScreen::downloadButton->caption, UiText::startDownloadCaption);
    EXPECT_EQ(StartMenuScreen::downloadCaption, UiText::waitText);
    // Pressed through the button itself. Starting sends the -74 message once and puts a cancel
    // button in the same field, with the centre command following it.
    StartMenuScreen::downloadButton->performAction();
    EXPECT_TRUE(StartMenuScreen::downloading);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), int8_t(-74)), 1);
    ASSERT_NE(StartMenuScreen::downloadButton, nullptr);
    EXPECT_EQ(StartMenuScreen::downloadButton->caption, UiText::cancelDownloadCaption);
    EXPECT_EQ(menu->centreCommand->actionId, StartMenuScreen::ACTION_CANCEL_DOWNLOAD);
    // A second start asks for nothing more.
    menu->perform(StartMenuScreen::ACTION_START_DOWNLOAD, nullptr);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), int8_t(-74)), 1);
    // The end of the download is set by hand; the next update sees 100 and removes the button.
    StartMenuScreen::downloadPercent = 100;
    menuTicks(1);
    EXPECT_EQ(StartMenuScreen::downloadButton, nullptr);

    // The retry screen leaves the downloading state, which is what lets the start action work
    // again, and makes the menu ignore data packs.
    menu->showDownloadRetry();
    EXPECT_TRUE(StartMenuScreen::ignoreDataPacks);
    EXPECT_FALSE(StartMenuScreen::downloading);
    EXPECT_EQ(menu->centreCommand->actionId, StartMenuScreen::ACTION_START_DOWNLOAD);
}

TEST_F(StartMenuScreenTest, TheCornerSoundIconTogglesAndStoresTheSound) {
    StartMenuScreen::autoConnect = false;
    const int32_t w = StartMenuScreen::infoIcon1->getWidth();
    // The corner icons stand in a row from the right edge, 5 pixels in and 10 apart, so icon n
    // begins at the screen width - n * w - (10 * n - 5). The third is the sound icon: 3 * w + 25.
    // Half a width more aims at its middle.
    const int x = GameCanvas::screenWidth - 3 * w - 25 + w / 2;
    ASSERT_TRUE(GameCanvas::soundEnabled);
    tapAt(x, 10 + w / 2);
    EXPECT_FALSE(GameCanvas::soundEnabled);
    // The stored value follows the flag, 0 for off and 1 for on, which is how the splash reads it
    // at the next start.
    EXPECT_EQ(LocalStore::readInt(SoundManager::SOUND_KEY), 0);
    tapAt(x, 10 + w / 2);
    EXPECT_TRUE(GameCanvas::soundEnabled);
    EXPECT_EQ(LocalStore::readInt(SoundManager::SOUND_KEY), 1);
    // The first info icon opens its box.
    tapAt(GameCanvas::screenWidth - w - 5 + w / 2, 10 + w / 2);
    EXPECT_TRUE(dialogShows(StartMenuScreen::INFO_TEXT_1));
}

// The globe icon opens the web link; a link that does not open tells the player why, in a
// box drawn over the menu, with a log line of its own for each cause: a link that is not a
// web link, and a browser that could not be started (the box then shows the address).
TEST_F(StartMenuScreenTest, TheWebLinkIconSaysWhyALinkDidNotOpen) {
    StartMenuScreen::autoConnect = false;
    const int32_t w = StartMenuScreen::infoIcon1->getWidth();
    const int x = GameCanvas::screenWidth - 4 * w - 35 + w / 2;
    // The opener and the link are static, so their values are kept here and put back after the
    // loop for later tests.
    const std::string keptOpener = platform::Browser::opener;
    const std::string keptLink = StartMenuScreen::webLink;
    struct Case {
        const char* link;
        const char* opener;
        platform::Browser::OpenResult result;
        std::string shown;  // empty: no box
    };
    // The command "true" ends at once with success, so it serves as a browser that starts without
    // opening anything. The second case names a program that does not exist, and the third has a
    // link that is refused although its opener would start.
    const Case cases[] = {
        {"https://example.org/", "true", platform::Browser::OpenResult::Opened, ""},
        {"https://example.org/", "no-such-opener-of-links", platform::Browser::OpenResult::LaunchFailed,
         UiText::browserFailedText + "https://example.org/"},
        {"ftp://example.org/", "true", platform::Browser::OpenResult::NotWebLink, UiText::linkRefusedText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.link) + " with " + c.opener);
        platform::Browser::opener = c.opener;
        EXPECT_EQ(platform::Browser::open(c.link), c.result);
        // The box of the case before is closed and two ticks redraw the menu, so the sampled pixel
        // shows the scene without a box. The same pixel is read after the tap to prove that the
        // box was drawn and not merely set as the current dialog.
        GameCanvas::closeDialog();
        client->tick(2);
        const uint32_t before = rgbAt(GameCanvas::screenWidth / 2, GameCanvas::screenHeight - 60);
        StartMenuScreen::webLink = c.link;
        tapAt(x, 10 + w / 2);
        client->tick(2);
        if (c.shown.empty()) {
            EXPECT_EQ(GameCanvas::currentDialog, nullptr);
        } else {
            EXPECT_TRUE(dialogShows(c.shown));
            EXPECT_NE(rgbAt(GameCanvas::screenWidth / 2, GameCanvas::screenHeight - 60), before) << "no box drawn";
        }
    }
    platform::Browser::opener = keptOpener;
    StartMenuScreen::webLink = keptLink;
}

TEST_F(StartMenuScreenTest, TheServerHintSaysClickInADesktopWindowAndTapOnAPhone) {
    StartMenuScreen::autoConnect = false;
    const int32_t w = StartMenuScreen::infoIcon1->getWidth();
    const bool wasPC = Main::isPC;
    for (const bool pc : {false, true}) {
        SCOPED_TRACE(pc ? "desktop" : "phone");
        Main::isPC = pc;
        // Closes the first round's box, so that it neither takes the tap nor stands in for the
        // second hint.
        GameCanvas::closeDialog();
        tapAt(GameCanvas::screenWidth - 2 * w - 15 + w / 2, 10 + w / 2);
        EXPECT_TRUE(dialogShows(pc ? UiText::serverEntryClickHint : std::string(StartMenuScreen::INFO_TEXT_2)));
    }
    Main::isPC = wasPC;
}

TEST_F(StartMenuScreenTest, TheConnectionLightShowsTheState) {
    StartMenuScreen::autoConnect = false;
    const auto server = entry(StartMenuScreen::ACTION_SERVER_LIST);
    // The light sits 10 pixels left of the centred caption, and the sample lies 3 pixels inside
    // it. The place thus depends on the width of the server's name in this font.
    const int x = (GameCanvas::screenWidth - GameFont::font06->stringWidth(server->caption)) / 2 - 10 + 3;
    // Loose thresholds, so that shading does not matter: 0xD02010 counts as red because 0xD0 is
    // above 0xA0 and 0x20 below 0x80. A dark pixel is neither red nor green.
    auto red = [](uint32_t rgb) { return (rgb >> 16) > 0xA0 && ((rgb >> 8) & 0xFF) < 0x80; };
    auto green = [](uint32_t rgb) { return ((rgb >> 8) & 0xFF) > 0xA0 && (rgb >> 16) < 0x80; };

    // The socket is open but the server's key has not come: it blinks as while connecting,
    // so in the first half of the 20 ticks it is dark.
    StartMenuScreen::connectState = 2;
    GameCanvas::tickCount = 4;
    client->tick();
    EXPECT_FALSE(green(rgbAt(x, server->y + 9 + 3))) << std::hex << rgbAt(x, server->y + 12);
    // With the key it is green, whatever the tick.
    ProtocolPeer peer;
    peer.standardOpening();
    peer.start();
    GameSession::getInstance()->connect("127.0.0.1", peer.port());
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(3 * test::LOAD_FACTOR);
    // The key arrives on the session's thread, so the test polls for it. Being connected is not
    // enough here; the steady green needs the key.
    while (!GameSession::getInstance()->isKeyed() && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(GameSession::getInstance()->isKeyed());
    // Set again after connecting, so that the light depends on the key alone. The tick is 4 as
    // before, in the dark half of the blink, so green now proves that the blinking has stopped.
    StartMenuScreen::connectState = 2;
    GameCanvas::tickCount = 4;
    client->tick();
    EXPECT_TRUE(green(rgbAt(x, server->y + 9 + 3))) << std::hex << rgbAt(x, server->y + 12);
    GameSession::getInstance()->close();
    StartMenuScreen::connectState = 0;
    client->tick();
    EXPECT_TRUE(red(rgbAt(x, server->y + 9 + 3))) << std::hex << rgbAt(x, server->y + 12);
    // Connecting: the connected cell one pixel lower, in the later half of every 20 ticks.
    StartMenuScreen::connectState = -1;
    GameCanvas::tickCount = 14;
    client->tick();
    EXPECT_TRUE(green(rgbAt(x, server->y + 10 + 3)));
    // Back in the first half of the blink: neither colour may show at the spot that was green at
    // 14.
    GameCanvas::tickCount = 4;
    client->tick();
    EXPECT_FALSE(green(rgbAt(x, server->y + 10 + 3)));
    EXPECT_FALSE(red(rgbAt(x, server->y + 10 + 3)));
}

TEST_F(StartMenuScreenTest, WhileADialogIsOpenTheMenuIsNotDrawn) {
    // No attempts and a connected state, so that no wait dialog can open and spoil the first
    // sample.
    StartMenuScreen::autoConnect = false;
    StartMenuScreen::connectState = 2;
    client->tick();
    const auto play = menu->menuEntries[0];
    const uint32_t withMenu = rgbAt(play->x + 5, play->y + 5);
    GameCanvas::instance->showOkDialog("hello");
    client->tick();
    // The sample lies near the first entry's corner. It must change once the entry is no longer
    // painted, although the menu is still the current screen.
    EXPECT_NE(rgbAt(play->x + 5, play->y + 5), withMenu);
}

// The settings entry opens the assist's display menu; the detail choice offered after it
// finds the bottom menu taken. The highlighted entry is the window size the client runs in
// (the harness's 1024 x 600), whatever the stored detail choice, and Escape closes the menu.
TEST_F(StartMenuScreenTest, OptionsOpenTheDisplayMenuAndTheDetailChoiceStillStores) {
    for (int lowDetail : {0, 1}) {
        LocalStore::writeInt(StartMenuScreen::LOW_GRAPHICS_KEY, lowDetail);
        menu->perform(StartMenuScreen::ACTION_OPTIONS, nullptr);
        ASSERT_TRUE(GameCanvas::menu->isOpen);
        EXPECT_EQ(GameCanvas::menu->selected, 0) << "the window's own size, not the detail choice " << lowDetail;
        const MenuPtr bar = GameCanvas::menu;
        // Lets the opening animation finish before the key is pressed. The bound of 40 keeps a
        // menu that never settles from hanging the test; the closing loop below has it for the
        // same reason.
        for (int i = 0; i < 40 && bar->isAnimating(); ++i) bar->update();
        GameCanvas::getInstance()->keyPressed(KeyCodeMap::map(platform::Key::Escape));
        bar->updateKey();
        for (int i = 0; i < 40 && bar->isOpen; ++i) bar->update();
        EXPECT_FALSE(bar->isOpen) << "Escape closes the display menu";
    }
    menu->perform(StartMenuScreen::ACTION_OPTIONS, nullptr);
    ASSERT_TRUE(GameCanvas::menu->isOpen);
    std::vector<std::string> captions;
    for (int32_t i = 0; i < GameCanvas::menu->items.size(); ++i) captions.push_back(GameCanvas::menu->items.elementAt(i)->caption);
    EXPECT_EQ(captions, std::vector<std::string>(AssistMenuTexts::DISPLAY_MENU.begin(), AssistMenuTexts::DISPLAY_MENU.end()));
    // The detail actions are performed directly, since the display menu that is open does not
    // offer them. They store 1 for low and 0 for normal, and the low choice also asks for a
    // restart.
    menu->perform(StartMenuScreen::ACTION_LOW_DETAIL, nullptr);
    EXPECT_EQ(LocalStore::readInt(StartMenuScreen::LOW_GRAPHICS_KEY), 1);
    EXPECT_TRUE(dialogShows(UiText::restartText));
    menu->perform(StartMenuScreen::ACTION_NORMAL_DETAIL, nullptr);
    EXPECT_EQ(LocalStore::readInt(StartMenuScreen::LOW_GRAPHICS_KEY), 0);
}

}  // namespace
}  // namespace rpg
