#include "screens/StartMenuScreen.h"

#include "app/Fault.h"
#include "app/IntOps.h"
#include "app/GameCanvas.h"
#include "app/StaticReset.h"
#include "net/Log.h"
#include "text/UiText.h"

namespace rpg {

std::atomic<int32_t> StartMenuScreen::connectState{-1};
bool StartMenuScreen::autoConnect = true;
int32_t StartMenuScreen::retryTicks = 0;
bool StartMenuScreen::menuMode = false;
bool StartMenuScreen::dataReady = false;
bool StartMenuScreen::switchPending = false;
bool StartMenuScreen::downloading = false;
int32_t StartMenuScreen::downloadTotal = 0;
int32_t StartMenuScreen::downloadDone = 0;
int32_t StartMenuScreen::downloadPercent = 0;
std::string StartMenuScreen::downloadCaption;
bool StartMenuScreen::ignoreDataPacks = false;
int32_t StartMenuScreen::chosenServerIndex = 0;
std::vector<std::string> StartMenuScreen::serverNames;
std::vector<std::string> StartMenuScreen::serverHosts;
std::vector<int16_t> StartMenuScreen::serverPorts;
std::string StartMenuScreen::serverListText;
std::optional<std::array<bool, 2>> StartMenuScreen::fallbackTried;

namespace {
StaticReset startMenuReset(StartupRank::Screens, &StartMenuScreen::resetStatics);

// Every separator splits, empty pieces included.
std::vector<std::string> splitAll(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}
}  // namespace

void StartMenuScreen::resetStatics() {
    connectState = -1;
    autoConnect = true;
    retryTicks = 0;
    menuMode = false;
    dataReady = false;
    switchPending = false;
    downloading = false;
    downloadTotal = 0;
    downloadDone = 0;
    downloadPercent = 0;
    downloadCaption.clear();
    ignoreDataPacks = false;
    chosenServerIndex = 0;
    serverNames.clear();
    serverHosts.clear();
    serverPorts.clear();
    serverListText.clear();
    fallbackTried.reset();
}

void StartMenuScreen::showDownloadScreen() {
    menuMode = false;
    downloadPercent = 0;
    dataReady = false;
    downloading = false;
    Log::info("download screen");
    downloadDone = 0;
    downloadCaption = UiText::waitText;
    // TODO(world-core): the character model's waitFlag is cleared.
    Screen::switchToMe();
}

std::shared_ptr<StartMenuScreen> StartMenuScreen::canvasStartMenu() {
    auto screen = std::dynamic_pointer_cast<StartMenuScreen>(GameCanvas::startMenuScreen);
    if (!screen) {
        screen = std::make_shared<StartMenuScreen>();
        GameCanvas::startMenuScreen = screen;
    }
    return screen;
}

void StartMenuScreen::parseServerList(const std::string& text) {
    const std::vector<std::string> pieces = splitAll(trimmed(text), LINE_SEPARATOR);
    if (pieces.size() < 2) throwFault(FaultKind::IndexOutOfRange, "server list without its last two lines");
    std::vector<std::string> names, hosts;
    std::vector<int16_t> ports;
    for (size_t i = 0; i + 2 < pieces.size(); ++i) {
        const std::vector<std::string> fields = splitAll(trimmed(pieces[i]), FIELD_SEPARATOR);
        names.push_back(at(fields, 0));
        hosts.push_back(at(fields, 1));
        ports.push_back(toShort(parseInt(at(fields, 2))));
    }
    serverNames = std::move(names);
    serverHosts = std::move(hosts);
    serverPorts = std::move(ports);
    fallbackTried = std::array<bool, 2>{false, false};
}

}  // namespace rpg
