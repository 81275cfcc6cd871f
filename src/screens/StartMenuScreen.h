#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/ActionListener.h"
#include "ui/Fwd.h"
#include "ui/Screen.h"
#include "gfx/Fwd.h"
#include "screens/Fwd.h"

namespace rpg {

class Command;

// The menu before the login, and the server list that every entry screen reads.
//
// In menu mode it shows the play, login, server and options entries (and a second play
// entry when an account is stored), the corner icons, the reset-data icon and the light of
// the connection to the chosen server; in data-download mode the logo and the download
// button or progress. It runs the reconnect loop (a wait dialog per attempt, then the
// question whether to pick another server), the timed server switch and the reset-data
// question.
//
// The server list: one entry per server in parallel arrays, parsed from a server-list text
// (the built-in one, one the server sends, or a saved account's), stored as a binary
// record that the next start reads instead, and the choice of the server to use.
class StartMenuScreen : public Screen, public ActionListener {
public:
    static constexpr const char* SERVER_INDEX_KEY = "serverIndex";
    static constexpr const char* SERVER_LIST_KEY = "serverList";
    // The server-list text: pieces split by the line separator (the servers, then the
    // language line and the default-index line), each server split by the field separator.
    static constexpr const char* LINE_SEPARATOR = ";";
    static constexpr const char* FIELD_SEPARATOR = ",";
    // Between a menu label and the name after it.
    static constexpr const char* CAPTION_SEPARATOR = ": ";
    static constexpr const char* ELLIPSIS = "...";
    // Room the play-as caption leaves free on each side of its entry, in all.
    static constexpr int32_t CAPTION_MARGIN = 12;
    // The menu panel's margins around its entries and above its logo's middle.
    static constexpr int32_t PANEL_SIDE_MARGIN = 33;
    static constexpr int32_t PANEL_LOGO_MARGIN = 45;
    static constexpr int32_t PANEL_BOTTOM_MARGIN = 38;
    // Between the graphics row and the entry it opened from when it opens beside it.
    static constexpr int32_t ROW_GAP = 6;
    static constexpr const char* PERCENT = "%";
    static constexpr const char* QUESTION_SEPARATOR = " ";
    // The store key of the low-detail graphics option the canvas reads at start.
    static constexpr const char* LOW_GRAPHICS_KEY = "lowGraphics";
    static constexpr const char* WEB_LINK_0 = "https://example.org/";
    static constexpr const char* WEB_LINK_1 = "https://example.org/";
    static constexpr const char* WEB_LINK_2 = "https://example.org/de/";
    static constexpr const char* INFO_TEXT_1 = "A free role-playing game. Pick a server, log in and play.";
    static constexpr const char* INFO_TEXT_2 = "Tap the server entry to choose another server.";
    static constexpr const char* TEST_NOT_CONNECTED = " (not connected)";
    static constexpr const char* TEST_CONNECTED = " (connected)";

    // Action ids of the menu's commands.
    static constexpr int32_t ACTION_START_DOWNLOAD = 2;
    static constexpr int32_t ACTION_PLAY = 3;
    static constexpr int32_t ACTION_CANCEL_DOWNLOAD = 4;
    static constexpr int32_t ACTION_LOGIN = 7;
    static constexpr int32_t ACTION_OPTIONS = 8;
    static constexpr int32_t ACTION_LOW_DETAIL = 9;
    static constexpr int32_t ACTION_NORMAL_DETAIL = 10;
    static constexpr int32_t ACTION_RESET_QUESTION = 14;
    static constexpr int32_t ACTION_RESET_YES = 15;
    static constexpr int32_t ACTION_RESET_NO = 16;
    static constexpr int32_t ACTION_SERVER_LIST = 17;
    static constexpr int32_t ACTION_OTHER_SERVER_YES = 18;
    static constexpr int32_t ACTION_OTHER_SERVER_NO = 19;
    static constexpr int32_t ACTION_ACCOUNTS = 999;
    static constexpr int32_t ACTION_NEW_GUEST = 10100;

    // Reconnect attempts before the question (client type 1: 2).
    static constexpr int32_t RETRY_LIMIT = 5;
    static constexpr int32_t RETRY_LIMIT_TYPE1 = 2;
    static constexpr int32_t DIALOG_TICKS = 30;

    // --- the server list ---
    static std::string serverListText;
    static std::vector<std::string> serverNames;
    static std::vector<std::string> serverHosts;
    static std::vector<int16_t> serverPorts;
    static std::vector<int8_t> serverLanguages;
    static std::vector<int8_t> serverGroups;
    static std::vector<int8_t> serverHighlights;
    // Nothing fills it yet: no server has a badge.
    static std::optional<std::vector<int8_t>> serverBadges;
    static std::vector<int32_t> languageCounts;
    static int8_t defaultServerIndex;
    // Which fallback servers the canvas tried after a failed connect; absent until the
    // list is parsed in this run.
    static std::optional<std::array<bool, 2>> fallbackTried;
    static int32_t chosenServerIndex;
    // The command line's --server: when set, every server choice connects there.
    static std::optional<std::pair<std::string, int32_t>> serverOverride;

