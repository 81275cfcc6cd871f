#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include <malloc.h>
#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's own count of the bytes in use (its allocator replaces malloc's).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <algorithm>
#include <chrono>
#include <iostream>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "assist/AssistFeatures.h"
#include "assist/AutoAttack.h"
#include "ui/Command.h"
#include "app/GameCanvas.h"
#include "screens/NoticeBox.h"
#include "ui/TextField.h"
#include "ui/WrappedTextEntry.h"
#include "data/TileMap.h"
#include "dispatch/MessageHandler.h"
#include "fx/AudioPlayer.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "fx/FxAssets.h"
#include "fx/SoundManager.h"
#include "fx/TransportCapsule.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/ImageCache.h"
#include "model/AchievementEntry.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "model/MapItem.h"
#include "screens/MapPopup.h"
#include "model/HarvestNpc.h"
#include "model/Monster.h"
#include "model/Skill.h"
#include "store/SystemUtil.h"
#include "app/GameSession.h"
#include "panel/ClanMember.h"
#include "panel/NoticeEntry.h"
#include "panel/SidePanel.h"
#include "model/Clan.h"
#include "screens/ChatInputBox.h"
#include "assist/MapTravel.h"
#include "assist/MapTravelRunner.h"
#include "assist/AutoTrainCommands.h"
#include "assist/AutoTrainTexts.h"
#include "assist/TrainingSpotKeeper.h"
#include "fx/Info.h"
#include "fx/InfoPanel.h"
#include "screens/InfoMessage.h"
#include "core/RandomSource.h"
#include "screens/CatchGameScreen.h"
#include "data/DataAssets.h"
#include "fx/FrameImage.h"
#include "screens/MapBackground.h"
#include "support/CanvasRecording.h"
#include "screens/ExtraFeatureWindow.h"
#include "screens/RewardListPanel.h"
#include "screens/CollectionEntry.h"
#include "screens/MissionListScreen.h"
#include "screens/GameScreen.h"
#include "screens/TaskGuideArrow.h"
#include "screens/LoginScreen.h"
#include "screens/SelectCharacterScreen.h"
#include "screens/ServerListScreen.h"
#include "screens/SplashScreen.h"
#include "screens/StartMenuScreen.h"
#include "support/Screenshots.h"
#include "support/ClientHarness.h"
#include "support/DemoScript.h"
#include "support/ProtocolPeer.h"
#include "screens/NpcDialog.h"
#include "model/Npc.h"
#include "screens/Menu.h"
#include "ui/InputDialog.h"
#include "support/TestFixture.h"
#include "app/Midlet.h"
#include "requests/RequestService.h"
#include "ui/MessageDialog.h"
#include "text/UiText.h"
#include <optional>

namespace rpg {
namespace {

using test::DemoScript;
using test::ProtocolPeer;
using platform::Key;

// One step of the road as a person walks it: what they do (keys and taps only), what the
// client then shows, and the screenshot kept of it.
struct RoadStep {
    std::string name;
    std::function<void()> act;
    std::function<bool()> done;
    std::string shot;
    // A step whose act is one tap may tap again when the client missed it (a tap in the
    // frame where a screen is being laid out): at most this many times more.
    int retries = 0;
    // Ticks between reaching the step and its picture (the screen settles).
    int settle = 8;
};

// The whole client on the headless host against the protocol peer running the demo world,
// from a fresh data folder: the splash, the language, the server, the data-pack download,
// the start menu, the login, the character list and (once they are built) the world.
class MainRoadTest : public test::RpgTest {
protected:
    // The window; the logical screen is it divided by the zoom the client chooses.
    virtual platform::WindowSize window() const { return {1024, 600}; }

    void SetUp() override {
        test::RpgTest::SetUp();
        startPeerAndClient();
        std::error_code ignored;
        std::filesystem::create_directories(shotDir(), ignored);
    }

    // A peer that plays the world's script from its start, and the client started against it.
    void startPeerAndClient() {
        std::vector<ProtocolPeer::Step> steps;
        std::string error;
        ASSERT_TRUE(ProtocolPeer::parseScript(script(), steps, error, test::builtAssetsDir().string())) << error;
        peer = std::make_unique<ProtocolPeer>();
        ASSERT_TRUE(peer->listening());
        startPeer(std::move(steps));
        client = std::make_unique<test::ClientHarness>(window());
        client->start();
        // As --server does: every server choice connects to the peer.
        StartMenuScreen::serverOverride = std::make_pair(std::string("127.0.0.1"), int32_t(peer->port()));
    }
    // The world the peer plays.
    virtual std::string script() const { return DemoScript::text(); }
    // The peer serves one client with the demo script.
    virtual void startPeer(std::vector<ProtocolPeer::Step> steps) {
        peer->setScript(std::move(steps));
        peer->start();
    }
    void TearDown() override {
        client.reset();
        if (peer) peer->stop();
        peer.reset();
        test::RpgTest::TearDown();
    }

    // Screenshots are test output, kept with the other tests' pictures, a folder for each
    // window size (the soak walks the same road on a smaller one).
    std::filesystem::path shotDir() const {
        const platform::WindowSize size = window();
        return test::screenshotFolder() / "e2e" / (std::to_string(size.width) + "x" + std::to_string(size.height));
    }
    void shoot(const std::string& name) {
        const auto path = shotDir() / (name + ".png");
        EXPECT_TRUE(client->writeScreenshot(path.string())) << path;
        test::keepScreenshot(path);
    }

