/*
 * Follows the splash from the client's start to the handover, with the splash's own tick count as
 * the clock. The update that begins at count 30 reads the stored settings and loads the server
 * list, and from count 150 the splash either gives way to the start menu or reports a lost
 * connection. Some tests run the whole client tick by tick; others set the count by hand and call
 * update directly. Both kinds work on static screen fields and on LocalStore, so a test writes its
 * stored values before the tick that reads them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <unistd.h>

#include "EntryScreensSupport.h"
#include "app/Midlet.h"
#include "dispatch/MessageHandler.h"
#include "fx/SoundManager.h"
#include "app/GameSession.h"
#include "screens/GameScreen.h"
#include "screens/ServerListScreen.h"
#include "screens/SplashScreen.h"
#include "support/ProtocolPeer.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

using test::listText;
using test::ProtocolPeer;

// A peer on a port that a server list can name (ports there are signed 16-bit).
std::unique_ptr<ProtocolPeer> listedPeer() {
    // The search starts at a port taken from the process id, so that test processes running side
    // by side tend to start apart: id 12345 begins at 22345. A port that is in use gives a peer
    // that does not listen, which is dropped for the next one. The bound keeps the number within a
    // signed 16-bit value, and null means that no port was free.
    for (uint16_t port = uint16_t(20000 + ::getpid() % 10000); port < 32767; ++port) {
        auto peer = std::make_unique<ProtocolPeer>(port);
        if (peer->listening()) return peer;
    }
    return nullptr;
}

class SplashScreenTest : public test::EntryScreensTest {
protected:
    // Frames without ticks (the splash's count stands still) until the condition holds or
    // five real seconds pass: the session's threads are real.
    bool waitFor(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5 * test::LOAD_FACTOR);
        while (std::chrono::steady_clock::now() < limit) {
            if (done()) return true;
            client->frameWithoutTick();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked once more, because the condition may have come true during the last sleep.
        return done();
    }
    static bool splashShows() { return GameCanvas::currentScreen == SplashScreen::instance; }
};

TEST_F(SplashScreenTest, TheClientStartsOnTheSplashWithItsPicture) {
    ASSERT_NE(SplashScreen::instance, nullptr);
    EXPECT_TRUE(splashShows());
    EXPECT_NE(SplashScreen::splashImage, nullptr);
    EXPECT_EQ(SplashScreen::splashTicks, 0);
}

TEST_F(SplashScreenTest, ALaterStartHandsOverAtTick150OnceConnectedNotBefore) {
    auto listed = listedPeer();
    ASSERT_NE(listed, nullptr);
    ProtocolPeer& peer = *listed;
    peer.standardOpening();
    peer.start();
    StartMenuScreen::serverOverride.reset();
    StartMenuScreen::serverListText = listText({{"Here", "127.0.0.1", std::to_string(peer.port()), "0"}}, "0", "0");
    // The stored index makes this a later start. Without one the splash would open the server
    // list, as in the next test, and would not go on to the menu.
    LocalStore::writeInt(StartMenuScreen::SERVER_INDEX_KEY, 0);

    client->tick(30);
    EXPECT_FALSE(GameSession::getInstance()->isConnected());
    client->tick();  // tick 31: the list is loaded (parsed, there being no record) and connects
    EXPECT_EQ(StartMenuScreen::chosenServerIndex, 0);
    ASSERT_TRUE(waitFor([] { return GameSession::getInstance()->isConnected(); }));
    // The wait above ran frames without ticks, so the count is still 31 however long the
    // connection took; 118 more ticks bring it to 149, the last one on which the splash must stay.
    client->tick(149 - 31);
    EXPECT_EQ(SplashScreen::splashTicks, 149);
    EXPECT_TRUE(splashShows());
    client->tick();
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::startMenuScreen);
    EXPECT_TRUE(StartMenuScreen::menuMode);
}

TEST_F(SplashScreenTest, AFirstStartShowsTheServerListAtTick30) {
    // Thirty ticks leave the count at 30 with nothing loaded yet. The 31st update is the one that
    // finds 30, and it does the work.
    client->tick(30);
    EXPECT_TRUE(splashShows());
    EXPECT_EQ(StartMenuScreen::serverCount(), 0);
    client->tick();
    // The built-in list was parsed, saved and chosen from; the player picks a server now.
    EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::serverListScreen);
    EXPECT_EQ(StartMenuScreen::serverCount(), 3);
    EXPECT_NE(LocalStore::readInt(StartMenuScreen::SERVER_INDEX_KEY), -1);
    EXPECT_TRUE(LocalStore::readBytes(StartMenuScreen::SERVER_LIST_KEY).has_value());
    auto list = ServerListScreen::canvasServerList();
    EXPECT_TRUE(list->languageChooserMode);
}

TEST_F(SplashScreenTest, UnconnectedFromTick150ItRaisesTheLossOnEveryTick) {
    auto splash = SplashScreen::instance;
    // Starting at 148 jumps over the update that would have set this flag.
    splash->settingsLoaded = true;
    SplashScreen::splashTicks = 148;
    splash->update();
    // The update to 149 must report nothing. This call only looks at the events, while the loop
    // below takes them away, so a loss seen at 151 has to be a new one and not what was left from
    // 150.
    EXPECT_FALSE(MessageHandler::pendingConnectionEvents(true).lost);
    for (int tick = 150; tick < 153; ++tick) {
        splash->update();
        EXPECT_EQ(SplashScreen::splashTicks, tick);
        EXPECT_TRUE(MessageHandler::takeConnectionEvents(true).lost) << tick;
        EXPECT_TRUE(splashShows());
    }
}

TEST_F(SplashScreenTest, TheStoredSoundSettingIsReadAtTick30) {
    struct Case {
        int32_t stored;
        bool soundOn;
    };
    // The case value -1 stands for a missing key. Sound is on for 1 and for a missing key, and off
    // for other values such as 7. The flag starts as true, so 0 and 7 prove that the setting was
    // really applied.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{-1, true}, Case{7, false}}) {
        GameCanvas::soundEnabled = true;
        if (c.stored == -1) {
            LocalStore::deleteKey(SoundManager::SOUND_KEY);
        } else {
            LocalStore::writeInt(SoundManager::SOUND_KEY, c.stored);
        }
        LocalStore::writeInt(StartMenuScreen::SERVER_INDEX_KEY, 0);
        // A new splash for each case, since the one before has already loaded its settings. The
        // count is set after the switch, so that nothing done while creating or showing the screen
        // can move it away from 30.
        auto splash = SplashScreen::create();
        splash->switchToMe();
        SplashScreen::splashTicks = 30;
        splash->update();
        EXPECT_EQ(GameCanvas::soundEnabled, c.soundOn) << c.stored;
        EXPECT_TRUE(splash->settingsLoaded);
        EXPECT_EQ(SplashScreen::splashTicks, 31);
    }
}

TEST_F(SplashScreenTest, TheStoredWorldNoticeSettingShowsOrHidesTheNotices) {
    struct Case {
        int32_t stored;
        bool before, shown;
    };
    // 0 shows them, 1 hides them; without a stored value the flag stays as it was.
    for (const Case& c : {Case{0, false, true}, Case{1, true, false}, Case{-1, true, true}, Case{-1, false, false}}) {
        GameScreen::worldNoticeBarShown = c.before;
        if (c.stored == -1) {
            LocalStore::deleteKey(SplashScreen::WORLD_NOTICE_KEY);
        } else {
            LocalStore::writeInt(SplashScreen::WORLD_NOTICE_KEY, c.stored);
        }
        LocalStore::writeInt(StartMenuScreen::SERVER_INDEX_KEY, 0);
        auto splash = SplashScreen::create();
        splash->switchToMe();
        SplashScreen::splashTicks = 30;
        splash->update();
        EXPECT_EQ(GameScreen::worldNoticeBarShown, c.shown) << c.stored << " after " << c.before;
    }
}

TEST_F(SplashScreenTest, WithoutAPictureTheFirstTicksDrawNothing) {
    SplashScreen::splashImage.reset();
    client->tick(5);
    const platform::PixelBuffer shot = client->screen();
    // Compares a sample, one element in 997, with the first; a picture or text of some size would
    // break the uniform colour.
    for (size_t i = 1; i < shot.pixels.size(); i += 997) ASSERT_EQ(shot.pixels[i], shot.pixels[0]) << i;
}

TEST_F(SplashScreenTest, ATapOnTheResetCommandAsksFirst) {
    ASSERT_NE(StartMenuScreen::resetDataCommand, nullptr);
    const auto& reset = *StartMenuScreen::resetDataCommand;
    // The tap lands 10 pixels inside the command's corner. It must only raise the question; the
    // store is emptied by the yes action, which the start menu's tests cover.
    tapAt(reset.x + 10, reset.y + 10);
    ASSERT_EQ(GameCanvas::currentDialog, GameCanvas::messageDialog);
    EXPECT_EQ(GameCanvas::messageDialog->leftCommand->actionId, StartMenuScreen::ACTION_RESET_YES);
    EXPECT_EQ(GameCanvas::messageDialog->rightCommand->actionId, StartMenuScreen::ACTION_RESET_NO);
}

}  // namespace
}  // namespace rpg
