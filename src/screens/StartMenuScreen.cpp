/*
 * Keeps the list of game servers and runs the start menu that connects to the chosen one. Text or
 * a stored record becomes parallel vectors; loading goes straight on to choosing an index, setting
 * the address and connecting. From then on the screen's update counts ticks, shows wait dialogs,
 * retries and finally offers another server, with connectState steering taps, retries and the
 * status light. menuMode switches the same screen between the menu and the data download view.
 * initClass has to run first, since the packaged text it reads stands in for a missing or damaged
 * record.
 */
#include "assist/AssistFeatures.h"
#include "screens/StartMenuScreen.h"

#include "fx/AnimatedLogo.h"
#include "model/Character.h"

#include <algorithm>
#include <exception>

#include "ui/Command.h"
#include "store/DataReader.h"
#include "store/DataWriter.h"
#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "core/IntOps.h"
#include "store/LocalStore.h"
#include "store/SecretStore.h"
#include "app/Main.h"
#include "platform/Host.h"
#include "screens/Menu.h"
#include "app/Midlet.h"
#include "screens/NoticeBox.h"
#include "core/StaticReset.h"
#include "store/SystemUtil.h"
#include "core/Utf8.h"
#include "dispatch/MessageHandler.h"
#include "fx/SoundManager.h"
#include "fx/SpecialSkillEffect.h"
#include "fx/TransportCapsule.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "screens/MapPopup.h"
#include "data/TileMap.h"
#include "ui/SlicedButton.h"
#include "core/GameMath.h"
#include "app/GameSession.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "platform/Files.h"
#include "screens/AccountListScreen.h"
#include "screens/GameScreen.h"
#include "screens/LoginScreen.h"
#include "screens/ScreenAssets.h"
#include "screens/ServerListScreen.h"
#include "text/UiText.h"

