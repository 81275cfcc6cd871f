// The messages that carry the client from the start menu to the world: the client type and
// the data-pack download, the login answers, the character list and the order to create a
// character.

#include <exception>
#include <iterator>
#include <string>

#include "core/Fault.h"
#include "store/FormatUtil.h"
#include "app/GameCanvas.h"
#include "core/IntOps.h"
#include "store/LocalStore.h"
#include "app/Main.h"
#include "screens/NoticeBox.h"
#include "store/SystemUtil.h"
#include "data/DataPacks.h"
#include "dispatch/MessageFamilies.h"
#include "fx/SmallImageStore.h"
#include "dispatch/MessageHandler.h"
#include "gfx/CanvasGraphics.h"
#include "model/Character.h"
#include "net/Log.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "screens/CreateCharacterScreen.h"
#include "screens/LoginScreen.h"
#include "screens/SelectCharacterScreen.h"
#include "screens/SplashScreen.h"
#include "screens/StartMenuScreen.h"
#include "text/UiText.h"

namespace rpg {

namespace {

constexpr int32_t QUIT_ACTION = 8885;
constexpr const char* CHUNK_NAME_SEPARATOR = "/";

void showActionDialog(const std::string& text, int32_t actionId) {
    deref(GameCanvas::instance).showDialog(text, actionId, nullptr);
}

void showOk(const std::string& text) { deref(GameCanvas::instance).showOkDialog(text); }

bool isLoginScreenCurrent() { return GameCanvas::currentScreen && GameCanvas::currentScreen == GameCanvas::loginScreen; }

bool hasDataVersion() { return LocalStore::readString(MessageHandler::DATA_VERSION_KEY).has_value(); }

// The last piece of a text split at every separator (empty pieces count).
std::string lastPiece(const std::string& text, const std::string& separator) {
    const size_t at = text.rfind(separator);
    return at == std::string::npos ? text : text.substr(at + separator.size());
}

// 0: the account's characters on this server.
void readCharacterList(Message& message) {
    MessageReader& r = message.getReader();
    const int32_t count = r.readByte();
    if (count < 0) throwFault(FaultKind::IndexOutOfRange, "negative character count");
    // The list is the screen's before it is filled: a body that ends early leaves the slots
    // it did not reach empty, as the screen finds them.
    SelectCharacterScreen::slots.assign(size_t(count), nullptr);
    Log::info("character count " + std::to_string(count));
    for (int32_t i = 0; i < count; ++i) {
        const int32_t id = r.readInt();
        std::string name = r.readUTF();
        const int16_t head = r.readShort();
        const int16_t body = r.readShort();
        const int16_t leg = r.readShort();
        const int64_t value = r.readLong();
        at(SelectCharacterScreen::slots, i) = std::make_shared<CharacterSlot>(id, std::move(name), head, body, leg, value);
    }
    auto screen = SelectCharacterScreen::getInstance();
    screen->switchToMe();
    screen->setupSlots(count);
}

// 1: the answer to a guest account's registration.
void readLoginAnswer(Message& message) {
    MessageReader& r = message.getReader();
    const bool accepted = r.readBoolean();
    Log::info(std::string("login answer ") + (accepted ? "true" : "false"));
    if (accepted) {
        auto login = LoginScreen::canvasLoginScreen();
        login->isGuest = false;
        LocalStore::writeString(LoginScreen::guestKeyOf(StartMenuScreen::chosenServerIndex), "");
        GameCanvas::closeDialog();
        login->doLogin();
        return;
    }
    const std::string reason = r.readUTF();
    LoginScreen::loginPending = false;
    showOk(reason);
}

// 2: no character on this server yet.
void readNoCharacter(Message&) {
    Character::waitingForMap = false;
    // Open question: a flag of the game screen is cleared here as well, and which one is
    // not known; none is touched.
    DataPacks::reloadBodyParts();
    GameCanvas::closeDialog();
    CreateCharacterScreen::justCreated = true;
    CreateCharacterScreen::getInstance()->switchToMe();
}

// -26: the login was refused, with the reason.
// -67: one small image. An empty block (or one that does not decode) leaves an empty
// entry and nothing is kept for the next start.
void readSmallImage(Message& message) {
    const int32_t id = message.getReader().readInt();
    const std::optional<ByteArray> bytes = FormatUtil::readMessageBlock(message);
    if (bytes && !bytes->empty()) {
        SmallImageStore::receiveImage(id, *bytes);
    } else {
        SmallImageStore::setImage(id, nullptr);
    }
}

void readLoginRefused(Message& message) {
    StartMenuScreen::connectState = 2;
    const std::string text = message.getReader().readUTF();
    showOk(text);
    NoticeBox::hide();
    LoginScreen::loginPending = false;
    Character::waitingForMap = false;
    if (isLoginScreenCurrent()) StartMenuScreen::canvasStartMenu()->switchToMe();
}

// -92: the client type, and the store check that goes with it.
void readClientType(Message& message) {
    const int8_t type = message.getReader().readByte();
    Main::typeClient = type;
    // A store without a data version holds nothing worth keeping.
    if (!hasDataVersion()) LocalStore::deleteAll();
    LocalStore::writeInt(RequestService::CLIENT_TYPE_KEY, Main::typeClient);
    LocalStore::writeInt(MessageHandler::ZOOM_KEY, CanvasGraphics::zoom);
    if (!hasDataVersion()) showActionDialog(MessageHandler::NO_DATA_TEXT, QUIT_ACTION);
}

void dataIsCurrent() {
    Log::info("data pack is current");
    SmallImageStore::loadAtlasImages();
    SmallImageStore::reload();
    SplashScreen::splashImage.reset();
    StartMenuScreen::dataReady = true;
    StartMenuScreen::menuMode = true;
    if (!isLoginScreenCurrent()) StartMenuScreen::canvasStartMenu()->switchToMe();
}

void checkDataVersion(MessageReader& r) {
    const int32_t version = r.readInt();
    OptText stored = LocalStore::readString(MessageHandler::DATA_VERSION_KEY);
    int32_t storedVersion = -1;
    bool parsed = false;
    if (stored && !stored->empty()) {
        try {
            storedVersion = parseInt(*stored);
            parsed = true;
        } catch (const Fault&) {
        }
    }
    if (parsed && storedVersion != -1 && storedVersion == version) {
        dataIsCurrent();
        return;
    }
    StartMenuScreen::dataReady = false;
    StartMenuScreen::canvasStartMenu()->showDownloadScreen();
}

void storeChunk(MessageReader& r) {
    MessageHandler::dataDownloadActive = true;
    GameCanvas::closeDialog();
    StartMenuScreen::downloadDone += 1;
    StartMenuScreen::downloadPercent =
        StartMenuScreen::downloadTotal == 0 ? 0 : idiv(StartMenuScreen::downloadDone * 100, StartMenuScreen::downloadTotal);
    const std::string name = r.readUTF();
    const std::string key = MessageHandler::DATA_CHUNK_PREFIX + std::to_string(CanvasGraphics::zoom) +
                            lastPiece(name, CHUNK_NAME_SEPARATOR);
    const int32_t length = r.readInt();
    // The length is the server's: it may ask for more than the body holds.
    if (length < 0 || length > r.available()) throwFault(FaultKind::IndexOutOfRange, "chunk longer than the body");
    ByteArray bytes(static_cast<size_t>(length));
    r.readFully(bytes);
    if (!LocalStore::writeBytes(key, bytes)) {
        MessageHandler::dataPackIncomplete = true;
        throw std::runtime_error("chunk " + key + " not stored");
    }
}

void finishDownload(MessageReader& r) {
    MessageHandler::dataDownloadActive = false;
    const int32_t version = r.readInt();
    Log::info("data pack version " + std::to_string(version));
    // A version stored over a chunk that failed would mark broken data as current for good.
    if (MessageHandler::dataPackIncomplete) {
        Log::reportError("data pack " + std::to_string(version) + " incomplete: version not stored");
        showActionDialog(MessageHandler::LOAD_FAILED_TEXT, QUIT_ACTION);
        return;
    }
    LocalStore::writeString(MessageHandler::DATA_VERSION_KEY, std::to_string(version));
    RequestService::getInstance().requestDataPack(3);
    GameCanvas::closeDialog();
    SplashScreen::splashImage.reset();
    SmallImageStore::reload();
    SystemUtil::freeMemory();
    StartMenuScreen::dataReady = true;
    StartMenuScreen::menuMode = true;
    if (!isLoginScreenCurrent()) StartMenuScreen::canvasStartMenu()->switchToMe();
}

// -74: the data pack, version check and download.
void readDataPack(Message& message) {
    if (StartMenuScreen::ignoreDataPacks) return;
    MessageReader& r = message.getReader();
    int32_t subCode = -1;
    try {
        subCode = r.readByte();
        Log::info("data pack " + std::to_string(subCode));
        if (subCode == 0) checkDataVersion(r);
        if (subCode == 1) {
            StartMenuScreen::downloadCaption = UiText::waitText;
            StartMenuScreen::downloadTotal = r.readShort();
            // A new download: whatever failed in an earlier one is behind us.
            MessageHandler::dataPackIncomplete = false;
            RequestService::getInstance().requestDataPack(2);
        }
        if (subCode == 2) storeChunk(r);
    } catch (const std::exception& failure) {
        if (subCode == 2) MessageHandler::dataPackIncomplete = true;
        Log::reportError(std::string("data pack failed: ") + failure.what());
        showActionDialog(MessageHandler::LOAD_FAILED_TEXT, QUIT_ACTION);
    }
    if (subCode == 3) finishDownload(r);
}

const MessageRow rows[] = {
    {-92, Stage::Main, &readClientType, "Client type; LocalStore check and load-failure box"},
    {-74, Stage::Main, &readDataPack, "Data-pack download (sub-codes 0 version check, 1 announce, 2 chunk, 3 finished)"},
    {-67, Stage::Main, &readSmallImage, "Small-image data (id + byte block), cached in LocalStore"},
    {-26, Stage::Main, &readLoginRefused, "Login refused with a text"},
    {-25, Stage::Main, &readInfoLine, "Info line for the game screen's info panel"},
    {0, Stage::Main, &readCharacterList, "Character list -> SelectCharacterScreen"},
    {1, Stage::Main, &readLoginAnswer, "Login answer (accepted flag; reason text when refused)"},
    {2, Stage::Main, &readNoCharacter, "No character yet: open CreateCharacterScreen"},
};

}  // namespace

MessageRowSpan loginMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg
