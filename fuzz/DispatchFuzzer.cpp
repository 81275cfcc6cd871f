// Feeds any command and body through the dispatcher, with the whole client started on the
// headless host (canvas, dialogs, screens and store in place). The first byte of an input is
// the command, the rest the body. State carries over from one input to the next, as it does
// between the messages of one connection, until every RESET_EVERY inputs the map lists are
// cleared, as a change of map would, so the heap stays flat over a long run. The canvas's
// periodic tick paints on the recording renderer: the handlers are what is fuzzed, not the
// software rasteriser. Run it with -detect_leaks=0: a leak scan after every input costs
// more than the input; the one at exit still runs.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Midlet.h"
#include "store/SystemUtil.h"
#include "dispatch/MessageHandler.h"
#include "model/BossMonster70.h"
#include "model/BossMonster71.h"
#include "model/BossMonster72.h"
#include "model/LargeSpriteMonster.h"
#include "net/AuxSession.h"
#include "app/GameSession.h"
#include "net/Message.h"
#include "net/ThreadReaper.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/RecordingRenderer.h"
#include "gfx/CanvasGraphics.h"
#include "fx/EffectList.h"
#include "screens/GameScreen.h"
#include "support/ClientHarness.h"
#include "text/UiText.h"

namespace {

// Made once and never destroyed: the client lives for the whole run, and tearing the engine
// down at exit would only race libFuzzer's own exit.
rpg::test::ClientHarness* client = nullptr;
rpg::platform::RecordingRenderer* recording = nullptr;
int inputs = 0;
constexpr int TICK_EVERY = 64;
constexpr int RESET_EVERY = 4096;

// One boss of each kind on the map, so the boss messages reach past their lookup; the
// large-sprite monster stands at index 0, where its orders are addressed.
void placeBosses() {
    rpg::GameScreen::monsters.addElement(std::make_shared<rpg::LargeSpriteMonster>(0, 100, 200, 40, 500, 1000));
    rpg::GameScreen::monsters.addElement(std::make_shared<rpg::BossMonster70>(1, 100, 300, 70, 500, 1000, 0));
    rpg::GameScreen::monsters.addElement(std::make_shared<rpg::BossMonster71>(2, 100, 300, 71, 500, 1000));
    rpg::GameScreen::monsters.addElement(std::make_shared<rpg::BossMonster72>(3, 100, 300, 72, 500, 1000));
}

// The data folder in memory where the system has one: the store writes on every login.
std::filesystem::path scratchRoot() {
    const std::filesystem::path shm = "/dev/shm";
    std::error_code error;
    return std::filesystem::is_directory(shm, error) ? shm : std::filesystem::temp_directory_path();
}

void startClient() {
    namespace fs = std::filesystem;
    const fs::path root = scratchRoot() / ("rpg-fuzz-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    ::setenv("XDG_DATA_HOME", (root / "xdg-data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root / "xdg-config").c_str(), 1);
    static rpg::platform::VirtualClock clock;
    rpg::platform::Clock::setCurrent(&clock);
    rpg::platform::FilesConfig config;
    config.dataDir = root / "data";
    config.assetsDir = RPG_ASSETS_DIR;
    std::string error;
    if (!rpg::platform::Files::configure(config, error)) {
        std::fprintf(stderr, "fuzz: %s\n", error.c_str());
        std::abort();
    }
    client = new rpg::test::ClientHarness();
    client->start();
    rpg::UiText::setLanguage(0);
    // No connection: requests the handlers send are dropped after each input.
    rpg::Midlet::host = "127.0.0.1";
    rpg::Midlet::port = 1;
    // Messages that log in start connect threads; at exit they are joined before the
    // reaper's list is destroyed (the list exists now, so this handler runs first).
    rpg::ThreadReaper::liveCount();
    recording = new rpg::platform::RecordingRenderer(1024, 600);
    rpg::CanvasGraphics::setRenderer(recording);
    placeBosses();
    std::atexit([] {
        fs::remove_all(scratchRoot() / ("rpg-fuzz-" + std::to_string(::getpid())));
        rpg::GameSession::getInstance()->close();
        rpg::AuxSession::getInstance()->close();
        rpg::ThreadReaper::reapAll();
    });
}

// The requests the handlers send go out as a connected sender would take them. With no
// connection they would stay queued for good, the heap growing with every input.
void sendQueued() {
    rpg::GameSession::getInstance()->clearSendQueue();
    rpg::AuxSession::getInstance()->clearSendQueue();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startClient();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    rpg::ByteArray body(data + 1, data + size);
    auto message = std::make_shared<rpg::Message>(int8_t(data[0]), std::move(body));
    rpg::MessageHandler::getInstance()->onMessage(message);
    sendQueued();
    // Now and then let the canvas run over what the messages left (dialogs, screens).
    if (++inputs % TICK_EVERY == 0) {
        client->tick();
        recording->clear();
        sendQueued();
    }
    if (inputs % RESET_EVERY == 0) {
        rpg::GameScreen::clearMapLists();
        rpg::EffectList::effects.removeAllElements();
        placeBosses();
    }
    return 0;
}