    // Ticks (the session threads are real, so with short real pauses) until the condition
    // holds; at most `seconds` of real time.
    bool runUntil(const std::function<bool()>& done, int seconds = 20) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds * test::LOAD_FACTOR);
        while (std::chrono::steady_clock::now() < limit) {
            if (done()) return true;
            client->tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    // A tap in logical pixels (the canvas sees the release one tick later).
    void tapAt(int x, int y) {
        const int zoom = CanvasGraphics::zoom;
        client->tap(float(x * zoom), float(y * zoom));
        client->tick();
    }
    void tapCommand(const std::shared_ptr<Command>& command) {
        ASSERT_NE(command, nullptr);
        tapAt(command->x + command->width / 2, command->y + command->height / 2);
    }
    void tapField(const TextFieldPtr& field) {
        ASSERT_NE(field, nullptr);
        tapAt(field->x + 10, field->y + 5);
        client->tick();
    }

    std::string describe() const {
        std::string text = "peer saw:";
        for (const auto& frame : peer->frames()) {
            text += " " + std::to_string(frame.command);
            // A position report names where the character was: x, then y when it changed.
            const auto& b = frame.body;
            if (frame.command == -7 && b.size() >= 3) text += "(" + std::to_string(int16_t(b[1] << 8 | b[2]));
            if (frame.command == -7 && b.size() >= 5) text += "," + std::to_string(int16_t(b[3] << 8 | b[4]));
            if (frame.command == -7 && b.size() >= 3) text += ")";
        }
        for (const auto& error : peer->errors()) text += "; " + error;
        if (!peer->connected()) text += "; the client is gone";
        if (showing(GameScreen::instance)) {
            const CharacterPtr me = Character::myCharacter();
            text += "; own at " + std::to_string(me->x) + "," + std::to_string(me->y) + " state " +
                    std::to_string(me->actionState) + (me->focusMonster ? ", a monster focused" : "") +
                    (me->focusItem ? ", an item focused" : "") + (me->skillPaint ? ", in a skill" : "") +
                    (Character::inputBlocked ? ", input blocked" : "") +
                    (NoticeBox::noticeVisible && NoticeBox::noticeIsWait ? ", a wait notice" : "");
            text += "; map " + std::to_string(TileMap::mapId) + " zone " + std::to_string(TileMap::zoneId) +
                    (Character::waitingForMap ? ", waiting for a map" : "") +
                    (MessageHandler::messagesHeld ? ", messages held" : "") + ", " +
                    std::to_string(TransportCapsule::capsules.size()) + " capsule(s)";
        }
        return text;
    }
    size_t count(int command) const {
        size_t n = 0;
        for (const auto& frame : peer->frames()) n += frame.command == int8_t(command);
        return n;
    }
    bool peerSaw(int command) const { return count(command) > 0; }
    // The frames of the command with exactly this body.
    size_t count(int command, const ProtocolPeer::Bytes& body) const {
        size_t n = 0;
        for (const auto& frame : peer->frames()) n += frame.command == int8_t(command) && frame.body == body;
        return n;
    }
    bool peerSaw(int command, const ProtocolPeer::Bytes& body) const { return count(command, body) > 0; }
    // A tap on a point of the world (the camera's offset taken off).
    void tapWorld(int x, int y) { tapAt(x - GameScreen::cameraX, y - GameScreen::cameraY); }
    // The own character standing (not jumping or falling) on the ground row at `groundY`.
    static bool standsOn(int groundY) {
        const CharacterPtr me = Character::myCharacter();
        return me->y == groundY && me->actionState == Character::STATE_STAND;
    }
    // The first monster's drop while it lies on the ground.
    static MapItemPtr dropOnGround() {
        for (int32_t i = 0; i < GameScreen::mapItems.size(); ++i) {
            const MapItemPtr item = GameScreen::mapItems.elementAt(i);
            if (item && item->mapItemId == DemoScript::FIRST_DROP_ID) return item;
        }
        return nullptr;
    }

    static bool showing(const std::shared_ptr<Screen>& screen) {
        return screen != nullptr && GameCanvas::currentScreen == screen;
    }
    static bool onMap(int mapId) {
        return showing(GameScreen::instance) && TileMap::mapId == mapId && !Character::waitingForMap;
    }

    // The road from a fresh start to the character list, by a typed login or as a guest.
    std::vector<RoadStep> entryRoad(bool typed) {
        std::vector<RoadStep> road;
        road.push_back({"the splash", [] {}, [] { return showing(SplashScreen::instance); }, "01-splash"});
        // A first start opens the server list on its language chooser and connects to the
        // chosen server at once; the server's data-pack version, new to this client, then
        // turns the start menu to its download offer.
        const auto downloadOffered = [] {
            return showing(GameCanvas::startMenuScreen) && GameSession::getInstance()->isConnected() &&
                   !StartMenuScreen::dataReady && StartMenuScreen::downloadButton != nullptr;
        };
        // The chooser lasts only until the version comes: a server that answers within the
        // frame that opened it (a loaded machine paints slowly) replaces it before any tick
        // ends on it, and the road goes on from the offer.
        road.push_back({"the first start's language chooser", [] {},
                        [downloadOffered] {
                            return (showing(GameCanvas::serverListScreen) &&
                                    ServerListScreen::canvasServerList()->languageChooserMode) ||
                                   downloadOffered();
                        },
                        "02-language", 0, 0});
        road.push_back({"the download offer: the server's data pack is new to this client", [] {}, downloadOffered,
                        "03-download"});
        road.push_back({"the start menu after the download", [this] { tapCommand(StartMenuScreen::downloadButton); },
                        [] {
                            return StartMenuScreen::dataReady && StartMenuScreen::menuMode &&
                                   showing(GameCanvas::startMenuScreen);
                        },
                        "04-startmenu", 2});
        if (typed) {
            road.push_back({"the login screen",
                            [this] { tapCommand(StartMenuScreen::canvasStartMenu()->menuEntries.at(1)); },
                            [] { return showing(LoginScreen::canvasLoginScreen()); }, "05-login", 2});
            road.push_back({"a typed login, answered with the character list",
                            [this] {
                                auto login = LoginScreen::canvasLoginScreen();
                                tapField(login->userField);
                                client->typeText("demo@example.org");
                                tapField(login->passwordField);
                                client->typeText("demo-pass");
                                client->tick();
                                shoot("05b-login-typed");
                                // OK keeps the account and goes back to the start menu, whose
                                // play entry then logs in with it.
                                tapCommand(login->okCommand);
                                runUntil([] { return showing(GameCanvas::startMenuScreen); });
                                tapCommand(StartMenuScreen::canvasStartMenu()->menuEntries.at(0));
                            },
                            [] {
                                return showing(SelectCharacterScreen::instance) && !SelectCharacterScreen::slots.empty() &&
                                       !NoticeBox::noticeVisible;
                            },
                            "06-select"});
        } else {
            road.push_back({"play as a guest, answered with the character list",
                            [this] { tapCommand(StartMenuScreen::canvasStartMenu()->menuEntries.at(0)); },
                            [] {
                                return showing(SelectCharacterScreen::instance) && !SelectCharacterScreen::slots.empty() &&
                                       !NoticeBox::noticeVisible;
                            },
                            "06-select-guest", 2});
        }
        return road;
    }

    // A first start walked into the meadow: the entry road, the character chosen, the map entered.
    std::string walkIntoTheMeadow() {
        auto road = entryRoad(false);
        const auto world = worldRoad();
        road.push_back(world[0]);
        road.push_back(world[1]);
        return walk(road);
    }

    // From the character list into the world and through it.
    std::vector<RoadStep> worldRoad() {
        std::vector<RoadStep> road;
        road.push_back({"select the character: the choice goes to the server",
                        [this] {
                            auto select = SelectCharacterScreen::getInstance();
                            tapAt(select->slotX.at(0), select->slotY.at(0));
                            shoot("06b-select-chosen");
                            tapCommand(select->selectCommand);
                        },
                        [this] {
                            const test::ProtocolPeer::Bytes chosen = {0, 0, 0x01, 0xF5};  // 501
                            for (const auto& frame : peer->frames()) {
                                if (frame.command == -38 && frame.body == chosen) return true;
                            }
                            return false;
                        },
                        "06c-selected", 2});
        road.push_back({"the world: the character's record, items and the meadow", [] {},
                        [] {
                            return onMap(DemoScript::FIRST_MAP) &&
                                   Character::myCharacter()->charId == DemoScript::CHARACTER_ID &&
                                   GameScreen::monsters.size() == DemoScript::MONSTERS && GameScreen::npcs.size() == 1 &&
                                   GameScreen::mapItems.size() == DemoScript::MAP_ITEMS &&
                                   standsOn(DemoScript::START_Y);
                        },
                        "07-meadow"});
        road.push_back({"Return opens the side panel on the demo character's four tabs",
                        [this] { client->tapKey(Key::Return); },
                        [] {
                            const SidePanelPtr panel = SidePanel::mainPanel();
                            return panel->isShown && panel->contentType == SidePanel::CONTENT_MAIN &&
                                   panel->tabCount() == 4 && panel->slideOffset == panel->slideTarget;
                        },
                        "07b-side-panel"});
        // The panel opens on the tasks tab: the patrol, its two steps, "0/3".
        road.push_back({"Return on the tasks tab opens the world map of the meadow's region",
                        [this] { client->tapKey(Key::Return); },
                        [] {
                            const SidePanelPtr panel = SidePanel::mainPanel();
                            return panel->contentType == SidePanel::CONTENT_WORLD_MAP && SidePanel::worldMapImage &&
                                   TileMap::loadedWorldRegion == 0 && panel->ownMapX == panel->contentX + 105;
                        },
                        "07b2-world-map"});
        road.push_back({"F2 goes back from the world map to the main panel's tasks tab",
                        [this] { client->tapKey(Key::F2); },
                        [] {
                            const SidePanelPtr panel = SidePanel::mainPanel();
                            return panel->isShown && panel->contentType == SidePanel::CONTENT_MAIN &&
                                   panel->tabIndex == 0 && panel->slideOffset == 0;
                        },
                        "07b3-back-to-tasks"});
        road.push_back({"Right moves the panel to its bag tab", [this] { client->tapKey(Key::Right); },
                        [] { return SidePanel::mainPanel()->tabIndex == 1; }, "07c-side-panel-bag"});
        road.push_back({"F2 closes the panel once its opening guard has run out",
                        [this] {
                            client->tick(SidePanel::OPEN_GUARD_TICKS);
                            client->tapKey(Key::F2);
                        },
                        [] { return !SidePanel::mainPanel()->isShown; }, "07d-side-panel-closed"});
        road.push_back({"walk right by keys to the flower: it blooms as the character comes near",
                        [this] {
                            client->pressKey(Key::Right);
                            runUntil([] { return Character::myCharacter()->x >= DemoScript::FLOWER_X - 45; });
                            client->releaseKey(Key::Right);
                        },
                        [] {
                            const EffectPtr flower = EffectList::find(FxAssets::FLOWER_EFFECT);
                            return flower && flower->holding && flower->position >= FxAssets::FLOWER_IDLE_FRAMES &&
                                   EffectList::find(FxAssets::FLAG_EFFECT);
                        },
                        "08a-flower", 0, 3});
        road.push_back({"walk right: the position goes to the server",
                        [this] {
                            client->pressKey(Key::Right);
                            client->tick(40);
                            client->releaseKey(Key::Right);
                        },
                        [this] { return peerSaw(-7) && Character::myCharacter()->x > DemoScript::START_X; }, "08-walked"});
        road.push_back({"attack the nearest monster by two taps: hits come back until it falls",
                        [this] {
                            const MonsterPtr target = GameScreen::monsters.elementAt(0);
                            ASSERT_NE(target, nullptr);
                            // The first tap focuses it, the second attacks and goes on attacking.
                            tapWorld(target->x, target->y - 10);
                            client->tick();
                            tapWorld(target->x, target->y - 10);
                        },
                        [this] {
                            // The picture of a hit: its spark at the monster, mid-way.
                            const EffectPtr spark = EffectList::find(FxAssets::HIT_EFFECT);
                            if (!sparkShot && spark && spark->visible && spark->position >= 2) {
                                sparkShot = true;
                                shoot("09a-hit-spark");
                            }
                            const MonsterPtr target = GameScreen::monsters.elementAt(0);
                            return count(54) >= size_t(DemoScript::MONSTER_HP / DemoScript::HIT) && target &&
                                   (target->monsterState == Monster::DYING || target->monsterState == Monster::DEAD);
                        },
                        "09-attack", 1});
        road.push_back({"the peer counts the slime for the patrol: one of three", [] {},
                        [] {
                            const auto task = Character::myCharacter()->taskRecord;
                            return task && task->stepIndex == 0 && task->progressCount == 1;
                        },
                        "09b-patrol-counted", 0, 0});
        road.push_back({"pick up what the monster dropped, by two taps",
                        [this] {
                            // A step aside ends the attacking; the drop lands at the monster's feet.
                            client->tapKey(Key::Left);
                            runUntil([] { return dropOnGround() != nullptr; });
                            const MapItemPtr drop = dropOnGround();
                            ASSERT_NE(drop, nullptr);
                            client->tick(10);
                            tapWorld(drop->x, drop->y - 45);
                            client->tick();
                            tapWorld(drop->x, drop->y - 45);
                        },
                        [this] {
                            const ProtocolPeer::Bytes dropId = {0, uint8_t(DemoScript::FIRST_DROP_ID)};
                            const bool asked = peerSaw(-20, dropId);
                            return asked && dropOnGround() == nullptr;
                        },
                        "10-picked-up", 1});
        road.push_back({"walk right through the exit to the second map",
                        [this] {
                            client->pressKey(Key::Right);
                            runUntil([this] { return peerSaw(-23); }, 30);
                            client->releaseKey(Key::Right);
                            // The arrival notice names the map and its zone.
                            runUntil([] { return onMap(DemoScript::SECOND_MAP) && NoticeBox::noticeVisible; });
                            shoot("11a-quarry-notice");
                            EXPECT_EQ(NoticeBox::noticeLine2, "Zone 1");
                        },
                        [this] {
                            strikesBefore = count(54);
                            // It came down in the capsule, which still rests beside it.
                            return onMap(DemoScript::SECOND_MAP) && standsOn(DemoScript::SECOND_GROUND_Y) &&
                                   TileMap::zoneId == 1 && !TransportCapsule::capsules.empty() &&
                                   TransportCapsule::capsules[0]->isCapsule();
                        },
                        "11-second-map"});
        road.push_back({"the capsule that brought it down rises away; then it walks on",
                        [this] {
                            runUntil([] { return TransportCapsule::capsules.empty(); }, 20);
                            walkedFrom = Character::myCharacter()->x;
                            client->pressKey(Key::Right);
                            runUntil([this] { return Character::myCharacter()->x >= walkedFrom + 24; }, 5);
                            client->releaseKey(Key::Right);
                        },
                        [this] {
                            return TransportCapsule::capsules.empty() && !Character::myCharacter()->inTransport &&
                                   Character::myCharacter()->x >= walkedFrom + 24;
                        },
                        "11a-capsule-gone"});
        road.push_back({"on the quarry by keys: Tab focuses its monster, 1 strikes it with the first slot's skill",
                        [this] {
                            client->tapKey(Key::Tab);
                            // As a person does: the strike once the focus is seen on the monster.
                            runUntil([] { return Character::myCharacter()->focusMonster == GameScreen::monsters.elementAt(0); },
                                     5);
                            client->tapKey(Key::Num1);
                        },
                        [this] {
                            const MonsterPtr quarry = GameScreen::monsters.elementAt(0);
                            return Character::myCharacter()->focusMonster == quarry && count(54) > strikesBefore;
                        },
                        "11b-quarry-strike"});
        road.push_back({"walk left through its exit back to the meadow",
                        [this] {
                            client->pressKey(Key::Left);
                            runUntil([this] { return count(-23) >= 2; }, 30);
                            client->releaseKey(Key::Left);
                        },
                        [] {
                            return onMap(DemoScript::FIRST_MAP) && standsOn(DemoScript::START_Y) &&
                                   Character::myCharacter()->x < DemoScript::EXIT_LEFT &&
                                   GameScreen::monsters.size() == DemoScript::MONSTERS;
                        },
                        "12-back-on-meadow"});
        return road;
    }

    // Moves the selection of the main panel's open list to the row by Down or Up.
    void toRow(int32_t row) {
        const int32_t steps = row - SidePanel::mainPanel()->selectedRow;
        for (int32_t i = 0; i < std::abs(steps); ++i) client->tapKey(steps > 0 ? Key::Down : Key::Up);
    }

    // Once the last menu has gone: the row by keys, Return for its item menu, then the
    // menu's entry by Right and Return.
    void chooseFromItemMenu(int32_t row, int32_t entry) {
        runUntil([] { return !GameCanvas::menu->isOpen; }, 5);
        toRow(row);
        client->tapKey(Key::Return);
        runUntil([] { return GameCanvas::menu->isOpen && !GameCanvas::menu->isAnimating(); }, 5);
        for (int32_t i = 0; i < entry; ++i) client->tapKey(Key::Right);
        client->tapKey(Key::Return);
    }

    static NpcPtr warden() { return GameScreen::npcs.elementAt(0); }
    static bool menuShows(int entries) {
        return GameCanvas::menu && GameCanvas::menu->isOpen && GameCanvas::menu->items.size() == entries &&
               !GameCanvas::menu->isAnimating();
    }
    static int speechPage() { return NpcDialog::openSpeech ? NpcDialog::openSpeech->pageIndex : -1; }
    // Asks the warden for her menu again: a double click on her, once her talk cooldown is over.
    void askWarden() {
        client->tick(60);
        tapWorld(warden()->x, warden()->y - 20);
        tapWorld(warden()->x, warden()->y - 20);
    }
    // Picks the menu's entry by keys: right moves the choice on, fire takes it.
    void chooseByKeys(int entry) {
        runUntil([] { return menuShows(int(DemoScript::wardenMenu().size())); }, 5);
        for (int i = 0; i < entry; ++i) client->tapKey(Key::Right);
        client->tapKey(Key::Return);
    }

    // At the warden on the meadow, by keys and taps: a tap focuses her, a second walks to her
    // and asks for her menu, and a double tap asks again; its entries lead to her speech (paged by fire and by a tap on
    // its button, closed on its last page), her rules (closed by a tap) and her guest book
    // (typed and sent), whose answer shows in the info panel.
    std::vector<RoadStep> wardenRoad() {
        std::vector<RoadStep> road;
        road.push_back({"two taps on the warden: the character walks to her and her menu opens",
                        [this] {
                            tapWorld(warden()->x, warden()->y - 20);
                            runUntil([] { return Character::myCharacter()->focusNpc == warden(); }, 5);
                            tapWorld(warden()->x, warden()->y - 20);
                        },
                        [this] { return peerSaw(33) && menuShows(int(DemoScript::wardenMenu().size())); },
                        "w1-warden-menu", 1});
        road.push_back({"fire takes the first entry: her speech of three pages", [this] { chooseByKeys(0); },
                        [] { return speechPage() == 0 && NpcDialog::openSpeech->pages.size() == 3; }, "w2-speech"});
        road.push_back({"fire pages on", [this] { client->tapKey(Key::Return); }, [] { return speechPage() == 1; },
                        "w3-speech-page-2", 1});
        road.push_back({"a tap on the bubble's button pages on",
                        [this] {
                            client->tick(12);
                            tapCommand(NpcDialog::openSpeech->nextCommand);
                        },
                        [] { return speechPage() == 2; }, "w4-speech-last-page", 1});
        road.push_back({"fire on the last page closes the speech",
                        [this] {
                            client->tick(12);
                            client->tapKey(Key::Return);
                        },
                        [] { return !NpcDialog::openSpeech && !Character::inputBlocked; }, "w5-speech-closed", 1});
        road.push_back({"the second entry: the rules with their link",
                        [this] {
                            askWarden();
                            chooseByKeys(1);
                        },
                        [] { return NpcDialog::openLongText && NpcDialog::openLongText->thirdCommand; }, "w6-long-text"});
        road.push_back({"a tap on close ends the long text",
                        [this] {
                            client->tick(12);
                            tapCommand(NpcDialog::openLongText->thirdCommand);
                        },
                        [] { return !NpcDialog::openLongText && !Character::inputBlocked; }, "w7-long-text-closed", 1});
        road.push_back({"the fourth entry: the guest book asks for a name",
                        [this] {
                            askWarden();
                            chooseByKeys(3);
                        },
                        [] { return GameCanvas::inputDialog && GameCanvas::currentDialog == GameCanvas::inputDialog; },
                        "w8-input-prompt"});
        road.push_back({"typed and sent, the warden's answer shows beside the character",
                        [this] {
                            client->typeText("Ann");
                            client->tapKey(Key::Return);
                        },
                        [this] {
                            const auto& lines = InfoPanel::getInstance()->info->messages;
                            return peerSaw(88) && !GameCanvas::currentDialog && !lines.isEmpty() &&
                                   lines.lastElement()->text == "The warden writes your name in her book.";
                        },
                        "w9-info-panel", 0, 30});
        return road;
    }

    static CharacterPtr bo() { return GameScreen::findCharacter(DemoScript::BO_ID); }
    // Bo's character menu on the meadow, on the touch layout: a tap focuses him, a second
    // walks to him and fills the menu, and the button over him opens it with the actions
    // the server lists; Down to the wave and Return send it once the panel has slid out.
    std::vector<RoadStep> boRoad() {
        std::vector<RoadStep> road;
        // He comes down by capsule; once it has left he stands on the meadow.
        road.push_back({"Bo stands on the meadow", [] {},
                        [] { return bo() != nullptr && TransportCapsule::capsules.empty(); }, "b0-bo"});
        road.push_back({"two taps on Bo: the character walks to him and his menu is filled",
                        [this] {
                            const CharacterPtr him = bo();
                            ASSERT_NE(him, nullptr);
                            tapWorld(him->x, him->y);
                            runUntil([] { return Character::myCharacter()->focusCharacter == bo(); }, 5);
                            tapWorld(him->x, him->y);
                        },
                        [] {
                            return SidePanel::mainPanel()->commandList.size() == 2 &&
                                   Character::myCharacter()->focusButton != nullptr;
                        },
                        "b1-bo-focused", 1});
        road.push_back({"his button opens the menu with the game's entries and the server's",
                        [this] {
                            const std::shared_ptr<Command> button = Character::myCharacter()->focusButton;
                            ASSERT_NE(button, nullptr);
                            tapAt(button->x, button->y);
                        },
                        [] {
                            const SidePanelPtr panel = SidePanel::mainPanel();
                            return panel->isShown && panel->contentType == SidePanel::CONTENT_COMMANDS &&
                                   panel->commandList.size() == 4 && panel->slideOffset == panel->slideTarget &&
                                   bo() && bo()->viewText == DemoScript::BO_TITLE && !NoticeBox::noticeVisible;
                        },
                        "b2-bo-menu"});
        // The menu opens on its first row ("Add friend"): two Downs reach the wave.
        road.push_back({"Down to the wave",
                        [this] {
                            for (int i = 0; i < 2; ++i) client->tapKey(Key::Down);
                        },
                        [] {
                            const SidePanelPtr panel = SidePanel::mainPanel();
                            const auto chosen = panel->commandList.elementAt(panel->selectedRow);
                            return chosen && chosen->caption == DemoScript::WAVE_CAPTION;
                        },
                        "b3-bo-wave-chosen", 0, 2});
        road.push_back({"Return: after the slide-out the wave goes to the server",
                        [this] { client->tapKey(Key::Return); },
                        [this] {
                            const ProtocolPeer::Bytes wave = {64, 0, 0, 0x01, 0xF6, 0x01, 0x2D};  // Bo 502, wave 301
                            const bool sent = peerSaw(-30, wave);
                            return sent && !SidePanel::mainPanel()->isShown && !NoticeBox::noticeVisible;
                        },
                        "b4-bo-waved"});
        return road;
    }

    // The guide's hand on the meadow's first slime (the patrol's first step hunts there), then
    // the warden's letter game: its picture and word, the five letters tapped on the row, the
    // server's answer to each and the end of the game.
    std::vector<RoadStep> letterGameRoad() {
        std::vector<RoadStep> road;
        road.push_back({"the guide's hand points at the first slime", [] {},
                        [] {
                            const MonsterPtr first = GameScreen::monsters.elementAt(0);
                            return first && first->guideMark && TaskGuideArrow::arrowVisible &&
                                   TaskGuideArrow::arrowInWorld && std::abs(TaskGuideArrow::arrowX - first->x) <= 4 &&
                                   std::abs(TaskGuideArrow::arrowY - (first->y + 5)) <= 4;
                        },
                        "g1-guide-hand-on-slime"});
        road.push_back({"the warden's last entry starts the letter game",
                        [this] {
                            askWarden();
                            chooseByKeys(DemoScript::LETTER_GAME_OPTION);
                        },
                        [] {
                            const auto screen = GameScreen::instance;
                            return screen && screen->letterChallengeMonster && GameScreen::challengeImage &&
                                   screen->challengeLetters == DemoScript::LETTER_GAME_WORD;
                        },
                        "g2-letter-game"});
        road.push_back({"five taps on the letter row spell the word; the server ends the game",
                        [this] {
                            // The touch buttons stay with the warden while she is focused: a tap on
                            // a slime takes the focus away from her first.
                            const MonsterPtr slime = GameScreen::monsters.elementAt(0);
                            tapWorld(slime->x, slime->y - 10);
                            runUntil([&] { return Character::myCharacter()->focusMonster == slime; }, 5);
                            const int n = 5, size = GameScreen::letterCellWidth;
                            const int W = GameCanvas::screenWidth, H = GameCanvas::screenHeight;
                            for (int i = 0; i < n; ++i) {
                                tapAt(size * i + size / 2 + (W - n * size) / 2, H - 25);
                                client->tick(3);
                            }
                        },
                        [this] {
                            const auto screen = GameScreen::instance;
                            return count(-85) >= 5 && !screen->letterChallengeMonster &&
                                   screen->typedLetters == DemoScript::LETTER_GAME_WORD;
                        },
                        "g3-letter-game-done"});
        return road;
    }

    // Fishing from the warden's menu: two catches hooked by taps, the pull by F1, the result
    // box, and F2 back to the world.
    // The collection from the warden's menu, by taps: the next arrow pages on, a tap selects
    // an entry, the claim button claims it (the server answers with its new level) and the
    // back button returns to the world.
    std::vector<RoadStep> collectionRoad() {
        // A picture waits for the description to open fully: the text comes in as it opens.
        static constexpr auto descriptionOpen = [] {
            return MissionListScreen::descriptionOpenHeight == CollectionEntry::DESCRIPTION_VISIBLE;
        };
        std::vector<RoadStep> road;
        road.push_back({"the warden's collection entry opens the collection over the world",
                        [this] {
                            askWarden();
                            chooseByKeys(DemoScript::COLLECTION_OPTION);
                        },
                        [] {
                            return MissionListScreen::isCurrent() &&
                                   MissionListScreen::allEntries.size() == DemoScript::COLLECTION_ENTRIES &&
                                   MissionListScreen::descriptionOpenHeight == CollectionEntry::DESCRIPTION_VISIBLE;
                        },
                        "c1-collection"});
        road.push_back({"a tap on the second slot shows Bo's outfit",
                        [this] { tapAt(MissionListScreen::slotX(1) + 15, MissionListScreen::slotY(1) + 15); },
                        [] {
                            const auto e = MissionListScreen::getInstance()->selectedEntry;
                            return e && e->id == DemoScript::FIRST_COLLECTION_ID + 1 && e->previewCharacter &&
                                   descriptionOpen();
                        },
                        "c1c-collection-outfit", 1});
        road.push_back({"a tap on the first slot shows the tamed slime",
                        [this] { tapAt(MissionListScreen::slotX(0) + 15, MissionListScreen::slotY(0) + 15); },
                        [] {
                            const auto e = MissionListScreen::getInstance()->selectedEntry;
                            return e && e->id == DemoScript::FIRST_COLLECTION_ID && e->previewMonster &&
                                   descriptionOpen();
                        },
                        "c1b-collection-slime", 1});
        road.push_back({"a tap on the next arrow shows the second page",
                        [this] {
                            tapAt(MissionListScreen::arrowX(MissionListScreen::ARROW_NEXT) + 5,
                                  MissionListScreen::arrowY() + 5);
                        },
                        [] { return MissionListScreen::getInstance()->page == 2 && descriptionOpen(); },
                        "c2-collection-page-2", 1});
        road.push_back({"a tap on the second slot selects the seventh entry",
                        [this] { tapAt(MissionListScreen::slotX(1) + 15, MissionListScreen::slotY(1) + 15); },
                        [] {
                            const auto e = MissionListScreen::getInstance()->selectedEntry;
                            return MissionListScreen::getInstance()->page == 2 && e &&
                                   e->id == DemoScript::FIRST_COLLECTION_ID + 6 && descriptionOpen();
                        },
                        "c3-collection-selected", 1});
        road.push_back({"a tap on the claim button claims it: the server raises its level",
                        [this] {
                            tapAt(MissionListScreen::buttonX(MissionListScreen::BUTTON_CLAIM) + 5,
                                  MissionListScreen::buttonY() + 5);
                        },
                        [] {
                            const auto e = CollectionEntry::findEntry(MissionListScreen::allEntries,
                                                                      DemoScript::FIRST_COLLECTION_ID + 6);
                            return e && e->level == 1 && MissionListScreen::ownedCount == 3;
                        },
                        "c4-collection-claimed", 1});
        road.push_back({"a tap on the back button returns to the world",
                        [this] {
                            tapAt(MissionListScreen::buttonX(MissionListScreen::BUTTON_BACK) + 5,
                                  MissionListScreen::buttonY() + 5);
                        },
                        [] { return GameCanvas::currentScreen == GameScreen::instance && !GameScreen::cameraFrozen; },
                        "c5-collection-closed", 1});
        return road;
    }

    // Whether the catch game plays in the view: the own character stands inside the screen,
    // and every target in the air is inside it too, over water where it drops onto the line.
    static bool catchSpotInView() {
        const auto game = CatchGameScreen::instance;
        const CharacterPtr me = Character::myCharacter();
        const int W = GameCanvas::screenWidth, H = GameCanvas::screenHeight;
        const int dx = -GameScreen::cameraX, dy = MapBackground::groundOffsetY - GameScreen::cameraY;
        const auto inside = [&](int x, int y) { return x >= 0 && x < W && y >= 0 && y < H; };
        if (!game || !me || !inside(me->x + dx, me->y + dy - 1)) return false;
        const int tile = 24, waterRow = (game->dropLineY + 10) / tile;
        for (const CatchGameTarget& t : game->targets) {
            if (!t.visible) continue;
            if (!inside(t.x + dx, t.y + dy)) return false;
            const int col = t.x / tile;
            if (col < 0 || col >= TileMap::mapWidth || waterRow < 0 || waterRow >= TileMap::mapHeight) return false;
            if (TileMap::tiles[size_t(col + waterRow * TileMap::mapWidth)] != DataAssets::tile::WATER) return false;
        }
        return true;
    }

    // Whether a paint of the pull draws the rod whole inside the screen and the line from it
    // across the water, its first piece (the one at the rod) inside the screen too.
    static bool pullDrawnInView() {
        const auto calls = test::recordCanvasPaint(*Midlet::canvas);
        const float W = float(GameCanvas::screenWidth * CanvasGraphics::zoom);
        const float H = float(GameCanvas::screenHeight * CanvasGraphics::zoom);
        const auto inside = [&](const platform::RecordedCall& c) {
            const platform::PointF at = c.transform.apply({c.rect.x, c.rect.y});
            return at.x >= 0 && at.y >= 0 && at.x + c.rect.w <= W && at.y + c.rect.h <= H;
        };
        const auto rod = test::drawsOf(calls, CatchGameScreen::rodStrip->image);
        const auto line = test::drawsOf(calls, CatchGameScreen::lineStrip->image);
        return rod.size() == 1 && inside(rod[0]) && line.size() > 1 && inside(line[0]);
    }

    std::vector<RoadStep> fishingRoad() {
        std::vector<RoadStep> road;
        road.push_back({"the warden's last entry takes one to the reed bank and starts a fishing turn there",
                        [this] {
                            askWarden();
                            chooseByKeys(DemoScript::FISHING_OPTION);
                        },
                        [] {
                            const auto game = CatchGameScreen::instance;
                            return TileMap::mapId == DemoScript::FISHING_MAP && !Character::waitingForMap &&
                                   CatchGameScreen::isCurrent() &&
                                   game->state == CatchGameScreen::AIMING &&
                                   int(game->targets.size()) == DemoScript::FISHING_TARGETS && catchSpotInView();
                        },
                        "f1-fishing-aim"});
        road.push_back({"two taps send two catches down onto the line",
                        [this] {
                            const auto game = CatchGameScreen::instance;
                            for (int i : {1, 3}) {
                                const CatchGameTarget& t = game->targets[size_t(i)];
                                tapWorld(t.x - 5, t.y + 5);
                                client->tick(2);
                            }
                        },
                        [] { return CatchGameScreen::instance->hookedCount() == 2 && catchSpotInView(); },
                        "f2-fishing-hooked", 1});
        road.push_back({"F1 pulls: the hooked count goes to the server, the rod shows",
                        [this] { client->tapKey(Key::F1); },
                        [this] {
                            const auto game = CatchGameScreen::instance;
                            const ProtocolPeer::Bytes pull = {2, 2};
                            const bool sent = peerSaw(-127, pull);
                            // The first frame of the pull shows a picture of the character
                            // that is still being loaded; the shot is of the next one.
                            if (!pullShot && game->showPullAnimation && pullTicks++ > 0) {
                                pullShot = true;
                                pullInView = pullDrawnInView();
                                shoot("f3-fishing-pull");
                            }
                            return sent;
                        },
                        "f3b-fishing-pulled"});
        road.push_back({"the catch flies in and the result box slides down", [] {},
                        [] {
                            const auto game = CatchGameScreen::instance;
                            return game->state == CatchGameScreen::RESULT && game->resultBoxArrived() &&
                                   game->caughtItemIds.size() == 3;
                        },
                        "f4-fishing-result", 0, 20});
        road.push_back({"F2 leaves the game for the world", [this] { client->tapKey(Key::F2); },
                        [] { return showing(GameScreen::instance) && !GameScreen::hudHidden &&
                                    !GameScreen::instance->catchSpotMode; },
                        "f5-fishing-left"});
        road.push_back({"walk right along the bank through its exit back to the meadow",
                        [this] {
                            client->pressKey(Key::Right);
                            runUntil([this] { return peerSaw(-23); }, 30);
                            client->releaseKey(Key::Right);
                        },
                        [] { return onMap(DemoScript::FIRST_MAP) && standsOn(DemoScript::START_Y); },
                        "f6-fishing-back-on-meadow"});
        return road;
    }

    // On the quarry: the berry bush's state comes at entry; a tap on its bubble opens its
    // menu, whose "Pick" drops three berries.
    std::vector<RoadStep> bushRoad() {
        std::vector<RoadStep> road;
        road.push_back({"the quarry's bush shows its six berries", [] {},
                        [] {
                            return onMap(DemoScript::SECOND_MAP) && GameScreen::harvestNpc &&
                                   GameScreen::harvestNpc->pieceCount == DemoScript::BUSH_PIECES;
                        },
                        "b1-bush"});
        road.push_back({"a tap on its bubble opens its menu",
                        [this] {
                            const auto popup = GameScreen::harvestNpc->harvestPopup.lock();
                            ASSERT_NE(popup, nullptr);
                            tapWorld(popup->boxX + popup->boxWidth / 2, popup->boxY + popup->boxHeight / 2);
                        },
                        [] { return menuShows(int(std::size(DemoScript::BUSH_OPTIONS))); }, "b2-bush-menu", 1});
        road.push_back({"Pick drops three berries", [this] { client->tapKey(Key::Return); },
                        [] {
                            return GameScreen::harvestNpc->pieceCount == DemoScript::BUSH_PIECES - DemoScript::BUSH_PICKED &&
                                   !GameScreen::harvestNpc->harvesting;
                        },
                        "b3-bush-picked"});
        return road;
    }

    // Walks the steps in order; returns the name of the first step not walked yet (empty
    // when the whole road was walked).
    std::string walk(const std::vector<RoadStep>& road) {
        for (const RoadStep& step : road) {
            step.act();
            if (::testing::Test::HasFatalFailure()) return step.name;
            bool reached = runUntil(step.done, step.retries > 0 ? 5 : 20);
            for (int again = 0; !reached && again < step.retries; ++again) {
                step.act();
                reached = runUntil(step.done, 5);
            }
            client->tick(step.settle);
            shoot(step.shot);
            EXPECT_TRUE(reached) << "road step '" << step.name << "' not reached; " << describe();
            if (!reached) return step.name;
        }
        return "";
    }

    std::unique_ptr<ProtocolPeer> peer;
    std::unique_ptr<test::ClientHarness> client;
    // The attack requests seen before the keyboard strike on the second map.
    size_t strikesBefore = 0;
    int32_t walkedFrom = 0;
    // The hit spark's picture was taken.
    bool sparkShot = false;
    // The pull's picture was taken.
    bool pullShot = false;
    // The rod and the line of the pull were drawn in the view.
    bool pullInView = false;
    int pullTicks = 0;
};

}  // namespace
}  // namespace rpg