namespace rpg {

std::string StartMenuScreen::serverListText;
// This vector and those down to serverHighlights are parallel: one index means the same server in
// each, so they are always replaced together.
std::vector<std::string> StartMenuScreen::serverNames;
std::vector<std::string> StartMenuScreen::serverHosts;
std::vector<int16_t> StartMenuScreen::serverPorts;
std::vector<int8_t> StartMenuScreen::serverLanguages;
std::vector<int8_t> StartMenuScreen::serverGroups;
std::vector<int8_t> StartMenuScreen::serverHighlights;
std::optional<std::vector<int8_t>> StartMenuScreen::serverBadges;
// Servers per language code. The text parser leaves three slots here and the record reader eight,
// which is why firstStartIndex compares with the size and not with a fixed number.
std::vector<int32_t> StartMenuScreen::languageCounts(8, 0);
// -1 stands for no default; firstStartIndex then draws a server of the current language at random.
int8_t StartMenuScreen::defaultServerIndex = -1;
std::optional<std::array<bool, 2>> StartMenuScreen::fallbackTried;
int32_t StartMenuScreen::chosenServerIndex = 0;
// When set, this host and port are used in place of the chosen server's own, while that server's
// name and language still apply.
std::optional<std::pair<std::string, int32_t>> StartMenuScreen::serverOverride;

int32_t StartMenuScreen::selectedEntry = 0;
bool StartMenuScreen::menuMode = false;
// -1 and 0 count as not connected when an entry is tapped, and 2 as connected. The number also
// picks the row of the status light's picture. Being atomic, it can be written on one thread and
// read on another.
std::atomic<int32_t> StartMenuScreen::connectState{-1};
// Cancelling a download clears this; while it is false, updateReconnect neither connects nor asks
// for another server.
bool StartMenuScreen::autoConnect = true;
int32_t StartMenuScreen::retryTicks = 0;
// Countdown of the wait dialog or the other-server question. While it is above 0, updateReconnect
// starts no further attempt.
int32_t StartMenuScreen::dialogTicks = 0;
bool StartMenuScreen::switchPending = false;
int32_t StartMenuScreen::switchTicks = 0;
bool StartMenuScreen::dataReady = false;
bool StartMenuScreen::downloading = false;
int32_t StartMenuScreen::downloadPercent = 0;
std::string StartMenuScreen::downloadCaption;
int32_t StartMenuScreen::downloadTotal = 0;
int32_t StartMenuScreen::downloadDone = 0;
std::shared_ptr<Command> StartMenuScreen::downloadButton;
bool StartMenuScreen::ignoreDataPacks = false;
std::shared_ptr<Command> StartMenuScreen::resetDataCommand;
std::string StartMenuScreen::webLink = WEB_LINK_0;
ImagePtr StartMenuScreen::infoIcon1, StartMenuScreen::infoIcon2, StartMenuScreen::soundOnIcon,
    StartMenuScreen::soundOffIcon, StartMenuScreen::webLinkIcon, StartMenuScreen::resetDataIcon;

namespace {
StaticReset startMenuReset(StartupRank::Screens, &StartMenuScreen::resetStatics);

// The display menu's entry of the window size the client runs in (its first three entries
// are the window sizes), 0 when it runs in none of them.
int32_t displayMenuMark() {
    const platform::Host* host = Main::host();
    if (!host) return 0;
    constexpr platform::WindowSize sizes[] = {{1024, 600}, {1280, 720}, {1920, 1080}};
    const platform::WindowSize window = host->windowPixels();
    for (int32_t i = 0; i < int32_t(std::size(sizes)); ++i) {
        if (window == sizes[i]) return i;
    }
    return 0;
}

// A decimal number that must fit the range, as the list's byte and short fields do.
int32_t parseRanged(const std::string& text, int32_t low, int32_t high) {
    const int32_t value = parseInt(text);
    if (value < low || value > high) throwFault(FaultKind::NumberFormat, ("out of range: " + text).c_str());
    return value;
}
// The range is checked before the cast, so 200 is refused and does not turn into -56.
int8_t parseByteField(const std::string& text) { return int8_t(parseRanged(text, -128, 127)); }

// Fields 5 and 6: missing or not a number gives 0.
int8_t optionalByteField(const std::vector<std::string>& fields, size_t index) {
    if (index >= fields.size()) return 0;
    try {
        // A number outside the byte range ends as 0 too: 300 faults in parseRanged and is caught
        // below.
        return parseByteField(Utf8::trim(fields[index]));
    } catch (const Fault&) {
        return 0;
    }
}

bool present(const OptText& text) { return text && !text->empty(); }

OptText savedUserName() { return LocalStore::readString(LoginScreen::SAVED_USER_KEY); }

bool guestKeyExists() {
    // The key is looked up by server index, so a change of the chosen server can change the menu's
    // captions and its number of entries.
    return present(SecretStore::readText(LoginScreen::guestKeyOf(StartMenuScreen::chosenServerIndex)));
}

GameFontPtr smallFont() { return GameFont::font06; }
GameFontPtr lightFont() { return GameFont::font03; }

int32_t W() { return GameCanvas::screenWidth; }
int32_t H() { return GameCanvas::screenHeight; }

// The first line of the packaged server-list text, empty when it is missing.
std::string packagedServerListText() {
    auto bytes = platform::Files::resource(Main::res + ScreenAssets::SERVER_LIST_TEXT);
    if (!bytes) {
        Log::reportError("the built-in server list is missing");
        return "";
    }
    std::string text(bytes->begin(), bytes->end());
    // Looking for either character keeps a carriage return out of the last field, whichever line
    // ending the text has.
    const size_t end = text.find_first_of("\r\n");
    return end == std::string::npos ? text : text.substr(0, end);
}

bool pointerTappedIn(int32_t x, int32_t y, int32_t w, int32_t h) {
    return GameCanvas::pointerReleased && GameCanvas::pointerUp && GameCanvas::isPointerIn(x, y, w, h);
}

void clearPointerState() {
    // Called as soon as a tap is taken, so that the tap tests that follow in the same tick do not
    // answer it a second time.
    GameCanvas::resetPointer();
    GameCanvas::clearKeysPressed();
}

GameCanvas& canvas() { return deref(GameCanvas::instance); }
}  // namespace

void StartMenuScreen::resetStatics() {
    // Mirrors the initial values in the definitions above. A static added there needs its line
    // here too, or it would carry its old value over a reset.
    serverListText.clear();
    serverNames.clear();
    serverHosts.clear();
    serverPorts.clear();
    serverLanguages.clear();
    serverGroups.clear();
    serverHighlights.clear();
    serverBadges.reset();
    languageCounts.assign(8, 0);
    defaultServerIndex = -1;
    fallbackTried.reset();
    chosenServerIndex = 0;
    serverOverride.reset();
    selectedEntry = 0;
    menuMode = false;
    connectState = -1;
    autoConnect = true;
    retryTicks = 0;
    dialogTicks = 0;
    switchPending = false;
    switchTicks = 0;
    dataReady = false;
    downloading = false;
    downloadPercent = 0;
    downloadCaption.clear();
    downloadTotal = 0;
    downloadDone = 0;
    downloadButton.reset();
    ignoreDataPacks = false;
    resetDataCommand.reset();
    webLink = WEB_LINK_0;
    for (ImagePtr* image : {&infoIcon1, &infoIcon2, &soundOnIcon, &soundOffIcon, &webLinkIcon, &resetDataIcon}) {
        image->reset();
    }
}

void StartMenuScreen::initClass() {
    // Only fetches the text; parsing waits for loadServerList or for the splash's first start. A
    // resetStatics after this empties the text and drops the icons, so this has to run again then.
    serverListText = packagedServerListText();
    languageCounts.assign(8, 0);
    downloading = false;
    connectState = -1;
    autoConnect = true;
    webLink = WEB_LINK_0;
    infoIcon1 = GameCanvas::loadImage(ScreenAssets::INFO_ICON_1);
    infoIcon2 = GameCanvas::loadImage(ScreenAssets::INFO_ICON_2);
    soundOnIcon = GameCanvas::loadImage(ScreenAssets::SOUND_ON_ICON);
    soundOffIcon = GameCanvas::loadImage(ScreenAssets::SOUND_OFF_ICON);
    webLinkIcon = GameCanvas::loadImage(ScreenAssets::WEB_LINK_ICON);
    resetDataIcon = GameCanvas::loadImage(ScreenAssets::RESET_DATA_ICON);
}

// --- the server list -------------------------------------------------------------------

void StartMenuScreen::parseServerList(const std::string& text) {
    // The last two pieces are the language and the default index, and the pieces before them are
    // one server each. Three pieces thus give one server, and two give an empty list.
    const std::vector<std::string> pieces = GameMath::split(Utf8::trim(text), LINE_SEPARATOR);
    const size_t n = pieces.size();
    if (n < 2) throwFault(FaultKind::IndexOutOfRange, "server list without its last two lines");
    const int8_t language = parseByteField(pieces[n - 2]);
    std::vector<std::string> names, hosts;
    std::vector<int16_t> ports;
    std::vector<int8_t> languages, groups, highlights;
    // Slots for the language codes 0 to 2, counted in a local so that a fault further on leaves
    // the shared counts alone.
    std::vector<int32_t> counts(3, 0);
    for (size_t i = 0; i + 2 < n; ++i) {
        const std::vector<std::string> fields = GameMath::split(Utf8::trim(pieces[i]), FIELD_SEPARATOR);
        if (fields.size() < 4) throwFault(FaultKind::IndexOutOfRange, "a server without its four fields");
        const int8_t code = parseByteField(Utf8::trim(fields[3]));
        at(counts, code) += 1;
        names.push_back(fields[0]);
        hosts.push_back(fields[1]);
        // Ports are kept as signed shorts, so the text 40000 faults here and the whole list is
        // refused.
        ports.push_back(int16_t(parseRanged(fields[2], -32768, 32767)));
        languages.push_back(code);
        // Group and highlight may be left out, unlike the four fields before them: a line with
        // four fields gets 0 for both.
        groups.push_back(optionalByteField(fields, 4));
        highlights.push_back(optionalByteField(fields, 5));
    }
    // Parsed ahead of the assignments, so that a bad default index also leaves the old list in
    // place.
    const int8_t defaultIndex = parseByteField(pieces[n - 1]);

    // The whole text is valid: only now does anything change.
    languageCounts = std::move(counts);
    // Has to come before saveServerList, which writes UiText::language into the record.
    UiText::setLanguage(language);
    serverNames = std::move(names);
    serverHosts = std::move(hosts);
    serverPorts = std::move(ports);
    serverLanguages = std::move(languages);
    serverGroups = std::move(groups);
    serverHighlights = std::move(highlights);
    fallbackTried = std::array<bool, 2>{false, false};
    defaultServerIndex = defaultIndex;
    // Does more than store: once the record is written it goes on to choose a server and connect,
    // so a successful parse can open a connection.
    saveServerList();
}

void StartMenuScreen::saveServerList() {
    try {
        if (SystemUtil::testMode) defaultServerIndex = toByte(defaultServerIndex + 5);
        DataWriter writer;
        // The record has no field names, so the order and width of these writes must match the
        // reads in loadServerList. A change on one side makes existing records unreadable on the
        // other.
        writer.writeByte(UiText::language);
        writer.writeByte(serverCount());
        for (int32_t i = 0; i < serverCount(); ++i) {
            writer.writeUTF(at(serverNames, i));
            writer.writeUTF(at(serverHosts, i));
            writer.writeShort(at(serverPorts, i));
            writer.writeByte(at(serverLanguages, i));
            writer.writeByte(at(serverGroups, i));
            writer.writeByte(at(serverHighlights, i));
        }
        writer.writeByte(defaultServerIndex);
        std::optional<ByteArray> bytes = writer.toByteArray();
        writer.close();
        // Without bytes nothing is stored, and no server is chosen either, since that step follows
        // the write.
        if (!bytes) return;
        LocalStore::writeBytes(SERVER_LIST_KEY, *bytes);
        // Stands inside the try, so an exception while choosing or connecting also ends in the log
        // and does not reach the caller of the parse.
        chooseServerAndConnect();
    } catch (const std::exception& e) {
        Log::info(std::string("server list not saved: ") + e.what());
    }
}

void StartMenuScreen::loadServerList() {
    try {
        std::optional<ByteArray> bytes = LocalStore::readBytes(SERVER_LIST_KEY);
        if (!bytes) {
            // No record yet: the parse writes one, so a later start can read it and skip the
            // packaged text.
            parseServerList(serverListText);
            return;
        }
        DataReader reader(*bytes);
        // The language is set only once the whole record has been read.
        const int8_t language = reader.readByte();
        const int8_t count = reader.readByte();
        // The count is a signed byte, so a record can describe 127 servers at most.
        if (count < 0) throwFault(FaultKind::IndexOutOfRange, "negative server count");
        std::vector<int32_t> counts(8, 0);
        std::vector<std::string> names, hosts;
        std::vector<int16_t> ports;
        std::vector<int8_t> languages, groups, highlights;
        for (int32_t i = 0; i < count; ++i) {
            names.push_back(reader.readUTF());
            hosts.push_back(reader.readUTF());
            ports.push_back(reader.readShort());
            const int8_t code = reader.readByte();
            languages.push_back(code);
            groups.push_back(reader.readByte());
            highlights.push_back(reader.readByte());
            // The counts are not stored in the record; they are built again from the language
            // codes as the servers are read.
            at(counts, code) += 1;
        }
        const int8_t defaultIndex = reader.readByte();
        reader.close();
        UiText::setLanguage(language);
        languageCounts = std::move(counts);
        serverNames = std::move(names);
        serverHosts = std::move(hosts);
        serverPorts = std::move(ports);
        serverLanguages = std::move(languages);
        serverGroups = std::move(groups);
        serverHighlights = std::move(highlights);
        defaultServerIndex = defaultIndex;
        // This path does not write the list back: the record stays as it was read, and only the
        // server index may be stored anew.
        chooseServerAndConnect();
    } catch (const std::exception& e) {
        // A damaged record counts as none: the packaged list, with its language and captions.
        Log::reportError(std::string("stored server list damaged, the packaged list is used: ") + e.what());
        try {
            // When this succeeds it also overwrites the damaged record. When it faults, the fault
            // is only logged and the list in memory stays as it was.
            parseServerList(serverListText);
        } catch (const std::exception& packaged) {
            Log::reportError(std::string("packaged server list not loaded: ") + packaged.what());
        }
    }
}

int32_t StartMenuScreen::firstStartIndex() {
    // -1 tells chooseServerAndConnect that there is nothing to choose from, and it then leaves the
    // connection alone.
    if (serverCount() == 0) return -1;
    // A default outside the list counts as none.
    if (defaultServerIndex != -1 && hasServer(defaultServerIndex)) return defaultServerIndex;
    const int32_t language = UiText::language;
    int32_t base = 0;
    // Takes the servers to be grouped by language code in the list. With counts of 4, 3 and 2 and
    // language 1, base is 4 and the index is drawn from 4 to 6.
    for (int32_t i = 0; i < language && i < int32_t(languageCounts.size()); ++i) base += languageCounts[size_t(i)];
    // A language without a slot counts as having no servers, and no random number is drawn for it.
    const int32_t count =
        language >= 0 && language < int32_t(languageCounts.size()) ? languageCounts[size_t(language)] : 0;
    const int32_t index = base + (count > 0 ? GameMath::randomBelow(count) : 0);
    // A list that does not hold the language where its counts say: its first server.
    return hasServer(index) ? index : 0;
}

void StartMenuScreen::chooseServerAndConnect() {
    // -1 means that no index is stored. With an empty list both branches below return early,
    // before chosenServerIndex changes or a connection starts.
    int32_t index = LocalStore::readInt(SERVER_INDEX_KEY);
    if (index == -1) {
        index = firstStartIndex();
        if (index < 0) return;
        // A drawn index is stored at once, so the next start returns to the same server and does
        // not draw again.
        LocalStore::writeInt(SERVER_INDEX_KEY, index);
    } else {
        Log::info("stored server index " + std::to_string(index));
        // An index outside the list counts as missing.
        if (!hasServer(index)) {
            index = firstStartIndex();
            if (index < 0) return;
            LocalStore::writeInt(SERVER_INDEX_KEY, index);
        }
    }
    // Must be set before the call below, which takes its index from this field and not from an
    // argument.
    chosenServerIndex = index;
    applyServerChoice();
}

void StartMenuScreen::setServerIndex(int32_t index, bool store) {
    Log::info("server index " + std::to_string(index) + " store " + (store ? "1" : "0"));
    // Neither checks the index nor connects. applyServerAddress refuses a bad index later, when
    // the choice is applied.
    chosenServerIndex = index;
    if (store) LocalStore::writeInt(SERVER_INDEX_KEY, index);
}

bool StartMenuScreen::applyServerAddress(int32_t index) {
    // On false, Midlet's host and port stay untouched. The two vectors are measured here as well
    // because the plain indexing below checks nothing.
    if (!hasServer(index) || size_t(index) >= serverHosts.size() || size_t(index) >= serverPorts.size()) return false;
    // Looked at only after the index check, so even with an override a valid server must be
    // chosen.
    if (serverOverride) {
        Midlet::host = serverOverride->first;
        Midlet::port = serverOverride->second;
    } else {
        Midlet::host = serverHosts[size_t(index)];
        Midlet::port = serverPorts[size_t(index)];
    }
    return true;
}

void StartMenuScreen::applyServerChoice() {
    const int32_t index = chosenServerIndex;
    // Without a valid server nothing below runs: language and name stay as they are and no
    // connection is tried. Otherwise address, language and name are all in place before
    // connectMain.
    if (!applyServerAddress(index)) return;
    UiText::setLanguage(at(serverLanguages, index));
    LoginScreen::serverName = at(serverNames, index);
    GameCanvas::connectMain();
}

std::string StartMenuScreen::chosenServerName() {
    // An index outside the list gives an empty name, so captions can be built before a list is
    // loaded.
    return hasServer(chosenServerIndex) ? serverNames[size_t(chosenServerIndex)] : std::string();
}

// --- the screen ------------------------------------------------------------------------

void StartMenuScreen::layoutEntryView() { GameScreen::layoutScreen(true, -1, -1); }

std::shared_ptr<StartMenuScreen> StartMenuScreen::create() {
    std::shared_ptr<StartMenuScreen> screen(new StartMenuScreen());
    // Kept out of the constructor because buildMenu calls self(), and shared_from_this works only
    // once a shared_ptr owns the object.
    screen->init();
    return screen;
}

void StartMenuScreen::init() {
    buildMenu();
    layoutEntryView();
    // Set after the layout, which would otherwise put the camera where its own rule wants it.
    GameScreen::cameraX = 100;
    GameScreen::cameraY = 200;
}

ActionListenerPtr StartMenuScreen::self() {
    return std::static_pointer_cast<StartMenuScreen>(shared_from_this());
}

std::shared_ptr<StartMenuScreen> StartMenuScreen::canvasStartMenu() {
    // The cast gives null for an empty slot and for a screen of another type alike; in both cases
    // a new menu takes the slot.
    auto screen = std::dynamic_pointer_cast<StartMenuScreen>(GameCanvas::startMenuScreen);
    if (!screen) {
        screen = create();
        GameCanvas::startMenuScreen = screen;
    }
    return screen;
}

std::string StartMenuScreen::playCaption() {
    // A saved name comes first, then a guest key, and only with neither does the plain play
    // caption appear.
    const OptText name = savedUserName();
    if (present(name)) {
        std::string caption = UiText::playAsPrefix + UiText::commonSeparator + *name;
        const std::u32string points = Utf8::decode(caption);
        // Counts code points and not bytes, so a letter of several bytes is not cut in two. A
        // caption of 30 points keeps 23 and gets the ellipsis, while one of 23 stays whole.
        size_t kept = points.size() >= 24 ? 23 : points.size();
        if (kept < points.size()) caption = Utf8::encode(points.substr(0, kept)) + ELLIPSIS;
        // Wide letters can make even that wider than the entry: it loses more at its end.
        const auto tooWide = [](const std::string& text) {
            // Tested against both fonts, so the caption fits whichever of the two draws it. A font
            // that is not loaded counts as fitting.
            for (const GameFontPtr& font : {GameFont::font06, GameFont::font07}) {
                if (font && font->stringWidth(text) > Command::WIDE_WIDTH - CAPTION_MARGIN) return true;
            }
            return false;
        };
        while (kept > 1 && tooWide(caption)) caption = Utf8::encode(points.substr(0, --kept)) + ELLIPSIS;
        return caption;
    }
    return guestKeyExists() ? UiText::continueAsGuestLabel : UiText::playLabel;
}

void StartMenuScreen::buildMenu() {
    // The || binds tighter than the ?:, so either a saved name or a guest key gives 1.
    hasStoredAccount = present(savedUserName()) || guestKeyExists() ? 1 : 0;
    // Must equal the number of actions collected below, since the loop indexes them by it: four
    // entries without an account, five with one.
    const int32_t count = 4 + hasStoredAccount;
    const ActionListenerPtr listener = self();
    std::vector<int32_t> actions{ACTION_PLAY};
    // With an account the first entry continues it, so a fresh guest needs an entry of its own.
    if (hasStoredAccount == 1) actions.push_back(ACTION_NEW_GUEST);
    actions.insert(actions.end(), {ACTION_LOGIN, ACTION_SERVER_LIST, ACTION_OPTIONS});
    menuEntries.clear();
    for (int32_t i = 0; i < count; ++i) {
        auto entry = std::make_shared<Command>("", listener, actions[size_t(i)], nullptr);
        entry->setType();
        entry->x = (W() - Command::WIDE_WIDTH) / 2;
        // Rows stand 30 apart around the middle. With H() 300 and four entries the first is at 150
        // - 60 + 28 = 118 and the last at 208. menuPanelBox repeats this formula, so the two must
        // change together.
        entry->y = H() / 2 - count * 15 + 28 + 30 * i;
        menuEntries.push_back(entry);
    }
    setEntryCaptions();
}

void StartMenuScreen::setEntryCaptions() {
    for (const auto& entry : menuEntries) {
        // Goes by action and not by position, because the new-guest entry moves the ones after it
        // down by one.
        switch (entry->actionId) {
            case ACTION_PLAY: entry->caption = playCaption(); break;
            case ACTION_NEW_GUEST: entry->caption = UiText::playLabel; break;
            case ACTION_LOGIN: entry->caption = UiText::loginLabel; break;
            // updateKey recognises this entry by finding serverLabel in its caption, so the label
            // has to stay part of it.
            case ACTION_SERVER_LIST: entry->caption = UiText::serverLabel + CAPTION_SEPARATOR + chosenServerName(); break;
            case ACTION_OPTIONS: entry->caption = UiText::optionsLabel; break;
            default: break;
        }
    }
}

std::shared_ptr<Command> StartMenuScreen::serverEntry() const {
    for (const auto& entry : menuEntries) {
        if (entry->actionId == ACTION_SERVER_LIST) return entry;
    }
    return nullptr;
}

void StartMenuScreen::showMenuSteps(bool fromSwitch) {
    // returnToMenu passes false, and so leaves running effects and the waiting-for-map flag as
    // they are.
    if (fromSwitch) {
        SpecialEffectLayer::clearAll();
    }
    // The backdrop scrolls from its own start. The world view is not laid out again here:
    // that would put the camera back where the world's rule puts it, which on an empty or
    // small map is far left of and above the origin, and the backdrop would open black gaps.
    GameScreen::cameraX = 0;
    GameScreen::cameraY = 0;
    // Rebuilt at each showing, as the account, the server and the language may have changed since
    // the last one.
    buildMenu();
    GameCanvas::loginScreen.reset();
    const OptText version = LocalStore::readString(MessageHandler::DATA_VERSION_KEY);
    // A missing, non-numeric or non-positive version only picks the other backdrop. It does not
    // clear menuMode, which stays as it was.
    if (version && tryParseInt(Utf8::trim(*version)).value_or(0) > 0) {
        menuMode = true;
        MapBackground::loadMapBackground(0);
    } else {
        MapBackground::loadLoginBackdropIfNone();
    }
    // Set with or without a stored version: outside menu mode it keeps paint from showing the
    // download view and makes update drop the download button.
    dataReady = true;
    setEntryCaptions();
    // selectedEntry is static and outlives the entries it was set for. If it is 4, the last of
    // five, and the rebuilt menu has four, it is clamped to 3 here.
    const int32_t action = at(menuEntries, std::clamp(selectedEntry, 0, int32_t(menuEntries.size()) - 1))->actionId;
    centreCommand = std::make_shared<Command>("", self(), action, nullptr);
    if (fromSwitch) {
        Character::waitingForMap = false;
    }
    SystemUtil::resetMessageByte();
    Screen::switchToMe();
}

void StartMenuScreen::switchToMe() { showMenuSteps(true); }

void StartMenuScreen::returnToMenu() { showMenuSteps(false); }

void StartMenuScreen::update() {
    // The assist's automatic relogin: the login action on every 100th canvas tick.
    if (AssistFeatures::autoReloginOn && imod(GameCanvas::tickCount, 100) == 0) perform(3, nullptr);
    // A server switch takes two steps. At tick 50 the old session is closed and the new address
    // set; at tick 100 the login goes out, which leaves the connection 50 ticks to come up.
    if (switchPending) {
        switchTicks += 1;
        if (switchTicks == 50) connectToChosenServer();
        if (switchTicks >= 100) {
            LoginScreen::canvasLoginScreen()->doLogin();
            RequestService::getInstance().sendLoginFollowUp();
            switchPending = false;
            switchTicks = 0;
        }
    }
    if (dialogTicks > 0) {
        dialogTicks -= 1;
        if (dialogTicks == 0) GameCanvas::closeDialog();
        // A connection made in the meantime ends the wait at once, so the dialog does not stay up
        // for the rest of its countdown.
        if (connectState == 2) {
            dialogTicks = 0;
            GameCanvas::closeDialog();
        }
    }
    // Does not count during a countdown. As updateReconnect starts a new countdown with each
    // attempt, retryTicks then grows by about one per attempt and not by one per tick.
    if (dialogTicks <= 0 && autoConnect) {
        retryTicks += 1;
        // With no countdown running it does grow every tick; starting over keeps it far from
        // overflow.
        if (retryTicks > 100000) retryTicks = 0;
    }
    for (size_t i = 0; i < menuEntries.size(); ++i) menuEntries[i]->isFocused = int32_t(i) == selectedEntry;
    GameScreen::cameraX += 1;
    if (!menuMode && (dataReady || downloadPercent == 100)) downloadButton.reset();
    Screen::update();
    // Comes after the countdown above, so the tick that closes one dialog can already start the
    // next attempt.
    updateReconnect();
}

void StartMenuScreen::updateReconnect() {
    // While this flag is up a login is waiting for its reply, and a new connection or dialog would
    // cut across it.
    if (Character::waitingForMap) return;
    // The test for the current screen keeps the dialogs below from opening over another screen.
    if (!menuMode || !autoConnect || GameCanvas::currentScreen.get() != this || connectState == 2) return;
    const int32_t limit = SystemUtil::clientType == 1 ? RETRY_LIMIT_TYPE1 : RETRY_LIMIT;
    // Past the limit nothing more is tried unasked. The question returns after each countdown for
    // as long as the session stays unconnected and the player does not answer.
    if (retryTicks >= limit) {
        if (GameSession::getInstance()->isConnected()) {
            // The session is connected although connectState is not 2 yet. That is no failed
            // attempt, so the count starts over and no question is shown.
            if (dialogTicks <= 0) retryTicks = 0;
        } else if (dialogTicks <= 0) {
            auto yes = std::make_shared<Command>(UiText::yesCaption, self(), ACTION_OTHER_SERVER_YES, nullptr);
            auto no = std::make_shared<Command>(UiText::noCaption, self(), ACTION_OTHER_SERVER_NO, nullptr);
            canvas().showTwoCommandDialog(
                UiText::connectionFailedText + QUESTION_SEPARATOR + UiText::pickAnotherServerQuestion, yes, no);
            dialogTicks = DIALOG_TICKS;
        }
    } else if (dialogTicks <= 0) {
        // This countdown is also the pause between attempts: the branch is not entered again until
        // it has run out.
        dialogTicks = DIALOG_TICKS;
        canvas().showOkDialogWithSpinner(UiText::waitText);
        GameCanvas::connectMain();
    }
}

void StartMenuScreen::updateKey() {
    checkResetDataCommand();
    if (resetDataCommand && resetDataIcon) {
        const int32_t side = resetDataIcon->getWidth();
        // The same corner position as in paint; if one moves, the other must follow. The tap area
        // is a square of the icon's width.
        const int32_t x = W() - side - 10;
        const int32_t y = H() - resetDataIcon->getHeight() - 10;
        if (pointerTappedIn(x, y, side, side)) {
            clearPointerState();
            perform(ACTION_RESET_QUESTION, nullptr);
        }
    }
    // The same condition as in paint, so icons hidden during a download do not answer taps.
    if (!(!menuMode && downloading)) updateCornerIconTaps();
    if (!menuMode) {
        if (downloadButton && downloadButton->hitTest()) {
            // The local copy keeps the button alive during its own action, since starting a
            // download puts a cancel button into downloadButton.
            std::shared_ptr<Command> button = downloadButton;
            button->performAction();
        }
        Screen::updateKey();
        return;
    }
    moveFocusByKeys();
    const bool connectedOrConnecting = connectState != -1 && connectState != 0;
    // Works on a copy of the list, so that an action leading to buildMenu cannot pull the entries
    // from under the loop.
    const std::vector<std::shared_ptr<Command>> entries = menuEntries;
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        const bool tapped = entry->hitTest();
        // The test above shows the look of a press; the selected entry keeps its look too.
        if (int32_t(i) == selectedEntry) entry->isFocused = true;
        if (!tapped) continue;
        // Without a connection only the server entry acts, because another server must be
        // selectable just when this one does not answer.
        if (connectedOrConnecting || entry->caption.find(UiText::serverLabel) != std::string::npos) {
            entry->performAction();
        } else {
            // Not connected: the tap does not go unanswered, a connect attempt starts now.
            autoConnect = true;
            // Both counters must be cleared: retryTicks to get below the limit, dialogTicks
            // because a running countdown would hold the attempt back.
            retryTicks = 0;
            dialogTicks = 0;
        }
    }
    if (const auto accounts = AccountListScreen::getAccountsButton(); accounts->hitTest()) accounts->performAction();
    Screen::updateKey();
}

