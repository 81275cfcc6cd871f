#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Screen.h"

namespace rpg {

// The start menu and the server list it keeps: what the canvas and the sessions read and
// write of it.
// TODO(texts-startmenu): the menu itself (entries, layout, paint, the reconnect loop, the
// download screen), the rest of the server list (languages, groups, the stored record and
// the choice at start) and the rest of its statics.
class StartMenuScreen : public Screen {
public:
    static constexpr const char* SERVER_INDEX_KEY = "serverIndex";
    static constexpr const char* LINE_SEPARATOR = "\n";
    static constexpr const char* FIELD_SEPARATOR = ",";

    // -1 connecting, 0 not connected, 2 connected. Session threads write it when a
    // connection closes, hence atomic.
    static std::atomic<int32_t> connectState;
    static bool autoConnect;
    static int32_t retryTicks;
    static bool menuMode;
    static bool dataReady;
    static bool switchPending;
    // The download has been asked for (the menu waits for the aux connection).
    static bool downloading;

    // The data-pack download, fed by the dispatcher.
    static int32_t downloadTotal;
    static int32_t downloadDone;
    static int32_t downloadPercent;
    static std::string downloadCaption;
    // While set, data-pack messages are dropped.
    static bool ignoreDataPacks;

    static int32_t chosenServerIndex;
    static std::vector<std::string> serverNames;
    static std::vector<std::string> serverHosts;
    static std::vector<int16_t> serverPorts;
    static std::string serverListText;
    // Which fallback servers the canvas tried after a failed connect; absent until the
    // list is parsed in this run.
    static std::optional<std::array<bool, 2>> fallbackTried;

    // Replaces the servers with those of a server-list text: one server a line (name, host,
    // port, language, ...), then the language line and the default-index line. Throws a
    // Fault on a malformed text.
    // TODO(texts-startmenu): the language, the counts, groups and highlights, the default
    // index, and storing the list and connecting (saveServerList).
    static void parseServerList(const std::string& text);

    // TODO(texts-startmenu): the start menu's operations the canvas calls.
    void showDownloadRetry() {}
    void returnToMenu() {}
    void showMenu() {}
    // Data-download mode: the download state starts over and the menu shows.
    // TODO(texts-startmenu): the background position, the menu and the download button.
    void showDownloadScreen();

    // The canvas's start menu, made when it has none.
    // TODO(texts-startmenu): the canvas makes it at start-up.
    static std::shared_ptr<StartMenuScreen> canvasStartMenu();

    static void resetStatics();
};

}  // namespace rpg