    // Replaces the list with the servers of a server-list text, sets the interface
    // language and the default index from its last two lines, then saveServerList. Throws a
    // Fault on a malformed text; the list, the language and the fallback marks then stay
    // as they were (the new list replaces the old only when the whole text is valid).
    static void parseServerList(const std::string& text);
    // Writes the binary record, then chooses and connects. Never throws.
    static void saveServerList();
    // Reads the record (or parses serverListText when there is none), then chooses and
    // connects. Never throws; a bad record chooses nothing.
    static void loadServerList();
    // The stored index, or the first-start choice when none (or none in the list) is
    // stored; then applies it and connects.
    static void chooseServerAndConnect();
    static void setServerIndex(int32_t index, bool store);
    static void applyServerChoice();
    // The first-start choice: the default index, or a random server of the current
    // language; -1 when the list has no server.
    static int32_t firstStartIndex();
    // The Midlet's host and port from the entry (or the override); false outside the list.
    static bool applyServerAddress(int32_t index);
    static int32_t serverCount() { return int32_t(serverNames.size()); }
    static bool hasServer(int32_t index) { return index >= 0 && index < serverCount(); }
    // The chosen server's name, empty when the index is outside the list.
    static std::string chosenServerName();

    // --- the menu ---
    static int32_t selectedEntry;
    static bool menuMode;
    // -1 connecting, 0 not connected, 2 connected. Session threads write it when a
    // connection starts or closes, hence atomic.
    static std::atomic<int32_t> connectState;
    // The state the connection light shows: connectState, but connecting until the
    // server's key has come.
    static int32_t connectionLightState();
    static bool autoConnect;
    static int32_t retryTicks;
    static int32_t dialogTicks;
    static bool switchPending;
    static int32_t switchTicks;
    static bool dataReady;
    // The download has been asked for.
    static bool downloading;
    // The data-pack download, fed by the dispatcher.
    static int32_t downloadPercent;
    static std::string downloadCaption;
    static int32_t downloadTotal;
    static int32_t downloadDone;
    static std::shared_ptr<Command> downloadButton;
    // While set, data-pack messages are dropped.
    static bool ignoreDataPacks;
    static std::shared_ptr<Command> resetDataCommand;
    static std::string webLink;
    static ImagePtr infoIcon1, infoIcon2, soundOnIcon, soundOffIcon, webLinkIcon, resetDataIcon;

    std::vector<std::shared_ptr<Command>> menuEntries;
    int32_t hasStoredAccount = 0;

    // Made once by the canvas; the constructor's work needs the screen's own pointer.
    static std::shared_ptr<StartMenuScreen> create();
    // Class initialisation: the built-in list text, the link and the icons.
    static void initClass();

    void switchToMe() override;
    void paint(CanvasGraphics& g) override;
    void updateKey() override;
    void update() override;
    void perform(int32_t actionId, const ObjectPtr& param) override;

    void buildMenu();
    // Moves an open row of choices off the entry that opened it.
    static void keepEntryUncovered(Menu& row, const Command& entry);
    // The road every later server choice takes to the connection.
    void connectToChosenServer();
    // Data-download mode: the download state starts over and the screen shows.
    void showDownloadScreen();
    // The download screen with its button, after a lost or failed aux connection.
    void showDownloadRetry();
    // The menu again once the game data is loaded.
    void returnToMenu();
    // The download screen (the canvas's name for it when not in menu mode).
    void showMenu() { showDownloadScreen(); }
    // The entry whose caption names the chosen server.
    std::shared_ptr<Command> serverEntry() const;

    static void createResetDataCommand();
    static void checkResetDataCommand();
    static void paintCornerIcons(CanvasGraphics& g);
    // The world view the entry screens paint their moving background in: the whole screen.
    static void layoutEntryView();

    // The canvas's start menu, made when it has none.
    static std::shared_ptr<StartMenuScreen> canvasStartMenu();

    static void resetStatics();

    // The menu's panel: around the logo and the entries, centred, and on screen.
    struct PanelBox {
        int32_t x, y, w, h;
    };
    PanelBox menuPanelBox() const;

private:
    StartMenuScreen() = default;
    void init();
    ActionListenerPtr self();
    // Shared by switchToMe and returnToMenu.
    void showMenuSteps(bool fromSwitch);
    void setEntryCaptions();
    void updateReconnect();
    void updateCornerIconTaps();
    void moveFocusByKeys();
    void paintMenuPanel(CanvasGraphics& g);
    void paintDownload(CanvasGraphics& g);
    void paintConnectionLight(CanvasGraphics& g);
    static std::string playCaption();
};

}  // namespace rpg