// The arrows move the selection through the entries, wrapping at both ends as the bottom
// menu's do, and the fire key then performs the selected entry.
void StartMenuScreen::moveFocusByKeys() {
    auto& pressed = GameCanvas::keysPressed;
    const int32_t step = pressed[size_t(upKey())] ? -1 : pressed[size_t(downKey())] ? 1 : 0;
    if (step == 0 || menuEntries.empty()) return;
    // Clearing both keys makes one press move the selection by one entry and not again on the next
    // tick.
    pressed[size_t(upKey())] = pressed[size_t(downKey())] = false;
    const int32_t count = int32_t(menuEntries.size());
    // Adding count keeps the left side of the remainder from going negative: of four entries, up
    // from 0 gives (0 - 1 + 4) % 4 = 3 and down from 3 gives 8 % 4 = 0.
    selectedEntry = (std::clamp(selectedEntry, 0, count - 1) + step + count) % count;
    // The command holds a fixed action and does not look at selectedEntry, so each move needs a
    // new one.
    centreCommand = std::make_shared<Command>("", self(), menuEntries[size_t(selectedEntry)]->actionId, nullptr);
}

void StartMenuScreen::updateCornerIconTaps() {
    if (!infoIcon1) return;
    const int32_t w = infoIcon1->getWidth();
    // The icons stand w + 10 apart, counted from the right edge. With w 20 they begin 25, 55, 85
    // and 115 left of it. paintCornerIcons uses the same offsets, and they must stay equal for
    // taps to hit.
    auto tapped = [w](int32_t x) { return pointerTappedIn(x, 10, w, w); };
    if (tapped(W() - w - 5)) {
        clearPointerState();
        canvas().showOkDialog(INFO_TEXT_1);
    } else if (tapped(W() - 2 * w - 15)) {
        clearPointerState();
        canvas().showOkDialog(Main::isPC ? UiText::serverEntryClickHint : std::string(INFO_TEXT_2));
    } else if (tapped(W() - 3 * w - 25)) {
        clearPointerState();
        SoundManager::getInstance()->toggleSound();
    } else if (tapped(W() - 4 * w - 35)) {
        clearPointerState();
        if (Midlet::midletInstance) Midlet::midletInstance->openUrl(webLink);
    }
}

