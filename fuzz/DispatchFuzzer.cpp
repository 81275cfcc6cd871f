// Feeds any command and body through the dispatcher, with the whole client started on the
// headless host (canvas, dialogs, screens and store in place). The first byte of an input is
// the command, the rest the body. State carries over from one input to the next, as it does
// between the messages of one connection.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Midlet.h"
#include "app/SystemUtil.h"
#include "dispatch/MessageHandler.h"
#include "model/BossMonster70.h"
#include "model/BossMonster71.h"
#include "model/BossMonster72.h"
#include "model/LargeSpriteMonster.h"
#include "net/AuxSession.h"
#include "net/GameSession.h"
#include "net/Message.h"
#include "net/ThreadReaper.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "screens/GameScreen.h"
#include "support/ClientHarness.h"
#include "text/UiText.h"

namespace {

// Made once and never destroyed: the client lives for the whole run, and tearing the engine
// down at exit would only race libFuzzer's own exit.
rpg::test::ClientHarness* client = nullptr;
int inputs = 0;

void startClient() {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("rpg-fuzz-" + std::to_string(::getpid()));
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
    // No connection: requests the handlers send stay queued and go nowhere.
    rpg::Midlet::host = "127.0.0.1";
    rpg::Midlet::port = 1;
    // Messages that log in start connect threads; at exit they are joined before the
    // reaper's list is destroyed (the list exists now, so this handler runs first).
    rpg::ThreadReaper::liveCount();
    // One boss of each kind on the map, so the boss messages reach past their lookup; the
    // large-sprite monster stands at index 0, where its orders are addressed.
    rpg::GameScreen::monsters.addElement(std::make_shared<rpg::LargeSpriteMonster>(0, 100, 200, 40, 500, 1000));
    rpg::GameScreen::monsters.addElement(std::make_shared<rpg::BossMonster70>(1, 100, 300, 70, 500, 1000, 0));
    rpg::GameScreen::monsters.addElement(std::make_shared<rpg::BossMonster71>(2, 100, 300, 71, 500, 1000));
    rpg::GameScreen::monsters.addElement(std::make_shared<rpg::BossMonster72>(3, 100, 300, 72, 500, 1000));
    std::atexit([] {
        rpg::GameSession::getInstance()->close();
        rpg::AuxSession::getInstance()->close();
        rpg::ThreadReaper::reapAll();
    });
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
    // Now and then let the canvas run over what the messages left (dialogs, screens).
    if (++inputs % 64 == 0) client->tick();
    return 0;
}