// --- paint -----------------------------------------------------------------------------

void StartMenuScreen::paint(CanvasGraphics& g) {
    if (menuMode) {
        MapBackground::paintMapBackground(g);
    } else {
        g.setColor(0x000000);
        // The black stays visible where no backdrop has been loaded yet.
        g.fillRect(0, 0, W(), H());
        // The download screen stands on the login backdrop once one is loaded.
        if (TileMap::lastBackgroundKind != -1) MapBackground::paintMapBackground(g);
    }
    if (SystemUtil::testMode) {
        const std::string suffix = connectState == 0 ? TEST_NOT_CONNECTED : TEST_CONNECTED;
        if (GameFontPtr font = lightFont()) font->drawString(g, chosenServerName() + suffix, W() - 2, 32, GameFont::ALIGN_RIGHT);
    }
    if (!(!menuMode && downloading)) paintCornerIcons(g);
    if (resetDataCommand && resetDataIcon) {
        g.drawImage(resetDataIcon, W() - resetDataIcon->getWidth() - 10, H() - resetDataIcon->getHeight() - 10, 0);
    }
    // An open dialog hides the menu panel and the download view, but backdrop and corner icons
    // stay behind it.
    if (!GameCanvas::currentDialog) {
        if (menuMode) {
            paintMenuPanel(g);
        } else if (!dataReady) {
            paintDownload(g);
        }
    }
    // Painted last, so that what the base screen draws lies over the panel.
    Screen::paint(g);
}

StartMenuScreen::PanelBox StartMenuScreen::menuPanelBox() const {
    // At 512 x 300 this is the box at (140, 30) that the window's width and height once
    // gave; taken from the entries instead, it neither shrinks to a strip on a small window
    // (with the entries outside it) nor leaves them floating in a large one.
    const int32_t count = int32_t(menuEntries.size());
    // With H() 300 and four entries the logo's centre is at 150 - 75 = 75. With H() 180 it would
    // be at 15, so the floor of 25 holds. paintMenuPanel uses the same formula to draw the logo.
    const int32_t logoY = std::max(25, H() / 2 - (count * 15 + 15));
    const int32_t w = std::min(Command::WIDE_WIDTH + 2 * PANEL_SIDE_MARGIN, W());
    // buildMenu's formula for the last entry, plus the entry's height.
    const int32_t lastBottom = H() / 2 - count * 15 + 28 + 30 * (count - 1) + Command::SLICE_HEIGHT;
    // Top and bottom are each cut to the window and the height is taken from them afterwards, so
    // the box does not reach past either edge.
    const int32_t top = std::max(0, logoY - PANEL_LOGO_MARGIN);
    const int32_t bottom = std::min(H(), lastBottom + PANEL_BOTTOM_MARGIN);
    return {(W() - w) / 2, top, w, bottom - top};
}

void StartMenuScreen::paintMenuPanel(CanvasGraphics& g) {
    const PanelBox box = menuPanelBox();
    // The box goes first because the logo, the entries and the light are drawn on top of it.
    MapPopup::paintBox(g, box.x, box.y, box.w, box.h, 0, true);
    const int32_t count = int32_t(menuEntries.size());
    const int32_t logoY = std::max(25, H() / 2 - (count * 15 + 15));
    if (LoginScreen::logoImage) {
        g.drawImage(LoginScreen::logoImage, W() / 2, logoY, CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
    }
    AnimatedLogo::paintLogo(g, W() / 2, logoY, CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
    for (const auto& entry : menuEntries) entry->paint(g);
    // Opens the clip to the whole window again, so that a clip left by an entry cannot cut off the
    // light or the accounts button.
    g.setClip(0, 0, W(), H());
    paintConnectionLight(g);
    AccountListScreen::getAccountsButton()->paint(g);
}

// The connection counts as made (connectState 2) once the socket is open, but a server that
// accepted it and never sent its key has answered nothing: the light goes on blinking as
// while connecting until the key has come.
int32_t StartMenuScreen::connectionLightState() {
    // Read once into a local, so the test and the result rest on one value even if connectState
    // changes in between.
    const int32_t state = connectState;
    if (state == 2 && !GameSession::getInstance()->isKeyed()) return -1;
    return state;
}

void StartMenuScreen::paintConnectionLight(CanvasGraphics& g) {
    std::shared_ptr<Command> entry = serverEntry();
    GameFontPtr font = smallFont();
    if (!entry || !GameScreen::imgStatusLight || !font) return;
    // The light stands 10 left of the centred caption. In a window 512 wide a caption of 100
    // begins at 206, which puts the light at 196.
    const int32_t x = (W() - font->stringWidth(entry->caption)) / 2 - 10;
    const int32_t state = connectionLightState();
    if (state == -1) {
        // Blinks over 20 ticks: lit for remainders 11 to 19, dark for 0 to 10.
        if (imod(GameCanvas::tickCount, 20) > 10) {
            g.drawRegion(GameScreen::imgStatusLight, 0, 14, 7, 7, CanvasGraphics::TRANS_NONE, x, entry->y + 10, 0);
        }
        return;
    }
    // The state selects a row 7 pixels high. State 2 begins at 14, the same row the blinking uses,
    // so a made connection looks like the blinking light come to rest.
    g.drawRegion(GameScreen::imgStatusLight, 0, state * 7, 7, 7, CanvasGraphics::TRANS_NONE, x, entry->y + 9, 0);
}

void StartMenuScreen::paintDownload(CanvasGraphics& g) {
    if (LoginScreen::logoImage) {
        g.drawImage(LoginScreen::logoImage, W() / 2, H() / 2 - 32, CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
    }
    AnimatedLogo::paintLogo(g, W() / 2, H() / 2 - 32, CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
    GameFontPtr font = lightFont();
    if (downloading) {
        if (downloadButton) downloadButton->paint(g);
        const std::string text = UiText::progressLabel + std::to_string(downloadPercent) + PERCENT;
        if (font) font->drawString(g, text, W() / 2, H() / 2 + 24, GameFont::ALIGN_CENTER);
        // Clamped for the bar alone, where one percent is one unit of its length of 100. The text
        // above shows the number as it is.
        const int32_t length = std::clamp(downloadPercent, 0, 100);
        GameScreen::paintBar(g, GameScreen::imgBarBack, W() / 2 - 50, H() / 2 + 45, 100, 100);
        GameScreen::paintBar(g, GameScreen::imgBarFill, W() / 2 - 50, H() / 2 + 45, 100, length);
        // Leaves before the invitation to download, which would otherwise be drawn over the
        // progress text at the same place.
        return;
    }
    if (font) font->drawString(g, UiText::downloadInfo, W() / 2, H() / 2 + 24, GameFont::ALIGN_CENTER);
    if (downloadButton) downloadButton->paint(g);
}

void StartMenuScreen::paintCornerIcons(CanvasGraphics& g) {
    if (!infoIcon1) return;
    const int32_t w = infoIcon1->getWidth();
    g.drawImage(infoIcon1, W() - w - 5, 10, 0);
    g.drawImage(infoIcon2, W() - 2 * w - 15, 10, 0);
    g.drawImage(GameCanvas::soundEnabled ? soundOnIcon : soundOffIcon, W() - 3 * w - 25, 10, 0);
    g.drawImage(webLinkIcon, W() - 4 * w - 35, 10, 0);
}

// On a short window the row along the bottom would lie over the lower entries, Settings
// among them: it then opens beside the entry, or failing room there above or below it.
void StartMenuScreen::keepEntryUncovered(Menu& row, const Command& entry) {
    const int32_t rowW = row.items.size() * Menu::ITEM_SPAN;
    const int32_t rowH = Menu::ITEM_SPAN;
    const int32_t entryW = Command::WIDE_WIDTH;
    const int32_t entryH = Command::SLICE_HEIGHT;
    // Two boxes overlap only if they do so on both axes. With strict comparisons, edges that
    // merely touch do not count as covering.
    const bool covers = row.menuX < entry.x + entryW && entry.x < row.menuX + rowW && row.menuY < entry.y + entryH &&
                        entry.y < row.menuY + rowH;
    if (!covers) return;
    // Centred on the entry's height and then held inside the window. The inner max keeps the upper
    // bound from dropping below 0 on a window lower than the row, as std::clamp needs its bounds
    // in order.
    const int32_t besideY = std::clamp(entry.y + entryH / 2 - rowH / 2, 0, std::max(0, H() - rowH));
    // Tried in turn: right, left, above, below. The last two keep menuX, and if none has room the
    // row stays where it was.
    if (entry.x + entryW + ROW_GAP + rowW <= W()) {
        row.menuX = entry.x + entryW + ROW_GAP;
        row.menuY = besideY;
    } else if (entry.x - ROW_GAP - rowW >= 0) {
        row.menuX = entry.x - ROW_GAP - rowW;
        row.menuY = besideY;
    } else if (entry.y - ROW_GAP - rowH >= 0) {
        row.menuY = entry.y - ROW_GAP - rowH;
    } else if (entry.y + entryH + ROW_GAP + rowH <= H()) {
        row.menuY = entry.y + entryH + ROW_GAP;
    }
}

// --- actions ---------------------------------------------------------------------------

void StartMenuScreen::perform(int32_t actionId, const ObjectPtr&) {
    Log::info("start menu action " + std::to_string(actionId));
    GameCanvas& c = canvas();
    switch (actionId) {
        case ACTION_START_DOWNLOAD: {
            // showDownloadRetry sets this flag; the player's own start of a download lifts it
            // again.
            ignoreDataPacks = false;
            downloadButton = std::make_shared<Command>(UiText::cancelDownloadCaption, self(), ACTION_CANCEL_DOWNLOAD,
                                                       nullptr, W() / 2 - Screen::softKeyWidth / 2, H() / 2 + 65);
            rightCommand.reset();
            centreCommand = std::make_shared<Command>("", self(), ACTION_CANCEL_DOWNLOAD, nullptr);
            // A start while a download is running only renews the button and the centre command;
            // the data pack is not requested twice.
            if (!downloading) {
                RequestService::getInstance().requestDataPack(1);
                downloading = true;
            }
            break;
        }
        case ACTION_PLAY: {
            // A login already out waits for its reply (which lowers the wait flag); a second
            // tap, or the automatic relogin, must not send another one over it.
            if (Character::waitingForMap || LoginScreen::loginPending) break;
            std::shared_ptr<LoginScreen> login = LoginScreen::canvasLoginScreen();
            login->switchToMe();
            // The same test as in buildMenu. With nobody to log in as, the server is asked for a
            // guest name; otherwise the stored account logs in.
            if (!present(savedUserName()) && !guestKeyExists()) {
                GameCanvas::connectMain();
                RequestService::getInstance().requestGuestName("");
                if (GameSession::getInstance()->isConnected()) {
                    GameCanvas::showWaitScreen();
                } else {
                    c.showOkDialog(UiText::connectionFailedText);
                }
            } else {
                login->doLogin();
            }
            LoginScreen::serverName = chosenServerName();
            break;
        }
        case ACTION_CANCEL_DOWNLOAD:
            GameSession::getInstance()->close();
            menuMode = true;
            // Otherwise updateReconnect would connect again straight after the cancel. A tap on a
            // menu entry turns it back on.
            autoConnect = false;
            retryTicks = 0;
            connectState = 0;
            downloading = false;
            // Has to come before switchToMe, which reads the saved name and the stored data
            // version to build the menu and pick its backdrop.
            LocalStore::deleteAll();
            switchToMe();
            break;
        case ACTION_LOGIN: LoginScreen::canvasLoginScreen()->switchToMe(); break;
        case ACTION_OPTIONS: {
            // The assist features' display menu opens first; the detail choices offered next
            // are then refused, as the bottom menu is already open.
            AssistFeatures::showDisplayMenu();
            ObjectVector<CommandPtr> choices;
            choices.addElement(std::make_shared<Command>(UiText::lowDetailLabel, self(), ACTION_LOW_DETAIL, nullptr));
            choices.addElement(std::make_shared<Command>(UiText::normalDetailLabel, self(), ACTION_NORMAL_DETAIL, nullptr));
            if (GameCanvas::menu) {
                // Read before startAt, which may open the menu itself; afterwards the flag could
                // not tell which of the two lists is showing.
                const bool displayMenuOpen = GameCanvas::menu->isOpen;
                GameCanvas::menu->startAt(choices);
                // The detail choice's mark belongs to its own list; over the display menu
                // it would mark a window size the client does not run in.
                GameCanvas::menu->selected = displayMenuOpen ? displayMenuMark()
                                             : LocalStore::readInt(LOW_GRAPHICS_KEY) == 1 ? 0 : 1;
                for (const auto& entry : menuEntries) {
                    if (entry->actionId == ACTION_OPTIONS && GameCanvas::menu->isOpen) {
                        keepEntryUncovered(*GameCanvas::menu, *entry);
                    }
                }
            }
            break;
        }
        case ACTION_LOW_DETAIL:
        case ACTION_NORMAL_DETAIL:
            // The choice is only stored here, not applied: the dialog that follows asks for a
            // restart and carries the exit action.
            LocalStore::writeInt(LOW_GRAPHICS_KEY, actionId == ACTION_LOW_DETAIL ? 1 : 0);
            c.showDialog(UiText::restartText, GameCanvas::ACTION_EXIT, nullptr);
            break;
        case ACTION_RESET_QUESTION:
            c.showTwoCommandDialog(UiText::resetQuestion,
                                   std::make_shared<Command>(UiText::yesCaption, self(), ACTION_RESET_YES, nullptr),
                                   std::make_shared<Command>(UiText::noCaption, self(), ACTION_RESET_NO, nullptr));
            break;
        case ACTION_RESET_YES:
            LocalStore::deleteAll();
            c.showDialog(UiText::restartText, GameCanvas::ACTION_EXIT, nullptr);
            break;
        case ACTION_RESET_NO:
            NoticeBox::hide();
            GameCanvas::closeDialog();
            break;
        case ACTION_SERVER_LIST: ServerListScreen::canvasServerList()->switchToMe(); break;
        case ACTION_OTHER_SERVER_YES:
            // The question and the notice box go first, so that neither stays over the server
            // list.
            GameCanvas::closeDialog();
            NoticeBox::hide();
            ServerListScreen::canvasServerList()->switchToMe();
            break;
        case ACTION_OTHER_SERVER_NO:
            // With client type 1 the question only closes, and since retryTicks stays at the limit
            // it can come back. Otherwise retryTicks returns to 0, which gives updateReconnect a
            // new round of attempts.
            if (SystemUtil::clientType == 1) {
                NoticeBox::hide();
                GameCanvas::closeDialog();
            } else {
                retryTicks = 0;
                connectState = 0;
                autoConnect = true;
            }
            break;
        case ACTION_ACCOUNTS: AccountListScreen::getInstance()->switchToMe(); break;
        case ACTION_NEW_GUEST:
            LoginScreen::canvasLoginScreen()->switchToMe();
            GameCanvas::connectMain();
            // Unlike the play action, this asks for a guest name even where an account is stored.
            RequestService::getInstance().requestGuestName("");
            Log::info("new guest account asked for");
            GameCanvas::showWaitScreen();
            LoginScreen::serverName = chosenServerName();
            break;
        default: break;
    }
}

void StartMenuScreen::connectToChosenServer() {
    dialogTicks = DIALOG_TICKS;
    canvas().showOkDialogWithSpinner(UiText::waitText);
    // The old session is closed before the address changes, so nothing more goes out over the
    // former server's connection.
    GameSession::getInstance()->close();
    const int32_t index = chosenServerIndex;
    if (applyServerAddress(index)) {
        // Stored only for a valid index, so a bad one does not reach the next start from here.
        LocalStore::writeInt(SERVER_INDEX_KEY, index);
        const int8_t language = at(serverLanguages, index);
        Midlet::serverLanguage = language;
        if (language != UiText::language) UiText::setLanguage(language);
        LoginScreen::serverName = at(serverNames, index);
    }
    // Must follow the changes of language and server above, because the captions contain both.
    buildMenu();
    menuMode = true;
    // Gives updateReconnect a fresh start: if the session is not up when the dialog's countdown
    // ends, its attempts begin from zero.
    retryTicks = 0;
    autoConnect = true;
    connectState = -1;
    SystemUtil::raiseConnectedFlag();
}

void StartMenuScreen::showDownloadScreen() {
    GameScreen::cameraX = 0;
    GameScreen::cameraY = 0;
    buildMenu();
    // With menuMode and dataReady both false, paint shows the download view. A percent left at
    // 100, or dataReady left set, would make the next update drop the button created below.
    menuMode = false;
    downloadPercent = 0;
    dataReady = false;
    downloading = false;
    Log::info("download screen");
    downloadDone = 0;
    downloadCaption = UiText::waitText;
    Character::waitingForMap = false;
    MapBackground::loadLoginBackdropIfNone();
    if (!menuMode) {
        // Stands 45 below the middle but at least 26 above the bottom edge: H() 300 gives 195,
        // while H() 120 gives 94 and not 105.
        const int32_t y = std::min(H() / 2 + 45, H() - 26);
        downloadButton = std::make_shared<Command>(UiText::startDownloadCaption, self(), ACTION_START_DOWNLOAD,
                                                   nullptr, W() / 2 - Screen::softKeyWidth / 2, y);
        downloadButton->isFocused = true;
    }
    Screen::switchToMe();
}

void StartMenuScreen::showDownloadRetry() {
    downloadDone = 0;
    downloadPercent = 0;
    // Stays set until the player starts a download again, where perform clears it.
    ignoreDataPacks = true;
    showDownloadScreen();
    downloading = false;
    Log::info("download retry");
    if (downloadButton) downloadButton->isFocused = true;
    // Set after the screen is shown, so that the fire key starts the download just as the button
    // does.
    centreCommand = std::make_shared<Command>("", self(), ACTION_START_DOWNLOAD, nullptr);
}

void StartMenuScreen::createResetDataCommand() {
    // Repeated calls keep the first command. Its mere presence switches the feature on: the corner
    // icon, the splash's label and the tap tests all look for it.
    if (resetDataCommand) return;
    std::shared_ptr<StartMenuScreen> menu = canvasStartMenu();
    resetDataCommand = std::make_shared<Command>("", menu, ACTION_RESET_QUESTION, nullptr, W() - 78, H() - 26);
}

void StartMenuScreen::checkResetDataCommand() {
    // Called from the splash's update as well as from this menu's updateKey, so the reset can be
    // asked for before the menu has appeared.
    if (resetDataCommand && resetDataCommand->hitTest()) {
        // The local copy keeps the command alive while its action runs, even if the static one is
        // cleared meanwhile.
        std::shared_ptr<Command> command = resetDataCommand;
        command->performAction();
    }
}

}  // namespace rpg
